#pragma once

#include "views/map/treewalkframe.h"

#include <QPointer>
#include <QVector>

class QQuickItem;

// The rows of one panel, quadrant or lane still to be made after its
// first view: its walk, where its next row goes and how many rows are to
// come, so that its height can be told before they are made.
struct PanelWalk
{
    QPointer<QQuickItem> content;
    QVector<TreeWalkFrame> walk;
    int nextY = 1;
    int made = 0;
    int left = 0;

    // The rows not made yet at the average height of those made.
    int pendingHeight() const { return made > 0 && left > 0 ? left * (nextY - 1) / made : 0; }
};
