#pragma once

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>

class ActionModel;

// A task row kept while the user answers a question in a nested event
// loop: meanwhile the list may be read again, its rows moved, or its model
// released for a new one. The row is kept by its model and uid and found
// again after the answer; a task gone by then is no row.
class HeldRow
{
public:
    explicit HeldRow(const QModelIndex &row);

    const QString &uid() const { return m_uid; }
    // Null once the list has released the model.
    ActionModel *model() const;
    // The task's row now; invalid when the model or the task is gone.
    QModelIndex resolve() const;

private:
    QPointer<ActionModel> m_model;
    QString m_uid;
    // Kept through moves and inserts, not through a reset.
    QPersistentModelIndex m_row;
};
