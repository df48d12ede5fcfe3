/*
 * Holds the values of one currency, filled once through Fields and afterwards only read. C++
 * callers get the amounts as JsonNumber, while QML reaches them as doubles through the private
 * getters named in the property list. JSON comes in through fromJson and leaves through toJson,
 * both working on the same stored Fields.
 */
#pragma once

#include "utils/json/json_number.h"
#include "utils/json/linked_map.h"

#include <QMetaType>
#include <QObject>
#include <QString>

// One currency of a rate group. Every field is required; the prices are numbers kept as sent.
class CurrencyModel {
    // A gadget exposes properties on a plain copyable value without QObject. It has no change
    // signals, so QML sees new values only when it is handed a new object.
    Q_GADGET
    Q_PROPERTY(QString title READ title)
    Q_PROPERTY(QString symbol READ symbol)
    Q_PROPERTY(double price READ qmlPrice)
    Q_PROPERTY(double current READ qmlCurrent)
    Q_PROPERTY(double buyPrice READ qmlBuyPrice)
    Q_PROPERTY(double sellPrice READ qmlSellPrice)
    Q_PROPERTY(bool isRegister READ isRegister)
    Q_PROPERTY(qint64 cashGroupId READ cashGroupId)
    Q_PROPERTY(bool subCash READ subCash)
    Q_PROPERTY(double exFee READ qmlExFee)

public:
    // fromJson fills this with designated initializers, which C++ requires in declaration order,
    // so moving a member here means moving it there too.
    struct Fields {
        QString title{};
        QString symbol{};
        JsonNumber price{};
        JsonNumber current{};
        JsonNumber buyPrice{};
        JsonNumber sellPrice{};
        bool isRegister = false;
        qint64 cashGroupId = 0;
        bool subCash = false;
        JsonNumber exFee{};
    };

    // Gives empty texts, false flags and a zero cashGroupId, which can't be told apart from a
    // record that was sent with those values.
    CurrencyModel() = default;
    explicit CurrencyModel(Fields fields)
        : m_fields(std::move(fields)) {}

    // Throws FormatError when a field is missing, null or of the wrong type.
    [[nodiscard]] static CurrencyModel fromJson(const LinkedMap& json);
    // Keys in the order of Fields.
    [[nodiscard]] LinkedMap toJson() const;

    [[nodiscard]] const QString& title() const { return m_fields.title; }
    [[nodiscard]] const QString& symbol() const { return m_fields.symbol; }
    [[nodiscard]] JsonNumber price() const { return m_fields.price; }
    [[nodiscard]] JsonNumber current() const { return m_fields.current; }
    [[nodiscard]] JsonNumber buyPrice() const { return m_fields.buyPrice; }
    [[nodiscard]] JsonNumber sellPrice() const { return m_fields.sellPrice; }
    [[nodiscard]] bool isRegister() const { return m_fields.isRegister; }
    // An integer here, unlike the text of the board row.
    [[nodiscard]] qint64 cashGroupId() const { return m_fields.cashGroupId; }
    [[nodiscard]] bool subCash() const { return m_fields.subCash; }
    [[nodiscard]] JsonNumber exFee() const { return m_fields.exFee; }

private:
    // The double getters serve only the properties above; toJson reads the stored JsonNumber, so
    // converting here doesn't change what is written back.
    [[nodiscard]] double qmlPrice() const { return m_fields.price.toDouble(); }
    [[nodiscard]] double qmlCurrent() const { return m_fields.current.toDouble(); }
    [[nodiscard]] double qmlBuyPrice() const { return m_fields.buyPrice.toDouble(); }
    [[nodiscard]] double qmlSellPrice() const { return m_fields.sellPrice.toDouble(); }
    [[nodiscard]] double qmlExFee() const { return m_fields.exFee.toDouble(); }

    Fields m_fields;
};

Q_DECLARE_METATYPE(CurrencyModel)
