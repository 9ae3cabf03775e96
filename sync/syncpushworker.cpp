/*
 * Runs SyncServer::applyDocument() on a worker's connection and reports its outcome through
 * done(). The document travels in a shared block that only the work holds, the outcome in a Result
 * shared with the completion step.
 */
#include "sync/syncpushworker.h"

#include "data/db/sqldialect.h"
#include "sync/syncworkerthread.h"

#include <memory>

namespace {

struct Result
{
    // Stays Failed when the connection does not open, as applyDocument() is then not called.
    SyncServer::PushOutcome outcome = SyncServer::PushOutcome::Failed;
    QStringList listed;
};

std::function<void()> &beforeCommitHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void SyncPushWorker::setBeforeCommit(std::function<void()> hook)
{
    beforeCommitHook() = std::move(hook);
}

bool SyncPushWorker::canRunApart(const QSqlDatabase &db)
{
    return SyncWorkerThread::canRunApart(db);
}

void SyncPushWorker::start(const QSqlDatabase &db, const QString &partner, const QByteArray &document,
                           const QDateTime &exchangeTime)
{
    const auto result = std::make_shared<Result>();
    // Taken at the start, so changing the hook later leaves a running push alone.
    const std::function<void()> beforeCommit = beforeCommitHook();
    // Held by the work alone, so that the block goes once it is written.
    const auto block = std::make_shared<QByteArray>(document);
    const auto work = [result, partner, block, exchangeTime, beforeCommit](QSqlDatabase &own, bool opened) {
        if (opened) {
            SqlDialect::tuneForLongWrites(own);
            result->outcome
                = SyncServer::applyDocument(own, partner, *block, exchangeTime, &result->listed, beforeCommit);
        }
        // Releases this copy of the document before the outcome is reported, whether it was
        // applied or not.
        block->clear();
    };
    SyncWorkerThread::start(db, QStringLiteral("SYNCPUSH"), work, this,
                            [this, result] { emit done(result->outcome, result->listed); });
}
