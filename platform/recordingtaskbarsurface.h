#pragma once

#include "platform/taskbarsurface.h"

#include <QList>

// Test double: keeps every count it is given, in order.
class RecordingTaskbarSurface : public TaskbarSurface
{
public:
    void setBadgeCount(int count) override { counts << count; }

    QList<int> counts;
};
