#pragma once

#include <QString>

// Fixed uids of the lists, group rows, lanes, scope values and placeholders
// that are not database records. They stand where a record uid would stand:
// as the list of a task model, the uid column of a group row, a scope-bar
// value, a kanban lane, a task's project or parent.
namespace SpecialLists {

// Lists of the task model. Only the three GLOBAL ones are aiprojects rows.
inline const QString GlobalInbox = QStringLiteral("GLOBAL INBOX");
inline const QString GlobalCompleted = QStringLiteral("GLOBAL COMPLETED");
inline const QString GlobalDeleted = QStringLiteral("GLOBAL DELETED");
inline const QString InternalProjectDashboard = QStringLiteral("INTERNAL PROJECT DASHBOARD");
inline const QString InternalReviewNextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
inline const QString InternalReviewToday = QStringLiteral("INTERNAL REVIEW TODAY");
inline const QString InternalReviewTomorrow = QStringLiteral("INTERNAL REVIEW TOMORROW");
inline const QString InternalReviewPlus2Days = QStringLiteral("INTERNAL REVIEW +2 DAYS");
inline const QString InternalReviewThisWeek = QStringLiteral("INTERNAL REVIEW THIS WEEK");
inline const QString InternalReviewOverdue = QStringLiteral("INTERNAL REVIEW OVERDUE");
inline const QString InternalReviewSomeday = QStringLiteral("INTERNAL REVIEW SOMEDAY");
inline const QString InternalReviewNextWeek = QStringLiteral("INTERNAL REVIEW NEXT WEEK");
inline const QString InternalReviewDuration = QStringLiteral("INTERNAL REVIEW DURATION");
inline const QString InternalReviewFlagged = QStringLiteral("INTERNAL REVIEW FLAGGED");
inline const QString InternalReviewImportant = QStringLiteral("INTERNAL REVIEW IMPORTANT");
inline const QString InternalReviewUrgent = QStringLiteral("INTERNAL REVIEW URGENT");
inline const QString InternalReviewUrgentAndImportant = QStringLiteral("INTERNAL REVIEW URGENT AND IMPORTANT");
inline const QString InternalReviewPriority = QStringLiteral("INTERNAL REVIEW PRIORITY");
inline const QString InternalReviewRepeating = QStringLiteral("INTERNAL REVIEW REPEATING");
inline const QString InternalReviewEverything = QStringLiteral("INTERNAL REVIEW EVERYTHING");

// Group rows of the task tree (column 2 of the row).
inline const QString InternalGroupingHeader = QStringLiteral("INTERNAL GROUPING HEADER");
inline const QString InternalSectionHeader = QStringLiteral("INTERNAL SECTION HEADER");
inline const QString InternalRepeatingTasks = QStringLiteral("INTERNAL REPEATING TASKS");
inline const QString InternalRecentlyCompleted = QStringLiteral("INTERNAL RECENTLY COMPLETED");
// Column 3 of the repeat templates group.
inline const QString NoProjectUID = QStringLiteral("NOPROJECTUID");

// Group rows and parents of the library tree.
inline const QString GlobalReview = QStringLiteral("GLOBAL REVIEW");
inline const QString InternalReviewMore = QStringLiteral("INTERNAL REVIEW MORE");
inline const QString InternalQuickAccess = QStringLiteral("INTERNAL QUICK ACCESS");
inline const QString InternalJoinedProjects = QStringLiteral("INTERNAL JOINED PROJECTS");
inline const QString InternalArchives = QStringLiteral("INTERNAL ARCHIVES");
inline const QString InternalProjects = QStringLiteral("INTERNAL PROJECTS");
inline const QString InternalContexts = QStringLiteral("INTERNAL CONTEXTS");
inline const QString InternalFocus = QStringLiteral("INTERNAL FOCUS");
// Followed by a uid: the list of the library's manual positions.
inline const QString ProjectSortPrefix = QStringLiteral("PSORT ");
inline const QString ContextSortPrefix = QStringLiteral("CSORT ");

// Kanban lanes.
inline const QString InternalSwimlaneBacklog = QStringLiteral("INTERNAL SWIMLANE BACKLOG");
inline const QString InternalAddList = QStringLiteral("INTERNAL ADD LIST");

// Scope-bar values.
inline const QString InternalDisplayAll = QStringLiteral("INTERNAL DISPLAY ALL");
inline const QString InternalDisplayNone = QStringLiteral("INTERNAL DISPLAY NONE");

// Quick filters of the library (setting QuickAccessLoader).
inline const QString QuickFlagged = QStringLiteral("QUICK_FLAGGED");
inline const QString QuickRed = QStringLiteral("QUICK_RED");
inline const QString QuickYellow = QStringLiteral("QUICK_YELLOW");
inline const QString QuickUpcoming = QStringLiteral("QUICK_UPCOMING");
inline const QString QuickRunning = QStringLiteral("QUICK_RUNNING");
inline const QString QuickOverdue = QStringLiteral("QUICK_OVERDUE");

// The task uid under which quick add keeps its context links.
inline const QString QuickAddTemp = QStringLiteral("QUICK ADD TEMP");

// Completion statistics panels of the dashboard; as lists they select nothing.
inline const QString InternalReviewCompstatsDaily = QStringLiteral("INTERNAL REVIEW COMPSTATS DAILY");
inline const QString InternalReviewCompstatsWeekly = QStringLiteral("INTERNAL REVIEW COMPSTATS WEEKLY");
inline const QString InternalReviewCompstatsCurrentWeek = QStringLiteral("INTERNAL REVIEW COMPSTATS CURRENT WEEK");
inline const QString InternalReviewCompstatsCurrentMonth = QStringLiteral("INTERNAL REVIEW COMPSTATS CURRENT MONTH");
inline const QString InternalReviewCompstatsCurrentQuarter
    = QStringLiteral("INTERNAL REVIEW COMPSTATS CURRENT QUARTER");
inline const QString InternalReviewCompstatsCurrentYear = QStringLiteral("INTERNAL REVIEW COMPSTATS CURRENT YEAR");
inline const QString InternalReviewCompstatsLastYear = QStringLiteral("INTERNAL REVIEW COMPSTATS LAST YEAR");

// Followed by a number: a day header row of the calendar model.
inline const QString InternalReviewDayPrefix = QStringLiteral("INTERNAL REVIEW DAY ");

// Begins with "INTERNAL" (case-sensitive).
bool isInternal(const QString &uid);
// Begins with "GLOBAL" or "INTERNAL": a list that exists without a project
// record, has no parent and cannot be renamed.
bool isBuiltInList(const QString &uid);
// The review perspectives served by a date window (Next Actions included).
bool isDatePerspective(const QString &uid);
// The list an identifier of older versions stands for today; any other uid
// comes back unchanged.
QString currentListForOlderIdentifier(const QString &uid);

}
