#include "views/map/aiactionmapwidget.h"

#include "data/db/connectionwatch.h"
#include "data/db/kddbhelper.h"
#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "sync/aicloudlogininspectorhandler.h"
#include "views/map/documentnames.h"

#include <QItemSelectionModel>
#include <QQuickItem>
#include <QTimer>

using namespace MapDocuments;

// The model hand-over, the reload dispatch and the builders it reaches.

namespace {
const int kStyleSwitchReloadDelay = 50;
const int kInvalidIndexReloadDelay = 100;
const int kDeferredTwinDelay = 50;
}

void AIActionMapWidget::setModel(ActionModel *model, bool restore)
{
    if (_model) {
        disconnect(_model, &QAbstractItemModel::dataChanged, this, &AIActionMapWidget::modelDataChanged);
        disconnect(_model, &QAbstractItemModel::layoutChanged, this, &AIActionMapWidget::layoutChanged);
        disconnect(_model, &QAbstractItemModel::modelReset, this, &AIActionMapWidget::forgetNodeIndexes);
        disconnect(_model, &QAbstractItemModel::modelReset, this, &AIActionMapWidget::tellHiddenByProtection);
    }
    if (model) {
        connect(model, &QAbstractItemModel::dataChanged, this, &AIActionMapWidget::modelDataChanged);
        connect(model, &QAbstractItemModel::layoutChanged, this, &AIActionMapWidget::layoutChanged);
        connect(model, &QAbstractItemModel::modelReset, this, &AIActionMapWidget::forgetNodeIndexes);
        connect(model, &QAbstractItemModel::modelReset, this, &AIActionMapWidget::tellHiddenByProtection);
    }
    _model = model;
    tellHiddenByProtection();
    m_fieldTextOfModel = searchText();
    _cloudLoginHandler->setModel(model);
    replaceSelectionModel();
    applyCollapseDefaults();
    reloadFromModel(model, restore);
}

// The container says how many tasks the list hides by their level, and
// offers to unlock them; the dashboard's panels are lists of their own.
void AIActionMapWidget::tellHiddenByProtection()
{
    if (!_sceneRoot)
        return;
    const bool ownList = _model && _model->currentProjectUID() != SpecialLists::InternalProjectDashboard;
    setOnItem(_sceneRoot, MapExtContainer::kHiddenByProtection, ownList ? _model->countHiddenByProtection() : 0);
}

void AIActionMapWidget::replaceSelectionModel()
{
    _selectionModel = _model ? new QItemSelectionModel(_model, _model) : nullptr;
}

// The collapse state starts over with every model: Next Steps shows its
// days closed, every other list its Recently Completed groups.
void AIActionMapWidget::applyCollapseDefaults()
{
    itemsCollapseReset();
    if (_model && _model->currentProjectUID() == SpecialLists::InternalReviewNextSteps)
        itemsCollapseAll();
    else
        itemsCollapseRecentlyCompleted();
}

bool AIActionMapWidget::searchIsActive() const
{
    return _model && !_model->searchString().isEmpty();
}

void AIActionMapWidget::reloadFromModel(ActionModel *model, bool restore)
{
    if (_startupPrepIsRunning)
        return;
    setInDragModeForContainer(false);
    // A search shows its result as a task map in every style.
    if (!searchIsActive()) {
        if (_currentProjectUID == SpecialLists::InternalProjectDashboard) {
            reloadDashboard();
            return;
        }
        if (_mapStyle == ViewStyle::Kanban) {
            reloadKanbanBoard(restore);
            return;
        }
        if (_mapStyle == ViewStyle::Eisenhower) {
            reloadEisenhowerMatrix(restore);
            return;
        }
    }
    if (model == _model)
        reloadTaskmap(restore, QString());
    else
        setModel(model, restore);
}

void AIActionMapWidget::reload(bool restore)
{
    hideContextMenu();
    // While the database cannot be read the rows keep the values they show.
    if (_model && ConnectionWatch::isLostNow(_model->database().driver()))
        return;
    reloadFromModel(_model, restore);
}

void AIActionMapWidget::scheduleReload(int delay)
{
    ++m_scheduledReloads;
    const int ticket = ++m_reloadTickets;
    QTimer::singleShot(delay, this, [this, ticket] {
        --m_scheduledReloads;
        if (ticket <= m_answeredTicketsAfter || ticket > m_answeredTicketsUpTo)
            reload();
    });
}

void AIActionMapWidget::reloadAndFocusDocument()
{
    reload();
    invokeOnItem(MapContainer::kObject, MapContainer::kSetFocus);
}

void AIActionMapWidget::_reloadFromModel()
{
    if (!_sceneRoot)
        return;
    invokeOnItem(TaskArea::kObject, TaskArea::kUpdate);
}

void AIActionMapWidget::_requestReload()
{
    if (_mapStyle == ViewStyle::Kanban)
        reloadKanbanBoard(true);
    else
        emit requestReload();
}

void AIActionMapWidget::prepareModelChange()
{
    hideLibraryInspector();
    if (_readOnly)
        return;
    saveCachedUpdate();
    endEdit(true);
}

void AIActionMapWidget::layoutChanged()
{
    if (_mapStyle != ViewStyle::Kanban)
        scheduleReload(kStyleSwitchReloadDelay);
}

// A click on a node before the rebuild then finds no row instead of
// reading one that was freed. The rows keep what they hold: writing every
// row of a long list costs more than the reset.
void AIActionMapWidget::forgetNodeIndexes()
{
    m_rowsPredateReset = true;
}

QModelIndex AIActionMapWidget::liveIndexOf(const QModelIndex &held) const
{
    return m_rowsPredateReset && held.model() && held.model() == _model ? QModelIndex() : held;
}

void AIActionMapWidget::viewStyleChanged()
{
    replaceSelectionModel();
    applyCollapseDefaults();
    reloadFromModel(_model, false);
}

void AIActionMapWidget::update(const QModelIndex &index)
{
    if (isEditing())
        return;
    saveCachedUpdate();
    if (index.isValid())
        reloadNode(index);
    else
        scheduleReload(kInvalidIndexReloadDelay);
}

void AIActionMapWidget::update()
{
}

void AIActionMapWidget::updateRows(const QModelIndexList &rows)
{
    if (isEditing())
        return;
    saveCachedUpdate();
    for (const QModelIndex &row : rows) {
        if (row.isValid())
            reloadNode(row);
    }
}

void AIActionMapWidget::changeDB(QSqlDatabase db)
{
    for (ProjectListModel *library : {_focusModel, _projectModel, _contextModel}) {
        if (library)
            library->changeDB(db, false);
    }
}

void AIActionMapWidget::dbConnectionDidChange()
{
    deferToTwin(kDeferredTwinDelay, &AIActionMapWidget::_dbConnectionDidChange);
}

void AIActionMapWidget::_dbConnectionDidChange()
{
    const QSqlDatabase db = KDDBHelper::masterDatabase();
    for (ProjectListModel *library : {_focusModel, _projectModel, _contextModel}) {
        if (library)
            library->reloadItems(db);
    }
}

