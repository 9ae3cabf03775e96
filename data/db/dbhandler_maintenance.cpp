#include "data/db/dbhandler.h"

#include "data/db/changelog.h"
#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"
#include "platform/dialogservice.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVector>

#include <algorithm>
#include <functional>

namespace {

using SuperLookup = std::function<QString(const QString &)>;

// Follows the supertask chain from uid. Returns the first uid met a second
// time (counting what stack already holds), or the empty text at the top.
// Every uid met is appended to stack, so the walk always ends.
QString walkToCircularReference(const QString &uid, QStringList &stack, const SuperLookup &superOf)
{
    QSet<QString> seen(stack.cbegin(), stack.cend());
    QString current = uid;
    for (;;) {
        const QString super = superOf(current);
        if (super.isEmpty())
            return QString();
        if (seen.contains(super))
            return super;
        seen.insert(super);
        stack << super;
        current = super;
    }
}

const QString kTasks = QStringLiteral("aiitems");

struct TreeLinks
{
    QVector<QPair<QString, QString>> linked; // (uid, super_uid) with a parent, in id order
    QSet<QString> uids;                      // every row read, soft-deleted ones included
    QHash<QString, QString> superOf;         // the last row of a uid wins
};

struct LinkRow
{
    qint64 id;
    QString uid;
    QString super;
};

// The rows of a tree table (tasks or projects), or those with a parent
// alone. Those come from the linked rows' own index, not from a scan of the
// table, and are put in id order here.
bool loadLinks(QSqlDatabase db, const QString &table, TreeLinks &links, bool linkedOnly)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString where = linkedOnly ? QStringLiteral(" where super_uid > ''") : QString();
    if (!SqlDialect::execBound(query, QStringLiteral("select id, uid, super_uid from %1%2").arg(table, where))) {
        kdDebug() << "repair: reading" << table << "failed";
        return false;
    }
    QVector<LinkRow> rows;
    while (query.next())
        rows.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString()});
    std::sort(rows.begin(), rows.end(), [](const LinkRow &a, const LinkRow &b) { return a.id < b.id; });
    links.uids.reserve(rows.size());
    links.superOf.reserve(rows.size());
    for (const LinkRow &row : qAsConst(rows)) {
        links.uids.insert(row.uid);
        links.superOf.insert(row.uid, row.super);
        if (!row.super.isEmpty())
            links.linked.append({row.uid, row.super});
    }
    return true;
}

// A task's link is cleared to NULL, a project's to the empty text the
// library writes for the top level.
bool cutLink(QSqlDatabase db, const QString &table, TreeLinks &links, const QString &uid)
{
    kdDebug() << "repair: removing the parent of" << table << uid;
    links.superOf[uid].clear();
    const QVariant top = table == kTasks ? QVariant(QVariant::String) : KDDBHelper::parentLinkValue(QString());
    return KDDBHelper::runSQLOnDatabase(QStringLiteral("update %1 set super_uid = ? where uid = ?").arg(table), db,
                                        {top, uid})
           && ChangeLog::writeQueued(db, QStringLiteral("UPDATE"), table, {uid});
}

// The links as numbers: each uid of the table read is one node, and its
// parent the node of its supertask, or none at the top or where the
// supertask is not among them.
struct NodeLinks
{
    QHash<QString, int> nodeOf;
    QStringList uidOf;
    QVector<int> parentOf;

    explicit NodeLinks(const TreeLinks &links)
    {
        nodeOf.reserve(links.superOf.size());
        uidOf.reserve(links.superOf.size());
        for (auto it = links.superOf.cbegin(); it != links.superOf.cend(); ++it) {
            nodeOf.insert(it.key(), uidOf.size());
            uidOf << it.key();
        }
        parentOf.reserve(uidOf.size());
        for (const QString &uid : qAsConst(uidOf)) {
            const QString super = links.superOf.value(uid);
            parentOf << (super.isEmpty() ? -1 : nodeOf.value(super, -1));
        }
    }
};

// Walks from each uid of from in turn and cuts a loop at the uid where
// the walk re-enters it. Cuts only ever remove links, so a walk that
// ended leaves every node it met leading to the top; later walks stop there
// instead of climbing the same chain again, and every node is walked once.
// stack ends as the last walk's uids, when there was one.
bool cutLoops(QSqlDatabase db, const QString &table, TreeLinks &links, const QStringList &from, QStringList &stack)
{
    enum Mark : char { Unmet, OnWalk, LeadsToTop };
    NodeLinks nodes(links);
    QVector<char> marks(nodes.uidOf.size(), Unmet);
    QVector<int> walk;
    for (const QString &uid : from) {
        const int start = nodes.nodeOf.value(uid);
        walk = {start};
        for (int node = start; marks.at(node) != LeadsToTop;) {
            marks[node] = OnWalk;
            const int parent = nodes.parentOf.at(node);
            if (parent < 0)
                break;
            if (marks.at(parent) == OnWalk) {
                nodes.parentOf[parent] = -1;
                if (!cutLink(db, table, links, nodes.uidOf.at(parent)))
                    return false;
                break;
            }
            walk << parent;
            node = parent;
        }
        for (int met : qAsConst(walk))
            marks[met] = LeadsToTop;
    }
    if (!from.isEmpty()) {
        stack.clear();
        for (int met : qAsConst(walk))
            stack << nodes.uidOf.at(met);
    }
    return true;
}

const char *const kResetTables[] = {
    "aiitemsorting",  "aiitemdependencies", "aikanbanstreams", "aikanbanstreamsorting", "aiitempredecessors",
    "aiitemprogress", "aiprojectcontext",   "aiitemcontext",   "aiattachments",         "aireminders",
    "aicontexts",     "aiitems",            "aiprojects",      "aisynclog",             "aisync",
    "aisyncdispatch", "aisyncmembers",
};

}

// Works on the (uid, super_uid) pairs read once, so a large database costs
// one read plus one update per repair; the repairs are those of checking
// each linked task against the table in id order.
//
// The file is compacted once the repairs are committed (neither engine
// compacts inside a transaction); a failed compaction keeps them.
bool DBHandler::cleanUpDatabase(QSqlDatabase db)
{
    if (!repairTaskTree(db))
        return false;
    if (!SqlDialect::compact(db))
        kdDebug() << "clean-up: compacting the database failed";
    return true;
}

bool DBHandler::repairTaskTree(QSqlDatabase db)
{
    SqlTransaction transaction(db, SqlTransaction::Bulk);
    TreeLinks links;
    if (!transaction.isActive() || !loadLinks(db, kTasks, links, false))
        return false;
    QStringList kept;
    for (const auto &link : qAsConst(links.linked)) {
        if (links.uids.contains(link.second))
            kept << link.first;
        else if (!cutLink(db, kTasks, links, link.first))
            return false;
    }
    return cutLoops(db, kTasks, links, kept, treestack_) && transaction.commit();
}

// A parent that is missing may still arrive, so only loops are cut here;
// the clean-up the user asks for also clears links to missing tasks.
bool DBHandler::repairOnOpen(QSqlDatabase db)
{
    SqlTransaction transaction(db, SqlTransaction::Bulk);
    if (!transaction.isActive() || !restoreBuiltInRows(db))
        return false;
    for (const QString &table : {kTasks, QStringLiteral("aiprojects")}) {
        TreeLinks links;
        if (!loadLinks(db, table, links, true))
            return false;
        QStringList linked;
        for (const auto &link : qAsConst(links.linked))
            linked << link.first;
        if (!cutLoops(db, table, links, linked, treestack_))
            return false;
    }
    return transaction.commit();
}

QString DBHandler::getCircularReferenceForUID(const QString &uid, QSqlDatabase db)
{
    return walkToCircularReference(uid, treestack_,
                                   [&](const QString &task) { return getSuperUIDForUID(task, db); });
}

QString DBHandler::getSuperUIDForUID(const QString &uid, QSqlDatabase db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString sql = QStringLiteral("select super_uid from aiitems where uid = ? order by id");
    if (!SqlDialect::execBound(query, sql, {uid})) {
        kdDebug() << "reading the supertask failed";
        return QString();
    }
    QString super;
    while (query.next())
        super = query.value(0).toString();
    return super;
}

bool DBHandler::resetAllTables(QSqlDatabase db)
{
    {
        SqlTransaction transaction(db, SqlTransaction::Bulk);
        if (!transaction.isActive())
            return false;
        for (const char *table : kResetTables) {
            if (!KDDBHelper::runSQLOnDatabase(QStringLiteral("delete from %1").arg(QLatin1String(table)), db))
                return false;
        }
        if (!transaction.commit())
            return false;
    }
    if (!SqlDialect::compact(db))
        kdDebug() << "reset: compacting the database failed";
    return preloadTablesOnConnection(db);
}

void DBHandler::resetSyncWithPartner(QSqlDatabase db, const QString &syncPartnerUID)
{
    const bool ok = KDDBHelper::runSQLOnDatabase(QStringLiteral("delete from aisync where syncpartner = ?"), db,
                                                 {syncPartnerUID});
    MessageDialogRequest request;
    request.badge = ok ? DialogBadge::Done : DialogBadge::Warning;
    if (ok) {
        request.windowTitle = QCoreApplication::translate("DBHandler", "Application Sync Reset Completed");
        request.informativeText = QCoreApplication::translate(
            "DBHandler", "Your Application's sync status has been successfully reset. Please keep in mind that "
                         "the next sync with this Application will re-transfer all data to the Cloud.");
    } else {
        request.windowTitle = QCoreApplication::translate("DBHandler", "Application Sync Reset Failed");
        request.informativeText = QCoreApplication::translate(
            "DBHandler", "There has been an error resetting your Application's Cloud sync data. Please check "
                         "your provided credentials.");
    }
    request.text = request.windowTitle;
    request.confirmButton = QCoreApplication::translate("DBHandler", "Close");
    const int button = DialogService::instance()->execMessageDialog(request);
    kdDebug() << "sync reset dialog answered " << button;
}
