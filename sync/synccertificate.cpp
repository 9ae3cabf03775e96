/*
 * Makes, stores and reads back the P-256 key and self-signed certificate that the sync server
 * shows in its TLS handshake. loadOrMake() tries the folder's file first and turns to remake()
 * when either half is null. remake() writes a new file through make() and then reads it again, so
 * the caller gets what is on disk, not what was in memory. The result can still be null, which
 * isNull() tells.
 */
#include "sync/synccertificate.h"

#include "data/db/kddebugstream.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <memory>

namespace {

// Key and certificate in one file, so that a kill while it is written
// never leaves a key with another key's certificate.
const char kFile[] = "syncserver.pem";
// Turned into seconds below: 7300 * 86400 = 630720000, which still fits a 32-bit long.
const long kValidDays = 20 * 365;

template <typename T, void (*Free)(T *)>
struct Freer
{
    void operator()(T *p) const { Free(p); }
};
using Key = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Freer<X509, X509_free>>;
using Bio = std::unique_ptr<BIO, Freer<BIO, BIO_free_all>>;

QByteArray textOf(BIO *bio)
{
    char *data = nullptr;
    // data points into the BIO's own memory, so the bytes are copied out before the BIO is freed.
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, int(size));
}

bool writeFile(const QString &path, const QByteArray &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set before the first byte is written, so the temporary file holding the key is already
    // limited to its owner; commit() then renames it over the old file.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.write(text) == text.size() && file.commit();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Certificate selfSigned(EVP_PKEY *key)
{
    Certificate certificate(X509_new());
    if (!certificate)
        return nullptr;
    X509 *x = certificate.get();
    X509_set_version(x, 2);
    unsigned char serial[16];
    if (RAND_bytes(serial, sizeof serial) != 1)
        return nullptr;
    // Clears the top bit, so the 16 bytes stand for a number of at most 127 bits.
    serial[0] &= 0x7f;
    BIGNUM *number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(x));
    BN_free(number);
    // Validity starts a day back, so a device whose clock runs some hours behind does not find the
    // certificate too new.
    X509_gmtime_adj(X509_getm_notBefore(x), -24 * 3600);
    X509_gmtime_adj(X509_getm_notAfter(x), kValidDays * 24 * 3600);
    X509_NAME *name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("Tollibar sync"),
                               -1, -1, 0);
    X509_set_issuer_name(x, name);
    // Signing comes last because the signature covers the fields set above; X509_sign returns the
    // signature's length, so zero or less means failure.
    if (X509_set_pubkey(x, key) != 1 || X509_sign(x, key, EVP_sha256()) <= 0)
        return nullptr;
    return certificate;
}

} // namespace

QString SyncCertificate::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

SyncCertificate SyncCertificate::loadOrMake(const QString &folder)
{
    SyncCertificate kept = load(folder);
    return kept.isNull() ? remake(folder) : kept;
}

SyncCertificate SyncCertificate::remake(const QString &folder)
{
    if (!make(folder))
        kdDebug() << "SyncCertificate: the server's key pair could not be made";
    // After a failed make() this can still return the older pair, since the file is replaced only
    // on commit.
    return load(folder);
}

SyncCertificate SyncCertificate::load(const QString &folder)
{
    const QByteArray text = readFile(QDir(folder).filePath(QLatin1String(kFile)));
    SyncCertificate pair;
    pair.m_key = QSslKey(text, QSsl::Ec);
    pair.m_certificate = QSslCertificate(text);
    return pair;
}

bool SyncCertificate::make(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Certificate certificate = key ? selfSigned(key.get()) : nullptr;
    if (!certificate)
        return false;
    const Bio keyText(BIO_new(BIO_s_mem()));
    const Bio certificateText(BIO_new(BIO_s_mem()));
    if (!keyText || !certificateText
        || PEM_write_bio_PrivateKey(keyText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1
        || PEM_write_bio_X509(certificateText.get(), certificate.get()) != 1)
        return false;
    return writeFile(QDir(folder).filePath(QLatin1String(kFile)), textOf(keyText.get()) + textOf(certificateText.get()));
}
