#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>

class QMouseEvent;
class QWindow;
class QWidget;

// Work that may outlast one turn of the event loop (imports, exports,
// composing a long mail). run() calls a step again and again and lets the
// event loop turn between the calls, so the window takes a click on Cancel;
// it returns when the step says it is finished or failed, or when cancel()
// was called. A step works while sliceLeft() and tells how far it got with
// setDone(). runBeside() runs work that only reads (a file, its own
// database connection) on a thread of its own instead. The line is drawn
// as the work begins and then when a whole per cent more is done, at most
// four times a second: on a software renderer a frame of the window costs
// as much as a step. One piece of work runs at a time; the main window
// shows it as a progress line with Cancel. While either runs, the window
// takes no input but a pointer on the progress line (or on the input
// widget) and Escape, which cancels: no edit may join the transaction a
// step holds open, nor change what it walks. Work that ends any other way
// than its own end (a quit ends every event loop) is cancelled.
class LongWork : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(QString title READ title NOTIFY runningChanged)
    Q_PROPERTY(double done READ done NOTIFY progressChanged)
    Q_PROPERTY(double total READ total NOTIFY progressChanged)
    // Where the progress line lies in its window's coordinates.
    Q_PROPERTY(QRectF inputArea READ inputArea WRITE setInputArea NOTIFY inputAreaChanged)

public:
    enum Step { More, Finished, Failed };
    enum Outcome { Completed, Cancelled, Broken, Busy };
    using StepFunction = std::function<Step()>;

    // A step's share of one turn; drawing a frame takes the rest of the
    // 100 ms the window may wait.
    static const int kSliceMilliseconds = 70;
    // The least time between two draws of the progress.
    static const int kProgressMilliseconds = 250;

    explicit LongWork(QObject *parent = nullptr);

    // Busy, without calling step, while other work runs; Completed only
    // when the step said Finished.
    Outcome run(const QString &title, qint64 total, const StepFunction &step);
    // The work must touch no object of the interface nor a connection of
    // this thread; it calls setDone() and stops soon once isCancelled().
    // It gives false when it failed.
    Outcome runBeside(const QString &title, qint64 total, const std::function<bool()> &work);

    bool isRunning() const { return m_running; }
    QString title() const { return m_title; }
    double done() const { return double(m_done); }
    double total() const { return double(m_total); }
    // From any thread.
    bool isCancelled() const { return m_cancelled; }

    // Inside a step: true while its slice of the turn lasts.
    bool sliceLeft() const;
    // From any thread.
    void setDone(qint64 done);
    void setTotal(qint64 total);

    Q_INVOKABLE void cancel();

    // The least time between two draws of the progress; tests shorten it.
    void setProgressInterval(int milliseconds) { m_progressInterval = milliseconds; }

    QRectF inputArea() const { return m_inputArea; }
    void setInputArea(const QRectF &area);
    // A control beside the line that takes the pointer while this piece
    // of work runs: the Cancel of a modal dialog that lies over the line.
    void setInputWidget(QWidget *widget);

signals:
    void runningChanged();
    void progressChanged();
    void inputAreaChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool begin(const QString &title, qint64 total);
    void end();
    void setRunning(bool running, const QString &title);
    void holdInput(bool hold);
    // True when it told a change the line shows.
    bool tellProgress();
    int percentDone() const;
    bool takesPointer(QObject *watched, const QMouseEvent *event) const;
    void awaitFrames();
    void frameComing(QObject *watched);

    bool m_running = false;
    std::atomic<bool> m_cancelled{false};
    QString m_title;
    std::atomic<qint64> m_done{0};
    std::atomic<qint64> m_total{0};
    int m_progressInterval = kProgressMilliseconds;
    int m_toldPercent = -1;
    QElapsedTimer m_told;
    QElapsedTimer m_slice;
    // While run() steps: its turn, and the windows whose frame it waits for.
    QTimer *m_turn = nullptr;
    QTimer m_frameWait;
    QList<QPointer<QWindow>> m_framesDue;
    QRectF m_inputArea;
    QPointer<QWidget> m_inputWidget;
    bool m_holdingInput = false;
};
