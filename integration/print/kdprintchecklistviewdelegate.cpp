/*
 * Paints one checklist row for print, either as a centred heading or as a rounded card with check
 * circle, priority bars, attachment mark, title and a line of details. Positions derive from the
 * row's rectangle times the common scale, and the painter's state is saved at the start and
 * restored on both ways out.
 */
#include "integration/print/kdprintchecklistviewdelegate.h"

#include "data/tasks/actionmodel.h"
#include "platform/themefonts.h"

#include <QPainter>

KDPrintChecklistViewDelegate::KDPrintChecklistViewDelegate(QObject *parent)
    : KDPrintItemDelegate(parent)
{
}

// The height holds the 36-unit card with 3 units above it and 3 below.
QSize KDPrintChecklistViewDelegate::printSizeHint(QPainter *painter, const QStyleOptionViewItem &option,
                                                  const QModelIndex &index) const
{
    Q_UNUSED(painter)
    Q_UNUSED(index)
    return QSize(option.rect.width(), 42 * scale);
}

void KDPrintChecklistViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    const qreal s = scale;
    const qreal w = option.rect.width();
    const qreal left = option.rect.x() + 7 * s;
    const qreal textLeft = left + 42 * s;
    const qreal frameWidth = w - 12 * s;
    // In scale units, the text starts at 7 + 42 = 49 and ends at the width less 6, one unit inside
    // the card's right edge.
    const qreal textWidth = w - 55 * s;
    const qreal top = option.rect.y() + 3 * s;
    const qreal circleTop = top + 8 * s;
    const QFont titleFont = ThemeFonts::labelFontForNode(false, 0, 44);

    painter->save();
    setPrintRenderHints(painter);
    const QRectF card(left, top, frameWidth, 36 * s);
    if (isHeaderRow(index)) {
        painter->setFont(titleFont);
        painter->setPen(Qt::black);
        painter->drawText(card, Qt::AlignCenter, cell(index, ActionModel::NameColumn));
        painter->restore();
        return;
    }
    painter->setPen(QColor(QStringLiteral("gray")));
    painter->setBrush(Qt::NoBrush);
    painter->setBackgroundMode(Qt::TransparentMode);
    painter->drawRoundedRect(card, 3 * s, 3 * s);
    drawCheckCircle(painter, index, left, circleTop, s);
    drawPriorityBars(painter, cell(index, ActionModel::PriorityColumn).toInt(), left, circleTop, s);
    // Set again so that the mark does not depend on what the circle and the bars left in the
    // painter.
    painter->setBrush(Qt::NoBrush);
    painter->setPen(Qt::black);
    const int mark = drawAttachmentMark(painter, index, textLeft, textWidth, top, s);

    // The title gives up the mark's width: with scale 1, a text width of 300 and a mark of 20
    // leave 278.
    const int titleWidth = int(textWidth - mark - 2 * s);
    // The font must be set before the title is cut, as fontMetrics() measures with the painter's
    // current font.
    painter->setFont(titleFont);
    painter->setPen(QColor(0, 18, 44));
    const QString title = painter->fontMetrics().elidedText(cell(index, ActionModel::NameColumn), Qt::ElideRight,
                                                            titleWidth);
    painter->drawText(QRectF(textLeft + 2 * s, top + 2 * s, titleWidth, 14 * s), Qt::AlignLeft | Qt::AlignTop,
                      title);
    // The title's band ends 16 units below the card's top, so this line starts 3 units under it.
    drawMetaLine(painter, index, textLeft, textWidth, top + 19 * s, s, ThemeFonts::lightFont(36));
    painter->restore();
}
