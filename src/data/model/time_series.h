#pragma once

#include "data/model/precise_date_time.h"
#include "utils/json/linked_map.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <optional>

// The query of the time-series endpoint. It is only ever sent, never read.
class TimeSeriesRequest {
    Q_GADGET
    Q_PROPERTY(QString symbol READ qmlSymbol)
    Q_PROPERTY(QString interval READ qmlInterval)
    Q_PROPERTY(QString range READ qmlRange)

public:
    struct Fields {
        std::optional<QString> symbol{};
        std::optional<QString> interval{};
        std::optional<QString> range{};
    };

    // A fresh request has all three fields absent.
    TimeSeriesRequest() = default;
    explicit TimeSeriesRequest(Fields fields)
        : m_fields(std::move(fields)) {}

    // Keys symbol, interval, range: the order of the query string.
    [[nodiscard]] LinkedMap toJson() const;

    [[nodiscard]] const std::optional<QString>& symbol() const { return m_fields.symbol; }
    [[nodiscard]] const std::optional<QString>& interval() const { return m_fields.interval; }
    [[nodiscard]] const std::optional<QString>& range() const { return m_fields.range; }

private:
    [[nodiscard]] QString qmlSymbol() const;
    [[nodiscard]] QString qmlInterval() const;
    [[nodiscard]] QString qmlRange() const;

    Fields m_fields;
};

// What the time-series answer says about its series.
class TimeSeriesMeta {
public:
    struct Fields {
        std::optional<QString> symbol{};
        std::optional<QString> interval{};
        std::optional<QString> currencyBase{};  // "currency_base"
        std::optional<QString> currencyQuote{}; // "currency_quote"
        std::optional<QString> exchange{};
        std::optional<QString> type{};
    };

    TimeSeriesMeta() = default;
    explicit TimeSeriesMeta(Fields fields)
        : m_fields(std::move(fields)) {}

    // Throws FormatError when a field has the wrong type.
    [[nodiscard]] static TimeSeriesMeta fromJson(const LinkedMap& json);
    [[nodiscard]] LinkedMap toJson() const;

    [[nodiscard]] const std::optional<QString>& symbol() const { return m_fields.symbol; }
    [[nodiscard]] const std::optional<QString>& interval() const { return m_fields.interval; }
    [[nodiscard]] const std::optional<QString>& currencyBase() const {
        return m_fields.currencyBase;
    }
    [[nodiscard]] const std::optional<QString>& currencyQuote() const {
        return m_fields.currencyQuote;
    }
    [[nodiscard]] const std::optional<QString>& exchange() const { return m_fields.exchange; }
    [[nodiscard]] const std::optional<QString>& type() const { return m_fields.type; }

private:
    Fields m_fields;
};

// One candle of a time series. Every field is required; the prices may arrive as numbers or
// as texts (with a decimal comma, too).
class TimeSeriesValues {
    Q_GADGET
    Q_PROPERTY(QDateTime datetime READ datetime)
    Q_PROPERTY(double open READ open)
    Q_PROPERTY(double high READ high)
    Q_PROPERTY(double low READ low)
    Q_PROPERTY(double close READ close)

public:
    struct Fields {
        PreciseDateTime datetime{};
        double open = 0;
        double high = 0;
        double low = 0;
        double close = 0;
    };

    TimeSeriesValues() = default;
    explicit TimeSeriesValues(Fields fields)
        : m_fields(std::move(fields)) {}

    // Throws FormatError when a field is missing or cannot be read.
    [[nodiscard]] static TimeSeriesValues fromJson(const LinkedMap& json);
    // The date-time in ISO 8601 form, then open, high, low, close.
    [[nodiscard]] LinkedMap toJson() const;

    // Local time, or UTC when the text carried a zone.
    [[nodiscard]] const QDateTime& datetime() const { return m_fields.datetime.dateTime(); }
    [[nodiscard]] const PreciseDateTime& preciseDatetime() const { return m_fields.datetime; }
    [[nodiscard]] double open() const { return m_fields.open; }
    [[nodiscard]] double high() const { return m_fields.high; }
    [[nodiscard]] double low() const { return m_fields.low; }
    [[nodiscard]] double close() const { return m_fields.close; }

private:
    Fields m_fields;
};

// The answer of the time-series endpoint.
class TimeSeriesResponse {
public:
    struct Fields {
        std::optional<TimeSeriesMeta> meta{};
        std::optional<QList<TimeSeriesValues>> values{};
        std::optional<QString> status{};
    };

    TimeSeriesResponse() = default;
    explicit TimeSeriesResponse(Fields fields)
        : m_fields(std::move(fields)) {}

    // Throws FormatError when a field, or a candle, cannot be read.
    [[nodiscard]] static TimeSeriesResponse fromJson(const LinkedMap& json);
    [[nodiscard]] LinkedMap toJson() const;

    [[nodiscard]] const std::optional<TimeSeriesMeta>& meta() const { return m_fields.meta; }
    [[nodiscard]] const std::optional<QList<TimeSeriesValues>>& values() const {
        return m_fields.values;
    }
    [[nodiscard]] const std::optional<QString>& status() const { return m_fields.status; }

private:
    Fields m_fields;
};

Q_DECLARE_METATYPE(TimeSeriesRequest)
Q_DECLARE_METATYPE(TimeSeriesValues)
