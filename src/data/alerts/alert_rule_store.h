#pragma once

#include "data/alerts/alert_rule.h"
#include "data/local/versioned_json_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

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

    using Problem = VersionedJsonFile::Problem;
    using Loaded = VersionedJsonFile::Loaded<QList<AlertRule>>;

    // The rules in the file; none when there is no file yet. A problem is logged once, here: a
    // damaged file is kept beside under a dated name, a newer one is left alone (and then nothing
    // is written over it).
    [[nodiscard]] Loaded load(const QDateTime& now);

    // Writes the rules on a worker thread; false (and one log entry) when they could not be
    // written, or when the file must be left alone. When saves overlap, the newest rules win.
    QCoro::Task<bool> save(const QList<AlertRule>& rules);

    [[nodiscard]] QByteArray encode(const QList<AlertRule>& rules) const;
    // Throws FormatError saying what is wrong, VersionedJsonFile::NewerFormat for a newer file.
    [[nodiscard]] QList<AlertRule> decode(QByteArrayView bytes) const;

    [[nodiscard]] const QString& path() const { return m_file.path(); }

    // The names the file gives these values ("above", "either", "1h"), which the print mode's
    // JSON shares.
    [[nodiscard]] static QString kindName(AlertKind kind);
    [[nodiscard]] static QString directionName(AlertDirection direction);
    [[nodiscard]] static QString windowName(AlertWindow window);

private:
    VersionedJsonFile m_file;
};
