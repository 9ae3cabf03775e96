/*
 * Gathers the sign-in data from two places: the token from the secret store, and the server,
 * access uid and SSL flag from the settings. Reading the token first moves a copy left in the
 * settings into the store, and a malformed token is returned as an empty one. The result may be
 * incomplete, which isValid() tells.
 */
#include "sync/cloudaccount.h"

#include "platform/secretstore.h"
#include "platform/serviceaddresses.h"

#include <QSettings>
#include <QUrl>

namespace {

const QString kTokenKey = QStringLiteral("prefPrivateCloudToken");

QSettings appSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

QString defaultServer()
{
    // QUrl gives port -1 when the address names none, and the host then stands alone; host "h"
    // with port 8080 gives "h:8080".
    const QUrl cloud = ServiceAddresses::address(QStringLiteral("cloud"));
    return cloud.port() < 0 ? cloud.host() : QStringLiteral("%1:%2").arg(cloud.host()).arg(cloud.port());
}

// A token in the store is newer than one left in the file; the file's copy
// is removed only once the store holds a token.
void moveTokenOutOfSettings()
{
    QSettings settings = appSettings();
    if (!settings.contains(kTokenKey))
        return;
    SecretStore *store = SecretStore::instance();
    // With a token already in the store the write is skipped. When a needed write fails, the
    // settings keep their copy and the next read tries again.
    if (!store->read(kTokenKey).isNull() || store->write(kTokenKey, settings.value(kTokenKey).toString())) {
        settings.remove(kTokenKey);
        settings.sync();
    }
}

}

QString CloudAccount::readToken()
{
    moveTokenOutOfSettings();
    const QString token = SecretStore::instance()->read(kTokenKey);
    return isWellFormedToken(token) ? token : QString();
}

CloudAccount CloudAccount::read()
{
    CloudAccount account;
    account.token = readToken();
    const QSettings settings = appSettings();
    // A server stored empty stays empty: only a missing key takes the default.
    account.server = settings.contains(QStringLiteral("prefPrivateCloudServer"))
                         ? settings.value(QStringLiteral("prefPrivateCloudServer")).toString()
                         : defaultServer();
    account.accessUID = settings.value(QStringLiteral("prefPrivateCloudAccessUID")).toString();
    account.useSSL = settings.value(QStringLiteral("prefPrivateCloudUseSSL"), 0).toInt();
    return account;
}

bool CloudAccount::isActiveToken(const QString &token)
{
    return !token.isEmpty() && token != QLatin1String("deactivated");
}

// An empty token passes, as the loop finds nothing to refuse; isActiveToken() turns it down.
// Exactly kMaxTokenLength characters still pass.
bool CloudAccount::isWellFormedToken(const QString &token)
{
    if (token.size() > kMaxTokenLength)
        return false;
    for (const QChar c : token) {
        const ushort u = c.unicode();
        const bool unreserved = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9')
                                || u == '-' || u == '.' || u == '_' || u == '~';
        if (!unreserved)
            return false;
    }
    return true;
}

bool CloudAccount::isValid() const
{
    return isActiveToken(token) && !server.isEmpty() && !accessUID.isEmpty();
}
