#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "views/map/documentnames.h"
#include "views/map/nodelookupcache.h"

#include <QQuickItem>

using namespace MapDocuments;

// What the lanes' bands (board/lanebands.h) ask of the board: its view,
// each lane's scroll, the cards' measures and pictures, the selected and
// the dragged card, and the lane's own layout.

CardReach::View AIActionMapWidget::laneBoardView() const
{
    return boardView();
}

double AIActionMapWidget::laneScrollY(const QQuickItem *content) const
{
    return readOnItem(content, SwimLaneContent::kKanbanSwimLaneContentY).toDouble();
}

double AIActionMapWidget::cardScale() const
{
    return m_pixelScaleFactor * _scaleFactor;
}

int AIActionMapWidget::cardSpacing() const
{
    return _laneInnerSpacing;
}

int AIActionMapWidget::cardInset() const
{
    return _laneCardInset;
}

bool AIActionMapWidget::cardHasPicture(const QString &uid) const
{
    return m_buildLookups && m_buildLookups->thumbnailRow(uid).id > 0;
}

// Only a build that reads its look-ups together reads the pictures ahead.
void AIActionMapWidget::readCardPictures(const QAbstractItemModel *model)
{
    if (!m_buildLookups || !model)
        return;
    QStringList uids;
    for (int i = 0; i < model->rowCount(); ++i)
        uids << uidOf(model->index(i, 0));
    m_buildLookups->prefetchThumbnailRows(uids);
}

bool AIActionMapWidget::isSelectedCard(const QString &laneUID, const QString &uid) const
{
    return uid == _kanbanLastSelectionUID && laneUID == _kanbanLastSelectionSwimLaneUID;
}

QString AIActionMapWidget::draggedCardUID() const
{
    return _kanbanDragNodeUID;
}

void AIActionMapWidget::layOutLane(QQuickItem *content)
{
    layoutKanbanSwimLaneForNodeInContainer(content);
}
