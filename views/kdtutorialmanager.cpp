#include "views/kdtutorialmanager.h"

KDTutorialManager::KDTutorialManager(QObject *parent)
    : QObject(parent)
{
}

void KDTutorialManager::checkAndCreateTutorial(int option)
{
    Q_UNUSED(option)
}

void KDTutorialManager::showTutorial(int option)
{
    Q_UNUSED(option)
}
