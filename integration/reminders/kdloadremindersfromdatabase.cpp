#include "integration/reminders/kdloadremindersfromdatabase.h"

KDLoadRemindersFromDatabase::KDLoadRemindersFromDatabase(QObject *parent)
    : QObject(parent)
{
}

void KDLoadRemindersFromDatabase::clearAllRegisteredNotifications()
{
}

void KDLoadRemindersFromDatabase::registerNotifications()
{
}

void KDLoadRemindersFromDatabase::registerDailyBriefing()
{
}
