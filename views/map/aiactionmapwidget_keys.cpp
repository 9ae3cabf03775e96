/*
 * Turns key presses in the task area into selection changes and commands on the current task. The
 * arrow keys meet in keysMoved, Home and End in selectOutermostTask; both search a flat list of
 * entries from keyEntries and turn the position found back into a node. Kanban leaves this path:
 * its arrows move inside one swim lane, using the remembered card instead of the selection model.
 * Escape is offered to a series of possible takers before it is signalled onwards.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "views/kdqmlhelper.h"
#include "views/map/documentnames.h"
#include "views/map/tasksearch.h"

#include <QItemSelectionModel>
#include <QMetaProperty>
#include <QQuickItem>

using namespace MapDocuments;

// The keys of the task area: moving and extending the selection from task
// to task, and the single keys on the current task.

namespace {
// Neither set of flags contains Clear, so rows already selected stay selected when the selection
// is extended.
const auto kExtend = QItemSelectionModel::Select | QItemSelectionModel::Rows;
const auto kExtendCurrent = QItemSelectionModel::Select | QItemSelectionModel::Current | QItemSelectionModel::Rows;

// One named property of the many nodes of a scene, found once per node
// document instead of by name for every node: a scene of thousands of
// nodes is read at each key press.
class NodeProperty
{
public:
    explicit NodeProperty(const char *name)
        : m_name(name)
    {
    }

    // The index found for one node is tried on the next and trusted only if the property there has
    // the same name, because nodes of different documents can number their properties differently.
    // A mismatch costs one lookup by name; a node without the property gives an invalid value.
    QVariant of(const QObject *node)
    {
        const QMetaObject *meta = node->metaObject();
        if (m_index < 0 || m_index >= meta->propertyCount() || qstrcmp(meta->property(m_index).name(), m_name) != 0)
            m_index = meta->indexOfProperty(m_name);
        return m_index < 0 ? QVariant() : meta->property(m_index).read(node);
    }

private:
    // Only the pointer is kept, so the name must outlive this object.
    const char *m_name;
    int m_index = -1;
};

QVector<TaskSearch::Entry> entriesOf(const QList<QQuickItem *> &nodes)
{
    NodeProperty uid(TaskItem::kItemUID);
    NodeProperty panelUID(TaskNode::kPanelUID);
    NodeProperty loadflag(TaskNode::kLoadflag);
    QVector<TaskSearch::Entry> entries;
    entries.reserve(nodes.size());
    for (const QQuickItem *node : nodes) {
        TaskSearch::Entry entry;
        // A null node still adds an empty entry. Skipping it would shift the later entries away
        // from their positions in the node list.
        if (node) {
            entry.uid = uid.of(node).toString();
            entry.panelUID = panelUID.of(node).toString();
            entry.loadflag = ListKind(loadflag.of(node).toInt());
        }
        entries << entry;
    }
    return entries;
}
}

// A list and the panels step over their rows made or not.
QVector<TaskSearch::Entry> AIActionMapWidget::keyEntries() const
{
    if (panelsAreBanded())
        return shownPanelBands()->keyEntries(_nodemap.size());
    if (!rowsAreBanded())
        return entriesOf(allNodes());
    QVector<TaskSearch::Entry> entries;
    entries.reserve(rows().count());
    for (int i = 0; i < rows().count(); ++i) {
        TaskSearch::Entry entry;
        entry.uid = rows().at(i).uid;
        entries << entry;
    }
    return entries;
}

int AIActionMapWidget::indexOfPrevTaskInNodemap(int index, int breakIndex) const
{
    Q_UNUSED(breakIndex)
    return TaskSearch::previous(keyEntries(), index, usesPanelSelection());
}

int AIActionMapWidget::indexOfNextTaskInNodemap(int index, int breakIndex) const
{
    Q_UNUSED(breakIndex)
    return TaskSearch::next(keyEntries(), index, usesPanelSelection());
}

// Alt counts as Shift here: either one extends the selection.
void AIActionMapWidget::keysUpPressed(bool shiftModifier, bool altModifier)
{
    keysMoved(true, shiftModifier || altModifier);
}

void AIActionMapWidget::keysUpPressed(bool shiftModifier)
{
    keysMoved(true, shiftModifier);
}

void AIActionMapWidget::keysUpPressed()
{
    keysMoved(true, false);
}

void AIActionMapWidget::keysDownPressed(bool shiftModifier, bool altModifier)
{
    keysMoved(false, shiftModifier || altModifier);
}

void AIActionMapWidget::keysDownPressed(bool shiftModifier)
{
    keysMoved(false, shiftModifier);
}

void AIActionMapWidget::keysDownPressed()
{
    keysMoved(false, false);
}

// Up and down differ only in the direction of the search. The extend flag has no effect in Kanban,
// which returns before it is looked at.
void AIActionMapWidget::keysMoved(bool up, bool extend)
{
    QItemSelectionModel *selection = selectionModelForCurrentPanel();
    if (_nodemap.isEmpty() || !selection)
        return;
    ActionModel *model = usesPanelSelection() ? modelForCurrentPanel() : _model.data();
    // Announced before anything is changed, and also when the move then finds no target.
    selectionWillChange();
    if (_mapStyle == ViewStyle::Kanban) {
        if (!_kanbanLastSelectionSwimLaneUID.isEmpty())
            moveInSwimLane(up);
        return;
    }
    const QVector<TaskSearch::Entry> entries = keyEntries();
    const bool panels = usesPanelSelection();
    QQuickItem *current = currentItem();
    QQuickItem *target = nullptr;
    if (current) {
        const int at = rowPositionOf(current);
        target = nodeAtPosition(up ? TaskSearch::previous(entries, at, panels) : TaskSearch::next(entries, at, panels));
        if (extend) {
            // At the end of the list there is no target, and the extended selection stays as it
            // is.
            if (!target || !model)
                return;
            const QString uid = target->property(TaskItem::kItemUID).toString();
            const QModelIndex index = model->indexForUID(uid, target->property(TaskItem::kItemProjectUID).toString());
            selection->select(index, kExtend);
            // The new row also becomes the current one, so the next key press goes on from there
            // rather than from where the extension began.
            selection->setCurrentIndex(index, kExtendCurrent);
            _lastSelectionUID = uid;
            syncDisplayWithSelectionModel();
            emit selectionChanged(QModelIndex());
            return;
        }
    } else {
        // With no current task, Up enters at the last task and Down at the first.
        target = outermostTask(up);
    }
    selectAlone(selection, target);
}

void AIActionMapWidget::selectAlone(QItemSelectionModel *selection, QQuickItem *target)
{
    // The test must come before clear(): a plain move past the end then keeps the present
    // selection instead of emptying it.
    if (!target)
        return;
    selection->clear();
    selectItem(target);
    ensureVisible(target);
}

QQuickItem *AIActionMapWidget::outermostTask(bool last) const
{
    const QVector<TaskSearch::Entry> entries = keyEntries();
    const bool panels = usesPanelSelection();
    // The backward search starts one past the last entry, so the last entry itself can be found.
    const int found = last ? TaskSearch::previous(entries, entries.size(), panels) : TaskSearch::next(entries, 0, panels);
    QQuickItem *target = nodeAtPosition(found);
    // A built-in entry is not accepted as the outermost task; the caller gets null and leaves the
    // selection alone.
    if (target && TaskSearch::isBuiltIn(target->property(TaskItem::kItemUID).toString()))
        return nullptr;
    return target;
}

void AIActionMapWidget::keysHomePressed()
{
    selectOutermostTask(false);
}

void AIActionMapWidget::keysEndPressed()
{
    selectOutermostTask(true);
}

void AIActionMapWidget::selectOutermostTask(bool last)
{
    QItemSelectionModel *selection = selectionModelForCurrentPanel();
    if (_nodemap.isEmpty() || !selection || _mapStyle == ViewStyle::Kanban)
        return;
    selectionWillChange();
    selectAlone(selection, outermostTask(last));
}

// A card's neighbour in its own lane, made or not, wrapping inside the
// lane.
void AIActionMapWidget::moveInSwimLane(bool up)
{
    QQuickItem *card = nodeInSwimLaneForUID(_kanbanLastSelectionSwimLaneUID, _kanbanLastSelectionUID);
    PanelRows *lane = card ? m_laneBands.rowsOf(card->parentItem()) : nullptr;
    if (!lane)
        return;
    const int at = lane->plan.positionOf(_kanbanLastSelectionUID);
    const int count = lane->plan.count();
    // In a lane of four cards, Up from position 0 gives 3 and Down from 3 gives 0. In a lane with
    // a single card, both give that card again.
    const int next = up ? (at == 0 ? count - 1 : at - 1) : (at == count - 1 ? 0 : at + 1);
    // The neighbour may lie outside the made rows, so it is made on demand. If that fails, the
    // remembered card stays as it was.
    QQuickItem *target = m_laneBands.makeRow(*lane, next);
    if (!target)
        return;
    const QModelIndex index = modelIndexOf(target);
    // The remembered card is replaced before the display is synchronised and the signal sent,
    // since loadInspectorValues reads this index in Kanban. The lane's uid needs no change because
    // the move stays inside the lane.
    _kanbanLastSelectionIndex = index;
    _kanbanLastSelectionUID = target->property(TaskItem::kItemUID).toString();
    syncDisplayWithSelectionModel();
    emit selectionChanged(index);
}

void AIActionMapWidget::keysCollapsePressed()
{
    if (QQuickItem *current = currentItem())
        collapseItem(current->property(TaskItem::kItemUID).toString(),
                     current->property(TaskItem::kItemProjectUID).toString());
}

void AIActionMapWidget::keysExpandPressed()
{
    if (QQuickItem *current = currentItem())
        expandItem(current->property(TaskItem::kItemUID).toString(),
                   current->property(TaskItem::kItemProjectUID).toString());
}

void AIActionMapWidget::keysDeletePressed()
{
    delSelectedItem();
}

void AIActionMapWidget::keysEditPressed()
{
    edit();
}

void AIActionMapWidget::keysSelectAll()
{
    selectAll();
}

void AIActionMapWidget::keysToggleCompletedPressed()
{
    toggleCompletedForIndex(currentIndex());
}

void AIActionMapWidget::keysToggleQuickLook()
{
    emit toggleQuicklook();
}

// A drag from the library deck, then one from the task area, then a shown
// settings pane take the key before the ordinary Escape.
void AIActionMapWidget::keysEscapePressed()
{
    // Pickers are closed on every Escape, even when a drag or the settings pane then uses up the
    // key.
    closeAllPickers(nullptr, false);
    KDQMLHelper::hideAllPicker();
    QQuickItem *deck = itemWithName(LibraryDock::kDeck);
    if (deck && deck->property(MenuGridView::kIsInSourceDragOperation).toBool()) {
        invokeOnItem(deck, MenuGridView::kCancelSourceDrag);
        return;
    }
    QQuickItem *source = m_dragOver.source();
    // A source alone isn't enough to take the key; it must also report that its drag is still
    // running. The drop marker is removed here together with the cancelled drag.
    if (source && source->property(TaskNode::kInDragOperation).toBool()) {
        invokeOnItem(source, ItemViewBasic::kCancelDrag);
        removeMapDropTargetMarker();
        return;
    }
    if (isLibraryInspectorVisible()) {
        hideLibraryInspector();
        return;
    }
    emit escapePressed();
}

// The whole text has to match, so longer input does nothing, and neither does any other character.
// Only the letter is accepted in both cases.
void AIActionMapWidget::regularKeyPressed(const QString &text)
{
    if (text == QLatin1String("-"))
        keysCollapsePressed();
    else if (text == QLatin1String("+"))
        keysExpandPressed();
    else if (text == QLatin1String("x") || text == QLatin1String("X"))
        keysToggleCompletedPressed();
    else if (text == QLatin1String(" "))
        keysToggleQuickLook();
}

int AIActionMapWidget::itemDoubleClickDefaultBehaviour() const
{
    return settingValue(QStringLiteral("itemDefaultEditor"), 1).toInt();
}
