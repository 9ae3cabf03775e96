#pragma once

#include "data/treeitem.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class KDPrivateCloudSyncController;
class QSqlQuery;

// The item model of one task list: a project, a context, a review
// perspective, a search, a dashboard panel, a kanban lane, an Eisenhower
// quadrant or a My Day tab. The list is fixed at construction; a changed
// filter means a new model. Rows are task rows and group rows (project
// headings, sub-folder sections, Recently Completed) below one root node
// whose values are the column titles.
//
// The implementation is split by theme into actionmodel_*.cpp; each section
// below names its file.
class ActionModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum LoadFlags {
        LoadByProjectUID = 0,
        LoadByContextUID = 1,
        LoadForDashboardPanel = 2,
        LoadBySharedProjectUID = 3,
        LoadBySwimLaneUID = 4,
        LoadByMatrixImportant = 5,
        LoadByMatrixUrgent = 6,
        LoadByMatrixUrgentAndImportant = 7,
        LoadByMatrixNeither = 8,
    };

    // Where a task was dropped on a task node.
    enum DroppedOnNodeSegment {
        DroppedOnNodeSegmentAbove,
        DroppedOnNodeSegmentBelow,
        DroppedOnNodeSegmentOnTop,
        DroppedOnNodeSegmentOther,
    };

    // The 28 columns of a task row, each holding the aiitems column of the
    // same name as text (a NULL reads as the empty text).
    enum Column {
        NameColumn = 0,
        TypeColumn,
        UIDColumn,
        ProjectUIDColumn,
        PriorityColumn,
        StartDateColumn,
        EndDateColumn,
        CompletedDateColumn,
        FlaggedColumn,
        CategoryColumn,
        TaskTypeColumn,
        TaskOwnerColumn,
        DelegatedToColumn,
        InformOnProgressColumn,
        CommentColumn,
        ReviewDateColumn,
        ConsultedColumn,
        LocationColumn,
        URLColumn,
        DeletedFlagColumn,
        RepeatColumn,
        DurationColumn,
        SuperUIDColumn,
        ProtectionLevelColumn,
        ProgressPercentColumn,
        RepeatSuperUIDColumn,
        RepeatDateColumn,
        KanbanUIDColumn,
        ColumnCount
    };

    enum Roles {
        NameRole = Qt::UserRole + 1, // 257
        UIDRole,                     // 258
        ReviewDateTextRole,          // 259 "review_dts"
        ReviewDateRole,              // 260 "review_dt"
        HasChildrenRole,             // 261 "has_children"
    };

    // A reminder, built from the rows by getNotificationListForModel.
    struct NotificationEvent
    {
        QString uid;
        QString name;
        QString projectUID;
        QString projectName;
        QString note;
        QDateTime reviewDate;
        QDateTime startDate;
        QDateTime dueDate;
        QDateTime instanceDate;
        bool flag = false;
    };

    // Statement text with "?" placeholders and the values bound to them, in
    // order. Builders append text and its values together, so placeholders
    // and values cannot drift apart.
    struct SqlStatement
    {
        QString sql;
        QVariantList values;

        SqlStatement &add(const QString &text);
        // text holds one "?" per value.
        SqlStatement &add(const QString &text, const QVariantList &boundValues);
        SqlStatement &add(const SqlStatement &other);
        bool isEmpty() const { return sql.isEmpty(); }
    };

    using RowValues = QVector<QVariant>;

    // --- construction and accessors (actionmodel_surface.cpp) ---
    ActionModel(QSqlDatabase db, const QString &selectedProjectUID, int loadflag, const QString &searchstring,
                const QDateTime &fromDate, const QDateTime &tillDate, int aidflag, int completedflag,
                int showTaskStructureFlag, const QString &scopebarProjectUID, const QString &scopebarContextUID,
                int itemSortOrder, int authenticationLevel, int inPlaceSubfoldersFilter, int reviewScope,
                int durationMin, int durationMax, int showRepeatTemplates, bool showRecentlyCompleted,
                const QString &swimLaneUID, int limitRows, const QMap<QString, int> &searchFilters,
                int groupingStyle);
    ~ActionModel() override;

    int currentLoadflag() const { return m_loadflag; }
    QString currentProjectUID() const { return m_selectedProjectUID; }
    QString getScopebarProjectUID() const { return m_scopebarProjectUID; }
    QString searchString() const { return m_searchstring; }
    QDateTime fromDateTime() const { return m_fromDate; }
    QDateTime tillDateTime() const { return m_tillDate; }
    KDPrivateCloudSyncController *privateCloudSyncController() const { return m_cloudController; }
    void setPrivateCloudSyncController(KDPrivateCloudSyncController *controller);
    bool isFlatModel() const { return m_flatModel; }
    // A new model of the same list; the caller owns it.
    ActionModel *duplicateModel(bool showRecentlyCompleted) const;

    // --- item-model surface (actionmodel_surface.cpp) ---
    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // --- rows and reloads (actionmodel_surface.cpp) ---
    void reloadItems();
    void reload();
    void reloadIndex(const QModelIndex &index);
    void reloadItemAtIndex(const QModelIndex &index);
    void reloadItemWithUID(const QString &uid, bool fullReloadIfNotFound);
    // A section row is found by the sub-project or sub-context it stands for.
    QModelIndex indexForUID(const QString &uid, const QString &projectuid = QString()) const;
    // The 28 values of the task; empty when no task has the uid.
    QVariantList loadItemByUID(const QString &uid) const;
    // Takes the row out of the tree without touching the database.
    bool removeRowFromView(int row, const QModelIndex &parent);
    // Raw runners on the model's connection; no change-log entry.
    QVariant getValueForSQL(const QString &sql, const QVariantList &values = {}) const;
    void runCommand(const QString &sql, const QVariantList &values = {});

    // --- list statements (actionmodel_queries.cpp) ---
    SqlStatement composeModelSQL(bool justCount, const QString &super_uid, const QString &selectedProjectUID,
                                 int loadflag, int options, const QString &searchstring, const QDateTime &fromDate,
                                 const QDateTime &tillDate, int aidflag, int completedflag,
                                 int showTaskStructureFlag, const QString &scopebarProjectUID,
                                 const QString &scopebarContextUID, int authenticationLevel, int durationMin,
                                 int durationMax) const;
    SqlStatement composeSQLColumns(bool justCount, const QString &prefix, bool includeManualOrderColumn) const;
    int getCountForModel(const QString &super_uid, const QString &selectedProjectUID, int loadflag, int options,
                         const QString &searchstring, const QDateTime &fromDate, const QDateTime &tillDate,
                         int aidflag, int completedflag, int showTaskStructureFlag,
                         const QString &scopebarProjectUID, const QString &scopebarContextUID, int durationMin,
                         int durationMax) const;
    // The condition every list, group and count applies: tasks above the
    // given protection level are left out; tasks without a level are shown.
    static SqlStatement protectionCondition(int authenticationLevel);

    // --- tree building (actionmodel_tree.cpp) ---
    // Appends the rows of one list below parent. Runs on the model's own
    // connection; db must be that connection.
    void setupModelDataFromDatabase(QSqlDatabase db, ActionItem *parent, const QString &super_uid,
                                    const QString &selectedProjectUID, int loadflag, int options,
                                    const QString &searchstring, const QDateTime &fromDate,
                                    const QDateTime &tillDate, int aidflag, int completedflag,
                                    int showTaskStructureFlag, const QString &scopebarProjectUID,
                                    const QString &scopebarContextUID, int authenticationLevel, int durationMin,
                                    int durationMax);
    // The 28 values of the query's current row (columns in composeSQLColumns
    // order); a non-empty occurrence replaces repeat_dt.
    static RowValues buildItemDataFromQuery(const QSqlQuery &query, const QString &occurrence);
    QModelIndex sectionHeaderForIndex(const QModelIndex &index) const;
    QList<QModelIndex> listOfAllRecentlyCompletedIndexes(const QModelIndex &index) const;

    // --- special list identifiers (actionmodel_speciallists.cpp) ---
    QString getProjectNameForProjectUID(const QString &uid, bool shorttext) const;
    bool projectExists(const QString &uid) const;

    // --- sub-folders and review windows (actionmodel_folders.cpp) ---
    // Live sub-projects ordered by colorder, then name; each followed by its
    // own unless directOnly.
    QStringList getSubprojectUIDListForProjectUID(const QString &uid, bool directOnly) const;
    // Live sub-contexts ordered by subject; each followed by its own unless
    // directOnly.
    QStringList getSubcontextUIDListForContextUID(const QString &uid, bool directOnly) const;
    QString getContextNameForContextUID(const QString &uid) const;
    // Local date-times; the end bounds are at 23:59:00.
    static QDateTime getStartDateForReviewPerspective(const QString &uid);
    static QDateTime getEndDateForReviewPerspective(const QString &uid);

signals:
    void repeatPatternChanged();
    void reviewDateChanged();

private:
    // The parameters of one list statement. The model's own list is one set;
    // the build derives others for subtasks and sections.
    struct ListParameters
    {
        bool justCount = false;
        QString superUID;
        // The children of all these tasks in one statement, no row limit
        // (the build applies it per parent).
        QStringList parentUIDs;
        // Every task below the top level in one statement, no row limit.
        bool allSubtasks = false;
        // The children of the tasks this statement lists (its first column
        // is the uid), no row limit.
        SqlStatement parentStatement;
        // No project condition: Next Actions loads subtasks of many projects
        // at once and matches each to its parent's project afterwards.
        bool anyProject = false;
        QString selectedProjectUID;
        int loadflag = LoadByProjectUID;
        int options = 0;
        QString searchstring;
        QDateTime fromDate;
        QDateTime tillDate;
        int aidflag = 0;
        int completedflag = 1;
        int showTaskStructureFlag = 0;
        QString scopebarProjectUID;
        QString scopebarContextUID;
        int authenticationLevel = 0;
        int durationMin = -1;
        int durationMax = -1;
    };

    // A sub-project or sub-context: uid and name.
    struct Folder
    {
        QString uid;
        QString name;
    };

    struct BuildState;
    using SubtaskMap = QHash<QString, QVector<RowValues>>;

    // actionmodel_surface.cpp
    static const QVector<QVariant> &columnTitles();
    // The scene controller's grouping style 1: a heading row per project.
    bool isGroupedByProject() const { return m_groupingStyle == 1; }
    QModelIndex indexForUIDBelow(const TreeItem *node, const QString &uid, const QString &projectuid) const;
    void _isFlatModelCheck();
    void takeAllRows();
    // Prepares, binds and runs; false (traced) when the statement failed.
    bool runStatement(QSqlQuery &query, const SqlStatement &statement) const;

    // actionmodel_queries.cpp
    static ListParameters listParameters(const QString &super_uid, const QString &selectedProjectUID, int loadflag,
                                         int options, const QString &searchstring, const QDateTime &fromDate,
                                         const QDateTime &tillDate, int aidflag, int completedflag,
                                         int showTaskStructureFlag, const QString &scopebarProjectUID,
                                         const QString &scopebarContextUID, int authenticationLevel,
                                         int durationMin, int durationMax);
    SqlStatement composeListStatement(const ListParameters &p) const;
    SqlStatement searchStatement(const ListParameters &p) const;
    SqlStatement projectFamilyStatement(const ListParameters &p) const;
    SqlStatement projectFamilyBase(const ListParameters &p) const;
    SqlStatement otherProjectBase(const ListParameters &p) const;
    SqlStatement datePerspectiveBase(const ListParameters &p) const;
    SqlStatement durationCondition(const ListParameters &p) const;
    SqlStatement contextStatement(const ListParameters &p) const;
    SqlStatement laneOrQuadrantStatement(const ListParameters &p) const;
    SqlStatement manualOrderColumn(const QString &prefix) const;
    SqlStatement scopeFragment(const ListParameters &p) const;
    SqlStatement ownScopeConditions(const ListParameters &p) const;
    SqlStatement searchFilterConditions() const;
    SqlStatement limitClause(const ListParameters &p) const;
    SqlStatement recentlyCompletedStatement(const ListParameters &p) const;
    QString listOrder(const ListParameters &p, bool prefixedList) const;
    int countRepeatOccurrences(const QDateTime &fromDate, const QDateTime &tillDate, int completedflag,
                               const QSet<QString> &counted) const;
    void ensureListIndexes() const;

    // actionmodel_tree.cpp
    void buildList(ActionItem *parent, ListParameters p, BuildState &state);
    QVector<RowValues> readRows(const SqlStatement &statement) const;
    bool showsSubtasks(const ListParameters &p) const;
    bool showsSections(const ListParameters &p) const;
    ListParameters subtaskParameters(const ListParameters &p) const;
    SubtaskMap loadSubtasks(const QVector<RowValues> &rows, const ListParameters &p) const;
    QStringList collectSubtasks(const QVector<RowValues> &children, QSet<QString> &asked,
                                SubtaskMap &subtasks) const;
    void appendTaskRows(ActionItem *parent, const QVector<RowValues> &rows, const SubtaskMap &subtasks,
                        const ListParameters &p, BuildState &state, bool listLevel);
    void appendSubtasks(ActionItem *item, const SubtaskMap &subtasks, const ListParameters &p,
                        BuildState &state, bool listLevel);
    void appendSections(ActionItem *parent, const ListParameters &p, BuildState &state);
    // Seam for the repeating tasks of review lists.
    void appendRepeatingTasks(ActionItem *parent, const ListParameters &p, BuildState &state);
    void appendRecentlyCompleted(ActionItem *parent, const ListParameters &p);
    ActionItem *makeGroupRow(const QString &kind, const QString &text, const QString &listUID,
                             ActionItem *parent) const;
    QString groupingName(const QString &projectUID, BuildState &state) const;

    // actionmodel_speciallists.cpp
    static QString specialListName(const QString &uid, bool shorttext);

    // actionmodel_folders.cpp
    // Live direct children in display order.
    QVector<Folder> subfolders(const QString &uid, bool contexts) const;
    QStringList descendantFolders(const QString &uid, bool contexts, bool directOnly) const;
    void collectFolders(const QString &uid, bool contexts, bool directOnly, QSet<QString> &seen,
                        QStringList &result) const;
    // Every project's name, trashed ones too.
    QHash<QString, QString> projectNames() const;

    QString m_lastErrorText;
    QSqlDatabase m_db;
    ActionItem *m_rootItem = nullptr;
    KDPrivateCloudSyncController *m_cloudController = nullptr;
    QString m_superUID;
    QString m_selectedProjectUID;
    int m_loadflag;
    int m_options = 0;
    QDateTime m_fromDate;
    QDateTime m_tillDate;
    int m_aidflag;
    int m_completedflag;
    int m_showTaskStructureFlag;
    int m_inPlaceSubfoldersFilter;
    QString m_scopebarProjectUID;
    QString m_scopebarContextUID;
    int m_authenticationLevel;
    int m_reviewScope;
    int m_groupingStyle;
    int m_durationMin;
    int m_durationMax;
    int m_showRepeatTemplates;
    bool m_showRecentlyCompleted;
    QString m_swimLaneUID;
    int m_limitRows;
    QString m_searchstring;
    QMap<QString, int> m_searchFilters;
    int m_itemSortOrder;
    bool m_flatModel = true;
};
