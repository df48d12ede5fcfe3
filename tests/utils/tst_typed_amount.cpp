/*
 * Checks how an amount typed by a person is read: digits of several scripts, grouping signs, a
 * decimal sign and, where allowed, a sign in front. Each reading carries a problem code and an
 * optional value, and the two tables cover both outcomes: no problem with a value, or a specific
 * problem without one. Unlike a lenient number parser, the reader must refuse doubtful grouping
 * and more digits than a double holds faithfully.
 */
#include "utils/converter/typed_amount.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Problem = TypedAmount::Problem;

class TestTypedAmount : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reads_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("signAllowed");
        QTest::addColumn<double>("expected");
        QTest::addRow("Latin") << u"90000"_s << false << 90000.0;
        QTest::addRow("decimal point") << u"1.0850"_s << false << 1.085;
        QTest::addRow("Persian digits and decimal sign") << u"۱۲٫۵"_s << false << 12.5;
        QTest::addRow("Arabic-Indic digits") << u"٩٠٠٠٠"_s << false << 90000.0;
        // One digit each from the Latin, Persian and Arabic-Indic sets: scripts may be mixed
        // within a number.
        QTest::addRow("digits mixed") << u"1۲٣"_s << false << 123.0;
        QTest::addRow("comma grouping") << u"90,000"_s << false << 90000.0;
        QTest::addRow("Arabic grouping and decimal") << u"۹۰٬۴۱۲٫۵"_s << false << 90412.5;
        // After a first group of one to three digits, every further group needs exactly three: 1,
        // 234 and 567 make 1234567, and the point then starts the fraction.
        QTest::addRow("groups of three") << u"1,234,567.25"_s << false << 1234567.25;
        QTest::addRow("space grouping") << u"1 234 567"_s << false << 1234567.0;
        QTest::addRow("no-break space grouping") << u"12\u00A0345"_s << false << 12345.0;
        QTest::addRow("white space around") << u"  0.05\t"_s << false << 0.05;
        QTest::addRow("point first") << u".5"_s << false << 0.5;
        // Nine digits before the point and six after it make fifteen, the most that is accepted.
        QTest::addRow("fifteen significant digits")
            << u"123456789.012345"_s << false << 123456789.012345;
        // Twenty digits are typed, but the zeros that end a fraction do not count towards the
        // limit.
        QTest::addRow("fraction zeros are not significant")
            << u"1.0000000000000000000"_s << false << 1.0;
        // Zeros in front do not count either, so this has a single significant digit.
        QTest::addRow("tiny") << u"0.000000000000001"_s << false << 1e-15;
        QTest::addRow("minus where signs are taken") << u"-2.5"_s << true << -2.5;
        QTest::addRow("minus sign character") << u"\u22123"_s << true << -3.0;
        QTest::addRow("plus") << u"+4"_s << true << 4.0;
    }
    void reads() {
        QFETCH(QString, text);
        QFETCH(bool, signAllowed);
        QFETCH(double, expected);
        const TypedAmount::Reading reading = TypedAmount::read(text, {.signAllowed = signAllowed});
        QCOMPARE(reading.problem, Problem::none);
        // Must come before the dereference below: QVERIFY leaves the test when there is no value.
        QVERIFY(reading.value);
        QCOMPARE(*reading.value, expected);
    }

    void refuses_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("signAllowed");
        QTest::addColumn<Problem>("problem");
        QTest::addRow("empty") << u""_s << false << Problem::empty;
        QTest::addRow("spaces only") << u"   "_s << false << Problem::empty;
        // A comma only groups, so "0,05" has a group of two digits. Reading it as 5 would be a
        // hundred times too much.
        QTest::addRow("German decimal comma") << u"0,05"_s << false << Problem::malformed;
        // Here the group does have three digits, so its length cannot give it away; the lone zero
        // in front does. Dropping the comma would turn 0.050 into 50.
        QTest::addRow("German decimal comma of three digits")
            << u"0,050"_s << false << Problem::malformed;
        QTest::addRow("group of two") << u"1,23"_s << false << Problem::malformed;
        QTest::addRow("group of four") << u"1,2345"_s << false << Problem::malformed;
        // The first group may be shorter than three digits but not longer.
        QTest::addRow("first group of four") << u"1234,567"_s << false << Problem::malformed;
        QTest::addRow("grouping before a short group and the decimal sign")
            << u"1,23.5"_s << false << Problem::malformed;
        QTest::addRow("grouping in the fraction") << u"1.234,567"_s << false << Problem::malformed;
        QTest::addRow("two decimal signs") << u"1.2.3"_s << false << Problem::malformed;
        QTest::addRow("grouping first") << u",123"_s << false << Problem::malformed;
        QTest::addRow("decimal sign alone") << u"."_s << false << Problem::malformed;
        QTest::addRow("letters") << u"12abc"_s << false << Problem::malformed;
        QTest::addRow("exponent") << u"1e5"_s << false << Problem::malformed;
        QTest::addRow("not a number") << u"NaN"_s << false << Problem::malformed;
        QTest::addRow("infinity") << u"inf"_s << false << Problem::malformed;
        // Signs are allowed in this row, so what is wrong is the lack of digits; the two rows
        // below have a sound number and get the separate code for an unwanted sign.
        QTest::addRow("sign alone") << u"-"_s << true << Problem::malformed;
        QTest::addRow("sign where none is taken") << u"-5"_s << false << Problem::signed_;
        QTest::addRow("plus where none is taken") << u"+5"_s << false << Problem::signed_;
        QTest::addRow("sixteen significant digits")
            << u"1234567890123456"_s << false << Problem::tooManyDigits;
        // The zeros in front are skipped, and the count starts at the 1: sixteen digits remain,
        // one too many.
        QTest::addRow("sixteen digits after zeros")
            << u"0.0001234567890123456"_s << false << Problem::tooManyDigits;
        // Zeros that end a whole number do count, unlike those of a fraction. These 401 digits are
        // therefore reported as too many, although 1e400 is also beyond the range of a double.
        QTest::addRow("a digit beyond fifteen, in zeros")
            << u"1"_s + QString(400, u'0') << false << Problem::tooManyDigits;
        // One significant digit passes the digit limit, but 1e-401 lies below the smallest double,
        // about 4.9e-324. It is refused so that a typed amount other than zero does not silently
        // become 0.
        QTest::addRow("below the smallest double")
            << u"0."_s + QString(400, u'0') + u"1"_s << false << Problem::outOfRange;
    }
    void refuses() {
        QFETCH(QString, text);
        QFETCH(bool, signAllowed);
        QFETCH(Problem, problem);
        const TypedAmount::Reading reading = TypedAmount::read(text, {.signAllowed = signAllowed});
        QCOMPARE(reading.problem, problem);
        // A refusal must leave the value unset, so a caller cannot mistake a partly read number
        // for an amount.
        QVERIFY(!reading.value);
    }
};

QTEST_APPLESS_MAIN(TestTypedAmount)
#include "tst_typed_amount.moc"
