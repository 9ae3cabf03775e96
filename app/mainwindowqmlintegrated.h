#pragma once

#include <QClipboard>
#include <QList>
#include <QVariant>
#include <QDateTime>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QQuickView>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "app/aiaboutdialog.h"
#include "app/modernsettingsdialog.h"
#include "views/aidesktopinfoviewer.h"
#include "sync/aibonjourrecord.h"
#include "views/aicommentinspector.h"
#include "views/undoredoobject.h"
#include "integration/longwork.h"

class AIActionDockWidget;
class StartupContainerLoader;
class ShellRegistrationJob;
class QDropEvent;
class QAction;
class QMimeData;
class AIBonjourBrowser;
class AIBonjourRegistrar;
class AIActionMapWidget;
class AICommentInspectorHandler;
class AIQuickAddInspector;
class ActionModel;
class KDGoogleTasksImportManager;
class KDImportManager;
class LongWork;
class KDLoadRemindersFromDatabase;
class KDMyDayHandler;
class KDPrintManager;
class KDPrivateCloudSyncController;
class KDTutorialManager;
class KDUpdateManager;
class KDWinSupport;
class QQmlApplicationEngine;
class QTimer;
class QWindow;
class SyncServer;
class UndoRedoObject;
class WindowsTaskBar;

// The controller of the main window. The window itself is the main window
// document; this object builds the controller side behind it once the
// document exists, publishes itself to the documents (applicationHandler,
// QtApplicationHandler, QtWindowHandler), takes the window from its creation
// to a visible window with the Inbox open, and runs the orderly shutdown.
//
// Implementation by theme: construction, start-up phases and wiring in
// mainwindowqmlintegrated.cpp; window state and shutdown in
// mainwindowqmlintegrated_window.cpp; the slots that forward or are empty on
// purpose in mainwindowqmlintegrated_features.cpp.
class MainWindowQMLIntegrated : public QObject
{
    Q_OBJECT
    // What the window tells while the database cannot be reached; empty
    // while it can.
    Q_PROPERTY(QString databaseNotice READ databaseNotice NOTIFY databaseNoticeChanged)
    // The long work that runs (an import, an export), shown with Cancel.
    Q_PROPERTY(QObject *longWork READ longWork CONSTANT)

public:
    // The catalogue rows the controller reads or changes, by their place in
    // the catalogue.
    enum MenuAction {
        ActionUndo = 16, ActionRedo, ActionCut, ActionCopy, ActionPaste, ActionPasteAsTask, ActionDuplicate,
        ActionSelectAll, ActionDeselect, ActionDelete, ActionAddAttachment, ActionConvertToProject, ActionFind,
        ActionShowOnHoldProjects, ActionShowCancelledProjects, ActionShowCompletedProjects,
        ActionAIDFilterOff = 45, ActionAIDFilterIntelligent, ActionAIDFilterAction, ActionAIDFilterInformation,
        ActionAIDFilterDecision, ActionSortFlagged, ActionSortPrioritized, ActionSortMostRecent, ActionSortDueNext,
        ActionSortAlphabetically, ActionSortManually,
        ActionShowCompleted = 62, ActionShowStructure, ActionInPlaceSubprojects, ActionInPlaceSubcontexts,
        ActionAddTaskAutoLevel = 82, ActionAddTaskSublevel, ActionAddTaskCurrentLevel, ActionAddTaskTopLevel,
        ActionAddAction, ActionAddInformation, ActionAddDecision, ActionAddSubItem, ActionDeleteItem,
        ActionDeleteTagFromItem,
        ActionShareProject = 109, ActionSendItemByEmail, ActionSendListByEmail, ActionCloudAccess, ActionCreateReport,
        ActionExportAsImage,
        MenuActionCount = 118
    };
    Q_ENUM(MenuAction)

    explicit MainWindowQMLIntegrated(QObject *parent = nullptr);
    ~MainWindowQMLIntegrated() override;

    void setEngine(QQmlApplicationEngine *engine);
    void setSplashView(QQuickView *view);
    void initMyDayHandler(KDMyDayHandler *handler);
    // After setEngine, before the document loads: the document at
    // mainDocument and its container start compiling on the engine's loader
    // thread while the start-up goes on.
    void prefetchDocuments(const QUrl &mainDocument);

    // Start-up values the entry function publishes before the document loads.
    static bool windowShowFrameOnStartup() { return false; }
    static bool windowEnableVibrancy() { return false; }
    static int windowTopInset() { return 0; }
    static bool isWindows7OrLater() { return true; }

    // Milliseconds from now to the first instant of the next local day, in
    // now's time zone; at least 1 (mainwindowqmlintegrated_daybreak.cpp).
    static int msecsToNextLocalMidnight(const QDateTime &now);
    // The quick-add hot key from the settings ("Ctrl+Shift+A"); empty when off.
    static QString globalHotkeyText();
    // The list uid of a dashboard panel number; empty outside the table.
    static QString dashboardPanelUID(int panel);
    // The dashboard's panels as stored, or the default six.
    static QStringList projectDashboardPanels();
    // Title and note of a task pasted from the clipboard.
    static QStringList pastedTitleAndNote(const QMimeData *data);

    // The length of one second of waitForProcessing, in milliseconds;
    // tests shorten it.
    static void setWaitSecond(int milliseconds);
    // documents + "/tour_" + local time "yyyy-MM-dd_HH-mm-ss" + "_" +
    // language ("en" when empty).
    static QString tourFolder(const QDateTime &now, const QString &language);

    // Where the window opens: the stored size (at least 1100 x 650 times
    // scale), centred and 60 x scale above the middle of the primary screen;
    // 1366 x 768 while only Alt is held.
    static QRect getStartupWindowRect();
    // rect moved to the stored place, unless that leaves its title off desktop.
    static QRect atStoredPlace(const QRect &rect, const QPoint &place, const QRect &desktop);
    static QRect startupWindowRect(const QSize &screen, double scale, const QSize &storedSize, bool altHeld);
    // The first start's frame: the screen less 120 px left and right and
    // 100 px top and bottom, capped at 1480 x 880 times scale.
    static QRect firstRunWindowRect(const QRect &screen, double scale);

    bool isStartingUp() const { return m_startingUp; }
    // True from the end of the start-up until the work that waits for the
    // main window's first frame (the library's slow counts, the container's
    // list pickers) is done.
    bool firstFrameWorkPending() const { return m_firstFrameWorkPending; }
    bool isFirstRun() const { return m_firstRun; }
    QObject *rootObject() const { return m_rootObject; }
    AIActionDockWidget *listController() const { return m_actionDockWidget; }
    AIActionMapWidget *sceneController() const;
    KDPrivateCloudSyncController *cloudController() const { return m_cloudController; }
    WindowsTaskBar *taskBar() const { return m_taskBar; }
    QTimer *daybreakTimer() const { return m_daybreakTimer; }
    KDLoadRemindersFromDatabase *reminders() const { return m_reminders; }
    SyncServer *syncServer() const { return m_syncServer; }
    AIBonjourRegistrar *bonjourRegistrar() const { return m_bonjourRegistrar; }
    AIBonjourBrowser *bonjourBrowser() const { return m_bonjourBrowser; }
    // The quick-add window, made first if it was not yet.
    AIQuickAddInspector *quickAddInspector();
    KDImportManager *importManager() const { return m_importManager; }
    KDGoogleTasksImportManager *googleTasksImportManager() const { return m_googleTasksImportManager; }
    KDWinSupport *winSupport() const { return m_winSupport; }
    // The catalogue in its order; empty until the document exists.
    const QList<QAction *> &menuActions() const { return m_menuActions; }
    QAction *menuAction(MenuAction row) const;
    bool isMenuChecked(MenuAction row) const;
    void addTemporaryFile(const QString &path) { m_temporaryFiles << path; }
    const QStringList &temporaryFiles() const { return m_temporaryFiles; }
    ModernSettingsDialog *settingsDialog() const { return m_settingsDialog; }
    AIAboutDialog *aboutDialog() const { return m_aboutDialog; }
    // The fading notice; null until the first notice.
    AIDesktopInfoViewer *noticeWindow() const { return m_infoViewer; }
    QString databaseNotice() const;
    LongWork *longWork() const { return m_longWork; }
    // The save dialog's filter for an attachment's link and the entry it
    // preselects: "Default (*.<text after the last dot>)" first.
    static QStringList attachmentSaveFilter(const QString &link);

public slots:
    // --- start-up phases ---
    void mainQMLObjectCreated(QObject *object, const QUrl &url);
    void createUIConnections();
    void makeQuickAddWindow();
    void loadAppFrontend();
    void finalizeStartup();
    void _finalizeStartup();
    void delayedStartupOptions();
    void delayedStartupOptionsPhase2();
    void doFirstFrameWork();
    void splashQMLStatusChanged(QQuickView::Status status);
    void closeSplashView();

    // --- window state and shutdown (mainwindowqmlintegrated_window.cpp) ---
    void readWindowSettings();
    void writeSettings();
    // Before the engine goes: the open notes are stored, then the scene's
    // items are freed with their contexts, so that none of their bindings
    // runs on the parents and ids the engine takes apart after them.
    void releaseDocuments();
    void readSidebarSettings();
    void projectDockResized();
    void setCalendarDockWidth(int width);
    void maximizeToggle();
    void minimizeWindow();
    void raise();
    void bringToFront();
    void minimizationChanged(bool minimized);
    void windowStateChanged(Qt::WindowState windowState);
    bool hasFullScreenSupport() const { return false; }
    void enableFullScreenForWindow();
    void setWindowTitleBarColor(const QColor &backgroundColor);
    void resizeScreenOnOrientationChanged();
    void resizeScreenOnOrientationChanged(int orientation);
    void resizeScreenOnOrientationChanged(int width, int height);
    void spaceDidChangeInfo();
    int getAndroidKeyboardHeight() const { return 0; }
    QString windowTitle() const;
    void performActionForShortcutItem(const QString &action);
    // n times the pending events and a second, then the events once more
    // (mainwindowqmlintegrated_tour.cpp).
    void waitForProcessing(int cycles);
    void newWindow();
    void closingAppWindow();
    void quit();
    void close();
    void closeActiveWindow();

    // --- small forwarding slots ---
    void endEdit(bool success = true);
    void _endEditSuccess();
    void shareCurrentListOnCloud();
    void _shareCurrentListOnCloud();
    void about();
    void contextTreeCollapseAll();
    void contextTreeExpandAll();
    void delSelectedItem();
    int itemSorting() const;
    void mapRequestsClosePicker();

    // --- day break, badge and hot key (mainwindowqmlintegrated_daybreak.cpp) ---
    void updateAppBadge();
    void setNextDaybreakTimer();
    void followLocalZoneChanges();
    void dayBreakUpdate();
    void applicationStateChanged(Qt::ApplicationState state);
    void setGlobalHotkey();
    void showQuickAddWindow();
    void toggleQuickAddWindow();

    // --- settings changes (mainwindowqmlintegrated_settings.cpp) ---
    void databasePreferencesChanged();
    void reloadNetworkSettings();
    void reloadWiFiSettings();
    void registerBonjourService();
    void deregisterBonjourService();
    void enableBonjourBrowser();
    void disableBonjourBrowser();
    void updateBonjourBrowserRecords(const QList<AIBonjourRecord> &records);
    void newSyncConnection();
    void closeSyncConnection();
    void syncStrangerRefused(const QString &address);
    void reviewSettingsChanged();
    void taskListSettingsChanged();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void reloadAfterSync();
    void reloadAfterReconnect();
    void displaySettingsChanged();
    void inspectorSettingsChanged();
    void calSidebarSettingsChanged();
    int onStartupShowLibraryStyle() const;
    void cleanUpDatabaseRequested();
    void resetAllTablesRequested();
    void resetSyncWithPartnerRequested(const QString &syncPartnerUID);

    // --- command catalogue (mainwindowqmlintegrated_menus.cpp) ---
    void createMenuActions();
    // Decoding the icons' pictures costs a good part of a frame: the
    // actions take them once the main window is shown.
    void loadMenuIcons();
    void updateMenuEdit();
    void updateMenuProject();
    void updateMenuView();
    void filterCompletedRefresh();
    void filterTaskStructureRefresh();
    void filterInPlaceSubfoldersRefresh();
    void filterShareRefresh();
    void clipboardContentChanged(QClipboard::Mode mode);
    void clipboardDataChanged();

    // --- view toggles (mainwindowqmlintegrated_toggles.cpp) ---
    void setItemSorting(int order);
    void loadTaskListSettings();
    void viewChangeSortToFlagged();
    void viewChangeSortToPrioritized();
    void viewChangeSortToMostRecent();
    void viewChangeSortToDueNext();
    void viewChangeSortToAlphabetically();
    void viewChangeSortToManually();
    void viewToggleCompletedButtonTriggered();
    void viewToggleCompletedTriggered();
    void viewToggleTaskStructureButtonTriggered();
    void viewToggleTaskStructureTriggered();
    void viewToggleInPlaceSubprojectsTriggered();
    void viewToggleInPlaceSubcontextsTriggered();
    void setAIDFilter(int filter);
    void setAIDFilter(int filter, bool reload);
    void viewToggleAIDFilter();
    void toggleShowActionsSingleLine();
    void toggleShowActionsCompact();
    void toggleShowActionsExpanded();
    void toggleProjectDock();
    void viewShowFullScreenTriggered();
    void viewFullScreenChanged();
    void toggleProjectDashboard(int panel);
    void viewChangeProjectDashboardInbox();
    void viewChangeProjectDashboardOverdue();
    void viewChangeProjectDashboardToday();
    void viewChangeProjectDashboardThisWeek();
    void viewChangeProjectDashboardFlagged();
    void viewChangeProjectDashboardSomeday();
    void viewChangeProjectDashboardEverything();
    void viewChangeProjectDashboardByPriority();
    void viewChangeProjectDashboardImportant();
    void viewChangeProjectDashboardUrgent();
    void viewChangeProjectDashboardUrgentAndImportant();
    void viewChangeProjectDashboardCompstatsWeekly();
    void viewChangeProjectDashboardCompstatsDaily();
    void loadLibrarySettings();
    void reloadLibraryWithViewOptions(bool reloadProjects = true, bool reloadContexts = false);
    void setProjectsSortOrder(int order);
    void setContextsSortOrder(int order);
    void toggleToggleShowPausedProjects();
    void toggleToggleShowCanceledProjects();
    void toggleToggleShowCompletedProjects();
    void togglePerspective();
    void toggleRibbonUI();
    void toggleActionDetailsWindow();
    void toggleCollectionDetailsEditor();
    void projectTreeExpandAll();
    void projectTreeExpandActive();
    void projectTreeCollapseAll();
    void viewShowRefreshAllTriggered();

    // --- navigation and change propagation (mainwindowqmlintegrated_navigation.cpp) ---
    void goToInbox();
    void goToProjectDashboard();
    void goToReviewNextSteps();
    void goToReviewNextStepsToday();
    void goToReviewNextStepsForCurrentWeek();
    void goToReviewFlagged();
    void goToReviewImportant();
    void goToReviewUrgent();
    void goToReviewUrgentAndImportant();
    void goToReviewDuration();
    void goToReviewOverdue();
    void goToReviewEverything();
    void goToReviewPriority();
    void goToReviewRepeating();
    void goToReviewForTask(const QString &uid);
    void goToProjects();
    void goToCompleted();
    void goToTrash();
    void goToContexts();
    void goToProject(const QString &uid);
    void goToContext(const QString &uid);
    void goToReviewNextStepsForDate(const QString &sqlDate);
    void goToUID(const QString &projectUID, const QString &selectionOptions = QString(),
                 bool selectFirstChild = false);
    void projectSelectionChanged(const QString &typeIdentifier, const QString &loadByUID, const QString &loadFilter);
    void projectSelectionChanged(const QString &typeIdentifier, const QString &loadByUID);
    void projectSelectionChanged(const QModelIndex &qmi, const QString &uid);
    void projectSelectionChanged(const QModelIndex &qmi);
    void projectSelectionChanged(const QModelIndex &qmi, const QModelIndex &old);
    void reloadCurrentProjectSelection();
    void _reloadCurrentProjectSelection();
    void changeModel(ActionModel *newModel);
    void changePropagatorForTasks(const QString &modifiedTaskUID);
    void changePropagatorForProjects(const QString &modifiedProjectUID);
    void changePropagatorForProjects();
    void taskDataChanged(const QString &uid);
    void projectDataChanged(const QString &uid);
    void projectDataChanged(const QModelIndex &qmi, const QModelIndex &old);
    void contextDataChanged(const QString &uid);
    void projectWithUIDInvalidated(const QString &projectUID);
    void contextWithUIDInvalidated(const QString &contextuid);
    void taskWithUIDInvalidated(const QString &taskUID, bool fullReloadIfNotFound);
    void taskWithUIDInvalidated(const QString &taskUID);
    void itemCountForContextUIDChanged(const QString &contextUID);
    void itemCountInCurrentListChanged(const QString &updatedActionItemUID, const QString &sourceProjectUID);
    void itemCountInCurrentListChanged(const QString &updatedActionItemUID);
    void itemDateChanged(const QString &itemUID);
    void itemSelectionChanged(const QModelIndex &qmi, bool singleSelection, bool startEdit);
    void itemSelectionChanged(const QModelIndex &qmi, bool singleSelection);
    void itemSelectionChanged(const QModelIndex &qmi);
    void itemSelectionChanged(const QString &itemuid, bool singleSelection);
    void itemSelectionChanged(const QString &itemuid);
    void deselectItem();
    void selectAll();
    void findItem();
    void startInlineEditForSelection();
    void showActionDetailsWindow(bool startEdit);
    void showActionDetailsWindow();
    void showCollectionDetailsEditor();
    void showKeyboardShortcuts();

    // --- undo and redo (mainwindowqmlintegrated_undo.cpp) ---
    void gotNewUndoObject(UndoRedoObject *event);
    void undo();
    void redo();

    // --- item commands (mainwindowqmlintegrated_commands.cpp) ---
    void copy();
    void cut();
    void paste();
    void pasteAsTask();
    bool duplicate(bool autoEdit, bool autoEditInInspector);
    bool duplicate(bool autoEdit);
    void duplicate();
    void duplicatePlain(bool autoEditInInspector);
    void duplicatePlain();
    void _duplicate();
    void deleteItem();
    void _deleteItem();
    void convertItemToProject(const QString &uid);
    void convertItemToProject();
    void _prepConvertItemToProject();
    void _convertItemToProject(const QString &uid);
    void moveAllOverdueToToday();
    void _moveAllOverdueToToday();
    void dropURLOnMap(int x, int y, const QString &uri, const QString &urlname, const QString &projectUID,
                      int modelType, const QString &comment);
    void print();
    void printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack);
    void printPageSetup();
    void sendCurrentItemByEmail();
    void saveScreenshot(const QString &filename, const QString &path);
    void saveScreenshot(const QString &filename);
    void reloadContexts();
    void selectLibraryTab(int tab);
    void closeInputPicker();
    void toggleQuickAddPopover(int x, int y);
    void _toggleQuickAddPopover();

    // --- note windows (mainwindowqmlintegrated_notes.cpp) ---
    void showCommentInspector(const QString &uid, int itemType);
    void showCommentInspector(const QString &uid);
    void showCommentInspectorForProject(const QString &uid);
    void showCommentInspectorForContext(const QString &uid);
    void closeCommentInspector(const QString &uid);
    void closeAllCommentInspectors();
    // Stores a note still being edited, in a window or in the main window,
    // and closes the note windows; while the engine still stands.
    void storeOpenNotes();
    void _closeCommentInspector();
    void loadAppCommentInspector(const QString &uid, int itemType);
    void loadAppCommentInspector(const QString &uid);
    void hideCommentInspector();
    void unloadAppCommentInspector();
    // The note window open for that uid; null when none.
    AICommentInspector *commentInspector(const QString &uid) const { return m_commentInspectors.value(uid); }

    // --- settings and about windows, help links (mainwindowqmlintegrated_preferences.cpp) ---
    void showPreferences(const QString &section = QString());
    void hidePreferences();
    void hidePreferencesRequested();
    void showCalendarPreferences();
    void showCloudSyncPreferences();
    void showOnlineManual();
    void showOnlineSupportSystem();
    void openEmailToContactUs();
    void openEmailToRecommendUs();
    void openAppStoreToRateTollibar();
    void openInfoTollibarForWindows();
    void openInfoTollibarForMac();
    void openInfoTollibarForIOS();
    void openInfoTollibarForWeb();
    void openCloud();

    // --- attachments (mainwindowqmlintegrated_attachments.cpp) ---
    void openViewerForAttachment(const QString &uid);
    void openAttachment(const QString &uid);
    void viewAttachment(const QString &uid);
    void shareAttachment(const QString &uid);
    void saveAttachment(const QString &uid);
    // Replaces the destination only once the whole copy is written; the
    // copy is readable and writable by its owner only.
    bool copyAssetFile(const QString &sourceFilePath, const QString &destinationFilePath);
    // The copy's path; empty when nothing was copied (also for a name that
    // is not a plain file name).
    QString copyFileToSharedFilesFolder(const QString &sourcePath, const QString &fileName);

    // --- guided tour and tutorial (mainwindowqmlintegrated_tour.cpp) ---
    // Blocks for about 40 seconds of waits; pictures go into a new folder
    // under the documents folder.
    void runTourRequested();
    void createTutorial();
    void showTutorial();

    // --- forwarding and empty slots (mainwindowqmlintegrated_features.cpp) ---
    // settings changes
    // Triggers within one pass of the event loop register the reminders
    // once, in the next pass.
    void reloadReminders();
    // After another database opened, or this one was emptied.
    void remindOfOpenDatabase();
    void privatecloudSyncStarted();
    void privatecloudSyncCompleted();
    void privatecloudSyncCompleted(int errorCode);
    void privateCloudSyncConnectionChanged();
    // item commands, attachments, imports, notes
    void addAttachmentToItem(const QString &uid);
    void saveAttachmentsForSelection();
    void checkForUpdate();

    // --- imports (mainwindowqmlintegrated_imports.cpp) ---
    // The file imports open the project that received the tasks.
    void importTaskListCSV();
    void importMindMap();
    void importMindManagerMap();
    void importTaskListJSON();
    void importTaskListXML();
    void importFromIOSReminders();
    void _importFromIOSReminders();
    void importFromOSXReminders();
    // One window, made on first use and kept.
    void importFromGoogleTasks();
    void _importFromGoogleTasks();
    // Outlook task folders into subprojects of one new project.
    void importFromOutlookTasks();

    // --- items from outside (mainwindowqmlintegrated_outside.cpp) ---
    // A task the system hands over goes to the target (the Inbox by
    // default) with the Inbox shown; the notice appears only when a task
    // was made.
    void addItemRequestedByOSService(const QString &title, const QString &note);
    void addItemRequestedByOSService(const QString &title, const QString &note, const QString &targetUID,
                                     int option = 0);
    void addDroppedFileRequestedByOSService(const QString &title, const QString &filepath,
                                            const QString &targetUID, int option);
    // A drop on the window or on the Today ("INTERNAL REVIEW TODAY") and
    // Tomorrow ("INTERNAL REVIEW TOMORROW") frames: tasks in the Inbox,
    // reviewed then on the frames.
    void addNewDropItem(QDropEvent *event, const QString &targetUID = QStringLiteral("GLOBAL INBOX"));
    void addURLToDatabase(const QUrl &url);
    // New tasks of a type (-1 default, 0 action, 1 information, 2 decision)
    // at a level (0 under the current task, 1 beside it, 2 at the top, -1
    // as the setting says); selected and opened for editing.
    void addNewItemAsDefault(int addAtLevel = -1);
    void addNewItemAsAction(int addAtLevel);
    void addNewItemAsAction();
    void addNewItemAsInformation(int addAtLevel);
    void addNewItemAsInformation();
    void addNewItemAsDecision(int addAtLevel);
    void addNewItemAsDecision();
    void addNewItemAtSublevelAsDefault();
    void addNewItemAtCurrentLevelAsDefault();
    void addNewItemAtTopLevelAsDefault();
    // True when the text was an address of the scheme ("tollibar://" and
    // more) and went to the list controller.
    bool parseStartupParameter(const QString &parameter);
    // The first argument of this instance, handed over once the window is up.
    void setStartupArgument(const QString &argument) { m_startupArgument = argument; }
    // "/addtask", "/open", "/complete?uid=" and "/openproject?uid=";
    // ignored while starting up.
    void urlHandlerForCustomScheme(const QUrl &url);
    void urlHandlerForMobile(const QUrl &url);
    void fileHandlerForMobile(const QString &filePath);

signals:
    void databaseNoticeChanged();
    void requestUpdateAppBadgeOnUIThread();
    void propagateChangesToTask(const QString &modifiedTaskUID);
    void propagateChangesToAllProjects();
    void propagateChangesToProject(const QString &modifiedProjectUID);
    // The work that waited for the main window's first frame is done.
    void firstFrameWorkDone();

protected:
    void customEvent(QEvent *event) override;

private:
    void reloadShownData(bool keepPlace);
    void connectPreferences();
    void connectDatabaseWatch();
    void databaseIsBack();
    void waitingEditsWritten(const QStringList &tasks);
    QString lostTitlesNotice(bool reachable) const;
    void connectCloudController();
    void publishControllers();
    void createCollaborators();
    void registerWithShell();
    void applyStartupGeometry();
    static bool hasStoredWindowGeometry();
    void awaitFirstFrame();
    void finishShellRegistration();
    void drawFrameForHiddenDocuments();
    void prefetchContainer();
    void publishLibraryVisibility();
    void installDialogPresenter();
    void connectListController();
    void connectContextMenus();
    void connectSceneController();
    void connectSceneToListController();
    void setRootGeometry(const QRect &rect);
    void closeOpenPickers();
    void rememberOpenDatabase();
    void restoreOpenDatabaseSettings();
    int appBadgeCount(int mode) const;
    void setMenuChecked(MenuAction row, bool checked);
    void setMenuEnabled(MenuAction row, bool enabled);
    QString selectedLibraryUID() const;
    void setAIDFilterMarks(int flags);
    void setPreviewLines(int lines);
    void showInboxAfterMaintenance();
    void goToList(int libraryTab, const char *uid, bool selectFirstChild = false);
    QString quickAddTarget(const QString &typeIdentifier, const QString &uid) const;
    void reloadForProjectData(const QString &uid);
    void retargetNoteWindows(ActionModel *newModel);
    void disconnectNoteWindow(AICommentInspector *window);
    static bool commentEditorInPlace();
    bool isEditingOneTask() const;
    void handListToPrintManager();
    static QString screenshotPath(const QString &filename, const QString &path);
    bool canUndo() const;
    bool canRedo() const;
    void clearUndoStacks();
    void moveRecord(QList<QPointer<UndoRedoObject>> &from, QList<QPointer<UndoRedoObject>> &to, bool reverse);
    bool applyRecord(const UndoRedoObject &record, bool reverse);
    // projects, when given, are the tasks' projects to go back to (or on to).
    bool applyChainCompletion(ActionModel &model, const UndoRedoObject &record, bool reverse);
    void recountAfter(const UndoRedoObject &record);
    bool applyParents(ActionModel &model, const QStringList &parents, const QStringList &items,
                      const QStringList &projects);
    ActionModel *attachmentModel() const;
    AIDesktopInfoViewer *infoViewer();
    void addFromOSService(const QString &title, const QString &noteOrPath, const QString &targetUID, int option,
                          bool isFile);
    void addNewItemOfType(int aidType, int addAtLevel);
    void completeTaskFromLink(const QString &uid);
    void showImportedProject(const QString &projectUID);
    void showListReadBeside(const QString &projectUID);
    void reloadAfterImport();
    void runFileImport(const std::function<QString()> &import);
    void importOutlookFolder(const QString &folderId, const QString &projectUID);
    void tourProjectViews(const QString &folder);
    void tourNextSteps(const QString &folder);

    static int s_waitSecondMs;
    QQmlApplicationEngine *m_engine = nullptr;
    // Null once the engine has freed the document.
    QPointer<QObject> m_rootObject;
    QPointer<QQuickView> m_splashView;
    StartupContainerLoader *m_containerLoader = nullptr;
    bool m_startingUp = false;
    // While a file import started from the window runs, and whether it stored.
    bool m_fileImportRunning = false;
    bool m_fileImportStored = false;
    // The window was closed while long work ran: it closes once the work is gone.
    bool m_closeAfterWork = false;
    bool m_quitOnLastWindowClosed = false;
    QString m_startupArgument;
    bool m_firstFrameWorkPending = false;
    bool m_firstRun = false;
    int m_windowTopInset = 0;
    QString m_pendingShortcutAction;
    QStringList m_temporaryFiles;
    // Open note windows, and closed ones waiting to be destroyed, by uid.
    QMap<QString, QPointer<AICommentInspector>> m_commentInspectors;
    QMap<QString, QPointer<AICommentInspector>> m_closedCommentInspectors;

    AIActionDockWidget *m_actionDockWidget = nullptr;
    AICommentInspectorHandler *m_commentHandler = nullptr;
    AIQuickAddInspector *m_quickAddInspector = nullptr;
    // Where the quick-add window adds: the list shown, or the Inbox.
    QString m_quickAddTarget;
    KDPrivateCloudSyncController *m_cloudController = nullptr;
    SyncServer *m_syncServer = nullptr;
    AIBonjourRegistrar *m_bonjourRegistrar = nullptr;
    AIBonjourBrowser *m_bonjourBrowser = nullptr;
    // The settings naming the open database, its password among them (in
    // memory only), put back when a switch away from it fails.
    QVariantMap m_openDatabaseSettings;
    KDLoadRemindersFromDatabase *m_reminders = nullptr;
    bool m_remindersReloadPending = false;
    KDUpdateManager *m_updateManager = nullptr;
    KDWinSupport *m_winSupport = nullptr;
    ShellRegistrationJob *m_shellRegistration = nullptr;
    KDImportManager *m_importManager = nullptr;
    LongWork *m_longWork = nullptr;
    KDTutorialManager *m_tutorialManager = nullptr;
    KDPrintManager *m_printManager = nullptr;
    KDGoogleTasksImportManager *m_googleTasksImportManager = nullptr;
    WindowsTaskBar *m_taskBar = nullptr;
    QTimer *m_daybreakTimer = nullptr;
    QList<QAction *> m_menuActions;
    // What the clipboard offers to paste, read when it changes: asking the
    // X server at every selection costs a round trip to its owner.
    struct ClipboardOffer
    {
        bool urls = false;
        bool text = false;
        bool html = false;
    };
    ClipboardOffer m_clipboardOffer;
    void readClipboardOffer();
    // Records stay owned by their producers; a record deleted there drops
    // out of the stacks.
    QList<QPointer<UndoRedoObject>> m_undoStack;
    QList<QPointer<UndoRedoObject>> m_redoStack;
    bool m_duplicateAutoEdit = true;
    bool m_duplicateAutoEditInInspector = false;
    QString m_convertUID;
    AIQuickAddInspector *m_quickAddPopover = nullptr;
    QPoint m_quickAddPopoverPoint;
    ActionModel *m_printModel = nullptr;
    QPointer<QWindow> m_settingsWindow;
    QPointer<ModernSettingsDialog> m_settingsDialog;
    QPointer<AIAboutDialog> m_aboutDialog;
    QPointer<AIDesktopInfoViewer> m_infoViewer;
};
