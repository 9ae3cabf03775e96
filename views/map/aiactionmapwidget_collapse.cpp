#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/tasks/speciallists.h"
#include "integration/picturefile.h"
#include "platform/urlopener.h"
#include "views/map/documentnames.h"
#include "views/map/band/rowheight.h"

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

// The subtree's rows leave the list's plan, and its items the scene; the
// rows below move up.
bool AIActionMapWidget::foldInPlace(QQuickItem *node)
{
    const int at = rowsAreBanded() ? rowPositionOf(node) : -1;
    if (at <= 0)
        return false;
    m_listBand.foldBelow(at);
    setOnItem(node, TaskNode::kItemIsCollapsed, true);
    placeRowsAfterFold(at + 1);
    return true;
}

// The subtree's rows come into the plan; only those the view reaches are
// made.
bool AIActionMapWidget::unfoldInPlace(QQuickItem *node)
{
    const int at = rowsAreBanded() ? rowPositionOf(node) : -1;
    const QModelIndex index = at > 0 ? rowIndexAt(at) : QModelIndex();
    if (!index.isValid() || index.model() != _model.data() || rows().subtreeEnd(at) != at + 1)
        return false;
    const int below = m_listBand.unfoldBelow(at, listRowHeights());
    setOnItem(node, TaskNode::kItemIsCollapsed, false);
    placeRowsAfterFold(at + 1 + below);
    return true;
}

void AIActionMapWidget::placeRowsAfterFold(int from)
{
    m_listBand.rowsMoved(from);
    keepBand();
    sizeListToRows();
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

void AIActionMapWidget::setLongWork(LongWork *work)
{
    _longWork = work;
}

// The window is pictured in one go, before the progress line shows: a
// grab after it would picture the line too.
void AIActionMapWidget::grabWindowToFile(const QString &filePath)
{
    QQuickWindow *window = _sceneRoot ? _sceneRoot->window() : nullptr;
    if (window)
        _saveGrabbedPicture(window->grabWindow(), filePath);
}

// Only a picture really written is opened.
bool AIActionMapWidget::_saveGrabbedPicture(const QImage &picture, const QString &filePath)
{
    if (picture.isNull())
        return false;
    LongWork alone;
    LongWork &work = _longWork ? *_longWork : alone;
    if (PictureFile::save(work, tr("Saving the picture"), picture, filePath) != LongWork::Completed)
        return false;
    _grabToFileCompleted(filePath);
    return true;
}

void AIActionMapWidget::_grabToFileCompleted(const QString &filePath)
{
    UrlOpener::open(QUrl::fromLocalFile(filePath));
}
