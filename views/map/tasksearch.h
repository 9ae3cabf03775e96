#pragma once

#include "data/tasks/listkind.h"

#include <QString>
#include <QVector>

// The neighbouring task node of the keyboard's Up and Down over the node
// list: built-in rows (uids beginning "INTERNAL") are stepped over, node 0
// is never reached by moving in the list styles, and in the panel styles a
// search stays inside the panel it starts in. Every search ends after one
// pass over the nodes; one that finds no task returns its start.
class TaskSearch
{
public:
    struct Entry
    {
        QString uid;
        QString panelUID;
        ListKind loadflag = ListKind::Project;
    };

    // panels: the dashboard and Eisenhower styles. Positions out of range
    // are the caller's "none"; previous(count) searches up from the end.
    static int previous(const QVector<Entry> &entries, int index, bool panels);
    static int next(const QVector<Entry> &entries, int index, bool panels);

    static bool isBuiltIn(const QString &uid);
};
