/*
 * Supplies the fixed sets of tile uids and edits a tile list that the caller owns. The editing
 * methods change the list in place and keep no state, so storing and redrawing are left to the
 * caller, who acts on the returned bool. Uids are compared as exact strings, which ties the
 * default list, the inspector's table and the stored lists together.
 */
#include "views/map/panels/dashboardtilelist.h"

#include "views/map/documentnames.h"

using namespace MapDocuments;

QStringList DashboardTileList::defaultTiles()
{
    // The order here is the order of the tiles on a dashboard not stored before. The strings end
    // up in the settings, so a changed spelling would no longer match lists already saved.
    return {QStringLiteral("INTERNAL REVIEW COMPSTATS DAILY"), QStringLiteral("INTERNAL REVIEW COMPSTATS WEEKLY"),
            QStringLiteral("INTERNAL REVIEW OVERDUE"), QStringLiteral("INTERNAL REVIEW TODAY"),
            QStringLiteral("INTERNAL REVIEW THIS WEEK")};
}

const QVector<DashboardTileList::InspectorBox> &DashboardTileList::inspectorBoxes()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The property names are held as bare pointers and must live as long.
    static const QVector<InspectorBox> boxes = {
        {QStringLiteral("GLOBAL INBOX"), MapExtDashboardSettingsInspector::kDisplayInbox},
        {QStringLiteral("INTERNAL REVIEW OVERDUE"), MapExtDashboardSettingsInspector::kDisplayOverdue},
        {QStringLiteral("INTERNAL REVIEW TODAY"), MapExtDashboardSettingsInspector::kDisplayToday},
        {QStringLiteral("INTERNAL REVIEW THIS WEEK"), MapExtDashboardSettingsInspector::kDisplayThisWeek},
        {QStringLiteral("INTERNAL REVIEW FLAGGED"), MapExtDashboardSettingsInspector::kDisplayFlagged},
        {QStringLiteral("INTERNAL REVIEW IMPORTANT"), MapExtDashboardSettingsInspector::kDisplayImportant},
        {QStringLiteral("INTERNAL REVIEW URGENT"), MapExtDashboardSettingsInspector::kDisplayUrgent},
        {QStringLiteral("INTERNAL REVIEW URGENT AND IMPORTANT"),
         MapExtDashboardSettingsInspector::kDisplayUrgentAndImportant},
        {QStringLiteral("INTERNAL REVIEW SOMEDAY"), MapExtDashboardSettingsInspector::kDisplaySomeday},
        {QStringLiteral("INTERNAL REVIEW EVERYTHING"), MapExtDashboardSettingsInspector::kDisplayEverything},
        {QStringLiteral("INTERNAL REVIEW PRIORITY"), MapExtDashboardSettingsInspector::kDisplayPriority},
        {QStringLiteral("INTERNAL REVIEW COMPSTATS DAILY"),
         MapExtDashboardSettingsInspector::kDisplayStatsCompletionDaily},
        {QStringLiteral("INTERNAL REVIEW COMPSTATS WEEKLY"),
         MapExtDashboardSettingsInspector::kDisplayStatsCompletionWeekly},
        {QStringLiteral("INTERNAL REVIEW COMPSTATS LAST YEAR"),
         MapExtDashboardSettingsInspector::kDisplayStatsCompletionLastYear},
        {QStringLiteral("INTERNAL REVIEW COMPSTATS CURRENT YEAR"),
         MapExtDashboardSettingsInspector::kDisplayStatsCompletionCurrentYear},
        {QStringLiteral("INTERNAL REVIEW COMPSTATS CURRENT QUARTER"),
         MapExtDashboardSettingsInspector::kDisplayStatsCompletionCurrentQuarter},
        {QStringLiteral("INTERNAL REVIEW COMPSTATS CURRENT MONTH"),
         MapExtDashboardSettingsInspector::kDisplayStatsCompletionCurrentMonth},
        {QStringLiteral("INTERNAL REVIEW COMPSTATS CURRENT WEEK"),
         MapExtDashboardSettingsInspector::kDisplayStatsCompletionCurrentWeek},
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
    // Refusing a uid already listed keeps the entries unique, which the moves by first position
    // build on.
    if (tiles.contains(uid))
        return false;
    if (index >= 0 && index < tiles.size())
        tiles.insert(index, uid);
    else
        tiles.append(uid);
    return true;
}

bool DashboardTileList::remove(QStringList &tiles, const QString &uid)
{
    // Takes out every copy, should a stored list hold the uid twice.
    return tiles.removeAll(uid) > 0;
}

bool DashboardTileList::moveUp(QStringList &tiles, const QString &uid)
{
    // The place must be read before the removal loses it. In A, B, C, moving C up finds 2, leaves
    // A, B and inserts at 1: A, C, B. Moving A up finds 0 and appends: B, C, A.
    const int i = tiles.indexOf(uid);
    if (i < 0)
        return false;
    tiles.removeAll(uid);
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
    // The list is already one shorter here, so equality means the uid was last: C in A, B, C has i
    // = 2 and size 2 and goes to the front. A has i = 0 and goes in at 1: B, A, C.
    if (i == tiles.size())
        tiles.insert(0, uid);
    else
        tiles.insert(qMin(i + 1, tiles.size()), uid);
    return true;
}
