/*
 * Starts a title edit in two steps: edit() and its project and library row variants refuse in a
 * read-only widget and save the cached update, then a single-shot timer calls the slot that looks
 * its item up again and opens the editor. The text commands choose between the current node and
 * the task inspector, the node first: selectedTextTarget serves selections, editingTarget a text
 * being edited. Without a current node both give null, even if the inspector exists.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "views/map/documentnames.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>

using namespace MapDocuments;

// Editing a task's title in place, in its node or in the task inspector,
// the library row's title, and the text commands of the Edit menu while a
// text is edited.

namespace {
// Milliseconds for QTimer::singleShot. The edit starts from the event loop after the call has
// returned, not inside it.
const int kStartEditDelay = 10;
const int kStartProjectEditDelay = 150;
const int kInspectorTitleDelay = 1;
}

void AIActionMapWidget::edit()
{
    if (_readOnly)
        return;
    saveCachedUpdate();
    QQuickItem *node = currentItem();
    // makeEditable can change the model, so it runs before the node is scrolled into view and
    // selected; a refusal leaves both undone.
    if (!node || !makeEditable(modelIndexOf(node)))
        return;
    ensureVisible(node);
    invokeOnItem(node, TaskNode::kSelect, {false});
    QTimer::singleShot(kStartEditDelay, this, &AIActionMapWidget::_startEditCurrentItem);
}

void AIActionMapWidget::_startEditCurrentItem()
{
    // The current item is asked for again, because the node edit() saw may have been replaced
    // while the timer ran.
    invokeOnItem(currentItem(), TaskNode::kStartEdit);
}

void AIActionMapWidget::editCurrentProject()
{
    if (_readOnly)
        return;
    saveCachedUpdate();
    QTimer::singleShot(kStartProjectEditDelay, this, &AIActionMapWidget::_startEditCurrentProject);
}

void AIActionMapWidget::_startEditCurrentProject()
{
    QQuickItem *deck = itemWithName(LibraryDock::kDeck);
    if (!deck)
        return;
    setFocus(0);
    invokeOnItem(deck, MenuGridView::kStartEdit);
}

// A right-clicked row is renamed where it stands; the open list stays.
void AIActionMapWidget::editLibraryRow(const QString &uid)
{
    if (_readOnly || uid.isEmpty())
        return;
    saveCachedUpdate();
    // The timer's slot takes no argument, so the UID waits in a member. A second call within the
    // delay overwrites it, and both shots then edit the later row.
    _editLibraryUID = uid;
    QTimer::singleShot(kStartProjectEditDelay, this, &AIActionMapWidget::_startEditLibraryRow);
}

void AIActionMapWidget::_startEditLibraryRow()
{
    QQuickItem *deck = itemWithName(LibraryDock::kDeck);
    if (!deck)
        return;
    setFocus(0);
    invokeOnItem(deck, MenuGridView::kStartEditFor, {_editLibraryUID});
}

// The row's own project decides, whatever list shows it: a perspective
// shows tasks of read-only shared projects too.
bool AIActionMapWidget::makeEditable(const QModelIndex &index)
{
    ActionModel *model = modelOf(index);
    if (!index.isValid() || !model)
        return false;
    const QString uid = uidOf(index);
    // This is a check of the task itself, on top of the widget's _readOnly that edit() tests.
    if (KDHelper::isTaskReadOnly(model, uid))
        return false;
    // On the kanban board a task is edited as it is, without the step for repeating tasks below.
    if (_mapStyle == ViewStyle::Kanban)
        return true;
    // A row without a repeat date is no occurrence, and one that has a repeat super UID is already
    // a task of its own. What goes on from here has a repeat date and an empty super UID.
    if (cellText(index, ActionModel::RepeatDateColumn).isEmpty()
        || !cellText(index, ActionModel::RepeatSuperUIDColumn).isEmpty())
        return true;
    // An occurrence of a repeating task becomes a task of its own first.
    if (!model->createRepeatPatternInstance(index))
        return false;
    update(index);
    // The UID is read again after the creation instead of reusing uid, so the signal names what
    // the row holds now.
    emit itemCountInListChanged(uidOf(index), cellText(index, ActionModel::ProjectUIDColumn));
    return true;
}

void AIActionMapWidget::endEdit(bool success)
{
    // The library edit is ended before the test for a current node, so it ends even when no task
    // is selected.
    endMenuGridEdit(success);
    QQuickItem *node = currentItem();
    if (!node)
        return;
    invokeOnItem(node, TaskNode::kEndEdit, {success});
    invokeOnItem(MapExtInspector::kObject, MapExtInspector::kDeactivateEdit);
}

void AIActionMapWidget::endMenuGridEdit(bool success)
{
    if (_sceneRoot)
        invokeOnItem(_sceneRoot, MapExtContainer::kEndMenuGridEdit, {success});
}

void AIActionMapWidget::editInspectorTitle()
{
    QTimer::singleShot(kInspectorTitleDelay, this, &AIActionMapWidget::_editInspectorTitle);
}

void AIActionMapWidget::_editInspectorTitle()
{
    // The test is made when the timer fires, so an inspector closed in the meantime is left alone.
    if (isInspectorExpanded())
        invokeOnItem(MapExtInspector::kObject, MapExtInspector::kEditTitle);
}

// --- the item a text command acts on ---

QQuickItem *AIActionMapWidget::selectedTextTarget() const
{
    QQuickItem *node = currentItem();
    if (!node)
        return nullptr;
    if (invokeOnItem(node, TaskItem::kHasSelectedText).toBool())
        return node;
    // The inspector is the fallback whether or not it has a selection, so callers still have to
    // ask for the text or its presence.
    return itemWithName(MapExtInspector::kObject);
}

QQuickItem *AIActionMapWidget::editingTarget() const
{
    QQuickItem *node = currentItem();
    if (!node)
        return nullptr;
    if (node->property(TaskItem::kIsEditing).toBool())
        return node;
    QQuickItem *inspector = itemWithName(MapExtInspector::kObject);
    // Here the inspector counts only while it is being edited, so paste, undo and the like get
    // null rather than an idle inspector.
    return inspector && inspector->property(TaskItem::kIsEditing).toBool() ? inspector : nullptr;
}

bool AIActionMapWidget::isEditing() const
{
    QQuickItem *node = currentItem();
    if (!node)
        return false;
    // The same order and conditions as editingTarget, reduced to yes or no.
    if (node->property(TaskItem::kIsEditing).toBool())
        return true;
    const QQuickItem *inspector = itemWithName(MapExtInspector::kObject);
    return inspector && inspector->property(TaskItem::kIsEditing).toBool();
}

bool AIActionMapWidget::hasSelectedText() const
{
    return invokeOnItem(selectedTextTarget(), TaskItem::kHasSelectedText).toBool();
}

QString AIActionMapWidget::selectedText() const
{
    QQuickItem *node = currentItem();
    if (!node)
        return QString();
    const QString text = invokeOnItem(node, TaskItem::kSelectedText).toString();
    // An empty answer from the node means no selection there, and the inspector is asked next.
    if (!text.isEmpty())
        return text;
    return invokeOnItem(MapExtInspector::kObject, TaskItem::kSelectedText).toString();
}

// --- the text commands ---

void AIActionMapWidget::copySelectedText()
{
    // Without a selection the clipboard keeps its contents.
    if (hasSelectedText())
        copyTextToClipboard(selectedText());
}

void AIActionMapWidget::cutSelectedText()
{
    QQuickItem *source = selectedTextTarget();
    if (!source)
        return;
    // The text has to be read before it is deleted. An empty text does not reach the clipboard, so
    // what was copied earlier survives a cut without a selection.
    const QString text = invokeOnItem(source, TaskItem::kSelectedText).toString();
    invokeOnItem(source, TaskItem::kDeleteSelectedText);
    if (!text.isEmpty())
        copyTextToClipboard(text);
}

void AIActionMapWidget::pasteText()
{
    QQuickItem *target = editingTarget();
    if (target)
        invokeOnItem(target, TaskItem::kPasteText, {QGuiApplication::clipboard()->text()});
}

void AIActionMapWidget::copyTextToClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

bool AIActionMapWidget::isUndoTextAvailable() const
{
    return invokeOnItem(editingTarget(), TaskItem::kIsUndoAvailable).toBool();
}

bool AIActionMapWidget::isRedoTextAvailable() const
{
    return invokeOnItem(editingTarget(), TaskItem::kIsRedoAvailable).toBool();
}

void AIActionMapWidget::undoText()
{
    invokeOnItem(editingTarget(), TaskItem::kUndo);
}

void AIActionMapWidget::redoText()
{
    invokeOnItem(editingTarget(), TaskItem::kRedo);
}

void AIActionMapWidget::selectAllText()
{
    invokeOnItem(editingTarget(), TaskItem::kSelectAll);
}
