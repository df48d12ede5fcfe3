#pragma once

#include "data/model/currencies_board_response.h"
#include "data/model/rate_groups.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The board of the last answer that was handled, as the board page had it: its rows as the
// service sent them and the rate groups that convert them into the display currency.
struct LastKnownBoard {
    QDateTime answeredAt; // by the program's own clock, UTC
    QList<CurrenciesBoardResponse> rows;
    RateGroups rateGroups;
};

// Keeps the last known board in one file of the cache folder, so that a start without the
// service still has prices to show (marked as old). The file holds nothing but what the service
// sent to everyone: no address, no token.
class LastKnownBoardStore {
public:
    // Raised when the layout of the file changes; files of another version are ignored.
    static constexpr int formatVersion = 1;
    static constexpr auto fileName = "last_known_board.json";

    // The file in the program's cache folder (QStandardPaths::CacheLocation).
    [[nodiscard]] static QString defaultPath();

    explicit LastKnownBoardStore(QString path);

    [[nodiscard]] const QString& path() const { return m_path; }

    // Writes the board on a worker thread, atomically: the file is either the old one or the
    // new one, never a mix. When saves overlap, an older board never replaces a newer one.
    // A failure is logged; it never reaches the caller.
    QCoro::Task<> save(LastKnownBoard board);
    // The board in the file, or nothing, with one log entry saying why, when the file is
    // missing, empty, unreadable, of another version or dated after `now`.
    [[nodiscard]] std::optional<LastKnownBoard> load(const QDateTime& now) const;

    [[nodiscard]] static QByteArray encode(const LastKnownBoard& board);
    // Throws FormatError saying what is wrong with the bytes.
    [[nodiscard]] static LastKnownBoard decode(QByteArrayView bytes, const QDateTime& now);

private:
    struct Writer;

    QString m_path;
    quint64 m_saves = 0;
    std::shared_ptr<Writer> m_writer;
};
