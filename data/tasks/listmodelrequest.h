#pragma once

#include "data/tasks/listkind.h"

#include <QDateTime>
#include <QMap>
#include <QSqlDatabase>
#include <QString>

class ActionModel;

// What one task model shows: every model is built from one of these, and a
// value its caller does not set keeps the default here.
struct ListModelRequest
{
    QString list;
    ListKind loadflag = ListKind::Project;
    QString search;
    QDateTime from;
    QDateTime till;
    int aidflag = 7;
    int completedflag = 1;
    int structure = 0;
    QString scopeProject;
    QString scopeContext;
    int sortOrder = 0;
    int authenticationLevel = 0;
    int inPlaceSubfolders = 0;
    int reviewScope = 7;
    int durationMin = -1;
    int durationMax = -1;
    int repeatTemplates = 0;
    bool recentlyCompleted = true;
    QString swimLane;
    int limitRows = -1;
    QMap<QString, int> searchFilters;
    int grouping = 0;

    // The review scope bits of the settings: 1 next review date, 2 start
    // date, 4 due date, each on unless its setting is 0.
    static int reviewScopeSetting();

    bool operator==(const ListModelRequest &other) const;
    bool operator!=(const ListModelRequest &other) const { return !(*this == other); }

    // A new model of these values; the caller owns it.
    ActionModel *build(QSqlDatabase db) const;
};
