#pragma once

#include "data/tasks/actionmodel.h"
#include "integration/reminders/dailybriefing.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class KDOfficePopupWindow;
class ViewTimer;

// Reminders for the dates of today's Next Steps tasks: one timer waits for
// the next reminder time and its firing shows a pop-up for every event that
// fell due since the queue was last examined; a click asks for the task.
// The daily briefing goes to the desktop's notification service at its time.
// Nothing here writes a row.
class KDLoadRemindersFromDatabase : public QObject
{
    Q_OBJECT

public:
    explicit KDLoadRemindersFromDatabase(QObject *parent = nullptr);
    ~KDLoadRemindersFromDatabase() override;

    QList<ActionModel::NotificationEvent> queue() const { return m_queue; }
    // The reminder timer; none before the first arming.
    const ViewTimer *timer() const { return m_timer; }
    const ActionModel *model() const { return m_model.get(); }
    // The briefing of the latest registration, composed when first asked
    // for; waiting while its timer runs.
    DailyBriefing briefing() const;
    bool isBriefingWaiting() const;
    int registrations() const { return m_registrations; }

public slots:
    void clearAllRegisteredNotifications();
    // The pop-ups still on screen go: their tasks are of a database that
    // is no longer open.
    void closeAllPopups();
    void registerNotifications();
    void registerDailyBriefing();
    void nextReminderTimerFired();
    void showNotification(const ActionModel::NotificationEvent &event);
    void showNotification(const QString &title, const QString &subtitle, const QString &content,
                          const QString &taskuid = QString(), const QString &projectuid = QString());
    void officePopupClicked(KDOfficePopupWindow *popup);

signals:
    void reminderPopupActivated(const QString &uid);
    // The user invoked the briefing given its time as stored text.
    void dailyBriefingActivated(const QString &storedTime);

private:
    void loadNextReminderTimerFromQueue();
    void setNextReminderTimer(const QDateTime &time);
    ViewTimer *replaceTimer(ViewTimer *previous, const QDateTime &time, void (KDLoadRemindersFromDatabase::*handler)());
    void deliverDailyBriefing();
    void briefingInvoked(const QString &tag);
    static std::unique_ptr<ActionModel> nextStepsModel(const QDate &day, int mask);
    static qint64 msecsUntil(const QDateTime &time);

    ViewTimer *m_timer = nullptr;
    std::unique_ptr<ActionModel> m_model;
    QList<ActionModel::NotificationEvent> m_queue;
    QDateTime m_lastCheck;
    ViewTimer *m_briefingTimer = nullptr;
    QDateTime m_briefingTime;
    mutable DailyBriefing m_briefing;
    mutable bool m_briefingComposed = false;
    int m_registrations = 0;
    QList<QPointer<KDOfficePopupWindow>> m_popups;
};
