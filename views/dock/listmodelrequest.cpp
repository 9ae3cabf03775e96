/*
 * Creates a new ActionModel on each call from the request's fields and the given database
 * connection; the fields go by position, so their order must match the constructor's.
 */
#include "views/dock/listmodelrequest.h"

#include "data/tasks/actionmodel.h"

ActionModel *ListModelRequest::build(QSqlDatabase db) const
{
    return new ActionModel(db, list, loadflag, search, from, till, aidflag, completedflag, structure, scopeProject,
                           scopeContext, sortOrder, authenticationLevel, inPlaceSubfolders, reviewScope,
                           durationMin, durationMax, repeatTemplates, recentlyCompleted, swimLane, limitRows,
                           searchFilters, grouping);
}
