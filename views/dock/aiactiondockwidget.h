#pragma once

#include "data/tasks/listmodelrequest.h"
#include "integration/longwork.h"
#include "views/dock/outlinewalk.h"
#include "views/map/aiactionmapwidget.h"

#include <QDateTime>
#include <QHash>
#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class AIActionDockContextMenuProxy;
class AddLinkForm;
class AIProjectDockContextMenuProxy;
class ActionModel;
class HistoryObject;
class KDPrivateCloudSyncController;
class KDWinSupport;
class QDropEvent;
class QUrl;
class ReportTemplate;
class UndoRedoObject;

// The list controller of the main window: it owns the scene controller, the
// two context menus and the task model the task area shows. A filter is
// never changed in place: every reload builds a new model, hands it to the
// scene controller and announces it; the replaced model is released once
// the announcement has run.
//
// Implementation by theme: construction, filter slots and forwarders in
// aiactiondockwidget.cpp; the filtered reload in _reload.cpp; view styles
// in _styles.cpp; history, search and item operations in _history.cpp;
// library selection, bars and menu state in _selection.cpp; adding tasks
// in _add.cpp; drops on the list and on the bars in _drops.cpp; CSV and
// picture exports in _export.cpp; mails in _mail.cpp; the HTML report in
// _report.cpp.
class AIActionDockWidget : public QObject
{
    Q_OBJECT

public:
    using KD_GroupingStyles = AIActionMapWidget::KD_GroupingStyles;

    AIActionDockWidget(QSqlDatabase db, QObject *parent);
    ~AIActionDockWidget() override;

    AIActionMapWidget *mapWidget() const { return m_mapWidget; }
    ActionModel *model() const { return m_model; }
    // The database the next lists are read from, after a switch to another.
    void setDatabase(QSqlDatabase db) { m_db = db; }
    AIActionDockContextMenuProxy *contextMenuProxy() const { return m_contextMenuProxy; }
    AIProjectDockContextMenuProxy *libraryContextMenuProxy() const { return m_libraryContextMenuProxy; }

    void setPrivateCloudSyncController(KDPrivateCloudSyncController *controller);
    void setWinSupport(KDWinSupport *winSupport) { m_winSupport = winSupport; }
    // Where the window shows long work; without one it runs all the same.
    void setLongWork(LongWork *work)
    {
        m_shownWork = work;
        m_mapWidget->setLongWork(work);
    }
    LongWork &longWork() { return m_shownWork ? *m_shownWork : m_ownWork; }

    // --- filter state ---
    QString lastSelectionUID() const { return m_lastSelectionUID; }
    ListKind loadflag() const { return m_loadflag; }
    int completedFilter() const { return m_completedFilter; }
    int taskStructureFilter() const { return m_taskStructureFilter; }
    int inPlaceSubfoldersFilter() const { return m_inPlaceSubfoldersFilter; }
    int authenticationLevel() const { return m_authenticationLevel; }
    int dashboardScope() const { return m_dashboardScope; }
    int projectPublishFlag() const { return m_projectPublishFlag; }
    QDateTime startFilter() const { return m_startfilter; }
    QDateTime endFilter() const { return m_endfilter; }
    int durationStartFilter() const { return m_durationstartfilter; }
    int durationEndFilter() const { return m_durationendfilter; }
    int rescheduleDisplayBarType() const { return m_rescheduleDisplayBarType; }
    bool showCompleted() const { return m_completedFilter & 2; }
    // What the last reload asked the model for.
    ListModelRequest lastModelRequest() const { return m_lastRequest; }

    // --- view styles (_styles.cpp) ---
    static ViewStyle taskViewDefaultStyleSettingsToMapStyle(int settingsValue);
    ViewStyle defaultViewStyleForProject(const QString &projectUID) const;
    int defaultPreviewLinesForProject(const QString &projectUID, ViewStyle style) const;
    int defaultPreviewLinesForProject(const QString &projectUID) const;
    static KD_GroupingStyles defaultGroupingStyleForProject(const QString &projectUID);
    void loadDefaultViewStyle(const QString &selectionUID);
    void loadDefaultGroupingStyle(const QString &selectionUID);
    void viewAsViewStyle(ViewStyle viewStyle, int previewLines);
    bool displaysAsList() const;
    bool displaysAsListWithPreview() const;
    bool displaysAsMap() const;
    bool displaysAsMapWithPreview() const;
    bool displaysAsWBS() const;
    bool displaysAsWBSWithPreview() const;

    // --- history (_history.cpp) ---
    const QList<HistoryObject *> &backHistory() const { return m_projectUIDHistory; }
    const QList<HistoryObject *> &forwardHistory() const { return m_projectUIDForwardHistory; }

    // --- item operations (_history.cpp) ---
    QModelIndex currentIndex() const;
    QModelIndexList selectedRows() const;
    QStringList getUIDListForSelection() const;

    // --- menu state (_selection.cpp) ---
    bool showCompletedMenuEnabled() const { return m_showCompletedMenuEnabled; }
    bool showTaskStructureMenuEnabled() const { return m_showTaskStructureMenuEnabled; }
    bool showInPlaceSubfoldersMenuEnabled() const { return m_showInPlaceSubfoldersMenuEnabled; }
    bool shareListMenuEnabled() const { return m_shareListMenuEnabled; }
    bool shareProjectMenuEnabled() const { return m_shareProjectMenuEnabled; }

    // While held back, filter and order changes are kept and the list is not
    // reloaded: the start-up applies the stored settings before its first list.
    void holdBackReloads(bool holdBack) { m_reloadsHeldBack = holdBack; }
    // True while the shown list was asked for when the database could not
    // be read: its rows are not the stored ones.
    bool isListUnreadable() const { return m_listUnreadable; }

public slots:
    // --- reloads (_reload.cpp) ---
    void reloadWithFilterApplied(bool rebuildDynamicFilter, bool savePosition);
    void reloadWithFilterApplied(bool rebuildDynamicFilter);
    void reloadWithFilterApplied();
    void reloadAndRebuildFilter();
    void reloadWithFilterAppliedSavePosition();
    void reloadKeepingPlace();
    void scopebarFilterChanged();
    void scopebarSelectionChanged();
    void updateTopView();

    // --- filter slots and forwarders (aiactiondockwidget.cpp) ---
    void updateCompletedByMenuSelection(bool showCompleted);
    void updateTaskStructureByMenuSelection(bool showStructure);
    void updateInPlaceSubfoldersByMenuSelection(bool showSubprojects, bool showSubcontexts);
    void updateAIDByMenuSelection(bool showAction, bool showInformation, bool showDecision,
                                  bool showIntelligentAction);
    void updateDashboardScopeByMenuSelection(int scope);
    void setAuthenticationLevel(int level, bool reload);
    void setAuthenticationLevel(int level);
    void toggleViewCompleted();
    void toggleViewTaskStructure();
    void setRescheduleDisplayBarType(int type);
    void defaultResetAllTablesRequested();
    void defaultReloadPrivateSyncConnectionRequested(int mergeType);
    void defaultShowPrivateSyncSettingsRequested();
    void eventForwarderShareTriggered();
    void eventForwarderQuickAddTriggered();
    void eventCollapseLeftTriggered();
    void eventForwarderSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void closeActionBarPicker();
    void closeAllPicker();
    void closeInputPicker();
    void setLibraryVisible(bool visible);

    // --- view styles (_styles.cpp) ---
    void viewAsMap(ViewStyle style);
    void viewAsMap();
    void viewAsMapWithPreview(ViewStyle style);
    void viewAsMapWithPreview();
    void viewAsList();
    void viewAsListWithPreview();
    void reload();

    // --- history, search and item operations (_history.cpp) ---
    void addToHistory(const QString &selectionUID, ListKind loadflag, int aidfilterPreset, int order,
                      const QDateTime &start, const QDateTime &end, int durationstart, int durationend);
    void addToHistory(const QString &selectionUID, ListKind loadflag, int aidfilterPreset, int order);
    void updateHistoryStatus();
    void reloadPrevFromHistory();
    void reloadNextFromHistory();
    void loadFromHistoryObject(HistoryObject *lastProject);
    void startSearch();
    void resetSearch(bool reload);
    void resetSearch();
    void edit();
    void editCurrentSelection();
    void update(const QModelIndex &index);
    void updateAndSelect(const QModelIndex &index, bool enableEdit);
    void updateAndSelect(const QModelIndex &index);
    void updateAndSelect(const QString &uid, bool enableEdit);
    // The task of that uid is selected once the list the dock is about to
    // load has its model (Next Steps loads after its date bar settles).
    void selectAfterNextReload(const QString &uid) { m_selectAfterReload = uid; }
    void deselectAll();
    void delSelectedItem();
    // False when the write failed.
    bool deleteItemWithUID(const QString &uid);
    bool undoDeleteItemWithUID(const QString &uid);
    void setReviewDateForSelection(const QDateTime &nextReviewDate);
    void updateReviewDate(const QModelIndex &index, const QDateTime &newReviewDT, bool createUndoObject);
    void updateDurationForSelection(const QString &durationString);
    void updateProgressForSelection(int progress);
    void emptyTrash();
    void moveAllCompletedToTrash();
    void _emptyTrash();
    void _moveAllCompletedToTrash();

    // --- library selection, bars and menu state (_selection.cpp) ---
    void reloadItemsBySelection(const QString &selectionUID, ListKind loadflag, int aidfilterPreset, int order,
                                const QString &dateText, KD_GroupingStyles groupingStyle);
    void composeAndSetLayout();
    void updateDateSegment(int newseg);
    void updateDateSegment();
    void updateDurationSegment(int newseg);
    void updateDurationSegment();
    void dayBreakUpdate(bool reloadListIfDisplayed);
    void dayBreakUpdate();

    // --- adding tasks (_add.cpp) ---
    // The uid of the new task; empty when none was added.
    QString addNewItem(int aidType = -1, int addAtLevel = -1, bool autoEdit = true);
    void addAndEdit();
    void addPlain(bool autoEditInInspector = true);
    void addTopLevelAndEdit();
    void addNewSubitem();
    QString addNewQuickTask(const QString &projectuid = QString(), const QString &title = QString(),
                            const QString &comment = QString(), const QString &review_dts = QString(),
                            const QString &start_dts = QString(), const QString &end_dts = QString());
    void addNewQuickList(const QString &projectuid, const QString &text);
    // The new task's uid; empty when the target refused it.
    QString addItemByOSService(const QString &title, const QString &note,
                               const QString &targetUID = QStringLiteral("GLOBAL INBOX"), int option = 0,
                               bool parseNoteAsFilepath = false);
    void addNewItem(const QUrl &url, const QString &title);
    // The date and duration new and dropped tasks take in the date and
    // duration perspectives; invalid and empty in any other list.
    QDateTime dropDateForCurrentView() const;
    QString dropDurationForCurrentView() const;

    // --- drops on the list and on the bars (_drops.cpp) ---
    // The number of tasks the drop made or placed, or of context links it
    // made; 0 for a drop that carried nothing usable or was refused.
    int addNewDropItem(QDropEvent *event, bool dropOnTopView = false, const QString &overrideProject = QString(),
                       const QDateTime &overrideReview = QDateTime(), const QString &overrideDuration = QString());
    void addOutlookItemsDroppedOnProject(QDropEvent *event, const QString &uid, const QString &nextReview = QString(),
                                         const QString &addContextUID = QString());
    void addMacOutlookItemsDroppedOnProject(QDropEvent *event, const QString &uid,
                                            const QString &nextReview = QString(),
                                            const QString &addContextUID = QString());
    void moveDropItemToDateSegment(QDropEvent *event, int segment);
    void moveDropItemToDurationSegment(QDropEvent *event, int segment);

    // --- CSV and picture of the list (_export.cpp) ---
    // fileType "PNG" or "CSV"; style changes nothing.
    void exportCurrentListAs(const QString &fileType, int style);
    void exportCurrentListAs(const QString &fileType);
    void exportCurrentListAsImage(int style);
    void exportCurrentListAsImage();
    void exportCurrentListAsCSV(int style);
    void exportCurrentListAsCSV();
    void exportCurrentListAsXML(int style);
    void exportCurrentListAsXML();
    void exportCurrentListAsJSON(int style);
    void exportCurrentListAsJSON();
    // False (after a message naming the reason) when the file could not be
    // written; an existing file then stays as it was.
    bool grabCSVToFile(const QString &fileName);
    QList<QStringList> composeCSVList();
    QList<QStringList> csvHeadRows();
    // Empty for a header row.
    QStringList _composeCSVForItem(const QModelIndex &index, const QString &prefix);

    // --- mails of the list and of its current task (_mail.cpp) ---
    void sendCurrentListByEmail();
    // Nothing without a current task.
    void sendCurrentTaskByEmail();

    // --- the HTML report (_report.cpp) ---
    // Opens a new report manager dialog.
    void exportWithManager();
    // Writes the report of the list shown for the template text html into
    // the folder exportdest (made when missing) and opens it in the
    // browser; a message names the reason when nothing could be written.
    void exportWithTemplateRequested(const QString &html, const QString &exportdest);
    // The filled report; empty for a template without its four markers in
    // order.
    QString composeHTMLFromTemplate(const QString &html, bool removeCommentFormatting);
    QString composeHTMLFromTemplate(const QString &html);

signals:
    void actionListDisplayTypeChanged();
    void rescheduleDisplayBarTypeChanged();
    void restoreItemFromTrash();
    void archiveCompleted();
    void requestAuthenticationTriggered();
    void toggleCompletedTriggered();
    void toggleTaskStructureTriggered();
    void shareTriggered();
    void previewQuickAdd();
    void resetAllTablesRequested();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void showPrivateSyncSettingsRequested();
    void itemCountInListChanged(const QString &changedActionItemUID, const QString &sourceProjectUID);
    void itemCountInListChanged(const QString &changedActionItemUID);
    void itemCountForContextUIDChanged(const QString &contextUID);
    void itemSelectionChanged(const QModelIndex &qmi, bool singleSelection, bool startEdit);
    void itemSelectionChanged(const QModelIndex &qmi, bool singleSelection);
    void itemSelectionChanged(const QModelIndex &qmi);
    void itemDateChanged();
    void itemListNeedsReload();
    void filterCompletedMenuStatusChanged();
    void filterTaskStructureMenuStatusChanged();
    void filterInPlaceSubfoldersMenuStatusChanged();
    void filterShareMenuStatusChanged();
    void deactivateFirstRun();
    void undoableActionTriggered(UndoRedoObject *event);
    void actionModelChanged(ActionModel *model);
    // Another list is shown, not the same one read again.
    void shownListChanged();
    void listUnreadableChanged();
    void actionModelInvalidated();
    void closeInputPickerRequested();
    void toggleViewLibrary();

private:
    void connectContextMenu();
    void connectSceneController();
    // Makes model the current one; the one it replaces goes once the
    // announcement of its successor has run.
    void replaceModel(ActionModel *model);
    bool keepsShownRows(const ListModelRequest &shown, ActionModel *built);
    bool waitsForEdits(const ListModelRequest &shown);
    void reloadOnceEditsWritten();
    void setListUnreadable(bool unreadable);
    ListModelRequest composeModelRequest() const;
    void viewInStyle(ViewStyle style, int previewLines);
    bool displaysIn(ViewStyle style, bool withPreview) const;
    void selectDateBarAndReload(int bar);
    void afterTrashChange(const QString &uid);
    void applyDayOfDateText(const QString &dateText);
    void updateSelectedRows();
    void setMenuFlags(bool completed, bool structure, bool subfolders, bool shareList, bool shareProject);
    int askToConfirm(const QString &title, const QString &informativeText, const QString &confirmButton) const;
    // Adding (_add.cpp).
    QString addInDatePerspective(int aidType, bool autoEdit);
    QString addInKanbanLane(int aidType);
    QString addAtLevelInProject(int aidType, int addAtLevel);
    QString addWithPerspectivePreset(int aidType);
    bool showsProjectForAdding() const;
    void announceNewTask(const QString &uid);
    void addFromLinkForm(const AddLinkForm &form);
    void addTaskWithLink(const QUrl &url, const QString &title);
    void attachSharedFile(const QString &path, const QString &uid);
    // Drops (_drops.cpp).
    struct DropPlace;
    DropPlace dropPlaceFor(QDropEvent *event, bool dropOnTopView, const QString &overrideProject,
                           const QDateTime &overrideReview, const QString &overrideDuration) const;
    // Each gives the number of tasks (or links) it made or moved.
    int dropOutlookItems(QDropEvent *event, const DropPlace &place);
    int dropContextOnTask(QDropEvent *event, const DropPlace &place);
    int dropCalendarNotes(QDropEvent *event, const DropPlace &place);
    // -1 when the drop is cancelled.
    int moveDraggedTasks(QDropEvent *event, const DropPlace &place);
    int dropURLs(QDropEvent *event, DropPlace place);
    int dropText(QDropEvent *event, const DropPlace &place);
    void afterNewDroppedTask(const QModelIndex &index, const DropPlace &place);
    // No row selected and no context menu up.
    void clearSceneSelection();
    struct BarDrop;
    void moveDropItemToBar(QDropEvent *event, int segment, const BarDrop &bar);
    QString writableDroppedTask(const QString &uid, bool &warned) const;
    void writeBarValue(const QStringList &uids, bool single, bool dates, const QDateTime &date,
                       const QString &duration);
    static void trimHistory(QList<HistoryObject *> &history);
    // Exports (_export.cpp).
    // What one export reads once for all its rows.
    struct ExportLookups
    {
        QHash<QString, QString> projectNames;
        bool rowsLoaded = false;
        // The top rows whose tasks' lookups are read.
        int topRowsLoaded = 0;
        QHash<QString, QString> createdDTS;
        QHash<QString, QList<QStringList>> contextRoles;
    };
    // Keeps the lookups of an export until it ends.
    class ExportScope
    {
    public:
        explicit ExportScope(AIActionDockWidget *list);
        ~ExportScope();

    private:
        AIActionDockWidget *m_list;
        ExportLookups m_lookups;
        bool m_outermost;
    };
    // Visits the rows of walk a slice at a time while the progress line
    // shows title; sliceDone takes what each slice made.
    LongWork::Outcome walkInSteps(const QString &title, OutlineWalk &walk, const OutlineWalk::Visit &visit,
                                  const std::function<void()> &sliceDone);
    static QString noteAsHTML(const QModelIndex &index);
    static QString noteAsText(const QModelIndex &index);
    static QString durationCell(const QString &stored);
    QString taskProjectUID(const QModelIndex &index) const;
    QString projectDisplayName(const QString &projectUID);
    void showExportMessage(const QString &title, const QString &reason) const;
    // Mails (_mail.cpp).
    QString listMailSubject() const;
    // The node and its descendants as "- ", "-- " ... lines.
    bool composeTextOutline(int room, QString &text) const;
    void showListTooLong() const;
    QString taskMailTimeline(const QString &uid) const;
    QString taskMailProgress(const QString &uid) const;
    void sendMail(const QString &subject, const QString &body) const;
    // The report (_report.cpp).
    // Appends a row's section or item to report.
    OutlineWalk::Visit reportRowWriter(const ReportTemplate &parts, bool removeCommentFormatting, QString *report);
    LongWork::Outcome fillReport(const ReportTemplate &parts, bool removeCommentFormatting, QString *report,
                                 const std::function<void()> &sliceDone);
    QHash<QString, QString> reportItemValues(const QModelIndex &index, bool removeCommentFormatting);
    QString reportPills(const QString &uid) const;
    QString reportCreatedDTS(const QString &uid) const;
    void loadReportLookups(const QModelIndex &index);
    QString reportFilePath(const QString &folder, QString *errorText) const;
    static QString composeAddItemHref(const QString &title, const QString &note, bool isHTML);

    QList<HistoryObject *> m_projectUIDHistory;
    QList<HistoryObject *> m_projectUIDForwardHistory;
    QPointer<KDPrivateCloudSyncController> m_cloudController;
    QPointer<LongWork> m_shownWork;
    LongWork m_ownWork;
    int m_completedFilter = 1;
    int m_taskStructureFilter = 0;
    int m_inPlaceSubfoldersFilter = 3;
    ListKind m_loadflag = ListKind::Project;
    int m_authenticationLevel = 0;
    int m_dashboardScope = 0;
    int m_projectPublishFlag = -1;
    QDateTime m_startfilter;
    QDateTime m_endfilter;
    int m_durationstartfilter = -1;
    int m_durationendfilter = -1;
    AIActionMapWidget *m_mapWidget;
    ActionModel *m_model = nullptr;
    QString m_lastSelectionUID;
    QString m_selectAfterReload;
    // The shown list was to be read again while edits waited for the database.
    bool m_reloadWhenWritten = false;
    AIActionDockContextMenuProxy *m_contextMenuProxy;
    AIProjectDockContextMenuProxy *m_libraryContextMenuProxy;
    KDWinSupport *m_winSupport = nullptr;
    bool m_showCompletedMenuEnabled = false;
    bool m_showTaskStructureMenuEnabled = false;
    bool m_showInPlaceSubfoldersMenuEnabled = false;
    bool m_shareListMenuEnabled = false;
    bool m_shareProjectMenuEnabled = false;
    bool m_reloadsHeldBack = false;
    bool m_listUnreadable = false;
    int m_rescheduleDisplayBarType = 0;
    QSqlDatabase m_db;
    ListModelRequest m_lastRequest;
    // The list the last model showed, to tell another list from the same
    // one read again; none before the first.
    QString m_shownListUID;
    ListKind m_shownListKind = ListKind::Project;
    ExportLookups *m_exportLookups = nullptr;
};
