#include "log_service.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QSysInfo>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

QString s_logFilePath;
bool s_isInitialized = false;

void printConsole(const QString& line) {
    qWarning().noquote() << line;
}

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
    file.close();
    if (file.error() != QFileDevice::NoError) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    return true;
}

} // namespace

bool LogService::initialize(QString* errorText) {
    if (s_isInitialized)
        return true;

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
    s_isInitialized = true;

    QString reason;
    if (!writeToFile(s_logFilePath, {}, QIODevice::WriteOnly | QIODevice::Truncate, &reason)) {
        if (errorText)
            *errorText = u"cannot create %1: %2"_s.arg(s_logFilePath, reason);
        s_isInitialized = false;
        return false;
    }

    log(u"=== App Started ==="_s);
    log(u"Device: "_s + QSysInfo::kernelType().toLower() + u' ' + QSysInfo::kernelVersion());
    return true;
}

void LogService::log(const QString& message, const QString& tag) {
    if (!s_isInitialized) {
        QString reason;
        if (!initialize(&reason)) {
            printConsole(u"Failed to write to log file: "_s + reason);
            return;
        }
    }

    QString entry = u'[' + timestamp() + u']';
    if (!tag.isEmpty())
        entry += u'[' + tag + u']';
    entry += u' ' + message + u'\n';

    QString reason;
    if (!writeToFile(s_logFilePath, entry.toUtf8(), QIODevice::WriteOnly | QIODevice::Append,
                     &reason)) {
        printConsole(u"Failed to write to log file: "_s + reason);
    }
}

void LogService::logApi(const QString& endpoint, const QString& method, const QJsonValue& response,
                        std::optional<int> statusCode) {
    const QString status = statusCode ? QString::number(*statusCode) : u"Unknown"_s;
    log(u"API Call: "_s + endpoint + u"\nMethod: "_s + method + u"\nRequest: None"_s +
            u"\nStatus: "_s + status + u"\nResponse: "_s + renderResponse(response) + u"\n\n"_s,
        u"API"_s);
}

void LogService::logError(const QString& message, const QString& error,
                          const std::optional<QString>& stackTrace) {
    QString text = u"ERROR: "_s + message + u"\nError details: "_s + error + u'\n';
    if (stackTrace)
        text += u"Stack trace:\n"_s + *stackTrace;
    text += u'\n';
    log(text, u"ERROR"_s);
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
    const auto local = QDateTime::fromMSecsSinceEpoch(micros / 1000);
    QString text = local.toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
    if (const auto extra = micros % 1000; extra != 0)
        text += QString::number(extra).rightJustified(3, u'0');
    return text;
}

void LogService::resetForTesting() {
    s_logFilePath.clear();
    s_isInitialized = false;
}
