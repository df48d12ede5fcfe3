// A start without the service, end to end: Zolvek started as main() starts it (AppStartup)
// against zolvek-demo-service, quit, and started again in the same home once the service has
// stopped. The second start shows the board the first one kept, with its age line marked old,
// from the moment the page shows, while the first request still runs. A first start without the
// service and without a kept board says on the page why it is empty, and offers to try again.

#include "core/network/api_service.h"
#include "http_exchange.h"
#include "platform/snack_bar.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "running_program.h"
#include "support/age_line_text.h"
#include "utils/log_service.h"

#include <QAccessible>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// How many requests of this run have made their last attempt, by the log.
int lastAttemptsLogged() {
    QFile log(LogService::logFilePath());
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    return int(
        log.readAll().count(u"API ERROR [Attempt %1]"_s.arg(ApiService::maxAttempts).toUtf8()));
}

} // namespace

class TestLastKnownBoardEndToEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aStartWithoutTheServiceShowsTheKeptBoardMarkedOld() {
        RunningProgram program({});
        QString error;
        QVERIFY2(program.start(&error), qPrintable(error));

        QQuickItem* ageLine = Ui::visibleItem(program.window(), u"priceAge"_s);
        QVERIFY(ageLine);
        QTRY_VERIFY(
            plainAgeText(ageLine->property("ageText").toString()).startsWith(u"Updated "_s));
        QVERIFY(!ageLine->property("old").toBool());
        QVERIFY(!plainAgeText(ageLine->property("ageText").toString()).contains(u"ago"_s));
        QCOMPARE(ageLine->property("spokenText").toString(),
                 plainAgeText(ageLine->property("ageText").toString()));
        const QStringList shownBefore = program.board()->displayedSymbols();
        const QString cached = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                               u"/last_known_board.json"_s;
        QTRY_VERIFY2(QFileInfo(cached).size() > 0, qPrintable(cached));

        // A refresh that fails (the service's fault switch): the line keeps the time of the good
        // answer, and the kept board is not touched.
        QFile kept(cached);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        const QByteArray keptBefore = kept.readAll();
        kept.close();
        const QString lineBefore = plainAgeText(ageLine->property("ageText").toString());
        QNetworkAccessManager network;
        HttpExchange http(&network);
        const QJsonObject fault{{u"endpoint"_s, u"board"_s}, {u"fault"_s, u"503"_s}};
        QCOMPARE(http.send("POST", program.service().url(u"/_control/faults"_s),
                           QJsonDocument(fault).toJson())
                     .status,
                 200);
        QCoro::waitFor(program.board()->fetchCurrencies());
        QCOMPARE(plainAgeText(ageLine->property("ageText").toString()), lineBefore);
        QVERIFY(!ageLine->property("old").toBool());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), keptBefore);

        QVERIFY2(program.restartWithTheServiceDown(&error), qPrintable(error));
        // On screen before the three attempts of the first request were over.
        QVERIFY(program.rowsShownDuringTheFirstRequest());
        QCOMPARE(program.board()->displayedSymbols(), shownBefore);
        ageLine = Ui::visibleItem(program.window(), u"priceAge"_s);
        QVERIFY(ageLine);
        QVERIFY(ageLine->property("old").toBool());
        const QString text = plainAgeText(ageLine->property("ageText").toString());
        QVERIFY2(text.startsWith(u"Updated "_s) && text.endsWith(u"minute ago"_s),
                 qPrintable(text));
        // The warning colour of the theme, drawn.
        QCOMPARE(ageLine->property("color").value<QColor>(), QColor(0xFF, 0xB7, 0x4D));
        // And the usual notice of the failure.
        QVERIFY2(SnackBar::instance().message().contains(u"cannot be reached"_s),
                 qPrintable(SnackBar::instance().message()));

        // The letter gives up too before the program goes: a request still waiting for its next
        // attempt would outlive the program.
        QTRY_VERIFY_WITH_TIMEOUT(lastAttemptsLogged() >= 2, 30'000);
    }

    void aStartWithoutTheServiceOrAKeptBoardSaysWhy() {
        RunningProgram program({});
        QString error;
        QVERIFY2(program.startWithTheServiceDown(&error), qPrintable(error));
        QVERIFY(!program.rowsShownDuringTheFirstRequest());

        QQuickWindow* window = program.window();
        QTRY_VERIFY(Ui::visibleItem(window, u"emptyBoard"_s));
        QQuickItem* notice = Ui::visibleItem(window, u"emptyBoard"_s);
        QCOMPARE(Ui::visibleItem(window, u"emptyBoardTitle"_s)->property("text").toString(),
                 u"The price service cannot be reached."_s);
        const QString detail =
            Ui::visibleItem(window, u"emptyBoardDetail"_s)->property("text").toString();
        QVERIFY2(QRegularExpression(u"^Next try at \\d\\d:\\d\\d$"_s).match(detail).hasMatch(),
                 qPrintable(detail));
        QVERIFY(!Ui::visibleItem(window, u"boardPlaceholder"_s));

        // A screen reader meets it as an alert with the whole text.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(notice);
        QVERIFY(reader);
        QCOMPARE(reader->role(), QAccessible::AlertMessage);
        QCOMPARE(reader->text(QAccessible::Name),
                 u"The price service cannot be reached. "_s + detail);

        // Tab reaches "Try again"; Enter asks the service again at once.
        QQuickItem* action = Ui::visibleItem(window, u"customButtonControl"_s);
        QVERIFY(action);
        QCOMPARE(QAccessible::queryAccessibleInterface(action)->text(QAccessible::Name),
                 u"Try again"_s);
        for (int stop = 0; stop < 12 && !action->hasActiveFocus(); ++stop)
            QTest::keyClick(window, Qt::Key_Tab);
        QVERIFY(action->hasActiveFocus());
        QTest::keyClick(window, Qt::Key_Return);
        QTRY_VERIFY(program.board()->showsPlaceholders());
        QVERIFY(Ui::visibleItem(window, u"boardPlaceholder"_s));
        QVERIFY(!Ui::visibleItem(window, u"emptyBoard"_s));
        // Its attempts over, the page says why again.
        QTRY_VERIFY_WITH_TIMEOUT(!program.board()->showsPlaceholders(), 30'000);
        QTRY_VERIFY(Ui::visibleItem(window, u"emptyBoard"_s));
    }
};

QTEST_MAIN(TestLastKnownBoardEndToEnd)
#include "tst_last_known_board_e2e.moc"
