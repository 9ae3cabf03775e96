#pragma once

#include <QObject>
#include <QString>

// Reminder pop-ups for review, start and due dates. Not built yet: no
// reminder is loaded or shown.
class KDLoadRemindersFromDatabase : public QObject
{
    Q_OBJECT

public:
    explicit KDLoadRemindersFromDatabase(QObject *parent = nullptr);

public slots:
    void clearAllRegisteredNotifications();
    void registerNotifications();
    void registerDailyBriefing();

signals:
    void reminderPopupActivated(const QString &uid);
};
