#include "integration/kdimportmanager.h"

KDImportManager::KDImportManager(QObject *parent)
    : QObject(parent)
{
}

QString KDImportManager::startCSVImport()
{
    return QString();
}

QString KDImportManager::startMindMapImport()
{
    return QString();
}

QString KDImportManager::startMindManagerMapImport()
{
    return QString();
}
