// The last known board's file, as a start reads it from the cache folder. A board read must
// write out to a file that reads back to the same board.
#include "fuzz_support.h"

#include "data/local/last_known_board_store.h"

#include <QDateTime>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A clock far ahead, so that the time check is not the only gate.
    static const QDateTime now(QDate(9000, 1, 1), QTime(0, 0), Qt::UTC);
    try {
        const LastKnownBoard board = LastKnownBoardStore::decode(fuzz::bytes(data, size), now);
        const QByteArray written = LastKnownBoardStore::encode(board);
        try {
            const LastKnownBoard reread = LastKnownBoardStore::decode(written, now);
            fuzz::check(LastKnownBoardStore::encode(reread) == written,
                        "a last known board changes when read back");
        } catch (const FormatError&) {
            fuzz::fail("a last known board written by encode does not read back");
        }
    } catch (const FormatError&) {
    }
    return 0;
}
