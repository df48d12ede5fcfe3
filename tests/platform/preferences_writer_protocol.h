#pragma once

#include <QString>
#include <QStringList>

// What the preferences writer puts into the store for its n-th write, so that the test can tell
// from the store alone which writes landed whole.
namespace PreferencesWriterProtocol {

// The number of the last write whose values are in the store.
inline const QString counterKey = QStringLiteral("writer/counter");
// Write n also replaces slot n % slotCount; the other slots keep older writes' values.
constexpr int slotCount = 8;

inline QString slotKey(int slot) {
    return QStringLiteral("writer/slot%1").arg(slot);
}

inline QString slotValue(qint64 n) {
    return QStringLiteral("value of write %1").arg(n);
}

// A list like the saved board currencies, whose length changes with every write so that the
// file grows and shrinks.
inline QStringList symbols(qint64 n) {
    QStringList list;
    for (qint64 i = 0; i < n % 40; ++i)
        list.append(QStringLiteral("SYM%1").arg(i));
    return list;
}
inline const QString symbolsKey = QStringLiteral("writer/symbols");

// The line the writer prints once write n is on disk.
inline QByteArray doneLine(qint64 n) {
    return "written " + QByteArray::number(n) + '\n';
}

} // namespace PreferencesWriterProtocol
