#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// The plain-text log of the current run, "app_logs.txt" in the user's documents folder.
// Every entry opens the file, appends one write and closes it again, so the file is complete
// after each entry and survives a crash. Writes are synchronous: they are small, and the
// order of entries then follows the order of calls.
class LogService {
public:
    LogService() = delete;

    // Sets the file path, empties the file and writes the two header lines. Returns false, with
    // a description in errorText, when the documents folder or the file cannot be had; the next
    // log() call then tries again.
    static bool initialize(QString* errorText = nullptr);

    static void log(const QString& message, const QString& tag = {});
    static void logApi(const QString& endpoint, const QString& method, const QJsonValue& response,
                       std::optional<int> statusCode);
    // The same entry for a response already rendered by renderResponse(), which takes long for
    // a large answer and can be done away from the event loop.
    static void logRenderedApi(const QString& endpoint, const QString& method,
                               const QString& renderedResponse, std::optional<int> statusCode);
    static void logError(const QString& message, const QString& error,
                         const std::optional<QString>& stackTrace = std::nullopt);

    // From now on every entry is dropped and the file is never made or emptied: for runs that
    // print a result and must leave the log of the program's last window as it was.
    static void silence();

    [[nodiscard]] static QString logFilePath();
    [[nodiscard]] static bool isInitialized();

    // The text an entry's response line shows for a body: compact JSON for objects and arrays,
    // the text itself for strings, "null" for an absent body.
    [[nodiscard]] static QString renderResponse(const QJsonValue& response);
    [[nodiscard]] static QString timestamp();

    // Forgets the path so that a test can initialise again, in a folder of its own.
    static void resetForTesting();
};
