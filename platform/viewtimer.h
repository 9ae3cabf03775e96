#pragma once

#include <QObject>
#include <QTimer>

// A single-shot timer on the program's clock: a QTimer normally; while the
// clock is frozen it fires only when a test moves the clock past its
// deadline.
class ViewTimer : public QObject
{
    Q_OBJECT

public:
    explicit ViewTimer(QObject *parent = nullptr);
    ~ViewTimer() override;

    void start(int ms);
    void stop();
    bool isActive() const;
    // Reminders ask for a precise timer; the default is coarse.
    void setTimerType(Qt::TimerType type) { m_timer.setTimerType(type); }
    Qt::TimerType timerType() const { return m_timer.timerType(); }
    int interval() const { return m_interval; }
    qint64 deadline() const { return m_deadline; }

    // Runs `slot` on `receiver` once, ms from now; gone with the receiver.
    template <typename Receiver, typename Slot>
    static void singleShot(int ms, Receiver *receiver, Slot slot)
    {
        auto *timer = new ViewTimer(receiver);
        connect(timer, &ViewTimer::timeout, receiver, slot);
        connect(timer, &ViewTimer::timeout, timer, &QObject::deleteLater);
        timer->start(ms);
    }

signals:
    void timeout();

private:
    friend class ViewClock;
    void fire();

    QTimer m_timer;
    int m_interval = 0;
    qint64 m_deadline = -1;
};
