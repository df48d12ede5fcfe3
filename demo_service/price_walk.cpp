/*
 * Gives each instrument a random walk that can be read at any minute, before or after the anchor,
 * without storing every value. Each step is computed from seed, instrument and minute alone, so
 * the order of queries does not change the steps. level() sums steps from the nearest stored
 * checkpoint on the anchor's side and adds checkpoints as it goes; levels() continues from there
 * for a run of minutes.
 */
#include "price_walk.h"

namespace {

// Unsigned arithmetic wraps around by definition, so the result is the same everywhere. Changing a
// constant changes every walk.
quint64 splitMix(quint64 x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

} // namespace

PriceWalk::PriceWalk(quint64 seed, qint64 anchorMinute)
    : m_seed(seed)
    , m_anchor(anchorMinute) {}

double PriceWalk::step(int instrument, qint64 minute) const {
    // The multiplier keeps the two inner hashes apart. Without it, instrument 4 at minute 5 would
    // hash 5 twice, and the XOR would cancel both out.
    const quint64 bits = splitMix(m_seed ^ splitMix(static_cast<quint64>(instrument) + 1) ^
                                  splitMix(static_cast<quint64>(minute) * 0xD6E8FEB86659FD93ULL));
    // Four 16-bit uniforms summed: close enough to a normal draw, with variance 4/12, and the
    // same on every machine (no library functions involved).
    double sum = 0;
    for (int i = 0; i < 4; ++i)
        sum += static_cast<double>((bits >> (16 * i)) & 0xFFFF) / 65535.0;
    constexpr double toUnitVariance = 1.7320508075688772; // sqrt(3)
    // The sum lies between 0 and 4 with a mean of 2, so a step has mean 0 and stays within about
    // ±3.46.
    return (sum - 2.0) * toUnitVariance;
}

double PriceWalk::level(int instrument, qint64 minute) {
    Track& track = m_tracks[instrument];
    const qint64 offset = minute - m_anchor;

    if (offset >= 0) {
        const qint64 block = offset / checkpointEvery;
        // Entry k holds the level k * checkpointEvery minutes from the anchor. back() needs a
        // track that already has its first entry.
        while (static_cast<qint64>(track.forward.size()) <= block) {
            const qint64 reached = static_cast<qint64>(track.forward.size()) - 1;
            double value = track.forward.back();
            for (qint64 i = reached * checkpointEvery + 1; i <= (reached + 1) * checkpointEvery;
                 ++i)
                value += step(instrument, m_anchor + i);
            track.forward.push_back(value);
        }
        double value = track.forward[static_cast<size_t>(block)];
        for (qint64 i = block * checkpointEvery + 1; i <= offset; ++i)
            value += step(instrument, m_anchor + i);
        return value;
    }

    // Going back, the level before minute m is the level at m less the step that led to m.
    const qint64 distance = -offset;
    const qint64 block = distance / checkpointEvery;
    while (static_cast<qint64>(track.backward.size()) <= block) {
        const qint64 reached = static_cast<qint64>(track.backward.size()) - 1;
        double value = track.backward.back();
        for (qint64 j = reached * checkpointEvery + 1; j <= (reached + 1) * checkpointEvery; ++j)
            value -= step(instrument, m_anchor - j + 1);
        track.backward.push_back(value);
    }
    double value = track.backward[static_cast<size_t>(block)];
    for (qint64 j = block * checkpointEvery + 1; j <= distance; ++j)
        value -= step(instrument, m_anchor - j + 1);
    return value;
}

std::vector<double> PriceWalk::levels(int instrument, qint64 first, qint64 count) {
    std::vector<double> result;
    // Also keeps a negative count from turning into a huge size in reserve().
    if (count <= 0)
        return result;
    result.reserve(static_cast<size_t>(count));
    double value = level(instrument, first);
    result.push_back(value);
    for (qint64 minute = first + 1; minute < first + count; ++minute) {
        // The step at a minute leads into that minute, so it is added before the value is stored.
        value += step(instrument, minute);
        result.push_back(value);
    }
    return result;
}
