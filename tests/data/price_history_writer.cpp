// Records answers through the program's price history store in a loop until it is killed. Answer
// n has rows R0 to R29 priced n * 100 + i, received n seconds after a fixed moment; it prints
// "written n" once the store has it, and goes on from the last answer it finds in the file.
#include "data/history/price_history_store.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

const QDateTime start(QDate(2026, 12, 17), QTime(8, 0), Qt::UTC);

HistoryAnswer answerNumber(qint64 n) {
    HistoryAnswer answer{.receivedAt = start.addSecs(n), .quotes = {}, .rates = {}};
    answer.rates.setRate(CurrencyConvertorType::toman, 1);
    answer.rates.setRate(CurrencyConvertorType::dollar, 90000 + double(n));
    for (int i = 0; i < 30; ++i) {
        answer.quotes.append({.symbol = u"R%1"_s.arg(i),
                              .title = u"Row %1"_s.arg(i),
                              .price = double(n * 100 + i),
                              .buy = double(n * 100 + i + 1),
                              .sell = std::nullopt});
    }
    return answer;
}

QCoro::Task<int> writeForever(PriceHistoryStore& store) {
    if (co_await store.opened() != HistoryProblem::none) {
        std::fputs("the store cannot be opened\n", stderr);
        co_return 1;
    }
    const QList<HistoryPoint> last = co_await store.pricesSince(u"R0"_s, start);
    for (qint64 n = last.isEmpty() ? 1 : qint64(last.constFirst().price) / 100 + 1;; ++n) {
        if (!co_await store.record(answerNumber(n))) {
            std::fprintf(stderr, "answer %lld was dropped\n", n);
            co_return 1;
        }
        std::printf("written %lld\n", n);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    PriceHistoryStore store;
    return QCoro::waitFor(writeForever(store));
}
