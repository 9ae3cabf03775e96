#include "platform/keychainsecretstore.h"

#include "platform/filesecretstore.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>
#include <QLibrary>
#include <qt5keychain/keychain.h>

namespace {

// Starts the job and waits for its answer; the job is not deleted on finish
// so its result can still be read.
void runToEnd(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    bool finished = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.start();
    if (!finished)
        loop.exec();
    // The error text names the key at most, never the secret.
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        qWarning("keychain: %s", qPrintable(job.errorString()));
}

}

KeychainSecretStore::KeychainSecretStore(const QString &service)
    : m_service(service)
{
}

QString KeychainSecretStore::read(const QString &key) const
{
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    runToEnd(job);
    if (job.error() != QKeychain::NoError)
        return QString();
    // A stored empty text still reads as present.
    return job.textData().isNull() ? QStringLiteral("") : job.textData();
}

bool KeychainSecretStore::write(const QString &key, const QString &value)
{
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(value);
    runToEnd(job);
    return job.error() == QKeychain::NoError;
}

bool KeychainSecretStore::remove(const QString &key)
{
    QKeychain::DeletePasswordJob job(m_service);
    job.setKey(key);
    runToEnd(job);
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}

bool secretServiceAvailable()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    if (!bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")))
        return false;
    // QtKeychain loads libsecret at run time; without it the service is unusable.
    return QLibrary(QStringLiteral("secret-1"), 0).load();
}

SecretStore *createPlatformSecretStore()
{
    if (secretServiceAvailable())
        return new KeychainSecretStore();
    return new FileSecretStore();
}
