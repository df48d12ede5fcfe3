#pragma once

#include <QtGlobal>

#include <unordered_map>
#include <vector>

// A seeded random walk per instrument over whole minutes. The step of minute m is drawn from a
// hash of (seed, instrument, m), so the level at any minute is the same whatever was asked
// before and in whichever order: answers can be recomputed, not stored.
//
// The level is a sum of unit-variance steps, 0 at the anchor minute; callers scale it by their
// own volatility. Levels are kept every hour so that a long run stays cheap.
class PriceWalk {
public:
    PriceWalk(quint64 seed, qint64 anchorMinute);

    [[nodiscard]] double level(int instrument, qint64 minute);
    // The levels of count consecutive minutes from first on.
    [[nodiscard]] std::vector<double> levels(int instrument, qint64 first, qint64 count);

    [[nodiscard]] qint64 anchorMinute() const { return m_anchor; }

private:
    static constexpr qint64 checkpointEvery = 60;

    struct Track {
        // forward[b] is the level at anchor + b * 60 minutes, backward[b] at anchor - b * 60.
        std::vector<double> forward{0.0};
        std::vector<double> backward{0.0};
    };

    [[nodiscard]] double step(int instrument, qint64 minute) const;

    quint64 m_seed;
    qint64 m_anchor;
    std::unordered_map<int, Track> m_tracks;
};
