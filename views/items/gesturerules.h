#pragma once

#include "data/values/kdhelper.h"

#include <QPoint>
#include <QtGlobal>

// The timing and distance rules the row drag item and the swipe handler
// share.
namespace GestureRules {
constexpr int LongPressMs = 500;
// A release this long after the previous one is a click, sooner a double click.
constexpr int ClickIntervalMs = 400;
constexpr int DragDistance = 10;

inline int scaled(double pixels)
{
    return int(pixels * KDHelper::pixelScaleFactor());
}

// Where the press position is parked after a drag or a release, so that no
// move starts anything before the next press.
inline QPoint parkedPressPosition()
{
    return QPoint(scaled(-20), scaled(-20));
}

inline bool isSingleClick(qint64 lastReleaseMs, qint64 nowMs)
{
    return nowMs - lastReleaseMs >= ClickIntervalMs;
}
}
