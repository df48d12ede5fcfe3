/*
 * Saves alert rules to JSON files in a temporary directory and loads them again, covering good
 * files, damaged ones, files of a newer format and a path that cannot be written. Loading returns
 * the rules with a problem code, and what load finds governs what follows: a damaged file is moved
 * aside and saving goes on, while a newer one blocks saving. Saves are coroutines and are awaited
 * before the file is checked. The tests share one directory, so each uses file names of its own.
 */
#include "data/alerts/alert_rule_store.h"
#include "utils/json/format_error.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

namespace {

// The seconds matter: this moment is passed to load and becomes the suffix of a damaged file's new
// name.
const QDateTime now = QDateTime(QDate(2026, 12, 17), QTime(22, 5, 30), Qt::UTC);

// Together the two rules cover the line and move kinds, with fractional numbers, a past firing, a
// pause and a missing row, so a value lost in saving shows up in the comparison. The line rule
// comes first, and one test relies on that when it drops the last.
QList<AlertRule> someRules() {
    AlertRule line{.id = u"a1"_s,
                   .symbol = u"USD"_s,
                   .kind = AlertKind::above,
                   .field = PriceField::sell,
                   .unit = CurrencyConvertorType::toman,
                   .line = 90'000.5,
                   .createdAt = now.addDays(-2),
                   .state = {}};
    line.state = {.armed = false,
                  .firedAt = now.addSecs(-3600),
                  .firedValue = 90'412.25,
                  .rowMissing = false};
    AlertRule move{.id = u"a2"_s,
                   .symbol = u"BTC"_s,
                   .kind = AlertKind::move,
                   .unit = CurrencyConvertorType::tether,
                   .percent = 2.5,
                   .direction = AlertDirection::down,
                   .window = AlertWindow::oneHour,
                   .paused = true,
                   .createdAt = now.addDays(-1),
                   .state = {}};
    move.state.rowMissing = true;
    return {line, move};
}

template <typename T>
T await(QCoro::Task<T> task) {
    return QCoro::waitFor(std::move(task));
}

// True means that the whole array was accepted. The file is closed when the object goes out of
// scope, so a store can read it straight after the call.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened and an empty one both give an empty array.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestAlertRuleStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(m_dir.isValid()); }

    void theRulesComeBackAsTheyWereSaved() {
        // The folder "round" does not exist yet, so this path also checks that save creates it.
        const QString path = m_dir.filePath(u"round/alerts.json"_s);
        AlertRuleStore store(path);
        QVERIFY(store.load(now).value.isEmpty()); // no file yet: no rules, no problem
        QVERIFY(await(store.save(someRules())));
        // A second store object does the loading, so the rules must come from the disk and not
        // from the memory of the first.
        const AlertRuleStore::Loaded loaded = AlertRuleStore(path).load(now);
        QCOMPARE(loaded.problem, AlertRuleStore::Problem::none);
        QCOMPARE(loaded.value, someRules());
        QVERIFY(readFile(path).startsWith(R"({"format":1,"rules":[)"));
    }

    void theNewestSaveWins() {
        const QString path = m_dir.filePath(u"overlap.json"_s);
        AlertRuleStore store(path);
        QList<AlertRule> newer = someRules();
        newer.removeLast();
        // Both saves are started before either is awaited, and they are then awaited in reverse.
        // The list passed last has to be the one in the file, whichever task is waited for first.
        auto first = store.save(someRules());
        auto second = store.save(newer);
        QVERIFY(await(std::move(second)));
        QVERIFY(await(std::move(first)));
        QCOMPARE(AlertRuleStore(path).load(now).value, newer);
    }

    void aDamagedFileIsKeptBeside_data() {
        QTest::addColumn<QByteArray>("bytes");
        // Encoding touches no file, so the path is a placeholder. Cutting nine bytes off the end
        // leaves the JSON unclosed.
        QTest::addRow("truncated") << AlertRuleStore(u"x"_s).encode(someRules()).chopped(9);
        // The length is given because the first byte is zero, where a plain C string would end.
        QTest::addRow("garbage") << QByteArray("\x00\x13 not json", 12);
        QTest::addRow("not an object") << QByteArray("[1,2]");
        // A format number below the current 1 counts as damage, unlike a higher one, which is left
        // in place.
        QTest::addRow("older format") << QByteArray(R"({"format":0,"rules":[]})");
        QTest::addRow("rule without a symbol") << QByteArray(
            R"({"format":1,"rules":[{"id":"x","kind":"above","field":"price","unit":"TMN",)"
            R"("line":5,"paused":false,"createdAt":"2026-12-01T00:00:00Z","state":{}}]})");
        QTest::addRow("line of zero") << QByteArray(
            R"({"format":1,"rules":[{"id":"x","symbol":"USD","kind":"above","field":"price",)"
            R"("unit":"TMN","line":0,"paused":false,"createdAt":"2026-12-01T00:00:00Z",)"
            R"("state":{}}]})");
        QTest::addRow("unknown unit") << QByteArray(
            R"({"format":1,"rules":[{"id":"x","symbol":"USD","kind":"above","field":"price",)"
            R"("unit":"GBP","line":5,"paused":false,"createdAt":"2026-12-01T00:00:00Z",)"
            R"("state":{}}]})");
        QTest::addRow("percent beyond 1000") << QByteArray(
            R"({"format":1,"rules":[{"id":"x","symbol":"USD","kind":"move","field":"price",)"
            R"("unit":"TMN","percent":1001,"direction":"up","window":"1h","paused":false,)"
            R"("createdAt":"2026-12-01T00:00:00Z","state":{}}]})");
    }
    void aDamagedFileIsKeptBeside() {
        QFETCH(QByteArray, bytes);
        // The row's name goes into the file name, so rows sharing the directory do not find each
        // other's files.
        const QString path =
            m_dir.filePath(u"damaged-%1.json"_s.arg(QString::fromUtf8(QTest::currentDataTag())));
        QVERIFY(writeFile(path, bytes));
        AlertRuleStore store(path);
        const AlertRuleStore::Loaded loaded = store.load(now);
        QCOMPARE(loaded.problem, AlertRuleStore::Problem::damaged);
        QVERIFY(loaded.value.isEmpty());
        QCOMPARE(loaded.keptAs, path + u".damaged-20261217T220530Z"_s);
        QCOMPARE(readFile(loaded.keptAs), bytes);
        // The damaged file was moved and not copied, which frees the path for the save below.
        QVERIFY(!QFile::exists(path));
        // The rules start anew in the file's place.
        QVERIFY(await(store.save(someRules())));
        QCOMPARE(AlertRuleStore(path).load(now).value, someRules());
    }

    void aNewerFileIsLeftAlone() {
        const QString path = m_dir.filePath(u"newer.json"_s);
        const QByteArray bytes = R"({"format":2,"rules":[],"groups":[]})";
        QVERIFY(writeFile(path, bytes));
        AlertRuleStore store(path);
        QCOMPARE(store.load(now).problem, AlertRuleStore::Problem::untouchable);
        // The load above is what makes this store refuse: it has seen a format it does not know,
        // and writing would lose the parts it cannot read, such as "groups".
        QVERIFY(!await(store.save(someRules())));
        QCOMPARE(readFile(path), bytes);
        // The wildcard would also match a copy set aside under a longer name, so this shows that
        // none was made.
        QCOMPARE(QDir(m_dir.path()).entryList({u"newer.json*"_s}), QStringList{u"newer.json"_s});
    }

    void aFailedWriteSaysSo() {
        // A file stands where the folder should be.
        const QString blocker = m_dir.filePath(u"blocker"_s);
        QVERIFY(writeFile(blocker, "x"));
        // The parent of this path is a regular file, so neither the folder nor the file can be
        // created and save has to report false.
        AlertRuleStore store(blocker + u"/alerts.json"_s);
        QVERIFY(!await(store.save(someRules())));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestAlertRuleStore)
#include "tst_alert_rule_store.moc"
