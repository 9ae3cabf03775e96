// Library edits: new projects, contexts and lanes, re-parenting by drop and
// by transfer, soft deletion and the item-model row removal.

#include "data/library/projectlistmodel.h"

#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/db/namelimit.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "data/tasks/speciallists.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"

#include <QSet>
#include <QSqlQuery>

using namespace SpecialLists;

namespace {

// The table names are spliced into SQL text and compared by value in insertTreeRecord. The two
// verbs are the change types handed to addChangeOnTableForUID.
const QString kProjects = QStringLiteral("aiprojects");
const QString kContexts = QStringLiteral("aicontexts");
const QString kInsert = QStringLiteral("INSERT");
const QString kUpdate = QStringLiteral("UPDATE");

// The inserts and setParent all take the value of super_uid from here, so that the form in which a
// parent link is stored is decided in one place.
QVariant parentValue(const QString &uid)
{
    return KDDBHelper::parentLinkValue(uid);
}

// Built-in rows (the archives, the groups) are never a parent or moved.
bool isBuiltIn(const QString &uid)
{
    // A case-sensitive test on the start of the uid alone. moveRecord uses it both for the record
    // being moved and for the row it is dropped on.
    return uid.startsWith(QLatin1String("GLOBAL")) || uid.startsWith(QLatin1String("INTERNAL"));
}

// Group rows decide the kind of a row created below them and are not
// stored as its parent.
void applyGroupRules(QString &parentUID, QString &type)
{
    // The kind has to be settled before the uid is cleared below, because both comparisons read
    // it. Under another INTERNAL parent the type stays as passed in.
    if (parentUID == InternalProjects)
        type = QStringLiteral("P");
    else if (parentUID == InternalContexts)
        type = QStringLiteral("C");
    // With the uid cleared, the new record is stored at the top level, although it was created on
    // a group row.
    if (parentUID.startsWith(QLatin1String("INTERNAL")))
        parentUID.clear();
}

// An empty result means that the type has no table here. insertTreeRecord then stores nothing and
// removeRows refuses, so a new kind of row needs an entry here before it can be created or removed
// through them.
QString tableForType(const QString &type)
{
    if (type == QLatin1String("P"))
        return kProjects;
    if (type == QLatin1String("C"))
        return kContexts;
    return {};
}

}

// --- helpers ---

bool ProjectListModel::runLogged(const Statement &statement, const QString &changetype, const QString &table,
                                 const QString &uid)
{
    // The record and its change entry share one transaction. The chain stops at the first step
    // that fails, so commit is reached only when both have been written, and true means that both
    // are stored.
    SqlTransaction transaction(m_db);
    return transaction.isActive() && runCommand(statement.sql, statement.values)
        && addChangeOnTableForUID(changetype, table, uid) && transaction.commit();
}

// Returns column 0 of the rows in query order. A failed statement and a statement without rows
// both give an empty list, so callers can't tell the two apart.
QStringList ProjectListModel::readUIDs(const Statement &statement) const
{
    QStringList uids;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (SqlDialect::execBound(query, statement.sql, statement.values))
        while (query.next())
            uids << query.value(0).toString();
    return uids;
}

// A null deleted_flag counts as live. An unknown uid gives a count of 0 and therefore false, which
// is how moveRecord turns down a drop target that no longer exists.
bool ProjectListModel::isLiveRecord(const QString &table, const QString &uid) const
{
    return getValueForSQL(QStringLiteral("select count(*) from %1 where uid=? "
                                         "and (deleted_flag=0 or deleted_flag is null)")
                              .arg(table),
                          {uid})
               .toInt()
        > 0;
}

// Climbs from uid along super_uid, one statement per level, until it meets ancestor. With C below
// B and B below A, asking for ancestor A from uid C visits C, B and A and returns true; asking for
// ancestor C from uid A reads A's empty parent and returns false.
bool ProjectListModel::isSelfOrAncestor(const QString &table, const QString &ancestor, const QString &uid) const
{
    // Parent links from outside can loop: each record is visited once.
    QSet<QString> visited;
    QString current = uid;
    while (!current.isEmpty() && !visited.contains(current)) {
        if (current == ancestor)
            return true;
        visited.insert(current);
        current = getValueForSQL(QStringLiteral("select super_uid from %1 where uid=?").arg(table), {current})
                      .toString();
    }
    // Reached at the top level or once a loop of parent links has closed. An empty ancestor ends
    // here too, since the loop compares only uids that aren't empty.
    return false;
}

// --- creating ---

// A name too long for its column is cut, its whole text in the new row's note.
ProjectListModel::Statement ProjectListModel::newRow(const QString &table, const QStringList &columns,
                                                     const QVariantList &values)
{
    const ActionModel::SqlStatement insert = ActionModel::insertStatement(table, columns, values);
    return Statement().add(insert.sql, insert.values);
}

// Stores the record but adds no row to the model and doesn't reload, so the project shows up only
// with a later load. The uid is created first because the insert, the change entry and the return
// value all need it.
QString ProjectListModel::appendProject(const QString &tag, const QString &super_uid)
{
    const QString uid = KDHelper::createUID();
    // "" when nothing was stored (a locked database): the caller keeps what was typed.
    return runLogged(newRow(kProjects, {QStringLiteral("uid"), QStringLiteral("name"), QStringLiteral("super_uid")},
                            {uid, tag, parentValue(super_uid)}),
                     kInsert, kProjects, uid)
        ? uid
        : QString();
}

// Works as appendProject does, with the name going into subject, the column in which contexts keep
// it. The result is empty when nothing was stored.
QString ProjectListModel::appendContext(const QString &tag, const QString &super_uid)
{
    const QString uid = KDHelper::createUID();
    return runLogged(newRow(kContexts, {QStringLiteral("uid"), QStringLiteral("subject"), QStringLiteral("super_uid")},
                            {uid, tag, parentValue(super_uid)}),
                     kInsert, kContexts, uid)
        ? uid
        : QString();
}

// The lane belongs to its project through ASSOC_TYPE "P" and ASSOC_TARGET, the pair
// getSwimLaneUIDListForProjectUID selects by; super_uid is only its place among the lanes.
QString ProjectListModel::appendSwimlane(const QString &tag, const QString &super_uid, const QString &project_uid)
{
    // No order row: the new lane sorts after every ordered one.
    const QString uid = KDHelper::createUID();
    const QString lanes = QStringLiteral("aikanbanstreams");
    return runLogged(newRow(lanes,
                            {QStringLiteral("uid"), QStringLiteral("name"), QStringLiteral("super_uid"),
                             QStringLiteral("ASSOC_TYPE"), QStringLiteral("ASSOC_TARGET")},
                            {uid, tag, parentValue(super_uid), QStringLiteral("P"), project_uid}),
                     kInsert, lanes, uid)
        ? uid
        : QString();
}

// The caller creates the uid, because it needs the same one for the row it shows afterwards. The
// category is written for projects only; for a context it is dropped. A type without a table
// writes nothing and returns false.
bool ProjectListModel::insertTreeRecord(const QString &type, const QString &uid, const QString &name,
                                        const QString &superUID, int category)
{
    const QString table = tableForType(type);
    if (table == kProjects)
        return runLogged(newRow(table,
                                {QStringLiteral("uid"), QStringLiteral("name"), QStringLiteral("super_uid"),
                                 QStringLiteral("category")},
                                {uid, name, parentValue(superUID), category}),
                         kInsert, table, uid);
    if (table == kContexts)
        return runLogged(newRow(table, {QStringLiteral("uid"), QStringLiteral("subject"), QStringLiteral("super_uid")},
                                {uid, name, parentValue(superUID)}),
                         kInsert, table, uid);
    return false;
}

// The values are positional and must keep the column order used by appendProjectRow. A new record
// has no tasks and nothing below it, hence the "0" in the count column and the two closing flags,
// has children and is open, both false.
ProjectItem *ProjectListModel::newRowNode(ProjectItem *parent, const QString &name, const QString &type,
                                          const QString &uid, const QVariant &category, const QVariant &level,
                                          const QString &superUID) const
{
    const QString zero = QStringLiteral("0");
    // As stored: a name too long for its column is cut.
    return new ProjectItem(QVector<QVariant>{NameLimit::cut(name), type, uid, zero, category, zero, zero, zero, zero,
                                             zero, zero, QString(), QString(), QString(), level, superUID, false,
                                             false},
                           parent);
}

QString ProjectListModel::appendRowAsChildReturningUID(const QModelIndex &parent, const QString &name,
                                                       const QString &type, int category)
{
    ProjectItem *parentNode = m_rootItem;
    QString parentUID;
    QString rowType = type;
    int level = 0;
    if (parent.isValid()) {
        parentNode = nodeOf(parent);
        parentUID = parentNode->data(IDColumn).toString();
        // Under a valid parent the parent's own type replaces the type passed in, so the argument
        // counts only for a row added at the root.
        rowType = parentNode->data(TypeColumn).toString();
        level = parentNode->data(LevelColumn).toInt() + 1;
        // May clear parentUID, so the record goes to the top level in the database while its node
        // is still appended below the group's node.
        applyGroupRules(parentUID, rowType);
    }
    const QString uid = KDHelper::createUID();
    emit layoutAboutToBeChanged();
    if (insertTreeRecord(rowType, uid, name, parentUID, category))
        parentNode->appendChild(newRowNode(parentNode, name, rowType, uid, category, level, parentUID));
    emit layoutChanged();
    return uid;
}

bool ProjectListModel::appendRowAsSibling(const QModelIndex &sibling, const QString &name, const QString &type,
                                          int category)
{
    if (!sibling.isValid()) {
        // No group node to take the row: a top-level record, shown by a reload.
        if (insertTreeRecord(type, KDHelper::createUID(), name, QString(), category))
            fullReloadFromDB();
        return true;
    }
    // The kind and the parent uid come from the parent item, not from the sibling that was
    // clicked.
    ProjectItem *parentNode = nodeOf(sibling)->parentItem();
    QString parentUID = parentNode->data(IDColumn).toString();
    QString rowType = parentNode->data(TypeColumn).toString();
    applyGroupRules(parentUID, rowType);
    const QString uid = KDHelper::createUID();
    if (!insertTreeRecord(rowType, uid, name, parentUID, category))
        return true;
    // The root item isn't visible to views and is represented by an invalid index.
    const QModelIndex parentIndex
        = parentNode == m_rootItem ? QModelIndex() : createIndex(parentNode->row(), 0, parentNode);
    // The row goes to the end of the parent's children, not next to the sibling. The count is read
    // before the append because beginInsertRows wants the position the row is about to get: with
    // three children, row 3 is announced.
    const int row = parentNode->childCount();
    const QString zero = QStringLiteral("0");
    beginInsertRows(parentIndex, row, row);
    parentNode->appendChild(newRowNode(parentNode, name, rowType, uid, zero, zero, parentUID));
    endInsertRows();
    return true;
}

// --- re-parenting ---

bool ProjectListModel::moveRecord(const QString &table, const QString &group, const QString &droptargetUID,
                                  const QString &uid)
{
    // Dropping a record on its group row or on itself both mean the top level.
    const bool toTopLevel = droptargetUID == group || droptargetUID == uid;
    // The empty text is stored as it is, an empty parent: the top level.
    const bool toEmptyParent = droptargetUID.isEmpty();
    // The text checks stand first, so the database is asked only about an ordinary target. The
    // target must be live and must not lie below the moved record: with B below A, dropping A on B
    // climbs from B to A and is refused, as the two would otherwise form a loop cut off from the
    // top level.
    const bool allowed = !uid.isEmpty() && !isBuiltIn(uid)
        && (toTopLevel || toEmptyParent
            || (!isBuiltIn(droptargetUID) && isLiveRecord(table, droptargetUID)
                && !isSelfOrAncestor(table, uid, droptargetUID)));
    if (!allowed) {
        // A refused drop reloads as well, so that the rows again show what is stored.
        fullReloadFromDB();
        return false;
    }
    const QString parent = toTopLevel || toEmptyParent ? QString() : droptargetUID;
    if (!setParent(table, uid, parent))
        return false;
    fullReloadFromDB();
    return true;
}

// A record already below the parent (at the top level in either stored
// form) is left as it is: nothing is written, and sync is sent no change.
bool ProjectListModel::setParent(const QString &table, const QString &uid, const QString &parent)
{
    // A null parent and an empty one both read as empty text, so one comparison covers both forms
    // of the top level. The isValid test keeps a value that couldn't be read, which also converts
    // to empty text, from passing for a record already in place.
    const QVariant current = getValueForSQL(QStringLiteral("select super_uid from %1 where uid=?").arg(table), {uid});
    if (current.isValid() && current.toString() == parent)
        return true;
    return runLogged(Statement().add(QStringLiteral("update %1 set super_uid=? where uid=?").arg(table),
                                     {parentValue(parent), uid}),
                     kUpdate, table, uid);
}

// The drop target comes first and the moved record second. Table and group row have to be of the
// same kind, which is why callers get one method for projects and one for contexts.
bool ProjectListModel::moveAIProjectUIDToAIProjectUID(const QString &droptargetUID, const QString &projectuid)
{
    return moveRecord(kProjects, InternalProjects, droptargetUID, projectuid);
}

bool ProjectListModel::moveAIContextUIDToAIContextUID(const QString &droptargetUID, const QString &contextuid)
{
    return moveRecord(kContexts, InternalContexts, droptargetUID, contextuid);
}

// Gives the target the source's parent, which makes the two siblings; the source itself isn't
// changed. With S below P, a transfer from S to T puts T below P, and with S at the top level T
// goes there too.
bool ProjectListModel::transferSuperUID(const QString &table, const QString &targetUID, const QString &sourceUID)
{
    if (targetUID.isEmpty())
        return false;
    const QString newParent
        = getValueForSQL(QStringLiteral("select super_uid from %1 where uid=?").arg(table), {sourceUID}).toString();
    // The target would become its own ancestor.
    if (!newParent.isEmpty() && isSelfOrAncestor(table, targetUID, newParent)) {
        // The target stays where it is, for instance when the source already lies below it.
        fullReloadFromDB();
        return false;
    }
    setParent(table, targetUID, newParent);
    fullReloadFromDB();
    return true;
}

bool ProjectListModel::transferAIProjectSuperUID(const QString &targetProjectUID, const QString &sourceProjectUID)
{
    return transferSuperUID(kProjects, targetProjectUID, sourceProjectUID);
}

bool ProjectListModel::transferAIContextSuperUID(const QString &targetContextUID, const QString &sourceContextUID)
{
    return transferSuperUID(kContexts, targetContextUID, sourceContextUID);
}

// --- removal ---

bool ProjectListModel::markRecordDeleted(const QString &table, const QString &uid)
{
    // The record stays in its table and is only flagged, so the change is logged as an update.
    // Records below it keep their own flag.
    return runLogged(Statement().add(QStringLiteral("update %1 set deleted_flag=1 where uid=?").arg(table), {uid}),
                     kUpdate, table, uid);
}

// The database comes first: rows leave the model only once the deletion is committed. The rows are
// taken out singly, without a full reload.
bool ProjectListModel::removeProject(const QString &uid)
{
    if (!markRecordDeleted(kProjects, uid))
        return false;
    removeRowsOfProject(uid);
    return true;
}

// Rows nest by level in one flat list: the rows after the project's row
// with a deeper level are the ones listed below it.
void ProjectListModel::removeRowsOfProject(const QString &uid)
{
    // The scan runs through the whole list because one project can be listed more than once. After
    // a removal first isn't advanced, since the next row has moved into its place.
    int first = 0;
    while (first < m_rootItem->childCount()) {
        const ProjectItem *row = m_rootItem->child(first);
        if (row->data(IDColumn).toString() != uid) {
            ++first;
            continue;
        }
        // Level and parent uid are copied out now because the loop below deletes the row they are
        // read from.
        const int level = row->data(LevelColumn).toInt();
        const QString parentUID = row->data(SuperUIDColumn).toString();
        // Extends the range while the rows are deeper. With levels 0, 1, 2, 1, 0 and the project
        // at index 1, last moves to index 2 and stops before index 3, which has the same level.
        int last = first;
        while (last + 1 < m_rootItem->childCount() && m_rootItem->child(last + 1)->data(LevelColumn).toInt() > level)
            ++last;
        beginRemoveRows(QModelIndex(), first, last);
        // Going backwards keeps the indexes of the rows still to be removed valid. Each row is
        // detached before it is deleted, so the root doesn't hold a pointer to freed memory.
        for (int i = last; i >= first; --i) {
            ProjectItem *gone = m_rootItem->child(i);
            m_rootItem->removeChild(gone);
            delete gone;
        }
        endRemoveRows();
        // Runs after endRemoveRows because it emits dataChanged with row numbers that have to
        // match the shortened list. The parent may just have lost its last subproject.
        refreshSubprojectFlag(parentUID);
    }
}

// Asks the database once and then updates all rows that show this uid. An empty uid stands for the
// top level, which has no flag to refresh.
void ProjectListModel::refreshSubprojectFlag(const QString &uid)
{
    if (uid.isEmpty())
        return;
    const bool hasChildren = checkForSubprojects(uid);
    for (int row = 0; row < m_rootItem->childCount(); ++row) {
        ProjectItem *node = m_rootItem->child(row);
        if (node->data(IDColumn).toString() != uid)
            continue;
        node->setData(HasChildrenColumn, hasChildren);
        emit dataChanged(index(row, NameColumn), index(row, HasChildrenColumn));
    }
}

// Unlike removeProject this reloads the list, which leaves out the context and, in the nested
// view, whatever is below it.
bool ProjectListModel::removeContext(const QString &uid)
{
    if (!markRecordDeleted(kContexts, uid))
        return false;
    fullReloadFromDB();
    return true;
}

void ProjectListModel::removeContextAssignmentsForContextUID(const QString &uid)
{
    // Deleted links are marked again, so every device hears of each one.
    SqlTransaction transaction(m_db);
    // One transaction spans both link tables. The early returns below leave without a commit, so a
    // failure in the second table doesn't commit the first one alone.
    if (!transaction.isActive())
        return;
    for (const QString &table : {QStringLiteral("aiitemcontext"), QStringLiteral("aiprojectcontext")}) {
        // The links are marked by a single update, but the change log takes one entry per uid, so
        // the uids are collected here.
        const QStringList links
            = readUIDs(Statement().add(QStringLiteral("select uid from %1 where contextuid=? order by id").arg(table),
                                       {uid}));
        if (!runCommand(QStringLiteral("update %1 set deleted_flag=1 where contextuid=?").arg(table), {uid}))
            return;
        for (const QString &link : links)
            if (!addChangeOnTableForUID(kUpdate, table, link))
                return;
    }
    transaction.commit();
}

// Works only below a valid parent, so rows directly under the root aren't removed this way;
// removeProject handles those.
bool ProjectListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    Q_UNUSED(count) // one row at a time
    if (!parent.isValid())
        return false;
    ProjectItem *parentNode = nodeOf(parent);
    ProjectItem *node = parentNode->child(row);
    if (!node)
        return false;
    // Uid and table are read while the node still exists.
    const QString uid = node->data(IDColumn).toString();
    const QString table = tableForType(node->data(TypeColumn).toString());
    // The deletion is stored before the rows are touched, so a refusal or a failed write leaves
    // the model unchanged. Rows of types other than "P" and "C" are refused here.
    if (table.isEmpty() || !markRecordDeleted(table, uid))
        return false;
    beginRemoveRows(parent, row, row);
    parentNode->removeChild(node);
    delete node;
    endRemoveRows();
    return true;
}

// Lists only the live tasks filed directly under the project. getTasksUIDListForProjectUID goes
// further: it also follows tasks filed under tasks and doesn't test the deleted flag.
QStringList ProjectListModel::getUndeletedTasksForProjectUID(const QString &uid) const
{
    QStringList tasks = readUIDs(Statement().add(QStringLiteral("select uid from aiitems where aiprojects_uid=? "
                                                                "and (deleted_flag=0 or deleted_flag is null) "
                                                                "order by id"),
                                                 {uid}));
    // A null uid is read as empty text and would otherwise be handed on as a task.
    tasks.removeAll(QString());
    return tasks;
}
