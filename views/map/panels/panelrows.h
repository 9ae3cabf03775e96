#pragma once

#include "data/tasks/listkind.h"
#include "views/map/scenerows.h"

#include <QPoint>
#include <QPointer>
#include <QString>

class QAbstractItemModel;
class QQuickItem;

// The rows of one kanban lane, Eisenhower quadrant or dashboard panel, as
// its band (PanelBands, LaneBands) keeps them: the plan that places every
// row without its item, and where the rows' items stand in the scene's node
// list. Only the rows near the view are made.
struct PanelRows
{
    // The frame (lane or panel) and the item the rows are placed in.
    QPointer<QQuickItem> frame;
    QPointer<QQuickItem> content;
    QPointer<const QAbstractItemModel> model;
    QString panelUID;
    ListKind loadflag = ListKind::Project;
    SceneRows plan;
    // The plan's row i is the scene's node first + i.
    int first = 0;
    // A panel with a row limit makes all of its rows.
    bool whole = false;
    // The span last kept and the rows made then.
    QPoint kept{-1, -1};
    int made = -1;
};
