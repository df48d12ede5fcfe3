// Qt Quick tests of the detail and chart pages as the route view shows them: their real
// controllers and bindings, the chart's data from a loopback finance service. The QML cases
// live in pages/; the singleton PagesFixture (module Zolvek.Test) opens the routes.

#include "core/service_registry/configure_dependencies.h"
#include "core/service_registry/service_registry.h"
#include "core/settings/run_options.h"
#include "core/settings/service_settings.h"
#include "data/model/currencies_board_response.h"
#include "data/model/time_series.h"
#include "l10n/l10n.h"
#include "platform/app_locale.h"
#include "platform/controller_registry.h"
#include "platform/frame_scheduler.h"
#include "platform/navigator.h"
#include "presentation/binding/currency_board_chart_page_binding.h"
#include "presentation/binding/currency_board_detail_page_binding.h"
#include "presentation/controllers/zolvek_app_controller.h"
#include "presentation/theme/app_fonts.h"
#include "support/loopback_server.h"
#include "utils/formatters.h"
#include "utils/json/json_reader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QtQuickTest>

#include <memory>

using namespace Qt::StringLiterals;

class PagesFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(int seriesRequests READ seriesRequests NOTIFY seriesRequestsChanged)

public:
    PagesFixture() {
        m_server.setHandler([this](const LoopbackServer::Request& request) {
            // The application controller's one question at start: English.
            if (request.path == "/FinanceApi/pref-lang")
                return LoopbackServer::json(200, R"({"lang":"en","currency":"USD_IST"})");
            ++m_seriesRequests;
            Q_EMIT seriesRequestsChanged();
            return m_answer;
        });
    }

    [[nodiscard]] QUrl origin() const { return m_server.origin(); }
    [[nodiscard]] int seriesRequests() const { return m_seriesRequests; }

    // The blank start route "/" and the two routes under test, with their real bindings.
    Q_INVOKABLE void useRoutes() {
        const auto page = [](const QString& type) {
            return QUrl(u"qrc:/Zolvek/"_s + type + u".qml"_s);
        };
        Navigator::instance().setRoutes(
            {{u"/"_s,
              QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR) + u"/BlankPage.qml"_s),
              {}},
             {u"/currency_board_detail_page"_s, page(u"CurrencyBoardDetailPage"_s),
              &CurrencyBoardDetailPageBinding::dependencies},
             {u"/currency_board_chart_page"_s, page(u"CurrencyBoardChartPage"_s),
              [](ControllerRegistry& controllers) {
                  CurrencyBoardChartPageBinding::dependencies(controllers, RunOptions{});
              }}});
    }

    // Opens the detail page of a row given as the service's JSON.
    Q_INVOKABLE void openDetail(const QString& rowJson, bool isToman) {
        const auto row =
            CurrenciesBoardResponse::fromJson(JsonReader::parse(rowJson.toUtf8()).toObject());
        Navigator::instance().toNamed(
            u"/currency_board_detail_page"_s,
            {{u"currency_board_data"_s, QVariant::fromValue(row)}, {u"is_tmn"_s, isToman}});
    }

    // The next time-series answers: a status and a body, after a delay.
    Q_INVOKABLE void answerSeries(int status, const QString& body, int delayMs = 0) {
        m_answer = LoopbackServer::json(status, body.toUtf8());
        m_answer.delay = std::chrono::milliseconds(delayMs);
    }

    Q_INVOKABLE void openChart(const QString& title) {
        const CurrenciesBoardResponse row({.title = title, .symbol = u"XAU"_s});
        const TimeSeriesRequest request(
            {.symbol = u"XAU/USD"_s, .interval = u"1h"_s, .range = u"25"_s});
        Navigator::instance().toNamed(u"/currency_board_chart_page"_s,
                                      {{u"currency_board_data"_s, QVariant::fromValue(row)},
                                       {u"time_series_request"_s, QVariant::fromValue(request)}});
    }

    Q_INVOKABLE [[nodiscard]] QString clipboardText() const {
        return QGuiApplication::clipboard()->text();
    }
    Q_INVOKABLE void clearClipboard() { QGuiApplication::clipboard()->clear(); }

Q_SIGNALS:
    void seriesRequestsChanged();

private:
    LoopbackServer m_server;
    LoopbackServer::Response m_answer = LoopbackServer::json(200, R"({"values":[]})");
    int m_seriesRequests = 0;
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        QStandardPaths::setTestModeEnabled(true);
        QQuickStyle::setStyle(u"Material"_s);
        AppFonts::install();
        setDefaultFormattingLocale(u"en"_s);
        L10n::instance().setLanguage(u"en"_s);

        // Made here, not with Setup: the server needs the application's event dispatcher.
        m_fixture = std::make_unique<PagesFixture>();
        ServiceSettings settings;
        settings.baseUrl = m_fixture->origin();
        settings.token = u"pages-token"_s;
        configureDependencies(serviceRegistry(), settings);
        FrameScheduler::install(ControllerRegistry::instance());
        // The frame of every page reads the application controller, as in the program.
        ControllerRegistry::instance().put(serviceRegistry().get<ZolvekAppController>());
        m_fixture->useRoutes();
        qmlRegisterSingletonInstance("Zolvek.Test", 1, 0, "PagesFixture", m_fixture.get());
    }

    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(u"qrc:/"_s); }

    void cleanupTestCase() { ControllerRegistry::instance().clear(); }

private:
    std::unique_ptr<PagesFixture> m_fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_detail_and_chart_pages, Setup)

#include "tst_detail_and_chart_pages.moc"
