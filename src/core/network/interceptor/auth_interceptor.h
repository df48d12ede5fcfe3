#pragma once

#include "core/network/http_interceptor.h"

#include <QString>

// Adds the two fixed headers to every request and echoes it to the console; makes JSON object
// answers key-case-insensitive.
class AuthInterceptor : public HttpInterceptor {
public:
    explicit AuthInterceptor(QString token)
        : m_token(std::move(token)) {}

    // Sets "Authorization: Bearer <token>" and "Content-Type: application/json", replacing
    // earlier values, and writes "--> GET <full address>" to the debug console.
    void onRequest(HttpRequest& request) override;
    // Replaces a JSON object body by MapEx::convertToLinkedMap of itself.
    void onResponse(HttpResponse& response) override;

private:
    QString m_token;
};
