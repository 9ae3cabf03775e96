#pragma once

#include <QString>
#include <QVector>

// The cards of one kanban lane stacked from the top, with the gap a
// dragged card would drop into. The card layout and the drop that writes
// the lane's order both read it, so the order written is the one shown.
class CardStack
{
public:
    struct Card
    {
        QString uid;
        double height = 0;
        // The card being dragged: it keeps no place while the drag runs.
        bool dragged = false;
    };

    // Where the pointer stands; inactive when it is outside the lane.
    struct Placeholder
    {
        bool active = false;
        // The pointer's y in the lane's content.
        int target = 0;
        // The dragged card's height, the size of the gap.
        double height = 0;
        // The gap opens above the first card whose top is below
        // target - reach.
        double reach = 0;
    };

    // With inDrag false nothing is skipped and no gap opens.
    static CardStack stack(const QVector<Card> &cards, bool inDrag, const Placeholder &placeholder, int spacing);

    // The top of each card, -1 for the dragged one.
    QVector<double> tops;
    // The gap stands before the card of this index (cards.size(): after the
    // last); -1 without a gap.
    int gapIndex = -1;
    // The content's height, gap included.
    double height = 0;

    // The uids in the order shown, the dragged card's in the gap; without
    // a gap the dragged card is left out.
    QStringList order(const QVector<Card> &cards, const QString &draggedUID) const;
    bool placesDragged() const { return gapIndex >= 0; }
};
