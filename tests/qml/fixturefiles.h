#pragma once

#include "tests/support/filerights.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <sys/stat.h>
#include <vector>

// Real files for the browsers' tests, as `qmlFixtureFiles`: folders of the
// test's own (removed with the test program), files, links and pipes with
// any name, and the path an address decodes to.
class FixtureFiles : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // A new empty folder; its path with links resolved.
    Q_INVOKABLE QString newFolder()
    {
        m_folders.push_back(std::make_unique<QTemporaryDir>());
        return QFileInfo(m_folders.back()->path()).canonicalFilePath();
    }
    Q_INVOKABLE bool makeFolder(const QString &path) { return QDir().mkpath(path); }
    Q_INVOKABLE bool makeFile(const QString &path, const QString &text)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(text.toUtf8()) >= 0;
    }
    Q_INVOKABLE bool makeLink(const QString &target, const QString &path) { return QFile::link(target, path); }
    Q_INVOKABLE bool makePipe(const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }
    Q_INVOKABLE bool removeFile(const QString &path) { return QFile::remove(path); }
    Q_INVOKABLE bool removeFolder(const QString &path) { return QDir().rmdir(path); }
    Q_INVOKABLE QString canonicalPath(const QString &path) const { return QFileInfo(path).canonicalFilePath(); }
    // The files and folders a folder lists, as a folder model shows them.
    Q_INVOKABLE QStringList entryNames(const QString &path) const
    {
        return QDir(path).entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    }
    // The process's working directory; the previous one.
    Q_INVOKABLE QString enterFolder(const QString &path)
    {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(path);
        return previous;
    }
    // The owner's, group's and others' rights as the octal digits of a mode.
    Q_INVOKABLE int fileMode(const QString &path) const
    {
        const QFile::Permissions rights = FileRights::of(path);
        int mode = 0;
        const QFile::Permission bits[] = {QFile::ReadOwner, QFile::WriteOwner, QFile::ExeOwner,
                                          QFile::ReadGroup, QFile::WriteGroup, QFile::ExeGroup,
                                          QFile::ReadOther, QFile::WriteOther, QFile::ExeOther};
        for (const QFile::Permission bit : bits)
            mode = mode * 2 + (rights.testFlag(bit) ? 1 : 0);
        return mode;
    }
    // A digest of the file's bytes: the same before and after when nothing wrote.
    Q_INVOKABLE QString digest(const QString &path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
    }
    // The rows of a table of an SQLite file; -1 when it has no such table.
    Q_INVOKABLE int rowCount(const QString &path, const QString &table) const
    {
        int count = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixtureCount"));
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            if (db.open()) {
                QSqlQuery query(db);
                if (query.exec(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)) && query.next())
                    count = query.value(0).toInt();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fixtureCount"));
        return count;
    }
    // What an address handed on decodes to, as the controller decodes it.
    Q_INVOKABLE QString localPathOf(const QString &url) const { return QUrl(url).toLocalFile(); }

private:
    std::vector<std::unique_ptr<QTemporaryDir>> m_folders;
};
