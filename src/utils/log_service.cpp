/*
 * Writes log entries to a text file that is set up on first use. The public logging calls build
 * their text and end in appendEntry(), which initialises the log if needed, encodes the entry and
 * appends it in one write. The path and two flags, initialised and silenced, are shared by the
 * whole process. A failure to write goes to the console, and the entry is dropped without the
 * caller being told.
 */
#include "utils/log_service.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QSysInfo>

#include <chrono>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

QString s_logFilePath;
bool s_isInitialized = false;
bool s_silenced = false;

void printConsole(const QString& line) {
    qWarning().noquote() << line;
}

// Opens, writes and closes in one go; mode decides between appending and emptying. errorText may
// be null, and is set only on failure.
bool writeToFile(const QString& path, const QByteArray& bytes, QIODevice::OpenMode mode,
                 QString* errorText) {
    QFile file(path);
    if (!file.open(mode)) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    // Written bytes may still sit in the file's buffer, so a full disk may show only when close()
    // flushes them. The error is therefore checked again afterwards.
    file.close();
    if (file.error() != QFileDevice::NoError) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    return true;
}

// One entry as UTF-8: "[timestamp][tag] ", the parts, a line end. Encoded straight into one
// buffer, since an answer's text may be megabytes long and every copy of it costs the event loop.
QByteArray encodeEntry(const QString& tag, std::initializer_list<QStringView> parts) {
    QString head = u'[' + LogService::timestamp() + u']';
    if (!tag.isEmpty())
        head += u'[' + tag + u']';
    head += u' ';
    // The extra one is for the line end added last.
    qsizetype length = head.size() + 1;
    for (const QStringView part : parts)
        length += part.size();

    QStringEncoder encoder(QStringEncoder::Utf8);
    // requiredSpace() gives an upper bound for that many UTF-16 units, so the appends below need
    // no bounds checks. The unused tail is cut off by truncate(). A part added to the entry must
    // also be counted in length.
    QByteArray bytes(encoder.requiredSpace(length), Qt::Uninitialized);
    char* end = encoder.appendToBuffer(bytes.data(), head);
    for (const QStringView part : parts)
        end = encoder.appendToBuffer(end, part);
    end = encoder.appendToBuffer(end, u"\n");
    bytes.truncate(end - bytes.data());
    return bytes;
}

void appendEntry(const QString& tag, std::initializer_list<QStringView> parts) {
    if (s_silenced)
        return;
    // After a failed initialisation the flag stays false, so the next entry tries again. The entry
    // that met the failure is lost.
    if (!s_isInitialized) {
        QString reason;
        if (!LogService::initialize(&reason)) {
            printConsole(u"Failed to write to log file: "_s + reason);
            return;
        }
    }
    QString reason;
    if (!writeToFile(s_logFilePath, encodeEntry(tag, parts),
                     QIODevice::WriteOnly | QIODevice::Append, &reason)) {
        printConsole(u"Failed to write to log file: "_s + reason);
    }
}

} // namespace

bool LogService::initialize(QString* errorText) {
    // A repeated call must return before the truncating write below, or it would wipe the entries
    // of this run.
    if (s_isInitialized)
        return true;
    if (s_silenced) {
        if (errorText)
            *errorText = u"the log is silenced for this run"_s;
        return false;
    }

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) {
        if (errorText)
            *errorText = u"the documents folder is unknown"_s;
        return false;
    }
    if (!QDir().mkpath(documents)) {
        if (errorText)
            *errorText = u"cannot create the documents folder %1"_s.arg(documents);
        return false;
    }

    s_logFilePath = documents + u"/app_logs.txt"_s;
    // Set before the header lines are logged: log() leads to appendEntry(), which would otherwise
    // call initialize() again without end.
    s_isInitialized = true;

    QString reason;
    // Writing no bytes with Truncate creates or empties the file, and shows early whether it can
    // be written.
    if (!writeToFile(s_logFilePath, {}, QIODevice::WriteOnly | QIODevice::Truncate, &reason)) {
        if (errorText)
            *errorText = u"cannot create %1: %2"_s.arg(s_logFilePath, reason);
        // Undone so that a later entry starts over. The path stays set, so logFilePath() can name
        // a file that could not be made.
        s_isInitialized = false;
        return false;
    }

    log(u"=== App Started ==="_s);
    log(u"Device: "_s + QSysInfo::kernelType().toLower() + u' ' + QSysInfo::kernelVersion());
    return true;
}

void LogService::log(const QString& message, const QString& tag) {
    appendEntry(tag, {message});
}

void LogService::logApi(const QString& endpoint, const QString& method, const QJsonValue& response,
                        std::optional<int> statusCode) {
    logRenderedApi(endpoint, method, renderResponse(response), statusCode);
}

void LogService::logRenderedApi(const QString& endpoint, const QString& method,
                                const QString& rendered, std::optional<int> statusCode) {
    const QString status = statusCode ? QString::number(*statusCode) : u"Unknown"_s;
    // The parts are views, not copies, so the strings behind them, status included, must live
    // until the call returns. The closing line ends and the one from encodeEntry() leave two blank
    // lines after the response.
    appendEntry(u"API"_s, {u"API Call: ", endpoint, u"\nMethod: ", method, u"\nRequest: None",
                           u"\nStatus: ", status, u"\nResponse: ", rendered, u"\n\n"});
}

void LogService::logError(const QString& message, const QString& error,
                          const std::optional<QString>& stackTrace) {
    // Without a stack trace, the text ends in two line ends and encodeEntry() adds a third, so two
    // blank lines separate it from the next entry.
    QString text = u"ERROR: "_s + message + u"\nError details: "_s + error + u'\n';
    if (stackTrace)
        text += u"Stack trace:\n"_s + *stackTrace;
    text += u'\n';
    log(text, u"ERROR"_s);
}

void LogService::silence() {
    s_silenced = true;
}

QString LogService::logFilePath() {
    return s_logFilePath;
}

bool LogService::isInitialized() {
    return s_isInitialized;
}

QString LogService::renderResponse(const QJsonValue& response) {
    switch (response.type()) {
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(response.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(response.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::String:
        return response.toString();
    case QJsonValue::Bool:
        return response.toBool() ? u"true"_s : u"false"_s;
    case QJsonValue::Double:
        // 17 significant digits are enough to read the same double back, at the price of forms
        // such as 0.10000000000000001 for 0.1; 3 stays "3".
        return QString::number(response.toDouble(), 'g', 17);
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return u"null"_s;
}

QString LogService::timestamp() {
    using namespace std::chrono;
    const auto micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // Qt's date and time stops at milliseconds, so the remaining microseconds are appended as
    // text. With micros ending in 123007, the format gives ".123", extra is 7 and is padded to
    // "007", making ".123007". When extra is 0 the fraction keeps three digits.
    const auto local = QDateTime::fromMSecsSinceEpoch(micros / 1000);
    QString text = local.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
    if (const auto extra = micros % 1000; extra != 0)
        text += QString::number(extra).rightJustified(3, u'0');
    return text;
}

// The file on disk is left alone, and so is the silenced flag: after silence(), a reset does not
// bring logging back.
void LogService::resetForTesting() {
    s_logFilePath.clear();
    s_isInitialized = false;
}
