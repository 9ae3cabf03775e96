#pragma once

#include <QString>

// Where secrets (server and proxy passwords, tokens) live: never in the
// settings file and never in a trace line.
class SecretStore
{
public:
    virtual ~SecretStore() = default;

    // The stored secret, or a null string when there is none.
    virtual QString read(const QString &key) const = 0;
    virtual bool write(const QString &key, const QString &value) = 0;
    virtual bool remove(const QString &key) = 0;

    // The process-wide store; a file readable only by the user unless
    // another store was installed.
    static SecretStore *instance();
    // Takes ownership; nullptr restores the default.
    static void setInstance(SecretStore *store);
};
