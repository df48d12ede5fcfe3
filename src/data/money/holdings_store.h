#pragma once

#include "data/local/versioned_json_file.h"
#include "data/money/holding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

// Keeps the holdings in $XDG_DATA_HOME/Zolvek/holdings.json, written atomically with a format
// version; a damaged file is kept beside under a dated name, never silently emptied.
class HoldingsStore {
public:
    static constexpr int formatVersion = 1;
    static constexpr auto fileName = "holdings.json";

    // $XDG_DATA_HOME/Zolvek/holdings.json (QStandardPaths::GenericDataLocation).
    [[nodiscard]] static QString defaultPath();

    explicit HoldingsStore(QString path = defaultPath(), bool readOnly = false);

    using Problem = VersionedJsonFile::Problem;
    using Loaded = VersionedJsonFile::Loaded<QList<Holding>>;

    // The holdings in the file; none when there is no file yet. A problem is logged once, here.
    [[nodiscard]] Loaded load(const QDateTime& now);
    // On a worker thread; false when they could not be written or the file is left alone.
    QCoro::Task<bool> save(const QList<Holding>& holdings);

    [[nodiscard]] QByteArray encode(const QList<Holding>& holdings) const;

    [[nodiscard]] const QString& path() const { return m_file.path(); }

private:
    VersionedJsonFile m_file;
};
