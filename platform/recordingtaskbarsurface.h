#pragma once

#include "platform/taskbarsurface.h"

#include <QImage>
#include <QList>
#include <QPair>

// Test double: keeps every badge and progress it is given, in order.
class RecordingTaskbarSurface : public TaskbarSurface
{
public:
    void setBadge(int count, const QImage &picture) override
    {
        counts << count;
        pictures << picture;
    }
    void setProgress(int percent, bool visible) override { progress << qMakePair(percent, visible); }

    void alert(QWindow *window) override { alerts << window; }

    QList<int> counts;
    QList<QImage> pictures;
    QList<QPair<int, bool>> progress;
    QList<QWindow *> alerts;
};
