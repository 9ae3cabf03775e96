#include "integration/kdgoogletasksimportmanager.h"


KDGoogleTasksImportManager::KDGoogleTasksImportManager(QWidget *parent)
    : QDialog(parent)
{
}

void KDGoogleTasksImportManager::startLogin()
{
    ++m_loginsStarted;
}
