/*
 * Checks how numbers and prices become text in the two formatting locales, en_US and fa_IR, that a
 * language code selects. The data-driven slots run a value through the formatting functions under
 * English and again under Persian, where persian() derives the expected text from the English one.
 * The formatting locale is shared by the whole process, so slots that switch to Persian go back to
 * English at their end, and later slots rely on that. main() sets a German system locale before Qt
 * starts.
 */
#include "utils/formatters.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The same text with the CLDR number symbols of fa_IR: Persian digits, the Arabic thousands
// and decimal separators, and the minus sign after a left-to-right mark.
QString persian(const QString& english) {
    QString out;
    // Works character by character, so one English column serves both locales: "-1,234.5" becomes
    // the mark and minus sign, then ۱٬۲۳۴٫۵. Characters without a Persian counterpart here pass
    // through, and an empty text stays empty.
    for (const QChar c : english) {
        if (c.isDigit())
            out += QChar(0x06F0 + c.digitValue());
        else if (c == u',')
            out += QChar(0x066C);
        else if (c == u'.')
            out += QChar(0x066B);
        else if (c == u'-')
            out += u"\u200E\u2212"_s;
        else
            out += c;
    }
    return out;
}

} // namespace

// Qt Test runs the slots in the order they are declared and calls a slot ending in _data first to
// fill the rows of the slot it is named after.
class TestFormatters : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Has to stay the first slot: no other slot has chosen a formatting locale yet, so this is the
    // one place that sees the starting state.
    void startsWithEnglishWhateverTheSystem() {
        QCOMPARE(QLocale::system().name(), u"de_DE"_s); // set by main() below
        QCOMPARE(QLocale().name(), u"en_US"_s);
        // German would give "1.234,5000", so the comma and point here show that the system locale
        // plays no part.
        QCOMPARE(formatNumber(u"1234.5"_s, 4), u"1,234.5000"_s);
    }

    void defaultLocaleFollowsTheLanguage() {
        setDefaultFormattingLocale(u"fa"_s);
        QCOMPARE(QLocale().name(), u"fa_IR"_s);
        // German has no formatting locale of its own here and gets en_US. Coming straight after
        // Persian, this also shows that the old locale is not kept.
        setDefaultFormattingLocale(u"de"_s);
        QCOMPARE(QLocale().name(), u"en_US"_s);
        setDefaultFormattingLocale(u"ar"_s);
        QCOMPARE(QLocale().name(), u"en_US"_s);
    }

    void formats_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("english");

        // Whole numbers without decimals: "#,###".
        QTest::addRow("grouped") << QVariant(u"12345"_s) << 0 << u"12,345"_s;
        QTest::addRow("negative") << QVariant(u"-1234"_s) << 0 << u"-1,234"_s;
        QTest::addRow("zero") << QVariant(u"0"_s) << 0 << u"0"_s;
        QTest::addRow("millions") << QVariant(u"1234567890123"_s) << 0 << u"1,234,567,890,123"_s;
        // 1e21 is beyond the range of a 64-bit integer, about 9.2e18, so a conversion through one
        // could not give these digits.
        QTest::addRow("beyond 18 digits")
            << QVariant(1e21) << 0 << u"1,000,000,000,000,000,000,000"_s;
        // Fixed fraction digits.
        QTest::addRow("whole, 4 decimals") << QVariant(u"1234"_s) << 4 << u"1,234.0000"_s;
        QTest::addRow("fraction, 4 decimals") << QVariant(u"1234.5"_s) << 4 << u"1,234.5000"_s;
        QTest::addRow("fraction, 0 decimals") << QVariant(u"1234.5"_s) << 0 << u"1,235"_s;
        // A negative count of decimals acts as 0. It does not round to tens, which would give 10.
        QTest::addRow("negative decimals") << QVariant(u"12.3"_s) << -1 << u"12"_s;
        // Halves away from zero, judged on the digits as written.
        QTest::addRow("half up") << QVariant(u"0.00005"_s) << 4 << u"0.0001"_s;
        QTest::addRow("half down") << QVariant(u"-0.00005"_s) << 4 << u"-0.0001"_s;
        QTest::addRow("-1234.5") << QVariant(u"-1234.5"_s) << 0 << u"-1,235"_s;
        QTest::addRow("2.5") << QVariant(u"2.5"_s) << 0 << u"3"_s;
        // Passed as text because the double nearest to 1.005 lies slightly below it and would
        // round to 1.00.
        QTest::addRow("1.005") << QVariant(u"1.005"_s) << 2 << u"1.01"_s;
        QTest::addRow("below half") << QVariant(u"0.00004999"_s) << 4 << u"0.0000"_s;
        // A result that rounds to zero loses its minus sign; -0.0 further down does the same.
        QTest::addRow("rounds to zero") << QVariant(u"-0.00004"_s) << 4 << u"0.0000"_s;
        // The last 5 rounds up through all the nines, which adds a digit and with it a thousands
        // separator.
        QTest::addRow("carry") << QVariant(u"9999.99995"_s) << 4 << u"10,000.0000"_s;
        // Text in the plain decimal syntax.
        QTest::addRow("spaces") << QVariant(u"  42 "_s) << 0 << u"42"_s;
        QTest::addRow("plus") << QVariant(u"+7"_s) << 0 << u"7"_s;
        QTest::addRow("exponent") << QVariant(u"1e3"_s) << 0 << u"1,000"_s;
        QTest::addRow("small exponent") << QVariant(u"1.5E-3"_s) << 4 << u"0.0015"_s;
        QTest::addRow("leading point") << QVariant(u".5"_s) << 1 << u"0.5"_s;
        // Unparsable text counts as 0.
        QTest::addRow("empty") << QVariant(QString()) << 0 << u"0"_s;
        QTest::addRow("empty, 4") << QVariant(u""_s) << 4 << u"0.0000"_s;
        QTest::addRow("null") << QVariant(u"null"_s) << 0 << u"0"_s;
        QTest::addRow("letters, 4") << QVariant(u"abc"_s) << 4 << u"0.0000"_s;
        // Input text may not contain separators: the whole text counts as unparsable, so the
        // result is 0 and not 1 or 1234.
        QTest::addRow("grouping comma") << QVariant(u"1,234"_s) << 0 << u"0"_s;
        QTest::addRow("grouping comma, 4") << QVariant(u"1,234"_s) << 4 << u"0.0000"_s;
        QTest::addRow("hexadecimal") << QVariant(u"0x10"_s) << 0 << u"0"_s;
        // The words are refused as text, while a double holding NaN or infinity is shown as such;
        // see notANumberAndInfinity().
        QTest::addRow("NaN text") << QVariant(u"NaN"_s) << 0 << u"0"_s;
        QTest::addRow("Infinity text") << QVariant(u"Infinity"_s) << 0 << u"0"_s;
        // Numbers as they are.
        QTest::addRow("double") << QVariant(1234567.891) << 4 << u"1,234,567.8910"_s;
        // The sum is 0.30000000000000004 as a double; four decimals hide the error.
        QTest::addRow("binary fraction") << QVariant(0.1 + 0.2) << 4 << u"0.3000"_s;
        QTest::addRow("int") << QVariant(42) << 0 << u"42"_s;
        QTest::addRow("int, 2") << QVariant(-42) << 2 << u"-42.00"_s;
        // This is 2^53 + 1, which a double cannot hold. Going through a double would end in 992.
        QTest::addRow("exact integer")
            << QVariant(qlonglong(9007199254740993)) << 0 << u"9,007,199,254,740,993"_s;
        QTest::addRow("negative zero") << QVariant(-0.0) << 0 << u"0"_s;
        QTest::addRow("whole double") << QVariant(50000.0) << 0 << u"50,000"_s;
        // Anything else gives the empty text.
        QTest::addRow("invalid") << QVariant() << 0 << QString();
        // QVariant could convert true to 1, so this row makes sure that a bool is not taken for a
        // number.
        QTest::addRow("bool") << QVariant(true) << 4 << QString();
        QTest::addRow("list") << QVariant(QVariantList{1, 2}) << 0 << QString();
        QTest::addRow("null pointer") << QVariant::fromValue(nullptr) << 0 << QString();
    }

    void formats() {
        QFETCH(QVariant, value);
        QFETCH(int, decimals);
        QFETCH(QString, english);

        // Set anew for each row, because a failed QCOMPARE leaves the slot at once and skips the
        // reset at the end.
        setDefaultFormattingLocale(u"en"_s);
        QCOMPARE(formatNumber(value, decimals), english);

        setDefaultFormattingLocale(u"fa"_s);
        QCOMPARE(formatNumber(value, decimals), persian(english));
        setDefaultFormattingLocale(u"en"_s);
    }

    // Below 0.001 a price keeps three significant digits instead of four fixed decimals;
    // formatNumber itself still rounds 0.00005 to 0.0001 when asked for four.
    void tinyPricesKeepThreeSignificantDigits_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QString>("english");
        QTest::addRow("a dollar") << QVariant(1.08503) << false << u"1.0850"_s;
        // The limit itself still belongs to the four fixed decimals; only values closer to zero
        // switch to significant digits.
        QTest::addRow("just at 0.001") << QVariant(0.001) << false << u"0.0010"_s;
        QTest::addRow("just below 0.001") << QVariant(0.000999) << false << u"0.000999"_s;
        QTest::addRow("dinar in dollars") << QVariant(0.00080712) << false << u"0.000807"_s;
        // The value is 0.0000121271. Its first significant digit is the fifth decimal, so three
        // digits need seven decimals: 0.0000121.
        QTest::addRow("toman in dollars") << QVariant(1.21271e-05) << false << u"0.0000121"_s;
        // Trailing zeros count as significant digits, so 0.0001 gets six decimals.
        QTest::addRow("a power of ten") << QVariant(0.0001) << false << u"0.000100"_s;
        QTest::addRow("rounds at the third digit")
            << QVariant(0.00012345) << false << u"0.000123"_s;
        QTest::addRow("negative") << QVariant(-0.0000456) << false << u"-0.0000456"_s;
        QTest::addRow("text") << QVariant(u"0.0000121"_s) << false << u"0.0000121"_s;
        // Zero is below 0.001 too but has no significant digit to count from, so it keeps the four
        // decimals.
        QTest::addRow("zero") << QVariant(0.0) << false << u"0.0000"_s;
        QTest::addRow("missing price as text") << QVariant(u"null"_s) << false << u"0.0000"_s;
        QTest::addRow("integer") << QVariant(12) << false << u"12.0000"_s;
        QTest::addRow("whole Toman") << QVariant(89513.4) << true << u"89,513"_s;
        // Asking for whole numbers wins over the rule for tiny prices.
        QTest::addRow("tiny whole Toman") << QVariant(0.00001) << true << u"0"_s;
        QTest::addRow("not a value") << QVariant() << false << QString();
    }

    void tinyPricesKeepThreeSignificantDigits() {
        QFETCH(QVariant, value);
        QFETCH(bool, whole);
        QFETCH(QString, english);

        setDefaultFormattingLocale(u"en"_s);
        QCOMPARE(formatPrice(value, whole), english);
        // The object that QML uses must agree with the free function.
        QCOMPARE(Formatters::instance().formatPrice(value, whole), english);
        setDefaultFormattingLocale(u"fa"_s);
        QCOMPARE(formatPrice(value, whole), persian(english));
        setDefaultFormattingLocale(u"en"_s);
    }

    void persianSymbolsAreCldrs() {
        setDefaultFormattingLocale(u"fa"_s);
        // Spelled out by hand instead of calling persian(), so that the helper's symbols are
        // checked against a fixed text as well.
        QCOMPARE(formatNumber(u"-1234567.5"_s, 2), u"\u200E\u2212۱٬۲۳۴٬۵۶۷٫۵۰"_s);
        setDefaultFormattingLocale(u"en"_s);
    }

    void notANumberAndInfinity() {
        QCOMPARE(formatNumber(std::numeric_limits<double>::quiet_NaN()), u"NaN"_s);
        QCOMPARE(formatNumber(-std::numeric_limits<double>::infinity(), 4), u"-∞"_s);
        // Unlike the word "Infinity", this is valid decimal syntax; its value is beyond the
        // largest double, about 1.8e308, and becomes infinity.
        QCOMPARE(formatNumber(u"1e400"_s), u"∞"_s);
    }

    void qmlFaceFormatsTheSame() {
        Formatters& formatters = Formatters::instance();
        QCOMPARE(formatters.formatNumber(u"1234.5"_s, 4), u"1,234.5000"_s);
        QCOMPARE(formatters.formatNumber(QVariant(), 4), QString());
    }

    // QML reads Formatters.current in every binding that formats a number: a change of the
    // formatting locale notifies it, a language that keeps the locale does not.
    void aNewFormattingLocaleNotifiesTheBindings() {
        Formatters& formatters = Formatters::instance();
        // The counts below hold only if the locale is en_US at this point. Were it still fa_IR
        // from an earlier slot, the first switch would change nothing and send no signal.
        QSignalSpy changes(&formatters, &Formatters::localeChanged);
        setDefaultFormattingLocale(u"fa"_s);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(formatters.current()->formatNumber(u"1234.5"_s, 1), persian(u"1,234.5"_s));
        // Arabic falls back to en_US, which is a change after fa_IR. German then maps to en_US as
        // well, so the count stays at 2.
        setDefaultFormattingLocale(u"ar"_s);
        QCOMPARE(changes.size(), 2);
        QCOMPARE(formatters.current()->formatNumber(u"1234.5"_s, 1), u"1,234.5"_s);
        setDefaultFormattingLocale(u"de"_s);
        QCOMPARE(changes.size(), 2);
    }
};

int main(int argc, char* argv[]) {
    // A system locale other than en_US shows that the formatter does not start from it.
    qputenv("LC_ALL", "de_DE.UTF-8");
    // LC_ALL must be in place before this object exists, because Qt takes over the locale from the
    // environment when the application starts. LC_ALL also overrides LANG and the other LC_
    // variables of the machine.
    QCoreApplication app(argc, argv);
    TestFormatters test;
    // The result is the number of failed checks, so the process exits with 0 only when the run
    // succeeds.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_formatters.moc"
