#pragma once

#include "data/tasks/listkind.h"
#include "data/tasks/listmodelrequest.h"
#include "data/tasks/treeitem.h"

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

#include <functional>

class ConnectionCache;
class SyncDispatcher;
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
    // Where a task was dropped on a task node.
    // Where a task was dropped on a task node; the scene controller gives -1
    // for a point outside the row.
    enum DroppedOnNodeSegment {
        DroppedOnNodeSegmentOnTop = 0,
        DroppedOnNodeSegmentAbove = 1,
        DroppedOnNodeSegmentBelow = 2,
        DroppedOnNodeSegmentOther = 3,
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
    ActionModel(QSqlDatabase db, const ListModelRequest &request);
    ~ActionModel() override;
    // The values the model shows its list by now.
    ListModelRequest request() const;

    ListKind currentLoadflag() const { return m_loadflag; }
    QString currentProjectUID() const { return m_selectedProjectUID; }
    QString getScopebarProjectUID() const { return m_scopebarProjectUID; }
    QString getScopebarContextUID() const { return m_scopebarContextUID; }
    QString searchString() const { return m_searchstring; }
    QDateTime fromDateTime() const { return m_fromDate; }
    QDateTime tillDateTime() const { return m_tillDate; }
    // 5 is the manual order.
    int itemSortOrder() const { return m_itemSortOrder; }
    // Bounds in minutes; 0 or less when unset.
    int durationMin() const { return m_durationMin; }
    int durationMax() const { return m_durationMax; }
    QSqlDatabase database() const { return m_db; }
    // The cloud controller; null means changes are logged but not queued.
    SyncDispatcher *privateCloudSyncController() const { return m_cloudController; }
    void setPrivateCloudSyncController(SyncDispatcher *controller);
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
    // The rows read again; while edits wait for the database they stay as
    // they are (readPostponed), as what it holds leaves those edits out.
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
    // Moves the rows' tasks to the Trash (logged, in one transaction) and
    // takes the rows out of the tree; nothing changes when a write fails.
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    // Raw runners on the model's connection; no change-log entry.
    QVariant getValueForSQL(const QString &sql, const QVariantList &values = {}) const;
    void runCommand(const QString &sql, const QVariantList &values = {});

    // --- list statements (actionmodel_queries.cpp) ---
    SqlStatement composeModelSQL(bool justCount, const QString &super_uid, const QString &selectedProjectUID,
                                 ListKind loadflag, int options, const QString &searchstring, const QDateTime &fromDate,
                                 const QDateTime &tillDate, int aidflag, int completedflag,
                                 int showTaskStructureFlag, const QString &scopebarProjectUID,
                                 const QString &scopebarContextUID, int authenticationLevel, int durationMin,
                                 int durationMax) const;
    SqlStatement composeSQLColumns(bool justCount, const QString &prefix, bool includeManualOrderColumn) const;
    // The tasks of this list, at any depth, that its protection level
    // hides: what an unlock would add to it.
    int countHiddenByProtection() const;
    int getCountForModel(const QString &super_uid, const QString &selectedProjectUID, ListKind loadflag, int options,
                         const QString &searchstring, const QDateTime &fromDate, const QDateTime &tillDate,
                         int aidflag, int completedflag, int showTaskStructureFlag,
                         const QString &scopebarProjectUID, const QString &scopebarContextUID, int durationMin,
                         int durationMax) const;
    // The condition every list, group and count applies: tasks above the
    // given protection level are left out; tasks without a level are shown.
    // The rows a list at that level shows; table names the alias its
    // column is read through ("ai", or none).
    static SqlStatement protectionCondition(int authenticationLevel, const QString &table = QStringLiteral("ai"));
    // The notions of a live and of a completed task that every list shows,
    // on the alias "ai"; for other models' bulk operations.
    static QString liveTaskCondition();
    static QString completedTaskCondition();

    // --- tree building (actionmodel_tree.cpp) ---
    // Appends the rows of one list below parent. Runs on the model's own
    // connection; db must be that connection.
    void setupModelDataFromDatabase(QSqlDatabase db, ActionItem *parent, const QString &super_uid,
                                    const QString &selectedProjectUID, ListKind loadflag, int options,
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
    QHash<QString, QString> getProjectNamesForProjectUIDs(const QStringList &uids, bool shorttext) const;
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

    // --- field writes and the change log (actionmodel_writes.cpp) ---
    // "?, ?, …" for count bound values of an "in (…)" list.
    static QString placeholders(int count);
    static QVariantList toVariants(const QStringList &texts);
    // An empty value is written as NULL.
    static QVariant textOrNull(const QVariant &value);
    // "insert into table (columns) values (?, …)" with the values bound; a
    // name too long for its column is cut, its whole text in the note.
    static SqlStatement insertStatement(const QString &table, QStringList columns, QVariantList values);
    // Every write below changes rows only when a value differs from the
    // stored one, logs one change-log row per changed record in the same
    // transaction, and queues it for the cloud push after the commit. A
    // failed write logs nothing and gives false; an unchanged one gives true.
    void addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &uid);
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    static int getColumnIndexForField(const QString &field);
    static QString getFieldNameForColumnIndex(int column);
    bool setCommentForUID(const QString &uid, const QString &comment);
    // The note as HTML: comment and the rich-text flag delegatedto "1" in one
    // update with one change-log row; the row is re-read.
    bool setRichCommentForUID(const QString &uid, const QString &comment);
    bool setDurationForUID(const QString &duration, const QString &uid);
    bool setDurationForUIDList(const QString &duration, const QStringList &uids);
    // Date texts are stored as UTC texts; a text that is no stored date is
    // refused.
    bool setStartDateForUID(const QString &date, const QString &uid);
    bool setStartDateForUID(const QDateTime &date, const QString &uid);
    bool setEndDateForUID(const QString &date, const QString &uid);
    bool setEndDateForUID(const QDateTime &date, const QString &uid);
    bool setReviewDateForUID(const QString &date, const QString &uid);
    bool setReviewDateForUID(const QDateTime &date, const QString &uid);
    bool setReviewDateForUIDList(const QString &date, const QStringList &uids);
    bool setReviewDateForUIDList(const QDateTime &date, const QStringList &uids);
    bool setFlagForUID(const QString &uid, int flag);
    bool setPriorityForUID(const QString &uid, int priority);
    // field must be a column of aiitems other than id and uid.
    bool setValueForUID(const QString &uid, const QString &field, const QVariant &value);
    bool setProjectUIDForUID(const QString &uid, const QString &projectuid, bool invalidatesModel);
    // One logged write per task and one reload for the whole list.
    bool setProjectUIDForUIDList(const QString &projectuid, const QStringList &uids, bool invalidatesModel);
    // The same write without the reload, for a caller that reloads once
    // after several writes.
    bool writeProjectUIDForUIDList(const QString &projectuid, const QStringList &uids);
    // Not logged: the joined-share marker is local to this device.
    bool setInformOnProgressForUID(const QString &value, const QString &uid);
    bool checkAndMarkAsCompleted(const QString &uid);
    bool completeItem(const QString &uid, const QString &completionDate);
    // False when the task is open or the write failed.
    bool uncompleteItem(const QString &uid);
    bool checkAndMarkAsDeleted(const QString &uid);
    bool undeleteItem(const QString &uid);
    // The tasks that are still live without a name or a note are purged,
    // in one write; false when it failed.
    bool purgeBlankTasks(const QStringList &uids);
    QString getItemNameForUID(const QString &uid) const;
    QString getCreatedDTSForUID(const QString &uid) const;
    QString getDueDateForUID(const QString &uid) const;
    QString getDurationForUID(const QString &uid) const;
    QString getReviewDateForUID(const QString &uid) const;
    QString getProjectUIDForUID(const QString &uid) const;
    QStringList getItemsUIDListForModel() const;
    QString lastErrorText() const { return m_lastErrorText; }
    void setLastErrorText(const QString &text) { m_lastErrorText = text; }

    // --- project and context records (actionmodel_records.cpp) ---
    QString getProjectCommentForProjectUID(const QString &uid) const;
    QString getProjectCreatedDTSForProjectUID(const QString &uid) const;
    QString getProjectModifiedDTSForProjectUID(const QString &uid) const;
    QString getProjectStartDTSForProjectUID(const QString &uid) const;
    QString getProjectEndDTSForProjectUID(const QString &uid) const;
    QString getProjectReviewDTSForProjectUID(const QString &uid) const;
    QString getProjectParentUIDForProjectUID(const QString &uid) const;
    QString getProjectCategoryForProjectUID(const QString &uid) const;
    QString getProjectFlaggedForProjectUID(const QString &uid) const;
    int getProjectRunstatusForProjectUID(const QString &uid) const;
    int getProjectStatusForProjectUID(const QString &uid) const;
    int getProjectViewSettingsForProjectUID(const QString &uid) const;
    int getProjectDefaultsBehaviourForProjectUID(const QString &uid) const;
    QString getDefaultTaskPriorityForProjectUID(const QString &uid) const;
    QString getDefaultTaskProtectionLevelForProjectUID(const QString &uid) const;
    QString getDefaultTaskTypeForProjectUID(const QString &uid) const;
    // "I" built-in list, "S" joined shared project, "P" own project.
    QString getProjectTypeForProjectUID(const QString &uid) const;
    // 0 read-only member of a joined project; -1 when not joined.
    int getProjectJoinedPublishFlagForProjectUID(const QString &uid) const;
    // "" not shared, "2" shared by the user, "1" joined as manager, "0" as
    // team member.
    QString getProjectShareAccessLevelForProjectUID(const QString &uid) const;
    QString getContextCommentForContextUID(const QString &uid) const;
    QString getContextCreatedDTSForContextUID(const QString &uid) const;
    QString getContextModifiedDTSForContextUID(const QString &uid) const;
    QString getContextFlaggedForContextUID(const QString &uid) const;
    QString getContextParentUIDForContextUID(const QString &uid) const;
    int getContextStatusForContextUID(const QString &uid) const;
    int getContextTypeForContextUID(const QString &uid) const;
    int getContextViewSettingsForContextUID(const QString &uid) const;
    // field must be one of the context's text fields; else the empty text.
    QString getContextStringFieldForContextUID(const QString &uid, const QString &field) const;
    // Refuses empty and built-in uids.
    bool setProjectNameForProjectUID(const QString &uid, const QString &name);
    bool setProjectTitleForProjectUID(const QString &title, const QString &uid, bool invalidatesModel);
    bool setProjectCommentForProjectUID(const QString &uid, const QString &comment);
    bool setProjectCategoryForProjectUID(const QString &uid, int category);
    bool setProjectRunStatusForProjectUID(const QString &uid, int runstatus);
    bool setProjectStatusForProjectUID(const QString &uid, int status);
    bool setProjectViewSettingsForProjectUID(const QString &uid, int value);
    bool setProjectDefaultsBehaviourForProjectUID(const QString &uid, int value);
    bool setDefaultTaskPriorityForProjectUID(const QString &uid, int priority);
    bool setDefaultTaskTypeForProjectUID(const QString &uid, int taskType);
    bool setFlagForProjectUID(const QString &uid, bool flag);
    bool setProjectStartDTSForProjectUID(const QString &uid, const QString &date);
    bool setProjectStartDTSForProjectUID(const QString &uid, const QDateTime &date);
    bool setProjectEndDTSForProjectUID(const QString &uid, const QString &date);
    bool setProjectEndDTSForProjectUID(const QString &uid, const QDateTime &date);
    bool setProjectReviewDTSForProjectUID(const QString &uid, const QString &date);
    bool setContextNameForContextUID(const QString &uid, const QString &name);
    bool setContextCommentForContextUID(const QString &uid, const QString &comment);
    bool setContextStatusForContextUID(const QString &uid, int status);
    bool setContextTypeForContextUID(const QString &uid, int contextType);
    bool setContextViewSettingsForContextUID(const QString &uid, int value);
    bool setFlagForContextUID(const QString &uid, bool flag);
    // field must be one of the 15 address and place fields; else false.
    bool setContextStringFieldForContextUID(const QString &uid, const QString &field, const QString &value);
    // Not logged: the view style is stored right after the project is made.
    void setProjectMergedViewTypeForProjectUID(const QString &uid, int viewType);

    // --- hierarchy, counts and reminders (actionmodel_hierarchy.cpp) ---
    QString getSuperUIDForUID(const QString &uid) const;
    // Pre-order; deleted and completed subtasks included.
    QStringList getSubtasksUIDListForTaskUID(const QString &uid, const QString &projectuid) const;
    bool hasSubtasks(const QString &uid) const;
    bool hasUndeletedSubtasks(const QString &uid) const;
    bool hasOpenSubtasks(const QString &uid) const;
    // The per-task answers above for many tasks at once, a few statements
    // for a whole list (actionmodel_nodevalues.cpp); tasks without attachments
    // or open subtasks, and unknown uids, are left out.
    QHash<QString, int> getAttachmentCountsForUIDs(const QStringList &uids) const;
    QSet<QString> getUIDsWithOpenSubtasks(const QStringList &uids) const;
    QHash<QString, QString> getCreatedDTSForUIDs(const QStringList &uids) const;
    QHash<QString, QString> getSuperUIDsForUIDs(const QStringList &uids) const;
    QHash<QString, QString> getProjectUIDsForUIDs(const QStringList &uids) const;
    QSet<QString> getUIDsWithSubtasks(const QStringList &uids) const;
    // What a node shows of its project, for many projects at once
    // (actionmodel_records.cpp): each value equals its single read, the name
    // as getProjectNameForProjectUID(uid, false).
    struct ProjectNodeValues
    {
        QString name;
        QString category;
        int joinedPublishFlag = -1;
    };
    QHash<QString, ProjectNodeValues> getProjectNodeValuesForUIDs(const QStringList &uids) const;
    // True when the task has a parent task, completed or not.
    bool hasClosedSupertasks(const QString &uid) const;
    // True when dropping dropUID on dropTargetUID would make a task its
    // own descendant.
    bool isUIDSuperOfUID(const QString &dropUID, const QString &dropTargetUID) const;
    bool setSuperUIDForUID(const QString &superUID, const QString &uid, const QString &projectuid,
                           bool disableReload);
    // The same write for many tasks, without the reload.
    bool writeSuperUIDForUIDList(const QString &superUID, const QStringList &uids, const QString &projectuid);
    // Open tasks in the minute range as the duration lists take it: both
    // bounds included, 0 for either bound any duration at all.
    int getItemCountForDuration(int startDuration, int endDuration) const;
    // refField is review_dt, start_dt or end_dt; any other gives 0.
    int getItemCountForTimespan(const QString &refField, const QDateTime &startSpan, const QDateTime &endSpan) const;
    // The filter bar's counters in one statement each (actionmodel_barcounts.cpp):
    // per period [start, end) the open tasks by review, start and due date,
    // per minute range the open tasks of getItemCountForDuration.
    struct TimespanCounts
    {
        int review = 0;
        int start = 0;
        int end = 0;
    };
    QVector<TimespanCounts> getItemCountsForTimespans(const QVector<QPair<QDateTime, QDateTime>> &spans) const;
    QVector<int> getItemCountsForDurations(const QVector<QPair<int, int>> &ranges) const;
    QString getItemHTMLCommentForUID(const QString &uid) const;
    QList<NotificationEvent> getNotificationListForModel() const;
    QStringList getProjectsUIDListForModel() const;

    // --- context assignments and progress (actionmodel_contexts.cpp) ---
    // One live link per task and context; a second role is not added.
    bool addContextToItemUID(const QString &contextuid, const QString &itemuid, const QString &type);
    // Marks the newest live link of exactly that role removed; an empty role
    // is a plain link (NULL or ''). Always true.
    bool removeContextForTypeFromUID(const QString &contextuid, const QString &itemuid, const QString &type);
    bool removeContextForTypeFromProjectUID(const QString &contextuid, const QString &projectuid,
                                            const QString &type);
    // Entries {context uid, role letter, subject}, ordered R, I, C, A, plain,
    // each by subject. contextType: "ALL", "" (plain) or one letter.
    QList<QStringList> getContextRACIUIDListForItemUID(const QString &uid, const QString &contextType) const;
    QList<QStringList> getContextRACIUIDListForProjectUID(const QString &uid, const QString &contextType) const;
    // The entries of getContextRACIUIDListForItemUID with "ALL" for many
    // tasks at once, by task uid; tasks without any are left out.
    QHash<QString, QList<QStringList>> getContextRACIUIDListsForUIDs(const QStringList &uids) const;
    // "ALL" here means every letter.
    QStringList getContextUIDListForItemUID(const QString &uid, const QString &contextType) const;
    QStringList getContextsUIDListForModel(bool includeRoles) const;
    bool addProgressForUID(const QString &uid, const QString &processedby, const QString &results,
                           const QString &nextsteps, int progress);

    // --- repeating tasks in review lists (actionmodel_repeating.cpp) ---
    // Turns the occurrence row at index into a stored instance of its
    // repeating task; false when nothing was created.
    bool createRepeatPatternInstance(const QModelIndex &index);

    // --- task creation (actionmodel_creation.cpp) ---
    // A new task below parent (a subtask, or a task of a section's project).
    // aidType < 0 takes the project's default type; row is not used. Gives
    // the new uid, also when the insert failed.
    QString appendRowAsChild(int row, const QModelIndex &parent, int aidType, const QString &tag, const QString &url,
                             const QString &nextReview, const QString &addToProject, bool addToCurrentView);
    // A new task next to index (-1: above the first section of that level).
    // A failed attachment leaves its reason in lastErrorText().
    QString appendRowAsSibling(int insertBeforeRow, const QModelIndex &index, int aidType, const QString &tag,
                               const QString &url, const QString &nextReview, const QString &addToProject,
                               bool addToCurrentView);
    // A copy of the task right after index; empty when nothing was made.
    QString appendRowAsSiblingUsingTemplate(int row, const QModelIndex &index, const QString &templateUID);
    // Files a task without touching the tree. url is kept as a link and
    // never read as a file: importers pass addresses from their data.
    QString appendRowToCollection(const QString &collectionUID, const QString &tag, const QString &url,
                                  const QString &nextReview, const QString &startdts, const QString &enddts,
                                  const QString &comment, const QString &superuid);
    // The task becomes a top-level project holding its subtasks and is
    // deleted. Empty when the project could not be made; a later failed step
    // ends the conversion with the task kept.
    QString convertUIDToProject(const QString &uid);
    // The uid in every case.
    QString createProjectWithName(const QString &name);
    // Parent first; a parent loop ends at the first uid that comes back.
    QStringList supertaskListForUID(const QString &uid) const;
    void transferDefaultContextsToItemUID(const QString &projectuid, const QString &itemuid);
    void transferInheritedContextsToItemUID(const QString &templatetaskuid, const QString &itemuid);
    void transferTemplateContextsToItemUID(const QString &templateuid, const QString &itemuid, const QString &type);
    void transferTemplateAttachmentsToItemUID(const QString &templateUID, const QString &newuid);

    // --- attachments and thumbnails (actionmodel_attachments.cpp) ---
    // A local file (read in) or any other link text (stored as a link).
    // Only for files the user chose or dropped: links that arrive with
    // imported or synced data go through addURLAttachmentToUID.
    bool addAttachmentToUID(const QString &file, const QString &toUID);
    // Encoded picture bytes; a "PictureMemo" also makes the first thumbnail.
    bool addImageToUID(const QByteArray &image, const QString &toUID, const QString &kind, const QString &link);
    // Stores the text as a link of kind "URL"; never reads a file.
    bool addURLAttachmentToUID(const QString &url, const QString &uid);
    // Always false; a picture that cannot be decoded makes no thumbnail.
    bool setThumbnailFromImageForUID(const QByteArray &image, const QString &uid);
    void removeAttachment(const QString &uid);
    void removeThumbnailForTaskUID(const QString &uid);
    // The old thumbnail goes only once the picture decodes, in the same
    // transaction as the new one is stored; false keeps the old one.
    bool replaceThumbnailForUID(const QByteArray &image, const QString &uid);
    // The stored PNG of the thumbnail as its Base64 text, as stored; empty
    // when there is none.
    QByteArray getThumbnailBase64ForTaskUID(const QString &uid) const;
    // The row of a task's thumbnail (the first that holds a picture) and the
    // length of its stored text; id 0 when there is none. A stored picture
    // is replaced by a new row, never rewritten, so an equal row holds the
    // same picture.
    struct ThumbnailRow
    {
        qint64 id = 0;
        qint64 length = 0;
        bool operator==(const ThumbnailRow &other) const { return id == other.id && length == other.length; }
    };
    ThumbnailRow getThumbnailRowForTaskUID(const QString &uid) const;
    // The rows of many tasks at once; tasks without one are left out.
    QHash<QString, ThumbnailRow> getThumbnailRowsForUIDs(const QStringList &uids) const;
    QByteArray getThumbnailBase64ForRowID(qint64 id) const;
    int getAttachmentCountForUID(const QString &uid) const;
    // The stored Base64 text; invalid when there is none.
    QVariant getAttachmentForUID(const QString &uid) const;
    QString getAttachmentLinkForAttachmentUID(const QString &uid) const;
    QString getAttachmentLinkForUID(const QString &uid) const;
    QString getAttachmentTypeForAttachmentUID(const QString &uid) const;
    // With filesOnly the links (kind "URL") are left out.
    QStringList getAttachmentListForUID(const QString &uid, bool filesOnly) const;
    // DataObject records ordered by link; the caller owns them.
    QList<QObject *> getAttachmentNameListForUID(const QString &uid) const;
    QImage getThumbnailForTaskUID(const QString &uid) const;
    bool isThumbnailSetForTaskUID(const QString &uid) const;
    // The full path written, or the empty text. Stored names are reduced to
    // a plain file name, so nothing is written outside the folder. An
    // ownerOnly file can be read by the user alone.
    QString saveAttachmentToFolderForUID(const QString &uid, const QString &folder, bool ownerOnly);
    // A copy for the viewer in this run's private folder of temporary copies.
    QString saveAttachmentToTempForUID(const QString &uid);
    // Writes to path as given; true when no attachment has the uid.
    bool saveAttachmentToPathForUID(const QString &uid, const QString &path);

    // --- manual sort orders and swim lanes (actionmodel_orders.cpp) ---
    // A group's order is numbered from 0, one row per member. A position is
    // never updated in place: a row whose position changes is removed and a
    // new row added, each with its change-log row, in one transaction; rows
    // that keep their position stay untouched.
    //
    // After a drop: writes the group the moved tasks go into, replacing its
    // stored positions and those of the moved tasks elsewhere in a project
    // or context list. position: 0 before the reference, 1 after it, 2 first
    // child of it, 3 last child of it. The moved tasks keep their order.
    void saveManualSortOrderForTasksIn(const QString &aitype, const QString &aitype_uid, const QString &ai_from,
                                       const QString &ai_till, const QStringList &inject_uid_list,
                                       const QString &inject_relative_to_uid, int inject_position);
    // The same, after removing the stored positions of the group below
    // super_uid (in a project list; the whole list in the others), in one
    // write. Only the positions that change are written and logged.
    void replaceManualSortOrderForTasksIn(const QString &aitype, const QString &aitype_uid, const QString &ai_from,
                                          const QString &ai_till, const QString &super_uid,
                                          const QStringList &inject_uid_list, const QString &inject_relative_to_uid,
                                          int inject_position);
    // The scene controller's grouping style 1: a heading row per project.
    bool isGroupedByProject() const { return m_groupingStyle == 1; }
    // The uids of the rows a drop's order is built from, in list order: the
    // rows below the reference's parent (positions 0 and 1), below the
    // reference (2 and 3) or at the top level (no reference); empty when the
    // reference is not shown.
    QStringList manualOrderRowUIDs(const QString &reference, int position) const;
    void saveManualSortOrderInProject(const QString &aitype, const QString &aitype_uid, const QString &ai_from,
                                      const QString &ai_till, const QString &super_uid, const QString &uid,
                                      int sorting);
    void removeManualSortingForTasksIn(const QString &aitype, const QString &aitype_uid, const QString &ai_from,
                                       const QString &ai_till, const QString &super_uid, const QString &itemUID);
    void removeManualSortingForProject(const QString &aiprojects_uid);
    // Also the library's project and context order.
    void removeManualSortingForAllItems();
    void removeManualSortingForAllSwimLanes();
    void removeManualSortingForAll();
    // The lane order writers tell whether their rows were written, so that
    // a caller holding a transaction can roll a half-written order back.
    bool saveSwimLaneSortOrderInProject(const QString &aikanbanstreams_uid, const QString &aikanbanstreams_super_uid,
                                        const QString &uid, int sorting);
    bool saveManualSortOrderInSwimLane(const QString &aikanbanstreams_uid, const QString &aikanbanstreams_super_uid,
                                       const QString &uid, int sorting);
    // The tasks' rows in the lane at positions 0, 1, …, as one call each
    // would write them, in a few statements.
    bool saveManualSortOrderInSwimLane(const QString &swimLaneUID, const QStringList &uids);
    bool removeManualSortingForSwimLanesInProject(const QString &projectUID);
    // With a project, only the rows of that project's tasks: every
    // project's backlog has the same uid.
    bool removeManualSortingForSwimLane(const QString &swimLaneUID, const QString &projectUID = QString());
    // The tasks of the lane's stored order that still stand in the lane, by
    // position; for the backlog those of the project without a lane.
    QStringList getManualSortOrderInSwimLane(const QString &swimLaneUID, const QString &projectUID) const;
    // The new uid, also when the insert failed.
    QString addNewSwimLaneForProject(const QString &swimLaneTitle, const QString &projectUID);
    // The new uid; empty when the insert failed.
    QString addTaskInSwimLane(const QString &swimLaneUID, const QString &projectUID, const QString &title,
                              const QString &super_uid);
    // The backlog first, then the live lanes by position; unplaced ones last.
    QStringList getSwimLaneUIDListForProjectUID(const QString &uid) const;
    // Completed and deleted tasks included; empty for the backlog.
    QStringList getItemsUIDListForSwimLaneInProject(const QString &swimLaneUID, const QString &projectUID) const;
    QString getSwimLaneNameForSwimLaneUID(const QString &uid, bool shorttext) const;
    // 9 when no lane has the uid.
    int getSwimLaneColorIdForSwimLaneUID(const QString &uid) const;
    QString getSwimLaneUIDForTaskUID(const QString &uid) const;
    bool setSwimLaneForTaskUID(const QString &swimLaneUID, const QString &taskUID);
    // field must be a column of aikanbanstreams other than id and uid.
    bool setSwimLaneFieldForSwimLaneUID(const QString &uid, const QString &field, const QString &name);
    bool setSwimLaneColorIdForSwimLaneUID(const QString &uid, int colorId);
    // Marks the lane removed; its tasks and positions stay.
    bool removeSwimLaneForSwimLaneUID(const QString &swimLaneUID);

signals:
    void repeatPatternChanged();
    // reloadItems() found edits waiting and left the rows as they were.
    void readPostponed();
    void reviewDateChanged();

private:
    // The parameters of one list statement. The model's own list is one set;
    // the build derives others for subtasks and sections.
    struct ListParameters
    {
        bool justCount = false;
        QString superUID;
        // The children of all these tasks in one statement, the uids bound
        // as one value; no row limit (the build applies it per parent).
        QStringList parentUIDs;
        // Every task below the top level in one statement, no row limit.
        bool allSubtasks = false;
        // The top level and every task below it in one statement, no row
        // limit: the build tells them apart by their parent.
        bool withSubtasks = false;
        // No project condition: Next Actions loads subtasks of many projects
        // at once and matches each to its parent's project afterwards.
        bool anyProject = false;
        // The tasks authenticationLevel hides instead of those it shows.
        bool hiddenOnly = false;
        QString selectedProjectUID;
        ListKind loadflag = ListKind::Project;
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
        // A search in uid order: 0 as the planner likes it, more only the
        // first tasks in that order, -1 every task read in place.
        int searchReach = 0;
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
    QModelIndex indexForUIDBelow(const TreeItem *node, const QString &uid, const QString &projectuid) const;
    void _isFlatModelCheck();
    void takeAllRows();
    void loadItems();
    // Prepares, binds and runs; false (traced) when the statement failed.
    bool runStatement(QSqlQuery &query, const SqlStatement &statement) const;
    // Binds and runs a prepared statement; false (traced) when it failed.
    bool runPrepared(QSqlQuery &query, const SqlStatement &statement) const;

    // actionmodel_queries.cpp
    static ListParameters listParameters(const QString &super_uid, const QString &selectedProjectUID, ListKind loadflag,
                                         int options, const QString &searchstring, const QDateTime &fromDate,
                                         const QDateTime &tillDate, int aidflag, int completedflag,
                                         int showTaskStructureFlag, const QString &scopebarProjectUID,
                                         const QString &scopebarContextUID, int authenticationLevel,
                                         int durationMin, int durationMax);
    SqlStatement composeListStatement(const ListParameters &p) const;
    // The protection condition of the list's statement.
    static SqlStatement protectionFragment(const ListParameters &p);
    SqlStatement searchStatement(const ListParameters &p) const;
    bool searchWalksUIDOrder(const ListParameters &p) const;
    QVector<RowValues> readListRows(const ListParameters &p) const;
    SqlStatement projectFamilyStatement(const ListParameters &p) const;
    SqlStatement projectFamilyBase(const ListParameters &p) const;
    SqlStatement otherProjectBase(const ListParameters &p) const;
    SqlStatement datePerspectiveBase(const ListParameters &p) const;
    SqlStatement durationCondition(const ListParameters &p) const;
    // On the alias "ai"; min and max -1 select tasks without a duration.
    static SqlStatement durationRangeCondition(int durationMin, int durationMax);
    SqlStatement contextStatement(const ListParameters &p) const;
    SqlStatement laneOrQuadrantStatement(const ListParameters &p) const;
    SqlStatement manualOrderColumn(const QString &prefix) const;
    bool ordersByManualOrder(const ListParameters &p, bool prefixedList) const;
    SqlStatement scopeFragment(const ListParameters &p) const;
    SqlStatement ownScopeConditions(const ListParameters &p) const;
    SqlStatement searchFilterConditions() const;
    SqlStatement limitClause(const ListParameters &p) const;
    SqlStatement recentlyCompletedStatement(const ListParameters &p) const;
    // The order clause of a list statement: its sort terms, then the uid,
    // so that rows tied on every term come in one order on both engines.
    QString listOrder(const ListParameters &p, bool prefixedList) const;
    QString listSortTerms(const ListParameters &p, bool prefixedList) const;
    void ensureListIndexes() const;

    // actionmodel_tree.cpp
    static ListParameters asBuilt(ListParameters p);
    void buildList(ActionItem *parent, ListParameters p, BuildState &state);
    QVector<SqlStatement> statementsReadFirst(const ListParameters &p) const;
    // A list's main read may run beside the interface (ListReadBeside).
    enum Reader { OwnConnection, MayReadBeside };
    QVector<RowValues> readRows(const SqlStatement &statement, Reader reader = OwnConnection) const;
    bool showsSubtasks(const ListParameters &p) const;
    bool showsSections(const ListParameters &p) const;
    ListParameters subtaskParameters(const ListParameters &p) const;
    SubtaskMap loadSubtasks(const QVector<RowValues> &rows, const ListParameters &p) const;
    bool readsSubtasksWithList(const ListParameters &p) const;
    SqlStatement listWithSubtasksStatement(const ListParameters &p) const;
    void readListWithSubtasks(const ListParameters &p, QVector<RowValues> &rows, SubtaskMap &subtasks) const;
    QStringList collectSubtasks(const QVector<RowValues> &children, QSet<QString> &asked,
                                SubtaskMap &subtasks) const;
    void appendTaskRows(ActionItem *parent, const QVector<RowValues> &rows, const SubtaskMap &subtasks,
                        const ListParameters &p, BuildState &state, bool listLevel);
    void appendSubtasks(ActionItem *item, const SubtaskMap &subtasks, const ListParameters &p,
                        BuildState &state, bool listLevel);
    static ListParameters sectionParameters(const ListParameters &p, const QString &folder);
    void readSectionsAhead(const QVector<Folder> &folders, const ListParameters &p, const BuildState &state) const;
    void appendSections(ActionItem *parent, const ListParameters &p, BuildState &state);
    // Seam for the repeating tasks of review lists.
    void appendRepeatingTasks(ActionItem *parent, const ListParameters &p, BuildState &state);
    bool appendsRecentlyCompleted(const ListParameters &p) const;
    void appendRecentlyCompleted(ActionItem *parent, const ListParameters &p);

    // actionmodel_repeating.cpp
    // The window in which a list shows occurrences; invalid when it shows none.
    struct RepeatWindow
    {
        QDateTime from;
        QDateTime till;
        bool isValid() const { return from.isValid() && till.isValid(); }
    };
    // One repeating task of the window: lists and counts read the same plan.
    struct RepeatPlan
    {
        RowValues task;
        bool occurs = false;
        QStringList missing; // occurrences without a stored instance (or the last of them), in date order
        bool reviewInWindow = false;
    };
    // The plans of a window and the rows they were read from: the series'
    // and the window's instances' row ids.
    struct RepeatPlans
    {
        QVector<RepeatPlan> plans;
        QSet<qint64> rows;
    };
    struct RepeatExpansion;
    RepeatWindow repeatWindow(const QString &listUID, ListKind loadflag, const QDateTime &from,
                              const QDateTime &till) const;
    // The plans of the window, kept in the connection's cache (which may be
    // null) until the data changes. followsClock: some plan counts from
    // today and is kept by no cache. keepLast above 0: each plan keeps only
    // its last that many missing occurrences.
    RepeatPlans planRepeatingTasks(const RepeatWindow &w, int completedflag, int authenticationLevel,
                                   const QString &scopeProject, const QString &scopeContext, ConnectionCache *cache,
                                   bool *followsClock = nullptr, int keepLast = 0) const;
    // followsClock: a series without a start date counts from today.
    RepeatPlans searchRepeatingTasks(const RepeatWindow &w, int completedflag, int authenticationLevel,
                                     const QString &scopeProject, const QString &scopeContext, bool &followsClock,
                                     int keepLast) const;
    // Plans kept under the key that still hold after this connection's
    // writes since they were kept; scoped plans hold until any change.
    bool keptPlans(ConnectionCache *cache, const QString &key, RepeatPlans &plans) const;
    void keepPlans(ConnectionCache *cache, const QString &key, const RepeatPlans &plans, bool scoped) const;
    bool writesLeavePlans(const QSet<qint64> &written, const QSet<qint64> &planned) const;
    SqlStatement repeatingTasksStatement(const RepeatWindow &w, int completedflag, int authenticationLevel) const;
    bool readInstanceKeys(const RepeatWindow &w, QSet<QString> &keys, QSet<qint64> &rows) const;
    bool passesScopeBar(const QString &uid, const QString &scopeProject, const QString &scopeContext) const;
    void expandRepeatingTask(const RepeatPlan &plan, RepeatExpansion &x);
    // Rows the occurrences add to a list whose statement counted `counted`.
    int countRepeatOccurrences(const RepeatWindow &w, int completedflag, const QString &scopeProject,
                               const QString &scopeContext, const QSet<QString> &counted) const;
    ActionItem *makeGroupRow(const QString &kind, const QString &text, const QString &listUID,
                             ActionItem *parent) const;
    QString groupingName(const QString &projectUID, BuildState &state) const;

    // actionmodel_speciallists.cpp
    static QString specialListName(const QString &uid, bool shorttext);

    // actionmodel_nodevalues.cpp
    // Runs text, whose "%1" stands for the list of uids (as in "uid in
    // (%1)"), and hands every result row to read; nothing for no uids.
    void readForUIDs(const QStringList &uids, const QString &text,
                     const std::function<void(const QSqlQuery &)> &read) const;
    // A text column of aiitems per uid; of several rows with one uid the
    // last one wins, as in a single read.
    QHash<QString, QString> readItemColumnForUIDs(const QString &column, const QStringList &uids) const;

    // actionmodel_folders.cpp
    // Live direct children in display order.
    QVector<Folder> subfolders(const QString &uid, bool contexts) const;
    QStringList descendantFolders(const QString &uid, bool contexts, bool directOnly) const;
    void collectFolders(const QString &uid, bool contexts, bool directOnly, QSet<QString> &seen,
                        QStringList &result) const;
    // Every project's name, trashed ones too.
    QHash<QString, QString> projectNames() const;

    // actionmodel_writes.cpp
    struct FieldValue
    {
        QString column; // from a fixed list, never from a caller
        QVariant value; // a null value writes NULL
    };
    // The one guarded write: sets the fields of the rows of the uids that
    // differ from the values (and match condition, when given), logging
    // "UPDATE" per changed uid in list order. A task or project row that
    // is deleted, or lies under one, or is moved under one, is refused: false,
    // and nothing of it stored.
    bool writeFields(const QString &table, const QVector<FieldValue> &fields, const QStringList &uids,
                     const SqlStatement &condition = SqlStatement());
    bool writeFieldsNow(const QString &table, const QVector<FieldValue> &fields, const QStringList &uids,
                        const SqlStatement &condition);
    // A write that reads what it changes and may have to wait for the
    // database: it runs on this model now, or in its turn on this model or,
    // once the list that showed it is gone, on one that shows none.
    bool writeInTurn(const std::function<bool(ActionModel &)> &work);
    // What a write that may wait stores into the rows, as the rows show it meanwhile.
    void noteWaitingValues(const QString &table, const QStringList &uids, const QVector<FieldValue> &fields) const;
    // The row's values with what the edits that wait write into it.
    void applyWaitingValues(RowValues &values) const;
    // The rows a write found to change.
    struct RowsToWrite
    {
        QSet<QString> uids;
        // The weightiest LiveParents::Gone of them: Live when none is
        // deleted or a task of a deleted project.
        int deleted = 0;
        // The tasks' projects, each once.
        QStringList projects;

        // The uids found, in the order of uids.
        QStringList inOrderOf(const QStringList &uids) const;
    };
    // The rows of the uids that match, read (when guarded) with their
    // deleted flags and their projects' in the same statement, which ends
    // with lock.
    bool findRowsToWrite(const QString &table, const QStringList &uids, const SqlStatement &match, bool guarded,
                         const QString &lock, RowsToWrite &rows) const;
    // Where the fields move rows of the table from (the tasks' projects) and
    // to are live, and held so.
    bool holdMoveEnds(const QString &table, const QVector<FieldValue> &fields, const QStringList &projects);
    // A new task row with its change-log rows, into a live project and
    // under a live parent task only.
    bool insertTaskRow(const QStringList &columns, const QVariantList &values, const QString &uid);
    bool insertTaskRowNow(const QStringList &columns, const QVariantList &values, const QString &uid);
    // writeFields with a name too long for its column: cut, its whole text
    // appended to each row's note.
    bool writeLongName(const QString &table, const QVector<FieldValue> &fields, const QStringList &uids,
                       const SqlStatement &condition);
    // Runs the statement with the change-log and push-queue rows of the
    // uids in one transaction.
    bool runWithChangeLog(const SqlStatement &statement, const QString &changetype, const QString &table,
                          const QStringList &uids);
    // The statement and its change-log rows, inside the caller's transaction.
    bool execAndLog(const SqlStatement &statement, const QString &changetype, const QString &table,
                    const QStringList &uids);
    // Change-log rows, and push-queue rows with a cloud controller, in the
    // caller's transaction.
    bool logChanges(const QString &changetype, const QString &table, const QStringList &uids);
    // The value of the last row with the uid; column from a fixed list.
    QVariant readField(const QString &table, const QString &column, const QString &uid) const;
    // Column 0 of every row; false when the statement failed.
    bool readColumn(const SqlStatement &statement, QStringList &result) const;
    // Date texts are stored in the UTC form; a text that is no date is
    // refused with false.
    bool writeDate(const QString &table, const QString &column, const QString &date, const QStringList &uids);
    bool writeTaskValue(const QString &uid, const QString &column, const QVariant &value);
    bool writeCell(const QString &uid, const QString &column, const QVariant &value, const QString &shownName);
    void updateVisibleInstances(const TreeItem *edited, int column, const QString &uid);
    // Every row of the tree in pre-order.
    QList<const TreeItem *> allRows() const;
    QString projectMarker(const QString &projectuid) const;

    // actionmodel_records.cpp
    bool writeRecord(const QString &table, const QString &uid, const QString &column, const QVariant &value);

    // actionmodel_hierarchy.cpp
    void collectSubtaskUIDs(QSqlQuery &children, const QString &uid, const QString &projectuid,
                            QSet<QString> &path, QStringList &result) const;
    bool hasChildMatching(const QString &uid, const QString &condition) const;

    // actionmodel_contexts.cpp
    bool removeContextLink(const QString &table, const QString &ownerColumn, const QString &contextuid,
                           const QString &owneruid, const QString &type);
    QList<QStringList> contextLinks(const QString &table, const QString &ownerColumn, const QString &uid,
                                    const QString &contextType, bool raciOnly) const;

    // actionmodel_creation.cpp
    struct NewTask;
    struct Placement;
    // The project of a new task when none was found: the Inbox outside
    // project lists and in perspectives, else none.
    QString listFallbackProject() const;
    // Built-in lists, contexts and group markers are no place for a task.
    QString fileableProject(const QString &project) const;
    bool insertNewTask(const NewTask &task);
    void addNewTaskNode(const Placement &at, const NewTask &task);
    void insertNode(const Placement &at, const RowValues &values);
    QModelIndex indexOfNode(TreeItem *node) const;
    bool insertProjectRecord(const QString &uid, const QString &name);
    bool copyTaskValuesToProject(const QString &taskuid, const QString &projectuid);
    bool detachDirectSubtasks(const QString &uid);
    // Links every (context uid, role letter) row the statement selects.
    void transferContextLinks(const SqlStatement &links, const QString &itemuid);

    // actionmodel_attachments.cpp
    struct StoredAttachment
    {
        QByteArray content; // decoded bytes
        QString link;
        QString kind;
    };
    bool attachLocalFile(const QString &path, const QString &toUID);
    static QString attachmentSizeMessage();
    // Why the local file a "file:" address names cannot be attached; empty
    // for any other address, and for a missing or empty file, which is skipped.
    static QString localFileRefusal(const QString &url);
    // Sets the last error text to the refusal, if any: a new task with a
    // refused file is not made.
    bool refusesAttachment(const QString &url);
    // Inserts the row and its change-log entry; errorText gets the database's
    // message on failure.
    bool insertAttachment(const QString &taskUID, const QString &link, const QString &kind,
                          const QVariant &content, QString *errorText = nullptr);
    // False when no attachment has the uid.
    bool readAttachment(const QString &uid, StoredAttachment &row) const;

    // actionmodel_orders.cpp
    // The list and parent task whose members one manual order places.
    struct SortGroup
    {
        QString aitype;
        QString listUID;
        QString from; // empty: not part of the group
        QString till;
        QString superUID;
    };
    // The aiitemsorting rows of the group, and those of the items anywhere
    // in a project ("P") or context ("C") list.
    static SqlStatement sortGroupCondition(const SortGroup &group, const QStringList &items);
    // The uids of the rows below parent with the moved ones placed at the
    // drop position; empty when nothing is to be stored.
    QStringList orderAfterMove(const QModelIndex &parent, const QStringList &moved, const QString &reference,
                               int position) const;
    void storeGroupOrder(const SqlStatement &cleared, SortGroup group, const QStringList &moved,
                         const QString &reference, int position);
    bool manualOrderParent(const QString &reference, int position, QModelIndex &parent) const;
    QStringList groupOrderAfterMove(SortGroup &group, const QStringList &moved, QString reference,
                                    int position) const;
    bool rewritePositions(const SqlStatement &condition, const SortGroup &group, const QStringList &order);
    // A stored position matching a rewrite's condition, and what the
    // rewrite does with the rows (actionmodel_orders.cpp).
    struct StoredPosition;
    struct PositionChanges;
    bool readStoredPositions(const SqlStatement &condition, const SortGroup &group,
                             QVector<StoredPosition> &rows);
    static PositionChanges positionChanges(const QVector<StoredPosition> &rows, const QStringList &order);
    static QStringList uidsOnce(const QStringList &uids, QSet<QString> &seen);
    bool movePositions(const QVector<QVariantList> &moves);
    bool deleteRowsByID(const QString &table, const QVariantList &ids);
    bool insertRows(const QString &insertHead, const QVector<QVariantList> &rows);
    bool saveLanePosition(const QString &assocType, const QString &laneUID, const QString &superUID,
                          const QString &target, int sorting);
    // Deletes the matching rows that have a uid, logging each, inside the
    // caller's transaction.
    bool deletePositions(const QString &table, const SqlStatement &condition);
    bool removePositions(const QString &table, const SqlStatement &condition);

    QString m_lastErrorText;
    QSqlDatabase m_db;
    // A task's links as last read, by uid and role filter: what a read finds
    // while the database cannot be reached.
    mutable QHash<QString, QList<QStringList>> m_readItemLinks;
    ActionItem *m_rootItem = nullptr;
    SyncDispatcher *m_cloudController = nullptr;
    QString m_superUID;
    QString m_selectedProjectUID;
    ListKind m_loadflag;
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
