/*
 * Builds the id lists for a manual order in memory, with no database access, so callers do the
 * reading and storing.
 */
#include "data/tasks/droporders.h"

#include "data/tasks/speciallists.h"

#include <QSet>

QStringList DropOrders::cardOrder(const QStringList &shownOrder, const QStringList &shownCards,
                                  const QStringList &storedOrder)
{
    QStringList order = shownOrder;
    QSet<QString> taken(shownOrder.begin(), shownOrder.end());
    // Shown order A, C with shown cards A, B, C and stored B, D, A gives A, C, D: B is taken
    // without being placed.
    for (const QString &uid : shownCards)
        taken.insert(uid);
    for (const QString &uid : storedOrder) {
        if (!uid.isEmpty() && !taken.contains(uid)) {
            order << uid;
            taken.insert(uid);
        }
    }
    return order;
}

QStringList DropOrders::laneOrder(const QStringList &boardOrder)
{
    QStringList lanes;
    for (const QString &uid : boardOrder) {
        if (!uid.isEmpty() && uid != SpecialLists::InternalSwimlaneBacklog && uid != SpecialLists::InternalAddList)
            lanes << uid;
    }
    return lanes;
}
