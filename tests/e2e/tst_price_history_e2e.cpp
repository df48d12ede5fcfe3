// The price history when it cannot be used, end to end: Zolvek started as main() starts it
// (AppStartup) against zolvek-demo-service, with a folder where its history file belongs. The
// program runs on without history: one notice says so, once; the side menu's entry that would
// forget the history is disabled and says why; no row shows a change; the folder stays.

#include "core/service_registry/service_registry.h"
#include "data/history/price_history_store.h"
#include "l10n/l10n.h"
#include "platform/snack_bar.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "running_program.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestPriceHistoryEndToEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anUnusableHistoryIsSaidOnceAndTheProgramRunsOn() {
        RunningProgram program({});
        const QString file = program.dataHome() + u"/Zolvek/history.sqlite"_s;
        QVERIFY(QDir().mkpath(file));
        QStringList notices;
        connect(&SnackBar::instance(), &SnackBar::messageChanged, this, [&notices] {
            if (SnackBar::instance().showing() || !SnackBar::instance().message().isEmpty())
                notices << SnackBar::instance().message();
        });
        QString error;
        QVERIFY2(program.start(&error), qPrintable(error));
        const QString unavailable =
            u"Price history is unavailable; prices are not being recorded"_s;
        QCOMPARE(L10n::instance().localizations()->historyUnavailable(), unavailable);
        QTRY_VERIFY(notices.contains(unavailable));
        const auto history = serviceRegistry().get<PriceHistoryStore>();
        QCOMPARE(history->problem(), HistoryProblem::unavailable);
        CurrencyBoardPageController* board = program.board();
        QVERIFY(!board->historyAvailable());

        // Two more answers: nothing is said again.
        for (int refresh = 0; refresh < 2; ++refresh) {
            QSignalSpy done(board, &CurrencyBoardPageController::refreshingChanged);
            board->pullToRefresh();
            QTRY_VERIFY(!board->refreshing() && done.size() >= 2);
        }
        QTRY_VERIFY(!SnackBar::instance().showing());
        QCOMPARE(notices.count(unavailable), 1);
        QVERIFY(!Ui::visibleItem(program.window(), u"dayChange"_s));

        // The menu's entry is disabled, and says why, in words and to a screen reader.
        QTest::keyClick(program.window(), Qt::Key_F10);
        QTRY_VERIFY(Ui::visibleItem(program.window(), u"forgetHistoryEntry"_s));
        QQuickItem* entry = Ui::visibleItem(program.window(), u"forgetHistoryEntry"_s);
        QVERIFY(!entry->isEnabled());
        QQuickItem* why = Ui::visibleItem(program.window(), u"historyUnavailableLine"_s);
        QVERIFY(why);
        QCOMPARE(why->property("text").toString(), unavailable);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(entry);
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Description), unavailable);

        // The user's file (here a folder) is left where it is.
        QVERIFY(QFileInfo(file).isDir());
    }
};

QTEST_MAIN(TestPriceHistoryEndToEnd)

#include "tst_price_history_e2e.moc"
