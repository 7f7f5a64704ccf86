#include "engine/TimeLeftEstimate.h"

#include <algorithm>
#include <cmath>

namespace {

// Before this much time and this many files an estimate is mostly the start-up of ExifTool.
constexpr qint64 kFirstAfterMs = 2000;
constexpr int kFirstAfterFiles = 3;
// The speed is measured over this much of the recent past.
constexpr qint64 kWindowMs = 10000;
// How much of the difference to a new reading the estimate takes per second.
constexpr double kFollowPerSecond = 0.3;
// How fast a rising estimate may grow per second: this share of itself and one second more.
constexpr double kRisePerSecond = 0.25;

} // namespace

void TimeLeftEstimate::Reset()
{
    m_samples.clear();
    m_smoothed = -1.0;
    m_lastMs = 0;
}

int TimeLeftEstimate::Update(qint64 elapsedMs, int done, int total)
{
    if (total <= 0 || done >= total || elapsedMs < m_lastMs) {
        Reset();
        return -1;
    }
    m_samples.emplace_back(elapsedMs, done);
    while (m_samples.size() > 2 && elapsedMs - m_samples[1].first >= kWindowMs)
        m_samples.pop_front();
    const double secondsSince = static_cast<double>(elapsedMs - m_lastMs) / 1000.0;
    m_lastMs = elapsedMs;
    if (elapsedMs < kFirstAfterMs || done < kFirstAfterFiles)
        return -1;

    // The recent speed when the window saw files done; otherwise (one long file) the average.
    const auto& [oldMs, oldDone] = m_samples.front();
    double perSecond = static_cast<double>(done) / (static_cast<double>(elapsedMs) / 1000.0);
    if (done > oldDone && elapsedMs - oldMs >= 1000)
        perSecond = static_cast<double>(done - oldDone) / (static_cast<double>(elapsedMs - oldMs) / 1000.0);
    const double reading = static_cast<double>(total - done) / perSecond;

    if (m_smoothed < 0.0) {
        m_smoothed = reading;
    } else {
        // Counts down by the time that passed, then moves part of the way to the new reading.
        const double expected = std::max(0.0, m_smoothed - secondsSince);
        const double follow = std::min(1.0, kFollowPerSecond * std::max(secondsSince, 0.05));
        double next = expected + (reading - expected) * follow;
        // A run that slows down (a loaded machine, a stretch of large files) makes the estimate
        // climb, but gradually: "a few seconds" never turns into more than a minute at once.
        const double highest = m_smoothed + (kRisePerSecond * m_smoothed + 1.0) * secondsSince;
        m_smoothed = std::min(next, highest);
    }
    return static_cast<int>(std::lround(std::max(0.0, m_smoothed)));
}
