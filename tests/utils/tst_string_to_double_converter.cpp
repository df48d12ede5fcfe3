/*
 * Checks how a JSON value becomes a double: numbers are taken as they are, and text is read with
 * either a point or a comma as the decimal sign. The tables feed JSON through the parser first, so
 * escapes and value types arrive as they would from real data. Refused input must raise a
 * FormatError whose message quotes the value.
 */
#include "utils/converter/string_to_double_converter.h"
#include "utils/json/format_error.h"
#include "utils/json/json_reader.h"
#include "utils/json/linked_map.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

class TestStringToDoubleConverter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reads_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<double>("expected");
        QTest::addRow("integer number") << QByteArray("12") << 12.0;
        QTest::addRow("real number") << QByteArray("65432.1") << 65432.1;
        QTest::addRow("text with point") << QByteArray(R"("1234.5")") << 1234.5;
        // The comma stands for the decimal point, so "65432,10" is 65432.1 and not 6543210.
        QTest::addRow("text with comma") << QByteArray(R"("65432,10")") << 65432.1;
        // The doubled backslashes leave JSON escapes in the text; the parser turns them into a
        // real tab and line feed, which the converter then has to skip.
        QTest::addRow("white space around") << QByteArray("\" \\t12,5\\n\"") << 12.5;
        QTest::addRow("signs and exponent") << QByteArray(R"("-3.5e2")") << -350.0;
        QTest::addRow("plus sign") << QByteArray(R"("+7")") << 7.0;
        QTest::addRow("point first") << QByteArray(R"(".5")") << 0.5;
        QTest::addRow("point last") << QByteArray(R"("5.")") << 5.0;
        QTest::addRow("Infinity") << QByteArray(R"("Infinity")") << qInf();
        QTest::addRow("-Infinity") << QByteArray(R"("-Infinity")") << -qInf();
        // The largest double is about 1.8e308, so 1e999 becomes infinity and is not refused.
        QTest::addRow("beyond range") << QByteArray(R"("1e999")") << qInf();
    }
    void reads() {
        QFETCH(QByteArray, json);
        QFETCH(double, expected);
        QCOMPARE(StringToDoubleConverter::fromJson(JsonReader::parse(json)), expected);
    }

    // NaN compares unequal to itself, so these two stand outside the table and ask std::isnan,
    // which ignores the sign.
    void readsNaN() {
        QVERIFY(std::isnan(StringToDoubleConverter::fromJson(u"NaN"_s)));
        QVERIFY(std::isnan(StringToDoubleConverter::fromJson(u"-NaN"_s)));
    }

    void refuses_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        QTest::addRow("null") << QByteArray("null") << u"Invalid double value: null"_s;
        QTest::addRow("boolean") << QByteArray("true") << u"Invalid double value: true"_s;
        // With the comma already serving as a decimal sign, "1,234.5" would hold two of them; it
        // is refused, not read as 1234.5.
        QTest::addRow("thousands separator")
            << QByteArray(R"("1,234.5")") << u"Invalid double value: 1,234.5"_s;
        QTest::addRow("empty text") << QByteArray(R"("")") << u"Invalid double value: "_s;
        QTest::addRow("word") << QByteArray(R"("twelve")") << u"Invalid double value: twelve"_s;
        QTest::addRow("lower-case nan") << QByteArray(R"("nan")") << u"Invalid double value: nan"_s;
        QTest::addRow("hexadecimal") << QByteArray(R"("0x10")") << u"Invalid double value: 0x10"_s;
        // Objects and lists are quoted in the message as compact JSON, while text appears without
        // its quotation marks.
        QTest::addRow("object") << QByteArray(R"({"a":1})") << u"Invalid double value: {\"a\":1}"_s;
        QTest::addRow("list") << QByteArray("[1]") << u"Invalid double value: [1]"_s;
    }
    void refuses() {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        try {
            (void)StringToDoubleConverter::fromJson(JsonReader::parse(json));
            // QFAIL records the failure and returns from the test, so reaching it means that no
            // exception came.
            QFAIL("read");
        } catch (const FormatError& error) {
            QCOMPARE(error.message(), message);
        }
    }

    void writesTheSameReal() { QCOMPARE(StringToDoubleConverter::toJson(-12.5), -12.5); }
};

QTEST_GUILESS_MAIN(TestStringToDoubleConverter)
#include "tst_string_to_double_converter.moc"
