#pragma once

#include "platform/secretstore.h"

// Secrets in one JSON file that only the user may read (mode 0600), for
// desktops without a secret service.
class FileSecretStore : public SecretStore
{
public:
    explicit FileSecretStore(const QString &path = defaultPath());

    QString read(const QString &key) const override;
    bool write(const QString &key, const QString &value) override;
    bool remove(const QString &key) override;

    QString path() const { return m_path; }
    static QString defaultPath();

private:
    QString m_path;
};
