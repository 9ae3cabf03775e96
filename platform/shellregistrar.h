#pragma once

#include <QString>

// Where the program registers its document type and URL scheme for the
// current user: class keys holding named text values (an empty value name
// is the key's default), as the shell's classes store them. The desktop's
// files under $XDG_DATA_HOME by default; tests install a recording one.
class ShellRegistrar
{
public:
    enum Status { Written, KeyFailed, ValueFailed };

    virtual ~ShellRegistrar() = default;

    // Writes data as the value valueName of key. On KeyFailed, error says
    // why in the system's words.
    virtual Status setValue(const QString &key, const QString &valueName, const QString &data,
                            QString *error) = 0;
    // The default value of a class key as the whole system sees it (another
    // program may own it); empty when there is none.
    virtual QString classDefault(const QString &key) const = 0;
    // A process-wide atom naming the program; 0 for an empty name.
    virtual quint16 addGlobalAtom(const QString &name) = 0;
    // Ends one registration: what was set takes effect. False, with the
    // system's words in error, when it could not.
    virtual bool commit(QString *error) = 0;

    static ShellRegistrar *instance();
    // Takes ownership; nullptr restores the default.
    static void setInstance(ShellRegistrar *registrar);
};
