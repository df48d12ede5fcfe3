#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

// One HTTP exchange with the service over a real socket, waited for on the event loop.
class HttpExchange {
public:
    struct Answer {
        bool finished = false;
        int status = 0;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QByteArray body;
        QByteArray contentType;
        QByteArray location;
        QByteArray wwwAuthenticate;
        qint64 elapsedMs = 0;
        QUrl finalUrl;
    };

    explicit HttpExchange(QNetworkAccessManager* manager)
        : m_manager(manager) {}

    // With a token, sends "Authorization: Bearer <token>"; followRedirects off leaves 3xx
    // answers as they are.
    [[nodiscard]] Answer get(const QUrl& url, const QByteArray& token = {},
                             bool followRedirects = false);
    // Sends the Authorization header exactly as given.
    [[nodiscard]] Answer getWithAuthorization(const QUrl& url, const QByteArray& authorization);
    [[nodiscard]] Answer send(const QByteArray& verb, const QUrl& url, const QByteArray& body = {},
                              const QByteArray& contentType = "application/json");

private:
    [[nodiscard]] Answer finish(QNetworkReply* reply);

    QNetworkAccessManager* m_manager;
};
