/*
 * Runs a piece of database work on a new thread with its own cloned connection, then reports back
 * through the thread's finished signal.
 */
#include "sync/syncworkerthread.h"

#include "data/db/connectionwatch.h"
#include "data/db/sqldialect.h"

#include <QAtomicInt>
#include <QThread>

namespace {

QString nextConnectionName(const QString &purpose)
{
    // Connection names are global in Qt and reusing one replaces the earlier connection, so each
    // run takes the next number: "x-0", then "x-1".
    static QAtomicInt counter;
    return QStringLiteral("%1-%2").arg(purpose).arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

bool SyncWorkerThread::canRunApart(const QSqlDatabase &db)
{
    return SqlDialect::seenByAnotherConnection(db);
}

void SyncWorkerThread::start(const QSqlDatabase &db, const QString &purpose,
                             const std::function<void(QSqlDatabase &, bool)> &work, QObject *receiver,
                             const std::function<void()> &done)
{
    // Only the name crosses to the thread, since a QSqlDatabase may be used only in the thread
    // that created it.
    const QString source = db.connectionName();
    QThread *thread = QThread::create([source, purpose, work] {
        const QString name = nextConnectionName(purpose);
        {
            QSqlDatabase own = QSqlDatabase::cloneDatabase(source, name);
            ConnectionWatch::watchOnThisThread(own);
            const bool opened = own.open();
            // Called even when opening failed; work must check opened.
            work(own, opened);
            own.close();
            ConnectionWatch::forgetThreadConnection(name);
        }
        // Outside the block, because own must be destroyed before its connection is removed.
        QSqlDatabase::removeDatabase(name);
    });
    QObject::connect(thread, &QThread::finished, receiver, done);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}
