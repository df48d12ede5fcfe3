/*
 * Writes the last board as compact JSON on a worker thread and reads it back on the caller's
 * thread. save() numbers each board, and the worker compares that number with the shared Writer's
 * under its mutex, so that workers finishing out of order cannot bring an older board back. load()
 * passes the bytes and the current time to decode(), which throws FormatError for content it does
 * not accept; load() logs that and returns nothing. The keys and the time format in encode() and
 * decode() have to change together.
 */
#include "data/local/last_known_board_store.h"

#include "utils/extenttion/map_ex.h"
#include "utils/json/format_error.h"
#include "utils/json/json_reader.h"
#include "utils/log_service.h"
#include "utils/worker_thread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// The type has to match exactly, as JsonValue reports it; nothing is converted. A missing key and
// a wrong type give different messages, which end up in the log through load().
JsonValue member(const LinkedMap& json, const QString& key, JsonValue::Type type) {
    const std::optional<JsonValue> value = json.find(key);
    if (!value)
        throw FormatError(u"\"%1\" is missing"_s.arg(key));
    if (value->type() != type) {
        throw FormatError(u"\"%1\" is %2, not %3"_s.arg(key, JsonValue::describeType(value->type()),
                                                        JsonValue::describeType(type)));
    }
    return *value;
}

} // namespace

// What overlapping saves share, also with workers that outlive the store.
struct LastKnownBoardStore::Writer {
    // Held during the check of the number, the write and the update of the number, so that these
    // act as one step among workers.
    std::mutex mutex;
    quint64 written = 0; // the number of the newest save in the file
};

QString LastKnownBoardStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u'/' +
           QString::fromLatin1(fileName);
}

// The Writer belongs to this store object, so saves are kept in order only among those made
// through the same object.
LastKnownBoardStore::LastKnownBoardStore(QString path)
    : m_path(std::move(path))
    , m_writer(std::make_shared<Writer>()) {}

QByteArray LastKnownBoardStore::encode(const LastKnownBoard& board) {
    JsonList rows;
    rows.reserve(board.rows.size());
    for (const CurrenciesBoardResponse& row : board.rows)
        rows.append(row.toJson());
    LinkedMap json;
    json.insert(u"format"_s, formatVersion);
    json.insert(u"answeredAt"_s, board.answeredAt.toUTC().toString(Qt::ISODateWithMs));
    json.insert(u"rows"_s, std::move(rows));
    json.insert(u"rateGroups"_s, board.rateGroups.toJson());
    return JsonValue(std::move(json)).toCompactJson();
}

// The checks run from the outside in: bytes, object, format, time, then the rows and rate groups.
// The format comes before the other members, so a file of another format is reported as such and
// not as one with a missing key.
LastKnownBoard LastKnownBoardStore::decode(QByteArrayView bytes, const QDateTime& now) {
    if (bytes.trimmed().isEmpty())
        throw FormatError(u"the file is empty"_s);
    const JsonValue document = JsonReader::parse(bytes);
    if (!document.isObject())
        throw FormatError(
            u"the file holds %1, not an object"_s.arg(JsonValue::describeType(document.type())));
    const LinkedMap& json = document.toObject();

    const JsonValue& format = member(json, u"format"_s, JsonValue::Type::integer);
    if (format.toInteger() != formatVersion) {
        throw FormatError(
            u"format %1, where this version reads %2"_s.arg(format.toInteger()).arg(formatVersion));
    }
    const QString& time = member(json, u"answeredAt"_s, JsonValue::Type::text).toString();
    const QDateTime answeredAt = QDateTime::fromString(time, Qt::ISODateWithMs);
    if (!answeredAt.isValid())
        throw FormatError(u"\"answeredAt\" is not a time: %1"_s.arg(time));
    // A time equal to `now` is still accepted; only a later one is refused.
    if (answeredAt > now)
        throw FormatError(u"answered at %1, after the clock's %2"_s.arg(
            time, now.toUTC().toString(Qt::ISODateWithMs)));

    LastKnownBoard board;
    board.answeredAt = answeredAt.toUTC();
    board.rows = CurrenciesBoardResponse::listFromJson(
        member(json, u"rows"_s, JsonValue::Type::list).toList());
    // Read as the service's answer is read: its keys in any letter case.
    board.rateGroups = RateGroups::fromJson(MapEx::convertToLinkedMap(
        member(json, u"rateGroups"_s, JsonValue::Type::object).toObject()));
    return board;
}

QCoro::Task<> LastKnownBoardStore::save(LastKnownBoard board) {
    // Taken on the caller's side before the work is handed over, so the numbers follow the order
    // of the calls and not the order in which workers run. The counter has no lock, so calls must
    // not race each other.
    const quint64 number = ++m_saves;
    // The work holds its own copy of the path and a share of the Writer, and does not use the
    // store itself.
    auto write = [board = std::move(board), number, path = m_path, writer = m_writer]() -> QString {
        // Encoding happens before the lock is taken, so a large board does not keep other saves
        // waiting.
        const QByteArray bytes = encode(board);
        const std::scoped_lock lock(writer->mutex);
        // If save 2 finishes before save 1 gets the lock, `written` is 2 and save 1 stops here.
        // The empty text counts as success, so nothing is logged.
        if (number < writer->written)
            return {}; // a newer board is in the file already
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return u"cannot make the folder of "_s + path;
        // QSaveFile writes to a temporary file and replaces the real one in commit(). On an early
        // return the temporary file is dropped and the old content stays.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.commit()) {
            return file.errorString();
        }
        // Set only after a successful commit, so a failed newer save does not stop an older one
        // from being written.
        writer->written = number;
        return {};
    };
    const QString problem = co_await onWorkerThread(std::move(write));
    if (!problem.isEmpty())
        LogService::logError(u"The last known board could not be written"_s, problem);
}

std::optional<LastKnownBoard> LastKnownBoardStore::load(const QDateTime& now) const {
    QFile file(m_path);
    if (!file.exists()) {
        // Untagged: the log knows only the API and ERROR tags, and its readers rely on that.
        LogService::log(u"No last known board at "_s + m_path);
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        LogService::logError(u"The last known board cannot be read"_s, file.errorString());
        return std::nullopt;
    }
    try {
        // An unreadable or empty result of readAll() arrives here as empty bytes, which decode()
        // refuses.
        return decode(file.readAll(), now);
    } catch (const FormatError& error) {
        LogService::logError(u"The last known board is ignored"_s, error.message());
        return std::nullopt;
    }
}
