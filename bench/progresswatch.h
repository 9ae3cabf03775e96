#pragma once

#include "integration/longwork.h"

#include <QElapsedTimer>
#include <QObject>
#include <QVector>

#include <algorithm>

// When long work first told progress (a share done above nothing) after
// each start(): the time until the window's line first moves, beside the
// whole time a benchmark takes. stop() notes a run's time; a run without
// progress counts whole.
class ProgressWatch
{
public:
    explicit ProgressWatch(LongWork &work)
        : m_work(work)
    {
        QObject::connect(&work, &LongWork::progressChanged, &work, [this] {
            if (m_first < 0 && m_clock.isValid() && m_work.done() > 0)
                m_first = m_clock.elapsed();
        });
    }

    void start()
    {
        m_first = -1;
        m_clock.start();
    }

    void stop() { m_runs << double(m_first < 0 ? m_clock.elapsed() : m_first); }

    // In milliseconds, of the runs stopped so far.
    double median() const
    {
        QVector<double> sorted = m_runs;
        std::sort(sorted.begin(), sorted.end());
        return sorted.value(sorted.size() / 2);
    }

private:
    LongWork &m_work;
    QElapsedTimer m_clock;
    qint64 m_first = -1;
    QVector<double> m_runs;
};
