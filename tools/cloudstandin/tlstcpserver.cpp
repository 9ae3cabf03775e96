#include "tools/cloudstandin/tlstcpserver.h"

#include <QSslSocket>

TlsTcpServer::TlsTcpServer(const QSslCertificate &certificate, const QSslKey &key, QObject *parent)
    : QTcpServer(parent)
    , m_certificate(certificate)
    , m_key(key)
{
}

void TlsTcpServer::incomingConnection(qintptr descriptor)
{
    auto *socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    // A client that fails the handshake (an untrusted certificate) is dropped.
    connect(socket, qOverload<const QList<QSslError> &>(&QSslSocket::sslErrors), socket, &QSslSocket::abort);
    socket->startServerEncryption();
    addPendingConnection(socket);
}
