#pragma once

#include <QMetaType>

// The view styles of the task area. The numbers are stored in the settings
// and sent to and from the documents: they never change.
enum class ViewStyle {
    MindMap = 0,
    WBS = 1,
    Tree = 2,
    Dashboard = 3,
    Kanban = 4,
    Eisenhower = 5,
    Gantt = 6,
};
Q_DECLARE_METATYPE(ViewStyle)
