#include "utils/json/format_error.h"
#include "utils/json/json_reader.h"
#include "utils/json/linked_map.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

class TestJsonReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keepsKeyOrderAndNumberKinds() {
        const JsonValue value =
            JsonReader::parse(R"({"zeta":1,"alpha":2.5,"mid":[true,null,"x"],"n":-0,"e":1e2})");
        QVERIFY(value.isObject());
        const LinkedMap& object = value.toObject();
        QCOMPARE(object.keys(), (QStringList{u"zeta"_s, u"alpha"_s, u"mid"_s, u"n"_s, u"e"_s}));
        QVERIFY(object.value(u"zeta").isInteger());
        QVERIFY(!object.value(u"alpha").isInteger());
        QCOMPARE(object.value(u"alpha").toDouble(), 2.5);
        QVERIFY(object.value(u"n").isInteger());
        QVERIFY(!object.value(u"e").isInteger());
        QCOMPARE(object.value(u"e").toDouble(), 100.0);
        // Written back as sent, in the same order.
        QCOMPARE(value.toCompactJson(),
                 R"({"zeta":1,"alpha":2.5,"mid":[true,null,"x"],"n":0,"e":100.0})");
    }

    void laterDuplicateKeyWinsInTheEarlierPlace() {
        const LinkedMap object = JsonReader::parse(R"({"a":1,"b":2,"a":3})").toObject();
        QCOMPARE(object.keys(), (QStringList{u"a"_s, u"b"_s}));
        QCOMPARE(object.value(u"a").toInteger(), 3);
    }

    void decodedObjectsMatchKeysExactly() {
        const LinkedMap object = JsonReader::parse(R"({"buyPrice":1})").toObject();
        QVERIFY(object.contains(u"buyPrice"));
        QVERIFY(!object.contains(u"BuyPrice"));
    }

    void largeObjectsFindEveryKey() {
        // Past the size where an index takes over from searching in place.
        QByteArray json = "{";
        for (int i = 0; i < 40; ++i)
            json += QByteArray(i ? "," : "") + "\"k" + QByteArray::number(i) +
                    "\":" + QByteArray::number(i);
        json += ",\"k7\":700}";
        const LinkedMap object = JsonReader::parse(json).toObject();
        QCOMPARE(object.size(), 40);
        QCOMPARE(object.value(u"k39").toInteger(), 39);
        QCOMPARE(object.value(u"k7").toInteger(), 700);
        QCOMPARE(object.keys().at(7), u"k7"_s);
    }

    void readsTexts_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        QTest::addRow("escapes") << QByteArray("\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\"")
                                 << u"a\"b\\c/d\b\f\n\r\t"_s;
        QTest::addRow("unicode escape") << QByteArray("\"\\u00e4\\u062A\"") << u"ä\u062A"_s;
        QTest::addRow("surrogate pair") << QByteArray("\"\\ud83d\\ude00\"") << u"😀"_s;
        QTest::addRow("raw UTF-8") << QByteArray("\"تومان €\"") << u"تومان €"_s;
        QTest::addRow("malformed UTF-8 replaced") << QByteArray("\"a\xff\"") << u"a\uFFFD"_s;
    }
    void readsTexts() {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        const JsonValue value = JsonReader::parse(json);
        QVERIFY(value.isString());
        QCOMPARE(value.toString(), expected);
    }

    void writesTextsBack() {
        const QString text = u"q\"\\\n\u0001😀ä"_s;
        const QByteArray json = JsonValue(text).toCompactJson();
        QCOMPARE(json, QByteArray("\"q\\\"\\\\\\n\\u0001😀ä\""));
        QCOMPARE(JsonReader::parse(json).toString(), text);
    }

    void readsNumbers_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("integer");
        QTest::addColumn<double>("value");
        QTest::addRow("integer") << QByteArray("42") << true << 42.0;
        QTest::addRow("negative") << QByteArray("-7") << true << -7.0;
        QTest::addRow("beyond 64 bits")
            << QByteArray("12345678901234567890") << false << 12345678901234567890.0;
        QTest::addRow("fraction") << QByteArray("0.125") << false << 0.125;
        QTest::addRow("exponent") << QByteArray("-2.5E-3") << false << -0.0025;
        QTest::addRow("too large") << QByteArray("1e400") << false << qInf();
        QTest::addRow("too small") << QByteArray("1e-400") << false << 0.0;
    }
    void readsNumbers() {
        QFETCH(QByteArray, json);
        QFETCH(bool, integer);
        QFETCH(double, value);
        const JsonValue parsed = JsonReader::parse(json);
        QCOMPARE(parsed.isInteger(), integer);
        QCOMPARE(parsed.toDouble(), value);
    }

    void acceptsAnyValueAtTheTop() {
        QVERIFY(JsonReader::parse(" null ").isNull());
        QCOMPARE(JsonReader::parse("\xEF\xBB\xBF\"bom\"").toString(), u"bom"_s);
        QVERIFY(JsonReader::parse("[]").toList().isEmpty());
        QVERIFY(JsonReader::parse("{}").toObject().isEmpty());
    }

    void refusesWhatIsNotJson_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addRow("empty") << QByteArray("");
        QTest::addRow("trailing comma") << QByteArray("[1,]");
        QTest::addRow("single quotes") << QByteArray("{'a':1}");
        QTest::addRow("unclosed text") << QByteArray("\"abc");
        QTest::addRow("raw line break in text") << QByteArray("\"a\nb\"");
        QTest::addRow("unknown escape") << QByteArray("\"\\x\"");
        QTest::addRow("short unicode escape") << QByteArray("\"\\u12\"");
        QTest::addRow("leading zero") << QByteArray("012");
        QTest::addRow("bare point") << QByteArray("1.");
        QTest::addRow("plus sign") << QByteArray("+1");
        QTest::addRow("NaN") << QByteArray("NaN");
        QTest::addRow("two values") << QByteArray("1 2");
        QTest::addRow("missing colon") << QByteArray(R"({"a" 1})");
        QTest::addRow("unclosed object") << QByteArray(R"({"a":1)");
        QTest::addRow("html") << QByteArray("<html>oops</html>");
        QTest::addRow("too deep") << QByteArray(600, '[') + QByteArray(600, ']');
    }
    void refusesWhatIsNotJson() {
        QFETCH(QByteArray, json);
        try {
            (void)JsonReader::parse(json);
            QFAIL("parsed");
        } catch (const FormatError& error) {
            QVERIFY2(error.message().startsWith(u"Invalid JSON at offset "_s),
                     qPrintable(error.message()));
        }
    }

    void nonFiniteRealsAreWrittenAsNull() {
        QCOMPARE(JsonValue(qQNaN()).toCompactJson(), QByteArray("null"));
        QCOMPARE(JsonValue(JsonList{1, 2.0, -qInf()}).toCompactJson(), QByteArray("[1,2.0,null]"));
    }
};

QTEST_GUILESS_MAIN(TestJsonReader)
#include "tst_json_reader.moc"
