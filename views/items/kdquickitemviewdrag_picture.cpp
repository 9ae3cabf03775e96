/*
 * Paints the picture that hangs at the pointer during a row drag. The member function supplies the
 * interface scale; the static one depends on its arguments and the application font, and paints
 * into a QImage that is then converted to a pixmap.
 */
#include "views/items/kdquickitemviewdrag.h"

#include "data/values/kdhelper.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace {
const QColor kCardEdge(QStringLiteral("#444444"));
}

QPixmap KDQuickItemViewDrag::composeDragIconForLabel(const QString &label, int numberOfItems) const
{
    return QPixmap::fromImage(composeDragIcon(label, numberOfItems, KDHelper::pixelScaleFactor()));
}

// A white card open on the right with an empty check box and the label; a
// selection shows the edge of a second card below it.
QImage KDQuickItemViewDrag::composeDragIcon(const QString &label, int numberOfItems, double scale)
{
    // Sizes are cut to whole pixels: at scale 1.5 the gap is 18 and the card 270 x 48, so the
    // image for two items is 288 x 66.
    const int g = int(12 * scale);
    const int w = int(180 * scale);
    const int h = int(32 * scale);
    const int extra = (numberOfItems - 1) * g;
    QImage image(w + extra, h + extra, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);

    painter.fillRect(0, 0, w, h, Qt::white);
    painter.setPen(kCardEdge);
    painter.drawLine(0, 0, 0, h - 1);
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(0, h - 1, w, h - 1);
    if (numberOfItems > 1) {
        // At scale 1 this strip covers x 12 to 179 and y 32 to 43, directly below the first card.
        painter.fillRect(g, h, w - g, g, Qt::white);
        painter.setPen(kCardEdge);
        painter.drawLine(g, h, g, h + g);
        painter.drawLine(g, h + g - 1, w, h + g - 1);
    }

    painter.setPen(Qt::black);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int d = int(6 * scale);
    // At scale 1 the box starts at (6, 6) with sides of 20, inside the square that the label's
    // left edge, h plus 2, leaves free.
    painter.drawRect(d, d, h - 2 * d, h - 2 * d);

    QFont font(KDHelper::appFontFamily());
    font.setPointSize(12);
    painter.setFont(font);
    painter.drawText(QRect(int(2 * scale + h), int(2 * scale), int(w - 4 * scale), int(h - 4 * scale)),
                     Qt::AlignLeft | Qt::AlignVCenter, label);
    return image;
}
