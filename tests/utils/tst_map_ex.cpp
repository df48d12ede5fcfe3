/*
 * Checks that a map parsed from JSON comes out of the conversion with keys that match regardless
 * of case, while their order and spelling stay as they were. Most tests send JSON text through one
 * helper, which parses and converts it, then look keys up in another case than the text used. The
 * rest pin down the limits: what passes through unchanged, which list is refused, and that the
 * source map is not altered.
 */
#include "utils/extenttion/map_ex.h"
#include "utils/json/format_error.h"
#include "utils/json/json_reader.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Every text given here has an object at its root. The last test does without this helper because
// it must still hold the map from before the conversion.
LinkedMap convert(const QByteArray& json) {
    return MapEx::convertToLinkedMap(JsonReader::parse(json).toObject());
}

} // namespace

class TestMapEx : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keysIgnoreCaseAndKeepTheirOrderAndSpelling() {
        const LinkedMap map = convert(R"({"Zeta":1,"buyPrice":2,"ALPHA":3})");
        QCOMPARE(map.keyCaseSensitivity(), Qt::CaseInsensitive);
        QCOMPARE(map.keys(), (QStringList{u"Zeta"_s, u"buyPrice"_s, u"ALPHA"_s}));
        QCOMPARE(map.value(u"BuyPrice").toInteger(), 2);
        QCOMPARE(map.value(u"buyprice").toInteger(), 2);
        QCOMPARE(map.value(u"alpha").toInteger(), 3);
        QVERIFY(!map.contains(u"beta"));
    }

    // Keys that differ in case alone fall together: "Price":1 takes the first place, then
    // "PRICE":2 and "price":3 overwrite its value, leaving "Price":3 ahead of "other".
    void laterDuplicateReplacesTheValueUnderTheEarlierSpelling() {
        const LinkedMap map = convert(R"({"Price":1,"other":0,"PRICE":2,"price":3})");
        QCOMPARE(map.keys(), (QStringList{u"Price"_s, u"other"_s}));
        QCOMPARE(map.value(u"price").toInteger(), 3);
        QCOMPARE(map.toCompactJson(), QByteArray(R"({"Price":3,"other":0})"));
    }

    void convertsNestedObjectsAndListsOfObjects() {
        const LinkedMap map = convert(
            R"({"Meta":{"Symbol":"EUR","Inner":{"Deep":true}},"Values":[{"Open":1},{"OPEN":2}]})");
        const LinkedMap meta = map.value(u"meta").toObject();
        QCOMPARE(meta.keyCaseSensitivity(), Qt::CaseInsensitive);
        QCOMPARE(meta.value(u"symbol").toString(), u"EUR"_s);
        QCOMPARE(meta.value(u"inner").toObject().value(u"deep").toBool(), true);
        const JsonList values = map.value(u"values").toList();
        QCOMPARE(values.size(), 2);
        QCOMPARE(values[0].toObject().value(u"open").toInteger(), 1);
        QCOMPARE(values[1].toObject().value(u"Open").toInteger(), 2);
    }

    void leavesOtherValuesUnchanged_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addRow("list of numbers") << QByteArray("[1,2]");
        QTest::addRow("empty list") << QByteArray("[]");
        // The object in second place does not make this a list of objects: the list starts with a
        // number, so it stays whole and "A" keeps its exact matching.
        QTest::addRow("list starting with a number") << QByteArray(R"([1,{"A":1}])");
        QTest::addRow("text") << QByteArray(R"("Text")");
        QTest::addRow("null") << QByteArray("null");
    }
    void leavesOtherValuesUnchanged() {
        QFETCH(QByteArray, value);
        const LinkedMap map = convert("{\"v\":" + value + "}");
        // Equal includes the key matching: an object inside would still match keys exactly.
        QCOMPARE(map.value(u"v"), JsonReader::parse(value));
    }

    // The reverse order of the mixed list above: a first element that is an object commits the
    // list to conversion, so the 2 at index 1 is an error, and the message names that place.
    void listOfObjectsWithALaterNonObjectFails() {
        try {
            (void)convert(R"({"values":[{"a":1},2]})");
            QFAIL("converted");
        } catch (const FormatError& error) {
            QVERIFY2(error.message().contains(u"\"values\"[1]"_s), qPrintable(error.message()));
        }
    }

    void sourceIsLeftAsItWas() {
        const LinkedMap source = JsonReader::parse(R"({"A":{"B":1}})").toObject();
        (void)MapEx::convertToLinkedMap(source);
        // Lookups in the wrong case must still miss, at the top and one level down; a conversion
        // that changed the source in place would make them succeed.
        QVERIFY(!source.contains(u"a"));
        QVERIFY(!source.value(u"A").toObject().contains(u"b"));
    }
};

QTEST_GUILESS_MAIN(TestMapEx)
#include "tst_map_ex.moc"
