#pragma once

// A scripted HTTP/1.1 server on 127.0.0.1 for tests of network code: a real socket, no mock of
// the network stack. Header-only, no moc needed.
//
//   LoopbackServer server;                                   // listens on a free port
//   server.enqueue(LoopbackServer::json(200, R"({"a":1})"));  // answers, taken in order
//   server.setHandler([](const auto& request) { ... });     // answers once the queue is empty
//   client.get(server.url("/path"));
//   server.requests()                                       // every request received, in order
//
// Without a queued answer or a handler, a request gets "404 no scripted response". Every answer
// carries Content-Length and "Connection: close". An answer can be delayed, cut off in the
// middle of its body, or replaced by closing the connection. Further modes:
//
//   LoopbackServer tls({.tls = configuration});   // https with the given certificate and key
//   LoopbackServer hung({.accepts = false});       // connections are never accepted: the
//                                                 // kernel's queue is full, connect() hangs
//   server.hold(); ... server.release();           // answers wait until release(), so a test
//                                                 // sees a request in flight for as long as
//                                                 // it needs, whatever the machine's load
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class LoopbackServer {
public:
    using Headers = QList<std::pair<QByteArray, QByteArray>>;

    struct Request {
        QByteArray method{};
        QByteArray target{}; // path and query as sent, e.g. /a/b?x=1
        QByteArray path{};
        QByteArray query{}; // without "?"; empty when there is none
        bool hasQuery = false;
        Headers headers{};

        // The first value of a header (names ignore case), or an empty array.
        [[nodiscard]] QByteArray header(const QByteArray& name) const {
            for (const auto& [key, value] : headers) {
                if (key.compare(name, Qt::CaseInsensitive) == 0)
                    return value;
            }
            return {};
        }
        [[nodiscard]] int headerCount(const QByteArray& name) const {
            int count = 0;
            for (const auto& header : headers)
                count += header.first.compare(name, Qt::CaseInsensitive) == 0 ? 1 : 0;
            return count;
        }
    };

    struct Response {
        enum class Ending {
            complete,
            // Headers and the first half of the body, then the connection closes.
            closeMidBody,
            // The connection closes without any answer.
            closeWithoutAnswer,
        };

        int status = 200;
        Headers headers{};
        QByteArray body{};
        std::chrono::milliseconds delay{0};
        Ending ending = Ending::complete;
    };

    using Handler = std::function<Response(const Request&)>;

    struct Options {
        bool accepts = true;
        std::optional<QSslConfiguration> tls{};
    };

    static Response json(int status, QByteArray body) {
        return {.status = status,
                .headers = {{"Content-Type", "application/json; charset=utf-8"}},
                .body = std::move(body)};
    }
    static Response text(int status, QByteArray body,
                         QByteArray contentType = "text/plain; charset=utf-8") {
        return {.status = status,
                .headers = {{"Content-Type", std::move(contentType)}},
                .body = std::move(body)};
    }
    static Response redirect(int status, QByteArray location) {
        return {.status = status, .headers = {{"Location", std::move(location)}}, .body = {}};
    }

    LoopbackServer()
        : LoopbackServer(Options{}) {}
    explicit LoopbackServer(Options options)
        : m_options(std::move(options)) {
        if (m_options.tls) {
            auto server = std::make_unique<QSslServer>();
            server->setSslConfiguration(*m_options.tls);
            m_server = std::move(server);
        } else {
            m_server = std::make_unique<QTcpServer>();
        }
        if (!m_options.accepts)
            m_server->setListenBacklogSize(0);
        m_listening = m_server->listen(QHostAddress::LocalHost);
        if (!m_options.accepts) {
            m_server->pauseAccepting();
            fillAcceptQueue();
            return;
        }
        QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(),
                         [this] { acceptPending(); });
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    [[nodiscard]] bool isListening() const { return m_listening; }
    [[nodiscard]] quint16 port() const { return m_server->serverPort(); }
    // "http://127.0.0.1:<port>" (https with TLS), without a trailing slash.
    [[nodiscard]] QUrl origin() const {
        QUrl url;
        url.setScheme(m_options.tls ? QStringLiteral("https") : QStringLiteral("http"));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(port());
        return url;
    }
    [[nodiscard]] QByteArray url(const QByteArray& pathAndQuery) const {
        return origin().toEncoded() + pathAndQuery;
    }

    void enqueue(Response response) { m_queue.append(std::move(response)); }
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    [[nodiscard]] const QList<Request>& requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

    // From now on answers wait, in arrival order, until release().
    void hold() { m_holding = true; }
    // Sends every waiting answer (to the connections still open) and stops holding.
    void release() {
        m_holding = false;
        const auto held = std::exchange(m_held, {});
        for (const auto& [socket, response] : held) {
            if (socket)
                send(socket, response);
        }
    }

private:
    void acceptPending() {
        while (m_server->hasPendingConnections()) {
            QTcpSocket* socket = m_server->nextPendingConnection();
            if (!socket)
                return;
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                *buffer += socket->readAll();
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const Request request = parse(buffer->left(end));
                buffer->clear();
                m_requests.append(request);
                Response response = m_queue.isEmpty()
                                        ? (m_handler ? m_handler(request) : notScripted())
                                        : m_queue.takeFirst();
                if (m_holding)
                    m_held.append({QPointer<QTcpSocket>(socket), std::move(response)});
                else
                    send(socket, response);
            });
        }
    }

    static Response notScripted() { return text(404, "no scripted response"); }

    static void send(QTcpSocket* socket, const Response& response) {
        if (response.delay.count() > 0) {
            QTimer::singleShot(response.delay, socket,
                               [socket, response] { answer(socket, response); });
        } else {
            answer(socket, response);
        }
    }

    static Request parse(const QByteArray& head) {
        Request request;
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        const qsizetype question = request.target.indexOf('?');
        request.hasQuery = question >= 0;
        request.path = question >= 0 ? request.target.left(question) : request.target;
        request.query = question >= 0 ? request.target.mid(question + 1) : QByteArray();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
        return request;
    }

    static QByteArray reason(int status) {
        switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 307:
            return "Temporary Redirect";
        case 308:
            return "Permanent Redirect";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
        }
    }

    static void answer(QTcpSocket* socket, const Response& response) {
        if (response.ending == Response::Ending::closeWithoutAnswer) {
            socket->disconnectFromHost();
            return;
        }
        QByteArray bytes = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                           reason(response.status) + "\r\n";
        for (const auto& [name, value] : response.headers)
            bytes += name + ": " + value + "\r\n";
        bytes += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        bytes += "Connection: close\r\n\r\n";
        if (response.ending == Response::Ending::closeMidBody)
            bytes += response.body.left(response.body.size() / 2);
        else
            bytes += response.body;
        socket->write(bytes);
        socket->disconnectFromHost();
    }

    // With a backlog of 0 and accepting paused, the kernel takes one connection into its queue
    // and drops the handshakes of all later ones, so their connect() hangs.
    void fillAcceptQueue() {
        for (int i = 0; i < 8; ++i) {
            auto filler = std::make_unique<QTcpSocket>();
            filler->connectToHost(QHostAddress::LocalHost, port());
            const bool connected = filler->waitForConnected(300);
            m_fillers.push_back(std::move(filler));
            if (!connected)
                return;
        }
    }

    Options m_options;
    std::unique_ptr<QTcpServer> m_server;
    bool m_listening = false;
    QList<Response> m_queue;
    Handler m_handler;
    QList<Request> m_requests;
    bool m_holding = false;
    QList<std::pair<QPointer<QTcpSocket>, Response>> m_held;
    std::vector<std::unique_ptr<QTcpSocket>> m_fillers;
};
