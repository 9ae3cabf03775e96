#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "platform/urlopener.h"
#include "views/map/documentnames.h"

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

void AIActionMapWidget::collapseItem(const QString &uid, const QString &projectuid)
{
    const QString key = collapseKey(uid, projectuid);
    if (_collapsedItems.contains(key))
        return;
    _collapsedItems << key;
    if (_mapStyle != ViewStyle::Tree || uid == SpecialLists::InternalSectionHeader
        || uid == SpecialLists::InternalRecentlyCompleted || !_model) {
        QTimer::singleShot(kRebuildDelay, this, &AIActionMapWidget::reloadAndFocusDocument);
        return;
    }
    // In the list the rows below close up in place.
    QSet<QString> subtasks;
    for (const QString &sub : _model->getSubtasksUIDListForTaskUID(uid, projectuid)) {
        if (!sub.isEmpty())
            subtasks.insert(sub);
    }
    completeBuild();
    int total = 0;
    for (int i = _nodemap.size() - 1; i >= 0; --i) {
        QQuickItem *node = _nodemap.at(i);
        if (!node || !subtasks.contains(readOnItem(node, TaskItem::kItemUID).toString()))
            continue;
        total += int(node->height()) + _listRowSpacing;
        _nodemap.removeAt(i);
        retireItem(node);
    }
    QQuickItem *node = nodeForUID(uid);
    if (!node) {
        QTimer::singleShot(kMissingNodeRebuildDelay, this, &AIActionMapWidget::reloadAndFocusDocument);
        return;
    }
    setOnItem(node, TaskNode::kItemIsCollapsed, true);
    for (int i = _nodemap.indexOf(node) + 1; i < _nodemap.size(); ++i) {
        if (QQuickItem *later = _nodemap.at(i))
            later->setY(later->y() - total);
    }
}

void AIActionMapWidget::expandItem(const QString &uid, const QString &projectuid)
{
    if (!_collapsedItems.removeOne(collapseKey(uid, projectuid)))
        return;
    QTimer::singleShot(kRebuildDelay, this, &AIActionMapWidget::reloadAndFocusDocument);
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
