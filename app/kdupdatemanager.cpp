#include "app/kdupdatemanager.h"

KDUpdateManager::KDUpdateManager(QObject *parent)
    : QObject(parent)
{
}

void KDUpdateManager::autocheckForUpdates()
{
}

void KDUpdateManager::checkForUpdate()
{
}
