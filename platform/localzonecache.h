#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

// With TZ unset the C library looks at the zone file again on every local
// time conversion (one stat per call, several per QDateTime). Naming the
// file in TZ makes it read once; watching the file puts a change of the
// system zone into effect while the program runs. A TZ the user set is left
// alone.
class LocalZoneCache : public QObject
{
    Q_OBJECT

public:
    static QString defaultZoneFile();
    static QStringList defaultAlsoWatched();

    // Takes effect only when TZ is unset; otherwise the object stays idle.
    explicit LocalZoneCache(const QString &zoneFile = defaultZoneFile(),
                            const QStringList &alsoWatched = defaultAlsoWatched(), QObject *parent = nullptr);
    ~LocalZoneCache() override;

    // The process-wide instance, made once early at start-up; null before.
    static LocalZoneCache *install(QObject *parent);
    static LocalZoneCache *instance();

    bool isActive() const { return m_active; }
    QString zoneFile() const { return m_zoneFile; }

public slots:
    // Reads the zone file again and tells the listeners.
    void reload();

signals:
    // The local zone may differ now: day breaks and shown dates may move.
    void zoneChanged();

private:
    void pointLibraryAtFile();
    void watch();
    void fileEvent(const QString &path);
    void checkForChange();

    QString m_zoneFile;
    QStringList m_watchedFiles;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QByteArray m_fingerprint;
    bool m_active = false;
};
