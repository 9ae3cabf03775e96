#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QTcpServer>

class CloudService;
class QTcpSocket;

// The loopback control path of the cloud stand-in: one JSON object a line
// in, one a line out. "account", "fault", "clearFaults", "put", "log",
// "clearLog", "store", "changes" and "quit", each answered with "ok".
class ControlServer : public QObject
{
    Q_OBJECT

public:
    explicit ControlServer(CloudService *service, QObject *parent = nullptr);
    ~ControlServer() override;

    quint16 port() const { return m_server.serverPort(); }

signals:
    void quitRequested();

private:
    void accept();
    void readFrom(QTcpSocket *socket);
    QJsonObject run(const QJsonObject &command);

    CloudService *m_service;
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
