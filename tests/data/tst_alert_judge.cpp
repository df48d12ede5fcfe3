/*
 * Feeds series of answers to an AlertJudge and checks which ones make a rule fire and what state
 * the rule is left in. Prices go in as Toman with the rates of the moment, and the judge converts
 * them to the rule's own unit before comparing. It changes the rules in the list it is given, so
 * the order of the answers matters: an early one usually arms the rule and a later one crosses its
 * line. Move rules compare with reference prices passed in by the test, so no history store is
 * involved.
 */
#include "data/alerts/alert_judge.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

const QDateTime start = QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);
constexpr double dollarRate = 50'000; // Toman per dollar

// Passing nullopt leaves that currency without a rate, which is how a test makes a rule's unit
// impossible to convert to.
DisplayRates rates(std::optional<double> dollar = dollarRate, std::optional<double> euro = 55'000) {
    DisplayRates result;
    result.setRate(CurrencyConvertorType::toman, 1);
    result.setRate(CurrencyConvertorType::dollar, dollar);
    result.setRate(CurrencyConvertorType::euro, euro);
    return result;
}

// One live answer, `minutes` after the start, with the EUR row at `toman`.
AlertAnswer answer(int minutes, double toman, DisplayRates with = rates()) {
    // The buy price is one percent under the price and there is no sell price, so rules on the
    // three fields see different things in the same row.
    return {.receivedAt = start.addSecs(minutes * 60),
            .live = true,
            .pricesOld = false,
            .quotes = {{.symbol = u"EUR"_s,
                        .title = u"Euro"_s,
                        .price = toman,
                        .buy = toman * 0.99,
                        .sell = std::nullopt}},
            .rates = with};
}

// The state starts empty: the first answer judged, or a call to arm, decides whether the rule is
// armed or has to wait for the price to return.
AlertRule lineRule(AlertKind kind, double line,
                   CurrencyConvertorType unit = CurrencyConvertorType::dollar) {
    return {.id = u"r1"_s,
            .symbol = u"EUR"_s,
            .kind = kind,
            .unit = unit,
            .line = line,
            .createdAt = start,
            .state = {}};
}

// Judges the rule on one answer a minute, each price given in dollars; "F" where it fired.
void judgeEach(AlertRule& rule, const QList<double>& dollars, QString& pattern) {
    // One judge sees the whole series, as the outcome of each answer depends on the ones before
    // it.
    AlertJudge judge;
    // The judge works on a list, so the caller's rule is copied in here and its final state is
    // copied back after the loop.
    QList<AlertRule> rules{rule};
    for (qsizetype i = 0; i < dollars.size(); ++i) {
        const QList<AlertFiring> fired =
            judge.judge(rules, answer(int(i), dollars[i] * dollarRate));
        pattern += fired.isEmpty() ? u'.' : u'F';
        // A failing QCOMPARE returns from this helper alone, not from the test. The pattern is
        // then cut short and the rule is not copied back, so the caller has to ask whether the
        // test has failed.
        if (!fired.isEmpty()) {
            // The firing names the rule, its answer and the price then, in the rule's unit.
            QCOMPARE(fired.first().ruleId, u"r1"_s);
            QCOMPARE(fired.first().at, start.addSecs(i * 60));
            QCOMPARE(fired.first().value, dollars[i]);
        }
    }
    rule = rules.first();
}

} // namespace

class TestAlertJudge : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lineRules_data() {
        QTest::addColumn<AlertKind>("kind");
        QTest::addColumn<QList<double>>("dollars");
        QTest::addColumn<QString>("expected");
        // Every line is 100 dollars; the margin to come back by is 0.5.
        QTest::addRow("crosses up once while it stays above")
            << AlertKind::above << QList<double>{99, 101, 102, 150} << u".F.."_s;
        // 99.6 is 0.4 under the line, less than the margin, so the rule is not armed again and the
        // second 101 stays silent.
        QTest::addRow("back, but not by the margin: silent")
            << AlertKind::above << QList<double>{99, 101, 99.6, 101} << u".F.."_s;
        // 99.5 is exactly the margin away, and that is enough: the limit itself counts as back.
        QTest::addRow("back by the margin: fires again")
            << AlertKind::above << QList<double>{99, 101, 99.5, 101} << u".F.F"_s;
        // Both visits to 100 leave the rule armed, so the smallest step beyond it, 100.01, still
        // fires.
        QTest::addRow("exactly on the line is not past it")
            << AlertKind::above << QList<double>{99, 100, 100, 100.01} << u"...F"_s;
        QTest::addRow("starts past the line: waits for it to come back")
            << AlertKind::above << QList<double>{101, 102, 99.4, 101} << u"...F"_s;
        // After the firing at 100.1 the price falls no lower than 99.8, which is 0.2 under the
        // line, so the rule is not armed again.
        QTest::addRow("hovering at the line fires once")
            << AlertKind::above << QList<double>{99.9, 100.1, 99.9, 100.1, 99.8, 100.2}
            << u".F...."_s;
        // The mirror case: 101 arms, 99 fires and 98 is silent. 100.4 is short of the margin, so
        // the next 99 is silent too; 100.5 reaches it and the last 99 fires.
        QTest::addRow("crosses down")
            << AlertKind::below << QList<double>{101, 99, 98, 100.4, 99, 100.5, 99} << u".F....F"_s;
        QTest::addRow("below: exactly on the line is not past it")
            << AlertKind::below << QList<double>{100, 100, 99.99} << u"..F"_s;
    }
    void lineRules() {
        QFETCH(AlertKind, kind);
        QFETCH(QList<double>, dollars);
        QFETCH(QString, expected);
        AlertRule rule = lineRule(kind, 100);
        QString pattern;
        judgeEach(rule, dollars, pattern);
        // Without this check a failure inside judgeEach would be followed by a misleading one
        // about the incomplete pattern.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(pattern, expected);
    }

    void aNewRuleIsArmedByTheSideItIsOn_data() {
        QTest::addColumn<AlertKind>("kind");
        QTest::addColumn<double>("dollars");
        QTest::addColumn<AlertStatus>("status");
        QTest::addRow("above, price below") << AlertKind::above << 99.0 << AlertStatus::armed;
        // The margin does not apply to a new rule. A price on the line is not past it, so the rule
        // is armed at once.
        QTest::addRow("above, price on the line")
            << AlertKind::above << 100.0 << AlertStatus::armed;
        QTest::addRow("above, price past")
            << AlertKind::above << 100.5 << AlertStatus::waitingForReturn;
        QTest::addRow("below, price past")
            << AlertKind::below << 99.5 << AlertStatus::waitingForReturn;
    }
    void aNewRuleIsArmedByTheSideItIsOn() {
        QFETCH(AlertKind, kind);
        QFETCH(double, dollars);
        QFETCH(AlertStatus, status);
        AlertRule rule = lineRule(kind, 100);
        // arm is static and needs no judge. It sets the starting state from one answer and reports
        // no firing, even when the price is already past the line.
        AlertJudge::arm(rule, answer(0, dollars * dollarRate));
        QCOMPARE(statusOf(rule), status);
    }

    void oneAnswerIsJudgedOnce() {
        AlertJudge judge;
        QList<AlertRule> rules{lineRule(AlertKind::above, 100)};
        QVERIFY(judge.judge(rules, answer(0, 99 * dollarRate)).isEmpty());
        AlertAnswer crossing = answer(1, 101 * dollarRate);
        QCOMPARE(judge.judge(rules, crossing).size(), 1);
        // The same answer again, after the rule was armed anew by hand: not judged again.
        rules.first().state.armed = true;
        QVERIFY(judge.judge(rules, crossing).isEmpty());
        // A firing would have cleared the armed flag, so the status shows that the repeated answer
        // left the rule untouched.
        QCOMPARE(statusOf(rules.first()), AlertStatus::armed);
    }

    void oldAndKeptBoardsAreNotJudged() {
        AlertJudge judge;
        QList<AlertRule> rules{lineRule(AlertKind::above, 100)};
        QVERIFY(judge.judge(rules, answer(0, 99 * dollarRate)).isEmpty());
        // This copy is compared as a whole below, so a change to any compared part of the rule
        // would show, not just a firing.
        const QList<AlertRule> before = rules;

        AlertAnswer kept = answer(1, 120 * dollarRate);
        kept.live = false;
        QVERIFY(judge.judge(rules, kept).isEmpty());
        AlertAnswer old = answer(2, 120 * dollarRate);
        old.pricesOld = true;
        QVERIFY(judge.judge(rules, old).isEmpty());
        QCOMPARE(rules, before);

        // The rule is still armed from minute 0, so the first live answer at 120 is a crossing.
        // Had an ignored answer moved the state, this one would be silent.
        QCOMPARE(judge.judge(rules, answer(3, 120 * dollarRate)).size(), 1);
    }

    void theRuleKeepsItsUnit() {
        // Made in euros; the answers' dollar rate moves, the euro price of the row does not.
        AlertJudge judge;
        // The row stays at 1.9 euros, or 104,500 Toman. In dollars that would be about 2.6 at the
        // first rate and 5.2 at the second, both above the line of 2, so a rule judged in the
        // wrong currency would fire.
        QList<AlertRule> rules{lineRule(AlertKind::above, 2, CurrencyConvertorType::euro)};
        QVERIFY(judge.judge(rules, answer(0, 1.9 * 55'000, rates(40'000))).isEmpty());
        QVERIFY(judge.judge(rules, answer(1, 1.9 * 55'000, rates(20'000))).isEmpty());
        // Without the euro's rate (the board then stays in Toman) the rule is not judged,
        // although the Toman figure is far above 2.
        QVERIFY(
            judge.judge(rules, answer(2, 3 * 55'000, rates(dollarRate, std::nullopt))).isEmpty());
        // Being skipped for want of a rate keeps the armed state, which lets the next answer fire.
        QCOMPARE(statusOf(rules.first()), AlertStatus::armed);
        const QList<AlertFiring> fired = judge.judge(rules, answer(3, 2.2 * 55'000));
        QCOMPARE(fired.size(), 1);
        // The row is at 121,000 Toman, which is 2.2 at the euro's 55,000 but 2.42 at the dollar's
        // 50,000, so the value also proves which rate was used.
        QCOMPARE(fired.first().value, 2.2);
    }

    void aTomanRuleNeedsNoRate() {
        AlertJudge judge;
        QList<AlertRule> rules{lineRule(AlertKind::below, 5'000'000, CurrencyConvertorType::toman)};
        // These rates are empty, without even an entry for Toman. A Toman rule compares the
        // board's figure as it is, so 5,100,000 arms it and 4,900,000 fires.
        QVERIFY(judge.judge(rules, answer(0, 5'100'000, DisplayRates())).isEmpty());
        QCOMPARE(judge.judge(rules, answer(1, 4'900'000, DisplayRates())).size(), 1);
    }

    void buyAndSellPrices() {
        AlertJudge judge;
        AlertRule buy = lineRule(AlertKind::above, 100);
        buy.field = PriceField::buy;
        AlertRule sell = lineRule(AlertKind::above, 100);
        sell.id = u"r2"_s;
        sell.field = PriceField::sell;
        QList<AlertRule> rules{buy, sell};
        // The result is not needed: this answer arms the buy rule, whose price is 98.01.
        judge.judge(rules, answer(0, 99 * dollarRate));
        // Price 101, buy 99.99: the buy rule holds; the row has no sell price: not judged.
        QVERIFY(judge.judge(rules, answer(1, 101 * dollarRate)).isEmpty());
        // With no sell price in either answer the rule has not been armed or fired, and it keeps
        // the status of a new one.
        QCOMPARE(statusOf(rules[1]), AlertStatus::waitingForPrice);
        // The buy price is now 102 * 0.99 = 100.98, past the line, so the buy rule fires while the
        // sell rule still has nothing to compare.
        const QList<AlertFiring> fired = judge.judge(rules, answer(2, 102 * dollarRate));
        QCOMPARE(fired.size(), 1);
        QCOMPARE(fired.first().ruleId, u"r1"_s);
    }

    void aMissingRowIsMarkedAndDoesNothing() {
        AlertJudge judge;
        QList<AlertRule> rules{lineRule(AlertKind::above, 100)};
        judge.judge(rules, answer(0, 99 * dollarRate));
        AlertAnswer without = answer(1, 0);
        // Removing the row is what matters; the price of 0 given above is dropped with it and is
        // not judged.
        without.quotes.clear();
        QVERIFY(judge.judge(rules, without).isEmpty());
        QCOMPARE(statusOf(rules.first()), AlertStatus::rowMissing);
        // The rule was armed at minute 0 and the gap did not undo that, so the row's return at 101
        // counts as a crossing.
        QCOMPARE(judge.judge(rules, answer(2, 101 * dollarRate)).size(), 1);
        QVERIFY(!rules.first().state.rowMissing);
    }

    void aPausedRuleIsNotJudged() {
        AlertJudge judge;
        AlertRule rule = lineRule(AlertKind::above, 100);
        rule.paused = true;
        QList<AlertRule> rules{rule};
        judge.judge(rules, answer(0, 99 * dollarRate));
        QVERIFY(judge.judge(rules, answer(1, 101 * dollarRate)).isEmpty());
        // The same two answers fire for a rule that is not paused. Here they do not, and the pause
        // is the status shown.
        QCOMPARE(statusOf(rules.first()), AlertStatus::paused);
    }

    void moveRules_data() {
        QTest::addColumn<AlertDirection>("direction");
        QTest::addColumn<double>("nowDollars");
        QTest::addColumn<bool>("fires");
        // A day ago the row cost 100 dollars at a dollar rate of 48,000.
        QTest::addRow("up by the percentage") << AlertDirection::up << 102.0 << true;
        QTest::addRow("up by less") << AlertDirection::up << 101.9 << false;
        QTest::addRow("down, watched up") << AlertDirection::up << 97.0 << false;
        QTest::addRow("down by the percentage") << AlertDirection::down << 98.0 << true;
        QTest::addRow("either way, down") << AlertDirection::either << 97.5 << true;
        QTest::addRow("either way, up") << AlertDirection::either << 103.0 << true;
        QTest::addRow("either way, too little") << AlertDirection::either << 101.0 << false;
    }
    // The dollar rate changes between the reference and the answer, which tells the right
    // conversion from the wrong one. 4,800,000 Toman at its own rate of 48,000 is 100 dollars; at
    // today's 50,000 it would be 96, and 101.9 would look like a rise of about 6 percent and fire.
    void moveRules() {
        QFETCH(AlertDirection, direction);
        QFETCH(double, nowDollars);
        QFETCH(bool, fires);
        AlertRule rule{.id = u"m"_s,
                       .symbol = u"EUR"_s,
                       .kind = AlertKind::move,
                       .unit = CurrencyConvertorType::dollar,
                       .percent = 2,
                       .direction = direction,
                       .window = AlertWindow::oneDay,
                       .createdAt = start,
                       .state = {}};
        QList<AlertRule> rules{rule};
        // The reference is converted with its own rates: in Toman it was 4,800,000.
        const AlertReferences references{
            .hourAgo = {},
            .dayAgo = {{u"EUR"_s, HistoryPoint{.at = start.addDays(-1),
                                               .price = 100 * 48'000,
                                               .buy = {},
                                               .sell = {},
                                               .rates = rates(48'000)}}}};
        AlertJudge judge;
        const QList<AlertFiring> fired =
            judge.judge(rules, answer(0, nowDollars * dollarRate), references);
        QCOMPARE(fired.size(), fires ? 1 : 0);
        // The optional values are read just for rows that fire. As the reference is 100, the
        // change in percent equals the difference in dollars.
        if (fires) {
            QCOMPARE(*fired.first().reference, 100.0);
            QCOMPARE(*fired.first().changePercent, nowDollars - 100);
        }
        // A move rule fires once per window: not again within it, and only with history.
        QVERIFY(judge.judge(rules, answer(30, nowDollars * dollarRate), references).isEmpty());
        // The day is over, but without a reference there is nothing to measure. The attempt does
        // not count as a firing, so the answer one minute later can fire.
        QVERIFY(judge.judge(rules, answer(24 * 60, nowDollars * dollarRate), {}).isEmpty());
        QCOMPARE(
            judge.judge(rules, answer(24 * 60 + 1, nowDollars * dollarRate), references).size(),
            fires ? 1 : 0);
    }

    void aMoveRuleSurvivesAClockSetBack() {
        AlertRule rule{.id = u"m"_s,
                       .symbol = u"EUR"_s,
                       .kind = AlertKind::move,
                       .unit = CurrencyConvertorType::dollar,
                       .percent = 1,
                       .window = AlertWindow::oneHour,
                       .createdAt = start,
                       .state = {}};
        QList<AlertRule> rules{rule};
        const AlertReferences references{
            .hourAgo = {{u"EUR"_s, HistoryPoint{.at = start,
                                                .price = 100 * dollarRate,
                                                .buy = {},
                                                .sell = {},
                                                .rates = rates()}}},
            .dayAgo = {}};
        AlertJudge judge;
        // The firing at minute 60 starts a window of one hour, which the two later answers are
        // measured against.
        QCOMPARE(judge.judge(rules, answer(60, 105 * dollarRate), references).size(), 1);
        // The clock goes back ten minutes: still within the window of the firing.
        QVERIFY(judge.judge(rules, answer(50, 106 * dollarRate), references).isEmpty());
        // Minute 121 is 61 minutes after the firing, so the window has passed and a rise of 6
        // percent fires again.
        QCOMPARE(judge.judge(rules, answer(121, 106 * dollarRate), references).size(), 1);
    }
};

// Judging is plain synchronous work, so no application object or event loop is created.
QTEST_APPLESS_MAIN(TestAlertJudge)
#include "tst_alert_judge.moc"
