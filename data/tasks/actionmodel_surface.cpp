// Construction, the item-model surface, reloads and the row search of the
// task model.

#include "data/tasks/actionmodel.h"

#include "data/db/connectionwatch.h"
#include "data/db/writequeue.h"
#include "data/db/sqldialect.h"
#include "data/db/kddebugstream.h"
#include "data/db/sqltransaction.h"
#include "data/values/kdhelper.h"
#include "data/tasks/speciallists.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Presents a tree of task rows as a Qt item model and keeps it in step with the database. Each
// index carries the pointer of its tree node, which nodeOf takes back out, so an index is usable
// only as long as its node lives. The constructor and reloadItems fill the tree through loadItems,
// which replaces the root as a whole, while reloadItemAtIndex refreshes one row in place.
// Statements go through runStatement, which prepares, binds in order and logs failures.
TreeItem *nodeOf(const QModelIndex &index)
{
    return static_cast<TreeItem *>(index.internalPointer());
}

}

// The titles are the data of the root item, and headerData reads them by position: section 0 is
// "Task", section 2 is "UID". The root's column count is also the model's count at the top level,
// so adding or moving a title changes both.
const QVector<QVariant> &ActionModel::columnTitles()
{
    static const QVector<QVariant> titles = {
        QStringLiteral("Task"), QStringLiteral("Type"), QStringLiteral("UID"), QStringLiteral("aiprojects_uid"),
        QStringLiteral("priority"), QStringLiteral("start_dt"), QStringLiteral("end_dt"),
        QStringLiteral("completed_dt"), QStringLiteral("flagged"), QStringLiteral("category"),
        QStringLiteral("task_type"), QStringLiteral("task_owner"), QStringLiteral("delegatedto"),
        QStringLiteral("informonprogress"), QStringLiteral("comment"), QStringLiteral("review_dt"),
        QStringLiteral("consulted"), QStringLiteral("location"), QStringLiteral("url"),
        QStringLiteral("deleted_flag"), QStringLiteral("repeat"), QStringLiteral("duration"),
        QStringLiteral("super_uid"), QStringLiteral("protectionlevel"), QStringLiteral("progresspercent"),
        QStringLiteral("repeat_super_uid"), QStringLiteral("repeat_dt"), QStringLiteral("kanban_uid"),
    };
    return titles;
}

// A review scope of 0 is stored as 7, which sets the bit that repeatWindow tests with & 1. A
// request without a list leaves the model empty and reads nothing.
ActionModel::ActionModel(QSqlDatabase db, const ListModelRequest &request)
    : QAbstractItemModel(nullptr)
    , m_db(db)
    , m_selectedProjectUID(request.list)
    , m_loadflag(request.loadflag)
    , m_fromDate(request.from)
    , m_tillDate(request.till)
    , m_aidflag(request.aidflag)
    , m_completedflag(request.completedflag)
    , m_showTaskStructureFlag(request.structure)
    , m_inPlaceSubfoldersFilter(request.inPlaceSubfolders)
    , m_scopebarProjectUID(request.scopeProject)
    , m_scopebarContextUID(request.scopeContext)
    , m_authenticationLevel(request.authenticationLevel)
    , m_reviewScope(request.reviewScope == 0 ? 7 : request.reviewScope)
    , m_groupingStyle(request.grouping)
    , m_durationMin(request.durationMin)
    , m_durationMax(request.durationMax)
    , m_showRepeatTemplates(request.repeatTemplates)
    , m_showRecentlyCompleted(request.recentlyCompleted)
    , m_swimLaneUID(request.swimLane)
    , m_limitRows(request.limitRows)
    , m_searchstring(request.search)
    , m_searchFilters(request.searchFilters)
    , m_itemSortOrder(request.sortOrder)
{
    kdDebug() << "ActionModel::ActionModel" << request.list << int(request.loadflag);
    // Panels, quadrants and searches never show completed tasks as a group.
    const bool panelOrQuadrant = m_loadflag == ListKind::DashboardPanel
        || (m_loadflag >= ListKind::MatrixImportant && m_loadflag <= ListKind::MatrixNeither);
    // The member itself is cleared, so request() and every copy made from it report the group as
    // off too.
    if (panelOrQuadrant || !m_searchstring.isEmpty())
        m_showRecentlyCompleted = false;
    // The root has to exist even when nothing is loaded, since rowCount, columnCount and
    // headerData use it without a null test.
    m_rootItem = new ActionItem(columnTitles(), nullptr);
    if (!m_selectedProjectUID.isEmpty()) {
        ensureListIndexes();
        if (!ConnectionWatch::isLostNow(m_db.driver()))
            loadItems();
    }
}

ActionModel::~ActionModel()
{
    delete m_rootItem;
}

void ActionModel::setPrivateCloudSyncController(SyncDispatcher *controller)
{
    m_cloudController = controller;
}

// The counterpart of the constructor's initializer list: a new request field has to be added in
// both places, or duplicateModel loses it. It returns the values in use, not those passed in, so a
// review scope given as 0 comes back as 7.
ListModelRequest ActionModel::request() const
{
    ListModelRequest request;
    request.list = m_selectedProjectUID;
    request.loadflag = m_loadflag;
    request.search = m_searchstring;
    request.from = m_fromDate;
    request.till = m_tillDate;
    request.aidflag = m_aidflag;
    request.completedflag = m_completedflag;
    request.structure = m_showTaskStructureFlag;
    request.scopeProject = m_scopebarProjectUID;
    request.scopeContext = m_scopebarContextUID;
    request.sortOrder = m_itemSortOrder;
    request.authenticationLevel = m_authenticationLevel;
    request.inPlaceSubfolders = m_inPlaceSubfoldersFilter;
    request.reviewScope = m_reviewScope;
    request.durationMin = m_durationMin;
    request.durationMax = m_durationMax;
    request.repeatTemplates = m_showRepeatTemplates;
    request.recentlyCompleted = m_showRecentlyCompleted;
    request.swimLane = m_swimLaneUID;
    request.limitRows = m_limitRows;
    request.searchFilters = m_searchFilters;
    request.grouping = m_groupingStyle;
    return request;
}

// The copy reads its own rows from the database while it is constructed, and it has no parent
// object, so the caller has to delete it. Asking for recently completed tasks has no effect on
// panels, quadrants and searches, where the constructor switches them off again.
ActionModel *ActionModel::duplicateModel(bool showRecentlyCompleted) const
{
    ListModelRequest copy = request();
    copy.recentlyCompleted = showRecentlyCompleted;
    return new ActionModel(m_db, copy);
}

// --- item-model surface ---

QModelIndex ActionModel::index(int row, int column, const QModelIndex &parent) const
{
    // hasIndex checks row and column against rowCount and columnCount, so a parent outside column
    // 0 yields no index here.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    const TreeItem *parentNode = parent.isValid() ? nodeOf(parent) : m_rootItem;
    TreeItem *child = parentNode->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex ActionModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return QModelIndex();
    TreeItem *parentNode = nodeOf(index)->parentItem();
    // The root is never given an index: a top-level row reports an invalid parent, which index()
    // and rowCount() read as the root.
    if (!parentNode || parentNode == m_rootItem)
        return QModelIndex();
    // Column 0 whichever column was asked about, since only that column has children; a row's
    // cells thus share one parent index.
    return createIndex(parentNode->row(), 0, parentNode);
}

int ActionModel::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention only the first column has children; otherwise a view would find the same
    // subtree under each cell of the row.
    if (parent.column() > 0)
        return 0;
    return parent.isValid() ? nodeOf(parent)->childCount() : m_rootItem->childCount();
}

int ActionModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? nodeOf(parent)->columnCount() : m_rootItem->columnCount();
}

QVariant ActionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const TreeItem *node = nodeOf(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return node->data(index.column());
    case NameRole:
        return node->data(NameColumn);
    case UIDRole:
        return node->data(UIDColumn);
    case ReviewDateTextRole:
        return node->data(ReviewDateColumn);
    case ReviewDateRole: {
        const QDateTime review = KDHelper::sqlStringToDateTime(node->data(ReviewDateColumn).toString());
        // An empty or unreadable date gives an invalid value instead of an invalid date-time;
        // ReviewDateTextRole still returns the stored text.
        return review.isValid() ? QVariant(review) : QVariant();
    }
    case HasChildrenRole:
        return node->childCount() > 0;
    default:
        return QVariant();
    }
}

QVariant ActionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_rootItem->data(section);
    return QVariant();
}

Qt::ItemFlags ActionModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> ActionModel::roleNames() const
{
    // The two review names differ by one letter: "review_dts" is the stored text, "review_dt" the
    // parsed date-time.
    return {
        {NameRole, QByteArrayLiteral("name")},
        {UIDRole, QByteArrayLiteral("uid")},
        {ReviewDateTextRole, QByteArrayLiteral("review_dts")},
        {ReviewDateRole, QByteArrayLiteral("review_dt")},
        {HasChildrenRole, QByteArrayLiteral("has_children")},
    };
}

// --- rows and reloads ---

void ActionModel::reloadItems()
{
    kdDebug() << "void ActionModel::reloadItems" << m_selectedProjectUID;
    // While the database cannot be read the rows stay as they were read.
    if (ConnectionWatch::isLostNow(m_db.driver()))
        return;
    // Queued writes go to the database first, or the reload would bring back rows as they were
    // before the edits. When the flush fails the present rows stay and readPostponed tells the
    // listeners.
    if (!WriteQueue::isEmpty() && WriteQueue::queues(m_db) && !WriteQueue::instance()->flush()) {
        emit readPostponed();
        return;
    }
    loadItems();
}

void ActionModel::loadItems()
{
    // The reset has to enclose the change of root, because every index handed out so far points
    // into the tree that is about to be deleted.
    beginResetModel();
    takeAllRows();
    setupModelDataFromDatabase(m_db, m_rootItem, m_superUID, m_selectedProjectUID, m_loadflag, m_options,
                               m_searchstring, m_fromDate, m_tillDate, m_aidflag, m_completedflag,
                               m_showTaskStructureFlag, m_scopebarProjectUID, m_scopebarContextUID,
                               m_authenticationLevel, m_durationMin, m_durationMax);
    endResetModel();
}

void ActionModel::takeAllRows()
{
    // A fresh root: taking tens of thousands of rows out one by one would
    // shift the child list each time.
    delete m_rootItem;
    // The new root needs the titles again, as header and column count come from it.
    m_rootItem = new ActionItem(columnTitles(), nullptr);
}

void ActionModel::reload()
{
    emit layoutChanged();
}

void ActionModel::reloadIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    TreeItem *node = nodeOf(index);
    // The signal spans the whole row whatever column the index has, with the same node behind both
    // ends.
    emit dataChanged(createIndex(index.row(), 0, node), createIndex(index.row(), ColumnCount - 1, node));
}

// Reads the row anew by the uid now in the node, so createRepeatPatternInstance sets the new uid
// before it calls this. Children and position stay as they are, even if the new values would sort
// or filter the row elsewhere.
void ActionModel::reloadItemAtIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    TreeItem *node = nodeOf(index);
    SqlStatement statement;
    statement.add(QStringLiteral("select ")).add(composeSQLColumns(false, QStringLiteral("ai"), false));
    statement.add(QStringLiteral("from aiitems ai where ai.uid=?"), {node->data(UIDColumn).toString()});
    // When no row comes back, because it is gone or the read failed, the node keeps its old
    // values.
    for (const RowValues &values : readRows(statement)) {
        for (int column = 0; column < values.size(); ++column)
            node->setData(column, values.at(column));
    }
    reloadIndex(index);
}

void ActionModel::reloadItemWithUID(const QString &uid, bool fullReloadIfNotFound)
{
    if (uid.isEmpty())
        return;
    const QModelIndex found = indexForUID(uid);
    if (found.isValid()) {
        reloadItemAtIndex(found);
    } else if (fullReloadIfNotFound) {
        // A uid not in the tree may belong to a task that is new to this list, and only a full
        // read can place it.
        reloadItems();
        emit layoutChanged();
    }
}

QModelIndex ActionModel::indexForUID(const QString &uid, const QString &projectuid) const
{
    return indexForUIDBelow(m_rootItem, uid, projectuid);
}

// Searches depth first, each row before its subtree and that before the next sibling, and stops at
// the first match. Where several rows share a uid, as the occurrence rows of a repeating task do,
// only the topmost is found.
QModelIndex ActionModel::indexForUIDBelow(const TreeItem *node, const QString &uid, const QString &projectuid) const
{
    for (int row = 0; row < node->childCount(); ++row) {
        TreeItem *child = node->child(row);
        if (child->data(UIDColumn).toString() == uid) {
            // A section row stands for its folder: the uid alone names every section.
            const bool section = uid == SpecialLists::InternalSectionHeader;
            // Without a project uid a section header never matches, but the search still goes on
            // into its children.
            if (!section || (!projectuid.isEmpty() && child->data(ProjectUIDColumn).toString() == projectuid))
                return createIndex(row, 0, child);
        }
        if (child->childCount() > 0) {
            const QModelIndex found = indexForUIDBelow(child, uid, projectuid);
            if (found.isValid())
                return found;
        }
    }
    return QModelIndex();
}

// Reads from the database, not from the tree, and returns the values by column number. The list is
// empty both for an unknown uid and for a failed read, so callers test it before they use at().
QVariantList ActionModel::loadItemByUID(const QString &uid) const
{
    SqlStatement statement;
    statement.add(QStringLiteral("select ")).add(composeSQLColumns(false, QStringLiteral("ai"), false));
    statement.add(QStringLiteral("from aiitems ai where ai.uid=?"), {uid});
    const QVector<RowValues> rows = readRows(statement);
    return rows.isEmpty() ? QVariantList() : rows.last().toList();
}

bool ActionModel::removeRowFromView(int row, const QModelIndex &parent)
{
    TreeItem *parentNode = parent.isValid() && parent.internalPointer() ? nodeOf(parent) : m_rootItem;
    TreeItem *child = parentNode->child(row);
    // Checked before beginRemoveRows, so that a begin is always followed by its end.
    if (!child)
        return false;
    beginRemoveRows(parent, row, row);
    parentNode->removeChild(child);
    endRemoveRows();
    // Deleted only after endRemoveRows, since views may still hold indexes to the node while the
    // removal is announced.
    delete child;
    return true;
}

// Marks the tasks as deleted in the database first and takes the rows out of the view only after
// the commit. On any failure before that the view keeps all its rows.
bool ActionModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (row < 0 || count <= 0 || row + count > rowCount(parent))
        return false;
    QStringList uids;
    for (int i = row; i < row + count; ++i)
        uids << index(i, UIDColumn, parent).data(Qt::DisplayRole).toString();
    SqlTransaction transaction(m_db);
    for (const QString &uid : qAsConst(uids)) {
        if (!checkAndMarkAsDeleted(uid))
            return false;
    }
    if (!transaction.commit())
        return false;
    // From the bottom up, so the rows still to go keep their numbers: row 2 with count 3 removes
    // 4, 3, 2. Going down, the old row 3 would have moved to 2 after the first removal.
    for (int i = row + count - 1; i >= row; --i)
        removeRowFromView(i, parent);
    return true;
}

// The model counts as flat when no top-level row has children, leaving aside the group of recently
// completed tasks. An empty model is flat as well.
void ActionModel::_isFlatModelCheck()
{
    m_flatModel = true;
    for (int row = 0; row < m_rootItem->childCount(); ++row) {
        const TreeItem *child = m_rootItem->child(row);
        if (child->data(UIDColumn).toString() != SpecialLists::InternalRecentlyCompleted && child->childCount() > 0) {
            m_flatModel = false;
            return;
        }
    }
}

// --- raw runners ---

bool ActionModel::runStatement(QSqlQuery &query, const SqlStatement &statement) const
{
    // An empty statement counts as failed and never reaches the database.
    if (statement.isEmpty())
        return false;
    if (SqlDialect::prepare(query, statement.sql))
        return runPrepared(query, statement);
    kdDebug() << "ActionModel: statement failed:" << statement.sql << query.lastError();
    return false;
}

bool ActionModel::runPrepared(QSqlQuery &query, const SqlStatement &statement) const
{
    kdDebug() << "SQL:" << statement.sql;
    // Values are bound by position, so their order has to be that of the question marks in the
    // text.
    for (const QVariant &value : statement.values)
        query.addBindValue(value);
    const bool ok = SqlDialect::exec(query);
    if (!ok)
        kdDebug() << "ActionModel: statement failed:" << statement.sql << query.lastError();
    return ok;
}

// Returns the first column of the first row. No row and a failed statement both give an invalid
// value, which converts to 0 or an empty text.
QVariant ActionModel::getValueForSQL(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    SqlStatement statement;
    statement.sql = sql;
    statement.values = values;
    if (runStatement(query, statement) && query.next())
        return query.value(0);
    return QVariant();
}

// Reports no result: a failure appears only in the debug log, so a caller that depends on the
// outcome needs runStatement.
void ActionModel::runCommand(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(m_db);
    SqlStatement statement;
    statement.sql = sql;
    statement.values = values;
    runStatement(query, statement);
}
