/*
 * Supplies the fixed uid lists of the dashboard and edits a caller's list of tile uids in place.
 * The edits keep no state of their own; their result tells whether the uid was new for an add, or
 * present for a removal or move. Moves wrap around at both ends.
 */
#include "views/map/dashboardtilelist.h"

QStringList DashboardTileList::defaultTiles()
{
    return {QStringLiteral("INTERNAL REVIEW COMPSTATS DAILY"), QStringLiteral("INTERNAL REVIEW COMPSTATS WEEKLY"),
            QStringLiteral("INTERNAL REVIEW OVERDUE"), QStringLiteral("INTERNAL REVIEW TODAY"),
            QStringLiteral("INTERNAL REVIEW THIS WEEK")};
}

const QVector<DashboardTileList::InspectorBox> &DashboardTileList::inspectorBoxes()
{
    // Built on the first call and shared by later ones, so the returned reference does not dangle
    // after the call.
    static const QVector<InspectorBox> boxes = {
        {QStringLiteral("GLOBAL INBOX"), "displayInbox"},
        {QStringLiteral("INTERNAL REVIEW OVERDUE"), "displayOverdue"},
        {QStringLiteral("INTERNAL REVIEW TODAY"), "displayToday"},
        {QStringLiteral("INTERNAL REVIEW THIS WEEK"), "displayThisWeek"},
        {QStringLiteral("INTERNAL REVIEW FLAGGED"), "displayFlagged"},
        {QStringLiteral("INTERNAL REVIEW IMPORTANT"), "displayImportant"},
        {QStringLiteral("INTERNAL REVIEW URGENT"), "displayUrgent"},
        {QStringLiteral("INTERNAL REVIEW URGENT AND IMPORTANT"), "displayUrgentAndImportant"},
        {QStringLiteral("INTERNAL REVIEW SOMEDAY"), "displaySomeday"},
        {QStringLiteral("INTERNAL REVIEW EVERYTHING"), "displayEverything"},
        {QStringLiteral("INTERNAL REVIEW PRIORITY"), "displayPriority"},
        {QStringLiteral("INTERNAL REVIEW COMPSTATS DAILY"), "displayStatsCompletionDaily"},
        {QStringLiteral("INTERNAL REVIEW COMPSTATS WEEKLY"), "displayStatsCompletionWeekly"},
        {QStringLiteral("INTERNAL REVIEW COMPSTATS LAST YEAR"), "displayStatsCompletionLastYear"},
        {QStringLiteral("INTERNAL REVIEW COMPSTATS CURRENT YEAR"), "displayStatsCompletionCurrentYear"},
        {QStringLiteral("INTERNAL REVIEW COMPSTATS CURRENT QUARTER"), "displayStatsCompletionCurrentQuarter"},
        {QStringLiteral("INTERNAL REVIEW COMPSTATS CURRENT MONTH"), "displayStatsCompletionCurrentMonth"},
        {QStringLiteral("INTERNAL REVIEW COMPSTATS CURRENT WEEK"), "displayStatsCompletionCurrentWeek"},
    };
    return boxes;
}

// The inspector's own idea of the default, which includes the Inbox that
// the default dashboard does not show; the first build stores the list and
// ends the difference.
QStringList DashboardTileList::unstoredInspectorTicks()
{
    return {QStringLiteral("INTERNAL REVIEW COMPSTATS DAILY"), QStringLiteral("INTERNAL REVIEW COMPSTATS WEEKLY"),
            QStringLiteral("GLOBAL INBOX"), QStringLiteral("INTERNAL REVIEW OVERDUE"),
            QStringLiteral("INTERNAL REVIEW TODAY"), QStringLiteral("INTERNAL REVIEW THIS WEEK")};
}

bool DashboardTileList::add(QStringList &tiles, const QString &uid, int index)
{
    // A uid already present keeps its place, whatever index asks for.
    if (tiles.contains(uid))
        return false;
    // With three tiles, 0 to 2 insert before that tile; -1, 3 or more append.
    if (index >= 0 && index < tiles.size())
        tiles.insert(index, uid);
    else
        tiles.append(uid);
    return true;
}

bool DashboardTileList::remove(QStringList &tiles, const QString &uid)
{
    // Takes out every copy of the uid, and is false when there was none.
    return tiles.removeAll(uid) > 0;
}

bool DashboardTileList::moveUp(QStringList &tiles, const QString &uid)
{
    const int i = tiles.indexOf(uid);
    if (i < 0)
        return false;
    tiles.removeAll(uid);
    // The first tile wraps to the end: A, B, C becomes B, C, A. A sole tile lands where it was,
    // and the result is still true.
    if (i > 0)
        tiles.insert(qMin(i - 1, tiles.size()), uid);
    else
        tiles.append(uid);
    return true;
}

bool DashboardTileList::moveDown(QStringList &tiles, const QString &uid)
{
    const int i = tiles.indexOf(uid);
    if (i < 0)
        return false;
    tiles.removeAll(uid);
    // The size is read after the removal, so it equals i just when the uid stood last. Moving C in
    // A, B, C finds i = 2 and size 2, which gives C, A, B; moving A finds i = 0 and inserts at 1,
    // which gives B, A, C.
    if (i == tiles.size())
        tiles.insert(0, uid);
    else
        tiles.insert(qMin(i + 1, tiles.size()), uid);
    return true;
}
