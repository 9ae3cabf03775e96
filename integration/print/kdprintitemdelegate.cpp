/*
 * Draws the parts that printed task rows share, reading the task's values from the cells of the
 * row the index is in. The drawing helpers are static and keep no state: position, size and scale
 * come in as arguments, and several return the width they took so that the caller can place what
 * follows. The meta line is built that way, its offset moving right after each mark or group of
 * boxes. Mark circles and priority squares leave their own pen and brush on the painter, so
 * callers set these again before drawing anything else.
 */
#include "integration/print/kdprintitemdelegate.h"

#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"

#include <QPainter>

namespace {

// The theme's flag colours; the theme lives above this layer.
const char *const kImportantColor = "#427afb";
const char *const kUrgentColor = "#b32f34";
const int kBoxScale = 4;

// The bands start at 1, 3, 5 and 7 and are tested from the top, so 6 gets the colour of 5. Zero
// and negative numbers get the grey of an unfilled square.
QString priorityColor(int priority)
{
    if (priority >= 7)
        return QStringLiteral("#b32f34");
    if (priority >= 5)
        return QStringLiteral("#e7951d");
    if (priority >= 3)
        return QStringLiteral("#f2ce4f");
    if (priority >= 1)
        return QStringLiteral("#3EAA09");
    return QStringLiteral("#dedede");
}

const ActionModel *actionModel(const QModelIndex &index)
{
    // Null when the index is invalid or comes from another kind of model; callers test for that
    // and do without counts and names.
    return qobject_cast<const ActionModel *>(index.model());
}

} // namespace

KDPrintItemDelegate::KDPrintItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QSize KDPrintItemDelegate::printSizeHint(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(index)
    return QSize(20, 20);
}

QString KDPrintItemDelegate::cell(const QModelIndex &index, int column)
{
    // A cell that does not exist or holds nothing gives an empty string, which toInt() in the
    // callers turns into 0.
    return index.sibling(index.row(), column).data(Qt::EditRole).toString();
}

bool KDPrintItemDelegate::isHeaderRow(const QModelIndex &index)
{
    return cell(index, ActionModel::TypeColumn) == QLatin1String("I");
}

void KDPrintItemDelegate::setPrintRenderHints(QPainter *painter)
{
    // High-quality antialiasing is plain antialiasing in this Qt.
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter->setOpacity(1);
}

int KDPrintItemDelegate::drawMarkCircle(QPainter *painter, const QRectF &rect, const QString &color,
                                        const QString &image)
{
    painter->setBrush(QColor(color));
    painter->setPen(QColor(color));
    painter->drawEllipse(rect);
    // One inset, taken from the height, serves both directions, so the picture is centred only in
    // a square rectangle. It goes negative for circles under 48: a side of 33 gives -7.5, and the
    // picture reaches past the circle.
    const qreal inset = (rect.height() - 48) / 2;
    painter->drawImage(QRectF(rect.x() + inset, rect.y() + inset, 48, 48), QImage(image));
    return int(rect.width());
}

int KDPrintItemDelegate::drawItemBoxRow(QPainter *painter, const QRect &area, const QList<QStringList> &entries,
                                        const QFont &font)
{
    painter->save();
    // The clip cuts off a box that runs past the area; restore() below lifts it again for the rest
    // of the row.
    painter->setClipRect(area);
    painter->setRenderHint(QPainter::Antialiasing);
    int x = area.left();
    for (const QStringList &entry : entries) {
        // Labels are read at positions 1 and 2, so a shorter entry is passed over and takes no
        // width.
        if (entry.size() < 3)
            continue;
        // QRect's right edge is left + width - 1, hence the + 1: in an area from 100 with width
        // 200, a box at 160 may take 299 - 160 + 1 = 140. The minimum of 1 keeps the width
        // positive.
        const QRect box(x, area.top(), qMax(1, area.right() - x + 1), area.height());
        x += KDHelper::drawPrintItemBox(painter, font, box, entry.at(1), entry.at(2), false, false, kBoxScale).width()
             + 16;
        if (x >= area.right() + 1)
            break;
    }
    painter->restore();
    // Includes the gap of 16 after the last box: a single box 100 wide returns 116.
    return x - area.left();
}

void KDPrintItemDelegate::drawPriorityBars(QPainter *painter, int priority, qreal left, qreal circleTop,
                                           qreal scale)
{
    const QString color = priorityColor(priority);
    const int side = int(4 * scale);
    const int pitch = side + int(scale);
    // Top of the lowest square; the others go up from it by pitch. With scale 3 and circleTop 100,
    // side is 12, pitch 15 and bottom 148, so the four tops are 148, 133, 118 and 103.
    const int bottom = int(circleTop + scale) + 3 * pitch;
    const int columns[] = {int(left + 30 * scale), int(left + 35 * scale)};
    // Squares 0 to 3 form the left column and 4 to 7 the right, so priority 6 fills the left
    // column and the two lowest on the right.
    for (int square = 0; square < 8; ++square) {
        const QColor fill(square < priority ? color : QStringLiteral("#dedede"));
        painter->setBrush(fill);
        painter->setPen(fill);
        painter->drawRect(QRect(columns[square / 4], bottom - (square % 4) * pitch, side, side));
    }
}

// Draws the circle with the pen and brush already on the painter, so it has to come before
// drawPriorityBars() or after both are set anew.
void KDPrintItemDelegate::drawCheckCircle(QPainter *painter, const QModelIndex &index, qreal left, qreal circleTop,
                                          qreal scale)
{
    painter->drawEllipse(QRectF(left + 5 * scale, circleTop, 20 * scale, 20 * scale));
    if (!cell(index, ActionModel::CompletedDateColumn).isEmpty())
        painter->drawImage(QRectF(left + 5 * scale, circleTop - scale, 25 * scale, 22 * scale),
                           QImage(QStringLiteral(":/Elements/png/ActionCheckboxTaskOn25.png")));
}

int KDPrintItemDelegate::drawAttachmentMark(QPainter *painter, const QModelIndex &index, qreal textLeft,
                                            qreal textWidth, qreal top, qreal scale)
{
    const ActionModel *model = actionModel(index);
    // Returning 0 leaves the title its full width.
    if (!model || model->getAttachmentCountForUID(cell(index, ActionModel::UIDColumn)) < 1)
        return 0;
    painter->drawImage(QRectF(textLeft + textWidth - 14 * scale + 4, top + 11 * scale, 14 * scale, 14 * scale),
                       QImage(QStringLiteral(":/IconSetPrint/png/PreviewAttachmentIconMono14px.png")));
    return int(14 * scale);
}

void KDPrintItemDelegate::drawMetaLine(QPainter *painter, const QModelIndex &index, qreal textLeft, qreal textWidth,
                                       qreal metaTop, qreal scale, const QFont &boxFont)
{
    const ActionModel *model = actionModel(index);
    const QString uid = cell(index, ActionModel::UIDColumn);
    qreal offset = 0;
    const int flags = cell(index, ActionModel::FlaggedColumn).toInt();
    const auto mark = [&](const char *color, const char *image) {
        drawMarkCircle(painter, QRectF(textLeft + scale + offset, metaTop + scale, 11 * scale, 11 * scale),
                       QLatin1String(color), QLatin1String(image));
        offset += 15 * scale;
    };
    // The flags are bits, so 3 draws both marks. The test for > 0 keeps out negative numbers,
    // which can have the same bits set: -1 & 1 is 1.
    if (flags > 0 && (flags & 1))
        mark(kImportantColor, ":/Elements/png/iconmonstr-star-2-12White.png");
    if (flags > 0 && (flags & 2))
        mark(kUrgentColor, ":/Elements/png/iconmonstr-rocket-13-12White.png");
    // The area starts where the last mark or box ended and is narrower by the same offset, so its
    // right edge stays at the end of the text column.
    const auto boxes = [&](const QList<QStringList> &entries) {
        const QRect area(int(textLeft + scale + offset), int(metaTop), int(textWidth - offset), int(13 * scale));
        offset += drawItemBoxRow(painter, area, entries, boxFont) + 4 * scale;
    };
    const QString project = model ? model->getProjectNameForProjectUID(cell(index, ActionModel::ProjectUIDColumn), true)
                                  : QString();
    boxes({{QString(), QStringLiteral("PROJECT"), project}});
    const QString review = cell(index, ActionModel::ReviewDateColumn);
    if (!review.isEmpty())
        boxes({{QString(), QStringLiteral("DUE"), KDHelper::sqlDateToLocaleString(review)}});
    const QList<QStringList> contexts =
        model ? model->getContextRACIUIDListForItemUID(uid, QStringLiteral("ALL")) : QList<QStringList>();
    if (!contexts.isEmpty())
        boxes(contexts);
}
