// The item-model surface of the library model: columns, roles, fonts,
// renames, single-row refreshes, display names and the collapsed lists.

#include "data/library/projectlistmodel.h"

#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/db/namelimit.h"
#include "data/db/paddedcolumns.h"
#include "data/values/kdhelper.h"
#include "data/tasks/speciallists.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QSettings>
#include <QSize>
#include <QSqlQuery>
#include <utility>

using namespace SpecialLists;

namespace {

const QString kFontFamily = QStringLiteral("Open Sans");

// Project columns a user may change from the library: the name, the kind,
// the flag, the traffic light, the run status, the task defaults and the
// view settings. Identity, parent, sharing and the computed columns stay.
const QSet<int> kEditableProjectColumns = {
    ProjectListModel::NameColumn,         ProjectListModel::CategoryColumn,  ProjectListModel::FlaggedColumn,
    ProjectListModel::StatusColumn,       ProjectListModel::RunStatusColumn, ProjectListModel::TaskPriorityColumn,
    ProjectListModel::TaskTypeColumn,     ProjectListModel::ViewSettingsColumn,
};

bool isTopRow(const ProjectItem *node, const ProjectItem *root)
{
    return node->parentItem() == root;
}

// Whether the record already holds the value: a write of it would log a
// change that is none, which sync would push.
bool storedValueIs(const QSqlDatabase &db, const QString &table, const QString &field, const QString &uid,
                   const QString &value)
{
    QSqlQuery query(db);
    if (!SqlDialect::execBound(query, QStringLiteral("select %1 from %2 where uid=?").arg(field, table), {uid})
        || !query.next())
        return false;
    return !query.value(0).isNull() && query.value(0).toString() == value;
}

}

ProjectListModel::Statement &ProjectListModel::Statement::add(const QString &text, const QVariantList &boundValues)
{
    sql += text;
    values += boundValues;
    return *this;
}

ProjectListModel::ProjectListModel(QSqlDatabase db, const QString &selectedProjectUID, const QString &searchstring,
                                   int sortOrder, int authenticationLevel, int modelType,
                                   const QString &quickAccessLoader, bool includeInbox, bool includeTopLevel,
                                   QObject *parent)
    : QAbstractItemModel(parent)
    , m_db(db)
    , m_searchstring(searchstring)
    , m_authenticationLevel(authenticationLevel)
    , m_includeInbox(includeInbox)
    , m_includeTopLevel(includeTopLevel)
    , m_projectSortOrder(sortOrder)
    , m_contextSortOrder(sortOrder)
    , m_modelType(modelType)
    , m_quickAccessLoader(quickAccessLoader)
    , m_rootItem(new ProjectItem(columnTitles(), nullptr))
    , m_selectedProjectUID(selectedProjectUID)
{
    fullReloadFromDB();
    // The stored state applies from the next reload: the first load shows
    // every group open.
    if (modelType == FocusTree)
        loadFocusTreeCollapsedState(false);
    else if (modelType == ProjectTree)
        loadProjectTreeCollapsedState(false);
    else if (modelType == ContextTree)
        loadContextTreeCollapsedState(false);
}

ProjectListModel::~ProjectListModel()
{
    delete m_rootItem;
}

QVector<QVariant> ProjectListModel::columnTitles()
{
    return {QStringLiteral("Project"),       QStringLiteral("Type"),          QStringLiteral("ID"),
            QStringLiteral("count"),         QStringLiteral("category"),      QStringLiteral("flagged"),
            QStringLiteral("status"),        QStringLiteral("runstatus"),     QStringLiteral("task_priority"),
            QStringLiteral("task_type"),     QStringLiteral("viewsettings"),  QStringLiteral("informonprogress"),
            QStringLiteral("publish_flag"),  QStringLiteral("i_shared_it"),   QStringLiteral("LEVEL"),
            QStringLiteral("super_uid"),     QStringLiteral("hasChildren"),   QStringLiteral("isOpened")};
}

ProjectItem *ProjectListModel::nodeOf(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<ProjectItem *>(index.internalPointer()) : m_rootItem;
}

QModelIndex ProjectListModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    ProjectItem *child = nodeOf(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex ProjectListModel::parent(const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    ProjectItem *parentNode = nodeOf(index)->parentItem();
    if (!parentNode || parentNode == m_rootItem)
        return {};
    return createIndex(parentNode->row(), 0, parentNode);
}

int ProjectListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    return nodeOf(parent)->childCount();
}

int ProjectListModel::columnCount(const QModelIndex &parent) const
{
    return nodeOf(parent)->columnCount();
}

QVariant ProjectListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_rootItem->data(section);
    return {};
}

Qt::ItemFlags ProjectListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> ProjectListModel::roleNames() const
{
    return {{SubjectRole, "subject"},
            {NameRole, "name"},
            {SubtitleRole, "subtitle"},
            {LevelRole, "level"},
            {IsOpenedRole, "isOpened"},
            {HasChildrenRole, "hasChildren"},
            {UIDRole, "uid"},
            {SuperUIDRole, "super_uid"},
            {CountRole, "count"},
            {IconPathRole, "iconpath"},
            {IconPathSelectedRole, "iconpathSelected"},
            {StatusRole, "status"},
            {RunStatusRole, "runstatus"},
            {ViewSettingsRole, "viewsettings"},
            {InformOnProgressRole, "informonprogress"},
            {PublishFlagRole, "publish_flag"},
            {SharedRole, "i_shared_it"},
            {ModelTypeRole, "modeltype"},
            {ItemTypeRole, "itemtype"}};
}

QVariant ProjectListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid()) {
        if (role != Qt::FontRole)
            return {};
        QFont font(kFontFamily, 11);
        font.setBold(true);
        return font;
    }
    const ProjectItem *node = nodeOf(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return node->data(index.column());
    case Qt::DecorationRole:
        return QIcon();
    case Qt::ForegroundRole:
        return QColor(isTopRow(node, m_rootItem) ? Qt::darkGray : Qt::black);
    case Qt::FontRole:
        return fontData(node);
    case Qt::SizeHintRole:
        return sizeHintData(node);
    default:
        return roleData(node, role);
    }
}

QVariant ProjectListModel::roleData(const ProjectItem *node, int role) const
{
    auto text = [node](int column) { return node->data(column).toString(); };
    switch (role) {
    case SubjectRole:
    case NameRole:
        return node->data(NameColumn);
    case SubtitleRole:
        return QString();
    case LevelRole:
        return node->data(LevelColumn).toInt();
    case IsOpenedRole:
        return node->data(IsOpenedColumn).toBool();
    case HasChildrenRole:
        return node->data(HasChildrenColumn).toBool();
    case UIDRole:
        return node->data(IDColumn);
    case SuperUIDRole:
        return node->data(SuperUIDColumn);
    case CountRole:
        return node->data(CountColumn);
    case IconPathRole:
    case IconPathSelectedRole:
        return KDHelper::qrcIconPathForLibraryItem(text(IDColumn), text(TypeColumn), text(CategoryColumn),
                                                   text(FlaggedColumn), 0,
                                                   role == IconPathSelectedRole || m_darkStyle);
    case StatusRole:
        return node->data(StatusColumn);
    case RunStatusRole:
        return node->data(RunStatusColumn);
    case ViewSettingsRole:
        return node->data(ViewSettingsColumn).toInt();
    case InformOnProgressRole:
        return node->data(InformOnProgressColumn);
    case PublishFlagRole:
        return node->data(PublishFlagColumn);
    case SharedRole:
        return node->data(SharedColumn);
    case ModelTypeRole:
        if (m_modelType == FocusTree)
            return QStringLiteral("F");
        if (m_modelType == ProjectTree || m_modelType == ProjectPicker)
            return QStringLiteral("P");
        return m_modelType == ContextTree ? QStringLiteral("C") : QString();
    case ItemTypeRole:
        return text(TypeColumn);
    default:
        return {};
    }
}

QVariant ProjectListModel::fontData(const ProjectItem *node) const
{
    if (m_textSizeStep < 0 || m_textSizeStep > 2)
        return QFont();
    const bool top = isTopRow(node, m_rootItem);
    const bool dark = m_interfaceStyle == 1;
    static const int topSizes[2][3] = {{10, 11, 12}, {8, 9, 10}};
    static const int rowSizes[2][3] = {{10, 11, 12}, {9, 10, 12}};
    const int size = (top ? topSizes : rowSizes)[dark ? 1 : 0][m_textSizeStep];
    const int weight = top ? (dark ? QFont::Black : QFont::Bold) : QFont::Normal;
    QFont font(kFontFamily, size, weight, false);
    return font;
}

QVariant ProjectListModel::sizeHintData(const ProjectItem *node) const
{
    if (m_textSizeStep < 0 || m_textSizeStep > 2)
        return QSize();
    static const int topHeights[3] = {26, 28, 30};
    static const int rowHeights[3] = {20, 21, 24};
    QSize size;
    size.setHeight((isTopRow(node, m_rootItem) ? topHeights : rowHeights)[m_textSizeStep]);
    return size;
}

QString ProjectListModel::getFieldNameForColumnIndex(int column)
{
    static const QStringList fields = {
        QStringLiteral("name"),         QStringLiteral("type"),          QStringLiteral("uid"),
        QStringLiteral("COUNT"),        QStringLiteral("category"),      QStringLiteral("flagged"),
        QStringLiteral("status"),       QStringLiteral("runstatus"),     QStringLiteral("task_priority"),
        QStringLiteral("task_type"),    QStringLiteral("viewsettings"),  QStringLiteral("informonprogress"),
        QStringLiteral("publish_flag"), QStringLiteral("i_shared_it"),   QStringLiteral("LEVEL"),
        QStringLiteral("super_uid"),    QStringLiteral("hasChildren"),   QStringLiteral("isOpened")};
    return fields.value(column);
}

// The field a rename or view change of that row and column writes; empty
// when the column is not one a user may change there.
QString ProjectListModel::editableField(const QString &type, int column) const
{
    if (type == QLatin1String("P"))
        return kEditableProjectColumns.contains(column) ? getFieldNameForColumnIndex(column) : QString();
    if (type == QLatin1String("C")) {
        if (column == NameColumn)
            return QStringLiteral("subject");
        if (column == ViewSettingsColumn)
            return QStringLiteral("viewsettings");
    }
    return {};
}

bool ProjectListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role)
    if (!index.isValid())
        return false;
    ProjectItem *node = nodeOf(index);
    const QString uid = node->data(IDColumn).toString();
    const QString type = node->data(TypeColumn).toString();
    const QString field = editableField(type, index.column());
    if (field.isEmpty() || uid.isEmpty())
        return false;
    const QString table = type == QLatin1String("P") ? QStringLiteral("aiprojects") : QStringLiteral("aicontexts");

    SqlTransaction transaction(m_db);
    if (!transaction.isActive())
        return false;
    // A name too long for its column is cut, its whole text in the note.
    NameLimit::RowUpdate update;
    if (!NameLimit::updateOfStoredRow(m_db, table, uid, field, value.toString(), update))
        return false;
    bool unchanged = true;
    for (int i = 0; i < update.columns.size(); ++i)
        unchanged = unchanged && storedValueIs(m_db, table, update.columns.at(i), uid, update.values.at(i).toString());
    if (!unchanged
        && (!runCommand(update.sql, QVariantList(update.values) << uid)
            || !addChangeOnTableForUID(QStringLiteral("UPDATE"), table, uid)))
        return false;
    if (!transaction.commit())
        return false;

    node->setData(index.column(), update.values.first().toString());
    emit dataChanged(index, index);
    if (index.column() != NameColumn)
        emit dataChanged(this->index(index.row(), 0, index.parent()),
                         this->index(index.row(), ViewSettingsColumn, index.parent()));
    return true;
}

QModelIndex ProjectListModel::indexForUID(const QString &uid) const
{
    return m_rootItem ? indexForUIDBelow(m_rootItem, uid) : QModelIndex();
}

QModelIndex ProjectListModel::indexForUIDBelow(const ProjectItem *node, const QString &uid) const
{
    for (int row = 0; row < node->childCount(); ++row) {
        ProjectItem *child = node->child(row);
        if (child->data(IDColumn).toString() == uid)
            return createIndex(row, 0, child);
        const QModelIndex below = indexForUIDBelow(child, uid);
        if (below.isValid())
            return below;
    }
    return {};
}

void ProjectListModel::reloadProjectFromDatabaseForUID(const QString &uid)
{
    const QModelIndex found = indexForUID(uid);
    if (!found.isValid())
        return;
    ProjectItem *node = nodeOf(found);
    Statement select;
    select.add(QStringLiteral("select name, category, flagged, status, runstatus, viewsettings, informonprogress, "
                              "rtrim(publish_flag) as publish_flag from aiprojects where uid=?"),
               {uid});
    const QStringList columns = {QStringLiteral("name"), QStringLiteral("category"), QStringLiteral("flagged"),
                                 QStringLiteral("status"), QStringLiteral("runstatus"),
                                 QStringLiteral("viewsettings"), QStringLiteral("informonprogress"),
                                 QStringLiteral("publish_flag")};
    for (const Record &record : readRecords(select, columns)) {
        node->setData(NameColumn, record.value(QStringLiteral("name")));
        node->setData(CountColumn, countItemsForProject(uid, m_authenticationLevel));
        node->setData(CategoryColumn, record.value(QStringLiteral("category")));
        node->setData(FlaggedColumn, record.value(QStringLiteral("flagged")));
        node->setData(StatusColumn, record.value(QStringLiteral("status")));
        node->setData(RunStatusColumn, record.value(QStringLiteral("runstatus")));
        node->setData(ViewSettingsColumn, record.value(QStringLiteral("viewsettings")));
        node->setData(InformOnProgressColumn, record.value(QStringLiteral("informonprogress")));
        node->setData(PublishFlagColumn, record.value(QStringLiteral("publish_flag")));
        node->setData(SharedColumn, getProjectShareAccessLevelForProjectUID(uid));
    }
    reloadIndex(found);
}

void ProjectListModel::reloadContextFromDatabaseForUID(const QString &uid)
{
    const QModelIndex found = indexForUID(uid);
    if (!found.isValid())
        return;
    ProjectItem *node = nodeOf(found);
    Statement select;
    select.add(QStringLiteral("select subject, %1 as type, viewsettings, flagged, status from aicontexts where uid=?")
                   .arg(PaddedColumns::trimmed(QStringLiteral("type"))),
               {uid});
    const QStringList columns = {QStringLiteral("subject"), QStringLiteral("type"), QStringLiteral("viewsettings"),
                                 QStringLiteral("flagged"), QStringLiteral("status")};
    for (const Record &record : readRecords(select, columns)) {
        node->setData(NameColumn, record.value(QStringLiteral("subject")));
        node->setData(CountColumn, countItemsForContext(uid, m_authenticationLevel));
        node->setData(CategoryColumn, record.value(QStringLiteral("type")));
        node->setData(FlaggedColumn, record.value(QStringLiteral("flagged")));
        node->setData(StatusColumn, record.value(QStringLiteral("status")));
        node->setData(ViewSettingsColumn, record.value(QStringLiteral("viewsettings")));
    }
    reloadIndex(found);
}

void ProjectListModel::reloadIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    emit dataChanged(this->index(index.row(), 0, index.parent()),
                     this->index(index.row(), SuperUIDColumn, index.parent()));
}

QString ProjectListModel::getProjectNameForProjectUID(const QString &uid) const
{
    static const QHash<QString, const char *> labels = {
        {GlobalInbox, QT_TR_NOOP("Inbox")},
        {GlobalCompleted, QT_TR_NOOP("COMPLETED")},
        {GlobalDeleted, QT_TR_NOOP("TRASH")},
        {InternalReviewOverdue, QT_TR_NOOP("Overdue")},
        {InternalReviewToday, QT_TR_NOOP("Today")},
        {InternalReviewTomorrow, QT_TR_NOOP("Tomorrow")},
        {InternalReviewPlus2Days, QT_TR_NOOP("+2 Days")},
        {InternalReviewThisWeek, QT_TR_NOOP("This Week")},
        {InternalReviewNextWeek, QT_TR_NOOP("Next Week")},
        {InternalReviewDuration, QT_TR_NOOP("Duration")},
        {InternalReviewFlagged, QT_TR_NOOP("Flagged")},
        {InternalReviewImportant, QT_TR_NOOP("Important")},
        {InternalReviewUrgent, QT_TR_NOOP("Urgent")},
        {InternalReviewUrgentAndImportant, QT_TR_NOOP("Urgent and Important")},
        {InternalReviewPriority, QT_TR_NOOP("Priority")},
        {InternalReviewRepeating, QT_TR_NOOP("Repeating")},
        {InternalReviewSomeday, QT_TR_NOOP("Someday")},
        {InternalReviewEverything, QT_TR_NOOP("Everything")},
        // Drop messages name these targets too.
        {InternalReviewNextSteps, QT_TR_NOOP("Next Actions")},
        {InternalProjectDashboard, QT_TR_NOOP("Project Dashboard")},
    };
    const auto label = labels.constFind(uid);
    if (label != labels.constEnd())
        return tr(label.value());
    const QVector<Record> rows
        = readRecords(Statement().add(QStringLiteral("select name from aiprojects where uid=?"), {uid}),
                      {QStringLiteral("name")});
    return rows.isEmpty() ? QString() : rows.last().value(QStringLiteral("name"));
}

void ProjectListModel::printModel(const ProjectItem *start, int level) const
{
    if (!start)
        return;
    if (level == 0)
        kdDebug() << "ProjectListModel" << m_modelType << "rows" << start->childCount();
    kdDebug() << QString(qMax(level, 0), QLatin1Char('+')) + start->data(NameColumn).toString();
    for (int row = 0; row < start->childCount(); ++row)
        printModel(start->child(row), level + 1);
}

// A layout change makes every library delegate again: only for a new look.
void ProjectListModel::setLibraryDarkUIStyle(bool dark)
{
    if (std::exchange(m_darkStyle, dark) != dark)
        emit layoutChanged();
}

void ProjectListModel::setLibraryUIStyle(int style)
{
    if (std::exchange(m_interfaceStyle, style) != style)
        emit layoutChanged();
}

void ProjectListModel::setTextSizeStep(int step)
{
    if (std::exchange(m_textSizeStep, step) != step)
        emit layoutChanged();
}

void ProjectListModel::setPrivateCloudSyncController(SyncDispatcher *controller)
{
    m_cloudController = controller;
}

// --- statement helpers ---

QVector<ProjectListModel::Record> ProjectListModel::readRecords(const Statement &statement,
                                                                const QStringList &columns) const
{
    QVector<Record> records;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!SqlDialect::execBound(query, statement.sql, statement.values))
        return records;
    while (query.next()) {
        Record record;
        for (int column = 0; column < columns.size(); ++column)
            record.insert(columns.at(column), query.value(column).toString());
        records << record;
    }
    return records;
}

QVariant ProjectListModel::getValueForSQL(const QString &sql, const QVariantList &values) const
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (SqlDialect::execBound(query, sql, values) && query.next())
        return query.value(0);
    return {};
}

bool ProjectListModel::runCommand(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(m_db);
    return SqlDialect::execBound(query, sql, values);
}

bool ProjectListModel::addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &uid)
{
    return logChanges(changetype, table, {uid});
}

// --- collapsed lists ---

void ProjectListModel::setCollapsedFocuses(const QStringList &uids, bool reload)
{
    m_collapsedFocuses = uids;
    if (reload)
        fullReloadFromDB();
}

void ProjectListModel::setCollapsedProjects(const QStringList &uids, bool reload)
{
    m_collapsedProjects = uids;
    if (reload)
        fullReloadFromDB();
}

void ProjectListModel::setCollapsedContexts(const QStringList &uids, bool reload)
{
    m_collapsedContexts = uids;
    if (reload)
        fullReloadFromDB();
}

QStringList ProjectListModel::readCollapsedList(const QString &arrayKey, const QString &entryKey,
                                                const QString &countKey, const QStringList &fallback) const
{
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    if (!settings.contains(countKey))
        return fallback;
    QStringList uids;
    const int size = settings.beginReadArray(arrayKey);
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        uids << settings.value(entryKey).toString();
    }
    settings.endArray();
    return uids;
}

void ProjectListModel::loadFocusTreeCollapsedState(bool reload)
{
    // Without a saved list the group of further perspectives starts closed.
    setCollapsedFocuses(readCollapsedList(QStringLiteral("focusesCollapsed"), QStringLiteral("collapsedFocus"),
                                          QStringLiteral("focusesCollapsedCount"), {InternalReviewMore}),
                        reload);
}

void ProjectListModel::loadProjectTreeCollapsedState(bool reload)
{
    setCollapsedProjects(readCollapsedList(QStringLiteral("projectsCollapsed"), QStringLiteral("collapsedProject"),
                                           QStringLiteral("projectsCollapsedCount"), {}),
                         reload);
}

void ProjectListModel::loadContextTreeCollapsedState(bool reload)
{
    setCollapsedContexts(readCollapsedList(QStringLiteral("contextsCollapsed"), QStringLiteral("collapsedContext"),
                                           QStringLiteral("contextsCollapsedCount"), {}),
                         reload);
}
