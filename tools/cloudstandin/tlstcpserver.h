#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>

// A TCP server whose connections are TLS from their first byte, with the
// certificate and key given.
class TlsTcpServer : public QTcpServer
{
    Q_OBJECT

public:
    TlsTcpServer(const QSslCertificate &certificate, const QSslKey &key, QObject *parent = nullptr);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    QSslCertificate m_certificate;
    QSslKey m_key;
};
