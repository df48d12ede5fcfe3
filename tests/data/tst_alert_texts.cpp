// A rule, where it stands and a firing in words, as the alerts page, the notifications and the
// print mode say them: in the catalogue's language with the formatting locale's digits.
#include "data/alerts/alert_texts.h"
#include "l10n/app_localizations.h"
#include "utils/formatters.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Test data columns are held in a QVariant, which needs the type to be known to Qt. The macro has
// to stand outside any namespace and before the first use of the type in a column.
Q_DECLARE_METATYPE(AlertRule)

namespace {

// The state is left at its default, neither armed nor fired, which reads as waiting for a price.
// Tests that need another state set it on the result.
AlertRule lineRule(AlertKind kind, double line, CurrencyConvertorType unit,
                   PriceField field = PriceField::price) {
    AlertRule rule;
    rule.id = u"r"_s;
    rule.symbol = u"USD"_s;
    rule.kind = kind;
    rule.field = field;
    rule.unit = unit;
    rule.line = line;
    return rule;
}

// The unit is not set, so a move rule's prices are worded in the default one; the expected texts
// below show Toman.
AlertRule moveRule(double percent, AlertDirection direction, AlertWindow window) {
    AlertRule rule;
    rule.id = u"m"_s;
    rule.symbol = u"XAU"_s;
    rule.kind = AlertKind::move;
    rule.percent = percent;
    rule.direction = direction;
    rule.window = window;
    return rule;
}

// This is taken from the real clock because the wording depends on the current day: a firing today
// shows its time alone, one on another day its date too.
const QDateTime today = QDateTime::currentDateTime().toUTC();

} // namespace

class TestAlertTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The formatting locale is shared by the whole process. Without this reset, which runs after
    // each data row, the Persian row would pass its digits on to the next test.
    void cleanup() { setDefaultFormattingLocale(u"en"_s); }

    void ruleInWords_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<AlertRule>("rule");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("words");
        const auto toman = CurrencyConvertorType::toman;
        const auto dollar = CurrencyConvertorType::dollar;
        QTest::addRow("above in Toman, whole")
            << u"en"_s << lineRule(AlertKind::above, 90000, toman) << u"US dollar"_s
            << u"US dollar above 90,000 Toman"_s;
        // A dollar line of ordinary size is padded to four decimals, so 1.085 reads 1.0850.
        QTest::addRow("below in Dollar, four decimals")
            << u"en"_s << lineRule(AlertKind::below, 1.085, dollar) << u"Euro"_s
            << u"Euro below 1.0850 Dollar"_s;
        // Four decimals would turn this line into 0.0000, so small values are given more places
        // until their three significant digits show.
        QTest::addRow("a tiny line keeps three significant digits")
            << u"en"_s << lineRule(AlertKind::above, 0.0000121, dollar) << u"Toman"_s
            << u"Toman above 0.0000121 Dollar"_s;
        QTest::addRow("the buy price")
            << u"en"_s << lineRule(AlertKind::above, 90000, toman, PriceField::buy)
            << u"US dollar"_s << u"US dollar (buy) above 90,000 Toman"_s;
        // An empty title stands for a row that has left the board, and the rule's symbol takes its
        // place in the sentence.
        QTest::addRow("a row no longer on the board: its symbol")
            << u"en"_s << lineRule(AlertKind::below, 80000, toman) << QString()
            << u"USD below 80,000 Toman"_s;
        QTest::addRow("move up within an hour, as typed")
            << u"en"_s << moveRule(2.5, AlertDirection::up, AlertWindow::oneHour) << u"Gold"_s
            << u"Gold rises 2.5 % within 1 hour"_s;
        QTest::addRow("move either way within a day")
            << u"en"_s << moveRule(3, AlertDirection::either, AlertWindow::oneDay) << u"Gold"_s
            << u"Gold moves 3 % within 24 hours"_s;
        // The two escapes are Unicode isolate marks. They keep the Latin title from upsetting the
        // order of the right-to-left text around it, and they are part of the expected string.
        QTest::addRow("Persian digits and words")
            << u"fa"_s << lineRule(AlertKind::above, 90000, toman, PriceField::sell)
            << u"US dollar"_s << u"\u2068US dollar\u2069 (فروش) بالای ۹۰٬۰۰۰ تومان"_s;
    }

    void ruleInWords() {
        QFETCH(QString, language);
        QFETCH(AlertRule, rule);
        QFETCH(QString, title);
        QFETCH(QString, words);
        // Two settings are needed: the default formatting locale supplies the digits and
        // separators, while the AppLocalizations object supplies the words.
        setDefaultFormattingLocale(language);
        const AppLocalizations l10n(language);
        QCOMPARE(AlertTexts::rule(rule, title, l10n), words);
    }

    void whereARuleStands_data() {
        QTest::addColumn<AlertRule>("rule");
        QTest::addColumn<QString>("words");
        // This rule is changed step by step between the rows. Each row stores a copy, so later
        // changes do not reach the ones already added.
        AlertRule rule = lineRule(AlertKind::above, 90000, CurrencyConvertorType::toman);
        QTest::addRow("no price judged yet") << rule << u"Waiting for a price"_s;
        rule.state.armed = true;
        QTest::addRow("armed") << rule << u"Armed"_s;
        rule.state.armed = false;
        QTest::addRow("made beyond the line") << rule << u"Waiting for the price to come back"_s;
        rule.state.firedAt = today;
        rule.state.firedValue = 90412;
        QTest::addRow("fired today: the time and the price then")
            << rule << u"Fired at %1; price then 90,412 Toman"_s.arg(AlertTexts::clockTime(today));
        // The old firing time is still set here, but a rule that is armed again reads as armed and
        // no longer mentions it.
        AlertRule backAgain = rule;
        backAgain.state.armed = true;
        QTest::addRow("fired, came back: armed again") << backAgain << u"Armed"_s;
        // The copy still carries its firing, so the row also shows that a missing row is named
        // before an earlier firing.
        AlertRule missing = rule;
        missing.state.rowMissing = true;
        QTest::addRow("row missing") << missing << u"Row no longer on the board"_s;
        // Built from the missing copy, this rule is paused, missing and fired at once, and the
        // pause is what gets shown.
        AlertRule paused = missing;
        paused.paused = true;
        QTest::addRow("paused goes first") << paused << u"Paused"_s;
        // A move rule has no line to come back to, so it reads as armed without its armed flag
        // being set.
        AlertRule move = moveRule(2, AlertDirection::up, AlertWindow::oneHour);
        QTest::addRow("a move rule is ready") << move << u"Armed"_s;
        // The moment is made from local time and stored as UTC, and the text turns it back, so
        // 09:30 is expected in whatever time zone the test runs.
        move.state.firedAt = QDateTime(QDate(2026, 3, 1), QTime(9, 30)).toUTC();
        move.state.firedValue = 2361.5;
        // The price of 2361.5 is rounded to whole Toman, giving 2,362.
        QTest::addRow("a move rule that fired on another day: with its date")
            << move << u"Fired at 2026-03-01 09:30; price then 2,362 Toman"_s;
    }

    void whereARuleStands() {
        QFETCH(AlertRule, rule);
        QFETCH(QString, words);
        setDefaultFormattingLocale(u"en"_s);
        QCOMPARE(AlertTexts::status(rule, AppLocalizations(u"en"_s)), words);
    }

    void aFiringAsTheNotificationSaysIt() {
        setDefaultFormattingLocale(u"en"_s);
        const AppLocalizations l10n(u"en"_s);
        const AlertRule line = lineRule(AlertKind::above, 90000, CurrencyConvertorType::toman);
        const AlertFiring crossed{.ruleId = u"r"_s,
                                  .at = today,
                                  .value = 90412.4,
                                  .reference = std::nullopt,
                                  .changePercent = std::nullopt};
        const AlertTexts::Message lineMessage =
            AlertTexts::firing(line, crossed, u"US dollar"_s, l10n);
        // The summary repeats the rule with its line, while the body gives the price at the
        // firing, 90412.4 shown as 90,412.
        QCOMPARE(lineMessage.summary, u"US dollar above 90,000 Toman"_s);
        QCOMPARE(lineMessage.body, u"Now 90,412 Toman, %1"_s.arg(AlertTexts::clockTime(today)));

        // A move says how far it went, and which way, whatever way the rule watches.
        const AlertRule move = moveRule(2, AlertDirection::either, AlertWindow::oneHour);
        // The rule watches either way, so the direction has to come from the sign of the change:
        // -2.1276 becomes the word "down" and 2.13, without a minus.
        const AlertFiring fell{.ruleId = u"m"_s,
                               .at = today,
                               .value = 2300,
                               .reference = 2350,
                               .changePercent = -2.1276};
        QCOMPARE(AlertTexts::firing(move, fell, u"Gold"_s, l10n).summary,
                 u"Gold down 2.13 % within 1 hour"_s);
    }
};

QTEST_GUILESS_MAIN(TestAlertTexts)

#include "tst_alert_texts.moc"
