#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

class QSqlDatabase;
class QSqlDriver;
class QSqlError;

// Notices that the database went away and brings the program's connections
// back. A failed statement whose error reads as a lost connection closes
// every open connection to that database; they are opened again on the
// next statement (at most once a second) and from a timer that waits 1 s,
// then twice as long after each failed try, up to 30 s. Until then
// statements fail at once, without reaching the driver. A connection whose
// transaction was open when it was lost stays closed until that
// transaction's scope has ended. Lives on the GUI thread, as the program's
// connections do; a worker thread's statements reach it too: its tables
// are guarded, and its signals and timer are touched on the GUI thread
// alone. A worker's own connection is named to it (watchOnThisThread) so
// that no other thread's connection is looked up from the worker, nor the
// worker's from another thread.
class ConnectionWatch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool reachable READ isReachable NOTIFY reachableChanged)
    Q_PROPERTY(bool writable READ isWritable NOTIFY writableChanged)

public:
    static ConnectionWatch *instance();

    bool isReachable() const;
    // False once the database refused a write for the user's rights or a
    // read-only file, until another database is opened: every edit would
    // vanish the same way, so the window says it once.
    bool isWritable() const;
    // Another database is opened in place of the last one.
    void databaseReplaced();

    // Before a statement on the driver's connection: true when it is open,
    // also when it was lost and could be opened again now.
    static bool isOpen(const QSqlDriver *driver);
    // True from the loss until the connection is open again.
    static bool isLost(const QString &connectionName);
    // True while the driver's connection is lost and cannot be opened again
    // now: what was read from it is kept as it was read.
    static bool isLostNow(const QSqlDriver *driver);
    // After a failed statement, begin or commit on the driver's connection.
    // A failed statement inside a server transaction ends that transaction
    // at once: the server refuses everything else in it, the freeing of
    // prepared statements too.
    static void failed(const QSqlDriver *driver, const QSqlError &error);
    // After a statement or a BEGIN failed on the driver's connection with no
    // transaction open: when the failure reads as an ended server session,
    // so that nothing of the work reached the server, the connection is
    // opened again at once, without telling a loss. True when it is open
    // again and the work may run once more.
    static bool renewAfterLoss(const QSqlDriver *driver, const QSqlError &error);
    // The text of the last failure handed in for the connection since the
    // last call, for a writer that tells the user why nothing was stored.
    static QString takeLastFailureText(const QString &connectionName);

    // A connection a worker thread opened for its own work, on that thread,
    // from its opening until forgetThreadConnection before it is removed;
    // a loss of it ends with it.
    static void watchOnThisThread(const QSqlDatabase &db);
    static void forgetThreadConnection(const QString &connectionName);

    // The timer's first and longest wait in milliseconds.
    void setRetryDelays(int first, int longest);
    // The wait before the timer's next try; 0 while nothing is lost.
    int retryDelay() const { return m_timer.isActive() ? m_delay : 0; }

signals:
    void reachableChanged();
    void writableChanged();
    // Queued, once for each loss that ended.
    void reconnected();

private:
    ConnectionWatch();

    QString connectionOf(const QSqlDriver *driver) const;
    bool isThreadConnection(const QString &connection) const;
    // Emitted at once on the GUI thread, queued to it from any other.
    void tell(void (ConnectionWatch::*signal)());
    // The retry timer is started and stopped on the GUI thread alone.
    void startRetries(int ms);
    void stopRetries();

    void lose(const QSqlDatabase &db, const QSqlError &error);
    void closeLost();
    bool reopen(const QString &connection);
    bool renew(const QString &connection);
    void forget(const QString &connection);
    void retry();

    // Guards every member but the timer; taken again by the calls it makes.
    mutable QRecursiveMutex m_mutex;
    // Connections of worker threads, by driver.
    QHash<const QSqlDriver *, QString> m_threadConnections;
    // Lost connections by name, with the driver each had then: a connection
    // made again under the name is not the lost one.
    QHash<QString, const QSqlDriver *> m_lost;
    QHash<QString, QString> m_lastFailures;
    // Connections being opened again, outside the lock.
    QSet<QString> m_opening;
    bool m_writable = true;
    QTimer m_timer;
    QElapsedTimer m_lastTry;
    int m_firstDelay = 1000;
    int m_longestDelay = 30000;
    int m_delay = 1000;
};
