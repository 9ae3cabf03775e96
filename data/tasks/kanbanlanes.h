#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class ActionModel;

// The board's writes that touch several rows: removing a lane, completing
// its tasks, the lane order, card drops and a task added in a lane. Each
// call is one transaction on the board model's database; the change log
// and the hand-over to sync come from the model's own writes, so sync
// hears of nothing that was rolled back.
class KanbanLanes
{
public:
    struct Outcome
    {
        bool written = false;
        // The tasks the action took along: moved out of or into a lane,
        // completed, or the new one.
        QStringList tasks;
        // A card drop: the lane each task of tasks came from (empty: the
        // backlog).
        QStringList fromLanes;
        // Lanes whose stored order was rewritten, or the removed lane.
        QStringList lanes;
        QString createdTask;
    };

    // What becomes of the tasks of a removed lane.
    enum class LaneTasks { ToBacklog, Complete };

    // One lane as a card drop leaves it.
    struct LaneCards
    {
        QString laneUID;
        // The cards in their new order, as the lane shows them.
        QStringList order;
        // Every card the lane showed, the dragged one included.
        QStringList shown;
        // The dropped task when it lands in this lane.
        QString placed;
    };

    // Shows the lane with the new task and tells its cards in order; false
    // drops the add.
    using ShowLane = std::function<bool(QStringList &cards)>;

    explicit KanbanLanes(ActionModel *model);

    Outcome removeLane(const QString &laneUID, const QString &projectUID, LaneTasks tasks);
    Outcome completeLaneTasks(const QString &laneUID, const QString &projectUID);
    // The project's lanes in the order of the board; the backlog and the
    // add-list lane have no stored place.
    Outcome writeLaneOrder(const QString &projectUID, const QStringList &boardOrder);
    Outcome dropCards(const QString &projectUID, const QVector<LaneCards> &lanes);
    // Without showLane only the task is written.
    Outcome addTask(const QString &laneUID, const QString &projectUID, const QString &title,
                    const ShowLane &showLane);

private:
    bool writeCardOrder(const QString &laneUID, const QStringList &uids);
    bool completeTasks(const QStringList &uids, Outcome &outcome);

    ActionModel *m_model;
};
