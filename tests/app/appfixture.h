#pragma once

#include "data/values/kdhelper.h"
#include "platform/filesecretstore.h"
#include "platform/secretstore.h"
#include "tests/support/loopbackservices.h"

#include <QDirIterator>
#include <QFile>
#include <QMetaMethod>
#include <QObject>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

// Records the names of the signals an object emits, in order.
class SignalLog : public QObject
{
    Q_OBJECT
public:
    explicit SignalLog(QObject *source)
    {
        const QMetaMethod recorder = metaObject()->method(metaObject()->indexOfSlot("record()"));
        const QMetaObject *meta = source->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            if (meta->method(i).methodType() == QMetaMethod::Signal)
                connect(source, meta->method(i), this, recorder);
        }
    }

    QStringList names;

public slots:
    void record() { names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name()); }
};

inline QSettings rawAppSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

// An empty settings store and secret store, as on a first start.
inline void resetAppStores()
{
    QSettings settings = rawAppSettings();
    settings.clear();
    KDHelper::refreshPixelScaleFactor();
    KDHelper::refreshFontSettings();
    pointServicesAtLoopback(settings);
    SecretStore::setInstance(nullptr);
    QFile::remove(FileSecretStore::defaultPath());
}

// The files of the configuration folder whose bytes hold the piece: a
// secret shows up in none of them.
inline QStringList configFilesHolding(const QByteArray &piece)
{
    QStringList holding;
    QDirIterator it(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                    QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(piece))
            holding << file.fileName();
    }
    return holding;
}

inline QByteArray settingsFileBytes()
{
    QFile file(rawAppSettings().fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
