#pragma once

#include "data/alerts/alert_rule.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

// Keeps the price alerts in $XDG_DATA_HOME/Zolvek/alerts.json, a file of their own: forgetting the
// price history, or a damaged history store, never takes them along. Written atomically (the file
// is the old rules or the new ones, never a mix), with a format version.
class AlertRuleStore {
public:
    static constexpr int formatVersion = 1;
    static constexpr auto fileName = "alerts.json";

    // $XDG_DATA_HOME/Zolvek/alerts.json (QStandardPaths::GenericDataLocation).
    [[nodiscard]] static QString defaultPath();

    explicit AlertRuleStore(QString path = defaultPath());

    enum class Problem {
        none,
        // Not a rules file: kept beside under a dated name, and the rules start empty.
        damaged,
        // Written by a newer Zolvek, or unreadable: left as it is, and nothing is written over it.
        untouchable,
    };

    struct Loaded {
        QList<AlertRule> rules;
        Problem problem = Problem::none;
        QString keptAs; // where a damaged file went
    };

    // The rules in the file; none when there is no file yet. A problem is logged once, here.
    [[nodiscard]] Loaded load(const QDateTime& now);

    // Writes the rules on a worker thread; false (and one log entry) when they could not be
    // written, or when the file must be left alone. When saves overlap, the newest rules win.
    QCoro::Task<bool> save(QList<AlertRule> rules);

    [[nodiscard]] static QByteArray encode(const QList<AlertRule>& rules);
    // Throws FormatError saying what is wrong; a file of a newer format throws NewerFormat.
    [[nodiscard]] static QList<AlertRule> decode(QByteArrayView bytes);

    struct NewerFormat {
        qint64 format;
    };

    [[nodiscard]] const QString& path() const { return m_path; }

private:
    struct Writer;

    QString m_path;
    bool m_writable = true;
    quint64 m_saves = 0;
    std::shared_ptr<Writer> m_writer;
};
