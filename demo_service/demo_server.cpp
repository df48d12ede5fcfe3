/*
 * Serves the finance endpoints, their pictures and a control path over HTTP on the loopback
 * address. A finance request passes the token check, then the fault switches, and then gets a body
 * built for the current minute of the service's clock. The control handlers change the same
 * faults, clock and pinned prices that later finance answers read. Finance handlers own the
 * responder and finish through send(), while picture and control handlers return a response that
 * the afterRequest hook completes; both ways set the cache header and write the log line. listen()
 * must succeed before the URLs built from the ports are of use.
 */
#include "demo_server.h"

#include "badge_painter.h"
#include "control_access.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <cmath>
#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Method = QHttpServerRequest::Method;
using StatusCode = QHttpServerResponder::StatusCode;

constexpr QSize letterPictureSize(1200, 400);
// Once this many pictures are held, further ones are drawn anew for each request; nothing is
// evicted.
constexpr qsizetype maxCachedPictures = 512;
// Ten years of 366 days, 316 224 000 seconds, is the most that one request may move the clock.
constexpr qint64 maxClockAdvanceSeconds = 10LL * 366 * 24 * 3600;

StatusCode statusCode(int status) {
    return static_cast<StatusCode>(status);
}

// "ServiceUnavailable" becomes "Service Unavailable".
QString reasonPhrase(int status) {
    // valueToKey() returns null for a number the enum does not name, and such a status gets the
    // plain word "Error".
    const char* key = QMetaEnum::fromType<StatusCode>().valueToKey(status);
    if (!key)
        return u"Error"_s;
    QString phrase;
    for (const QChar c : QString::fromLatin1(key)) {
        if (c.isUpper() && !phrase.isEmpty())
            phrase += u' ';
        phrase += c;
    }
    return phrase;
}

// Three statuses have a sentence of their own; any other shows its number, as in "The request
// failed with status 502".
QString faultMessage(int status) {
    switch (status) {
    case 404:
        return u"The requested resource was not found"_s;
    case 500:
        return u"Internal server error"_s;
    case 503:
        return u"The service is temporarily unavailable"_s;
    default:
        return u"The request failed with status %1"_s.arg(status);
    }
}

QString methodName(const QHttpServerRequest& request) {
    const char* key = QMetaEnum::fromType<Method>().valueToKey(static_cast<int>(request.method()));
    return key ? QString::fromLatin1(key).toUpper() : u"UNKNOWN"_s;
}

// "GET /path?query", for the request log. Headers (and with them the token) never appear.
QString describe(const QHttpServerRequest& request) {
    return methodName(request) + u' ' +
           request.url().toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
}

bool isJsonContent(const QHttpServerRequest& request) {
    // The header's case does not matter and parameters may follow a semicolon, so
    // "Application/JSON;charset=utf-8" passes while "application/jsonp" does not.
    const QByteArray type = request.value("Content-Type").trimmed().toLower();
    return type == "application/json" || type.startsWith("application/json;");
}

// Timing-safe: a wrong token takes as long to refuse whatever its first wrong character.
bool sameSecret(const QByteArray& given, const QByteArray& expected) {
    if (given.size() != expected.size())
        return false;
    // Each pair of bytes adds its differing bits and the loop has no early exit, so the result is
    // 0 only if all pairs are equal.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < given.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    return difference == 0;
}

// The choice follows the type of the response, not the path: an error for a missing picture is
// JSON and so is not cached.
void decorate(QHttpServerResponse& response) {
    // Pictures never change; prices do.
    if (response.mimeType() == "image/png")
        response.setHeader("Cache-Control", "max-age=86400");
    else
        response.setHeader("Cache-Control", "no-store");
}

} // namespace

// The parameter is moved into m_options first, so everything after it must read m_options and not
// options. m_market needs the clock's current minute, which means m_clock has to be declared
// before m_market in the class, since members are initialised in the order of declaration.
DemoServer::DemoServer(ServiceOptions options, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_clock(m_options.startTime, m_options.frozenClock)
    , m_market(m_options.seed, m_clock.currentMinute())
    , m_letters(m_options.seed, m_options.letter) {
    // Faults given at start go through the same set() as those posted later to the control path.
    for (const FaultSwitches::Setting& setting : std::as_const(m_options.faults))
        m_faults.set(setting);
    addRoutes();
}

DemoServer::~DemoServer() = default;

// Opens both ports and returns false with a message in error, which must not be null, if either
// fails. m_port takes the port really bound, so an option of 0, which lets the system choose,
// still gives a correct baseUrl().
bool DemoServer::listen(QString* error) {
    m_port = m_server.listen(QHostAddress::LocalHost, m_options.port);
    if (m_port == 0) {
        *error = u"cannot listen on 127.0.0.1:%1"_s.arg(m_options.port);
        return false;
    }
    // The second port belongs to the same server and so has the same routes. A different port
    // makes a different origin, which is what the redirect to another origin needs; 0 lets the
    // system pick a free one.
    m_otherPort = m_server.listen(QHostAddress::LocalHost, 0);
    if (m_otherPort == 0) {
        *error = u"cannot listen on a second port of 127.0.0.1"_s;
        return false;
    }
    return true;
}

// The port is known only after listen(); the icon and letter links in the answers and the redirect
// targets are built on this URL.
QUrl DemoServer::baseUrl() const {
    QUrl url;
    url.setScheme(u"http"_s);
    url.setHost(u"127.0.0.1"_s);
    url.setPort(m_port);
    return url;
}

QUrl DemoServer::otherOriginUrl() const {
    QUrl url = baseUrl();
    url.setPort(m_otherPort);
    return url;
}

void DemoServer::addRoutes() {
    for (const Endpoint endpoint : Endpoints::all) {
        // These handlers take the responder instead of returning a response, because a fault may
        // answer later or drop the connection without any answer. The endpoint is captured by
        // value, as the loop variable is gone when a request arrives.
        m_server.route(
            Endpoints::path(endpoint), Method::Get,
            [this, endpoint](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                answerFinance(endpoint, request, std::move(responder));
            });
    }

    // The placeholder stands for one path segment, so file is a bare name such as "USD.png";
    // picture() checks its form.
    m_server.route(u"/icons/<arg>"_s, Method::Get,
                   [this](const QString& file, const QHttpServerRequest& request) {
                       return picture(u"icons"_s, file, request);
                   });
    m_server.route(u"/letters/<arg>"_s, Method::Get,
                   [this](const QString& file, const QHttpServerRequest& request) {
                       return picture(u"letters"_s, file, request);
                   });

    m_server.route(u"/_control/faults"_s, Method::Get | Method::Post | Method::Delete,
                   [this](const QHttpServerRequest& request) { return controlFaults(request); });
    m_server.route(u"/_control/clock"_s, Method::Get | Method::Post,
                   [this](const QHttpServerRequest& request) { return controlClock(request); });
    m_server.route(u"/_control/prices"_s, Method::Get | Method::Post | Method::Delete,
                   [this](const QHttpServerRequest& request) { return controlPrices(request); });

    // This hook sees the responses that handlers return, here pictures and control answers. Those
    // written through a responder do not pass it; send() does the same two steps for them, so an
    // answer is logged once.
    m_server.afterRequest(
        [this](QHttpServerResponse&& response, const QHttpServerRequest& request) {
            decorate(response);
            logLine(describe(request), QString::number(static_cast<int>(response.statusCode())));
            return std::move(response);
        });

    // Unknown paths get the same JSON error shape as the other failures. The handler holds a
    // responder, so it has to go through send() to be logged.
    m_server.setMissingHandler(
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            const QString path = request.url().path();
            send(errorResponse(404, path, u"Cannot %1 %2"_s.arg(methodName(request), path)),
                 describe(request), std::move(responder));
        });
}

// Returns an empty string when the token is right, otherwise the message for the 401 answer.
QString DemoServer::authorizationProblem(const QHttpServerRequest& request) const {
    const QByteArray header = request.value("Authorization").trimmed();
    if (header.isEmpty())
        return u"Missing access token"_s;
    // The scheme is compared in lower case, the token exactly. In "Bearer abc" the first 7 bytes
    // are the scheme and "abc" is the token; a header of 7 bytes or fewer holds no token and is
    // refused before it is cut.
    static const QByteArray scheme = "bearer ";
    if (header.size() <= scheme.size() || header.left(scheme.size()).toLower() != scheme ||
        !sameSecret(header.mid(scheme.size()).trimmed(), m_options.token.toLatin1()))
        return u"Invalid access token"_s;
    return {};
}

void DemoServer::answerFinance(Endpoint endpoint, const QHttpServerRequest& request,
                               QHttpServerResponder&& responder) {
    // The token comes first: a request refused here does not reach m_faults.take(), so it cannot
    // use up a fault meant for a proper one.
    const QString problem = authorizationProblem(request);
    if (!problem.isEmpty()) {
        QHttpServerResponse response = errorResponse(401, request.url().path(), problem);
        response.setHeader("WWW-Authenticate", "Bearer");
        send(std::move(response), describe(request), std::move(responder));
        return;
    }

    // A request that already followed a redirect carries the marker and skips the faults. Without
    // this, a redirect fault that stays on would send the client round in a loop.
    if (!QUrlQuery(request.url()).hasQueryItem(QString::fromLatin1(redirectedMarker))) {
        if (const auto fault = m_faults.take(endpoint)) {
            answerWithFault(*fault, endpoint, request, std::move(responder));
            return;
        }
    }
    send(financeAnswer(endpoint, request.url()), describe(request), std::move(responder));
}

void DemoServer::answerWithFault(const Fault& fault, Endpoint endpoint,
                                 const QHttpServerRequest& request,
                                 QHttpServerResponder&& responder) {
    // The log text and the URL are taken as copies, because a delayed answer is sent after this
    // call has returned and the request reference is no longer valid.
    const QString what = describe(request);
    const QString note = u"fault %1"_s.arg(fault.toString());
    const QUrl url = request.url();
    // The lambda moves the responder away, so a case may call it once and must then return. It
    // captures by reference and must not be kept for later, which is why the delay case does not
    // use it.
    const auto sendJson = [&](const QByteArray& body) {
        send(QHttpServerResponse("application/json", body), what, std::move(responder), note);
    };

    switch (fault.kind) {
    case Fault::Kind::Status:
        send(errorResponse(fault.status, url.path(), faultMessage(fault.status)), what,
             std::move(responder), note);
        return;
    case Fault::Kind::EmptyBody:
        sendJson(QByteArray());
        return;
    case Fault::Kind::JsonNull:
        sendJson("null");
        return;
    case Fault::Kind::MalformedJson:
    case Fault::Kind::WrongShape: {
        int status = 200;
        QString problem;
        // The damage is done to a real answer, so the request has to be valid. If it is not, for
        // example without rateGroupId, the client gets the ordinary error and not a broken body.
        const QByteArray body = financeBody(endpoint, url, &status, &problem);
        if (status != 200) {
            send(errorResponse(status, url.path(), problem), what, std::move(responder), note);
            return;
        }
        // Half of the bytes are kept, but at least one: the answer {} of two bytes becomes a lone
        // opening brace, which no parser accepts.
        if (fault.kind == Fault::Kind::MalformedJson) {
            // The real answer cut in the middle, as a dropped proxy would leave it.
            sendJson(body.left(std::max<qsizetype>(1, body.size() / 2)));
            return;
        }
        // An array where an object belongs and the other way round.
        const QJsonDocument document = QJsonDocument::fromJson(body);
        // A board [...] becomes {"data": [...]}, and an object {...} becomes [{...}]. Both are
        // valid JSON, so the client fails when it reads the records and not when it parses.
        const QJsonDocument wrong = document.isArray()
                                        ? QJsonDocument(QJsonObject{{u"data"_s, document.array()}})
                                        : QJsonDocument(QJsonArray{document.object()});
        sendJson(wrong.toJson(QJsonDocument::Compact));
        return;
    }
    case Fault::Kind::Delay: {
        // The responder waits with the socket: if the client goes away first, the socket is
        // deleted and the timer with it.
        auto waiting = std::make_shared<QHttpServerResponder>(std::move(responder));
        // The lambda is not mutable, so a responder captured directly would be const and could not
        // be moved out; behind the shared pointer it can.
        QTcpSocket* socket = waiting->socket();
        // The socket is the timer's context object, and the delay is given in seconds while the
        // timer counts milliseconds.
        QTimer::singleShot(fault.delaySeconds * 1000, socket,
                           [this, waiting, socket, endpoint, url, what, note] {
                               // The socket object can outlive its connection for a while, so its
                               // state is checked too; a client that left gets no answer and no
                               // log line.
                               if (socket->state() != QAbstractSocket::ConnectedState)
                                   return;
                               // The body is built now and not before the wait, so it shows the
                               // prices of the minute in which it is sent, including any change
                               // made through the control path meanwhile.
                               send(financeAnswer(endpoint, url), what, std::move(*waiting), note);
                           });
        return;
    }
    case Fault::Kind::CloseConnection:
        // abort() drops the connection at once without sending anything. send() is not called in
        // this case, so the log line is written here.
        responder.socket()->abort();
        logLine(what, u"closed without answer (%1)"_s.arg(note));
        return;
    case Fault::Kind::RedirectSameOrigin:
    case Fault::Kind::RedirectOtherOrigin: {
        // The target keeps the path and the whole query and adds the marker, so the second request
        // asks for the same data: rateGroupId=5 is still there, with the marker set to 1 behind
        // it.
        QUrl target = fault.kind == Fault::Kind::RedirectSameOrigin ? baseUrl() : otherOriginUrl();
        target.setPath(url.path());
        QUrlQuery query(url);
        query.addQueryItem(QString::fromLatin1(redirectedMarker), u"1"_s);
        target.setQuery(query);
        // Status 307 tells the client to repeat the request with the same method.
        QHttpServerResponse response(StatusCode::TemporaryRedirect);
        response.setHeader("Location", target.toEncoded());
        send(std::move(response), what, std::move(responder), note);
        return;
    }
    }
}

// Builds the plain answer without any fault. The caller passes valid pointers and must look at
// status first: for anything but 200 the returned bytes are empty and problem holds the message.
QByteArray DemoServer::financeBody(Endpoint endpoint, const QUrl& url, int* status,
                                   QString* problem) {
    const QUrlQuery query(url);
    // The fallback stands in for a key that is absent. A key given without a value, such as
    // "interval=", yields an empty string and not the fallback.
    const auto item = [&query](const QString& key, const QString& fallback = {}) {
        return query.hasQueryItem(key) ? query.queryItemValue(key, QUrl::FullyDecoded) : fallback;
    };
    // The minute is read once, so every price in one answer belongs to the same moment even if the
    // clock moves on.
    const qint64 minute = m_clock.currentMinute();
    *status = 200;

    QJsonDocument document;
    switch (endpoint) {
    case Endpoint::Board:
    case Endpoint::RateGroups: {
        // The board and the rate groups share this check: a missing or empty group is a 400, any
        // group but 5 a 404.
        const QString group = item(u"rateGroupId"_s);
        if (group.isEmpty()) {
            *status = 400;
            *problem = u"The query parameter rateGroupId is required"_s;
            return {};
        }
        if (group != u"5"_s) {
            *status = 404;
            *problem = u"Unknown rate group: %1"_s.arg(group);
            return {};
        }
        if (endpoint == Endpoint::Board)
            document = QJsonDocument(m_market.board(minute, baseUrl(), m_options.withoutIcon));
        else
            document = QJsonDocument(m_market.rateGroups(minute));
        break;
    }
    case Endpoint::PrefLang: {
        // A preference that was not set is left out instead of sent as null, so with neither set
        // the answer is {}.
        QJsonObject json;
        if (m_options.prefLang)
            json.insert(u"lang"_s, *m_options.prefLang);
        if (m_options.prefCurrency)
            json.insert(u"currency"_s, *m_options.prefCurrency);
        document = QJsonDocument(json);
        break;
    }
    case Endpoint::Letter:
        // next() is called for each body built, also for one that a fault then cuts or wraps.
        document = QJsonDocument(m_letters.next(baseUrl()));
        break;
    case Endpoint::TimeSeries:
        // Without parameters the series is 25 points wide in range and hourly in interval; an
        // absent symbol is passed on as an empty string.
        document = QJsonDocument(m_market.timeSeries(
            item(u"symbol"_s), item(u"interval"_s, u"1h"_s), item(u"range"_s, u"25"_s), minute));
        break;
    }
    return document.toJson(QJsonDocument::Compact);
}

// Turns the result of financeBody() into a response, so that a plain answer and a delayed one are
// made in the same way.
QHttpServerResponse DemoServer::financeAnswer(Endpoint endpoint, const QUrl& url) {
    int status = 200;
    QString problem;
    QByteArray body = financeBody(endpoint, url, &status, &problem);
    if (status != 200)
        return errorResponse(status, url.path(), problem);
    return QHttpServerResponse("application/json", std::move(body));
}

// Checks the name, the size and the letter before it looks into the cache, so bad requests end
// early and take no place there.
QHttpServerResponse DemoServer::picture(const QString& kind, const QString& file,
                                        const QHttpServerRequest& request) {
    const QString path = request.url().path();
    const bool isIcon = kind == u"icons"_s;
    // The patterns are anchored and allow no dots or slashes in the name: "USD.png" gives "USD". A
    // letter's number has at most four digits, so its conversion to int below cannot fail.
    static const QRegularExpression iconFile(u"^([A-Za-z0-9_-]{1,16})\\.png$"_s);
    static const QRegularExpression letterFile(u"^([0-9]{1,4})\\.png$"_s);
    const QRegularExpressionMatch match = (isIcon ? iconFile : letterFile).match(file);
    if (!match.hasMatch())
        return errorResponse(404, path, u"No picture at %1"_s.arg(path));

    // Only icons can ask for another size. For a banner this value stays at 128 and merely ends up
    // in the cache key.
    int size = BadgePainter::defaultBadgeSize;
    const QUrlQuery query(request.url());
    if (isIcon && query.hasQueryItem(u"size"_s)) {
        // Text that is not a number leaves ok false and is refused like a number out of range: 15
        // and 513 give a 400, while 16 and 512 are accepted.
        bool ok = false;
        size = query.queryItemValue(u"size"_s).toInt(&ok);
        if (!ok || size < BadgePainter::minBadgeSize || size > BadgePainter::maxBadgeSize)
            return errorResponse(
                400, path,
                u"size must be a number from %1 to %2"_s.arg(BadgePainter::minBadgeSize)
                    .arg(BadgePainter::maxBadgeSize));
    }

    // Stays null for icons. For banners the check below returns unless a letter was found, and the
    // drawing code relies on that when it reads letter->id.
    const LetterCatalogue::Letter* letter = nullptr;
    if (!isIcon) {
        letter = LetterCatalogue::find(match.captured(1).toInt());
        if (!letter || !letter->hasPicture)
            return errorResponse(404, path, u"No picture at %1"_s.arg(path));
    }

    // The kind keeps an icon named 12 apart from letter 12, and the size keeps two sizes of one
    // icon apart, as in "icons/USD.png@64" and "icons/USD.png@128".
    const QString key = u"%1/%2@%3"_s.arg(kind, file).arg(size);
    if (const auto cached = m_pictures.constFind(key); cached != m_pictures.constEnd())
        return QHttpServerResponse("image/png", *cached);
    const QByteArray png =
        isIcon ? BadgePainter::symbolBadge(match.captured(1), size)
               : BadgePainter::letterBanner(letter->id, letter->name, letterPictureSize);
    // The board's own pictures fit many times over; any name is drawn, but not kept forever.
    if (m_pictures.size() < maxCachedPictures)
        m_pictures.insert(key, png);
    return QHttpServerResponse("image/png", png);
}

std::optional<QHttpServerResponse>
DemoServer::refuseControl(const QHttpServerRequest& request) const {
    // An empty result means that the request may go on. Each control handler calls this before it
    // reads the body or changes any state.
    const QString path = request.url().path();
    if (!ControlAccess::allows(request.remoteAddress()))
        return errorResponse(403, path, u"The control path answers this machine only"_s);
    // A JSON content type cannot be sent across sites without the browser asking first (which
    // we never allow), so web pages cannot switch faults.
    if (request.method() == Method::Post && !isJsonContent(request))
        return errorResponse(415, path, u"Send the body as application/json"_s);
    return std::nullopt;
}

QHttpServerResponse DemoServer::controlFaults(const QHttpServerRequest& request) {
    if (auto refusal = refuseControl(request))
        return std::move(*refusal);
    const QString path = request.url().path();

    // A GET matches neither branch and falls through to the report, so all three methods answer
    // with the faults as they stand after the request.
    if (request.method() == Method::Post) {
        QJsonParseError parseError;
        const QJsonDocument body = QJsonDocument::fromJson(request.body(), &parseError);
        if (parseError.error != QJsonParseError::NoError || !body.isObject())
            return errorResponse(400, path, u"The body must be a JSON object"_s);
        // settingFromJson() supplies the reason for the 400 when it yields no setting.
        QString error;
        const auto setting = FaultSwitches::settingFromJson(body.object(), &error);
        if (!setting)
            return errorResponse(400, path, error);
        m_faults.set(*setting);
    } else if (request.method() == Method::Delete) {
        const QUrlQuery query(request.url());
        const QString name = query.queryItemValue(u"endpoint"_s);
        // Without a name, or with "all", every endpoint's faults go. An unknown name is refused
        // and leaves the switches as they were.
        if (name.isEmpty() || name == u"all"_s) {
            m_faults.clear();
        } else if (const auto endpoint = Endpoints::fromName(name)) {
            m_faults.clear(*endpoint);
        } else {
            return errorResponse(400, path, u"Unknown endpoint: %1"_s.arg(name));
        }
    }
    return jsonResponse(QJsonDocument(QJsonObject{{u"faults"_s, m_faults.toJson()}}));
}

QHttpServerResponse DemoServer::controlClock(const QHttpServerRequest& request) {
    if (auto refusal = refuseControl(request))
        return std::move(*refusal);

    if (request.method() == Method::Post) {
        // Parse errors need no check of their own: a broken body gives an empty object, the value
        // is then missing, and the test below refuses it.
        const QJsonDocument body = QJsonDocument::fromJson(request.body());
        const QJsonValue advance = body.object().value(u"advanceSeconds"_s);
        const double seconds = advance.toDouble(-1);
        // The range is tested before the casts, because converting a double that does not fit into
        // qint64 is undefined. The last test finds fractions: 1.5 is cut to 1 and no longer equal,
        // while 60 passes.
        if (!advance.isDouble() || seconds < 0 || seconds > maxClockAdvanceSeconds ||
            seconds != static_cast<double>(static_cast<qint64>(seconds)))
            return errorResponse(400, request.url().path(),
                                 u"The body must be {\"advanceSeconds\": N} with a whole N >= 0"_s);
        m_clock.advance(static_cast<qint64>(seconds));
    }
    return jsonResponse(
        QJsonDocument(QJsonObject{{u"now"_s, m_clock.now().toString(Qt::ISODateWithMs)}}));
}

QHttpServerResponse DemoServer::controlPrices(const QHttpServerRequest& request) {
    if (auto refusal = refuseControl(request))
        return std::move(*refusal);
    const QString path = request.url().path();

    if (request.method() == Method::Post) {
        const QJsonObject body = QJsonDocument::fromJson(request.body()).object();
        const QString symbol = body.value(u"symbol"_s).toString();
        // A missing or non-numeric price becomes -1 and fails the test for more than 0, as does a
        // body that is not valid JSON, whose symbol is empty.
        const double toman = body.value(u"toman"_s).toDouble(-1);
        if (symbol.isEmpty() || !(toman > 0) || !std::isfinite(toman))
            return errorResponse(
                400, path, u"The body must be {\"symbol\": \"USD\", \"toman\": N} with N > 0"_s);
        // pin() reports whether the market knows the symbol; only then does the price count as
        // set.
        if (!m_market.pin(symbol, toman))
            return errorResponse(400, path, u"Unknown symbol: %1"_s.arg(symbol));
    } else if (request.method() == Method::Delete) {
        // No name or "all" releases every pinned price. Unlike in a POST, an unknown symbol is not
        // reported; the answer lists the pins that remain.
        const QString symbol = QUrlQuery(request.url()).queryItemValue(u"symbol"_s);
        if (symbol.isEmpty() || symbol == u"all"_s)
            m_market.releaseAll();
        else
            m_market.release(symbol);
    }
    return jsonResponse(QJsonDocument(QJsonObject{{u"prices"_s, m_market.pins()}}));
}

QHttpServerResponse DemoServer::errorResponse(int status, const QString& path,
                                              const QString& message) const {
    // The status appears both at the top and inside the error object. The timestamp comes from the
    // service's own clock, so it follows a frozen or advanced time.
    const QJsonObject body{
        {u"statusCode"_s, status},
        {u"timestamp"_s, m_clock.now().toString(Qt::ISODateWithMs)},
        {u"path"_s, path},
        {u"error"_s, QJsonObject{{u"statusCode"_s, status},
                                 {u"message"_s, message},
                                 {u"error"_s, reasonPhrase(status)}}},
    };
    return jsonResponse(QJsonDocument(body), status);
}

QHttpServerResponse DemoServer::jsonResponse(const QJsonDocument& document, int status) {
    return QHttpServerResponse("application/json", document.toJson(QJsonDocument::Compact),
                               statusCode(status));
}

void DemoServer::send(QHttpServerResponse&& response, const QString& what,
                      QHttpServerResponder&& responder, const QString& note) {
    // The header has to be set and the status read before write(), which hands the answer over and
    // uses up the responder.
    decorate(response);
    // The note marks answers that a fault produced, so the log tells an intended 503 from an
    // ordinary one.
    QString outcome = QString::number(static_cast<int>(response.statusCode()));
    if (!note.isEmpty())
        outcome += u" (%1)"_s.arg(note);
    logLine(what, outcome);
    response.write(std::move(responder));
}

void DemoServer::logLine(const QString& what, const QString& outcome) const {
    if (m_options.quiet)
        return;
    // The log shows the real time of day and not the service's clock, which may be frozen or moved
    // ahead.
    const QString line =
        u"%1 %2 -> %3\n"_s.arg(QTime::currentTime().toString(u"HH:mm:ss"_s), what, outcome);
    std::fputs(line.toLocal8Bit().constData(), stderr);
}
