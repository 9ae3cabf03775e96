/*
 * Stacks a lane's cards downwards and opens at most one gap for the dragged card. The order method
 * then reads the resulting tops and gapIndex, so it needs the same cards, in the same order, that
 * stack was given.
 */
#include "views/map/board/cardstack.h"

#include <QStringList>

CardStack CardStack::stack(const QVector<Card> &cards, bool inDrag, const Placeholder &placeholder, int spacing)
{
    CardStack result;
    double top = spacing;
    const bool gapPossible = inDrag && placeholder.active;
    auto openGapHere = [&](int index) {
        if (gapPossible && result.gapIndex < 0 && top > placeholder.target - placeholder.reach) {
            top += placeholder.height;
            result.gapIndex = index;
        }
    };
    for (int i = 0; i < cards.size(); ++i) {
        const Card &card = cards.at(i);
        // Asked before the dragged card is skipped, so the gap may take that card's own index;
        // order still lists the uid once, because its top is -1.
        openGapHere(i);
        if (inDrag && card.dragged) {
            result.tops << -1;
            continue;
        }
        result.tops << top;
        top += card.height + spacing;
    }
    openGapHere(cards.size());
    result.height = top;
    return result;
}

QStringList CardStack::order(const QVector<Card> &cards, const QString &draggedUID) const
{
    QStringList uids;
    for (int i = 0; i < cards.size(); ++i) {
        if (i == gapIndex && !draggedUID.isEmpty())
            uids << draggedUID;
        if (tops.value(i, -1) >= 0 && !cards.at(i).uid.isEmpty())
            uids << cards.at(i).uid;
    }
    if (gapIndex == cards.size() && !draggedUID.isEmpty())
        uids << draggedUID;
    return uids;
}
