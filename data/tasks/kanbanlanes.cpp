/*
 * Carries out lane and card changes on the board, each operation as one SqlTransaction on the
 * model's database. An operation opens the transaction, makes its model calls as long as they
 * succeed, commits, and only then sets written. On failure it returns a default Outcome, so ids
 * gathered up to that point do not reach the caller. The helpers writeCardOrder and completeTasks
 * open no transaction themselves and rely on the one their caller holds.
 */
#include "data/tasks/kanbanlanes.h"

#include "data/db/sqltransaction.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/droporders.h"
#include "data/tasks/speciallists.h"
#include "data/tasks/taskcompletion.h"

KanbanLanes::KanbanLanes(ActionModel *model)
    : m_model(model)
{
}

// The stored order of a lane is replaced as a whole: the old rows go and
// one row per card is written.
bool KanbanLanes::writeCardOrder(const QString &laneUID, const QStringList &uids)
{
    return m_model->removeManualSortingForSwimLane(laneUID, m_model->currentProjectUID())
        && m_model->saveManualSortOrderInSwimLane(laneUID, uids);
}

// Part of the caller's transaction: the completion joins it.
bool KanbanLanes::completeTasks(const QStringList &uids, Outcome &outcome)
{
    const TaskCompletion::Outcome completed = TaskCompletion(m_model).completeTasks(uids);
    // The ids are added even if the completion reports failure, so a caller that gets false has to
    // drop the whole outcome.
    outcome.tasks += completed.uids;
    return completed.written;
}

KanbanLanes::Outcome KanbanLanes::removeLane(const QString &laneUID, const QString &projectUID, LaneTasks tasks)
{
    Outcome outcome;
    SqlTransaction transaction(m_model->database());
    if (!transaction.isActive())
        return {};
    // Read before the lane is removed, because the tasks are found through their lane.
    const QStringList uids = m_model->getItemsUIDListForSwimLaneInProject(laneUID, projectUID);
    if (tasks == LaneTasks::Complete) {
        if (!completeTasks(uids, outcome))
            return {};
    } else {
        for (const QString &uid : uids) {
            if (uid.isEmpty())
                continue;
            // Tasks that are not completed get an empty lane id, so none of them still names the
            // lane when it goes.
            if (!m_model->setSwimLaneForTaskUID(QString(), uid))
                return {};
            outcome.tasks << uid;
        }
    }
    if (!m_model->removeSwimLaneForSwimLaneUID(laneUID) || !transaction.commit())
        return {};
    outcome.lanes << laneUID;
    outcome.written = true;
    return outcome;
}

KanbanLanes::Outcome KanbanLanes::completeLaneTasks(const QString &laneUID, const QString &projectUID)
{
    Outcome outcome;
    SqlTransaction transaction(m_model->database());
    if (!transaction.isActive()
        || !completeTasks(m_model->getItemsUIDListForSwimLaneInProject(laneUID, projectUID), outcome)
        || !transaction.commit())
        return {};
    outcome.written = true;
    return outcome;
}

KanbanLanes::Outcome KanbanLanes::writeLaneOrder(const QString &projectUID, const QStringList &boardOrder)
{
    Outcome outcome;
    SqlTransaction transaction(m_model->database());
    if (!transaction.isActive() || !m_model->removeManualSortingForSwimLanesInProject(projectUID))
        return {};
    outcome.lanes = DropOrders::laneOrder(boardOrder);
    // Places count the filtered list, so they have no gaps: backlog, A, add-list, B stores A at 0
    // and B at 1.
    for (int i = 0; i < outcome.lanes.size(); ++i) {
        if (!m_model->saveSwimLaneSortOrderInProject(outcome.lanes.at(i), QString(), projectUID, i))
            return {};
    }
    if (!transaction.commit())
        return {};
    outcome.written = true;
    return outcome;
}

// A lane keeps the stored places of the tasks it did not show (hidden by a
// search, a filter or completion) after the cards it showed.
KanbanLanes::Outcome KanbanLanes::dropCards(const QString &projectUID, const QVector<LaneCards> &lanes)
{
    Outcome outcome;
    SqlTransaction transaction(m_model->database());
    if (!transaction.isActive())
        return {};
    for (const LaneCards &lane : lanes) {
        // The backlog is not skipped here: its cards can be ordered, although laneOrder gives it
        // no place among the lanes.
        if (lane.laneUID.isEmpty() || lane.laneUID == SpecialLists::InternalAddList)
            continue;
        // Looked up before the move, which would overwrite the answer.
        const QString from = m_model->getSwimLaneUIDForTaskUID(lane.placed);
        if (!lane.placed.isEmpty() && from != lane.laneUID) {
            if (!m_model->setSwimLaneForTaskUID(lane.laneUID, lane.placed))
                return {};
            // Both lists grow together, so fromLanes at an index is the old lane of the task at
            // that index. A card dropped within its own lane adds to neither.
            outcome.tasks << lane.placed;
            outcome.fromLanes << from;
        }
        const QStringList order = DropOrders::cardOrder(
            lane.order, lane.shown, m_model->getManualSortOrderInSwimLane(lane.laneUID, projectUID));
        if (!writeCardOrder(lane.laneUID, order))
            return {};
        outcome.lanes << lane.laneUID;
    }
    if (!transaction.commit())
        return {};
    outcome.written = true;
    return outcome;
}

// The order written holds every card the lane shows with the new task, so
// the new card stays where it was made.
KanbanLanes::Outcome KanbanLanes::addTask(const QString &laneUID, const QString &projectUID, const QString &title,
                                          const ShowLane &showLane)
{
    Outcome outcome;
    SqlTransaction transaction(m_model->database());
    if (!transaction.isActive())
        return {};
    outcome.createdTask = m_model->addTaskInSwimLane(laneUID, projectUID, title, QString());
    if (outcome.createdTask.isEmpty())
        return {};
    outcome.tasks << outcome.createdTask;
    // Asked only after the task exists, so the cards it fills in can include the new id. Without a
    // callback no order is written and lanes stays empty.
    if (showLane) {
        QStringList cards;
        if (!showLane(cards))
            return {};
        // cardOrder copies its first list unfiltered, so empty ids have to go here.
        cards.removeAll(QString());
        // The same list serves as order and as shown cards, so nothing counts as dragged away:
        // cards A, new, B with stored B, H, A gives A, new, B, H.
        const QStringList order
            = DropOrders::cardOrder(cards, cards, m_model->getManualSortOrderInSwimLane(laneUID, projectUID));
        if (!writeCardOrder(laneUID, order))
            return {};
        outcome.lanes << laneUID;
    }
    if (!transaction.commit())
        return {};
    outcome.written = true;
    return outcome;
}
