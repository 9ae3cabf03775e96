#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QTcpServer>

class CloudService;
class GoogleService;
class QTcpSocket;

// The loopback control path of the cloud stand-in: one JSON object a line
// in, one a line out. "account", "fault", "clearFaults", "put", "invite",
// "log", "clearLog", "store", "changes" and "quit", each answered with "ok"; for
// the Google services "google" (its set-up), "googleFault",
// "googleClearFaults", "googleExpire", "googleLog" and "googleClearLog".
class ControlServer : public QObject
{
    Q_OBJECT

public:
    ControlServer(CloudService *service, GoogleService *google, QObject *parent = nullptr);
    ~ControlServer() override;

    quint16 port() const { return m_server.serverPort(); }

signals:
    void quitRequested();

private:
    void accept();
    void readFrom(QTcpSocket *socket);
    QJsonObject run(const QJsonObject &command);
    bool runGoogle(const QString &op, const QJsonObject &command, QJsonObject &reply);

    CloudService *m_service;
    GoogleService *m_google;
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};
