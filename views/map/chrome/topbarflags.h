#pragma once

#include "data/tasks/listkind.h"

#include <QString>

// What the top bar shows of a list, from the list's uid, its kind and the
// share access of its project ("0" team member, "1" manager, "2" shared by
// the user, empty without a share).
struct TopBarFlags
{
    bool viewStyleSelectionEnabled = false;
    bool viewFilterSelectionEnabled = false;
    bool groupStyleSelectionEnabled = false;
    bool columnStyleSelectionEnabled = false;
    bool projectIsSharedByMe = false;
    bool joinedProjectAsTeamMember = false;
    bool joinedProjectAsManager = false;
    // "P", "R" (a built-in list), "C" or empty.
    QString projectType;

    static TopBarFlags forList(const QString &uid, ListKind kind, const QString &shareAccess);
    // The ribbon's task-type filter icon for the filter bits (1 action,
    // 2 information, 4 decision, 8 intelligent action); 0 for all or none.
    static int aidFilterIconId(int filterBits);
};
