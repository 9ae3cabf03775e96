#pragma once

#include "views/map/board/cardreach.h"
#include "views/map/panels/panelbands.h"

// The board's lanes as bands: a lane plans its cards at the height their
// document lays them out (taller with a picture), spaced as the board
// stacks them, makes only the cards near the view and none for a lane far
// to the side of it, keeps the dragged card and lets the lane's own layout
// place what it made.
class LaneBands : public PanelBands
{
public:
    // What the lanes need of the board besides the scene.
    class Board
    {
    public:
        virtual ~Board() = default;
        // The task area's scroll offsets and size, in board coordinates.
        virtual CardReach::View laneBoardView() const = 0;
        // How far the lane of content has scrolled its cards.
        virtual double laneScrollY(const QQuickItem *content) const = 0;
        virtual double cardScale() const = 0;
        virtual int cardSpacing() const = 0;
        // The room between a lane's edge and its cards.
        virtual int cardInset() const = 0;
        virtual bool cardHasPicture(const QString &uid) const = 0;
        // The pictures of the model's cards read in one statement.
        virtual void readCardPictures(const QAbstractItemModel *model) = 0;
        virtual bool isSelectedCard(const QString &laneUID, const QString &uid) const = 0;
        virtual QString draggedCardUID() const = 0;
        // The lane's cards stacked where the board has them.
        virtual void layOutLane(QQuickItem *content) = 0;
    };

    LaneBands(Scene &scene, Board &board);

    // The plan of the lane of that uid; null for none.
    const SceneRows *laneRows(const QString &laneUID) const;

protected:
    int plannedHeight(const SceneRows::Row &row) const override;
    int spacing() const override;
    void beforePlan(const QAbstractItemModel *model) override;
    // A card's height is known before it is made: no card is sampled.
    void afterPlan(PanelRows &panel) override { Q_UNUSED(panel) }
    void placeRow(const PanelRows &panel, QQuickItem *node) const override;
    bool rowIsCurrent(const PanelRows &panel, int row) const override;
    bool rowIsHeld(const PanelRows &panel, int row, QQuickItem *node) const override;
    bool shownPart(const PanelRows &panel, int &top, int &height) const override;
    void settle(PanelRows &panel) override;
    bool readsPictures() const override { return true; }
    bool holds(const PanelRows &panel, const QModelIndex &index, const QString &panelUID,
               ListKind loadflag) const override;
    int guessedRow(const PanelRows &panel, const QModelIndex &index) const override;

private:
    Board &m_board;
};
