/*
 * Starts and ends the editing of titles and routes the text commands to whichever item holds the
 * text. Starting an edit takes two steps: cached changes are saved at once, and the editor opens
 * from a short timer that looks its item up again. Text commands go through one of two lookups,
 * selectedTextTarget for copying and cutting and editingTarget for pasting, undo, redo and
 * selecting all. Both prefer the current node to the inspector and give null when there is no
 * current node.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>

// Editing a task's title in place, in its node or in the task inspector,
// the library row's title, and the text commands of the Edit menu while a
// text is edited.

namespace {
const int kStartEditDelay = 10;
const int kStartProjectEditDelay = 150;
const int kInspectorTitleDelay = 1;
const QString kInspector = QStringLiteral("mapExtInspector");
}

// Saving the cached update comes before the node is looked up and before makeEditable, which can
// change the model. A refusal there leaves the node unselected and starts no timer.
void AIActionMapWidget::edit()
{
    if (_readOnly)
        return;
    saveCachedUpdate();
    QQuickItem *node = currentItem();
    if (!node || !makeEditable(node->property("itemModelIndex").value<QModelIndex>()))
        return;
    ensureVisible(node);
    invokeOnItem(node, "select", {false});
    QTimer::singleShot(kStartEditDelay, this, &AIActionMapWidget::_startEditCurrentItem);
}

// Asks for the current item afresh instead of keeping a pointer from edit(), as the node may have
// been replaced or the selection moved during the delay.
void AIActionMapWidget::_startEditCurrentItem()
{
    invokeOnItem(currentItem(), "startEdit");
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
    QQuickItem *deck = itemWithName(QStringLiteral("menu_content_"));
    if (!deck)
        return;
    setFocus(0);
    invokeOnItem(deck, "startEdit");
}

// The row's own project decides, whatever list shows it: a perspective
// shows tasks of read-only shared projects too.
bool AIActionMapWidget::makeEditable(const QModelIndex &index)
{
    ActionModel *model = modelOf(index);
    if (!index.isValid() || !model)
        return false;
    const QString uid = uidOf(index);
    if (KDHelper::isTaskReadOnly(model, uid))
        return false;
    // A kanban card is accepted here before the repeat columns are looked at, so no occurrence is
    // split off in that style.
    if (_mapStyle == KD_MapStyle_KANBAN)
        return true;
    // A row with no repeat date, or one that already names a super UID, is edited as it is. Only a
    // row with a repeat date and no super UID goes on to the step below.
    if (cellText(index, ActionModel::RepeatDateColumn).isEmpty()
        || !cellText(index, ActionModel::RepeatSuperUIDColumn).isEmpty())
        return true;
    // An occurrence of a repeating task becomes a task of its own first.
    if (!model->createRepeatPatternInstance(index))
        return false;
    update(index);
    // The uid is read from the row again, because the one above was taken before the occurrence
    // was made.
    emit itemCountInListChanged(uidOf(index), cellText(index, ActionModel::ProjectUIDColumn));
    return true;
}

// The menu grid's edit is ended even without a current node; the node and the inspector are
// reached only when there is one.
void AIActionMapWidget::endEdit(bool success)
{
    endMenuGridEdit(success);
    QQuickItem *node = currentItem();
    if (!node)
        return;
    invokeOnItem(node, "endEdit", {success});
    invokeOnItem(kInspector, "deactivateEdit");
}

void AIActionMapWidget::endMenuGridEdit(bool success)
{
    if (_sceneRoot)
        invokeOnItem(_sceneRoot, "endMenuGridEdit", {success});
}

void AIActionMapWidget::editInspectorTitle()
{
    QTimer::singleShot(kInspectorTitleDelay, this, &AIActionMapWidget::_editInspectorTitle);
}

// Whether the inspector is open is tested when the timer fires, so closing it in the meantime
// cancels the edit.
void AIActionMapWidget::_editInspectorTitle()
{
    if (isInspectorExpanded())
        invokeOnItem(kInspector, "editTitle");
}

// --- the item a text command acts on ---

QQuickItem *AIActionMapWidget::selectedTextTarget() const
{
    // The inspector is the fallback whether or not it has selected text, so a result here doesn't
    // prove a selection; hasSelectedText asks the returned item once more.
    QQuickItem *node = currentItem();
    if (!node)
        return nullptr;
    if (invokeOnItem(node, "hasSelectedText").toBool())
        return node;
    return itemWithName(kInspector);
}

// Unlike selectedTextTarget, this returns the inspector only while it is being edited, and null
// when neither item is.
QQuickItem *AIActionMapWidget::editingTarget() const
{
    QQuickItem *node = currentItem();
    if (!node)
        return nullptr;
    if (node->property("isEditing").toBool())
        return node;
    QQuickItem *inspector = itemWithName(kInspector);
    return inspector && inspector->property("isEditing").toBool() ? inspector : nullptr;
}

bool AIActionMapWidget::isEditing() const
{
    QQuickItem *node = currentItem();
    if (!node)
        return false;
    if (node->property("isEditing").toBool())
        return true;
    const QQuickItem *inspector = itemWithName(kInspector);
    return inspector && inspector->property("isEditing").toBool();
}

bool AIActionMapWidget::hasSelectedText() const
{
    return invokeOnItem(selectedTextTarget(), "hasSelectedText").toBool();
}

QString AIActionMapWidget::selectedText() const
{
    QQuickItem *node = currentItem();
    if (!node)
        return QString();
    const QString text = invokeOnItem(node, "selectedText").toString();
    if (!text.isEmpty())
        return text;
    return invokeOnItem(kInspector, "selectedText").toString();
}

// --- the text commands ---

void AIActionMapWidget::copySelectedText()
{
    if (hasSelectedText())
        copyTextToClipboard(selectedText());
}

void AIActionMapWidget::cutSelectedText()
{
    QQuickItem *source = selectedTextTarget();
    if (!source)
        return;
    // The text has to be read before it is deleted. When nothing was selected, the clipboard keeps
    // what it held.
    const QString text = invokeOnItem(source, "selectedText").toString();
    invokeOnItem(source, "deleteSelectedText");
    if (!text.isEmpty())
        copyTextToClipboard(text);
}

void AIActionMapWidget::pasteText()
{
    QQuickItem *target = editingTarget();
    if (target)
        invokeOnItem(target, "pasteText", {QGuiApplication::clipboard()->text()});
}

void AIActionMapWidget::copyTextToClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

bool AIActionMapWidget::isUndoTextAvailable() const
{
    return invokeOnItem(editingTarget(), "isUndoAvailable").toBool();
}

bool AIActionMapWidget::isRedoTextAvailable() const
{
    return invokeOnItem(editingTarget(), "isRedoAvailable").toBool();
}

void AIActionMapWidget::undoText()
{
    invokeOnItem(editingTarget(), "undo");
}

void AIActionMapWidget::redoText()
{
    invokeOnItem(editingTarget(), "redo");
}

void AIActionMapWidget::selectAllText()
{
    invokeOnItem(editingTarget(), "selectAll");
}
