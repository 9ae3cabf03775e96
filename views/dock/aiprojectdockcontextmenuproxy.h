#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class ProjectListModel;
class QAction;
class QMenu;

// The context menu of the library rows: projects, contexts, the Completed
// and Trash lists and every other row. Each request builds a new parentless
// menu for one uid of the tree the scene controller gives; the entries
// change that row through the tree's setData or ask other controllers.
// The tree is held weakly: a library reload while the menu is open may
// replace it. Every request names the row the menu was opened on, which
// a right click does not select.
class AIProjectDockContextMenuProxy : public QObject
{
    Q_OBJECT

public:
    explicit AIProjectDockContextMenuProxy(QObject *parent = nullptr);

    void setModel(ProjectListModel *model);
    ProjectListModel *model() const;
    QString uid() const { return m_uid; }

    // The caller owns the menu; every submenu and entry is its child.
    QMenu *createContextMenuForUID(const QString &uid);

signals:
    void projectStatusChanged(const QString &uid);
    void reloadAfterImportRequested();
    void emptyTrash();
    void moveAllCompletedToTrash();
    void showInspector(const QString &uid);
    void shareOnCloud();
    // kind: the row's type letter, "P" or "C".
    void delSelectedItem(const QString &uid, const QString &kind);
    void editCurrentItem(const QString &uid);
    void addProject();
    void addProjectFromTemplate();
    void exportSelectedProject();
    void addContext();

public slots:
    void setSelectedFolderTypeToggleFlagging();
    void setSelectedFolderTypeProject();
    void setSelectedFolderTypeFolder();
    void setSelectedFolderTypeMeeting();
    void setSelectedFolderStatusGreen();
    void setSelectedFolderStatusYellow();
    void setSelectedFolderStatusRed();
    void setSelectedFolderStatusActive();
    void setSelectedFolderStatusOnHold();
    void setSelectedFolderStatusCancelled();
    void setSelectedFolderStatusCompleted();
    void exportSelectedFolder();
    void colorMarkerSelected(QAction *markerAction);
    void showInspectorFromContextMenu();
    void shareOnCloudFromContextMenu();
    void delSelectedItemFromContextMenu();
    void emptyTrashFromContextMenu();
    void moveAllCompletedToTrashFromContextMenu();
    void editSelectedItem();
    void addProjectSelected();
    void addProjectFromTemplateSelected();
    void addContextSelected();

private:
    QString rowValue(int column) const;
    void addAddEntries(QMenu *menu);
    void addContextEntries(QMenu *menu);
    void addProjectEntries(QMenu *menu);
    void addFixedListEntries(QMenu *menu);
    void addTypeMenu(QMenu *menu);
    void addStatusMenu(QMenu *menu);
    void addColorMenu(QMenu *menu);
    void updateSelectedItemColumn(int column, const QVariant &value);

    QPointer<ProjectListModel> m_model;
    QString m_uid;
    QString m_kind;
};
