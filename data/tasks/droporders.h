#pragma once

#include <QStringList>

// The manual orders a drop on the kanban board writes.
class DropOrders
{
public:
    // A lane's new task order: the cards as the drop shows them, then the
    // stored ones the lane did not show (hidden by a search, a task-type
    // filter or completion) in their old relative order. A task shown in
    // the lane but not in shownOrder (the card dragged away) is left out.
    static QStringList cardOrder(const QStringList &shownOrder, const QStringList &shownCards,
                                 const QStringList &storedOrder);

    // A project's new lane order: the project lanes of boardOrder, without
    // the backlog and the add-list lane.
    static QStringList laneOrder(const QStringList &boardOrder);
};
