#include "sync/syncpushworker.h"

#include "data/db/connectionwatch.h"
#include "data/db/sqldialect.h"

#include <QAtomicInt>
#include <QThread>

#include <memory>

namespace {

struct Result
{
    SyncServer::PushOutcome outcome = SyncServer::PushOutcome::Failed;
    QStringList listed;
};

std::function<void()> &beforeCommitHook()
{
    static std::function<void()> hook;
    return hook;
}

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("SYNCPUSH-%1").arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

void SyncPushWorker::setBeforeCommit(std::function<void()> hook)
{
    beforeCommitHook() = std::move(hook);
}

bool SyncPushWorker::canRunApart(const QSqlDatabase &db)
{
    return SqlDialect::seenByAnotherConnection(db);
}

void SyncPushWorker::start(const QSqlDatabase &db, const QString &partner, const QString &document,
                           const QDateTime &exchangeTime)
{
    const auto result = std::make_shared<Result>();
    const QString source = db.connectionName();
    const std::function<void()> beforeCommit = beforeCommitHook();
    QThread *thread = QThread::create([result, source, partner, document, exchangeTime, beforeCommit] {
        const QString name = nextConnectionName();
        {
            QSqlDatabase own = QSqlDatabase::cloneDatabase(source, name);
            ConnectionWatch::watchOnThisThread(own);
            if (own.open()) {
                SqlDialect::tuneForLongWrites(own);
                result->outcome
                    = SyncServer::applyDocument(own, partner, document, exchangeTime, &result->listed, beforeCommit);
            }
            own.close();
            ConnectionWatch::forgetThreadConnection(name);
        }
        QSqlDatabase::removeDatabase(name);
    });
    connect(thread, &QThread::finished, this, [this, result] { emit done(result->outcome, result->listed); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}
