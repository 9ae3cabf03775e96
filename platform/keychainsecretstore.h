#pragma once

#include "platform/secretstore.h"

// Secrets in the desktop's keychain (the freedesktop Secret Service through
// QtKeychain). Calls block on a local event loop until the keychain answers.
class KeychainSecretStore : public SecretStore
{
public:
    explicit KeychainSecretStore(const QString &service = QStringLiteral("TollibarMe"));

    QString read(const QString &key) const override;
    bool write(const QString &key, const QString &value) override;
    bool remove(const QString &key) override;

private:
    QString m_service;
};

// True when a Secret Service is registered on the session bus and the
// library QtKeychain talks to it through can be loaded.
bool secretServiceAvailable();

// The store for this desktop: the keychain where a Secret Service runs,
// otherwise the file readable only by the user. The caller owns it.
SecretStore *createPlatformSecretStore();
