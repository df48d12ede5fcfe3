/*
 * Checks the line of text that tells how old a shown price is. Each test moves a clock held in
 * m_now, hands PriceAge a callback that reads it and a limit of two minutes, then feeds in answer
 * or failure times and compares the text. The language is set for the whole process, so every test
 * that changes it relies on cleanup() to bring English back.
 */
#include "l10n/l10n.h"
#include "presentation/controllers/price_age.h"
#include "support/age_line_text.h"
#include "utils/formatters.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestPriceAge : public QObject {
    Q_OBJECT

private:
    // Local time. The lines show it as 14:05, without the ten seconds.
    const QDateTime m_answeredAt{QDate(2026, 12, 16), QTime(14, 5, 10)};
    // The callbacks read this member through this, so a new value moves the clock of a PriceAge
    // that already exists.
    QDateTime m_now;

    // Sets the language of the words and the default locale for formatting together; with only one
    // of them changed, a line could mix two languages.
    void setLanguage(const QString& code) {
        L10n::instance().setLanguage(code);
        setDefaultFormattingLocale(code);
    }

private Q_SLOTS:
    // Qt Test runs this after each data row too, and also when a failed comparison has left the
    // test early.
    void cleanup() { setLanguage(u"en"_s); }

    void saysWhenAndHowLongAgo_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<qint64>("secondsLater");
        QTest::addColumn<bool>("fromEarlierRun");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("old");

        QTest::addRow("fresh") << u"en"_s << 50LL << false << u"Updated 14:05"_s << false;
        // Exactly at the limit of 120 seconds the answer still counts as fresh; only a greater age
        // makes it old.
        QTest::addRow("two minutes: not yet old")
            << u"en"_s << 120LL << false << u"Updated 14:05"_s << false;
        // 179 seconds are 2 minutes and 59 seconds: the count is cut to 2, not rounded to 3.
        QTest::addRow("old: whole minutes")
            << u"en"_s << 179LL << false << u"Updated 14:05 · 2 minutes ago"_s << true;
        // 7140 seconds, or 1 hour 59 minutes, are cut down to 1 hour in the same way.
        QTest::addRow("one hour") << u"en"_s << 3600LL + 59 * 60 << false
                                  << u"Updated 14:05 · 1 hour ago"_s << true;
        QTest::addRow("another day: the date too")
            << u"en"_s << 3 * 86400LL << false << u"Updated 2026-12-16 14:05 · 3 days ago"_s
            << true;
        // Five seconds would give 0 whole minutes, so the line shows 1 as the smallest count. The
        // flag alone makes the answer old here, far below the limit.
        QTest::addRow("from an earlier run: old however recent")
            << u"en"_s << 5LL << true << u"Updated 14:05 · 1 minute ago"_s << true;
        QTest::addRow("Persian digits")
            << u"fa"_s << 25 * 60LL << false
            << u"آخرین به‌روزرسانی ۱۴:۰۵، ۲۵ دقیقه پیش"_s << true;
        // Two hours have a word form of their own in Arabic, so no number appears before the unit.
        QTest::addRow("Arabic dual, English digits")
            << u"ar"_s << 2 * 3600LL << false << u"آخر تحديث 14:05، قبل ساعتين"_s << true;
        QTest::addRow("German") << u"de"_s << 11 * 60LL << false
                                << u"Stand: 14:05 · vor 11 Minuten"_s << true;
    }

    void saysWhenAndHowLongAgo() {
        QFETCH(QString, language);
        QFETCH(qint64, secondsLater);
        QFETCH(bool, fromEarlierRun);
        QFETCH(QString, text);
        QFETCH(bool, old);
        setLanguage(language);
        m_now = m_answeredAt.addSecs(secondsLater);
        PriceAge age([this] { return m_now; }, 2min);
        // The same instant given in UTC: the expected 14:05 holds only if the text is turned back
        // into local time.
        age.setAnsweredAt(m_answeredAt.toUTC(), fromEarlierRun);
        QCOMPARE(plainAgeText(age.text()), text);
        QCOMPARE(age.isOld(), old);
    }

    void saysSoWhileUpdatingAndFollowsTheLanguage() {
        m_now = m_answeredAt;
        PriceAge age([this] { return m_now; }, 2min);
        QVERIFY(age.text().isEmpty());
        age.setUpdating(true);
        QCOMPARE(plainAgeText(age.text()), u"Updating…"_s); // before any answer
        age.setAnsweredAt(m_answeredAt);
        QCOMPARE(plainAgeText(age.text()), u"Updated 14:05 · Updating…"_s);
        QCOMPARE(age.accessibleText(), u"Updated 14:05. Updating…"_s);

        // The spy starts after the calls above, so it records only what the change of language
        // sets off.
        QSignalSpy changes(&age, &PriceAge::changed);
        setLanguage(u"fa"_s);
        QVERIFY(!changes.isEmpty());
        // Each part isolated, so that a right-to-left line keeps the time and the count apart, in
        // a line marked to run right to left.
        QCOMPARE(
            age.text(),
            u"\u200F\u2068آخرین به‌روزرسانی ۱۴:۰۵\u2069، \u2068در حال به‌روزرسانی…\u2069"_s);
        age.setUpdating(false);
        QCOMPARE(plainAgeText(age.text()), u"آخرین به‌روزرسانی ۱۴:۰۵"_s);
    }

    // Between the time and the count, right-to-left lines put their script's comma: a middle
    // dot there reads as the zero of Persian and Arabic digits ("۱۴:۲۶ · ۲").
    void rightToLeftLinesSeparateWithNoDigitLikeMark_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("separator");

        QTest::addRow("Persian") << u"fa"_s << u"\u060C "_s;
        QTest::addRow("Arabic") << u"ar"_s << u"\u060C "_s;
        QTest::addRow("Urdu") << u"ur"_s << u"\u060C "_s;
        QTest::addRow("Pashto") << u"ps"_s << u"\u060C "_s;
        QTest::addRow("English") << u"en"_s << u" · "_s;
        QTest::addRow("German") << u"de"_s << u" · "_s;
        QTest::addRow("Turkish") << u"tr"_s << u" · "_s;
    }

    void rightToLeftLinesSeparateWithNoDigitLikeMark() {
        QFETCH(QString, language);
        QFETCH(QString, separator);
        setLanguage(language);
        // 26 minutes are past the limit, which gives the line a second part and so a separator to
        // look for.
        m_now = m_answeredAt.addSecs(26 * 60);
        PriceAge age([this] { return m_now; }, 2min);
        age.setAnsweredAt(m_answeredAt);
        const QString text = age.text();
        // U+2069 closes the isolated time and U+2068 opens the isolated count, so the separator
        // must stand between the two, outside both. One match means exactly two parts joined this
        // way.
        const QString between = u"\u2069"_s + separator + u"\u2068"_s;
        QVERIFY2(text.count(between) == 1, qPrintable(text));
    }

    // After a failed try the line tells when it failed instead of when the last answer came,
    // marked old, until the next answer.
    void aFailedTrySaysWhen() {
        m_now = m_answeredAt.addSecs(60);
        PriceAge age([this] { return m_now; }, 2min);
        age.setAnsweredAt(m_answeredAt);
        QVERIFY(!age.isOld());
        m_now = m_answeredAt.addSecs(31 * 60);
        // The failure is zero seconds old by the clock, yet isOld() must be true: a failure counts
        // as old whatever its age.
        age.setFailedAt(m_now.toUTC());
        QCOMPARE(plainAgeText(age.text()), u"Last try failed at 14:36"_s);
        QVERIFY(age.isOld());
        age.setUpdating(true);
        QCOMPARE(age.accessibleText(), u"Last try failed at 14:36. Updating…"_s);

        setLanguage(u"fa"_s);
        QCOMPARE(
            plainAgeText(age.text()),
            u"تلاش آخر در ۱۴:۳۶ ناموفق بود، در حال به‌روزرسانی…"_s);
        setLanguage(u"en"_s);

        // A failure on another day carries the date.
        m_now = m_now.addDays(1);
        // Setting m_now notifies nobody, so the object is told to look at the clock again before
        // its text is read.
        age.update();
        QCOMPARE(plainAgeText(age.text()), u"Last try failed at 2026-12-16 14:36 · Updating…"_s);

        age.setUpdating(false);
        // An empty time takes the failure back. The new answer falls on the same day as the moved
        // clock, so its line has no date.
        age.setFailedAt({});
        age.setAnsweredAt(m_now.toUTC());
        QCOMPARE(plainAgeText(age.text()), u"Updated 14:36"_s);
        QVERIFY(!age.isOld());
    }
};

QTEST_GUILESS_MAIN(TestPriceAge)
#include "tst_price_age.moc"
