#pragma once

#include "platform/shellregistrar.h"

#include <QMap>
#include <QStringList>

// The shell's class keys as the desktop's own files, under $XDG_DATA_HOME:
// a desktop entry that opens the program with a file or an address, a MIME
// package for the document type (its file pattern only where the key of
// the extension names our type) and the defaults in mimeapps.list, leaving
// a default that names another program. A key with the value "URL Protocol"
// is a URL scheme; any other key with an Open command is a document type.
// Files are written when a registration is committed and only when their
// text changes; the desktop's databases are refreshed afterwards when
// their tools are present. The desktop entry keeps the types an earlier
// registration gave it, so one call does not undo another.
class XdgShellRegistrar : public ShellRegistrar
{
public:
    struct Names
    {
        QString desktopFileId = QStringLiteral("tollibar.desktop");
        QString applicationName = QStringLiteral("Tollibar");
        QString iconName = QStringLiteral("tollibar");
    };

    XdgShellRegistrar();
    explicit XdgShellRegistrar(const Names &names);

    Status setValue(const QString &key, const QString &valueName, const QString &data, QString *error) override;
    QString classDefault(const QString &key) const override;
    quint16 addGlobalAtom(const QString &name) override;
    bool commit(QString *error) override;

    // The Exec line of a desktop entry for a shell command of the form
    // "program" [argument], with the file or address as %u: the program
    // quoted by the desktop entry rules and escaped as a string value.
    static QString execLine(const QString &command);
    // The MIME type that stands for a document class key.
    static QString mimeTypeOf(const QString &documentId);

    // The desktop files this registrar writes.
    QString desktopFilePath() const;
    QString mimePackagePath() const;
    QString defaultsPath() const;

private:
    QString dataHome() const;
    bool isScheme(const QString &key) const;
    QStringList documentClasses() const;
    QStringList handledTypes() const;
    QString openCommand() const;
    QString desktopEntryText() const;
    QString mimePackageText() const;
    QString defaultsText(const QString &current) const;
    bool writeFiles(QString *error);
    void writeIcon() const;
    void refreshDatabases(bool mimeChanged, bool desktopChanged) const;

    Names m_names;
    QMap<QString, QMap<QString, QString>> m_values;
};
