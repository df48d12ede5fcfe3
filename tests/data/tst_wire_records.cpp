/*
 * Checks how JSON answers become typed records and how the records turn back into JSON: board
 * rows, currencies, letters, language settings, errors and candles. Most tests take the same path:
 * object() parses a literal into a LinkedMap, a record's fromJson reads it, and the getters or the
 * compact text of toJson are compared with expected literals. Refused input goes through
 * failureOf(), which turns a thrown FormatError into its message, so the wording is pinned as well
 * as the refusal. The tests share no state and can run singly or in any order.
 */
#include "core/network/http_failure.h"
#include "data/model/currencies_board_response.h"
#include "data/model/currency_model.h"
#include "data/model/error_response.h"
#include "data/model/letter_response.h"
#include "data/model/pref_lang_response.h"
#include "data/model/time_series.h"
#include "utils/extenttion/map_ex.h"
#include "utils/json/format_error.h"
#include "utils/json/json_reader.h"

#include <QMetaProperty>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// Also called inside the lambdas given to failureOf(), so a FormatError raised while parsing would
// be reported there just like one from a record's fromJson.
LinkedMap object(const QByteArray& json) {
    return JsonReader::parse(json).toObject();
}

// The message of the FormatError that read() throws, or "<read>" when it reads.
template <typename Read>
QString failureOf(Read read) {
    // Other exception types pass through and end the test, so a wrong kind of error is not
    // mistaken for the expected refusal.
    try {
        read();
    } catch (const FormatError& error) {
        return error.message();
    }
    // A marker instead of an empty text: when input that should be refused is read after all, the
    // comparison fails and shows why.
    return u"<read>"_s;
}

// Reads a property through the meta-object, as QML does, rather than through the C++ getter. The
// variant must hold a gadget type and the name must be that of a declared property;
// indexOfProperty() gives -1 for an unknown name, which leads to no usable property.
QVariant gadgetProperty(const QVariant& gadget, const char* name) {
    const QMetaObject* meta = gadget.metaType().metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty(name));
    return property.readOnGadget(gadget.constData());
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data: these run first and fill
// the table whose rows are then fed one at a time to the slot of the same name.
class TestWireRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Board rows

    void boardRowWithOnlySymbol() {
        const auto row = CurrenciesBoardResponse::fromJson(object(R"({"symbol":"USD"})"));
        QCOMPARE(row.symbol(), u"USD"_s);
        // The ! asks whether a value is absent, not whether it is zero or false; the JSON compared
        // next has null for these fields, not 0 or false.
        QVERIFY(!row.title() && !row.image() && !row.order() && !row.price() && !row.buyPrice() &&
                !row.sellPrice() && !row.isRegister() && !row.cashGroupId() && !row.cashs() &&
                !row.remittances());
        // Absent fields are written as null rather than left out, so the output has all eleven
        // keys even when one was sent.
        QCOMPARE(row.toJson().toCompactJson(),
                 QByteArray(R"({"title":null,"symbol":"USD","image":null,"order":null,)"
                            R"("price":null,"buyPrice":null,"sellPrice":null,"isRegister":null,)"
                            R"("cashGroupId":null,"cashs":null,"remittances":null})"));
    }

    void boardRowReadsEveryField() {
        // The keys in another order than the table's, with one more.
        const auto row = CurrenciesBoardResponse::fromJson(object(
            R"({"extra":{"ignored":true},"remittances":[{"title":"Transfer","exFee":0.5}],)"
            R"("cashs":[{"title":"Cash A","symbol":"A","price":1,"buyPrice":2,"sellPrice":3,)"
            R"("exFee":null},{"title":"Cash B"}],"cashGroupId":"7","isRegister":true,)"
            R"("sellPrice":59500.5,"buyPrice":59000,"price":59250,"order":2,)"
            "\"image\":\"https://x/usd.png\",\"symbol\":\"USD\",\"title\":\"Dollar\"}"));
        QCOMPARE(row.title(), u"Dollar"_s);
        QCOMPARE(row.image(), u"https://x/usd.png"_s);
        QCOMPARE(row.order(), 2);
        QCOMPARE(row.price(), 59250.0);
        QCOMPARE(row.buyPrice(), 59000.0);
        QCOMPARE(row.sellPrice(), 59500.5);
        QCOMPARE(row.isRegister(), true);
        // The group id is a text in a board row, while CurrencyModel takes it as a number.
        QCOMPARE(row.cashGroupId(), u"7"_s);
        QCOMPARE(row.cashs()->size(), 2);
        QCOMPARE(row.cashs()->at(0).sellPrice(), 3.0);
        // Cash A sends exFee as null and Cash B leaves it out along with its prices; both forms
        // are accepted for a cash.
        QVERIFY(!row.cashs()->at(0).exFee());
        QCOMPARE(row.cashs()->at(1).title(), u"Cash B"_s);
        QCOMPARE(row.remittances()->at(0).exFee(), 0.5);
        // toJson in the order of the table, whatever the order of the answer.
        QCOMPARE(row.toJson().keys(),
                 (QStringList{u"title"_s, u"symbol"_s, u"image"_s, u"order"_s, u"price"_s,
                              u"buyPrice"_s, u"sellPrice"_s, u"isRegister"_s, u"cashGroupId"_s,
                              u"cashs"_s, u"remittances"_s}));
        // Board prices are held as doubles, so a 1 that was sent comes back as 1.0. CurrencyModel
        // differs here and keeps the integer form.
        QCOMPARE(row.cashs()->at(0).toJson().toCompactJson(),
                 QByteArray(R"({"title":"Cash A","symbol":"A","price":1.0,"buyPrice":2.0,)"
                            R"("sellPrice":3.0,"exFee":null})"));
    }

    void integersDropTheFractionTowardsZero_data() {
        QTest::addColumn<QByteArray>("order");
        QTest::addColumn<qint64>("expected");
        QTest::addRow("3.7") << QByteArray("3.7") << qint64(3);
        // Tells truncation from rounding down: -3.7 becomes -3, where a floor would give -4.
        QTest::addRow("-3.7") << QByteArray("-3.7") << qint64(-3);
        QTest::addRow("integer") << QByteArray("12") << qint64(12);
        // Written with a point and an exponent, yet its value is the whole number 1500, so nothing
        // is dropped.
        QTest::addRow("exponent") << QByteArray("1.5e3") << qint64(1500);
    }
    void integersDropTheFractionTowardsZero() {
        QFETCH(QByteArray, order);
        QFETCH(qint64, expected);
        // The number is spliced in as raw JSON text, so the parser sees exactly the spelling given
        // in the row.
        const auto row = CurrenciesBoardResponse::fromJson(object("{\"order\":" + order + "}"));
        QCOMPARE(row.order(), expected);
    }

    // The messages share one form: record name, key in quotes, then the reason. An element of a
    // list adds its index, and a nested record's own message follows the outer part after a colon.
    void unreadableBoardRows_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        QTest::addRow("price as text")
            << QByteArray(R"({"price":"12"})")
            << u"CurrenciesBoardResponse \"price\": expected a number, got a text"_s;
        QTest::addRow("title as number")
            << QByteArray(R"({"title":5})")
            << u"CurrenciesBoardResponse \"title\": expected a text, got a number"_s;
        // 1 is not taken for true; a boolean field accepts no number in its place.
        QTest::addRow("isRegister as number")
            << QByteArray(R"({"isRegister":1})")
            << u"CurrenciesBoardResponse \"isRegister\": expected a boolean, got a number"_s;
        QTest::addRow("cashGroupId as number")
            << QByteArray(R"({"cashGroupId":7})")
            << u"CurrenciesBoardResponse \"cashGroupId\": expected a text, got a number"_s;
        QTest::addRow("cashs as object")
            << QByteArray(R"({"cashs":{}})")
            << u"CurrenciesBoardResponse \"cashs\": expected a list, got an object"_s;
        // Indexes count from zero. The empty object at 0 reads, since a cash needs none of its
        // fields, so the first failure is the 3 at index 1.
        QTest::addRow("cash that is no object")
            << QByteArray(R"({"cashs":[{},3]})")
            << u"CurrenciesBoardResponse \"cashs\"[1]: expected an object, got a number"_s;
        // The row expects both levels in the message: where the element sits in the board row,
        // then which of its own keys failed.
        QTest::addRow("remittance with a text price")
            << QByteArray(R"({"remittances":[{"price":"1"}]})")
            << u"CurrenciesBoardResponse \"remittances\"[0]: Remittances \"price\": expected a "
               "number, got a text"_s;
        // 1e300 is a valid double but far beyond a 64-bit integer, whose limit is about 9.2e18. It
        // is refused, not clamped, and the message shows the parsed number, hence 1e+300 rather
        // than the text as sent.
        QTest::addRow("order out of range")
            << QByteArray(R"({"order":1e300})")
            << u"CurrenciesBoardResponse \"order\": the number 1e+300 is out of the integer "
               "range"_s;
    }
    void unreadableBoardRows() {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        // The cast discards the record, as the message is what counts here. Parsing happens inside
        // the lambda, so it is covered by the same catch.
        QCOMPARE(failureOf([&] { (void)CurrenciesBoardResponse::fromJson(object(json)); }),
                 message);
    }

    void boardRowKeysMatchExactlyUnlessConverted() {
        const LinkedMap answer = object(R"({"Symbol":"USD","BuyPrice":5})");
        const auto exact = CurrenciesBoardResponse::fromJson(answer);
        // A key that differs in case is treated like an unknown one: it is passed over without an
        // error and the field stays absent.
        QVERIFY(!exact.symbol());
        QVERIFY(!exact.buyPrice());
        // Conversion makes the capitalised keys match: the value under "Symbol" is then found as
        // symbol, and "BuyPrice" as buyPrice.
        const auto converted = CurrenciesBoardResponse::fromJson(MapEx::convertToLinkedMap(answer));
        QCOMPARE(converted.symbol(), u"USD"_s);
        QCOMPARE(converted.buyPrice(), 5.0);
    }

    void copyWithReplacesGivenValuesOnly() {
        const auto row = CurrenciesBoardResponse::fromJson(
            object(R"({"title":"Euro","symbol":"EUR","price":10,"buyPrice":9,"order":4,)"
                   R"("cashs":[{"title":"c"}]})"));
        // Comparing the JSON of both records covers all fields at once, so a field that copyWith()
        // forgot to carry over shows up here.
        QCOMPARE(row.copyWith().toJson(), row.toJson());
        // Designated initialisers must follow the order in which the members are declared. The
        // empty list counts as a given value, so it replaces the list of one cash instead of
        // leaving it alone.
        const auto changed =
            row.copyWith({.price = 1.5, .sellPrice = 2.5, .cashs = QList<Cashs>{}});
        QCOMPARE(changed.price(), 1.5);
        QCOMPARE(changed.sellPrice(), 2.5);
        QCOMPARE(changed.buyPrice(), 9.0);
        QCOMPARE(changed.order(), 4);
        QCOMPARE(changed.title(), u"Euro"_s);
        // The list is present but empty, which differs from the absent remittances checked next.
        QVERIFY(changed.cashs()->isEmpty());
        QVERIFY(!changed.remittances());
        // An absent value never clears a field.
        QCOMPARE(row.copyWith({.price = std::nullopt}).price(), 10.0);
        // copyWith() returns a new record; the source still has its price of 10 after copies were
        // made with 1.5 and with no value.
        QCOMPARE(row.price(), 10.0);
    }

    // Cashs and Remittances follow the same rule as the board row: values that are given replace
    // the old ones and the rest stay.
    void quoteCopyWith() {
        const Cashs cash =
            Cashs::fromJson(object(R"({"title":"t","symbol":"s","price":1,"exFee":0.1})"));
        QCOMPARE(cash.copyWith().toJson(), cash.toJson());
        const Cashs changed = cash.copyWith({.buyPrice = 3.0});
        QCOMPARE(changed.buyPrice(), 3.0);
        QCOMPARE(changed.price(), 1.0);
        QCOMPARE(changed.exFee(), 0.1);
        const Remittances remittance = Remittances::fromJson(object(R"({"sellPrice":4})"));
        QCOMPARE(remittance.copyWith({.sellPrice = 5.0}).sellPrice(), 5.0);
    }

    void boardRowReadableFromQml() {
        const auto row = CurrenciesBoardResponse::fromJson(
            object(R"({"symbol":"USD","price":12.5,"cashs":[{"title":"c","buyPrice":3}]})"));
        const QVariant gadget = QVariant::fromValue(row);
        QCOMPARE(gadgetProperty(gadget, "symbol").toString(), u"USD"_s);
        // toString() gives an empty text for an invalid variant too, so this pins what a reader of
        // the text gets, not whether the variant is valid.
        QCOMPARE(gadgetProperty(gadget, "title").toString(), QString());
        QCOMPARE(gadgetProperty(gadget, "price").toDouble(), 12.5);
        // An absent number or boolean must arrive as an invalid variant, which QML sees as
        // undefined. A plain 0 or false would look like a value that was really sent.
        QVERIFY(!gadgetProperty(gadget, "buyPrice").isValid());
        QVERIFY(!gadgetProperty(gadget, "isRegister").isValid());
        // The elements must keep their gadget type inside the list, because gadgetProperty() needs
        // a meta-object to read them.
        const QVariantList cashs = gadgetProperty(gadget, "cashs").toList();
        QCOMPARE(cashs.size(), 1);
        QCOMPARE(gadgetProperty(cashs[0], "buyPrice").toDouble(), 3.0);
        QVERIFY(!gadgetProperty(cashs[0], "price").isValid());
        // Travels in a QVariant, as navigation arguments do.
        QCOMPARE(gadget.value<CurrenciesBoardResponse>().price(), 12.5);
    }

    // Rate-group currencies

    void currencyModelKeepsNumbersAsSent() {
        const auto model = CurrencyModel::fromJson(object(
            R"({"title":"Euro","symbol":"EUR_IST","price":61000,"current":61000.5,"buyPrice":1,)"
            R"("sellPrice":2.0,"isRegister":false,"cashGroupId":3.9,"subCash":true,"exFee":0})"));
        // Whether a number was sent as an integer or with a fraction is part of the value: 61000
        // is an integer, 61000.5 is not.
        QVERIFY(model.price().isInteger());
        QVERIFY(!model.current().isInteger());
        QCOMPARE(model.current().toDouble(), 61000.5);
        // The group id is an integer field, so 3.9 loses its fraction and is written back as 3,
        // unlike the prices around it.
        QCOMPARE(model.cashGroupId(), 3);
        // Spelling survives the round trip: buyPrice goes out as 1 and sellPrice as 2.0, just as
        // they came in.
        QCOMPARE(model.toJson().toCompactJson(),
                 QByteArray(R"({"title":"Euro","symbol":"EUR_IST","price":61000,)"
                            R"("current":61000.5,"buyPrice":1,"sellPrice":2.0,"isRegister":false,)"
                            R"("cashGroupId":3,"subCash":true,"exFee":0})"));
    }

    // Each change ends in a bare key "x", because the test appends :0} to close the object. With
    // the first row the JSON ends in "x":0, leaving exFee out.
    void currencyModelRequiresEveryField_data() {
        QTest::addColumn<QByteArray>("change");
        QTest::addColumn<QString>("message");
        QTest::addRow("without exFee")
            << QByteArray(R"("x")") << u"CurrencyModel \"exFee\": required but missing"_s;
        // Null and missing are told apart in the message, though both are refused.
        QTest::addRow("exFee null")
            << QByteArray(R"("exFee":null,"x")") << u"CurrencyModel \"exFee\": required but null"_s;
        // exFee is missing in this row as well, yet the message names price: the earlier field is
        // reported and reading stops there. The same holds for the cashGroupId row.
        QTest::addRow("price as text")
            << QByteArray(R"("price":"1","x")")
            << u"CurrencyModel \"price\": expected a number, got a text"_s;
        QTest::addRow("cashGroupId as text")
            << QByteArray(R"("cashGroupId":"3","x")")
            << u"CurrencyModel \"cashGroupId\": expected a number, got a text"_s;
    }
    void currencyModelRequiresEveryField() {
        QFETCH(QByteArray, change);
        QFETCH(QString, message);
        // The change takes the place of exFee at the end; a repeated key replaces the earlier
        // value.
        const QByteArray json =
            R"({"title":"t","symbol":"s","price":1,"current":1,"buyPrice":1,)"
            R"("sellPrice":1,"isRegister":true,"cashGroupId":1,"subCash":false,)" +
            change + ":0}";
        QCOMPARE(failureOf([&] { (void)CurrencyModel::fromJson(object(json)); }), message);
    }

    // Letters, languages, errors

    void letterAndPreferredLanguage() {
        const auto letter = LetterResponse::fromJson(
            object("{\"id\":9.9,\"name\":\"n\",\"link\":\"https://x\",\"isActive\":true,"
                   R"("createdAt":"2025-07-03T10:00:00Z","description":null})"));
        // The id takes a fractional number and drops its fraction, as a board row's order does.
        QCOMPARE(letter.id(), 9);
        // The creation time stays the text that was sent; it is not parsed as candle times are, so
        // it is written back unchanged.
        QCOMPARE(letter.createdAt(), u"2025-07-03T10:00:00Z"_s);
        QVERIFY(!letter.description());
        // description was sent as null and image not at all; both are written as null.
        QCOMPARE(letter.toJson().toCompactJson(),
                 QByteArray("{\"id\":9,\"name\":\"n\",\"description\":null,\"link\":\"https://x\","
                            R"("image":null,"isActive":true,"createdAt":"2025-07-03T10:00:00Z"})"));
        QCOMPARE(failureOf([] { (void)LetterResponse::fromJson(object(R"({"isActive":"yes"})")); }),
                 u"LetterResponse \"isActive\": expected a boolean, got a text"_s);

        const auto language =
            PrefLangResponse::fromJson(object(R"({"currency":"EUR","lang":"de"})"));
        QCOMPARE(language.lang(), u"de"_s);
        // lang comes first in the output although currency was sent first.
        QCOMPARE(language.toJson().toCompactJson(),
                 QByteArray(R"({"lang":"de","currency":"EUR"})"));
    }

    void errorResponseWithNestedError() {
        const auto error = ErrorResponse::fromJson(
            object(R"({"path":"/p","error":{"message":"m","statusCode":400},"statusCode":400})"));
        QCOMPARE(error.statusCode(), 400);
        QCOMPARE(error.error()->message(), u"m"_s);
        // The text to display comes from the nested error record.
        QCOMPARE(error.displayMessage(), u"m"_s);
        QCOMPARE(error.toJson().toCompactJson(),
                 QByteArray(R"({"statusCode":400,"timestamp":null,"path":"/p",)"
                            R"("error":{"statusCode":400,"message":"m","error":null}})"));
        // fromJson is strict about a text under "error"; fromHttpFailure copes with such a body,
        // as its "error as text" row shows.
        QCOMPARE(failureOf([] { (void)ErrorResponse::fromJson(object(R"({"error":"text"})")); }),
                 u"ErrorResponse \"error\": expected an object, got a text"_s);
        // With no error record inside, the result is an empty text rather than a failure.
        QCOMPARE(ErrorResponse().displayMessage(), QString());
    }

    // The rows pin which key wins. message beats detail even when detail was sent first, and
    // error_description beats errorMessage, so the order of the keys in the answer does not
    // decide.
    void extractMessageFromMap_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected"); // "<absent>" for none
        QTest::addRow("message first") << QByteArray(R"({"detail":"d","message":"m"})") << u"m"_s;
        QTest::addRow("msg") << QByteArray(R"({"msg":"x"})") << u"x"_s;
        QTest::addRow("detail") << QByteArray(R"({"detail":"d"})") << u"d"_s;
        QTest::addRow("error_description")
            << QByteArray(R"({"error_description":"e","errorMessage":"f"})") << u"e"_s;
        QTest::addRow("errorMessage") << QByteArray(R"({"errorMessage":"f"})") << u"f"_s;
        // A null does not end the search; the next key that has a value is used.
        QTest::addRow("null skipped") << QByteArray(R"({"message":null,"msg":"x"})") << u"x"_s;
        QTest::addRow("number as text") << QByteArray(R"({"message":42})") << u"42"_s;
        // A value that is no text is still usable: a number becomes its digits and an object its
        // compact JSON.
        QTest::addRow("object as text") << QByteArray(R"({"detail":{"a":1}})") << u"{\"a\":1}"_s;
        QTest::addRow("nested message")
            << QByteArray(R"({"error":{"detail":"d","message":"m"}})") << u"m"_s;
        QTest::addRow("nested detail") << QByteArray(R"({"error":{"detail":"d"}})") << u"d"_s;
        QTest::addRow("nested error") << QByteArray(R"({"error":{"error":"e"}})") << u"e"_s;
        // An object under "error" is searched for a message, but a plain text there is not taken
        // as one.
        QTest::addRow("error text is no message")
            << QByteArray(R"({"error":"Not Found"})") << u"<absent>"_s;
        QTest::addRow("nothing") << QByteArray(R"({"status":1})") << u"<absent>"_s;
    }
    void extractMessageFromMap() {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        // The marker keeps "no message found" apart from a message that is empty.
        QCOMPARE(ErrorResponse::_extractMessageFromMap(object(json)).value_or(u"<absent>"_s),
                 expected);
    }

    // The path shows which way a result was made. It is null when the body itself was read as an
    // error record, and "/p" when the record was put together from the failure.
    void fromHttpFailure_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body"); // JSON of the decoded body; empty for none
        QTest::addColumn<QString>("failureMessage");
        QTest::addColumn<QByteArray>("expected"); // toJson of the result
        // The body's own 418 stands, not the HTTP status 404, and the failure's path is not filled
        // in.
        QTest::addRow("error record as sent")
            << 404 << QByteArray(R"({"statusCode":418,"error":{"message":"gone"},"extra":1})")
            << u"The finance service answered with status 404."_s
            << QByteArray(R"({"statusCode":418,"timestamp":null,"path":null,)"
                          R"("error":{"statusCode":null,"message":"gone","error":null}})");
        // No field of the record is required, so any object without a field of the wrong type
        // reads. The outcome is a record of nulls, without the status 400.
        QTest::addRow("object without any key of the record")
            << 400 << QByteArray(R"({"unrelated":true})") << u"m"_s
            << QByteArray(R"({"statusCode":null,"timestamp":null,"path":null,"error":null})");
        // The text under "error" makes the body unreadable as a record. One is built instead:
        // status and path from the failure, the message from the body, and the text kept in the
        // nested error.
        QTest::addRow("error as text")
            << 404 << QByteArray(R"({"error":"Not Found","message":"No such rate"})") << u"m"_s
            << QByteArray(
                   R"({"statusCode":404,"timestamp":null,"path":"/p",)"
                   R"("error":{"statusCode":404,"message":"No such rate","error":"Not Found"}})");
        // The failure's message "m" is not used to fill the gap: an object body without a message
        // gives null. The 7 under "error" is kept as text.
        QTest::addRow("unreadable without message")
            << 500 << QByteArray(R"({"error":7,"statusCode":"x"})") << u"m"_s
            << QByteArray(R"({"statusCode":500,"timestamp":null,"path":"/p",)"
                          R"("error":{"statusCode":500,"message":null,"error":"7"}})");
        // The body is a JSON string that itself holds JSON. Parsing it once gives a text, and that
        // text is then read as a record of its own.
        QTest::addRow("text holding an error record")
            << 500 << QByteArray("\"{\\\"error\\\":{\\\"message\\\":\\\"inner\\\"}}\"") << u"m"_s
            << QByteArray(R"({"statusCode":null,"timestamp":null,"path":null,)"
                          R"("error":{"statusCode":null,"message":"inner","error":null}})");
        // A text that is not JSON becomes the message as it stands, tags included.
        QTest::addRow("html text")
            << 503 << QByteArray(R"("<html><b>down</b></html>")") << u"m"_s
            << QByteArray(
                   R"({"statusCode":503,"timestamp":null,"path":"/p",)"
                   R"("error":{"statusCode":503,"message":"<html><b>down</b></html>","error":null}})");
        // The inner object fails as a record because its "error" is a text. The whole text then
        // becomes the message, whereas the same kind of object sent directly is taken apart by
        // key.
        QTest::addRow("text holding an unreadable object")
            << 500 << QByteArray("\"{\\\"error\\\":\\\"x\\\"}\"") << u"m"_s
            << QByteArray(R"({"statusCode":500,"timestamp":null,"path":"/p",)"
                          "\"error\":{\"statusCode\":500,\"message\":\"{\\\"error\\\":\\\"x\\\"}\","
                          "\"error\":null}}");
        // A list is neither object nor text, so here the failure's own message is used.
        QTest::addRow("list body")
            << 500 << QByteArray("[1]") << u"The finance service answered with status 500."_s
            << QByteArray(R"({"statusCode":500,"timestamp":null,"path":"/p","error":{)"
                          "\"statusCode\":500,\"message\":\"The finance service answered with "
                          "status 500.\",\"error\":null}}");
    }
    void fromHttpFailure() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, failureMessage);
        QFETCH(QByteArray, expected);
        // Body and status are what the cases vary; content type, request and URL are left empty.
        const HttpResponse response{.statusCode = status,
                                    .body = JsonReader::parse(body),
                                    .contentType = {},
                                    .request = {},
                                    .url = {}};
        const HttpFailure failure(HttpFailure::Kind::badResponse, u"/p"_s, failureMessage,
                                  response);
        QCOMPARE(ErrorResponse::fromHttpFailure(failure).toJson().toCompactJson(), expected);
    }

    // Without an HTTP response there is no status to report, so path and message come from the
    // failure alone.
    void fromHttpFailureWithoutAnswer() {
        const HttpFailure refused(HttpFailure::Kind::connectionError, u"/p"_s,
                                  u"The finance service cannot be reached: refused"_s);
        const ErrorResponse error = ErrorResponse::fromHttpFailure(refused);
        QVERIFY(!error.statusCode());
        QCOMPARE(error.path(), u"/p"_s);
        QCOMPARE(error.displayMessage(), u"The finance service cannot be reached: refused"_s);
        // With neither a response nor a message, a fixed text stands in, so there is still
        // something to display.
        const HttpFailure unknown(HttpFailure::Kind::unknown, u"/p"_s, std::nullopt);
        QCOMPARE(ErrorResponse::fromHttpFailure(unknown).displayMessage(), u"Unknown error"_s);
    }

    // Time series

    void candlePrices_data() {
        QTest::addColumn<QByteArray>("open");
        QTest::addColumn<double>("expected");
        // The comma is a decimal separator here, not a thousands mark: "65432,10" reads as
        // 65432.1.
        QTest::addRow("text with comma") << QByteArray(R"("65432,10")") << 65432.1;
        QTest::addRow("text") << QByteArray(R"("1.5")") << 1.5;
        QTest::addRow("number") << QByteArray("7") << 7.0;
    }
    void candlePrices() {
        QFETCH(QByteArray, open);
        QFETCH(double, expected);
        // open is appended as raw JSON, which is why the rows bring their own quotes when the
        // price is a text.
        const auto candle = TimeSeriesValues::fromJson(
            object(R"({"datetime":"2025-07-03","high":1,"low":1,"close":1,"open":)" + open + "}"));
        QCOMPARE(candle.open(), expected);
    }

    void unreadableCandles_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        // A null price is turned down as an invalid number, while a price that is left out is
        // reported as missing, as the next row shows.
        QTest::addRow("open null") << QByteArray(R"({"datetime":"2025-07-03","open":null})")
                                   << u"TimeSeriesValues \"open\": Invalid double value: null"_s;
        QTest::addRow("high missing")
            << QByteArray(R"({"datetime":"2025-07-03","open":1,"low":1,"close":1})")
            << u"TimeSeriesValues \"high\": required but missing"_s;
        // A comma and a point together do not form a number, and the message repeats the text as
        // it was sent.
        QTest::addRow("close unreadable")
            << QByteArray(R"({"datetime":"2025-07-03","open":1,"high":1,"low":1,"close":"1,2.3"})")
            << u"TimeSeriesValues \"close\": Invalid double value: 1,2.3"_s;
        // The prices are missing too, but datetime is the field reported, so it is checked ahead
        // of them.
        QTest::addRow("datetime as number")
            << QByteArray(R"({"datetime":20250703})")
            << u"TimeSeriesValues \"datetime\": expected a text, got a number"_s;
        QTest::addRow("datetime not a date")
            << QByteArray(R"({"datetime":"yesterday"})")
            << u"TimeSeriesValues \"datetime\": not a date-time: \"yesterday\""_s;
    }
    void unreadableCandles() {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        QCOMPARE(failureOf([&] { (void)TimeSeriesValues::fromJson(object(json)); }), message);
    }

    // A time without a zone stays local and its ISO form has no suffix; one with a zone is
    // converted to UTC and ends in Z. The local rows build their expected value in local time too,
    // so they do not depend on the machine's zone.
    void candleTimes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        QTest::addColumn<QString>("iso");
        const QDate day(2025, 7, 3);
        QTest::addRow("local with space")
            << u"2025-07-03 14:00:00"_s << QDateTime(day, QTime(14, 0), Qt::LocalTime)
            << u"2025-07-03T14:00:00.000"_s;
        QTest::addRow("UTC") << u"2025-07-03T14:00:00Z"_s << QDateTime(day, QTime(14, 0), Qt::UTC)
                             << u"2025-07-03T14:00:00.000Z"_s;
        QTest::addRow("date only") << u"2025-07-03"_s << QDateTime(day, QTime(0, 0), Qt::LocalTime)
                                   << u"2025-07-03T00:00:00.000"_s;
        QTest::addRow("compact") << u"20250703T1405"_s
                                 << QDateTime(day, QTime(14, 5), Qt::LocalTime)
                                 << u"2025-07-03T14:05:00.000"_s;
        // Minutes may be left out and count as zero. A lower-case z is accepted, although a
        // lower-case t between date and time is refused further down.
        QTest::addRow("hours only, lower-case z")
            << u"2025-07-03T14z"_s << QDateTime(day, QTime(14, 0), Qt::UTC)
            << u"2025-07-03T14:00:00.000Z"_s;
        // The offset is subtracted to reach UTC: 14:00 minus 3:30 is 10:30.
        QTest::addRow("offset to UTC")
            << u"2025-07-03T14:00:00+03:30"_s << QDateTime(day, QTime(10, 30), Qt::UTC)
            << u"2025-07-03T10:30:00.000Z"_s;
        // Subtracting a negative offset adds it: 23:00 plus two hours is 01:00 on the next day,
        // hence 4 July.
        QTest::addRow("negative offset, hours only")
            << u"2025-07-03T23:00-02"_s << QDateTime(QDate(2025, 7, 4), QTime(1, 0), Qt::UTC)
            << u"2025-07-04T01:00:00.000Z"_s;
        // QDateTime holds milliseconds, so the expected value stops at 123. The remaining digits,
        // 456, can be checked only through the ISO text.
        QTest::addRow("microseconds")
            << u"2025-07-03T14:00:00.123456Z"_s << QDateTime(day, QTime(14, 0, 0, 123), Qt::UTC)
            << u"2025-07-03T14:00:00.123456Z"_s;
        // Digits past the sixth are cut off, not rounded: .5000009 becomes .500000, while rounding
        // would give .500001. Microseconds of zero are then left out, which gives .500.
        QTest::addRow("comma fraction, beyond microseconds")
            << u"2025-07-03T14:00:00,5000009"_s
            << QDateTime(day, QTime(14, 0, 0, 500), Qt::LocalTime) << u"2025-07-03T14:00:00.500"_s;
    }
    void candleTimes() {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        QFETCH(QString, iso);
        // The map is filled directly, without going through the parser, and the four prices are
        // there because a candle cannot be read without them.
        LinkedMap json;
        json.insert(u"datetime"_s, text);
        for (const auto& key : {u"open"_s, u"high"_s, u"low"_s, u"close"_s})
            json.insert(key, 1);
        const auto candle = TimeSeriesValues::fromJson(json);
        QCOMPARE(candle.datetime(), expected);
        // Two QDateTime values for the same instant compare equal even if one is local and the
        // other UTC, so the kind of time needs its own check.
        QCOMPARE(candle.datetime().timeSpec(), expected.timeSpec());
        QCOMPARE(candle.toJson().value(u"datetime").toString(), iso);
    }

    void refusedCandleTimes_data() {
        QTest::addColumn<QString>("text");
        QTest::addRow("lower-case t") << u"2025-07-03t14:00"_s;
        QTest::addRow("two spaces") << u"2025-07-03  14:00"_s;
        QTest::addRow("month 13") << u"2025-13-03"_s;
        // The shape is right but the day does not exist; such a date is refused rather than rolled
        // over into March.
        QTest::addRow("30 February") << u"2025-02-30"_s;
        QTest::addRow("25 o'clock") << u"2025-07-03T25:00"_s;
        // A zone is accepted only after a time, so a bare date followed by Z is refused.
        QTest::addRow("zone without time") << u"2025-07-03Z"_s;
        QTest::addRow("space before zone") << u"2025-07-03T14:00 Z"_s;
        QTest::addRow("one-digit hour") << u"2025-07-03T4:00"_s;
        QTest::addRow("two-digit year") << u"25-07-03"_s;
        // Unicode counts these as digits as well, so a check for digits in general would let them
        // through.
        QTest::addRow("Arabic-Indic digits") << u"٢٠٢٥-٠٧-٠٣"_s;
        // In UTC these fall outside the four-digit years the ISO form writes.
        QTest::addRow("zone moves it past year 9999") << u"9999-12-31T23:30-01:00"_s;
        // 00:30 minus one hour is 23:30 on the day before, which lies ahead of year 1.
        QTest::addRow("zone moves it before year 1") << u"0001-01-01T00:30+01:00"_s;
    }
    void refusedCandleTimes() {
        QFETCH(QString, text);
        // Parsing directly, without a record around it, leaves out the record name and key, so the
        // message begins with the reason. Its end is not compared.
        QVERIFY(failureOf([&] {
                    (void)PreciseDateTime::parse(text);
                }).startsWith(u"not a date-time"_s));
    }

    void timeSeriesResponse() {
        // One candle mixes the accepted price spellings: a text with a comma, a text with a point
        // and a plain number.
        const auto response = TimeSeriesResponse::fromJson(object(
            R"({"status":"ok","meta":{"symbol":"EUR/USD","currency_base":"Euro","type":"fx"},)"
            R"("values":[{"datetime":"2025-07-03 14:00:00","open":"1,1","high":"1.2","low":1,"close":1.15}]})"));
        QCOMPARE(response.status(), u"ok"_s);
        // The key on the wire is currency_base, while the getter is currencyBase.
        QCOMPARE(response.meta()->currencyBase(), u"Euro"_s);
        QCOMPARE(response.values()->size(), 1);
        QCOMPARE(response.values()->at(0).open(), 1.1);
        // The output is normalised rather than echoed: meta comes before status, missing meta
        // fields are null, the date gets a T and milliseconds, and a low of 1 becomes 1.0.
        QCOMPARE(response.toJson().toCompactJson(),
                 QByteArray(R"({"meta":{"symbol":"EUR/USD","interval":null,"currency_base":"Euro",)"
                            R"("currency_quote":null,"exchange":null,"type":"fx"},"values":[{)"
                            R"("datetime":"2025-07-03T14:00:00.000","open":1.1,"high":1.2,)"
                            R"("low":1.0,"close":1.15}],"status":"ok"})"));
        // The message leads through both levels, from the element's index in values to the key
        // that failed inside it.
        QCOMPARE(failureOf([] {
                     (void)TimeSeriesResponse::fromJson(object(R"({"values":[{"datetime":"x"}]})"));
                 }),
                 u"TimeSeriesResponse \"values\"[0]: TimeSeriesValues \"datetime\": not a "
                 "date-time: \"x\""_s);
    }

    void timeSeriesRequest() {
        QCOMPARE(TimeSeriesRequest().toJson().toCompactJson(),
                 QByteArray(R"({"symbol":null,"interval":null,"range":null})"));
        // All three fields are texts, range included, so 25 is sent in quotes.
        const TimeSeriesRequest request(
            {.symbol = u"EUR/USD"_s, .interval = u"1h"_s, .range = u"25"_s});
        QCOMPARE(request.toJson().toCompactJson(),
                 QByteArray(R"({"symbol":"EUR/USD","interval":"1h","range":"25"})"));
        const QVariant gadget = QVariant::fromValue(request);
        QCOMPARE(gadgetProperty(gadget, "symbol").toString(), u"EUR/USD"_s);
        // The request comes back out of the variant as its own type with its values intact.
        QCOMPARE(gadget.value<TimeSeriesRequest>().range(), u"25"_s);
    }
};

// Runs on a QCoreApplication, so no display is needed; the checks on QML access go through the
// meta-object and start no engine.
QTEST_GUILESS_MAIN(TestWireRecords)
#include "tst_wire_records.moc"
