#pragma once

#include "core/network/query_parameters.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>

// One request as it passes the interceptors' request steps.
class HttpRequest {
public:
    QByteArray method = "GET";
    // The configured origin; absent when the finance service address is not configured.
    std::optional<QUrl> baseUrl;
    // A path on the base URL, or a full address, as the caller gave it.
    QString path;
    QueryParameters queryParameters;

    // The full address: the base URL followed by the path (a full address stands alone), then
    // "?" and the encoded query when there is one.
    [[nodiscard]] QUrl uri() const;

    // Sets a header, replacing any earlier value of the same name (names ignore case).
    void setHeader(const QByteArray& name, const QByteArray& value);
    [[nodiscard]] std::optional<QByteArray> header(const QByteArray& name) const;
    [[nodiscard]] const QList<std::pair<QByteArray, QByteArray>>& headers() const {
        return m_headers;
    }

private:
    QList<std::pair<QByteArray, QByteArray>> m_headers;
};
