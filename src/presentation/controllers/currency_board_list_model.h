#pragma once

#include "data/model/currencies_board_response.h"

#include <QAbstractListModel>
#include <QtQmlIntegration>

#include <optional>

// The board rows a view shows, one role per field the board item reads, and the whole row; and
// per row its change over the last 24 hours in percent, rounded to two decimals (undefined when
// the history does not reach back that far).
class CurrencyBoardListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the board controller")

    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        RowRole = Qt::UserRole + 1,
        TitleRole,
        SymbolRole,
        ImageRole,
        PriceRole,
        BuyPriceRole,
        SellPriceRole,
        IsRegisterRole,
        DayChangeRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] const QList<CurrenciesBoardResponse>& rows() const { return m_rows; }
    [[nodiscard]] Q_INVOKABLE QVariant rowAt(int index) const;
    // The index of the first row with this symbol, or -1.
    [[nodiscard]] Q_INVOKABLE int indexOfSymbol(const QString& symbol) const;
    // The symbol of a row; empty when it has none or there is no such row.
    [[nodiscard]] Q_INVOKABLE QString symbolAt(int index) const;

    // The day's changes go with the rows, one per row (missing ones are none).
    void replaceAll(QList<CurrenciesBoardResponse> rows,
                    QList<std::optional<double>> dayChanges = {});
    // New changes for the rows shown, in their order: only the rows whose change differs are
    // updated.
    void setDayChanges(QList<std::optional<double>> dayChanges);
    [[nodiscard]] std::optional<double> dayChangeAt(int index) const;

Q_SIGNALS:
    void countChanged();

private:
    QList<CurrenciesBoardResponse> m_rows;
    QList<std::optional<double>> m_dayChanges; // as many as m_rows
};
