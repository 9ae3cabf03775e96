#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QQuickWindow;

// The time between the frames a window draws while it records, for the
// live tests of long work. While recording it asks the window for a frame
// every 16 ms, so a gap is the time the event loop stayed away plus the
// drawing of one frame. The window may draw on a thread of its own.
class FrameGapRecorder : public QObject
{
    Q_OBJECT
public:
    explicit FrameGapRecorder(QQuickWindow *window, QObject *parent = nullptr);

    void start();
    void stop();

    int frames() const;
    // In milliseconds, counting from start() to the first frame and from
    // the last frame to stop().
    qint64 longestGap() const;

private:
    void frameSwapped();
    void noteGapUntil(qint64 now);

    QPointer<QQuickWindow> m_window;
    QTimer m_ask;
    QElapsedTimer m_clock;
    mutable QMutex m_mutex;
    bool m_recording = false;
    int m_frames = 0;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};
