#pragma once

#include "data/tasks/listkind.h"

#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>
#include <QString>

class QAbstractItemModel;
class QQuickItem;

// One level of the walk that makes the scene's rows: the rows below parent
// from row on. The parent is persistent and the model guarded, so a walk
// that goes on after the event loop ran never reads a freed row.
struct TreeWalkFrame
{
    QPointer<const QAbstractItemModel> rootModel;
    QPersistentModelIndex parent;
    bool atRoot = true;
    int row = 0;
    QPointer<QQuickItem> parentNode;
    int level = 0;
    QPoint dock;
    QString panelUID;
    ListKind loadflag = ListKind::Project;
};
