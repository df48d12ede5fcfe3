#pragma once

#include "endpoint.h"
#include "fault_switches.h"
#include "letter_catalogue.h"
#include "market_data.h"
#include "service_clock.h"
#include "service_options.h"

#include <QHash>
#include <QHttpServer>
#include <QObject>
#include <QUrl>

class QHttpServerRequest;
class QHttpServerResponder;
class QHttpServerResponse;

// The HTTP face of the service. Routes:
//   GET  the five finance endpoints            Bearer token required, faults apply
//   GET  /icons/<SYMBOL>.png[?size=N]          a badge for a board row; no token
//   GET  /letters/<id>.png                     a letter's picture; no token
//   GET|POST|DELETE /_control/faults           fault switches; loopback peers only
//   GET|POST /_control/clock                   the service clock; loopback peers only
// Everything else gets 404 with the error body that the finance endpoints use.
class DemoServer : public QObject {
    Q_OBJECT

public:
    explicit DemoServer(ServiceOptions options, QObject* parent = nullptr);
    ~DemoServer() override;

    // Listens on 127.0.0.1 at the configured port (0: a free one), and on a second free port
    // that stands for another origin in redirects.
    [[nodiscard]] bool listen(QString* error);

    [[nodiscard]] QUrl baseUrl() const;
    [[nodiscard]] QUrl otherOriginUrl() const;

    // A request that follows one of our own redirects carries this query item and skips the
    // fault that sent it, so that the redirect ends in an answer.
    static constexpr auto redirectedMarker = "_redirected";

private:
    void addRoutes();

    void answerFinance(Endpoint endpoint, const QHttpServerRequest& request,
                       QHttpServerResponder&& responder);
    void answerWithFault(const Fault& fault, Endpoint endpoint, const QHttpServerRequest& request,
                         QHttpServerResponder&& responder);
    [[nodiscard]] QHttpServerResponse financeAnswer(Endpoint endpoint, const QUrl& url);
    [[nodiscard]] QByteArray financeBody(Endpoint endpoint, const QUrl& url, int* status,
                                         QString* problem);

    [[nodiscard]] QHttpServerResponse picture(const QString& kind, const QString& file,
                                              const QHttpServerRequest& request);
    [[nodiscard]] QHttpServerResponse controlFaults(const QHttpServerRequest& request);
    [[nodiscard]] QHttpServerResponse controlClock(const QHttpServerRequest& request);
    [[nodiscard]] QHttpServerResponse controlPrices(const QHttpServerRequest& request);
    [[nodiscard]] std::optional<QHttpServerResponse>
    refuseControl(const QHttpServerRequest& request) const;

    [[nodiscard]] QString authorizationProblem(const QHttpServerRequest& request) const;
    [[nodiscard]] QHttpServerResponse errorResponse(int status, const QString& path,
                                                    const QString& message) const;
    [[nodiscard]] static QHttpServerResponse jsonResponse(const QJsonDocument& document,
                                                          int status = 200);

    void send(QHttpServerResponse&& response, const QString& what, QHttpServerResponder&& responder,
              const QString& note = {});
    void logLine(const QString& what, const QString& outcome) const;

    ServiceOptions m_options;
    ServiceClock m_clock;
    MarketData m_market;
    LetterCatalogue m_letters;
    FaultSwitches m_faults;
    QHttpServer m_server;
    quint16 m_port = 0;
    quint16 m_otherPort = 0;
    QHash<QString, QByteArray> m_pictures;
};
