#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

// A stand-in for the maker's web services on 127.0.0.1: it logs the
// request line of every request ("GET /path?query") and answers with the
// status, type and body it is given; closeWithoutReply drops the
// connection, holdWithoutReply keeps it open and never answers.
// It also answers as an HTTP proxy (absolute request lines, CONNECT is not
// offered) and as a SOCKS5 proxy, logging "SOCKS5 host:port" and the user
// it was given ("user name:password").
class StandInServer : public QObject
{
    Q_OBJECT

public:
    explicit StandInServer(QObject *parent = nullptr);
    ~StandInServer() override;

    quint16 port() const { return m_server.serverPort(); }
    // A loopback port nothing listens on.
    static quint16 closedPort();
    QString baseUrl() const;

    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    bool closeWithoutReply = false;
    bool holdWithoutReply = false;
    QStringList log;

private:
    void accept();
    void readFrom(QTcpSocket *socket);
    bool handleSocks(QTcpSocket *socket, QByteArray &buffer);
    void answerHttp(QTcpSocket *socket, const QByteArray &head);

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QHash<QTcpSocket *, int> m_socksStage;
};
