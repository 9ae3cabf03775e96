/*
 * Turns clicks, uids and node items into changes of the selection, and then brings the screen in
 * line with it. List styles keep the selection in a QItemSelectionModel, the panel styles use the
 * model of the selected frame, and Kanban keeps a uid, a lane and an index in three members. A
 * changing method first calls selectionWillChange() while the old selection still stands, then
 * alters the state, emits selectionChanged and asks for a display pass. That pass runs later from
 * a timer, tells the nodes and the side bar, and is guarded by two flags shared across the
 * process.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "views/map/documentnames.h"
#include "views/map/rowselection.h"

#include <QApplication>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWidget>

using namespace MapDocuments;

// Which rows are selected and which one is current, in the home the style
// keeps them in, and the nodes and side bar told about it.

namespace {
// Stands in for the lane of a task that has none. applyNodeSelection() compares it with the uid on
// the lane frame, so it has to be the very text that the backlog's frame carries.
const QString kBacklog = QStringLiteral("INTERNAL SWIMLANE BACKLOG");
const auto kPlain = QItemSelectionModel::Select | QItemSelectionModel::Current | QItemSelectionModel::Rows;
// Without the Current flag Qt first settles what was selected before and then adds the new rows,
// so a range extends the selection instead of replacing it.
const auto kRangeMember = QItemSelectionModel::Select | QItemSelectionModel::Rows;
const auto kToggle = QItemSelectionModel::Toggle | QItemSelectionModel::Rows;

// One display pass at a time in the process; requests during a pass fold
// into one more.
bool syncRunning = false;
bool syncAgain = false;

// Both calls are needed: select() alone leaves the model's current index where it was, and
// currentIndex() and applyNodeSelection() read that index. kPlain carries no Clear flag, which is
// why changeSelectionByIndex() empties the model before it calls this.
void selectAndMakeCurrent(QItemSelectionModel *selection, const QModelIndex &index)
{
    selection->select(index, kPlain);
    selection->setCurrentIndex(index, kPlain);
}
}

// Goes through the sibling in the uid column, so an index of any column gives the uid of its row.
// An invalid index gives an empty string, which the callers take as "no row".
QString AIActionMapWidget::uidOf(const QModelIndex &index)
{
    return index.isValid() ? index.sibling(index.row(), ActionModel::UIDColumn).data().toString() : QString();
}

bool AIActionMapWidget::usesPanelSelection() const
{
    return _mapStyle == ViewStyle::Dashboard || _mapStyle == ViewStyle::Eisenhower;
}

// --- panels ---

// The frames show their own selection: exactly the frame of that uid and
// load flag is selected, every other one not; a wrong load flag clears all.
void AIActionMapWidget::selectPanel(const QString &paneluid, ListKind loadflag)
{
    for (QQuickItem *frame : qAsConst(_dashboardframemap)) {
        if (!frame)
            continue;
        const bool match = readOnItem(frame, ListPanel::kUid).toString() == paneluid
            && ListKind(readOnItem(frame, ListPanel::kLoadflag).toInt()) == loadflag;
        setOnItem(frame, ListPanel::kIsSelected, match);
    }
}

// The selected flag lives on the frames themselves, not in a member, so this is a search that
// stops at the first frame flagged. It gives null before selectPanel() has matched a frame.
QQuickItem *AIActionMapWidget::currentPanel() const
{
    for (QQuickItem *frame : qAsConst(_dashboardframemap)) {
        if (frame && readOnItem(frame, ListPanel::kIsSelected).toBool())
            return frame;
    }
    return nullptr;
}

// Only the panel styles have a current panel, whatever an old frame says.
QString AIActionMapWidget::currentPanelUID() const
{
    QQuickItem *panel = usesPanelSelection() ? currentPanel() : nullptr;
    return panel ? readOnItem(panel, ListPanel::kUid).toString() : QString();
}

// Without a selected frame the result is the kind numbered 0, so it can't be told from a frame
// that carries 0; ask currentPanel() where that matters.
ListKind AIActionMapWidget::currentPanelLoadFlag() const
{
    QQuickItem *panel = usesPanelSelection() ? currentPanel() : nullptr;
    return ListKind(panel ? readOnItem(panel, ListPanel::kLoadflag).toInt() : 0);
}

// _model is the answer for the list styles and for a panel style with no frame selected. A
// selected frame without an ActionModel gives null and does not fall back, so callers check the
// result.
ActionModel *AIActionMapWidget::modelForCurrentPanel() const
{
    QQuickItem *panel = usesPanelSelection() ? currentPanel() : nullptr;
    if (panel)
        return qobject_cast<ActionModel *>(readOnItem(panel, ListPanel::kModel).value<QObject *>());
    return _model;
}

// Same choice as modelForCurrentPanel(): with no frame selected this is the list's own selection
// model, even in a panel style. A caller that must not touch that one has to check currentPanel()
// first, as selectIndex() does.
QItemSelectionModel *AIActionMapWidget::selectionModelForCurrentPanel() const
{
    QQuickItem *panel = usesPanelSelection() ? currentPanel() : nullptr;
    if (panel)
        return qobject_cast<QItemSelectionModel *>(readOnItem(panel, ListPanel::kSelectionModel).value<QObject *>());
    return _selectionModel;
}

// --- changing the selection ---

void AIActionMapWidget::changeSelectionByIndex(const QString &type, const QModelIndex &handed, int modifiers,
                                               const QString &panelUID, QQuickItem *panelItem)
{
    Q_UNUSED(type)
    const QModelIndex index = liveIndexOf(handed);
    selectionWillChange();
    const QString uid = uidOf(index);
    // Kanban knows one selected card at most, so modifiers and panel arguments play no part here.
    // A uid without a lane is filed under the backlog, while an empty uid empties all three
    // members.
    if (_mapStyle == ViewStyle::Kanban) {
        const QString lane = _model ? _model->getSwimLaneUIDForTaskUID(uid) : QString();
        _kanbanLastSelectionUID = uid;
        _kanbanLastSelectionSwimLaneUID = uid.isEmpty() ? QString() : (lane.isEmpty() ? kBacklog : lane);
        _kanbanLastSelectionIndex = uid.isEmpty() ? QModelIndex() : index;
        emit selectionChanged(uid.isEmpty() ? QModelIndex() : index);
        syncDisplayWithSelectionModel();
        return;
    }
    hideContextMenu();
    closeAllPickers(nullptr, false);
    // The frame has to be selected before the selection model is fetched, because
    // selectionModelForCurrentPanel() follows the selected frame. Fetched earlier, it would be the
    // model of the panel being left.
    if (usesPanelSelection())
        selectPanel(panelUID, ListKind(panelItem ? panelItem->property(ListPanel::kLoadflag).toInt() : 0));
    QItemSelectionModel *selection = selectionModelForCurrentPanel();
    if (!selection) {
        _lastSelectionUID.clear();
        emit selectionChanged(QModelIndex());
        return;
    }
    // -1 asks for the keys held right now. It must not reach the cast: as flags, -1 has every bit
    // set and would read as Shift, Control and Alt together.
    const Qt::KeyboardModifiers held
        = modifiers == -1 ? QGuiApplication::queryKeyboardModifiers() : Qt::KeyboardModifiers(modifiers);
    const bool range = held & Qt::ShiftModifier;
    const bool toggle = held & (Qt::ControlModifier | Qt::AltModifier);
    // An empty uid means that no row was hit, and this drops the whole selection whatever keys are
    // held.
    if (uid.isEmpty()) {
        _lastSelectionUID.clear();
        selection->clear();
        emit selectionChanged(QModelIndex());
    } else if (_lastSelectionUID.isEmpty() || (!toggle && !range)) {
        // Also taken with Shift or Control held when _lastSelectionUID is empty, since there is
        // then no earlier row to extend from or add to.
        selection->clear();
        selectAndMakeCurrent(selection, index);
        emit selectionChanged(index);
        _lastSelectionUID = uid;
    } else if (toggle) {
        // Tested before the range, so Control with Shift toggles. The model's current index does
        // not move here: after a plain click on row 2 and a toggle of row 5, a range still starts
        // from row 2.
        selection->select(index, kToggle);
        // A toggle or a range reports an invalid index, whatever number of rows results. Listeners
        // that want the rows have to read the selection model.
        emit selectionChanged(QModelIndex());
        _lastSelectionUID = uid;
    } else {
        // When either end has no node, nothing has changed yet, so the method leaves without a
        // signal, a new _lastSelectionUID or a display pass.
        if (!selectRange(selection, index))
            return;
        emit selectionChanged(QModelIndex());
        _lastSelectionUID = uid;
    }
    syncDisplayWithSelectionModel();
}

// The rows of the nodes from the current one to the clicked one, in one
// change; false without both nodes. Each node's row is read once: reading
// it from a document is the slow part of a range over thousands of nodes.
bool AIActionMapWidget::selectRange(QItemSelectionModel *selection, const QModelIndex &index)
{
    const QVector<QModelIndex> shown = rowIndexes();
    const int a = nodePositionForIndex(index, QString(), ListKind::Project, shown);
    const int b = nodePositionForIndex(currentIndex(), currentPanelUID(), currentPanelLoadFlag(), shown);
    if (a < 0 || b < 0)
        return false;
    // The clicked node may lie above or below the current one, hence the minimum and the absolute
    // distance. With a = 7 and b = 3 this is mid(3, 5), the nodes 3 to 7 with both ends included.
    selection->select(RowSelection::ofRows(shown.mid(qMin(a, b), qAbs(a - b) + 1).toList()), kRangeMember);
    return true;
}

void AIActionMapWidget::selectIndex(const QModelIndex &index)
{
    selectionWillChange();
    QItemSelectionModel *selection = nullptr;
    // A panel style without a selected frame ends up with null here on purpose:
    // selectionModelForCurrentPanel() would hand out the list's model, and the row would be
    // selected where no panel shows it.
    if (usesPanelSelection())
        selection = currentPanel() ? selectionModelForCurrentPanel() : nullptr;
    else
        selection = _selectionModel;
    if (!selection) {
        _lastSelectionUID.clear();
        emit selectionChanged(QModelIndex());
        return;
    }
    selectAndMakeCurrent(selection, index);
    _lastSelectionUID = uidOf(index);
    // Only starts a timer, so the signal below goes out before the nodes are updated.
    syncDisplayWithSelectionModel();
    emit selectionChanged(index);
}

void AIActionMapWidget::selectItem(QQuickItem *item)
{
    selectIndex(modelIndexOf(item));
}

// Finds the row or card for a uid and makes it the selection. allowPanelChange lets the Eisenhower
// style look through all its frames and switch to the one holding the task.
void AIActionMapWidget::selectItemByUID(const QString &uid, bool allowPanelChange)
{
    if (_mapStyle == ViewStyle::Kanban) {
        const QString lane = _model ? _model->getSwimLaneUIDForTaskUID(uid) : QString();
        _kanbanLastSelectionUID = uid;
        _kanbanLastSelectionSwimLaneUID = lane.isEmpty() ? kBacklog : lane;
        // Selected at once, as a click selects: an edit started right
        // after finds it.
        if (QQuickItem *card = currentItem()) {
            // Taken from the card itself, because this path starts from a uid and has no index.
            // selectionCount() and currentIndex() read this member in Kanban.
            _kanbanLastSelectionIndex = modelIndexOf(card);
            emit selectionChanged(_kanbanLastSelectionIndex);
        }
        syncDisplayWithSelectionModel();
        return;
    }
    if (allowPanelChange && _mapStyle == ViewStyle::Eisenhower) {
        // The first frame whose model knows the uid wins. Its panel is selected before
        // selectIndex() runs, since that method picks its selection model by the selected frame.
        // If no frame holds the uid, the selection stays as it was.
        for (QQuickItem *frame : qAsConst(_dashboardframemap)) {
            auto *model
                = frame ? qobject_cast<ActionModel *>(frame->property(ListPanel::kModel).value<QObject *>()) : nullptr;
            const QModelIndex index = model ? model->indexForUID(uid) : QModelIndex();
            if (index.isValid()) {
                selectPanel(frame->property(ListPanel::kUid).toString(),
                            ListKind(frame->property(ListPanel::kLoadflag).toInt()));
                selectIndex(index);
                return;
            }
        }
        return;
    }
    ActionModel *model = usesPanelSelection() ? modelForCurrentPanel() : _model.data();
    selectIndex(model && !allowPanelChange ? model->indexForUID(uid) : QModelIndex());
}

// The current uid goes last and appears once: with rows A, B and C selected and B current, the
// result is A, C, B. That matches selectItemsByUID(), which treats the last uid as the current
// one. Kanban yields one uid or none.
QStringList AIActionMapWidget::selectedUIDs() const
{
    QStringList uids;
    const QString current = currentUID();
    if (_mapStyle != ViewStyle::Kanban) {
        for (const QModelIndex &index : RowSelection::rows(selectionModelForCurrentPanel())) {
            const QString uid = uidOf(index);
            if (uid != current)
                uids << uid;
        }
    }
    if (!current.isEmpty())
        uids << current;
    return uids;
}

void AIActionMapWidget::selectItemsByUID(const QStringList &uids)
{
    if (uids.isEmpty())
        return;
    ActionModel *model = usesPanelSelection() ? modelForCurrentPanel() : _model.data();
    QItemSelectionModel *selection = selectionModelForCurrentPanel();
    // Cases that come down to one row or card use the single path. The last uid is chosen because
    // it stands for the current one, and constLast() can rely on the check for an empty list
    // above.
    if (_mapStyle == ViewStyle::Kanban || !model || !selection || uids.size() == 1) {
        selectItemByUID(uids.constLast(), false);
        return;
    }
    QList<QModelIndex> rows;
    for (const QString &uid : uids)
        rows << model->indexForUID(uid);
    selectionWillChange();
    selection->select(RowSelection::ofRows(rows), kRangeMember);
    const QModelIndex current = rows.constLast();
    // indexForUID() can give an invalid index, so the last row is made current only when it was
    // found. uidOf() then leaves _lastSelectionUID empty, and the next click counts as a plain
    // one.
    if (current.isValid())
        selection->setCurrentIndex(current, kPlain);
    _lastSelectionUID = uidOf(current);
    syncDisplayWithSelectionModel();
    // As a click that adds a row to the selection tells it.
    emit selectionChanged(QModelIndex());
}

void AIActionMapWidget::selectAll()
{
    selectionWillChange();
    QItemSelectionModel *selection = selectionModelForCurrentPanel();
    if (!selection)
        return;
    // clear() also resets the model's current index, and none is set afterwards, so currentIndex()
    // answers with its fallback row until the next click.
    selection->clear();
    _lastSelectionUID.clear();
    QList<QModelIndex> rows;
    for (const QModelIndex &index : rowIndexes()) {
        if (index.isValid())
            rows << index;
    }
    if (!rows.isEmpty()) {
        selection->select(RowSelection::ofRows(rows), kRangeMember);
        // Remembering a uid lets a following Shift or Control click change this selection; left
        // empty, that click would start a new one.
        _lastSelectionUID = uidOf(rows.last());
    }
    syncDisplayWithSelectionModel();
    hideContextMenu();
    setFocus();
}

// Empties the state only: selectionChanged is not emitted and no display pass is requested here.
// deselectAll() adds the pass.
void AIActionMapWidget::clearSelection()
{
    if (_mapStyle == ViewStyle::Kanban) {
        _kanbanLastSelectionSwimLaneUID.clear();
        _kanbanLastSelectionUID.clear();
    } else {
        if (_selectionModel) {
            _selectionModel->clearCurrentIndex();
            _selectionModel->clearSelection();
            _selectionModel->clear();
        }
        _lastSelectionUID.clear();
    }
    hideContextMenu();
}

void AIActionMapWidget::deselectAll(const QString &ignoreUID)
{
    Q_UNUSED(ignoreUID)
    endEdit(true);
    clearSelection();
    // On the dashboard an empty uid passed to selectPanel() takes the mark off each frame that has
    // a uid, and the widget's own selectionChanged is not emitted on this path.
    if (_currentProjectUID == QLatin1String("INTERNAL PROJECT DASHBOARD"))
        selectPanel(QString(), ListKind::Project);
    else
        emit selectionChanged(QModelIndex());
    syncDisplayWithSelectionModel();
}

// Acts on the selection, not just on the keys: it is deselectAll() under another name, including
// its endEdit() call and the closing of the context menu.
void AIActionMapWidget::clearFocus()
{
    deselectAll(QString());
}

// The inspector commits its open edits for the row being left.
void AIActionMapWidget::selectionWillChange()
{
    // This has to run before the model is touched, because selectionCount() must still see the row
    // being left. With no row or several selected, the inspector is not asked to review anything.
    saveCachedUpdate();
    if (selectionCount() == 1)
        invokeOnItem(MapExtInspector::kObject, MapExtInspector::kReviewAllDataForChanges);
}

// --- the current item ---

int AIActionMapWidget::selectionCount() const
{
    // Kanban is counted by the remembered index, not by the uid, so the card counts once its index
    // is known: from a click, from selectItemByUID() or from the display pass.
    if (_mapStyle == ViewStyle::Kanban)
        return _kanbanLastSelectionIndex.isValid() ? 1 : 0;
    const QItemSelectionModel *selection = usesPanelSelection() ? selectionModelForCurrentPanel() : _selectionModel.data();
    return RowSelection::count(selection);
}

QModelIndex AIActionMapWidget::currentIndex() const
{
    if (_mapStyle == ViewStyle::Kanban)
        return _kanbanLastSelectionIndex;
    const QItemSelectionModel *selection = selectionModelForCurrentPanel();
    // Qt can keep a current index after its row was deselected, so the current index alone proves
    // no selection. If rows are selected but none is current, as after selectAll(), RowSelection
    // supplies one.
    if (!selection || !selection->hasSelection())
        return QModelIndex();
    const QModelIndex current = selection->currentIndex();
    return current.isValid() ? current : RowSelection::firstRow(selection);
}

QQuickItem *AIActionMapWidget::currentItem() const
{
    if (_mapStyle == ViewStyle::Kanban) {
        if (_kanbanLastSelectionUID.isEmpty() || _kanbanLastSelectionSwimLaneUID.isEmpty())
            return nullptr;
        return nodeInSwimLaneForUID(_kanbanLastSelectionSwimLaneUID, _kanbanLastSelectionUID);
    }
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return nullptr;
    if (usesPanelSelection())
        return nodeForIndex(index, currentPanelUID(), currentPanelLoadFlag());
    return nodeForIndex(index);
}

// Outside Kanban the uid is read from the node, not from the model, so a selected row for which
// currentItem() finds no node gives an empty string.
QString AIActionMapWidget::currentUID() const
{
    if (_mapStyle == ViewStyle::Kanban)
        return _kanbanLastSelectionUID;
    const QQuickItem *item = currentItem();
    return item ? item->property(TaskItem::kItemUID).toString() : QString();
}

QString AIActionMapWidget::currentTitle() const
{
    const QQuickItem *topBar = itemWithName(BarStack::kTopBar);
    return topBar ? topBar->property(MapExtTopBar::kProjectTitle).toString() : QString();
}

void AIActionMapWidget::currentListNeedsRecount()
{
    emit itemCountInListChanged(uidOf(currentIndex()), QString());
}

void AIActionMapWidget::focusItem(QQuickItem *item)
{
    if (item) {
        // The row is selected before setFocus() is called, which then counts it and leaves the
        // keys away from the task area. A null item skips both steps and only moves the focus.
        selectIndex(modelIndexOf(item));
        centerOn(int(item->x()), int(item->y()));
    }
    setFocus();
}

// The task area takes the keys only while nothing is selected and no
// picker shows.
void AIActionMapWidget::setFocus(int reason)
{
    Q_UNUSED(reason)
    if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        if (QWidget *focused = application->focusWidget())
            focused->clearFocus();
    }
    // keysToShownPicker() stands last because it acts as well as answers: a picker that shows
    // takes the keys in that call, which should happen only when nothing is selected.
    if (selectionCount() == 0 && !keysToShownPicker())
        invokeOnItem(MapContainer::kObject, MapContainer::kSetFocus);
}

// A focus scope holds the keys itself when the item it gave them to went
// (a row moved to the Trash, a list rebuilt empty) or let them go (the
// search field closed); no handler sees them there. A shown picker takes
// them instead of the task area. An inactive window holds none and is left
// alone.
void AIActionMapWidget::takeBackLostKeys()
{
    QQuickItem *container = itemWithName(MapContainer::kObject);
    QQuickWindow *window = container ? container->window() : nullptr;
    QQuickItem *focused = window ? window->activeFocusItem() : nullptr;
    // An item inside the task area, such as a text field being typed in, is not an ancestor of the
    // container, so keys in real use are left where they are.
    if (focused && focused->isFocusScope() && focused->isAncestorOf(container) && !keysToShownPicker())
        invokeOnItem(container, MapContainer::kSetFocus);
}

bool AIActionMapWidget::keysToShownPicker()
{
    return _sceneRoot && invokeOnItem(_sceneRoot, MapExtContainer::kKeysToShownPicker).toBool();
}

void AIActionMapWidget::loadKanbanSwimLaneList()
{
    // Cleared first, so that without a model the list is empty instead of holding the lanes of an
    // earlier project.
    _kanbanSwimLaneUIDs.clear();
    if (_model)
        _kanbanSwimLaneUIDs = _model->getSwimLaneUIDListForProjectUID(_model->currentProjectUID());
}

// The card, made now where it is not yet.
QQuickItem *AIActionMapWidget::nodeInSwimLaneForUID(const QString &laneUID, const QString &uid) const
{
    if (_mapStyle != ViewStyle::Kanban || laneUID.isNull())
        return nullptr;
    // The cast is needed because looking up a card may create it, which changes m_laneBands
    // although callers see a const lookup.
    return const_cast<AIActionMapWidget *>(this)->m_laneBands.nodeForUID(uid, laneUID);
}

// --- showing the selection ---

void AIActionMapWidget::syncDisplayWithSelectionModel()
{
    // The delay lets the calling method finish before nodes are told. Each call starts its own
    // timer, so calls made before a pass are not merged. Passing this as the context drops the
    // timer if the widget is destroyed first.
    QTimer::singleShot(1, this, &AIActionMapWidget::_syncDisplayWithSelectionModel);
}

void AIActionMapWidget::_syncDisplayWithSelectionModel()
{
    // Reached when something called during a pass lets the event loop run and another timer fires.
    // Only a note is left, so the running pass is not disturbed halfway through the nodes.
    if (syncRunning) {
        syncAgain = true;
        return;
    }
    syncRunning = true;
    syncAgain = false;
    int count = 0;
    if (_mapStyle != ViewStyle::Kanban) {
        count = selectionCount();
        if (usesPanelSelection() && !selectionModelForCurrentPanel()) {
            // syncRunning must be reset on every way out; left true, it would turn each later pass
            // in the process into a mere note.
            syncRunning = false;
            syncAgain = false;
            return;
        }
    }
    // In list styles count goes in as the number of selected rows. In Kanban it goes in as 0 and
    // is raised for each matching card, so the side bar can be told only after this call.
    applyNodeSelection(count);
    QQuickItem *sideBar = namedItem(SideBarRight::kObject);
    invokeOnItem(sideBar, SideBarRight::kSetSelectionCount, {count, _readOnly});
    if (sideBar && count == 0 && autohideTaskInspector())
        hideTaskInspector();
    clearMultiSelectionDrag();
    const bool again = syncAgain;
    syncRunning = false;
    // However many requests came in during the pass, one more follows, again through the timer and
    // not by recursion.
    if (again)
        syncDisplayWithSelectionModel();
}

// Tells each node whether it is selected; count is what the side bar shows.
void AIActionMapWidget::applyNodeSelection(int &count)
{
    if (_mapStyle == ViewStyle::Kanban) {
        for (QQuickItem *lane : qAsConst(_kanbanswimlanemap)) {
            const QString laneUID = lane ? lane->property(KanbanSwimLaneFrame::kUid).toString() : QString();
            const QQuickItem *content = lane ? lane->findChild<QQuickItem *>(SwimLaneContent::kObject) : nullptr;
            const QList<QQuickItem *> cards = content ? content->childItems() : QList<QQuickItem *>();
            for (QQuickItem *card : cards) {
                // Uid and lane must both match, so a card with the same uid in another lane is
                // deselected. The index is refreshed from the card found, which brings it up to
                // date after cards were rebuilt.
                if (card->property(TaskItem::kItemUID).toString() == _kanbanLastSelectionUID
                    && laneUID == _kanbanLastSelectionSwimLaneUID) {
                    _kanbanLastSelectionIndex = modelIndexOf(card);
                    invokeOnItem(card, TaskNode::kSelect, {false});
                    ++count;
                } else {
                    invokeOnItem(card, TaskNode::kDeselect);
                }
            }
        }
        return;
    }
    const bool multi = count > 1;
    const QItemSelectionModel *panelSelection = usesPanelSelection() ? selectionModelForCurrentPanel() : nullptr;
    // One pass over the selection, not one search of it per node.
    const QSet<QModelIndex> selectedRows = panelSelection ? QSet<QModelIndex>()
                                                          : RowSelection::firstColumns(_selectionModel);
    for (QQuickItem *node : qAsConst(_nodemap)) {
        // Only made rows are told; a row made later reads its state then.
        if (!node || !readOnItem(node, TaskItem::kItemType).toString().isEmpty())
            continue;
        const QModelIndex shown = modelIndexOf(node);
        bool selected = false;
        if (panelSelection) {
            // In a panel only the current row is shown as selected, and finding it sets the count
            // to 1 even if the model holds more rows.
            selected = panelSelection->currentIndex() == shown;
            if (selected)
                count = 1;
        } else if (shown.column() == 0) {
            selected = selectedRows.contains(shown);
        } else {
            // Indexes outside column 0 are not looked up in the set, so the model is asked
            // directly. An invalid index has column -1 and lands here too, where isValid() makes
            // it unselected.
            selected = _selectionModel && shown.isValid() && _selectionModel->isSelected(shown);
        }
        showSelectionOn(node, selected, multi);
    }
}

void AIActionMapWidget::showSelectionOn(QQuickItem *node, bool selected, bool multi)
{
    // Select is sent on every pass, even to a node already selected, since multi may have changed.
    // Deselect goes only to nodes that show as selected, which spares a call for each of the
    // others.
    if (selected)
        invokeOnItem(node, TaskNode::kSelect, {multi});
    else if (readOnItem(node, TaskNode::kIsSelected).toBool())
        invokeOnItem(node, TaskNode::kDeselect);
}
