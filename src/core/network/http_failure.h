#pragma once

#include "core/network/http_response.h"

#include <QString>

#include <exception>
#include <optional>

// Why a request of the HTTP client failed. The client throws it; the request executor turns it
// into an ErrorResponse.
class HttpFailure : public std::exception {
public:
    enum class Kind {
        connectionTimeout,
        sendTimeout,
        receiveTimeout,
        badCertificate,
        // A status outside 200-299, or a redirect that is refused.
        badResponse,
        cancel,
        connectionError,
        unknown,
    };

    HttpFailure(Kind kind, QString path, std::optional<QString> message,
                std::optional<HttpResponse> response = std::nullopt, QString cause = {});

    [[nodiscard]] Kind kind() const { return m_kind; }
    // The request's path as it was given to the client.
    [[nodiscard]] const QString& path() const { return m_path; }
    // The client's own description for the user; absent for unknown failures.
    [[nodiscard]] const std::optional<QString>& message() const { return m_message; }
    // The answer, when the failure came with one (bad responses).
    [[nodiscard]] const std::optional<HttpResponse>& response() const { return m_response; }
    // What went wrong underneath, for the log only.
    [[nodiscard]] const QString& cause() const { return m_cause; }

    // One line for the log: kind, message, cause, status and address. Never holds the token.
    [[nodiscard]] QString describe() const;
    [[nodiscard]] const char* what() const noexcept override { return m_what.constData(); }

    [[nodiscard]] static QString kindName(Kind kind);

private:
    Kind m_kind;
    QString m_path;
    std::optional<QString> m_message;
    std::optional<HttpResponse> m_response;
    QString m_cause;
    QByteArray m_what;
};
