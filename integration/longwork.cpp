#include "integration/longwork.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace {

// How often the line shows what a worker thread got done.
const int kProgressPollMilliseconds = 50;

// How long the next step waits for windows that draw no frame: the rest
// of the 100 ms a window may wait.
const int kFrameWaitMilliseconds = 100 - LongWork::kSliceMilliseconds;

} // namespace

LongWork::LongWork(QObject *parent)
    : QObject(parent)
{
    m_frameWait.setSingleShot(true);
    m_frameWait.setInterval(kFrameWaitMilliseconds);
    connect(&m_frameWait, &QTimer::timeout, this, [this] {
        m_framesDue.clear();
        if (m_turn)
            m_turn->start();
    });
}

LongWork::Outcome LongWork::run(const QString &title, qint64 total, const StepFunction &step)
{
    if (!begin(title, total))
        return Busy;
    // Until the step says otherwise: a loop that ends without it (a quit
    // ends every loop) ends cancelled work.
    Outcome outcome = Cancelled;
    QEventLoop loop;
    QTimer turn;
    // A zero timer fires once the loop has handled what waits.
    turn.setInterval(0);
    turn.setSingleShot(true);
    m_turn = &turn;
    connect(&turn, &QTimer::timeout, &loop, [&] {
        if (m_cancelled) {
            loop.quit();
            return;
        }
        m_slice.start();
        const Step result = step();
        if (result != More) {
            outcome = result == Finished ? Completed : Broken;
            loop.quit();
            return;
        }
        if (tellProgress())
            awaitFrames();
        else
            turn.start();
    });
    holdInput(true);
    // The line is drawn before the first step holds the thread.
    awaitFrames();
    loop.exec();
    holdInput(false);
    if (outcome == Cancelled)
        m_cancelled = true;
    m_frameWait.stop();
    m_framesDue.clear();
    m_turn = nullptr;
    end();
    return outcome;
}

// The zero timer alone may fire again before a window's update request
// is handled: the next step waits until each shown window has drawn.
void LongWork::awaitFrames()
{
    m_framesDue.clear();
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->isExposed()) {
            m_framesDue << window;
            window->requestUpdate();
        }
    }
    if (m_framesDue.isEmpty())
        m_turn->start();
    else
        m_frameWait.start();
}

// Before the window handles it: the next turn comes after its frame.
void LongWork::frameComing(QObject *watched)
{
    if (m_framesDue.removeAll(qobject_cast<QWindow *>(watched)) == 0 || !m_framesDue.isEmpty())
        return;
    m_frameWait.stop();
    m_turn->start();
}

void LongWork::setInputArea(const QRectF &area)
{
    if (m_inputArea == area)
        return;
    m_inputArea = area;
    emit inputAreaChanged();
}

bool LongWork::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_holdingInput)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::UpdateRequest:
        if (!m_framesDue.isEmpty())
            frameComing(watched);
        return QObject::eventFilter(watched, event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return !takesPointer(watched, static_cast<QMouseEvent *>(event));
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            cancel();
        return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void LongWork::setInputWidget(QWidget *widget)
{
    m_inputWidget = widget;
}

// The window hears of the pointer first, then the widget under it.
bool LongWork::takesPointer(QObject *watched, const QMouseEvent *event) const
{
    if (m_inputArea.contains(event->windowPos()))
        return true;
    if (!m_inputWidget || !m_inputWidget->isVisible())
        return false;
    if (watched == m_inputWidget)
        return true;
    const QWidget *top = m_inputWidget->window();
    return watched == top->windowHandle()
        && QRect(m_inputWidget->mapTo(top, QPoint(0, 0)), m_inputWidget->size()).contains(event->windowPos().toPoint());
}

LongWork::Outcome LongWork::runBeside(const QString &title, qint64 total, const std::function<bool()> &work)
{
    if (!begin(title, total))
        return Busy;
    bool worked = false;
    std::unique_ptr<QThread> thread(QThread::create([&] { worked = work(); }));
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(kProgressPollMilliseconds);
    connect(&poll, &QTimer::timeout, this, &LongWork::tellProgress);
    // Queued: it reaches the loop even when the work ends before it runs.
    connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    poll.start();
    holdInput(true);
    thread->start();
    loop.exec();
    holdInput(false);
    // The loop ended before the work: the program quits.
    if (!thread->isFinished())
        cancel();
    thread->wait();
    const bool cancelled = m_cancelled;
    end();
    if (cancelled)
        return Cancelled;
    return worked ? Completed : Broken;
}

bool LongWork::begin(const QString &title, qint64 total)
{
    if (m_running)
        return false;
    m_done = 0;
    m_total = total;
    m_cancelled = false;
    m_slice.invalidate();
    m_told.invalidate();
    m_toldPercent = -1;
    setRunning(true, title);
    tellProgress();
    return true;
}

// The last share done is told whatever the time, though no frame waits
// for it: the line goes with the work.
void LongWork::end()
{
    if (percentDone() != m_toldPercent)
        emit progressChanged();
    m_slice.invalidate();
    m_inputWidget = nullptr;
    setRunning(false, QString());
}

void LongWork::holdInput(bool hold)
{
    m_holdingInput = hold;
    if (hold)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

bool LongWork::sliceLeft() const
{
    return !m_slice.isValid() || m_slice.elapsed() < kSliceMilliseconds;
}

void LongWork::setDone(qint64 done)
{
    m_done = done;
}

void LongWork::setTotal(qint64 total)
{
    m_total = total;
}

void LongWork::cancel()
{
    if (m_running)
        m_cancelled = true;
}

void LongWork::setRunning(bool running, const QString &title)
{
    m_running = running;
    m_title = title;
    emit runningChanged();
}

int LongWork::percentDone() const
{
    const qint64 total = m_total;
    return total > 0 ? int(qBound<qint64>(0, m_done * 100 / total, 100)) : 0;
}

// The start, then each whole per cent more: the first at once, the later
// ones once the interval since the last has passed.
bool LongWork::tellProgress()
{
    const int percent = percentDone();
    const bool started = m_told.isValid();
    if (started && percent == m_toldPercent)
        return false;
    if (started && m_toldPercent > 0 && m_told.elapsed() < m_progressInterval)
        return false;
    m_toldPercent = percent;
    m_told.start();
    emit progressChanged();
    return true;
}
