/*
 * Turns a request into its encoded address and keeps its headers. uri() joins base URL and path as
 * they stand, then appends what encodeQuery() makes of the parameters, whose keys and values go
 * byte by byte through appendComponent(). setHeader() and header() compare names without regard to
 * case.
 */
#include "core/network/http_request.h"

using namespace Qt::StringLiterals;

namespace {

bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void appendComponent(QByteArray& out, const QString& text) {
    static const char hex[] = "0123456789ABCDEF";
    for (const char c : text.toUtf8()) {
        if (isUnreserved(c)) {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // The cast keeps bytes above 0x7F from turning negative where char is signed: é is C3
            // A9 in UTF-8 and comes out as %C3%A9.
            out += hex[uchar(c) >> 4];
            out += hex[uchar(c) & 0xf];
        }
    }
}

} // namespace

QByteArray encodeQuery(const QueryParameters& parameters) {
    QByteArray query;
    for (const QueryParameter& parameter : parameters) {
        if (!query.isEmpty())
            query += '&';
        appendComponent(query, parameter.key);
        if (parameter.value) {
            query += '=';
            appendComponent(query, *parameter.value);
        }
    }
    return query;
}

QUrl HttpRequest::uri() const {
    const QUrl given(path, QUrl::StrictMode);
    QByteArray address;
    if (given.isValid() && !given.isRelative())
        address = given.toEncoded();
    else
        address = (baseUrl ? baseUrl->toEncoded() : QByteArray()) + path.toUtf8();
    const QByteArray query = encodeQuery(queryParameters);
    if (!query.isEmpty())
        address += '?' + query;
    return QUrl::fromEncoded(address, QUrl::StrictMode);
}

void HttpRequest::setHeader(const QByteArray& name, const QByteArray& value) {
    // Removing before appending leaves one entry per name, so header() can return its first match.
    m_headers.removeIf(
        [&](const auto& header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
    m_headers.append({name, value});
}

std::optional<QByteArray> HttpRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : m_headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}
