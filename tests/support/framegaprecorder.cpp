/*
 * Records how many frames a window swaps and the longest gap between them, from start() to stop().
 * A timer keeps requesting updates so that an idle window still draws. Frames may be reported on
 * the render thread, so the mutex guards the counters.
 */
#include "tests/support/framegaprecorder.h"

#include <QMutexLocker>
#include <QQuickWindow>

namespace {

// About one frame of a 60 Hz screen.
const int kAskMilliseconds = 16;

} // namespace

FrameGapRecorder::FrameGapRecorder(QQuickWindow *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    m_ask.setInterval(kAskMilliseconds);
    connect(&m_ask, &QTimer::timeout, this, [this] {
        if (m_window)
            m_window->update();
    });
    // Direct: the threaded render loop tells of a frame from its own thread.
    connect(window, &QQuickWindow::frameSwapped, this, &FrameGapRecorder::frameSwapped, Qt::DirectConnection);
    m_clock.start();
}

void FrameGapRecorder::start()
{
    {
        QMutexLocker lock(&m_mutex);
        m_recording = true;
        m_frames = 0;
        m_longest = 0;
        // The first gap runs from here, so a slow first frame counts too.
        m_last = m_clock.elapsed();
    }
    m_ask.start();
    if (m_window)
        m_window->update();
}

void FrameGapRecorder::stop()
{
    m_ask.stop();
    QMutexLocker lock(&m_mutex);
    if (!m_recording)
        return;
    // Counts the time since the last frame: with frames at 10 and 30 ms and a stop at 100, the
    // longest gap is 70.
    noteGapUntil(m_clock.elapsed());
    m_recording = false;
}

int FrameGapRecorder::frames() const
{
    QMutexLocker lock(&m_mutex);
    return m_frames;
}

qint64 FrameGapRecorder::longestGap() const
{
    QMutexLocker lock(&m_mutex);
    return m_longest;
}

void FrameGapRecorder::frameSwapped()
{
    QMutexLocker lock(&m_mutex);
    if (!m_recording)
        return;
    ++m_frames;
    noteGapUntil(m_clock.elapsed());
}

// Callers hold m_mutex already.
void FrameGapRecorder::noteGapUntil(qint64 now)
{
    m_longest = qMax(m_longest, now - m_last);
    m_last = now;
}
