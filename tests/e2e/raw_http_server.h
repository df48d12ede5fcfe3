#pragma once

// A bare TCP server on 127.0.0.1 for the cases a scripted HTTP server cannot play: it keeps
// every byte each connection sent, and a behaviour decides what happens once a request's head
// has arrived (answer, stay silent, reset the connection). Header-only, no moc needed.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

#include <sys/socket.h>

class RawHttpServer {
public:
    // Called once per connection, when the head of its first request is complete.
    using Behaviour = std::function<void(QTcpSocket* socket, const QByteArray& head)>;

    explicit RawHttpServer(Behaviour behaviour)
        : m_behaviour(std::move(behaviour)) {
        m_listening = m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server,
                         [this] { acceptPending(); });
    }
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;
    ~RawHttpServer() {
        for (const auto& socket : std::as_const(m_sockets)) {
            if (socket)
                socket->abort();
        }
    }

    [[nodiscard]] bool isListening() const { return m_listening; }
    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }
    [[nodiscard]] QUrl origin() const {
        QUrl url;
        url.setScheme(QStringLiteral("http"));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(port());
        return url;
    }

    // Every byte received, one entry per connection, in the order connections came.
    [[nodiscard]] QList<QByteArray> received() const {
        QList<QByteArray> all;
        for (const auto& bytes : m_received)
            all.append(*bytes);
        return all;
    }
    [[nodiscard]] int connectionCount() const { return int(m_received.size()); }
    [[nodiscard]] int openConnections() const {
        int open = 0;
        for (const auto& socket : m_sockets)
            open += socket && socket->state() == QAbstractSocket::ConnectedState ? 1 : 0;
        return open;
    }

    // Behaviours.
    static Behaviour silent() {
        return [](QTcpSocket*, const QByteArray&) {};
    }
    static Behaviour answer(QByteArray response) {
        return [response](QTcpSocket* socket, const QByteArray&) {
            socket->write(response);
            socket->disconnectFromHost();
        };
    }
    // Writes bytes, and after the pause (when the client may have read them) resets the
    // connection.
    static Behaviour resetAfter(QByteArray bytes, std::chrono::milliseconds pause) {
        return [bytes, pause](QTcpSocket* socket, const QByteArray&) {
            socket->write(bytes);
            socket->flush();
            QTimer::singleShot(pause, socket, [socket] { reset(socket); });
        };
    }
    // A linger time of zero makes close() send RST instead of FIN.
    static void reset(QTcpSocket* socket) {
        const linger immediate{.l_onoff = 1, .l_linger = 0};
        ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &immediate,
                     sizeof immediate);
        socket->abort();
    }

    // "HTTP/1.1 <status>" with the headers, Content-Length and Connection: close, then body.
    static QByteArray response(int status, const QByteArray& headers, const QByteArray& body) {
        return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n" + headers +
               "Content-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    void acceptPending() {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            auto bytes = std::make_shared<QByteArray>();
            auto answered = std::make_shared<bool>(false);
            m_received.append(bytes);
            m_sockets.append(socket);
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket, bytes, answered] {
                                 *bytes += socket->readAll();
                                 const qsizetype end = bytes->indexOf("\r\n\r\n");
                                 if (*answered || end < 0)
                                     return;
                                 *answered = true;
                                 m_behaviour(socket, bytes->left(end + 4));
                             });
        }
    }

    Behaviour m_behaviour;
    QTcpServer m_server;
    bool m_listening = false;
    QList<std::shared_ptr<QByteArray>> m_received;
    QList<QPointer<QTcpSocket>> m_sockets;
};
