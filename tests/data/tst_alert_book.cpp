/*
 * Drives an AlertBook through load, put, setPaused, setAllPaused and judge, and checks the status
 * each rule ends in, the firings that come back and what reaches the rule file. The helpers state
 * prices in dollars and times in minutes after one fixed moment, so a test reads as a series of
 * prices moving around a line. Steps build on each other: the latest live answer decides how a
 * rule starts when it is put or resumed. Each asynchronous call is run to its end before the next,
 * so a status or file read afterwards shows the finished step.
 */
#include "data/alerts/alert_book.h"
#include "data/history/price_history_store.h"
#include "support/test_log.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QDateTime now = QDateTime(QDate(2026, 12, 17), QTime(14, 5), Qt::UTC);
constexpr double dollarRate = 50'000;

DisplayRates rates() {
    DisplayRates result;
    result.setRate(CurrencyConvertorType::toman, 1);
    result.setRate(CurrencyConvertorType::dollar, dollarRate);
    return result;
}

// The board's price is in Toman, so the dollar figure is multiplied by the rate that rates() hands
// out. A rule in dollars then sees the number the test wrote: 101 becomes 5,050,000 Toman and is
// judged as 101.
HistoryQuote euro(double dollars) {
    return {.symbol = u"EUR"_s,
            .title = u"Euro"_s,
            .price = dollars * dollarRate,
            .buy = std::nullopt,
            .sell = std::nullopt};
}

// Live and not old is what the book needs to judge an answer. A test that wants it ignored
// switches one of the two flags on the result.
AlertAnswer answer(int minutes, double dollars) {
    return {.receivedAt = now.addSecs(minutes * 60),
            .live = true,
            .pricesOld = false,
            .quotes = {euro(dollars)},
            .rates = rates()};
}

// The empty state means neither armed nor fired, so the first answer the book has, before or after
// put, decides where the rule starts.
AlertRule above(const QString& id, double line) {
    return {.id = id,
            .symbol = u"EUR"_s,
            .kind = AlertKind::above,
            .unit = CurrencyConvertorType::dollar,
            .line = line,
            .createdAt = now,
            .state = {}};
}

template <typename T>
T await(QCoro::Task<T> task) {
    // waitFor runs an event loop until the task is done. The task has to be moved because a QCoro
    // task cannot be copied.
    return QCoro::waitFor(std::move(task));
}

} // namespace

class TestAlertBook : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Replacing the pointer deletes the previous test's directory, so no test can load rules left
    // by an earlier one.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void aRuleIsJudgedAndWhereItStandsIsKept() {
        const QString path = m_dir->filePath(u"alerts.json"_s);
        AlertBook book(std::make_unique<AlertRuleStore>(path), nullptr);
        QCOMPARE(book.load(now), AlertRuleStore::Problem::none);
        QSignalSpy fired(&book, &AlertBook::fired);

        // Made before any answer: armed by the first one.
        QVERIFY(await(book.put(above(u"a"_s, 100))));
        QCOMPARE(statusOf(*book.find(u"a"_s)), AlertStatus::waitingForPrice);
        QVERIFY(await(book.judge(answer(0, 99))).isEmpty());
        QCOMPARE(statusOf(*book.find(u"a"_s)), AlertStatus::armed);

        // From 99 to 101 the price passes the line of 100 while the rule is armed. The firing is
        // both returned and sent through the signal, and the lines below check the two.
        QCOMPARE(await(book.judge(answer(1, 101))).size(), 1);
        QCOMPARE(fired.size(), 1);
        QCOMPARE(fired[0][0].value<AlertFiring>().value, 101.0);

        // What the file holds after the firing, as the next start reads it.
        AlertBook next(std::make_unique<AlertRuleStore>(path), nullptr);
        // The first book is still open here, so this load can find the firing only if judge had
        // saved it by the time its task ended.
        QCOMPARE(next.load(now), AlertRuleStore::Problem::none);
        QCOMPARE(statusOf(*next.find(u"a"_s)), AlertStatus::waitingForReturn);
        // The time comes from the answer, one minute after the fixed moment, and not from the
        // clock of the machine.
        QCOMPARE(next.find(u"a"_s)->state.firedAt, now.addSecs(60));
        QCOMPARE(next.find(u"a"_s)->state.firedValue, std::optional<double>(101.0));
    }

    void aNewRuleIsArmedByTheLatestAnswer() {
        AlertBook book(std::make_unique<AlertRuleStore>(m_dir->filePath(u"a.json"_s)), nullptr);
        // There is no rule to judge yet, but the book remembers the answer, and put uses it below.
        QVERIFY(await(book.judge(answer(0, 120))).isEmpty());
        // The price is past the line already: nothing fires until it has come back.
        QVERIFY(await(book.put(above(u"a"_s, 100))));
        QCOMPARE(statusOf(*book.find(u"a"_s)), AlertStatus::waitingForReturn);
        QVERIFY(await(book.judge(answer(1, 121))).isEmpty());
    }

    void whatHappensWhilePausedNeverFires() {
        AlertBook book(std::make_unique<AlertRuleStore>(m_dir->filePath(u"p.json"_s)), nullptr);
        QVERIFY(await(book.judge(answer(0, 99))).isEmpty());
        QVERIFY(await(book.put(above(u"a"_s, 100))));
        QVERIFY(await(book.setPaused(u"a"_s, true)));
        // The price passes the line during the pause. This answer still becomes the latest one,
        // which is why resuming finds the rule beyond its line.
        QVERIFY(await(book.judge(answer(1, 105))).isEmpty());
        QCOMPARE(statusOf(*book.find(u"a"_s)), AlertStatus::paused);
        // Resumed above the line: it waits for the price to come back first.
        QVERIFY(await(book.setPaused(u"a"_s, false)));
        QCOMPARE(statusOf(*book.find(u"a"_s)), AlertStatus::waitingForReturn);
        QVERIFY(await(book.judge(answer(2, 106))).isEmpty());
        // At 99 the price is back below the line and arms the rule without a firing. The step to
        // 101 is then a new crossing.
        QVERIFY(await(book.judge(answer(3, 99))).isEmpty());
        QCOMPARE(await(book.judge(answer(4, 101))).size(), 1);
    }

    void pausingEveryRuleKeepsEachRulesOwnPause() {
        const QString path = m_dir->filePath(u"all.json"_s);
        AlertBook book(std::make_unique<AlertRuleStore>(path), nullptr);
        QSignalSpy fired(&book, &AlertBook::fired);
        QVERIFY(await(book.judge(answer(0, 99))).isEmpty());
        QVERIFY(await(book.put(above(u"a"_s, 100))));
        QVERIFY(await(book.put(above(u"b"_s, 100))));
        // This pause belongs to the rule itself and is set before the general one, so lifting the
        // general pause must not clear it.
        QVERIFY(await(book.setPaused(u"b"_s, true)));

        QVERIFY(await(book.setAllPaused(true)));
        QVERIFY(book.allPaused());
        // Crossing while everything is paused: nothing fires, and the rule does not keep it
        // for later.
        QVERIFY(await(book.judge(answer(1, 105))).isEmpty());
        QVERIFY(await(book.setAllPaused(false)));
        QCOMPARE(statusOf(*book.find(u"a"_s)), AlertStatus::waitingForReturn);
        // The rule paused on its own stays paused.
        QCOMPARE(statusOf(*book.find(u"b"_s)), AlertStatus::paused);
        QVERIFY(await(book.judge(answer(2, 106))).isEmpty());
        QVERIFY(await(book.judge(answer(3, 99))).isEmpty());
        const QList<AlertFiring> after = await(book.judge(answer(4, 101)));
        QCOMPARE(after.size(), 1);
        QCOMPARE(after[0].ruleId, u"a"_s);
        // The spy has counted since the start of the test, so this also shows that no signal was
        // sent for 105 or 106.
        QCOMPARE(fired.size(), 1);

        // Resumed below the line, a rule is armed at once.
        QVERIFY(await(book.setAllPaused(true)));
        // Seen during the general pause, 98 is the latest price when the rules resume, so the rule
        // is armed without waiting for another answer.
        QVERIFY(await(book.judge(answer(5, 98))).isEmpty());
        QVERIFY(await(book.setAllPaused(false)));
        QCOMPARE(statusOf(*book.find(u"a"_s)), AlertStatus::armed);
        QCOMPARE(await(book.judge(answer(6, 102))).size(), 1);
    }

    void keptAndOldBoardsChangeNothing() {
        const QString path = m_dir->filePath(u"k.json"_s);
        AlertBook book(std::make_unique<AlertRuleStore>(path), nullptr);
        QVERIFY(await(book.judge(answer(0, 99))).isEmpty());
        QVERIFY(await(book.put(above(u"a"_s, 100))));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes are compared after both ignored answers, which shows that neither changed the
        // saved state.
        const QByteArray before = file.readAll();
        file.close();
        AlertAnswer kept = answer(1, 120);
        kept.live = false;
        AlertAnswer old = answer(2, 120);
        old.pricesOld = true;
        QVERIFY(await(book.judge(kept)).isEmpty());
        QVERIFY(await(book.judge(old)).isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        // Nor do they arm a new rule: the last live answer does.
        QVERIFY(await(book.put(above(u"b"_s, 110))));
        // The line of 110 lies between the last live price, 99, and the ignored 120. Had either
        // ignored answer counted, the new rule would be waiting for the price to return.
        QCOMPARE(statusOf(*book.find(u"b"_s)), AlertStatus::armed);
    }

    // The recorded price need not be exactly one window old. The rows accept 55 minutes for an
    // hour and 23 hours for a day, while two hours fits neither window.
    void moveRulesMeasureAgainstThePriceHistory_data() {
        QTest::addColumn<AlertWindow>("window");
        QTest::addColumn<int>("recordedMinutesAgo");
        QTest::addColumn<bool>("fires");
        QTest::addRow("an hour ago") << AlertWindow::oneHour << 60 << true;
        QTest::addRow("55 minutes ago, within ten") << AlertWindow::oneHour << 55 << true;
        QTest::addRow("two hours ago: no reference for an hour")
            << AlertWindow::oneHour << 120 << false;
        QTest::addRow("a day ago") << AlertWindow::oneDay << 24 * 60 << true;
        QTest::addRow("23 hours ago, within the hour") << AlertWindow::oneDay << 23 * 60 << true;
        QTest::addRow("two hours ago: no reference for a day")
            << AlertWindow::oneDay << 120 << false;
    }
    void moveRulesMeasureAgainstThePriceHistory() {
        QFETCH(AlertWindow, window);
        QFETCH(int, recordedMinutesAgo);
        QFETCH(bool, fires);
        auto history = std::make_shared<PriceHistoryStore>(
            PriceHistoryStore::Options{.path = m_dir->filePath(u"history.sqlite"_s)});
        QCOMPARE(await(history->opened()), HistoryProblem::none);
        // This is the one price in the history, so it is either close enough to the window's start
        // to serve as the reference or the rule has none.
        QVERIFY(await(history->record({.receivedAt = now.addSecs(-60 * recordedMinutesAgo),
                                       .quotes = {euro(100)},
                                       .rates = rates()})));
        AlertBook book(std::make_unique<AlertRuleStore>(m_dir->filePath(u"m.json"_s)), history);
        QVERIFY(await(book.put({.id = u"m"_s,
                                .symbol = u"EUR"_s,
                                .kind = AlertKind::move,
                                .unit = CurrencyConvertorType::dollar,
                                .percent = 2,
                                .direction = AlertDirection::up,
                                .window = window,
                                .createdAt = now,
                                .state = {}})));
        // Against the recorded 100 dollars, 103 is a rise of 3 percent, past the rule's 2. Whether
        // it fires therefore depends on the age of the record alone.
        const QList<AlertFiring> fired = await(book.judge(answer(0, 103)));
        QCOMPARE(fired.size(), fires ? 1 : 0);
        // The list is empty in the rows without a reference, and first() must not be called on an
        // empty list.
        if (fires)
            QCOMPARE(*fired.first().changePercent, 3.0);
    }

private:
    TestLog m_log;
    std::unique_ptr<QTemporaryDir> m_dir;
};

// This main creates a QCoreApplication without a GUI, which the event loop behind await needs.
QTEST_GUILESS_MAIN(TestAlertBook)
#include "tst_alert_book.moc"
