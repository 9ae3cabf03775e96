#pragma once

// The three user actions the crash writer repeats, each the one data-layer
// call the controllers make for it.

#include <QStringList>

class ActionModel;
class ProjectListModel;

namespace CrashActions {

// A multi-selection dropped on a library project: the tasks go to the top
// level of project, their subtasks follow.
bool moveSelection(ActionModel *model, const QStringList &uids, const QString &project);
// A project deleted from the library with its sub-projects; their tasks go
// to the trash.
bool deleteProject(ProjectListModel *library, const QString &uid);
// A lane dragged on the board of project: boardOrder is the board's new order.
bool dragLane(ActionModel *model, const QString &project, const QStringList &boardOrder);

}
