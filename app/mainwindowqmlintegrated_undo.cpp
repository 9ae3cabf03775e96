#include "app/mainwindowqmlintegrated.h"

#include "data/db/kddebugstream.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/taskcompletion.h"
#include "data/tasks/taskmoves.h"
#include "views/undoredoobject.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QTimer>

// Undo and Redo of the commands the list and scene controllers record: a
// task to or from the Trash, completed or reopened, a new review date or
// duration, one or several new parents, a card in another lane.

namespace {
// Records deleted by their producer are dropped, never dereferenced.
void dropDangling(QList<QPointer<UndoRedoObject>> &stack)
{
    stack.removeAll(QPointer<UndoRedoObject>());
}
}

void MainWindowQMLIntegrated::gotNewUndoObject(UndoRedoObject *event)
{
    kdDebug() << "MainWindowQMLIntegrated::gotNewUndoObject";
    if (!event)
        return;
    m_undoStack << event;
    // What was undone before this command cannot be redone over it.
    m_redoStack.clear();
    updateMenuEdit();
}

bool MainWindowQMLIntegrated::canUndo() const
{
    return !m_undoStack.isEmpty() && m_undoStack.count(QPointer<UndoRedoObject>()) < m_undoStack.size();
}

bool MainWindowQMLIntegrated::canRedo() const
{
    return !m_redoStack.isEmpty() && m_redoStack.count(QPointer<UndoRedoObject>()) < m_redoStack.size();
}

void MainWindowQMLIntegrated::clearUndoStacks()
{
    m_undoStack.clear();
    m_redoStack.clear();
    updateMenuEdit();
}

// While one task's text is being edited, Undo and Redo belong to its editor.
void MainWindowQMLIntegrated::undo()
{
    kdDebug() << "MainWindowQMLIntegrated::undo";
    if (isEditingOneTask())
        sceneController()->undoText();
    else
        moveRecord(m_undoStack, m_redoStack, true);
}

void MainWindowQMLIntegrated::redo()
{
    kdDebug() << "MainWindowQMLIntegrated::redo";
    if (isEditingOneTask())
        sceneController()->redoText();
    else
        moveRecord(m_redoStack, m_undoStack, false);
}

// The top record of from is applied (reversed for Undo) and goes to to; a
// record whose write fails stays where it is.
void MainWindowQMLIntegrated::moveRecord(QList<QPointer<UndoRedoObject>> &from,
                                         QList<QPointer<UndoRedoObject>> &to, bool reverse)
{
    dropDangling(from);
    if (!from.isEmpty()) {
        UndoRedoObject *record = from.last();
        if (applyRecord(*record, reverse)) {
            from.removeLast();
            to << record;
        }
        if (selectedLibraryUID() == QLatin1String("INTERNAL PROJECT DASHBOARD"))
            QTimer::singleShot(10, this, &MainWindowQMLIntegrated::reloadCurrentProjectSelection);
    }
    updateMenuEdit();
}

bool MainWindowQMLIntegrated::applyRecord(const UndoRedoObject &record, bool reverse)
{
    ActionModel *model = m_actionDockWidget ? m_actionDockWidget->model() : nullptr;
    if (!model)
        return false;
    const QString uid = record.uid();
    const QVariant value = reverse ? record.oldValue() : record.newValue();
    bool written = true;
    switch (record.action()) {
    case UndoRecordKind::Trash:
        written = value.toString() == QLatin1String("1") ? m_actionDockWidget->deleteItemWithUID(uid)
                                                          : m_actionDockWidget->undoDeleteItemWithUID(uid);
        break;
    case UndoRecordKind::Completion:
        if (record.extra().type() == QVariant::Map)
            written = applyChainCompletion(*model, record, reverse);
        else if (value.toString().isEmpty())
            written = model->uncompleteItem(uid);
        else if (reverse)
            written = model->completeItem(uid, value.toString()); // the recorded date comes back
        else
            written = model->checkAndMarkAsCompleted(uid);
        break;
    case UndoRecordKind::DateOrDuration:
        if (record.field() == QLatin1String("review_dt"))
            written = model->setReviewDateForUID(value.toString(), uid);
        else if (record.field() == QLatin1String("duration"))
            written = model->setDurationForUID(value.toString(), uid);
        else
            return true;
        break;
    case UndoRecordKind::Parent:
        written = applyParents(*model, {value.toString()}, {uid},
                               reverse ? record.oldProjectUIDs() : record.newProjectUIDs());
        break;
    case UndoRecordKind::Lane:
        written = model->setSwimLaneForTaskUID(value.toString(), uid);
        break;
    case UndoRecordKind::Parents:
        written = applyParents(*model, (reverse ? record.oldValue() : record.extra()).toStringList(),
                               record.newValue().toStringList(),
                               reverse ? record.oldProjectUIDs() : record.newProjectUIDs());
        break;
    default:
        return true;
    }
    // A trash change reloads the project it touches itself; the list shown
    // reloads here only when it still holds the model written through.
    if (m_actionDockWidget->model() == model)
        m_actionDockWidget->reloadWithFilterApplied(true, true);
    if (written)
        recountAfter(record);
    return written;
}

// The library counts what the record's tasks left and joined; a trash
// change recounts its lists itself.
void MainWindowQMLIntegrated::recountAfter(const UndoRedoObject &record)
{
    if (record.action() == UndoRecordKind::Trash)
        return;
    QStringList projects = record.oldProjectUIDs() + record.newProjectUIDs();
    if (record.action() == UndoRecordKind::Completion)
        projects << QStringLiteral("GLOBAL COMPLETED");
    projects.removeDuplicates();
    projects.removeAll(QString());
    itemCountInCurrentListChanged(record.action() == UndoRecordKind::Parents ? QString() : record.uid(), QString());
    for (const QString &project : qAsConst(projects))
        itemCountInCurrentListChanged(QString(), project);
}

// A task reopened with its completed parents: each comes back with its own
// completion date on Undo, and all reopen again on Redo, in one write.
bool MainWindowQMLIntegrated::applyChainCompletion(ActionModel &model, const UndoRedoObject &record, bool reverse)
{
    QVariantMap completions = record.extra().toMap();
    if (!reverse) {
        for (auto it = completions.begin(); it != completions.end(); ++it)
            it.value() = QString();
    }
    completions.insert(record.uid(), reverse ? record.oldValue() : record.newValue());
    return TaskCompletion(&model).setCompletions(completions).written;
}

// Lists of different lengths name no pairs and change nothing. A task that
// changes project takes its subtasks along; the record is written whole or
// not at all.
bool MainWindowQMLIntegrated::applyParents(ActionModel &model, const QStringList &parents, const QStringList &items,
                                           const QStringList &projects)
{
    return TaskMoves(&model).applyParents(parents, items, projects).written;
}
