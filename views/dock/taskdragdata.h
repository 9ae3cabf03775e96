#pragma once

#include <QStringList>

class QMimeData;

// The drag data of the program's task rows: a single task's uid, and the
// keys of a multiple selection ("kd-uidcount", "kd-uid-N"), read by the
// drop targets' one rule (DropFormats). The data may come from any
// program, so the count is never trusted.
class TaskDragData
{
public:
    static bool carriesTask(const QMimeData *mime);
    // The single task's uid as UTF-8 text.
    static QString taskUID(const QMimeData *mime);
    static bool isMultiTaskDrag(const QMimeData *mime);
    // The "kd-uid-N" entries for N below the count, in index order; a
    // missing entry is skipped, and only the entries the drop carries are
    // looked for.
    static QStringList multiTaskUIDs(const QMimeData *mime);
};
