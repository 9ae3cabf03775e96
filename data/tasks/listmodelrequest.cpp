#include "data/tasks/listmodelrequest.h"

#include "data/tasks/actionmodel.h"

#include <QSettings>

ActionModel *ListModelRequest::build(QSqlDatabase db) const
{
    return new ActionModel(db, *this);
}

int ListModelRequest::reviewScopeSetting()
{
    const QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    int bits = 0;
    if (settings.value(QStringLiteral("reviewScopeOnNextReviewDate"), 1).toInt() > 0)
        bits |= 1;
    if (settings.value(QStringLiteral("reviewScopeOnStartDate"), 1).toInt() > 0)
        bits |= 2;
    if (settings.value(QStringLiteral("reviewScopeOnDueDate"), 1).toInt() > 0)
        bits |= 4;
    return bits;
}
