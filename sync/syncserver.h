#pragma once

#include <QSqlDatabase>
#include <QTcpServer>

// The local-network synchronisation server. Not built yet: it listens when
// told to but serves no device.
class SyncServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit SyncServer(QObject *parent = nullptr);

    void setDatabase(QSqlDatabase db);

signals:
    void closeConnection();

private:
    QSqlDatabase m_db;
};
