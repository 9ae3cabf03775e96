// Manual sort orders of lists and lanes, and the kanban swim lanes of a
// project.

#include "data/tasks/actionmodel.h"

#include "data/values/kdhelper.h"
#include "data/library/projectlistmodel.h"
#include "data/tasks/speciallists.h"
#include "data/db/sqltransaction.h"
#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/db/sqldialect.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

using namespace SpecialLists;

namespace {

// Keeps manual positions in two tables, one for tasks in lists and one for kanban lanes, and reads
// and writes the lanes themselves. A move in a list takes the order from the rows the model shows,
// puts the moved tasks in place, and compares the result with the stored positions so that
// unchanged rows are left alone. Rows are named by uid in the change log, and the log entries
// belong to the same transaction as the writes they describe. Which lane a task is in is stored
// with the task in kanban_uid; the lane positions just order it there.
const QString kItems = QStringLiteral("aiitems");
const QString kSorting = QStringLiteral("aiitemsorting");
const QString kLanes = QStringLiteral("aikanbanstreams");
const QString kLaneSorting = QStringLiteral("aikanbanstreamsorting");
const QString kInsert = QStringLiteral("INSERT");
const QString kDelete = QStringLiteral("DELETE");
const QString kUpdate = QStringLiteral("UPDATE");
// The kinds of list a task position belongs to, stored in aitype. sortGroupCondition treats them
// differently. The project kind also serves as ASSOC_TYPE of a new lane.
const QString kProjectList = QStringLiteral("P");
const QString kContextList = QStringLiteral("C");
const QString kSharedList = QStringLiteral("S");

// Callers pass these as plain ints, so the numbers must not change.
enum DropPosition { Before = 0, After = 1, FirstChild = 2, LastChild = 3 };

// A null QString would be bound as NULL.
QString emptyIfNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

bool isBacklog(const QString &laneUID)
{
    // The backlog has two names, the empty uid and the internal one. For a task both mean that
    // kanban_uid holds no lane.
    return laneUID.isEmpty() || laneUID == InternalSwimlaneBacklog;
}

// The column order here is the one taskPositionValues follows; change both together.
const QString kPositionInsert = QStringLiteral("insert into aiitemsorting (uid, aitype, aiprojects_uid, ai_from, "
                                               "ai_till, super_uid, itemuid, sorting) values ");
const QString kInsertPosition = kPositionInsert + QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?)");

// The positions of one group: the row's uid, task and position are its
// own, the group's values alike for all.
QString listedPositionInsert()
{
    // The five plain placeholders take groupValues in its order. The numbers 0, 1 and 2 are places
    // within a listed row, which rewritePositions builds as uid, task, position.
    return QStringLiteral("insert into aiitemsorting (uid, aitype, aiprojects_uid, ai_from, ai_till, super_uid, "
                          "itemuid, sorting) select %1, ?, ?, ?, ?, ?, %2, %3")
        .arg(SqlDialect::rowListText(0), SqlDialect::rowListText(1), SqlDialect::rowListInteger(2));
}

// What every position of a group holds alike: kind, list, bounds, parent.
QVariantList groupValues(const QString &aitype, const QString &listUID, const QString &from, const QString &till,
                         const QString &superUID)
{
    // The order must match the columns in inGroupColumn and the placeholders of
    // listedPositionInsert. A missing parent becomes an empty text here, so a stored NULL parent
    // does not count as the same value.
    return {aitype, listUID, ActionModel::textOrNull(from), ActionModel::textOrNull(till), emptyIfNull(superUID)};
}

QVariantList taskPositionValues(const QString &aitype, const QString &listUID, const QString &from,
                                const QString &till, const QString &superUID, const QString &rowUID,
                                const QString &itemUID, int sorting)
{
    // The row's own uid comes first, then the shared group values, then task and position, as the
    // insert names its columns.
    return QVariantList{rowUID} + groupValues(aitype, listUID, from, till, superUID) + QVariantList{itemUID, sorting};
}

// 1 for a row whose kind, list, bounds and parent are the wanted ones
// (groupValues), else 0: a NULL wanted matches NULL alone, a text the same
// text.
ActionModel::SqlStatement inGroupColumn(const QVariantList &wanted)
{
    // Entry i belongs to value i of groupValues, so neither list can be reordered alone.
    static const QStringList columns{QStringLiteral("aitype"), QStringLiteral("aiprojects_uid"),
                                     QStringLiteral("ai_from"), QStringLiteral("ai_till"),
                                     QStringLiteral("super_uid")};
    ActionModel::SqlStatement s;
    s.add(QStringLiteral("case when "));
    for (int i = 0; i < columns.size(); ++i) {
        if (i > 0)
            s.add(QStringLiteral(" and "));
        // In SQL "= NULL" is never true, hence the separate form. For a project list without
        // bounds at top level the tests are aitype = ?, aiprojects_uid = ?, ai_from is null,
        // ai_till is null and super_uid = ?, with three values bound. A row whose super_uid is
        // NULL then yields 0.
        if (wanted.at(i).isNull())
            s.add(columns.at(i) + QStringLiteral(" is null"));
        else
            s.add(columns.at(i) + QStringLiteral(" = ?"), {wanted.at(i)});
    }
    return s.add(QStringLiteral(" then 1 else 0 end"));
}

const QString kLanePositionInsert = QStringLiteral("insert into aikanbanstreamsorting (uid, ASSOC_TYPE, "
                                                   "aikanbanstreams_uid, aikanbanstreams_super_uid, ASSOC_TARGET, "
                                                   "sorting) values ");

QVariantList lanePositionValues(const QString &rowUID, const QString &assocType, const QString &laneUID,
                                const QString &superUID, const QString &target, int sorting)
{
    // Same order as the columns of kLanePositionInsert; a missing parent is stored as an empty
    // text.
    return {rowUID, assocType, laneUID, emptyIfNull(superUID), target, sorting};
}

ActionModel::SqlStatement everyRow()
{
    ActionModel::SqlStatement s;
    // deletePositions puts its condition between brackets, where an empty one would be invalid
    // SQL.
    s.add(QStringLiteral("1=1"));
    return s;
}

// The lane columns a caller may set.
const QSet<QString> &writableLaneColumns()
{
    // A column name cannot be bound, so setSwimLaneFieldForSwimLaneUID accepts just these
    // spellings. uid is not among them: it identifies the lane.
    static const QSet<QString> columns = {
        QStringLiteral("super_uid"),  QStringLiteral("ASSOC_TYPE"), QStringLiteral("ASSOC_TARGET"),
        QStringLiteral("colorder"),   QStringLiteral("name"),       QStringLiteral("custom_icon_id"),
        QStringLiteral("color"),      QStringLiteral("status"),     QStringLiteral("deleted_flag"),
        QStringLiteral("deleted_dt"), QStringLiteral("comment"),    QStringLiteral("flagged"),
        QStringLiteral("created_dt"), QStringLiteral("modified_dt")};
    return columns;
}

} // namespace

// --- task positions ---

void ActionModel::saveManualSortOrderForTasksIn(const QString &aitype, const QString &aitype_uid,
                                                const QString &ai_from, const QString &ai_till,
                                                const QStringList &inject_uid_list,
                                                const QString &inject_relative_to_uid, int inject_position)
{
    // The empty condition means that no further group is cleared. The parent is left open because
    // groupOrderAfterMove works it out from the reference.
    storeGroupOrder(SqlStatement(), {aitype, aitype_uid, ai_from, ai_till, QString()}, inject_uid_list,
                    inject_relative_to_uid, inject_position);
}

void ActionModel::replaceManualSortOrderForTasksIn(const QString &aitype, const QString &aitype_uid,
                                                   const QString &ai_from, const QString &ai_till,
                                                   const QString &super_uid, const QStringList &inject_uid_list,
                                                   const QString &inject_relative_to_uid, int inject_position)
{
    // The group under super_uid is cleared even when nothing is moved or the new order comes out
    // empty. The moved tasks may land under another parent, since the group's parent is set anew
    // from the reference.
    const SortGroup cleared{aitype, aitype_uid, ai_from, ai_till, super_uid};
    storeGroupOrder(sortGroupCondition(cleared, {}), cleared, inject_uid_list, inject_relative_to_uid,
                    inject_position);
}

// The rows of cleared go, the moved tasks' group gets its new order; one
// transaction, and only the positions that change are written and logged.
void ActionModel::storeGroupOrder(const SqlStatement &cleared, SortGroup group, const QStringList &moved,
                                  const QString &reference, int position)
{
    QStringList order;
    // An empty order has two sources: nothing was moved, or the reference row is not shown. In
    // both cases no new positions are written.
    if (!moved.isEmpty())
        order = groupOrderAfterMove(group, moved, reference, position);
    SqlStatement condition = cleared;
    if (!order.isEmpty()) {
        const SqlStatement placed = sortGroupCondition(group, moved);
        if (condition.isEmpty())
            condition = placed;
        else
            condition.add(QStringLiteral(" or (")).add(placed).add(QStringLiteral(")"));
    }
    // Reached when there is neither a group to clear nor an order to store. An empty condition
    // must not go on to the select, which puts it between brackets.
    if (condition.isEmpty())
        return;
    // A failed write must leave the old order, not half a new one.
    SqlTransaction transaction(m_db);
    // If rewritePositions fails, commit is skipped and the stored positions stay as they were.
    if (transaction.isActive() && rewritePositions(condition, group, order))
        transaction.commit();
}

QStringList ActionModel::manualOrderRowUIDs(const QString &reference, int position) const
{
    QModelIndex parent;
    QStringList uids;
    // An empty list is returned both for a reference that is not shown and for a parent without
    // rows.
    if (!manualOrderParent(reference, position, parent))
        return uids;
    const int rows = rowCount(parent);
    // Rows come as the model shows them, including those without a uid, so entry i of the list is
    // row i under the parent.
    for (int row = 0; row < rows; ++row)
        uids << index(row, UIDColumn, parent).data().toString();
    return uids;
}

// False when the reference of a position next to it is not shown.
bool ActionModel::manualOrderParent(const QString &reference, int position, QModelIndex &parent) const
{
    // The invalid index stands for the top level, which is also the answer when there is no
    // reference.
    parent = QModelIndex();
    if (reference.isEmpty())
        return true;
    const QModelIndex referenceRow = indexForUID(reference);
    if (position == FirstChild || position == LastChild) {
        parent = referenceRow;
        return true;
    }
    // A row next to the reference shares its parent. The parent of a top-level row is the invalid
    // index too, so the return value has to tell whether the reference was found.
    parent = referenceRow.parent();
    return referenceRow.isValid();
}

// Fills in the group's parent; empty when nothing is to be stored.
QStringList ActionModel::groupOrderAfterMove(SortGroup &group, const QStringList &moved, QString reference,
                                             int position) const
{
    // Before and After mean nothing without a reference, so they turn into LastChild at the top
    // level.
    if (reference.isEmpty())
        position = position == FirstChild ? FirstChild : LastChild;
    QModelIndex parent;
    if (!manualOrderParent(reference, position, parent))
        return {};
    // Whatever parent the caller's group had, the place of the drop decides from here on.
    group.superUID.clear();
    if (position == FirstChild || position == LastChild)
        group.superUID = reference;
    else if (group.aitype == kProjectList)
        // Only project lists store the parent task with the order.
        group.superUID = getSuperUIDForUID(reference);
    return orderAfterMove(parent, moved, reference, position);
}

QStringList ActionModel::orderAfterMove(const QModelIndex &parent, const QStringList &moved,
                                        const QString &reference, int position) const
{
    // First under a parent that has no rows yet is first all the same.
    QStringList order;
    // Put in ahead of the loop, so it also works when the parent has no rows.
    if (position == FirstChild)
        order += moved;
    const int rows = rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QString uid = index(row, UIDColumn, parent).data().toString();
        if (uid.isEmpty())
            continue;
        // Completed tasks keep the order of their completion.
        if (uid == InternalRecentlyCompleted)
            break;
        if (uid == reference && position == Before)
            order += moved;
        // A moved task loses its old place here and appears where moved is inserted, in the
        // caller's order. With rows A, B, C, D and C dropped after A the result is A, C, B, D. A
        // reference that is itself among the moved tasks still marks the spot.
        if (!moved.contains(uid))
            order << uid;
        if (uid == reference && position == After)
            order += moved;
    }
    if (position == LastChild)
        order += moved;
    return order;
}

// One row of aiitemsorting as read by readStoredPositions. Only a row with inGroup set can be kept
// or moved; one outside the group is removed.
struct ActionModel::StoredPosition
{
    QVariant id;
    QString uid;
    QString task;
    int sorting = 0;
    // A whole number, as the order writes it.
    bool whole = false;
    // Kind, list, bounds and parent those of the group.
    bool inGroup = false;
};

// What separates the stored rows from the wanted order. Removals and moves go by row id, but are
// logged by uid, so the id and uid lists can differ in length when two rows share a uid.
struct ActionModel::PositionChanges
{
    QVariantList goneIDs;
    QStringList goneUIDs;
    // {id, new position} per row that stays in the group.
    QVector<QVariantList> moves;
    QStringList movedUIDs;
    // The positions no row holds, ascending.
    QVector<int> added;
};

// The stored rows matching condition become the group's order: a row that
// already holds one of the order's positions stays as it is (the oldest,
// when its task is stored twice); another row of the group keeps its uid
// and takes its task's first position still open; the rest go, and the
// positions still open are added in new rows. The same positions as
// removing every matching row and adding the whole order. Logged as the
// removals, then the moves, then the additions, each in the order of the
// rows. Part of the caller's transaction.
bool ActionModel::rewritePositions(const SqlStatement &condition, const SortGroup &group, const QStringList &order)
{
    QVector<StoredPosition> stored;
    // With A, B, C stored at 0, 1, 2 and the order A, C, B, the row of A stays, B moves to 2 and C
    // to 1, and nothing is removed or added.
    if (!readStoredPositions(condition, group, stored))
        return false;
    const PositionChanges changes = positionChanges(stored, order);
    QStringList addedUIDs;
    QVector<QVariantList> rows;
    for (int sorting : changes.added) {
        addedUIDs << KDHelper::createUID();
        // An added position is also the index of its task in order, so one number serves for both.
        rows << QVariantList{addedUIDs.last(), order.at(sorting), sorting};
    }
    const QVariantList shared = groupValues(group.aitype, group.listUID, group.from, group.till, group.superUID);
    // The chain stops at the first failure and the caller then does not commit. The sequence of
    // the calls is also the sequence of the log entries, so it must not be rearranged.
    return deleteRowsByID(kSorting, changes.goneIDs) && logChanges(kDelete, kSorting, changes.goneUIDs)
           && movePositions(changes.moves) && logChanges(kUpdate, kSorting, changes.movedUIDs)
           && KDDBHelper::insertListedRows(m_db, listedPositionInsert(), shared, rows)
           && logChanges(kInsert, kSorting, addedUIDs);
}

// The rows with a uid matching condition, oldest first. Whether a row is
// the group's is asked of the engine, so that only four of its columns are
// read.
bool ActionModel::readStoredPositions(const SqlStatement &condition, const SortGroup &group,
                                      QVector<StoredPosition> &rows)
{
    // The values of the group test come before those of the condition, as in the text. The
    // brackets around the condition are needed because it may contain "or", which would otherwise
    // escape the uid test.
    SqlStatement select;
    select.add(QStringLiteral("select id, uid, itemuid, sorting, "))
        .add(inGroupColumn(groupValues(group.aitype, group.listUID, group.from, group.till, group.superUID)))
        .add(QStringLiteral(" from aiitemsorting where uid is not null and uid <> '' and ("))
        .add(condition)
        .add(QStringLiteral(") order by id"));
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!runStatement(query, select))
        return false;
    while (query.next()) {
        StoredPosition row;
        row.id = query.value(0);
        row.uid = query.value(1).toString();
        row.task = query.value(2).toString();
        // A stored value such as 2.5 or an empty text leaves 0 and sets whole to false, so it is
        // not mistaken for a real position 0.
        row.sorting = query.value(3).toString().toInt(&row.whole);
        row.inGroup = query.value(4).toInt() == 1;
        rows << row;
    }
    return true;
}

ActionModel::PositionChanges ActionModel::positionChanges(const QVector<StoredPosition> &rows,
                                                          const QStringList &order)
{
    // The positions still to be taken, by task.
    QHash<QString, QList<int>> open;
    // A task listed more than once in the order has several open positions here, in ascending
    // order.
    for (int sorting = 0; sorting < order.size(); ++sorting)
        open[order.at(sorting)] << sorting;
    QVector<bool> kept(rows.size());
    // A uid stored on two rows (as a peer may send it) names one record:
    // while a row of it stays, the record is not logged as removed, and it
    // is logged once.
    QSet<QString> staying;
    // Exact matches are settled for all rows before any position is given away. With the order A,
    // B and A stored at 5 and again at 0, the second row keeps 0; in a single pass the first row
    // would have taken it.
    for (int i = 0; i < rows.size(); ++i) {
        const StoredPosition &row = rows.at(i);
        const auto found = open.find(row.task);
        // removeOne fails once a position is taken, so of two rows with the same task and position
        // the first one, with the lower id, is kept.
        kept[i] = row.inGroup && row.whole && found != open.end() && found->removeOne(row.sorting);
        if (kept.at(i))
            staying << row.uid;
    }
    PositionChanges changes;
    QStringList goneUIDs;
    for (int i = 0; i < rows.size(); ++i) {
        const StoredPosition &row = rows.at(i);
        if (kept.at(i))
            continue;
        const auto found = open.find(row.task);
        // A row of the group that is not kept takes the lowest open position of its own task. A
        // row from outside the group is not moved, as the update changes sorting alone and would
        // leave the wrong parent or bounds.
        if (row.inGroup && found != open.end() && !found->isEmpty()) {
            changes.moves << QVariantList{row.id, found->takeFirst()};
            changes.movedUIDs << row.uid;
        } else {
            changes.goneIDs << row.id;
            goneUIDs << row.uid;
        }
    }
    QSet<QString> moved;
    changes.movedUIDs = uidsOnce(changes.movedUIDs, moved);
    // Kept and moved uids together are the records that survive. If one uid is on two rows and
    // just one of them goes, the row is deleted by id but the record is not logged as removed.
    staying.unite(moved);
    changes.goneUIDs = uidsOnce(goneUIDs, staying);
    for (auto it = open.cbegin(); it != open.cend(); ++it)
        changes.added += it.value().toVector();
    // The hash yields its tasks in no fixed order; sorting makes the additions follow the new
    // order.
    std::sort(changes.added.begin(), changes.added.end());
    return changes;
}

// The uids in their order, each once, leaving out those already seen;
// those given are seen from then on.
QStringList ActionModel::uidsOnce(const QStringList &uids, QSet<QString> &seen)
{
    // For a, b, a with b already seen the result is a, and seen then holds a and b.
    QStringList once;
    for (const QString &uid : uids) {
        if (!seen.contains(uid))
            once << uid;
        seen << uid;
    }
    return once;
}

// Each {id, position} row's position, by its id.
bool ActionModel::movePositions(const QVector<QVariantList> &moves)
{
    // Place 1 of a move is the position and place 0 the row id, as positionChanges builds them.
    // The %1 for the source of the list is left in the text for updateListedRows.
    const QString update = QStringLiteral("update aiitemsorting set sorting = ") + SqlDialect::rowListInteger(1)
                           + QStringLiteral(" from %1 where aiitemsorting.id = ") + SqlDialect::rowListInteger(0);
    return KDDBHelper::updateListedRows(m_db, update, {}, moves);
}

bool ActionModel::deleteRowsByID(const QString &table, const QVariantList &ids)
{
    // Goes by id and not by uid, because a row with the same uid may have to stay. The ids of a
    // slice are bound as one list value, so the text is the same for a slice of any size.
    const QString remove = QStringLiteral("delete from %1 where id in (select %2 from %3)")
                               .arg(table, SqlDialect::valueListInteger(),
                                    SqlDialect::valueListSource(SqlDialect::engineOf(m_db)));
    QSqlQuery query(m_db);
    // Without ids nothing is prepared, the loop does not run, and the result is true.
    if (!ids.isEmpty() && !SqlDialect::prepare(query, remove))
        return false;
    // The statement is prepared once and run for each slice of the ids; the last slice may be
    // shorter.
    for (int first = 0; first < ids.size(); first += KDDBHelper::listedRowsPerStatement) {
        QVariant list;
        if (!SqlDialect::valueListValue(ids.mid(first, KDDBHelper::listedRowsPerStatement), list))
            return false;
        query.addBindValue(list);
        if (!SqlDialect::exec(query))
            return false;
    }
    return true;
}

bool ActionModel::insertRows(const QString &insertHead, const QVector<QVariantList> &rows)
{
    return KDDBHelper::insertRows(m_db, insertHead, rows);
}

void ActionModel::saveManualSortOrderInProject(const QString &aitype, const QString &aitype_uid,
                                               const QString &ai_from, const QString &ai_till,
                                               const QString &super_uid, const QString &uid, int sorting)
{
    // Adds one row with the position as given. It neither looks for nor removes a position the
    // task already has.
    const QString rowUID = KDHelper::createUID();
    SqlStatement insert;
    insert.add(kInsertPosition,
               taskPositionValues(aitype, aitype_uid, ai_from, ai_till, super_uid, rowUID, uid, sorting));
    runWithChangeLog(insert, kInsert, kSorting, {rowUID});
}

ActionModel::SqlStatement ActionModel::sortGroupCondition(const SortGroup &group, const QStringList &items)
{
    // The result can have an "or" at its top level, so whoever joins it to other conditions must
    // bracket it. For project list L at top level with A and B moved it covers the group's rows
    // and also any project position of A or B in L, under whatever parent.
    SqlStatement s;
    s.add(QStringLiteral("(aitype=? and aiprojects_uid=?"), {group.aitype, group.listUID});
    // An empty bound is not tested, so rows with any ai_from match. rewritePositions then finds
    // those that have one to be outside the group and removes them.
    if (!group.from.isEmpty())
        s.add(QStringLiteral(" and ai_from=?"), {group.from});
    if (!group.till.isEmpty())
        s.add(QStringLiteral(" and ai_till=?"), {group.till});
    // For project and shared lists the parent is part of the group; for other kinds the rows match
    // whatever their super_uid. Top level can be stored as NULL or as an empty text, and both are
    // matched.
    if (group.aitype == kProjectList || group.aitype == kSharedList) {
        if (group.superUID.isEmpty())
            s.add(QStringLiteral(" and (super_uid is null or super_uid='')"));
        else
            s.add(QStringLiteral(" and super_uid=?"), {group.superUID});
    }
    s.add(QStringLiteral(")"));
    if (items.isEmpty())
        return s;
    // The list query reads a task's position whatever its parent, so a
    // task placed elsewhere must lose its old one.
    const QString itemMatch
        = QStringLiteral(" and aiprojects_uid=? and itemuid in (%1))").arg(ActionModel::placeholders(items.size()));
    if (group.aitype == kProjectList) {
        // Rows without a kind count as project positions here, so a moved task loses those as
        // well.
        s.add(QStringLiteral(" or ((aitype=? or aitype='' or aitype is null)"), {kProjectList});
        s.add(itemMatch, QVariantList{group.listUID} + ActionModel::toVariants(items));
    } else if (group.aitype == kContextList) {
        s.add(QStringLiteral(" or (aitype=?"), {kContextList});
        s.add(itemMatch, QVariantList{group.listUID} + ActionModel::toVariants(items));
    }
    return s;
}

void ActionModel::removeManualSortingForTasksIn(const QString &aitype, const QString &aitype_uid,
                                                const QString &ai_from, const QString &ai_till,
                                                const QString &super_uid, const QString &itemUID)
{
    const SortGroup group{aitype, aitype_uid, ai_from, ai_till, super_uid};
    // Naming a task widens the condition: the group's rows still go, and for project and context
    // lists also that task's positions elsewhere in the same list.
    removePositions(kSorting, sortGroupCondition(group, itemUID.isEmpty() ? QStringList() : QStringList{itemUID}));
}

void ActionModel::removeManualSortingForProject(const QString &aiprojects_uid)
{
    SqlStatement s;
    // aitype is not tested, so positions of any kind stored under this uid go.
    s.add(QStringLiteral("aiprojects_uid=?"), {aiprojects_uid});
    removePositions(kSorting, s);
}

void ActionModel::removeManualSortingForAllItems()
{
    removePositions(kSorting, everyRow());
}

void ActionModel::removeManualSortingForAllSwimLanes()
{
    removePositions(kLaneSorting, everyRow());
}

void ActionModel::removeManualSortingForAll()
{
    SqlTransaction transaction(m_db);
    // deletePositions is called directly because one transaction has to cover both tables;
    // removePositions would open its own for each.
    if (transaction.isActive() && deletePositions(kSorting, everyRow()) && deletePositions(kLaneSorting, everyRow()))
        transaction.commit();
}

bool ActionModel::deletePositions(const QString &table, const SqlStatement &condition)
{
    // Rows without a uid cannot be named to a sync partner; they stay.
    const QString where = QStringLiteral(" where uid is not null and uid <> '' and (");
    SqlStatement select;
    select.add(QStringLiteral("select uid from ") + table + where).add(condition).add(QStringLiteral(")"));
    // The uids are read before the delete, since the log needs them and they are gone afterwards.
    // Both statements use the same condition, so what is logged is what is deleted. The caller
    // provides the transaction.
    QStringList uids;
    if (!readColumn(select, uids))
        return false;
    // No matching row is a success, with nothing deleted or logged.
    if (uids.isEmpty())
        return true;
    SqlStatement remove;
    remove.add(QStringLiteral("delete from ") + table + where).add(condition).add(QStringLiteral(")"));
    return execAndLog(remove, kDelete, table, uids);
}

bool ActionModel::removePositions(const QString &table, const SqlStatement &condition)
{
    SqlTransaction transaction(m_db);
    // True means committed; a failed delete or log entry ends without a commit.
    return transaction.isActive() && deletePositions(table, condition) && transaction.commit();
}

// --- lane and in-lane positions ---

bool ActionModel::saveLanePosition(const QString &assocType, const QString &laneUID, const QString &superUID,
                                   const QString &target, int sorting)
{
    const QString rowUID = KDHelper::createUID();
    SqlStatement insert;
    insert.add(kLanePositionInsert + QStringLiteral("(?, ?, ?, ?, ?, ?)"),
               lanePositionValues(rowUID, assocType, laneUID, superUID, target, sorting));
    return runWithChangeLog(insert, kInsert, kLaneSorting, {rowUID});
}

bool ActionModel::saveSwimLaneSortOrderInProject(const QString &aikanbanstreams_uid,
                                                 const QString &aikanbanstreams_super_uid, const QString &uid,
                                                 int sorting)
{
    // Kind L places a lane within a project: the target is the project, as
    // removeManualSortingForSwimLanesInProject expects.
    return saveLanePosition(QStringLiteral("L"), aikanbanstreams_uid, aikanbanstreams_super_uid, uid, sorting);
}

bool ActionModel::saveManualSortOrderInSwimLane(const QString &aikanbanstreams_uid,
                                                const QString &aikanbanstreams_super_uid, const QString &uid,
                                                int sorting)
{
    // Kind K places a task within a lane: the target is the task's uid, which
    // getManualSortOrderInSwimLane joins with aiitems.
    return saveLanePosition(QStringLiteral("K"), aikanbanstreams_uid, aikanbanstreams_super_uid, uid, sorting);
}

bool ActionModel::saveManualSortOrderInSwimLane(const QString &swimLaneUID, const QStringList &uids)
{
    QStringList rowUIDs;
    QVector<QVariantList> rows;
    rowUIDs.reserve(uids.size());
    rows.reserve(uids.size());
    // The index in uids becomes the position, starting at 0. Positions the lane already has are
    // not removed here, so a caller replacing an order has to remove them first.
    for (int sorting = 0; sorting < uids.size(); ++sorting) {
        rowUIDs << KDHelper::createUID();
        rows << lanePositionValues(rowUIDs.last(), QStringLiteral("K"), swimLaneUID, QString(), uids.at(sorting),
                                   sorting);
    }
    SqlTransaction transaction(m_db);
    // The rows and their log entries are committed together or not at all.
    return transaction.isActive() && insertRows(kLanePositionInsert, rows)
           && logChanges(kInsert, kLaneSorting, rowUIDs) && transaction.commit();
}

bool ActionModel::removeManualSortingForSwimLanesInProject(const QString &projectUID)
{
    SqlStatement s;
    s.add(QStringLiteral("ASSOC_TYPE=? and ASSOC_TARGET=?"), {QStringLiteral("L"), projectUID});
    return removePositions(kLaneSorting, s);
}

bool ActionModel::removeManualSortingForSwimLane(const QString &swimLaneUID, const QString &projectUID)
{
    SqlStatement s;
    s.add(QStringLiteral("ASSOC_TYPE=? and aikanbanstreams_uid=?"), {QStringLiteral("K"), swimLaneUID});
    // With a project, just the positions of tasks now in that project go; without one, the lane's
    // task positions all go.
    if (!projectUID.isEmpty())
        s.add(QStringLiteral(" and ASSOC_TARGET in (select uid from aiitems where aiprojects_uid=?)"), {projectUID});
    return removePositions(kLaneSorting, s);
}

QStringList ActionModel::getManualSortOrderInSwimLane(const QString &swimLaneUID, const QString &projectUID) const
{
    SqlStatement select;
    // The position is looked up by the uid as given, so the backlog must be read under the same
    // one of its two names it was saved with.
    select.add(QStringLiteral("select aso.ASSOC_TARGET from aikanbanstreamsorting aso, aiitems ai where "
                              "aso.ASSOC_TYPE=? and aso.aikanbanstreams_uid=? and ai.uid=aso.ASSOC_TARGET "
                              "and ai.aiprojects_uid=?"),
               {QStringLiteral("K"), swimLaneUID, projectUID});
    // The task's own lane is checked too, so a position left behind by a task that has since
    // changed lanes is not returned.
    if (isBacklog(swimLaneUID))
        select.add(QStringLiteral(" and (ai.kanban_uid is null or ai.kanban_uid='')"));
    else
        select.add(QStringLiteral(" and ai.kanban_uid=?"), {swimLaneUID});
    // Equal positions are ordered by id, so the row added first comes first.
    select.add(QStringLiteral(" order by aso.sorting, aso.id"));
    QStringList uids;
    readColumn(select, uids);
    return uids;
}

// --- lanes ---

QString ActionModel::addNewSwimLaneForProject(const QString &swimLaneTitle, const QString &projectUID)
{
    const QString uid = KDHelper::createUID();
    const SqlStatement insert = insertStatement(kLanes,
                                                {QStringLiteral("uid"), QStringLiteral("name"),
                                                 QStringLiteral("ASSOC_TYPE"), QStringLiteral("ASSOC_TARGET")},
                                                {uid, swimLaneTitle, kProjectList, projectUID});
    // An empty uid tells the caller that the lane was not stored.
    return runWithChangeLog(insert, kInsert, kLanes, {uid}) ? uid : QString();
}

QString ActionModel::addTaskInSwimLane(const QString &swimLaneUID, const QString &projectUID, const QString &title,
                                       const QString &super_uid)
{
    // These zeros are what is stored unless the project's behaviour setting is 2; only then are
    // its defaults read.
    int taskType = 0;
    int priority = 0;
    int protection = 0;
    if (getProjectDefaultsBehaviourForProjectUID(projectUID) == 2) {
        taskType = getDefaultTaskTypeForProjectUID(projectUID).toInt();
        priority = getDefaultTaskPriorityForProjectUID(projectUID).toInt();
        protection = getDefaultTaskProtectionLevelForProjectUID(projectUID).toInt();
    }
    const QString uid = KDHelper::createUID();
    const QString created = KDHelper::dateTimeToSQLString(QDateTime::currentDateTimeUtc());
    // The column names and the values are parallel lists of ten. A backlog task gets a typed NULL
    // as its lane, and no manual position is written for the new task.
    const SqlStatement insert = insertStatement(
        kItems,
        {QStringLiteral("uid"), QStringLiteral("aiprojects_uid"), QStringLiteral("super_uid"), QStringLiteral("name"),
         QStringLiteral("kanban_uid"), QStringLiteral("task_type"), QStringLiteral("flagged"),
         QStringLiteral("priority"), QStringLiteral("protectionlevel"), QStringLiteral("created_dt")},
        {uid, projectUID, textOrNull(super_uid), title,
         isBacklog(swimLaneUID) ? QVariant(QVariant::String) : QVariant(swimLaneUID), taskType, 0, priority,
         protection, created});
    return runWithChangeLog(insert, kInsert, kItems, {uid}) ? uid : QString();
}

QStringList ActionModel::getSwimLaneUIDListForProjectUID(const QString &uid) const
{
    return ProjectListModel::getSwimLaneUIDListForProjectUID(uid, m_db);
}

QStringList ActionModel::getItemsUIDListForSwimLaneInProject(const QString &swimLaneUID,
                                                             const QString &projectUID) const
{
    QStringList uids;
    // The backlog gives an empty list without a query. For a real lane the order is that of the
    // ids, not the manual one.
    if (isBacklog(swimLaneUID))
        return uids;
    SqlStatement select;
    select.add(QStringLiteral("select uid from aiitems where kanban_uid=? and aiprojects_uid=? order by id"),
               {swimLaneUID, projectUID});
    readColumn(select, uids);
    return uids;
}

QString ActionModel::getSwimLaneNameForSwimLaneUID(const QString &uid, bool shorttext) const
{
    // shorttext has no effect. The backlog and the add list are named by translated texts and not
    // looked up in the lanes table.
    Q_UNUSED(shorttext)
    if (isBacklog(uid))
        return tr("Backlog");
    if (uid == InternalAddList)
        return tr("Add List");
    return readField(kLanes, QStringLiteral("name"), uid).toString();
}

int ActionModel::getSwimLaneColorIdForSwimLaneUID(const QString &uid) const
{
    SqlStatement select;
    select.add(QStringLiteral("select color from aikanbanstreams where uid=? order by id"), {uid});
    QStringList colors;
    // 9 is returned when the read fails or no such lane is stored. A lane that exists without a
    // color gives 0, from converting an empty text.
    if (!readColumn(select, colors) || colors.isEmpty())
        return 9;
    // If the uid is stored more than once, the row with the highest id decides.
    return colors.last().toInt();
}

QString ActionModel::getSwimLaneUIDForTaskUID(const QString &uid) const
{
    if (uid.isEmpty())
        return QString();
    return readField(kItems, QStringLiteral("kanban_uid"), uid).toString();
}

bool ActionModel::setSwimLaneForTaskUID(const QString &swimLaneUID, const QString &taskUID)
{
    // Both names of the backlog are stored as NULL, so the internal uid does not end up in a task.
    // The lane positions are not touched; the read of the manual order leaves out those that no
    // longer fit.
    const QVariant lane = isBacklog(swimLaneUID) ? QVariant(QVariant::String) : QVariant(swimLaneUID);
    return writeFields(kItems, {{QStringLiteral("kanban_uid"), lane}}, {taskUID});
}

bool ActionModel::setSwimLaneFieldForSwimLaneUID(const QString &uid, const QString &field, const QString &name)
{
    // A column outside the list is refused before any SQL is built.
    if (!writableLaneColumns().contains(field))
        return false;
    return writeFields(kLanes, {{field, name}}, {uid});
}

bool ActionModel::setSwimLaneColorIdForSwimLaneUID(const QString &uid, int colorId)
{
    // The number is written as text through the same column check, so color has to stay among the
    // writable columns.
    return setSwimLaneFieldForSwimLaneUID(uid, QStringLiteral("color"), QString::number(colorId));
}

bool ActionModel::removeSwimLaneForSwimLaneUID(const QString &swimLaneUID)
{
    const QString now = KDHelper::dateTimeToSQLString(QDateTime::currentDateTimeUtc());
    // The lane's row stays and is marked with a flag and a UTC time. Its tasks keep their
    // kanban_uid, and its positions are not removed here.
    return writeFields(kLanes, {{QStringLiteral("deleted_flag"), 1}, {QStringLiteral("deleted_dt"), now}},
                       {swimLaneUID});
}
