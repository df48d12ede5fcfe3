// Price alerts end to end: Zolvek started as main() starts it (AppStartup) against
// zolvek-demo-service, whose control path moves a row's price across a rule's line, on a private
// session bus where Debian's dunst serves desktop notifications (drawing in an X server of its
// own). The firing reaches dunst once, its action opens the row's page; without a notification
// server the window says it instead.

#include "core/service_registry/service_registry.h"
#include "data/alerts/alert_book.h"
#include "l10n/l10n.h"
#include "platform/navigator.h"
#include "platform/snack_bar.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "running_program.h"
#include "support/dunst_server.h"
#include "support/wait_for_task.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "http_exchange.h"

using namespace Qt::StringLiterals;
using test_support::DunstServer;
using test_support::waitForTask;

namespace {

const QString notificationServer = QString::fromLatin1(DunstServer::serviceName);

AlertRule dollarAbove(double line) {
    AlertRule rule;
    rule.id = u"usd-above"_s;
    rule.symbol = u"USD"_s;
    rule.kind = AlertKind::above;
    rule.unit = CurrencyConvertorType::toman;
    rule.line = line;
    rule.createdAt = QDateTime::currentDateTimeUtc();
    return rule;
}

} // namespace

class TestAlertsEndToEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run on a session bus of its own");
        QVERIFY(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_PID") ||
                qgetenv("DBUS_SESSION_BUS_ADDRESS").contains("/tmp/"));
    }

    void aCrossingReachesTheDesktopOnceAndItsActionOpensTheRow() {
        // dunst draws in an X server of its own; the program runs offscreen.
        DunstServer dunst;
        QVERIFY2(dunst.start(DunstServer::Display::ownXServer), qPrintable(dunst.error()));

        RunningProgram program({});
        QString error;
        QVERIFY2(program.start(&error), qPrintable(error));
        CurrencyBoardPageController* board = program.board();
        const auto book = serviceRegistry().get<AlertBook>();
        QSignalSpy fired(book.get(), &AlertBook::fired);

        // Below the line: the new rule is armed.
        QVERIFY(pin(program, 80'000));
        refresh(board, 80'000);
        QVERIFY(waitForTask(book->put(dollarAbove(85'000))));
        QCOMPARE(book->find(u"usd-above"_s)->state.armed, std::optional<bool>(true));

        // Across it: one notification; two more answers beyond the line add none.
        QVERIFY(pin(program, 90'000));
        refresh(board, 90'000);
        QTRY_COMPARE(fired.size(), 1);
        QTRY_COMPARE(DunstServer::ctl({u"count"_s, u"displayed"_s}), u"1"_s);
        refresh(board, 90'000);
        refresh(board, 90'000);
        QCOMPARE(fired.size(), 1);
        QCOMPARE(DunstServer::ctl({u"count"_s, u"displayed"_s}), u"1"_s);
        QCOMPARE(statusOf(*book->find(u"usd-above"_s)), AlertStatus::waitingForReturn);

        // Back below by more than the margin, and across again: the same notification, replaced.
        QVERIFY(pin(program, 84'000));
        refresh(board, 84'000);
        QVERIFY(pin(program, 91'000));
        refresh(board, 91'000);
        QTRY_COMPARE(fired.size(), 2);
        QTRY_VERIFY(!DunstServer::ctl({u"history"_s}).isEmpty());

        // The person chooses it: the window comes up on the dollar's page.
        QCOMPARE(DunstServer::ctl({u"action"_s, u"0"_s}), QString());
        QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_detail_page"_s);
        QTRY_VERIFY(program.pagesAtRest());
        const auto row = Navigator::instance()
                             .arguments()
                             .value(u"currency_board_data"_s)
                             .value<CurrenciesBoardResponse>();
        QCOMPARE(row.symbol(), std::optional<QString>(u"USD"_s));

        QCOMPARE(DunstServer::ctl({u"close-all"_s}), QString());
        const QList<QJsonObject> received = DunstServer::history();
        qInfo().noquote() << "dunst received:" << DunstServer::ctl({u"history"_s});
        // One notification per rule: the second firing replaced the first.
        QCOMPARE(received.size(), 1);
        const QJsonObject notification = received.first();
        const QString dollar = board->rowTitle(u"USD"_s);
        QVERIFY(!dollar.isEmpty());
        QCOMPARE(notification.value(u"appname"_s).toString(), u"Zolvek"_s);
        QCOMPARE(notification.value(u"summary"_s).toString(), dollar + u" above 85,000 Toman"_s);
        QVERIFY2(notification.value(u"body"_s).toString().startsWith(u"Now 91,000 Toman, "_s),
                 qPrintable(notification.value(u"body"_s).toString()));

        // The rule and where it stands are in the file.
        QFile file(program.dataHome() + u"/Zolvek/alerts.json"_s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("usd-above"));
    }

    void withoutANotificationServerTheWindowSaysIt() {
        QTRY_VERIFY(!bus()->isServiceRegistered(notificationServer));
        RunningProgram program({});
        QString error;
        QVERIFY2(program.start(&error), qPrintable(error));
        QStringList notices;
        connect(&SnackBar::instance(), &SnackBar::messageChanged, this, [&notices] {
            if (!SnackBar::instance().message().isEmpty())
                notices << SnackBar::instance().message();
        });
        CurrencyBoardPageController* board = program.board();
        const auto book = serviceRegistry().get<AlertBook>();

        QVERIFY(pin(program, 80'000));
        refresh(board, 80'000);
        QVERIFY(waitForTask(book->put(dollarAbove(85'000))));
        QVERIFY(pin(program, 90'000));
        refresh(board, 90'000);
        const QString dollar = board->rowTitle(u"USD"_s);
        QTRY_VERIFY2(notices.filter(dollar + u" above 85,000 Toman\nNow 90,000 Toman, "_s).size() ==
                         1,
                     qPrintable(notices.join(u" | "_s)));
    }

private:
    static QDBusConnectionInterface* bus() { return QDBusConnection::sessionBus().interface(); }

    // Holds the dollar at a Toman price in the demo service.
    static bool pin(RunningProgram& program, int toman) {
        QNetworkAccessManager manager;
        HttpExchange http(&manager);
        const auto answer =
            http.send("POST", program.service().url(u"/_control/prices"_s),
                      QJsonDocument(QJsonObject{{u"symbol"_s, u"USD"_s}, {u"toman"_s, toman}})
                          .toJson(QJsonDocument::Compact));
        return answer.status == 200;
    }

    // One more board answer, on the board (and so judged).
    static void refresh(CurrencyBoardPageController* board, int toman) {
        QSignalSpy done(board, &CurrencyBoardPageController::refreshingChanged);
        board->pullToRefresh();
        QTRY_VERIFY(done.size() >= 2 && !board->refreshing());
        QTRY_COMPARE(dollarPrice(board), double(toman));
    }

    static double dollarPrice(CurrencyBoardPageController* board) {
        for (const CurrenciesBoardResponse& row : board->boardCurrencies()) {
            if (row.symbol() == u"USD"_s)
                return row.price().value_or(0);
        }
        return 0;
    }
};

QTEST_MAIN(TestAlertsEndToEnd)

#include "tst_alerts_e2e.moc"
