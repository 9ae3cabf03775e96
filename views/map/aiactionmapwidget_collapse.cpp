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

using namespace MapDocuments;

// Which subtrees the builder leaves out, the end of swipe gestures and a
// picture of the window.

namespace {
const int kRebuildDelay = 50;
const int kMissingNodeRebuildDelay = 100;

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
    const int at = _nodemap.indexOf(node);
    if (at < 0)
        return false;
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
    if (m_walk.isEmpty() && m_walkTimer.isActive()) {
        m_walkTimer.stop();
        endTaskmapBuild();
    }
    return true;
}

bool AIActionMapWidget::unfoldInPlace(QQuickItem *node)
{
    const QModelIndex index = modelIndexOf(node);
    const int at = _nodemap.indexOf(node);
    if (at < 0 || !index.isValid() || index.model() != _model.data() || subtreeEnd(at) != at + 1)
        return false;
    makeSubtreeRows(node, index);
    setOnItem(node, TaskNode::kItemIsCollapsed, false);
    return true;
}

// The subtree's rows are made at the end of the list by the build's walk,
// then moved in under their parent.
void AIActionMapWidget::makeSubtreeRows(QQuickItem *node, const QModelIndex &index)
{
    const bool ownLookups = !m_buildLookups;
    if (ownLookups)
        m_buildLookups = new NodeLookupCache(_model);
    QStringList uids;
    QSet<QString> projectUIDs;
    // Counted with the build's rows still to come, so its estimate of the
    // list's height stays right.
    m_walkRowsLeft += collectBuiltUIDs(_model, index, uids, projectUIDs);
    m_buildLookups->prefetchTasks(uids);
    m_buildLookups->prefetchProjects(projectUIDs.values());

    const int cursor = _nextNodeY;
    const int nextX = _nextNodeX;
    const int maxX = _maxX;
    const int maxY = _maxY;
    const int top = int(node->y() + node->height()) + _listRowSpacing;
    const int first = _nodemap.size();
    TreeWalkFrame below;
    below.rootModel = _model.data();
    below.parent = index;
    below.atRoot = false;
    below.parentNode = node;
    below.level = readOnItem(node, TaskNode::kItemLevel).toInt() + 1;
    QVector<TreeWalkFrame> walk{below};
    _nextNodeY = top;
    const bool wasRunning = _reloadIsRunning;
    _reloadIsRunning = true;
    while (!walk.isEmpty())
        finishLateNode(walkStep(walk));
    _reloadIsRunning = wasRunning;
    const int grown = _nextNodeY - top;
    _nextNodeY = cursor;
    _nextNodeX = nextX;
    _maxX = maxX;
    _maxY = maxY;
    if (ownLookups)
        endBuildLookups();

    const QList<QQuickItem *> made = _nodemap.mid(first);
    _nodemap.erase(_nodemap.begin() + first, _nodemap.end());
    const int at = _nodemap.indexOf(node);
    for (int i = 0; i < made.size(); ++i)
        _nodemap.insert(at + 1 + i, made.at(i));
    shiftRowsBelow(at + 1 + made.size(), grown);
}

void AIActionMapWidget::shiftRowsBelow(int from, int by)
{
    for (int i = from; i < _nodemap.size(); ++i) {
        if (QQuickItem *row = _nodemap.at(i))
            row->setY(row->y() + by);
    }
    // The rows a build has still to make come after them.
    _nextNodeY += by;
    _maxY += by;
    if (buildIsPending())
        sizeMapWhileBuilding(false);
    else
        setMapSizeByMax(_maxX, _maxY, false, true);
    m_culler->cull();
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
