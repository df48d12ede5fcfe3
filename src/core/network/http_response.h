#pragma once

#include "core/network/http_request.h"
#include "utils/json/json_value.h"

#include <QByteArray>
#include <QUrl>

// An answer of the finance service as the interceptors' response steps see it.
struct HttpResponse {
    int statusCode = 0;
    // Decoded by content type: JSON for a JSON type (null when the body is empty or the JSON
    // null), otherwise the body as UTF-8 text, malformed bytes replaced.
    JsonValue body{};
    QByteArray contentType{};
    // The request this answers, and the address that answered it (after redirects).
    HttpRequest request{};
    QUrl url{};
};
