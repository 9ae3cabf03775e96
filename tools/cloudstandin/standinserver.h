#pragma once

#include "tools/cloudstandin/standinrequest.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QTcpServer>

#include <functional>
#include <memory>

class QTcpSocket;

// A stand-in for the maker's web services on 127.0.0.1: it logs the
// request line of every request ("GET /path?query") and answers with the
// status, type and body it is given; closeWithoutReply drops the
// connection, holdWithoutReply keeps it open and never answers. A router,
// when set, answers each request instead, from the whole request.
// It also answers as an HTTP proxy (absolute request lines, CONNECT is not
// offered) and as a SOCKS5 proxy, logging "SOCKS5 host:port" and the user
// it was given ("user name:password"). Given a certificate and its key it
// speaks TLS only.
class StandInServer : public QObject
{
    Q_OBJECT

public:
    using Router = std::function<StandInAnswer(const StandInRequest &)>;

    explicit StandInServer(QObject *parent = nullptr);
    StandInServer(const QSslCertificate &certificate, const QSslKey &key, QObject *parent = nullptr);
    ~StandInServer() override;

    quint16 port() const { return m_server->serverPort(); }
    // A loopback port nothing listens on.
    static quint16 closedPort();
    QString baseUrl() const;
    void setRouter(Router router) { m_router = std::move(router); }

    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    bool closeWithoutReply = false;
    bool holdWithoutReply = false;
    // Answers on the same connection while the client keeps it.
    bool keepAlive = false;
    QStringList log;

    // A request body larger than this closes the connection.
    static const qint64 kMaxRequestBody = 96 * 1024 * 1024;

private:
    void accept();
    void readFrom(QTcpSocket *socket);
    bool handleSocks(QTcpSocket *socket, QByteArray &buffer);
    // The next whole request of the buffer, or false while it is incomplete.
    bool takeRequest(QTcpSocket *socket, QByteArray &buffer, StandInRequest &request);
    void answerHttp(QTcpSocket *socket, const StandInRequest &request);
    void writeAnswer(QTcpSocket *socket, const StandInAnswer &answer, bool keepOpen);
    StandInAnswer fixedAnswer() const;

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
    Router m_router;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QHash<QTcpSocket *, int> m_socksStage;
};
