#pragma once

#include "core/enum/currency_convertor_type.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The five display currencies in their order, for the display-currency drop-down. The
// localised names follow the current language of L10n.
class CurrencyConvertorTypeModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Role {
        TypeRole = Qt::UserRole + 1, // the CurrencyConvertorType value
        NameRole,                    // stored name, "toman"
        SymbolRole,                  // "TMN"
        LocalizedNameRole,           // "Toman" in English
    };
    Q_ENUM(Role)

    explicit CurrencyConvertorTypeModel(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // The row of a value, for a drop-down's currentIndex.
    Q_INVOKABLE [[nodiscard]] int indexOf(CurrencyConvertorTypes::CurrencyConvertorType type) const;
};
