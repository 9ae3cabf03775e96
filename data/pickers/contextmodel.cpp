/*
 * Lists contexts as an indented picker and keeps the links between them and one task or project.
 * The selection mode decides which link table is used, or that a parent context is being chosen
 * and no links are read. Loading starts in the constructor and goes down level by level through
 * the base class, unless a search text asks for a flat list of matches. The selected column holds
 * the uid of the link itself, so switching a row off knows which record to remove.
 */
#include "data/pickers/contextmodel.h"

#include "data/values/kdhelper.h"
#include "data/db/paddedcolumns.h"
#include "data/db/sqldialect.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace {

const QString kContexts = QStringLiteral("aicontexts");
const QString kLive = QStringLiteral("(deleted_flag = 0 or deleted_flag is null)");

}

ContextModel::ContextModel(const QSqlDatabase &db, const QString &selectedItemUID, const QString &contextType,
                           QObject *parent, int selectionMode, const QString &searchstring)
    : CheckListModel(db, QStringLiteral("viewsettings"), kContexts, QStringLiteral("subject"), parent)
    , selectedItemUID(selectedItemUID)
    , contextType(contextType)
    , searchstring(searchstring)
    , selectionMode(selectionMode)
{
    // Must come after the members are set, since the queries read them. During construction the
    // call to loadLevel reaches the version of this class, not one from a class derived from it.
    setupModelDataFromDatabase();
}

// Goes together with ownerColumn: both have to pick by the same mode, or the SQL names a column of
// the other table.
QString ContextModel::linkTable() const
{
    return selectionMode == TaskSelection ? QStringLiteral("aiitemcontext") : QStringLiteral("aiprojectcontext");
}

QString ContextModel::ownerColumn() const
{
    return selectionMode == TaskSelection ? QStringLiteral("itemuid") : QStringLiteral("projectuid");
}

void ContextModel::setupModelDataFromDatabase()
{
    // This row has an empty uid, which stands for no parent. It is appended directly, so it stays
    // above the sorted contexts.
    if (selectionMode == ParentSelection)
        appendRow({QCoreApplication::translate("ContextModel", "Top Level"), QStringLiteral("I"), QString(), 0,
                   QString(), QString()});
    // The tree asks for the children of every context, and few contexts
    // have any: those without are known beforehand.
    if (searchstring.isEmpty()) {
        // If this query fails the set stays empty, and only the top level is listed. A search does
        // not descend and needs no set.
        QSqlQuery parents(m_db);
        if (run(parents, QStringLiteral("select distinct super_uid from aicontexts where super_uid is not null and "
                                        "super_uid <> '' and (deleted_flag = 0 or deleted_flag is null)"))) {
            while (parents.next())
                parentUIDs.insert(parents.value(0).toString());
        }
    }
    loadLevel(QString(), 0);
}

void ContextModel::loadLevel(const QString &parentUID, int depth)
{
    // An empty parent is the top level and is always queried.
    if (!parentUID.isEmpty() && !parentUIDs.contains(parentUID))
        return;
    QString selection = QStringLiteral("''");
    QVariantList values;
    if (selectionMode != ParentSelection) {
        // The type compared as an expression: SQLite would otherwise walk the
        // type's index through every link of that role instead of the task's.
        const QString typeCondition = contextType.isEmpty() ? QStringLiteral("(l.type is null or l.type = '')")
                                                            : QStringLiteral("l.type || '' = ?");
        // Yields the uid of the link, or null when there is none, which is read as empty and so as
        // not selected. max reduces several links of the same context to one value, so the
        // subquery cannot return more than one row.
        selection = QStringLiteral("(select max(l.uid) from %1 l where l.%2 = ? and l.contextuid = c.uid and "
                                   "(l.deleted_flag = 0 or l.deleted_flag is null) and %3)")
                        .arg(linkTable(), ownerColumn(), typeCondition);
        // Values are bound by position and must follow the SQL text: owner, then the type if there
        // is one, then the search pattern or the parent.
        values << selectedItemUID;
        if (!contextType.isEmpty())
            values << contextType;
    }
    QString sql = QStringLiteral("select c.subject, %1, c.uid, c.viewsettings, %2 from aicontexts c where %3")
                      .arg(PaddedColumns::trimmed(QStringLiteral("c.type")), selection,
                           QStringLiteral("(c.deleted_flag = 0 or c.deleted_flag is null)"));
    // A search looks at contexts of all depths at once and ignores the parent, so the matches all
    // get depth 0.
    if (!searchstring.isEmpty()) {
        sql += QStringLiteral(" and ")
               + SqlDialect::likeIgnoringCase(SqlDialect::engineOf(m_db), QStringLiteral("c.subject"));
        // The typed text is escaped, so a percent sign in it is searched for as a character; only
        // the outer two are wildcards.
        values << QLatin1Char('%') + SqlDialect::escapeLikePattern(searchstring) + QLatin1Char('%');
    } else if (parentUID.isEmpty()) {
        sql += QStringLiteral(" and (c.super_uid is null or c.super_uid = '')");
    } else {
        sql += QStringLiteral(" and c.super_uid = ?");
        values << parentUID;
    }
    QSqlQuery query(m_db);
    if (!run(query, sql, values))
        return;
    // The selected value is kept as text because it is a link uid.
    appendLevel(query, depth, searchstring.isEmpty(), false);
}

void ContextModel::switchSelectionOnItem(int numIndex)
{
    // The position counts rows directly under the root, which matches the flat list. A position
    // without a row does nothing.
    TreeItem *item = rootItem()->child(numIndex);
    if (!item || linksReadOnly)
        return;
    const QString contextUID = item->data(UIDColumn).toString();
    const QString link = item->data(SelectedColumn).toString();
    if (isPlaceholder()) {
        // The quick-add task does not exist yet: its links are not logged.
        if (selectionMode != TaskSelection)
            return;
        // Links of the placeholder are deleted outright, while those of a stored task or project
        // are flagged as deleted and logged.
        if (!link.isEmpty()) {
            if (run(QStringLiteral("delete from aiitemcontext where uid = ?"), {link}))
                item->setData(SelectedColumn, QString());
        } else {
            const QString uid = insertLink(contextUID, false);
            if (!uid.isEmpty())
                item->setData(SelectedColumn, uid);
        }
    } else if (!link.isEmpty()) {
        // The item is cleared only after the write succeeded, so the checkbox does not run ahead
        // of the database.
        if (writeLogged(QStringLiteral("update %1 set deleted_flag = 1 where uid = ?").arg(linkTable()), {link},
                        QStringLiteral("UPDATE"), linkTable(), link))
            item->setData(SelectedColumn, QString());
    } else {
        const QString uid = insertLink(contextUID, true);
        if (!uid.isEmpty())
            item->setData(SelectedColumn, uid);
    }
    // Sent after a failed write as well; the view then reads the unchanged state again.
    signalRowChanged(numIndex);
}

QString ContextModel::insertLink(const QString &contextUID, bool logged)
{
    const QString uid = KDHelper::createUID();
    const QString sql = QStringLiteral("insert into %1 (%2, contextuid, uid, type) values (?, ?, ?, ?)")
                            .arg(linkTable(), ownerColumn());
    const QVariantList values{selectedItemUID, contextUID, uid, contextType};
    // Without logging, a single insert runs and no change-log entry is written. Callers store the
    // returned uid as the row's selected value, so an empty one means the row stays unselected.
    const bool ok = logged ? writeLogged(sql, values, QStringLiteral("INSERT"), linkTable(), uid) : run(sql, values);
    return ok ? uid : QString();
}

void ContextModel::assignContextToSelectedTask(const QString &contextuid)
{
    if (linksReadOnly)
        return;
    // Writes the link alone: the rows in memory keep their selected state, and a result is not
    // reported.
    if (!isPlaceholder())
        insertLink(contextuid, true);
    else if (selectionMode == TaskSelection)
        insertLink(contextuid, false);
}

QString ContextModel::appendContext(const QString &tag, const QString &super_uid)
{
    // An empty result means either read-only links or a failed insert. The new context is stored
    // but not appended to the rows here.
    return linksReadOnly ? QString() : createContext(tag, super_uid);
}

QString ContextModel::appendContext()
{
    return appendContext(QCoreApplication::translate("ContextModel", "untitled"), QString());
}

void ContextModel::removeQuickAddTemps()
{
    removeQuickAddTemps(m_db);
}

void ContextModel::removeQuickAddTemps(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    // Removes the rows for good and without logging, in line with how the placeholder's links were
    // inserted.
    SqlDialect::execBound(query, QStringLiteral("delete from aiitemcontext where itemuid = ?"), {quickAddPlaceholder()});
}
