/*
 * Builds the list models of the selection pickers and puts each on its picker item. The reset
 * methods share one path: find the picker by name, check the database, build a model parented to
 * the picker, configure it and pass it to handOver, which swaps it in and retires the one before.
 * Filter text goes into the constructor, so a changed filter means a new model;
 * refreshSubtasksOfSelector instead keeps the model already shown. With no picker or a closed
 * database, the reset methods leave the old list in place.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/db/kddbhelper.h"
#include "data/library/projectlistmodel.h"
#include "data/pickers/contextmodel.h"
#include "data/pickers/subtasksmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "views/map/documentnames.h"

#include <QQuickItem>

using namespace MapDocuments;

// The lists of the selection pickers: a fresh model for each request, set on
// the picker item named by the request.

namespace {

// The picker owns its newest model; the one it showed before goes once
// the new one is in place.
void handOver(QQuickItem *picker, const char *property, QObject *model)
{
    // Read before the property is overwritten, since afterwards the picker no longer leads to the
    // old model.
    QObject *previous = picker->property(property).value<QObject *>();
    picker->setProperty(property, QVariant::fromValue<QObject *>(model));
    // Only a model parented to this picker is retired; one owned elsewhere is left alone.
    // deleteLater waits for the event loop, so code still running on the old model, such as a call
    // made from one of its rows, can finish first.
    if (previous && previous != model && previous->parent() == picker)
        previous->deleteLater();
}

}

void AIActionMapWidget::resetProjectModelForSelector(const QString &selector, const QString &filter,
                                                     bool includeInbox, bool includeTopLevel)
{
    QQuickItem *picker = itemWithName(selector);
    const QSqlDatabase db = KDDBHelper::masterDatabase();
    // Checked before the allocation: the picker becomes the model's parent, and without one
    // nothing would own the model.
    if (!picker || !db.isOpen())
        return;
    auto *model = new ProjectListModel(db, _currentProjectUID, filter, 0, 0, ProjectListModel::ProjectPicker,
                                       QString(), includeInbox, includeTopLevel, picker);
    model->setPrivateCloudSyncController(_cloudSyncController);
    handOver(picker, PickerProject::kProjectModel, model);
}

// Ticks come from the current task, from nothing (choosing a parent, with
// a "Top Level" row) or from the shown project.
void AIActionMapWidget::resetContextModelForSelector(const QString &selector, const QString &contextType,
                                                     const QString &filter, bool displayForTask,
                                                     bool displayForParentSelection)
{
    QQuickItem *picker = itemWithName(selector);
    const QSqlDatabase db = KDDBHelper::masterDatabase();
    if (!picker || !db.isOpen())
        return;
    QString selected = _currentProjectUID;
    int mode = ContextModel::ProjectSelection;
    // The task flag wins when both flags are set: true and true gives the current task's ticks in
    // TaskSelection mode.
    if (displayForTask) {
        selected = currentUID();
        mode = ContextModel::TaskSelection;
    } else if (displayForParentSelection) {
        selected.clear();
        mode = ContextModel::ParentSelection;
    }
    auto *model = new ContextModel(db, selected, contextType, picker, mode, filter);
    // The project's setters refuse a shared project the user may only read;
    // its lists do too.
    if (mode == ContextModel::ProjectSelection)
        model->setLinksReadOnly(KDHelper::isProjectReadOnly(_model, false, selected));
    model->setDisplayDarkCheckboxes(true);
    if (_model)
        model->setSyncController(_model->privateCloudSyncController());
    handOver(picker, PickerContext::kContextModel, model);
    // Asked for last, when the mode, the sync controller and the checkbox style are set and the
    // picker already holds the model.
    model->setNeedsRefresh();
}

void AIActionMapWidget::resetSubtasksModelForSelector(const QString &selector, const QString &itemUID,
                                                      const QString &projectUID, const QString &text)
{
    QQuickItem *picker = itemWithName(selector);
    const QSqlDatabase db = KDDBHelper::masterDatabase();
    if (!picker || !db.isOpen())
        return;
    auto *model = new SubtasksModel(db, projectUID, itemUID, picker, text);
    model->setDisplayDarkCheckboxes(true);
    if (_model)
        model->setSyncController(_model->privateCloudSyncController());
    handOver(picker, PickerSubtasks::kSubtasksModel, model);
    model->setNeedsRefresh();
}

void AIActionMapWidget::refreshSubtasksOfSelector(const QString &selector)
{
    QQuickItem *picker = itemWithName(selector);
    // The cast gives null when the picker has no model yet or holds one of another type, so an
    // early call does nothing.
    auto *model = picker ? qobject_cast<SubtasksModel *>(picker->property(PickerSubtasks::kSubtasksModel).value<QObject *>())
                         : nullptr;
    if (model)
        model->refreshCompletions();
}

// The lanes of the inspected task's project.
void AIActionMapWidget::resetKanbanModelForSelector(const QString &selector, const QString &filter)
{
    QQuickItem *picker = itemWithName(selector);
    QQuickItem *inspector = itemWithName(MapExtInspector::kObject);
    const QSqlDatabase db = KDDBHelper::masterDatabase();
    if (!picker || !inspector || !db.isOpen())
        return;
    // The lanes follow the inspector's project, not _currentProjectUID, so a missing inspector
    // ends the call just as a missing picker does.
    const QString projectUID = inspector->property(TaskItem::kItemProjectUID).toString();
    auto *model = new ProjectListModel(db, projectUID, filter, 0, 0, ProjectListModel::SwimLanePicker, QString(),
                                       true, false, picker);
    model->setPrivateCloudSyncController(_cloudSyncController);
    handOver(picker, PickerKanban::kKanbanModel, model);
}

void AIActionMapWidget::filterDisplayContentBy(const QString &selector, const QString &contextType,
                                               const QString &text, bool displayForTask)
{
    // Parent selection is fixed to false, so the ticks come from the current task or, without
    // displayForTask, from the shown project.
    resetContextModelForSelector(selector, contextType, text, displayForTask, false);
}

void AIActionMapWidget::filterSubtasksDisplayContentBy(const QString &selector, const QString &itemUID,
                                                       const QString &projectUID, const QString &text)
{
    resetSubtasksModelForSelector(selector, itemUID, projectUID, text);
}
