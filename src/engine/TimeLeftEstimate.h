#pragma once

#include <QtGlobal>

#include <deque>
#include <utility>

// Estimates how long a run has left from how fast its files got done over the last few
// seconds, smoothed so that the estimate counts down steadily instead of jumping with every
// large or small file. Gives none until a few files and a couple of seconds are behind it.
class TimeLeftEstimate
{
public:
    // Notes that done of total files were done elapsedMs after the work began, and gives the
    // seconds left, or -1 while there is no estimate worth showing.
    int Update(qint64 elapsedMs, int done, int total);
    void Reset();

private:
    // (elapsedMs, done) of the recent updates, the oldest first.
    std::deque<std::pair<qint64, int>> m_samples;
    double m_smoothed = -1.0;
    qint64 m_lastMs = 0;
};
