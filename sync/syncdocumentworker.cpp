/*
 * Collects a partner's document and attachment list on a worker's connection and hands both to
 * done(). The work and the completion step share one Result, which carries the values from one to
 * the other.
 */
#include "sync/syncdocumentworker.h"

#include "data/db/sqldialect.h"
#include "sync/syncserver.h"
#include "sync/syncworkerthread.h"

#include <memory>

namespace {

struct Result
{
    bool opened = false;
    QByteArray document;
    QStringList attachments;
};

std::function<void()> &beforeBuildHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void SyncDocumentWorker::setBeforeBuild(std::function<void()> hook)
{
    beforeBuildHook() = std::move(hook);
}

void SyncDocumentWorker::start(const QSqlDatabase &db, const QString &partner)
{
    const auto result = std::make_shared<Result>();
    // Copied before the work is handed over, so a later setBeforeBuild() does not touch a build
    // already started.
    const std::function<void()> beforeBuild = beforeBuildHook();
    const auto work = [result, partner, beforeBuild](QSqlDatabase &own, bool opened) {
        result->opened = opened;
        if (!opened)
            return;
        if (beforeBuild)
            beforeBuild();
        SqlDialect::tuneForReads(own);
        result->document = SyncServer::documentToSend(own, partner);
        result->attachments = SyncServer::attachmentsOf(own);
    };
    SyncWorkerThread::start(db, QStringLiteral("SYNCDOCUMENT"), work, this, [this, result] {
        emit done(result->opened, result->document, result->attachments);
        // Frees the document's bytes here, however long the lambdas that share the result live on.
        result->document.clear();
    });
}
