#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// One query parameter; a key without value is written alone, without "=".
struct QueryParameter {
    QString key{};
    std::optional<QString> value{};
};

// Query parameters in the order they are sent.
using QueryParameters = QList<QueryParameter>;

// "key=value" pairs joined by "&", in order. Keys and values are encoded as URL query
// components: UTF-8, every byte outside A-Z a-z 0-9 - . _ ~ percent-encoded (so "/" becomes
// %2F), a space as "+".
[[nodiscard]] QByteArray encodeQuery(const QueryParameters& parameters);
