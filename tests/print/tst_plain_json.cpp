// Numbers and JSON documents of the print mode: plain decimals that read back as the same double,
// never the exponent form, in the layout QJsonDocument gives.

#include "print/plain_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Wants a digit on both sides, so it finds the e in 1.2e-05 but not the one in a key such as
// "close".
const QRegularExpression exponent(u"[0-9][eE][+-]?[0-9]"_s);

} // namespace

class TestPlainJson : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void numbersArePlainDecimals_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");

        QTest::addRow("whole") << 82500.0 << u"82500"_s;
        QTest::addRow("zero") << 0.0 << u"0"_s;
        QTest::addRow("fraction") << 1.08469 << u"1.08469"_s;
        // The sum is not the double nearest to 0.3, so it takes 17 significant digits to tell the
        // two apart.
        QTest::addRow("shortest round trip") << 0.1 + 0.2 << u"0.30000000000000004"_s;
        // The exponent -5 turns into four zeros after the point, followed by the six significant
        // digits.
        QTest::addRow("Toman in dollars") << 1.21271e-05 << u"0.0000121271"_s;
        QTest::addRow("negative tiny") << -7.6303e-07 << u"-0.00000076303"_s;
        QTest::addRow("a million") << 1e6 << u"1000000"_s;
        QTest::addRow("beyond 1e21") << 1.5e22 << u"15000000000000000000000"_s;
        // The smallest positive double has its single digit at decimal place 324, hence 323 zeros
        // before the 5.
        QTest::addRow("smallest") << 5e-324 << u"0."_s + QString(323, u'0') + u"5"_s;
    }
    void numbersArePlainDecimals() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(plainNumber(value), text);
        QCOMPARE(text.toDouble(), value); // reads back as the same double
    }

    // The sample mixes nested and empty containers, null, booleans, a negative fraction, and a
    // string with Persian letters, a quote, a backslash and control characters, so indentation,
    // separators and escaping are all compared byte for byte with Qt's writer.
    void layoutIsQtsIndentedOne() {
        // No number here needs the exponent form, so Qt's own writer gives the same bytes.
        const QJsonObject document{
            {u"currency"_s, QJsonObject{{u"name"_s, u"euro"_s}, {u"symbol"_s, u"EUR_IST"_s}}},
            {u"rows"_s, QJsonArray{QJsonObject{{u"symbol"_s, u"USD"_s},
                                               {u"name"_s, u"دلار \"آمریکا\"\\\n\t\x01"_s},
                                               {u"price"_s, 0.9216538379900127},
                                               {u"buy"_s, 89513.0},
                                               {u"sell"_s, QJsonValue::Null},
                                               {u"registered"_s, true}},
                                   QJsonObject{}, QJsonArray{}, false, -2.5}},
            {u"time"_s, u"2026-12-16T15:04:58.722Z"_s}};
        QCOMPARE(indentedJson(document), QJsonDocument(document).toJson(QJsonDocument::Indented));
        // A bare array is a valid top-level document as well, so it is checked apart from the
        // object.
        const QJsonArray array{1.5, u"x"_s};
        QCOMPARE(indentedJson(array), QJsonDocument(array).toJson(QJsonDocument::Indented));
    }

    // Here the output must differ from Qt's, which may use the exponent form for such small
    // values, so the text is searched directly and then parsed back.
    void tinyNumbersStayPlainAndExact() {
        const QJsonArray candles{QJsonObject{{u"open"_s, 1.21271e-05},
                                             {u"close"_s, 1.2133e-05},
                                             {u"low"_s, 7.6303e-07},
                                             {u"high"_s, std::numeric_limits<double>::infinity()}}};
        const QByteArray written = indentedJson(candles);
        QVERIFY2(!QString::fromUtf8(written).contains(exponent), written.constData());
        // QJsonObject keeps its keys sorted: close, high, low, open. That makes "open" the last
        // member, followed by a line break, while "high" is followed by a comma.
        QVERIFY2(written.contains("\"open\": 0.0000121271\n"), written.constData());
        // JSON has no infinity, so the value is written as null and the document stays parseable.
        QVERIFY2(written.contains("\"high\": null,"), written.constData());

        QJsonParseError error;
        // Parsing with Qt's own reader shows that the long decimals are valid JSON numbers, not
        // just text of the right shape.
        const QJsonObject read = QJsonDocument::fromJson(written, &error).array().at(0).toObject();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(read.value(u"open"_s).toDouble(), 1.21271e-05);
        QCOMPARE(read.value(u"close"_s).toDouble(), 1.2133e-05);
        QCOMPARE(read.value(u"low"_s).toDouble(), 7.6303e-07);
    }
};

QTEST_GUILESS_MAIN(TestPlainJson)
#include "tst_plain_json.moc"
