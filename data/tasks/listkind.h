#pragma once

#include <QMetaType>

// What a task list is made of: a project's or a context's tasks, a
// dashboard panel, a shared project, a kanban lane or an Eisenhower
// quadrant. The numbers are set on the documents' nodes and panels and read
// back from them: they never change.
enum class ListKind {
    Project = 0,
    Context = 1,
    DashboardPanel = 2,
    SharedProject = 3,
    SwimLane = 4,
    MatrixImportant = 5,
    MatrixUrgent = 6,
    MatrixUrgentAndImportant = 7,
    MatrixNeither = 8,
};
Q_DECLARE_METATYPE(ListKind)
