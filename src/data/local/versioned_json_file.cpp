/*
 * Reads and writes a versioned JSON file while protecting content it cannot take in. load() runs
 * read(), document() and the caller's decoder; a newer format leads to leaveAlone() and other
 * format errors to setAside(). Both report back through m_writable, which save() checks first, so
 * load() should come before the first save(). Once m_writable is false nothing here sets it back,
 * and the object writes no more. Saves are numbered and run on worker threads, where the shared
 * Writer keeps an older one from replacing a newer one.
 */
#include "data/local/versioned_json_file.h"

#include "utils/json/format_error.h"
#include "utils/json/json_reader.h"
#include "utils/log_service.h"
#include "utils/worker_thread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>
#include <mutex>

using namespace Qt::StringLiterals;

namespace JsonFields {

JsonValue member(const LinkedMap& json, const QString& key) {
    const std::optional<JsonValue> value = json.find(key);
    if (!value)
        throw FormatError(u"\"%1\" is missing"_s.arg(key));
    return *value;
}

QString text(const LinkedMap& json, const QString& key) {
    const JsonValue value = member(json, key);
    // An empty text is refused with the same message as a value of another type.
    if (!value.isString() || value.toString().isEmpty())
        throw FormatError(u"\"%1\" is not a text"_s.arg(key));
    return value.toString();
}

double number(const LinkedMap& json, const QString& key) {
    const JsonValue value = member(json, key);
    // The type is checked before the value is read as a double; infinities and NaN are refused as
    // well.
    if (!value.isNumber() || !std::isfinite(value.toDouble()))
        throw FormatError(u"\"%1\" is not a number"_s.arg(key));
    return value.toDouble();
}

} // namespace JsonFields

struct VersionedJsonFile::Writer {
    std::mutex mutex;
    quint64 written = 0; // the number of the newest save in the file
};

// A read-only file starts with m_writable false, so save() returns false from the start without
// logging.
VersionedJsonFile::VersionedJsonFile(QString path, QString what, int formatVersion, bool readOnly)
    : m_path(std::move(path))
    , m_what(std::move(what))
    , m_formatVersion(formatVersion)
    , m_readOnly(readOnly)
    , m_writable(!readOnly)
    , m_writer(std::make_shared<Writer>()) {}

std::optional<QByteArray> VersionedJsonFile::read(Problem& problem) {
    QFile file(m_path);
    // A missing file is no problem and leaves m_writable alone, so the first save() can create it.
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        m_writable = false;
        problem = Problem::untouchable;
        LogService::logError(m_what + u" cannot be read; they are left as they are"_s,
                             file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

LinkedMap VersionedJsonFile::document(QByteArrayView bytes) const {
    const JsonValue content = JsonReader::parse(bytes);
    if (!content.isObject())
        throw FormatError(u"the file is not an object"_s);
    LinkedMap json = content.toObject();
    const std::optional<JsonValue> format = json.find(u"format"_s);
    if (!format || !format->isInteger())
        throw FormatError(u"\"format\" is not a whole number"_s);
    // This check has to come before the one for inequality, because the two lead to different
    // ends. Where format 2 is read, a file of format 3 throws NewerFormat and stays in place,
    // while one of format 1 throws FormatError and is set aside as damaged.
    if (format->toInteger() > m_formatVersion)
        throw NewerFormat{format->toInteger()};
    if (format->toInteger() != m_formatVersion)
        throw FormatError(u"format %1 is not one this version reads"_s.arg(format->toInteger()));
    return json;
}

QByteArray VersionedJsonFile::encode(LinkedMap members) const {
    LinkedMap json;
    json.insert(u"format"_s, m_formatVersion);
    for (auto& [key, value] : members.entries())
        json.insert(key, std::move(value));
    return JsonValue(std::move(json)).toCompactJson();
}

void VersionedJsonFile::leaveAlone(const NewerFormat& newer) {
    m_writable = false;
    LogService::logError(
        m_what + u" are left as they are"_s,
        u"format %1, where this version reads %2"_s.arg(newer.format).arg(m_formatVersion));
}

// After a successful move m_writable stays true, so the next save() starts a new file at the old
// path. An empty result makes load() report the file as untouchable.
QString VersionedJsonFile::setAside(const QDateTime& now, const FormatError& error) {
    if (m_readOnly) {
        LogService::logError(m_what + u" are damaged"_s, error.message());
        return {};
    }
    const QString keptAs =
        m_path + u".damaged-"_s + now.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
    // QFile::rename() does not replace an existing file, so a copy kept earlier is not lost. When
    // the move fails, writing is turned off, as a save would otherwise replace the damaged
    // content.
    if (!QFile::rename(m_path, keptAs)) {
        m_writable = false;
        LogService::logError(m_what + u" are damaged and cannot be moved aside"_s, error.message());
        return {};
    }
    LogService::logError(m_what + u" were damaged; they are kept as "_s + keptAs, error.message());
    return keptAs;
}

QCoro::Task<bool> VersionedJsonFile::save(QByteArray bytes) {
    if (!m_writable)
        co_return false;
    // Numbered before the work is handed over, so the order of the calls decides which content is
    // newest.
    const quint64 number = ++m_saves;
    auto write = [bytes = std::move(bytes), number, path = m_path, writer = m_writer]() -> QString {
        const std::scoped_lock lock(writer->mutex);
        // With save 2 already in the file, save 1 stops here and its caller still gets true: true
        // means that this content or newer content is in the file.
        if (number < writer->written)
            return {}; // newer content is in the file already
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return u"cannot make the folder of "_s + path;
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.commit()) {
            return file.errorString();
        }
        // Reached only after commit() succeeded; a failed save leaves the number as it was, so an
        // older save still waiting can be written.
        writer->written = number;
        return {};
    };
    const QString problem = co_await onWorkerThread(std::move(write));
    if (!problem.isEmpty()) {
        LogService::logError(m_what + u" could not be written"_s, problem);
        co_return false;
    }
    co_return true;
}
