#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

// The sync server's own key pair (EC P-256) and self-signed certificate,
// made once and kept in a folder of the user's (one file, 0600). A device
// pins the certificate's SHA-256 fingerprint when it pairs.
class SyncCertificate
{
public:
    // The pair kept in folder, made there when it is missing or unreadable.
    static SyncCertificate loadOrMake(const QString &folder);
    // A new pair in folder, replacing the kept one; devices must pair again.
    static SyncCertificate remake(const QString &folder);
    // The user's private data folder.
    static QString defaultFolder();

    bool isNull() const { return m_key.isNull() || m_certificate.isNull(); }
    QSslKey key() const { return m_key; }
    QSslCertificate certificate() const { return m_certificate; }
    QByteArray fingerprint() const { return m_certificate.digest(QCryptographicHash::Sha256); }

private:
    static SyncCertificate load(const QString &folder);
    static bool make(const QString &folder);

    QSslKey m_key;
    QSslCertificate m_certificate;
};
