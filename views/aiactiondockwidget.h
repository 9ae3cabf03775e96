/*
 * Declares the QObject through which callers reach the scene controller, the menu proxies and the
 * current model, and send requests about lists and tasks. Requests come in as slots, and the
 * signals are what other objects connect to for news of the list. Pointers handed in from outside
 * are stored as given, without taking ownership.
 */
#pragma once

#include <QModelIndex>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

// Forward declarations are enough here because the header handles these types only by pointer;
// code that calls into one has to include its header.
class AIActionDockContextMenuProxy;
class AIActionMapWidget;
class AIProjectDockContextMenuProxy;
class ActionModel;
class KDPrivateCloudSyncController;
class KDWinSupport;
class UndoRedoObject;

// The list controller of the main window: it owns the scene controller and
// the two context menus and decides which task model the task area shows.
// Not built yet: it loads no list, so it shows no model.
class AIActionDockWidget : public QObject
{
    Q_OBJECT

public:
    // The parent is handed to the scene controller as well, so with a null parent neither object
    // is owned by another.
    AIActionDockWidget(QSqlDatabase db, QObject *parent);

    AIActionMapWidget *mapWidget() const { return m_mapWidget; }
    // Can be null, as m_model starts that way; check it before use.
    ActionModel *model() const { return m_model; }
    AIActionDockContextMenuProxy *contextMenuProxy() const { return m_contextMenuProxy; }
    AIProjectDockContextMenuProxy *libraryContextMenuProxy() const { return m_libraryContextMenuProxy; }

    void setPrivateCloudSyncController(KDPrivateCloudSyncController *controller);
    // Stores the pointer without taking ownership; null clears it again.
    void setWinSupport(KDWinSupport *winSupport) { m_winSupport = winSupport; }

    QString addNewItem(int aidType, int addAtLevel, bool autoEdit);

public slots:
    void setLibraryVisible(bool visible);
    void closeActionBarPicker();
    void delSelectedItem();
    void addNewQuickList(const QString &projectuid, const QString &title);
    QString addNewQuickTask(const QString &projectuid, const QString &title, const QString &comment,
                            const QString &review_dts, const QString &start_dts, const QString &end_dts);
    void emptyTrash();
    void moveAllCompletedToTrash();
    void sendCurrentListByEmail();
    void sendCurrentTaskByEmail();
    void exportWithManager();
    void exportCurrentListAsImage();
    void exportCurrentListAsCSV();
    void exportCurrentListAsXML();
    void exportCurrentListAsJSON();

signals:
    void rescheduleDisplayBarTypeChanged();
    void toggleCompletedTriggered();
    void toggleTaskStructureTriggered();
    // A QModelIndex is valid only until the model changes, so a receiver that wants to keep it
    // needs a QPersistentModelIndex.
    void itemSelectionChanged(const QModelIndex &qmi, bool singleSelection, bool startEdit);
    // Carries a bare pointer: over a queued connection the object must still exist when the slot
    // runs.
    void undoableActionTriggered(UndoRedoObject *event);
    void resetAllTablesRequested();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void showPrivateSyncSettingsRequested();
    void filterCompletedMenuStatusChanged();
    void filterTaskStructureMenuStatusChanged();
    void filterInPlaceSubfoldersMenuStatusChanged();
    void filterShareMenuStatusChanged();
    void itemCountInListChanged(const QString &updatedActionItemUID, const QString &sourceProjectUID);
    void itemCountForContextUIDChanged(const QString &contextUID);
    void itemDateChanged();
    void shareTriggered();
    void previewQuickAdd();
    void itemListNeedsReload();
    void closeInputPickerRequested();
    void actionModelInvalidated();
    void actionModelChanged(ActionModel *model);

private:
    QSqlDatabase m_db;
    // Not a child of this object, so deleting the list controller alone does not delete it.
    AIActionMapWidget *m_mapWidget;
    // A child of this object, like the next one; QObject deletes both along with it.
    AIActionDockContextMenuProxy *m_contextMenuProxy;
    AIProjectDockContextMenuProxy *m_libraryContextMenuProxy;
    // This pointer and the two below get their null from these initializers, as the constructor
    // does not set them.
    ActionModel *m_model = nullptr;
    KDPrivateCloudSyncController *m_cloudController = nullptr;
    KDWinSupport *m_winSupport = nullptr;
};
