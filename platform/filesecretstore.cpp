/*
 * Stores secrets as one JSON object on disk and keeps nothing in memory but the path. Each lookup
 * parses the file again, and each change loads the whole object, edits it and writes it back
 * through save().
 */
#include "platform/filesecretstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QJsonObject load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A missing, unreadable or malformed file gives an empty object, so callers see no keys
    // instead of an error.
    return QJsonDocument::fromJson(file.readAll()).object();
}

const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

bool save(const QString &path, const QJsonObject &object)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Restrict before any secret is written into the file.
    file.setPermissions(kOwnerOnly);
    // The result needs no check here: QSaveFile remembers a failed write, and commit() then
    // returns false and leaves the old file in place.
    file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
    if (!file.commit())
        return false;
    return QFile::setPermissions(path, kOwnerOnly);
}

}

FileSecretStore::FileSecretStore(const QString &path)
    : m_path(path)
{
}

QString FileSecretStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/kandrovell/TollibarMe/secrets.json");
}

QString FileSecretStore::read(const QString &key) const
{
    const QJsonObject object = load(m_path);
    // A null string means the key is absent; a value that is not a string reads as empty but not
    // null.
    if (!object.contains(key))
        return QString();
    return object.value(key).toString(QStringLiteral(""));
}

bool FileSecretStore::write(const QString &key, const QString &value)
{
    QJsonObject object = load(m_path);
    object.insert(key, value);
    return save(m_path, object);
}

bool FileSecretStore::remove(const QString &key)
{
    QJsonObject object = load(m_path);
    // An absent key counts as removed, without creating or rewriting the file.
    if (!object.contains(key))
        return true;
    object.remove(key);
    return save(m_path, object);
}
