#pragma once

#include <QModelIndex>
#include <QObject>
#include <QString>

class KDPrivateCloudSyncController;
class QQmlEngine;
class UndoRedoObject;

// The scene controller behind the task area (QtHandler in the documents).
// Not built yet: it builds no scene, but it already carries the start-up
// calls, the library visibility, the window-closing request and every
// signal the main window listens to.
class AIActionMapWidget : public QObject
{
    Q_OBJECT

public:
    explicit AIActionMapWidget(QObject *parent = nullptr);

    void initSceneView(QQmlEngine *engine, QObject *rootObject);
    void initInspector();
    void startupFinised();
    bool isStartingUp() const { return m_startingUp; }
    void setPrivateCloudSyncController(KDPrivateCloudSyncController *controller);

    int itemSortOrder() const { return m_itemSortOrder; }
    int aidFilter() const { return m_aidFilter; }

    // Closing the main window document ends up here (its onClosing).
    Q_INVOKABLE void closingWindow();

    void selectLibraryTab(int tab);
    void loadProjectDockWidth(int width);
    int getProjectDockWidthFromSettings() const;
    void setProjectDockVisible(bool visible);
    bool projectDockIsVisible() const { return m_projectDockVisible; }

    void saveCachedUpdate();
    void hideContextMenu();
    void hideMyDayPanel();
    void endEdit(bool success);
    void showShareOnCloudPicker();
    void contextTreeCollapseAll();
    void contextTreeExpandAll();

public slots:
    void addAttachmentToSelection();
    void editCurrentProject();
    void addProject();
    void addProjectFromTemplate();
    void exportSelectedProject();
    void addContext();
    void deleteSelectedItemFromLibrary();

signals:
    void selectionChanged(const QModelIndex &index);
    void addAttachmentToItemRequested(const QString &uid);
    void itemCountInListChanged(const QString &updatedActionItemUID, const QString &sourceProjectUID);
    void itemListNeedsReload();
    void undoableActionTriggered(UndoRedoObject *event);
    void projectInvalidated(const QString &uid);
    void contextInvalidated(const QString &uid);
    void showTaskInspectorRequested();
    void showLibraryInspectorRequested();
    void showCommentInspectorRequested(const QString &uid);
    void showCommentInspectorForProjectRequested(const QString &uid);
    void showCommentInspectorForContextRequested(const QString &uid);
    void itemDateChanged();
    void itemTitleChanged();
    void itemCountForContextUIDChanged(const QString &contextUID);
    void contextModelInvalidated();
    void closeActionBarPickerRequested();
    void goToProjectRequested(const QString &uid);
    void goToContextRequested(const QString &uid);
    void goToReviewNextStepsForDateRequested(const QString &sqlDate);
    void projectSelectionChanged(const QString &typeIdentifier, const QString &loadByUID);
    void toggleProjectDashboardRequested(int panel);
    void toggleViewLibrary();
    void reloadAfterImportRequested();
    void projectSortOrderChanged(int order);
    void contextSortOrderChanged(int order);
    void taskSortOrderChanged(int order);
    void aidFilterChanged(int filter);
    void showActionsSingleLine();
    void showActionsCompact();
    void showActionsExpanded();
    void requestDuplicate();
    void requestDuplicatePlain();
    void requestShowPreferences(const QString &section);
    void requestHidePreferences();
    void exitButtonPressed();
    void printButtonPressed();
    void shareButtonPressed();
    void exportAsReportButtonPressed();
    void exportAsImageButtonPressed();
    void exportAsCSVButtonPressed();
    void exportAsXMLButtonPressed();
    void exportAsJSONButtonPressed();
    void sendListByMailButtonPressed();
    void sendCurrentTaskByMailButtonPressed();
    void importFromOSXReminderButtonPressed();
    void importFromIOSReminderButtonPressed();
    void importFromOutlookButtonPressed();
    void importFromGoogleTasksButtonPressed();
    void importMindMapButtonPressed();
    void importMindManagerMapButtonPressed();
    void importTaskListCSVButtonPressed();
    void importTaskListJSONButtonPressed();
    void importTaskListXMLButtonPressed();
    void showOnlineManualButtonPressed();
    void showOnlineSupportButtonPressed();
    void checkForUpdatesButtonPressed();
    void convertItemToProjectRequested(const QString &uid);
    void automateMoveAllOverdueToToday();
    void automateMoveAllCompletedToTrash();
    void automateEmptyTrash();
    void appWindowClosing();
    void openViewerForAttachment(const QString &uid);
    void saveAttachmentRequested(const QString &uid);
    void openAttachmentRequested(const QString &uid);
    void viewAttachmentRequested(const QString &uid);
    void shareAttachmentRequested(const QString &uid);
    void taskListSettingsChanged();
    void itemNeedsReload(const QString &uid);
    void requestShowCalendarPreferences();

private:
    KDPrivateCloudSyncController *m_cloudController = nullptr;
    QQmlEngine *m_engine = nullptr;
    QObject *m_rootObject = nullptr;
    bool m_startingUp = true;
    bool m_projectDockVisible = true;
    int m_itemSortOrder = 0;
    int m_aidFilter = 0;
};
