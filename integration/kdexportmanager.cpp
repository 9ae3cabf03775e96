#include "integration/kdexportmanager.h"

KDExportManager::KDExportManager(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Create Report"));
}

void KDExportManager::loadTemplateList(int option)
{
    Q_UNUSED(option)
}
