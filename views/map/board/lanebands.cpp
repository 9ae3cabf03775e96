/*
 * Adapts the board's lanes to the band planning of PanelBands. Heights, spacing, selection and
 * scroll offsets come from the Board interface, while the scene supplies the pixel scale and the
 * rows behind model indexes. Row lookups go by uid, and settle hands the finished lane back to the
 * board for stacking.
 */
#include "views/map/board/lanebands.h"

#include "views/map/board/cardheight.h"

#include <QQuickItem>

namespace {
// The lane's header above its cards.
constexpr double kLaneHeader = 48;
}

LaneBands::LaneBands(Scene &scene, Board &board)
    : PanelBands(scene)
    , m_board(board)
{
}

const SceneRows *LaneBands::laneRows(const QString &laneUID) const
{
    for (const PanelRows &lane : panels()) {
        if (lane.panelUID == laneUID)
            return &lane.plan;
    }
    return nullptr;
}

// A card is as tall as its document makes it.
int LaneBands::plannedHeight(const SceneRows::Row &row) const
{
    return CardHeight(m_board.cardScale()).of(m_board.cardHasPicture(row.uid));
}

int LaneBands::spacing() const
{
    return m_board.cardSpacing();
}

void LaneBands::beforePlan(const QAbstractItemModel *model)
{
    // plannedHeight relies on cardHasPicture, so the pictures belong in memory before heights are
    // worked out.
    m_board.readCardPictures(model);
}

void LaneBands::placeRow(const PanelRows &lane, QQuickItem *card) const
{
    const int inset = m_board.cardInset();
    card->setWidth(lane.content->width() - 2 * inset);
    card->setX(inset);
}

bool LaneBands::rowIsCurrent(const PanelRows &lane, int row) const
{
    const QString &uid = lane.plan.at(row).uid;
    // A row without a uid never counts as selected.
    return !uid.isEmpty() && m_board.isSelectedCard(lane.panelUID, uid);
}

// The dragged card stays too.
bool LaneBands::rowIsHeld(const PanelRows &lane, int row, QQuickItem *card) const
{
    if (PanelBands::rowIsHeld(lane, row, card))
        return true;
    const QString dragged = m_board.draggedCardUID();
    // Without a drag the uid is empty; the check keeps it from matching rows that have no uid.
    return !dragged.isEmpty() && lane.plan.at(row).uid == dragged;
}

// Nothing of a lane far to the side of the view.
bool LaneBands::shownPart(const PanelRows &lane, int &top, int &height) const
{
    if (!lane.frame || !scene().panelViewIsUp())
        return false;
    const CardReach::View view = m_board.laneBoardView();
    const CardReach::Lane place{lane.frame->x(), lane.frame->width(),
                                lane.frame->y() + kLaneHeader * scene().panelPixelScale(),
                                m_board.laneScrollY(lane.content)};
    if (!CardReach::laneIsNear(view, place))
        return false;
    // The view's top in the lane's own card coordinates: view.y 300, place.top 100 and a lane
    // scrolled by 50 give 250. It is negative while the cards start below the view's top.
    top = int(view.y - place.top + place.contentY);
    height = int(view.height);
    return true;
}

void LaneBands::settle(PanelRows &lane)
{
    if (lane.content)
        m_board.layOutLane(lane.content);
}

// A lane's cards are the rows of its own model.
bool LaneBands::holds(const PanelRows &lane, const QModelIndex &index, const QString &panelUID,
                      ListKind loadflag) const
{
    Q_UNUSED(panelUID)
    Q_UNUSED(loadflag)
    return lane.model == index.model();
}

int LaneBands::guessedRow(const PanelRows &lane, const QModelIndex &index) const
{
    return index.isValid() ? lane.plan.positionOf(scene().panelRowOf(index).uid) : -1;
}
