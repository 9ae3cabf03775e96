#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "platform/urlopener.h"
#include "views/map/documentnames.h"
#include "views/map/nodelookupcache.h"
#include "views/map/scenenodeculler.h"

#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QUrl>

#include <limits>

using namespace MapDocuments;

// Which subtrees the builder leaves out, the end of swipe gestures and a
// picture of the window.

namespace {
const int kRebuildDelay = 50;
const int kMissingNodeRebuildDelay = 100;
// About a view's rows.
const int kUnfoldTasksLookedUpTogether = 40;

QString collapseKey(const QString &uid, const QString &projectUID)
{
    return uid + QLatin1Char(';') + projectUID;
}

QString cell(const QModelIndex &index, int column)
{
    return index.sibling(index.row(), column).data().toString();
}
}

// In the list a fold takes only the subtree's rows out and an unfold makes
// only them; the rows below move. The other styles are rebuilt.
bool AIActionMapWidget::foldsInPlace(const QString &uid) const
{
    return _mapStyle == ViewStyle::Tree && uid != SpecialLists::InternalSectionHeader
           && uid != SpecialLists::InternalRecentlyCompleted && _model;
}

void AIActionMapWidget::collapseItem(const QString &uid, const QString &projectuid)
{
    const QString key = collapseKey(uid, projectuid);
    if (_collapsedItems.contains(key))
        return;
    _collapsedItems << key;
    if (!foldsInPlace(uid)) {
        QTimer::singleShot(kRebuildDelay, this, &AIActionMapWidget::reloadAndFocusDocument);
        return;
    }
    QQuickItem *node = nodeForUID(uid);
    if (!node || !foldInPlace(node))
        QTimer::singleShot(kMissingNodeRebuildDelay, this, &AIActionMapWidget::reloadAndFocusDocument);
}

void AIActionMapWidget::expandItem(const QString &uid, const QString &projectuid)
{
    if (!_collapsedItems.removeOne(collapseKey(uid, projectuid)))
        return;
    QQuickItem *node = foldsInPlace(uid) ? nodeForUID(uid) : nullptr;
    if (!node || !unfoldInPlace(node))
        QTimer::singleShot(kRebuildDelay, this, &AIActionMapWidget::reloadAndFocusDocument);
}

int AIActionMapWidget::subtreeEnd(int nodeAt) const
{
    const int level = readOnItem(_nodemap.at(nodeAt), TaskNode::kItemLevel).toInt();
    int end = nodeAt + 1;
    while (end < _nodemap.size()
           && (!_nodemap.at(end) || readOnItem(_nodemap.at(end), TaskNode::kItemLevel).toInt() > level))
        ++end;
    return end;
}

bool AIActionMapWidget::foldInPlace(QQuickItem *node)
{
    dropUnfoldUnder(node);
    finishUnfold();
    const int at = _nodemap.indexOf(node);
    if (at < 0)
        return false;
    const bool building = !m_walk.isEmpty();
    // A build still making the subtree's rows stops below the node.
    for (int i = 0; i < m_walk.size(); ++i) {
        if (m_walk.at(i).parentNode == node) {
            m_walk.resize(i);
            break;
        }
    }
    const int end = subtreeEnd(at);
    const QList<QQuickItem *> rows = _nodemap.mid(at + 1, end - at - 1);
    int removed = 0;
    for (QQuickItem *row : rows) {
        if (row)
            removed += int(row->height()) + _listRowSpacing;
    }
    _nodemap.erase(_nodemap.begin() + at + 1, _nodemap.begin() + end);
    // Freed after the frame that shows the fold.
    retireInSlices(rows);
    setOnItem(node, TaskNode::kItemIsCollapsed, true);
    shiftRowsBelow(at + 1, -removed);
    if (building && m_walk.isEmpty()) {
        m_walkTimer.stop();
        endTaskmapBuild();
    }
    sliceAfterNextFrame();
    return true;
}

bool AIActionMapWidget::unfoldInPlace(QQuickItem *node)
{
    finishUnfold();
    const QModelIndex index = modelIndexOf(node);
    const int at = _nodemap.indexOf(node);
    if (at < 0 || !index.isValid() || index.model() != _model.data() || subtreeEnd(at) != at + 1)
        return false;
    makeSubtreeRows(node, index);
    setOnItem(node, TaskNode::kItemIsCollapsed, false);
    return true;
}

// The subtree's rows down to the view's bottom are made at once, the rest in
// the build's slices. Each is made at the end of the list by the build's walk,
// then moved in under the rows made before; the rows below move at once by
// the height the subtree is expected to take, and by what is left at its end.
void AIActionMapWidget::makeSubtreeRows(QQuickItem *node, const QModelIndex &index)
{
    m_unfoldOwnsLookups = !m_buildLookups;
    if (m_unfoldOwnsLookups)
        m_buildLookups = new NodeLookupCache(_model);
    QStringList uids;
    QSet<QString> projectUIDs;
    // Counted with the build's rows still to come, so its estimate of the
    // list's height stays right.
    const int count = collectBuiltUIDs(_model, index, uids, projectUIDs);
    m_walkRowsLeft += count;
    m_unfoldRowsLeft = count;
    // A cache of the unfold's own reads a view's tasks at a time, so the
    // first view waits only for its own; a build's cache keeps its chunks.
    if (m_unfoldOwnsLookups)
        m_buildLookups->prefetchTasksInChunks(uids, kUnfoldTasksLookedUpTogether, kUnfoldTasksLookedUpTogether);
    else
        m_buildLookups->prefetchTasks(uids);
    m_buildLookups->prefetchProjects(projectUIDs.values());

    TreeWalkFrame below;
    below.rootModel = _model.data();
    below.parent = index;
    below.atRoot = false;
    below.parentNode = node;
    below.level = readOnItem(node, TaskNode::kItemLevel).toInt() + 1;
    m_unfoldWalk = {below};
    m_unfoldLast = node;
    m_unfoldY = int(node->y() + node->height()) + _listRowSpacing;
    m_unfoldGrown = 0;
    const int from = _nodemap.indexOf(node) + 1;
    const int rowsBelow = _nodemap.size() - from;
    // Down to the view's bottom, half the reach a build makes at once: the
    // slices make the rest before the first scroll steps need them.
    const int scrollY = invokeOnItem(MapScrollView::kObject, MapScrollView::kMapY).toInt();
    makeUnfoldRows(-1, (scrollY + firstViewBottom(scrollY)) / 2);
    const int made = _nodemap.size() - rowsBelow - from;
    const int left = qMax(0, count - made);
    m_unfoldShifted = m_unfoldGrown + (made > 0 ? left * m_unfoldGrown / made : 0);
    shiftRowsBelowUnfold(from + made, m_unfoldShifted);
    if (m_unfoldWalk.isEmpty())
        endUnfold();
    sliceAfterNextFrame();
}

// With a bottom, the rows down to it; else the build's late rows for
// budgetMs, or to the end with -1.
void AIActionMapWidget::makeUnfoldRows(qint64 budgetMs, int bottom)
{
    const int cursor = _nextNodeY;
    const int nextX = _nextNodeX;
    const int maxX = _maxX;
    const int maxY = _maxY;
    const int first = _nodemap.size();
    _nextNodeY = m_unfoldY;
    if (bottom >= 0) {
        const bool wasRunning = _reloadIsRunning;
        _reloadIsRunning = true;
        m_walking = true;
        while (!m_unfoldWalk.isEmpty() && _nextNodeY <= bottom)
            finishLateNode(walkStep(m_unfoldWalk));
        m_walking = false;
        _reloadIsRunning = wasRunning;
    } else {
        // The build's own slice loop, run over the unfold's walk.
        m_walk.swap(m_unfoldWalk);
        makeLateRows(budgetMs);
        m_walk.swap(m_unfoldWalk);
    }
    m_unfoldGrown += _nextNodeY - m_unfoldY;
    m_unfoldY = _nextNodeY;
    _nextNodeY = cursor;
    _nextNodeX = nextX;
    _maxX = maxX;
    _maxY = maxY;

    const QList<QQuickItem *> made = _nodemap.mid(first);
    m_unfoldRowsLeft -= made.size();
    _nodemap.erase(_nodemap.begin() + first, _nodemap.end());
    const int at = _nodemap.indexOf(m_unfoldLast) + 1;
    for (int i = 0; i < made.size(); ++i)
        _nodemap.insert(at + i, made.at(i));
    if (!made.isEmpty())
        m_unfoldLast = made.last();
}

bool AIActionMapWidget::continueUnfold(qint64 budgetMs)
{
    moveFarRows();
    if (m_unfoldWalk.isEmpty())
        return false;
    makeUnfoldRows(budgetMs, -1);
    if (m_unfoldWalk.isEmpty())
        endUnfold();
    else
        m_culler->cull();
    if (buildIsPending())
        m_walkTimer.start();
    return true;
}

void AIActionMapWidget::finishUnfold()
{
    moveFarRows();
    if (m_unfoldWalk.isEmpty())
        return;
    makeUnfoldRows(-1, -1);
    endUnfold();
    if (m_walk.isEmpty())
        m_walkTimer.stop();
}

// A fold of the task being unfolded, or of one above it, lets the unfold's
// rows still to make go unmade: making them only to free them took a second
// for a big subtask.
void AIActionMapWidget::dropUnfoldUnder(QQuickItem *node)
{
    if (m_unfoldWalk.isEmpty())
        return;
    const int at = _nodemap.indexOf(node);
    const int unfolded = _nodemap.indexOf(m_unfoldWalk.first().parentNode.data());
    if (at < 0 || unfolded < at || unfolded >= subtreeEnd(at))
        return;
    m_unfoldWalk.clear();
    m_walkRowsLeft -= m_unfoldRowsLeft;
    m_unfoldRowsLeft = 0;
    endUnfold();
    if (m_walk.isEmpty())
        m_walkTimer.stop();
}

// The rows below move by what the subtree took beyond the estimate.
void AIActionMapWidget::endUnfold()
{
    m_unfoldWalk.clear();
    if (m_unfoldOwnsLookups)
        endBuildLookups();
    m_unfoldOwnsLookups = false;
    const int from = _nodemap.indexOf(m_unfoldLast) + 1;
    if (from > 0 && m_unfoldGrown != m_unfoldShifted) {
        moveFarRows();
        shiftRowsBelow(from, m_unfoldGrown - m_unfoldShifted);
    }
    m_unfoldShifted = m_unfoldGrown;
}

void AIActionMapWidget::shiftRowsBelow(int from, int by)
{
    for (int i = from; i < _nodemap.size(); ++i) {
        if (QQuickItem *row = _nodemap.at(i))
            row->setY(row->y() + by);
    }
    moveListEnd(by);
    m_culler->cull();
}

// The rows a build has still to make come after the rows moved.
void AIActionMapWidget::moveListEnd(int by)
{
    _nextNodeY += by;
    _maxY += by;
    if (!m_walk.isEmpty())
        sizeMapWhileBuilding(false);
    else
        setMapSizeByMax(_maxX, _maxY, false, true);
}

// The rows the next frame may show move at once; those farther down are
// hidden by the culler until then and move after that frame, which moving
// thousands of rows would hold back.
void AIActionMapWidget::shiftRowsBelowUnfold(int from, int by)
{
    moveFarRows();
    // Rows moving up could come into view: they all move at once.
    const qreal shown = by > 0 ? m_culler->keptBottom() : std::numeric_limits<qreal>::max();
    int far = from;
    for (; far < _nodemap.size(); ++far) {
        QQuickItem *row = _nodemap.at(far);
        if (row && row->y() > shown)
            break;
        if (row)
            row->setY(row->y() + by);
    }
    if (far < _nodemap.size() && by != 0) {
        m_farRowsFirst = _nodemap.at(far);
        m_farRowsCount = _nodemap.size() - far;
        m_farRowsBy = by;
    }
    moveListEnd(by);
    // The frame's own pass hides and shows the rows moved.
    afterNextFrame([this] {
        moveFarRows();
        m_culler->cull();
    });
}

// Anything that reads or moves the rows below an unfold moves them first.
void AIActionMapWidget::moveFarRows()
{
    // Rows made since come after them, an unfold's before them.
    const int first = m_farRowsFirst ? int(_nodemap.indexOf(m_farRowsFirst)) : -1;
    const int end = first + m_farRowsCount;
    for (int i = first; first >= 0 && i < end && i < _nodemap.size(); ++i) {
        if (QQuickItem *row = _nodemap.at(i))
            row->setY(row->y() + m_farRowsBy);
    }
    m_farRowsFirst = nullptr;
    m_farRowsCount = 0;
    m_farRowsBy = 0;
}

void AIActionMapWidget::itemsCollapseAll()
{
    if (!_model)
        return;
    for (int row = 0; row < _model->rowCount(); ++row) {
        const QModelIndex index = _model->index(row, 0);
        if (_model->rowCount(index) > 0)
            _collapsedItems << collapseKey(cell(index, ActionModel::UIDColumn), cell(index, ActionModel::ProjectUIDColumn));
    }
}

void AIActionMapWidget::itemsCollapseRecentlyCompleted()
{
    if (!_model)
        return;
    for (const QModelIndex &group : _model->listOfAllRecentlyCompletedIndexes(QModelIndex())) {
        if (group.isValid())
            _collapsedItems << collapseKey(SpecialLists::InternalRecentlyCompleted,
                                           cell(group, ActionModel::ProjectUIDColumn));
    }
}

void AIActionMapWidget::itemsCollapseReset()
{
    _collapsedItems.clear();
}

void AIActionMapWidget::endSwipeForAllNodes(QQuickItem *except)
{
    for (int i = firstScannedNode(); i < _nodemap.size(); ++i) {
        QQuickItem *node = _nodemap.at(i);
        if (!node || node == except)
            continue;
        invokeOnItem(node, TaskNode::kEndSwipeAction);
        invokeOnItem(node, TaskNode::kHideAccessoryButtons);
    }
}

void AIActionMapWidget::hideAccessoryButtons()
{
    for (QQuickItem *node : qAsConst(_nodemap)) {
        if (node && node->property(TaskItem::kItemType).toString().isEmpty()
            && node->property(TaskNode::kAccessoryButtonVisible).toBool())
            invokeOnItem(node, TaskNode::kHideAccessoryButtons);
    }
}

// Only a picture really written is opened.
void AIActionMapWidget::grabWindowToFile(const QString &filePath)
{
    QQuickWindow *window = _sceneRoot ? _sceneRoot->window() : nullptr;
    if (!window)
        return;
    const QImage image = window->grabWindow();
    QFile file(filePath);
    if (image.isNull() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const bool saved = image.save(&file, "PNG");
    file.close();
    if (saved)
        UrlOpener::open(QUrl::fromLocalFile(filePath));
}

void AIActionMapWidget::_grabToFileCompleted(const QString &filePath)
{
    UrlOpener::open(QUrl::fromLocalFile(filePath));
}
