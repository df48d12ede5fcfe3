// Reading a board answer of 10 000 rows, each with cash and remittance quotes, from its bytes
// into records, against QJsonDocument::fromJson of the same bytes alone. The goal is at most
// half the time of QJsonDocument.
#include "data/model/currencies_board_response.h"
#include "utils/json/json_reader.h"

#include <QJsonDocument>
#include <QTest>

namespace {

constexpr int rowCount = 10'000;

QByteArray quote(const QByteArray& title, int i, bool withFee) {
    return "{\"title\":\"" + title + R"(","symbol":"Q)" + QByteArray::number(i) +
           "\",\"price\":" + QByteArray::number(60000 + i) + R"(.25,"buyPrice":)" +
           QByteArray::number(59000 + i) + R"(,"sellPrice":)" + QByteArray::number(61000 + i) +
           R"(.5,"exFee":)" + (withFee ? QByteArray("0.75") : QByteArray("null")) + "}";
}

// The shape the finance service sends: every field of a row, three cash and two remittance
// quotes.
QByteArray boardAnswer() {
    QByteArray json = "[";
    for (int i = 0; i < rowCount; ++i) {
        if (i > 0)
            json += ',';
        json += "{\"title\":\"Rate " + QByteArray::number(i) + R"(","symbol":"SYM)" +
                QByteArray::number(i) + "\",\"image\":\"https://cdn.zolvek.app/icons/" +
                QByteArray::number(i % 50) + ".png\",\"order\":" + QByteArray::number(i) +
                R"(,"price":)" + QByteArray::number(1000 + i) + R"(.5,"buyPrice":)" +
                QByteArray::number(990 + i) + R"(,"sellPrice":)" + QByteArray::number(1010 + i) +
                R"(.25,"isRegister":)" + (i % 3 == 0 ? "true" : "false") + ",\"cashGroupId\":\"" +
                QByteArray::number(i % 7) + "\",\"cashs\":[" + quote("Cash Tehran", i, true) + ',' +
                quote("Cash Dubai", i, false) + ',' + quote("Cash Istanbul", i, true) +
                R"(],"remittances":[)" + quote("Transfer Europe", i, true) + ',' +
                quote("Transfer Asia", i, false) + "]}";
    }
    json += ']';
    return json;
}

// What the data path does with a board answer: decode the body, read every row.
QList<CurrenciesBoardResponse> readBoard(const QByteArray& bytes) {
    const JsonList rows = JsonReader::parse(bytes).toList();
    QList<CurrenciesBoardResponse> records;
    records.reserve(rows.size());
    for (const JsonValue& row : rows)
        records.append(CurrenciesBoardResponse::fromJson(row.toObject()));
    return records;
}

} // namespace

class BenchBoardParse : public QObject {
    Q_OBJECT

private:
    QByteArray m_bytes;

private Q_SLOTS:
    void initTestCase() {
        m_bytes = boardAnswer();
        qInfo("board answer: %d rows, %.1f MB", rowCount, double(m_bytes.size()) / 1e6);
        const auto records = readBoard(m_bytes);
        QCOMPARE(records.size(), rowCount);
        QCOMPARE(records.last().cashs()->size(), 3);
        QCOMPARE(records.last().remittances()->at(1).title(), QStringLiteral("Transfer Asia"));
    }

    void qJsonDocumentAlone() {
        QBENCHMARK {
            const QJsonDocument document = QJsonDocument::fromJson(m_bytes);
            QVERIFY(document.isArray());
        }
    }

    void bytesToRecords() {
        QBENCHMARK {
            const auto records = readBoard(m_bytes);
            QCOMPARE(records.size(), rowCount);
        }
    }

    // For the record: the two halves of bytesToRecords, the parse and the reading of the records
    // from the parsed document.
    void bytesToJsonValues() {
        QBENCHMARK {
            const JsonValue value = JsonReader::parse(m_bytes);
            QVERIFY(value.isList());
        }
    }

    void jsonValuesToRecords() {
        const JsonList rows = JsonReader::parse(m_bytes).toList();
        QBENCHMARK {
            QList<CurrenciesBoardResponse> records;
            records.reserve(rows.size());
            for (const JsonValue& row : rows)
                records.append(CurrenciesBoardResponse::fromJson(row.toObject()));
            QCOMPARE(records.size(), rowCount);
        }
    }
};

QTEST_GUILESS_MAIN(BenchBoardParse)
#include "bench_board_parse.moc"
