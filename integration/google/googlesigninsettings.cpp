/*
 * Keeps the refresh token in the secret store and builds the map of values for one sign-in. No
 * member holds a copy of the token, so a read goes to the store. State, verifier and challenge
 * belong together only when taken from the same map.
 */
#include "integration/google/googlesigninsettings.h"

#include "integration/google/googleauthorization.h"
#include "platform/secretstore.h"
#include "platform/serviceaddresses.h"

const QString GoogleSignInSettings::kRefreshTokenKey = QStringLiteral("googleSignInRefreshToken");

namespace {
QString safeAddress(const QString &name)
{
    const QUrl address = ServiceAddresses::address(name);
    return ServiceAddresses::isSafeToSend(address) ? address.toString(QUrl::FullyEncoded) : QString();
}
}

QString GoogleSignInSettings::refreshToken() const
{
    return SecretStore::instance()->read(kRefreshTokenKey);
}

void GoogleSignInSettings::setRefreshToken(const QString &token)
{
    // An unchanged token is neither written nor signalled, so a binding that writes back what it
    // read does not loop.
    if (token == refreshToken())
        return;
    if (token.isEmpty())
        SecretStore::instance()->remove(kRefreshTokenKey);
    else
        SecretStore::instance()->write(kRefreshTokenKey, token);
    emit refreshTokenChanged();
}

QVariantMap GoogleSignInSettings::signIn() const
{
    // The challenge is derived from this object's verifier; the token service later checks one
    // against the other.
    const GoogleAuthorization authorization;
    return {{QStringLiteral("clientId"), GoogleAuthorization::clientId()},
            {QStringLiteral("clientSecret"), GoogleAuthorization::clientSecret()},
            {QStringLiteral("authorize"), safeAddress(QStringLiteral("googleAuthorize"))},
            {QStringLiteral("token"), safeAddress(QStringLiteral("googleToken"))},
            {QStringLiteral("redirect"), GoogleAuthorization::redirect().toString(QUrl::FullyEncoded)},
            {QStringLiteral("state"), authorization.state()},
            {QStringLiteral("verifier"), authorization.verifier()},
            {QStringLiteral("challenge"), GoogleAuthorization::challengeOf(authorization.verifier())}};
}
