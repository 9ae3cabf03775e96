#include "data/tasks/taskfieldwrites.h"

#include "data/db/sqltransaction.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"

#include <memory>

TaskFieldWrites::TaskFieldWrites(QAbstractItemModel *model)
    : m_model(model)
{
}

TaskFieldWrites::Outcome TaskFieldWrites::write(const QModelIndexList &rows, const QString &field,
                                                const QVariant &value)
{
    return write(rows, field, [&value](const QModelIndex &) { return value; });
}

// Rows of other models are not ours to write. A value the model refuses
// leaves its row out; a failed statement fails the transaction and with it
// every row.
TaskFieldWrites::Outcome TaskFieldWrites::write(const QModelIndexList &rows, const QString &field,
                                                const ValueFor &valueFor)
{
    Outcome outcome;
    if (!m_model || rows.isEmpty())
        return outcome;
    const int column = ActionModel::getColumnIndexForField(field);
    auto *tasks = qobject_cast<ActionModel *>(m_model.data());
    std::unique_ptr<SqlTransaction> transaction;
    if (tasks) {
        transaction = std::make_unique<SqlTransaction>(tasks->database());
        if (!transaction->isActive())
            return outcome;
    }
    QHash<QString, bool> readOnlyProjects;
    for (const QModelIndex &row : rows) {
        // A write may end the model's life.
        if (!m_model)
            break;
        if (row.model() != m_model)
            continue;
        const QString uid = row.sibling(row.row(), ActionModel::UIDColumn).data().toString();
        if (isReadOnly(uid, readOnlyProjects))
            continue;
        const QModelIndex cell = row.sibling(row.row(), column);
        const QVariant before = cell.data(Qt::EditRole);
        if (!m_model->setData(cell, valueFor(cell), Qt::EditRole))
            continue;
        outcome.rows << row;
        outcome.uids << uid;
        outcome.oldValues << before;
    }
    outcome.written = !transaction || transaction->commit();
    if (!outcome.written && m_model) {
        // The rows show what is stored.
        for (const QPersistentModelIndex &row : qAsConst(outcome.rows))
            tasks->reloadItemAtIndex(row);
    }
    return outcome;
}

// By the task's stored project, whatever list shows the row.
bool TaskFieldWrites::isReadOnly(const QString &uid, QHash<QString, bool> &readOnlyProjects) const
{
    auto *tasks = qobject_cast<ActionModel *>(m_model.data());
    if (!tasks)
        return false;
    const QString project = tasks->getProjectUIDForUID(uid);
    if (!readOnlyProjects.contains(project))
        readOnlyProjects.insert(project, !project.isEmpty() && KDHelper::isProjectReadOnly(tasks, false, project));
    return readOnlyProjects.value(project);
}
