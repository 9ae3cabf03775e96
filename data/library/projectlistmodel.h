#pragma once

#include "data/db/connectioncache.h"

#include "data/tasks/treeitem.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QVector>

#include <functional>
#include <optional>

class SyncDispatcher;

// The library model behind the sidebar's focus, project and context tabs and
// behind the project and swim-lane pickers. Every kind is one flat list under
// the root: nesting is carried by the LEVEL column, group rows have level -2
// and their items level -1.
//
// The implementation is split by theme: projectlistmodel_surface.cpp (item
// model, roles, renames, single-row refresh), projectlistmodel_loading.cpp
// (reloads and the rows of each kind), projectlistmodel_counts.cpp (row
// counts and statistics), projectlistmodel_lists.cpp (sub-tree lists),
// projectlistmodel_edits.cpp (new rows, moves, removals),
// projectlistmodel_state.cpp (collapsed rows, manual positions) and
// projectlistmodel_trash.cpp (trash and bulk task operations).
class ProjectListModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum ModelType {
        FocusTree = 0,
        ProjectTree = 1,
        ContextTree = 2,
        ProjectPicker = 3,
        SwimLanePicker = 4,
    };

    enum Column {
        NameColumn = 0,
        TypeColumn,
        IDColumn,
        CountColumn,
        CategoryColumn,
        FlaggedColumn,
        StatusColumn,
        RunStatusColumn,
        TaskPriorityColumn,
        TaskTypeColumn,
        ViewSettingsColumn,
        InformOnProgressColumn,
        PublishFlagColumn,
        SharedColumn,
        LevelColumn,
        SuperUIDColumn,
        HasChildrenColumn,
        IsOpenedColumn,
        ColumnCount
    };

    enum Roles {
        SubjectRole = Qt::UserRole + 1, // 257
        NameRole = Qt::UserRole + 4,    // 260
        SubtitleRole,
        LevelRole,
        IsOpenedRole,
        HasChildrenRole,
        UIDRole,
        SuperUIDRole,
        CountRole,
        IconPathRole,
        IconPathSelectedRole,
        StatusRole,
        RunStatusRole,
        ViewSettingsRole,
        InformOnProgressRole,
        PublishFlagRole,
        SharedRole,
        ModelTypeRole,
        ItemTypeRole, // 277
    };

    // Statement text with "?" placeholders and its values, in order.
    struct Statement
    {
        QString sql;
        QVariantList values;
        Statement &add(const QString &text, const QVariantList &boundValues = {});
        Statement &add(const Statement &other) { return add(other.sql, other.values); }
    };

    // --- construction and surface (projectlistmodel_surface.cpp) ---
    ProjectListModel(QSqlDatabase db, const QString &selectedProjectUID, const QString &searchstring, int sortOrder,
                     int authenticationLevel, int modelType, const QString &quickAccessLoader, bool includeInbox,
                     bool includeTopLevel, QObject *parent = nullptr);
    ~ProjectListModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    QSqlDatabase database() const { return m_db; }
    int modelType() const { return m_modelType; }
    int authenticationLevel() const { return m_authenticationLevel; }
    QString searchString() const { return m_searchstring; }
    Q_INVOKABLE QModelIndex indexForUID(const QString &uid) const;
    void reloadProjectFromDatabaseForUID(const QString &uid);
    void reloadContextFromDatabaseForUID(const QString &uid);
    void reloadIndex(const QModelIndex &index);
    QString getProjectNameForProjectUID(const QString &uid) const;
    // The database field behind a column; empty for a column without one.
    static QString getFieldNameForColumnIndex(int column);
    void printModel(const ProjectItem *start, int level) const;
    void setLibraryDarkUIStyle(bool dark);
    void setLibraryUIStyle(int style);
    void setTextSizeStep(int step);
    void setPrivateCloudSyncController(SyncDispatcher *controller);

    QStringList collapsedFocuses() const { return m_collapsedFocuses; }
    QStringList collapsedProjects() const { return m_collapsedProjects; }
    QStringList collapsedContexts() const { return m_collapsedContexts; }
    void setCollapsedFocuses(const QStringList &uids, bool reload);
    void setCollapsedProjects(const QStringList &uids, bool reload);
    void setCollapsedContexts(const QStringList &uids, bool reload);
    void loadFocusTreeCollapsedState(bool reload);
    void loadProjectTreeCollapsedState(bool reload);
    void loadContextTreeCollapsedState(bool reload);

    // Statement helpers on the model's connection. Values are bound.
    QVariant getValueForSQL(const QString &sql, const QVariantList &values = {}) const;
    bool runCommand(const QString &sql, const QVariantList &values = {});
    // The change-log row (and, with a cloud controller, the push-queue row)
    // of a write; nothing for an empty uid. Callers hold the transaction.
    bool addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &uid);

    // --- loading (projectlistmodel_loading.cpp) ---
    Q_INVOKABLE void reloadFocuses();
    Q_INVOKABLE void reloadProjects();
    Q_INVOKABLE void reloadContexts();
    // Reloads the focus tree (which holds the joined projects); no effect on
    // the other kinds.
    Q_INVOKABLE void reloadSharedProjects();
    void reloadItems(QSqlDatabase db);
    void changeDB(QSqlDatabase db, bool reload);
    void setAuthenticationLevel(int level, bool reload);
    void setProjectSortOrder(int order) { m_projectSortOrder = order; }
    void setContextSortOrder(int order) { m_contextSortOrder = order; }
    void setProjectRunstatusFilter(bool showPaused, bool showCancelled, bool showCompleted);
    void setQuickAccessLoader(const QString &loader) { m_quickAccessLoader = loader; }

    void setupModelDataFromDatabase(QSqlDatabase db, ProjectItem *parent, const QString &super_uid,
                                    const QString &selectedProjectUID, const QString &searchstring,
                                    int authenticationLevel, int modelType);
    void setupModelDataForProjectsFromDatabase(QSqlDatabase db, ProjectItem *parent, const QString &super_uid,
                                               const QString &selectedProjectUID, const QString &searchstring,
                                               int authenticationLevel, int level, const QString &quickFilter);
    void setupModelDataForContextsFromDatabase(QSqlDatabase db, ProjectItem *parent, const QString &super_uid,
                                               const QString &selectedProjectUID, const QString &searchstring,
                                               int authenticationLevel, int level);
    void setupModelDataForKanbanSwimLanesFromDatabase(QSqlDatabase db, ProjectItem *parent,
                                                      const QString &super_uid, const QString &selectedProjectUID,
                                                      const QString &searchstring, int authenticationLevel,
                                                      int level);
    void setupModelDataForSharedProjectsFromDatabase(QSqlDatabase db, ProjectItem *parent,
                                                     const QString &super_uid, const QString &selectedProjectUID,
                                                     const QString &searchstring, int authenticationLevel,
                                                     int level);

    // --- counts and statistics (projectlistmodel_counts.cpp) ---
    // Open tasks filed directly in a project (or the Inbox), or the tasks of
    // "GLOBAL COMPLETED" / "GLOBAL DELETED"; empty when the query failed.
    QString countItemsForProject(const QString &uid, int authenticationLevel) const;
    QString countItemsForContext(const QString &uid, int authenticationLevel) const;
    void updateCountForIndex(const QModelIndex &index);
    int countOpenTasks(const QDateTime &startdts, const QDateTime &enddts) const;
    int countDueTasks(const QDateTime &startdts, const QDateTime &enddts, bool includeCompleted,
                      bool onlyCountActions) const;
    int countCompletedTasks(const QDateTime &startdts, const QDateTime &enddts, bool onlyCountActions) const;
    int countDeletedTasks() const;
    // One count per span from one statement, each equal to the single count
    // over that span alone; a chart counts dozens of spans at once.
    using Span = QPair<QDateTime, QDateTime>;
    QVector<int> countDueTasksPerSpan(const QVector<Span> &spans, bool includeCompleted,
                                      bool onlyCountActions) const;
    QVector<int> countCompletedTasksPerSpan(const QVector<Span> &spans, bool onlyCountActions) const;
    // What a completion chart shows, each equal to its single count: the
    // open, completed and deleted tasks of the library; the due open actions
    // and the completed actions per bucket and over the whole span.
    struct ChartCounts
    {
        int openTasks = 0;
        int completedTasks = 0;
        int deletedTasks = 0;
        QVector<int> due;
        QVector<int> completed;
        int dueInWhole = 0;
        int completedInWhole = 0;
    };
    // Two statements over one index whatever the number of buckets.
    ChartCounts countChart(const QVector<Span> &buckets, const Span &whole) const;
    int countSharedProjects() const;
    QList<QString> itemsOverdue() const;
    static ProjectItem *createFixedNode(ProjectItem *parent, const QString &title, const QString &type,
                                        const QString &uid, const QString &count, int level, bool hasChildren,
                                        bool isOpened);
    bool checkForSubprojects(const QString &uid) const;
    bool checkForSubcontexts(const QString &uid) const;
    QString getProjectShareAccessLevelForProjectUID(const QString &uid) const;

    // --- sub-tree lists (projectlistmodel_lists.cpp) ---
    static QStringList getSubprojectUIDListForProjectUID(const QString &uid, QSqlDatabase db);
    static QStringList getSwimLaneUIDListForProjectUID(const QString &uid, QSqlDatabase db);
    static QStringList getTasksUIDListForProjectUID(const QString &uid, QSqlDatabase db);
    // On the model's connection.
    QStringList getSubcontextUIDListForContextUID(const QString &uid) const;
    // One entry per link, deleted links included.
    static QStringList getTasksUIDListForContextUID(const QString &uid, QSqlDatabase db);

    // --- edits (projectlistmodel_edits.cpp) ---
    // New records by name; the tree shows them after the caller's reload.
    Q_INVOKABLE QString appendProject(const QString &tag, const QString &super_uid = QString());
    Q_INVOKABLE QString appendContext(const QString &tag, const QString &super_uid = QString());
    Q_INVOKABLE QString appendSwimlane(const QString &tag, const QString &super_uid, const QString &project_uid);
    QString appendRowAsChildReturningUID(const QModelIndex &parent, const QString &name, const QString &type,
                                         int category);
    bool appendRowAsSibling(const QModelIndex &sibling, const QString &name, const QString &type, int category);
    // Re-parenting by drop. A drop onto one of the row's own descendants,
    // onto the archives or onto a row of the other kind is refused: false,
    // nothing written, the tree reloaded. The empty target is the top level.
    Q_INVOKABLE bool moveAIProjectUIDToAIProjectUID(const QString &droptargetUID, const QString &projectuid);
    Q_INVOKABLE bool moveAIContextUIDToAIContextUID(const QString &droptargetUID, const QString &contextuid);
    // The target takes the parent of the source.
    Q_INVOKABLE bool transferAIProjectSuperUID(const QString &targetProjectUID, const QString &sourceProjectUID);
    Q_INVOKABLE bool transferAIContextSuperUID(const QString &targetContextUID, const QString &sourceContextUID);
    // Marks the project deleted and takes its rows, with the rows listed
    // below them, out of the tree in place; the tree is not reloaded.
    bool removeProject(const QString &uid);
    bool removeContext(const QString &uid);
    void removeContextAssignmentsForContextUID(const QString &uid);
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    QStringList getUndeletedTasksForProjectUID(const QString &uid) const;

    // --- collapsed state and manual orders (projectlistmodel_state.cpp) ---
    void collapseFocus(const QString &uid);
    void collapseProject(const QString &uid);
    void collapseContext(const QString &uid);
    void expandFocus(const QString &uid);
    void expandProject(const QString &uid);
    void expandContext(const QString &uid);
    void collapseAllProjects();
    void collapseAllContexts();
    void expandAllProjects();
    void expandAllContexts();
    void expandActiveProjects();
    void saveFocusTreeCollapsedState();
    void saveProjectTreeCollapsedState();
    void saveContextTreeCollapsedState();
    // Live projects on hold, cancelled or completed.
    QStringList getUIDListOfInactiveProjects() const;

    // --- trash and bulk task operations (projectlistmodel_trash.cpp) ---
    // Each runs in one transaction, logs every task it changes and leaves
    // tasks above the model's protection level alone.
    void emptyTrash();
    void moveAllCompletedToTrash();
    void moveAllOverdueToToday();
    void checkAndMarkItemAsDeleted(const QString &uid);
    // Every live task filed in the project, whatever its protection level,
    // as checkAndMarkItemAsDeleted would move them one by one; true when a
    // completed task was among them.
    bool moveTasksOfProjectToTrash(const QString &uid);
    // The tasks moved to the trash; completedAmong tells whether the archive lost any.
    QStringList trashTasksOfProject(const QString &uid, bool *completedAmong);
    QStringList itemsDeleted() const;
    QStringList itemsCompleted() const;

public slots:
    // Manual positions (projectlistmodel_state.cpp); callers remove the
    // rows of the kind before saving the new positions.
    void saveProjectSortOrder(const QString &aiprojects_uid, int sorting);
    void removeProjectSortOrder();
    void saveContextSortOrder(const QString &aicontexts_uid, int sorting);
    void removeContextSortOrder();
    // The whole stored order of one kind ("P" projects, "C" contexts) from
    // the uids in shown order, each at its place; an empty uid keeps its
    // place unstored. The same rows and change-log entries as a removal and
    // one save per uid, in one transaction: a failure keeps the old order.
    bool replaceSortOrder(const QString &kind, const QStringList &uids);

    void fullReloadFromDB();
    void fullReloadFromDBWithSearch(const QString &searchstring);
    // Recount the rows of the Inbox and the projects (own and joined), of the
    // contexts, or of the archives, and tell the views.
    void recountItemsForAllProjects();
    void recountItemsForAllContexts();
    void recountItemsForAllArchives();
    // Recount one row, if the tree shows it.
    void recountRow(const QString &uid);

    // While held back, loads leave the slow counts, those of the context
    // rows and the archive rows, at "0" and owe them: the start-up's first
    // view shows neither. countHeldBackRows() counts what a model owes with
    // the statements of a load; a load after the hold-back counts all.
    static void holdBackSlowCounts(bool holdBack);
    bool owesSlowCounts() const { return m_slowCountsOwed; }
    void countHeldBackRows();
    // While held back, a load (the first one of a new model among them)
    // reads nothing and is owed: the start-up reloads the library with the
    // stored options, order and look, and reads each tree once then.
    // loadHeldBackRows() makes the load a model owes.
    static void holdBackLoads(bool holdBack);
    bool owesLoad() const { return m_loadOwed; }
    void loadHeldBackRows();

signals:
    void projectListDidReload();

private:
    // One row of the project, context, lane or joined-project query.
    using Record = QHash<QString, QString>;
    // Open-task counts of every project or context, one grouped query each.
    using CountMap = QHash<QString, int>;

    // projectlistmodel_surface.cpp
    static QVector<QVariant> columnTitles();
    ProjectItem *nodeOf(const QModelIndex &index) const;
    QModelIndex indexForUIDBelow(const ProjectItem *node, const QString &uid) const;
    QVariant roleData(const ProjectItem *node, int role) const;
    QVariant fontData(const ProjectItem *node) const;
    QVariant sizeHintData(const ProjectItem *node) const;
    QString editableField(const QString &type, int column) const;
    QVector<Record> readRecords(const Statement &statement, const QStringList &columns) const;
    QStringList readCollapsedList(const QString &arrayKey, const QString &entryKey, const QString &countKey,
                                  const QStringList &fallback) const;

    // projectlistmodel_loading.cpp
    Statement projectStatement(const QString &quickFilter, const QString &searchstring) const;
    Statement contextStatement(const QString &searchstring) const;
    Statement searchCondition(const QString &column, const QString &searchstring) const;
    QString projectOrder() const;
    QString sharedProjectOrder() const;
    QString contextOrder() const;
    void appendFocusRows(ProjectItem *parent);
    void appendArchiveRows(ProjectItem *parent);
    void appendPickerRows(ProjectItem *parent);
    ProjectItem *appendProjectRow(ProjectItem *parent, const Record &record, int level, const CountMap &counts,
                                  const QSet<QString> &parents, const QHash<QString, QString> &access);
    ProjectItem *appendContextRow(ProjectItem *parent, const Record &record, int level, const CountMap &counts,
                                  const QSet<QString> &parents);
    bool isCollapsed(const QString &uid, bool contextRow) const;

    // projectlistmodel_counts.cpp
    void ensureCountIndexes() const;
    // Grouped statements give (uid, count) rows; readCount one count as text
    // (empty when the statement failed).
    CountMap readCounts(const Statement &statement) const;
    static Statement completedCondition(int authenticationLevel);
    QString readCompletedCount(int authenticationLevel) const;
    std::optional<int> completedCountAfterWrites(int authenticationLevel, const ConnectionCache::Watched &kept) const;
    QString readCount(const Statement &statement) const;
    // Of one uid, or of every uid grouped when uid is empty (of those among
    // only, when given).
    Statement openTaskCount(const QString &uid, int authenticationLevel, const QStringList &among = {}) const;
    // The grouped open-task counts of the projects among (of every project
    // for none); those of every project when kept, if any.
    CountMap readOpenTaskCounts(int authenticationLevel, const QStringList &among) const;
    std::optional<CountMap> keptOpenTaskCounts(int authenticationLevel) const;
    Statement contextTaskCount(const QString &uid, int authenticationLevel) const;
    Statement archiveCount(const QString &uid, int authenticationLevel) const;
    // uids of the live projects (contexts) that have live children.
    QSet<QString> parentsWithLiveChildren(const QString &table) const;
    // Share access of every project that has a live member row.
    QHash<QString, QString> shareAccessLevels() const;
    static QString shareAccessLevel(const QString &access, const QString &marker);
    int countStatistic(const Statement &statement) const;
    Statement spanCondition(const QStringList &columns, const QDateTime &startdts, const QDateTime &enddts) const;
    // Reads the columns of the rows statement selects and counts a row in
    // each span that holds one of them.
    QVector<int> countRowsPerSpan(Statement statement, const QStringList &columns, const QVector<Span> &spans) const;
    // The rows of each series from " from aiitems where", inside the
    // smallest span holding spans.
    Statement dueRows(bool includeCompleted, bool onlyCountActions, const QVector<Span> &spans) const;
    Statement completedRows(bool onlyCountActions, const QVector<Span> &spans) const;
    void countLibraryTotals(ChartCounts &counts) const;
    // Rewrites the count column of every row the test accepts.
    void recountRows(const std::function<bool(const ProjectItem *)> &accepts);
    // True, and the counts owed, while slow counts are held back.
    bool slowCountsHeldBack();

    // projectlistmodel_edits.cpp
    // One write and its change-log row in one transaction.
    bool runLogged(const Statement &statement, const QString &changetype, const QString &table,
                   const QString &uid);
    QStringList readUIDs(const Statement &statement) const;
    static Statement newRow(const QString &table, const QStringList &columns, const QVariantList &values);
    ProjectItem *newRowNode(ProjectItem *parent, const QString &name, const QString &type, const QString &uid,
                            const QVariant &category, const QVariant &level, const QString &superUID) const;
    // Inserts and logs a project ("P") or context ("C") record; false for
    // any other type.
    bool insertTreeRecord(const QString &type, const QString &uid, const QString &name,
                          const QString &superUID, int category);
    // True when ancestor is uid itself or lies on uid's parent chain.
    bool isSelfOrAncestor(const QString &table, const QString &ancestor, const QString &uid) const;
    bool isLiveRecord(const QString &table, const QString &uid) const;
    bool moveRecord(const QString &table, const QString &group, const QString &droptargetUID,
                    const QString &uid);
    bool transferSuperUID(const QString &table, const QString &targetUID, const QString &sourceUID);
    // Writes and logs the record's parent (empty: the top level) unless it is there already.
    bool setParent(const QString &table, const QString &uid, const QString &parent);
    bool markRecordDeleted(const QString &table, const QString &uid);
    void removeRowsOfProject(const QString &uid);
    void refreshSubprojectFlag(const QString &uid);

    // projectlistmodel_state.cpp
    struct CollapsedKind;
    static const CollapsedKind &focusKind();
    static const CollapsedKind &projectKind();
    static const CollapsedKind &contextKind();
    void collapse(const CollapsedKind &kind, const QString &uid);
    void expand(const CollapsedKind &kind, const QString &uid);
    void replaceCollapsed(const CollapsedKind &kind, const QStringList &uids);
    void saveCollapsed(const CollapsedKind &kind);
    void saveSortOrder(const QString &prefix, const QString &uid, int sorting);
    void removeSortOrder(const QString &prefix);
    // In the caller's transaction.
    bool deleteSortRows(const QString &prefix);
    // Change-log rows (and push-queue rows with a cloud controller) of the
    // uids, in the caller's transaction.
    bool logChanges(const QString &changetype, const QString &table, const QStringList &uids);

    // projectlistmodel_trash.cpp
    // Applies the assignments to every task the condition (on alias "ai")
    // selects and logs each, in one transaction; the uids changed.
    QStringList updateTasksWhere(const Statement &assignments, const Statement &condition);
    Statement trashedCondition() const;
    Statement completedCondition() const;
    Statement overdueCondition() const;

    QSqlDatabase m_db;
    QString m_searchstring;
    QStringList m_collapsedFocuses;
    QStringList m_collapsedProjects;
    QStringList m_collapsedContexts;
    int m_authenticationLevel;
    int m_textSizeStep = 1;
    int m_interfaceStyle = 0;
    bool m_includeInbox;
    bool m_includeTopLevel;
    bool m_showPausedProjects = true;
    bool m_showCancelledProjects = true;
    bool m_showCompletedProjects = true;
    int m_projectSortOrder;
    int m_contextSortOrder;
    int m_modelType;
    QString m_quickAccessLoader;
    bool m_darkStyle = true;
    ProjectItem *m_rootItem = nullptr;
    QString m_selectedProjectUID;
    SyncDispatcher *m_cloudController = nullptr;
    bool m_slowCountsOwed = false;
    bool m_loadOwed = false;
};
