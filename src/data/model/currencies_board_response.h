#pragma once

#include "utils/json/linked_map.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

// The fields shared by the cash and the remittance ("transfer") quotes of a board row.
class PriceQuote {
    Q_GADGET
    Q_PROPERTY(QString title READ qmlTitle)
    Q_PROPERTY(QString symbol READ qmlSymbol)
    Q_PROPERTY(QVariant price READ qmlPrice)
    Q_PROPERTY(QVariant buyPrice READ qmlBuyPrice)
    Q_PROPERTY(QVariant sellPrice READ qmlSellPrice)
    Q_PROPERTY(QVariant exFee READ qmlExFee)

public:
    struct Fields {
        std::optional<QString> title{};
        std::optional<QString> symbol{};
        std::optional<double> price{};
        std::optional<double> buyPrice{};
        std::optional<double> sellPrice{};
        std::optional<double> exFee{};
    };
    // What copyWith may replace; an absent value keeps the quote's own.
    struct Changes {
        std::optional<double> price{};
        std::optional<double> buyPrice{};
        std::optional<double> sellPrice{};
    };

    [[nodiscard]] const std::optional<QString>& title() const { return m_fields.title; }
    [[nodiscard]] const std::optional<QString>& symbol() const { return m_fields.symbol; }
    [[nodiscard]] std::optional<double> price() const { return m_fields.price; }
    [[nodiscard]] std::optional<double> buyPrice() const { return m_fields.buyPrice; }
    [[nodiscard]] std::optional<double> sellPrice() const { return m_fields.sellPrice; }
    [[nodiscard]] std::optional<double> exFee() const { return m_fields.exFee; }

    // Keys title, symbol, price, buyPrice, sellPrice, exFee.
    [[nodiscard]] LinkedMap toJson() const;

protected:
    PriceQuote() = default;
    explicit PriceQuote(Fields fields)
        : m_fields(std::move(fields)) {}

    [[nodiscard]] static Fields readFields(const LinkedMap& json, QStringView record);
    [[nodiscard]] Fields changed(const Changes& changes) const;

private:
    [[nodiscard]] QString qmlTitle() const;
    [[nodiscard]] QString qmlSymbol() const;
    [[nodiscard]] QVariant qmlPrice() const;
    [[nodiscard]] QVariant qmlBuyPrice() const;
    [[nodiscard]] QVariant qmlSellPrice() const;
    [[nodiscard]] QVariant qmlExFee() const;

    Fields m_fields;
};

// One cash price entry of a board row.
class Cashs : public PriceQuote {
    Q_GADGET

public:
    Cashs() = default;
    explicit Cashs(Fields fields)
        : PriceQuote(std::move(fields)) {}

    // Throws FormatError when the object cannot be read as a Cashs.
    [[nodiscard]] static Cashs fromJson(const LinkedMap& json);
    [[nodiscard]] Cashs copyWith(const Changes& changes = {}) const {
        return Cashs(changed(changes));
    }
};

// One remittance ("transfer") price entry of a board row.
class Remittances : public PriceQuote {
    Q_GADGET

public:
    Remittances() = default;
    explicit Remittances(Fields fields)
        : PriceQuote(std::move(fields)) {}

    // Throws FormatError when the object cannot be read as a Remittances.
    [[nodiscard]] static Remittances fromJson(const LinkedMap& json);
    [[nodiscard]] Remittances copyWith(const Changes& changes = {}) const {
        return Remittances(changed(changes));
    }
};

// One row of the price board.
class CurrenciesBoardResponse {
    Q_GADGET
    Q_PROPERTY(QString title READ qmlTitle)
    Q_PROPERTY(QString symbol READ qmlSymbol)
    Q_PROPERTY(QString image READ qmlImage)
    Q_PROPERTY(QVariant order READ qmlOrder)
    Q_PROPERTY(QVariant price READ qmlPrice)
    Q_PROPERTY(QVariant buyPrice READ qmlBuyPrice)
    Q_PROPERTY(QVariant sellPrice READ qmlSellPrice)
    Q_PROPERTY(QVariant isRegister READ qmlIsRegister)
    Q_PROPERTY(QString cashGroupId READ qmlCashGroupId)
    Q_PROPERTY(QVariantList cashs READ qmlCashs)
    Q_PROPERTY(QVariantList remittances READ qmlRemittances)

public:
    struct Fields {
        std::optional<QString> title{};
        std::optional<QString> symbol{};
        std::optional<QString> image{};
        std::optional<qint64> order{};
        std::optional<double> price{};
        std::optional<double> buyPrice{};
        std::optional<double> sellPrice{};
        std::optional<bool> isRegister{};
        std::optional<QString> cashGroupId{};
        std::optional<QList<Cashs>> cashs{};
        std::optional<QList<Remittances>> remittances{};
    };
    // What copyWith may replace; an absent value keeps the row's own.
    struct Changes {
        std::optional<double> price{};
        std::optional<double> buyPrice{};
        std::optional<double> sellPrice{};
        std::optional<QList<Cashs>> cashs{};
        std::optional<QList<Remittances>> remittances{};
    };

    CurrenciesBoardResponse() = default;
    explicit CurrenciesBoardResponse(Fields fields)
        : m_fields(std::move(fields)) {}

    // Throws FormatError when the object cannot be read as a board row.
    [[nodiscard]] static CurrenciesBoardResponse fromJson(const LinkedMap& json);
    // A board answer: a list of row objects; the FormatError names the row that cannot be read.
    [[nodiscard]] static QList<CurrenciesBoardResponse> listFromJson(const JsonList& rows);
    // Keys in the order of Fields; the quotes as objects.
    [[nodiscard]] LinkedMap toJson() const;
    // A copy in which every value given in changes replaces the row's own.
    [[nodiscard]] CurrenciesBoardResponse copyWith(const Changes& changes) const;
    [[nodiscard]] CurrenciesBoardResponse copyWith() const { return *this; }

    [[nodiscard]] const std::optional<QString>& title() const { return m_fields.title; }
    [[nodiscard]] const std::optional<QString>& symbol() const { return m_fields.symbol; }
    [[nodiscard]] const std::optional<QString>& image() const { return m_fields.image; }
    [[nodiscard]] std::optional<qint64> order() const { return m_fields.order; }
    [[nodiscard]] std::optional<double> price() const { return m_fields.price; }
    [[nodiscard]] std::optional<double> buyPrice() const { return m_fields.buyPrice; }
    [[nodiscard]] std::optional<double> sellPrice() const { return m_fields.sellPrice; }
    [[nodiscard]] std::optional<bool> isRegister() const { return m_fields.isRegister; }
    [[nodiscard]] const std::optional<QString>& cashGroupId() const { return m_fields.cashGroupId; }
    [[nodiscard]] const std::optional<QList<Cashs>>& cashs() const { return m_fields.cashs; }
    [[nodiscard]] const std::optional<QList<Remittances>>& remittances() const {
        return m_fields.remittances;
    }

private:
    [[nodiscard]] QString qmlTitle() const;
    [[nodiscard]] QString qmlSymbol() const;
    [[nodiscard]] QString qmlImage() const;
    [[nodiscard]] QVariant qmlOrder() const;
    [[nodiscard]] QVariant qmlPrice() const;
    [[nodiscard]] QVariant qmlBuyPrice() const;
    [[nodiscard]] QVariant qmlSellPrice() const;
    [[nodiscard]] QVariant qmlIsRegister() const;
    [[nodiscard]] QString qmlCashGroupId() const;
    [[nodiscard]] QVariantList qmlCashs() const;
    [[nodiscard]] QVariantList qmlRemittances() const;

    Fields m_fields;
};

Q_DECLARE_METATYPE(Cashs)
Q_DECLARE_METATYPE(Remittances)
Q_DECLARE_METATYPE(CurrenciesBoardResponse)
