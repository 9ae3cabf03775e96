/*
 * Compares list requests by value, turns one into a new model, and packs three review settings
 * into the bits of a review scope.
 */
#include "data/tasks/listmodelrequest.h"

#include "data/tasks/actionmodel.h"

#include <QSettings>

bool ListModelRequest::operator==(const ListModelRequest &other) const
{
    // A field added to the struct must be added here too, or requests that differ only in it
    // compare equal. The dates compare as moments, so one instant written in two time zones is
    // equal.
    return list == other.list && loadflag == other.loadflag && search == other.search && from == other.from
        && till == other.till && aidflag == other.aidflag && completedflag == other.completedflag
        && structure == other.structure && scopeProject == other.scopeProject && scopeContext == other.scopeContext
        && sortOrder == other.sortOrder && authenticationLevel == other.authenticationLevel
        && inPlaceSubfolders == other.inPlaceSubfolders && reviewScope == other.reviewScope
        && durationMin == other.durationMin && durationMax == other.durationMax
        && repeatTemplates == other.repeatTemplates && recentlyCompleted == other.recentlyCompleted
        && swimLane == other.swimLane && limitRows == other.limitRows && searchFilters == other.searchFilters
        && grouping == other.grouping;
}

ActionModel *ListModelRequest::build(QSqlDatabase db) const
{
    return new ActionModel(db, *this);
}

int ListModelRequest::reviewScopeSetting()
{
    const QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    int bits = 0;
    // A missing key reads as 1 and sets its bit; zero, a negative number or text that is no number
    // leaves it clear. With only the start date set to 0 the result is 1 + 4 = 5.
    if (settings.value(QStringLiteral("reviewScopeOnNextReviewDate"), 1).toInt() > 0)
        bits |= 1;
    if (settings.value(QStringLiteral("reviewScopeOnStartDate"), 1).toInt() > 0)
        bits |= 2;
    if (settings.value(QStringLiteral("reviewScopeOnDueDate"), 1).toInt() > 0)
        bits |= 4;
    return bits;
}
