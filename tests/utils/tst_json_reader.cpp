/*
 * Checks the JSON reader and the two ways to get at an object it has read: LinkedMap, which keeps
 * the keys in the order sent, and FieldIndex, which finds fields on top of a LinkedMap. The slots
 * parse short texts and look at the kind and content of the values; several write them back with
 * toCompactJson() and compare the bytes. Malformed input must end in a FormatError whose message
 * names the fault. The slots share no state, so their order does not matter.
 */
#include "utils/json/field_index.h"
#include "utils/json/format_error.h"
#include "utils/json/json_reader.h"
#include "utils/json/linked_map.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

// Slots with a _data partner run once per row of it. Expected JSON is compared as exact bytes, so
// a change in spacing or number format shows up here.
class TestJsonReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keepsKeyOrderAndNumberKinds() {
        // The keys are deliberately not in alphabetical order; a sorted map would return alpha
        // first.
        const JsonValue value =
            JsonReader::parse(R"({"zeta":1,"alpha":2.5,"mid":[true,null,"x"],"n":-0,"e":1e2})");
        QVERIFY(value.isObject());
        const LinkedMap& object = value.toObject();
        QCOMPARE(object.keys(), (QStringList{u"zeta"_s, u"alpha"_s, u"mid"_s, u"n"_s, u"e"_s}));
        QVERIFY(object.value(u"zeta").isInteger());
        QVERIFY(!object.value(u"alpha").isInteger());
        QCOMPARE(object.value(u"alpha").toDouble(), 2.5);
        // The way a number is written decides its kind. -0 has neither fraction nor exponent, so
        // it is an integer, and an integer zero has no sign: it is written back as 0.
        QVERIFY(object.value(u"n").isInteger());
        // An exponent makes a real even of a whole value. 1e2 is written back as 100.0, and the
        // ".0" lets the next reader see a real again.
        QVERIFY(!object.value(u"e").isInteger());
        QCOMPARE(object.value(u"e").toDouble(), 100.0);
        // Written back as sent, in the same order.
        QCOMPARE(value.toCompactJson(),
                 R"({"zeta":1,"alpha":2.5,"mid":[true,null,"x"],"n":0,"e":100.0})");
    }

    void laterDuplicateKeyWinsInTheEarlierPlace() {
        const LinkedMap object = JsonReader::parse(R"({"a":1,"b":2,"a":3})").toObject();
        // The place comes from the first "a" and the value from the last one, so the order is a, b
        // and not b, a.
        QCOMPARE(object.keys(), (QStringList{u"a"_s, u"b"_s}));
        QCOMPARE(object.value(u"a").toInteger(), 3);
    }

    // Objects from the reader tell upper from lower case. A map made in code can choose otherwise,
    // as in fieldIndexOfAMapMadeInCode().
    void decodedObjectsMatchKeysExactly() {
        const LinkedMap object = JsonReader::parse(R"({"buyPrice":1})").toObject();
        QVERIFY(object.contains(u"buyPrice"));
        QVERIFY(!object.contains(u"BuyPrice"));
    }

    void largeObjectsFindEveryKey() {
        // Past the size where an index takes over from searching in place.
        QByteArray json = "{";
        // Writes k0 to k39, with a comma before each member but the first.
        for (int i = 0; i < 40; ++i)
            json += QByteArray(i ? "," : "") + "\"k" + QByteArray::number(i) +
                    "\":" + QByteArray::number(i);
        // Repeats a key from the middle: 41 members are sent and 40 remain. k7 takes the value 700
        // but stays at position 7, so the rule for duplicates holds for large objects too.
        json += ",\"k7\":700}";
        const LinkedMap object = JsonReader::parse(json).toObject();
        QCOMPARE(object.size(), 40);
        QCOMPARE(object.value(u"k39").toInteger(), 39);
        QCOMPARE(object.value(u"k7").toInteger(), 700);
        QCOMPARE(object.keys().at(7), u"k7"_s);
    }

    void findsKeysInAnyScript() {
        const LinkedMap object =
            JsonReader::parse(R"({"قیمت":1,"prix":2,"prïx":3,"p":4,"\u0070rix":5})").toObject();
        QCOMPARE(object.value(u"قیمت").toInteger(), 1);
        QCOMPARE(object.value(u"prïx").toInteger(), 3);
        QCOMPARE(object.value(u"p").toInteger(), 4);
        // An escaped key is the same key.
        QCOMPARE(object.value(u"prix").toInteger(), 5);
        QCOMPARE(object.keys(), (QStringList{u"قیمت"_s, u"prix"_s, u"prïx"_s, u"p"_s}));
        // The beginning of a key is not a match, neither in Persian nor in Latin letters.
        QVERIFY(!object.contains(u"قیم"));
        QVERIFY(!object.contains(u"pri"));
    }

    void valuesOutliveWhatTheyWereReadFrom() {
        JsonValue nested;
        LinkedMap row;
        {
            // The parsed value lives only inside this block. What was taken from it must own or
            // share its data, since the checks below run after it is gone.
            const JsonValue top = JsonReader::parse(R"([{"title":"Rate","cashs":[{"p":1.5}]}])");
            row = top.toList().first().toObject();
            nested = row.value(u"cashs");
        }
        QCOMPARE(row.value(u"title").toString(), u"Rate"_s);
        QCOMPARE(nested.toList().size(), 1);
        QCOMPARE(nested.toList().first().toObject().value(u"p").toDouble(), 1.5);
    }

    void changingAReadObjectKeepsItsOrder() {
        LinkedMap object = JsonReader::parse(R"({"b":1,"a":2,"b":3})").toObject();
        // Replaces the value of a key that exists, so "a" keeps its second place even though the
        // new value is of another kind. The new key "c" goes to the end.
        object.insert(u"a"_s, JsonValue(u"x"_s));
        object.insert(u"c"_s, JsonValue(true));
        QCOMPARE(object.toCompactJson(), QByteArray(R"({"b":3,"a":"x","c":true})"));
        // A map changed in code equals one read from text with the same content; where the values
        // came from makes no difference.
        QCOMPARE(object, JsonReader::parse(R"({"b":3,"a":"x","c":true})").toObject());
    }

    void readsTexts_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        QTest::addRow("escapes") << QByteArray("\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\"")
                                 << u"a\"b\\c/d\b\f\n\r\t"_s;
        QTest::addRow("unicode escape") << QByteArray("\"\\u00e4\\u062A\"") << u"ä\u062A"_s;
        QTest::addRow("surrogate pair") << QByteArray("\"\\ud83d\\ude00\"") << u"😀"_s;
        QTest::addRow("raw UTF-8") << QByteArray("\"تومان €\"") << u"تومان €"_s;
        // A stray byte inside a text becomes U+FFFD and parsing goes on. Outside a text the same
        // byte is refused; see refusesWhatIsNotJson_data().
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
        // A signed 64-bit integer ends at 9223372036854775807. This number is larger, so it is
        // read as a real and may lose its last digits.
        QTest::addRow("beyond 64 bits")
            << QByteArray("12345678901234567890") << false << 12345678901234567890.0;
        QTest::addRow("fraction") << QByteArray("0.125") << false << 0.125;
        QTest::addRow("exponent") << QByteArray("-2.5E-3") << false << -0.0025;
        // Too close to zero for a double, it becomes 0 and is accepted, whereas 1e400 at the other
        // end is refused.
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
        // The three bytes are the UTF-8 byte order mark, which is skipped at the start of the
        // input.
        QCOMPARE(JsonReader::parse("\xEF\xBB\xBF\"bom\"").toString(), u"bom"_s);
        QVERIFY(JsonReader::parse("[]").toList().isEmpty());
        QVERIFY(JsonReader::parse("{}").toObject().isEmpty());
    }

    void refusesWhatIsNotJson_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("fault");
        // Pieces of the messages, shared by several rows. refusesWhatIsNotJson() looks for them
        // anywhere in the message, so they need not be the whole text.
        const QString structure = u"a comma, colon, bracket, brace or key is missing"_s;
        const QString number = u"a number is malformed or beyond the range of a double"_s;
        const QString escape = u"a text has an unknown or incomplete escape"_s;
        QTest::addRow("empty") << QByteArray("") << u"there is no value"_s;
        // Skipping the mark leaves nothing to read, which counts as empty input.
        QTest::addRow("only a byte order mark")
            << QByteArray("\xEF\xBB\xBF") << u"there is no value"_s;
        QTest::addRow("trailing comma") << QByteArray("[1,]") << structure;
        QTest::addRow("single quotes") << QByteArray("{'a':1}") << structure;
        QTest::addRow("two values") << QByteArray("1 2") << structure;
        QTest::addRow("missing colon") << QByteArray(R"({"a" 1})") << structure;
        QTest::addRow("unclosed object") << QByteArray(R"({"a":1)") << structure;
        QTest::addRow("html") << QByteArray("<html>oops</html>") << structure;
        QTest::addRow("unclosed text") << QByteArray("\"abc") << u"a text is not closed"_s;
        QTest::addRow("raw line break in text")
            << QByteArray("\"a\nb\"") << u"a text holds a control character"_s;
        QTest::addRow("unknown escape") << QByteArray("\"\\x\"") << escape;
        QTest::addRow("short unicode escape") << QByteArray("\"\\u12\"") << escape;
        // A high surrogate must be followed by the escape of a low one, as in the "surrogate pair"
        // row of readsTexts_data().
        QTest::addRow("half a surrogate pair") << QByteArray("\"\\ud83d\"") << escape;
        QTest::addRow("leading zero") << QByteArray("012") << number;
        QTest::addRow("bare point") << QByteArray("1.") << number;
        QTest::addRow("too large for a double") << QByteArray("[1e400]") << number;
        QTest::addRow("integer beyond 64 bits") << QByteArray("123456789012345678901234") << number;
        // No JSON value begins with a plus sign or a capital N, so these two fail as structure and
        // not as malformed numbers.
        QTest::addRow("plus sign") << QByteArray("+1") << structure;
        QTest::addRow("NaN") << QByteArray("NaN") << structure;
        QTest::addRow("misspelt literal") << QByteArray("[tru]") << u"a word that is not true"_s;
        QTest::addRow("not UTF-8 outside a text") << QByteArray("[1,\xff]") << structure;
        // The brackets are balanced, so the depth of 600, above the limit of 512, is the one thing
        // wrong with this text.
        QTest::addRow("too deep") << QByteArray(600, '[') + QByteArray(600, ']')
                                  << u"nested more than 512 deep"_s;
    }
    void refusesWhatIsNotJson() {
        QFETCH(QByteArray, json);
        QFETCH(QString, fault);
        try {
            (void)JsonReader::parse(json);
            // Reached only when parse() returns without throwing; QFAIL then ends the slot as
            // failed.
            QFAIL("parsed");
        } catch (const FormatError& error) {
            QVERIFY2(error.message().startsWith(u"Invalid JSON: "_s), qPrintable(error.message()));
            QVERIFY2(error.message().contains(fault), qPrintable(error.message()));
        }
    }

    // The index the records read their fields through answers as the object does.
    void fieldIndexFindsWhatTheObjectFinds_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("key");
        // The field's compact JSON, or empty when the key is absent.
        QTest::addColumn<QByteArray>("expected");

        const QByteArray row = R"({"title":"Rate","price":1.5,"order":3,"isRegister":true,)"
                               R"("cashs":[{"p":1}],"exFee":null})";
        QTest::newRow("first key") << row << u"title"_s << QByteArray(R"("Rate")");
        QTest::newRow("last key") << row << u"exFee"_s << QByteArray("null");
        QTest::newRow("list") << row << u"cashs"_s << QByteArray(R"([{"p":1}])");
        QTest::newRow("absent") << row << u"symbol"_s << QByteArray();
        QTest::newRow("other case") << row << u"Title"_s << QByteArray();
        QTest::newRow("prefix") << row << u"titl"_s << QByteArray();
        // An empty name is a legal JSON key. The null QString finds it, so a null key does not
        // mean "no key".
        QTest::newRow("empty key") << QByteArray(R"({"":1,"a":2})") << QString() << QByteArray("1");
        QTest::newRow("later duplicate")
            << QByteArray(R"({"a":1,"b":2,"a":3})") << u"a"_s << QByteArray("3");
        // Same length, first, middle and last letters.
        QTest::newRow("keys alike")
            << QByteArray(R"({"kAxBk":1,"kCxDk":2})") << u"kAxBk"_s << QByteArray("1");
        QTest::newRow("escaped key")
            << QByteArray(R"({"price":4})") << u"price"_s << QByteArray("4");
        QTest::newRow("not ASCII")
            << QByteArray(R"({"قیمت":1,"prïx":2,"prix":3})") << u"prïx"_s << QByteArray("2");
        // "é" is the bytes C3 A9, which must not be read as the letters U+00C3 U+00A9.
        QTest::newRow("letter") << QByteArray("{\"\xc3\xa9\":1,\"e\":2}") << u"\u00e9"_s
                                << QByteArray("1");
        // This key has two characters whose codes equal the two bytes of "é". Comparing it with
        // the stored bytes one by one would find a match where there is none.
        QTest::newRow("letters whose codes are its bytes")
            << QByteArray("{\"\xc3\xa9\":1,\"e\":2}") << u"\u00c3\u00a9"_s << QByteArray();
        QTest::newRow("large object")
            << QByteArray(R"({"k0":0,"k1":1,"k2":2,"k3":3,"k4":4,"k5":5,"k6":6,"k7":7,"k8":8,)"
                          R"("k9":9,"k10":10,"k11":11,"k12":12,"k13":13,"k14":14,"k15":15,)"
                          R"("k16":16,"k17":17,"k3":33})")
            << u"k3"_s << QByteArray("33");
    }

    void fieldIndexFindsWhatTheObjectFinds() {
        QFETCH(QByteArray, json);
        QFETCH(QString, key);
        QFETCH(QByteArray, expected);

        const LinkedMap object = JsonReader::parse(json).toObject();
        // The index is a temporary and is gone after this statement, yet the field is read below.
        // A field may therefore depend on the object, which is still alive, but not on the index.
        const std::optional<FieldIndex::Field> field = FieldIndex(object).find(key);
        // An empty expected text can stand for "absent" because a field that exists has at least
        // one byte of JSON; even a null is written as "null".
        QCOMPARE(field.has_value(), !expected.isEmpty());
        QCOMPARE(object.contains(key), !expected.isEmpty());
        // For an absent key the two checks above are the whole test, and there is no field to
        // read.
        if (!field)
            return;
        QCOMPARE(field->toValue().toCompactJson(), expected);
        QCOMPARE(field->type(), object.value(key).type());
    }

    void fieldIndexReadsValuesInPlace() {
        const LinkedMap object =
            JsonReader::parse(R"({"t":"Tehran","i":-7,"r":2.5,"b":false,"n":null,)"
                              R"("u":18446744073709551615})")
                .toObject();
        const FieldIndex index(object);
        QCOMPARE(index.find(u"t")->toString(), u"Tehran"_s);
        QCOMPARE(index.find(u"i")->toInteger(), -7);
        // The same field can be read as an integer or as a double.
        QCOMPARE(index.find(u"i")->toDouble(), -7.0);
        QCOMPARE(index.find(u"r")->toDouble(), 2.5);
        QCOMPARE(index.find(u"b")->toBool(), false);
        QVERIFY(index.find(u"n")->isNull());
        // Beyond a signed 64-bit integer: a real, as a JsonValue reads it.
        QCOMPARE(index.find(u"u")->type(), JsonValue::Type::real);
        // The literal is 2^64 - 1. The nearest double is 2^64, and the compiler rounds the
        // expected value the same way, so the two compare equal.
        QCOMPARE(index.find(u"u")->toDouble(), 18446744073709551615.0);
    }

    void fieldIndexOfAMapMadeInCode() {
        // The index has to follow the map's own rule for upper and lower case: here "price" finds
        // "Price", while a parsed object would refuse it.
        LinkedMap object(Qt::CaseInsensitive);
        object.insert(u"Price"_s, JsonValue(1.5));
        object.insert(u"title"_s, JsonValue(u"Rate"_s));
        const FieldIndex index(object);
        QCOMPARE(index.find(u"price")->toDouble(), 1.5);
        QCOMPARE(index.find(u"TITLE")->toString(), u"Rate"_s);
        QVERIFY(!index.find(u"symbol"));
    }

    // JSON has no notation for NaN or infinity, so the writer puts null in their place to keep the
    // output valid. The kind is lost: reading it back gives a null and not a number.
    void nonFiniteRealsAreWrittenAsNull() {
        QCOMPARE(JsonValue(qQNaN()).toCompactJson(), QByteArray("null"));
        // Inside a list the null keeps the position of the value, and the real 2.0 keeps its ".0"
        // beside the integer 1.
        QCOMPARE(JsonValue(JsonList{1, 2.0, -qInf()}).toCompactJson(), QByteArray("[1,2.0,null]"));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc output is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestJsonReader)
#include "tst_json_reader.moc"
