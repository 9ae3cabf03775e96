#pragma once

#include <QObject>
#include <QString>

// The context menu of the library. Not built yet: it shows no menu, so
// none of its requests is ever made.
class AIProjectDockContextMenuProxy : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void projectStatusChanged(const QString &uid);
    void reloadAfterImportRequested();
    void editCurrentItem();
    void addProject();
    void addProjectFromTemplate();
    void exportSelectedProject();
    void addContext();
    void emptyTrash();
    void moveAllCompletedToTrash();
    void delSelectedItem();
    void showInspector();
    void shareOnCloud();
};
