#pragma once

// Points the file log at a temporary home for the test run and reads it back. Construct it in
// initTestCase(), before anything asks for the documents folder; clear() empties the log.
#include "utils/log_service.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

class TestLog {
public:
    TestLog() {
        qputenv("HOME", m_home.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DOCUMENTS_DIR");
        clear();
    }

    // Starts a fresh log: the two header lines only.
    void clear() {
        LogService::resetForTesting();
        LogService::initialize();
    }

    [[nodiscard]] QString text() const {
        QFile file(LogService::logFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll());
    }

    // The entries after the header lines, without their timestamps: "[API] API Call: ...".
    [[nodiscard]] QStringList entries() const {
        static const QRegularExpression start(
            QStringLiteral(R"(^\[\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}(\d{3})?\])"),
            QRegularExpression::MultilineOption);
        QStringList result;
        const QString all = text();
        qsizetype from = -1;
        auto it = start.globalMatch(all);
        while (it.hasNext()) {
            const auto match = it.next();
            if (from >= 0)
                result.append(all.mid(from, match.capturedStart() - from));
            from = match.capturedEnd();
        }
        if (from >= 0)
            result.append(all.mid(from));
        return result.mid(2);
    }

    // Entries whose text starts with prefix, e.g. "[ERROR] ERROR: API ERROR".
    [[nodiscard]] QStringList entriesStartingWith(const QString& prefix) const {
        QStringList found;
        for (const QString& entry : entries()) {
            if (entry.startsWith(prefix))
                found.append(entry);
        }
        return found;
    }

private:
    QTemporaryDir m_home;
};
