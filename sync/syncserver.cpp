#include "sync/syncserver.h"

SyncServer::SyncServer(QObject *parent)
    : QTcpServer(parent)
{
}

void SyncServer::setDatabase(QSqlDatabase db)
{
    m_db = db;
}
