/*
 * Measures and paints one task row of the sheet. The height is a base chosen by font size plus,
 * for a row with a note, the height of the wrapped note. Painting places the circle, title and
 * meta line by the base height alone, so they stay put however long the note is. Both sides get
 * the note from printedNote(), so font and note size must stay the same between measuring a list
 * and painting it, or rows overlap or leave gaps.
 */
#include "integration/print/kdprinttasklistviewdelegate.h"

#include "data/db/kddbhelper.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "platform/themefonts.h"

#include <QPainter>

namespace {

// Indexed by note size: 0 prints up to six lines, 1 four and 2 two. Size 3 prints no note and
// returns before the table is read.
const int kNoteLines[] = {6, 4, 2, 0};
const int kNoteSizeNone = 3;

} // namespace

KDPrintTasklistViewDelegate::KDPrintTasklistViewDelegate(QObject *parent)
    : KDPrintItemDelegate(parent)
{
}

int KDPrintTasklistViewDelegate::fontBase() const
{
    switch (fontSize) {
    case 0:
        return 9;
    case 2:
        return 6;
    default:
        return 8;
    }
}

int KDPrintTasklistViewDelegate::baseHeight() const
{
    // At scale 3 these come to 144, 114 and 126 pixels.
    switch (fontSize) {
    case 0:
        return int(48 * scale);
    case 2:
        return int(38 * scale);
    default:
        return int(42 * scale);
    }
}

QFont KDPrintTasklistViewDelegate::noteFont() const
{
    QFont font = ThemeFonts::previewFontForNode(4 * fontBase());
    font.setWeight(QFont::Normal);
    return font;
}

QString KDPrintTasklistViewDelegate::printedNote(const QModelIndex &index) const
{
    // Also keeps an out-of-range size from indexing past kNoteLines.
    if (noteSize < 0 || noteSize >= kNoteSizeNone)
        return QString();
    QString note = cell(index, ActionModel::CommentColumn).trimmed();
    // Flattening comes before the lines are counted, so the limit applies to the text as it will
    // be printed.
    if (cell(index, ActionModel::DelegatedToColumn).toInt() != 0)
        note = KDDBHelper::flattenHTML(note, true).trimmed();
    if (note.isEmpty())
        return QString();
    return KDHelper::firstLinesOfText(note, kNoteLines[noteSize]);
}

int KDPrintTasklistViewDelegate::noteHeight(QPainter *painter, const QString &note, int width) const
{
    // The font stays set on the painter after the call, and paint() relies on that.
    painter->setFont(noteFont());
    // The rectangle is far taller than any row, so only the width shapes the result. The added
    // "\nxxx" brings in the spare line.
    return painter->boundingRect(QRect(0, 0, qMax(1, width), 1 << 20), Qt::AlignLeft | Qt::TextWordWrap,
                                 note + QStringLiteral("\nxxx"))
        .height();
}

QSize KDPrintTasklistViewDelegate::printSizeHint(QPainter *painter, const QStyleOptionViewItem &option,
                                                 const QModelIndex &index) const
{
    const QString note = printedNote(index);
    int height = baseHeight();
    // 231 is slightly more than the 76 * 3 = 228 that paint() takes off the width, so the note is
    // measured a little narrower than it is drawn and the row has room for its wrapped lines.
    if (!note.trimmed().isEmpty())
        height += noteHeight(painter, note, option.rect.width() - 231);
    return QSize(option.rect.width(), height);
}

void KDPrintTasklistViewDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    const qreal s = scale;
    const qreal x = option.rect.x();
    const qreal y = option.rect.y();
    const qreal w = option.rect.width();
    const qreal h = baseHeight();
    const qreal left = x + 7 * s;
    const qreal textLeft = left + 42 * s;
    const qreal textWidth = w - 55 * s;
    const qreal middle = y + h / 2;
    // Centres the circle of 20 units in the base height: at font size 1 that is (126 - 60) / 2 =
    // 33 pixels below the row's top.
    const qreal circleTop = y + (h - 20 * s) / 2;

    painter->save();
    setPrintRenderHints(painter);
    if (isHeaderRow(index)) {
        painter->setFont(ThemeFonts::labelFontForNode(false, 0, 40));
        painter->setPen(Qt::black);
        painter->drawText(QRectF(left, y + 3 * s, w - 12 * s, 36 * s), Qt::AlignCenter,
                          cell(index, ActionModel::NameColumn));
        painter->restore();
        return;
    }
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor(176, 180, 191), 1, Qt::SolidLine));
    painter->setBackgroundMode(Qt::TransparentMode);
    drawCheckCircle(painter, index, left, circleTop, s);
    drawPriorityBars(painter, cell(index, ActionModel::PriorityColumn).toInt(), left, circleTop, s);
    // The priority squares left their fill colour as pen and brush.
    painter->setBrush(Qt::NoBrush);
    painter->setPen(Qt::black);
    const int mark = drawAttachmentMark(painter, index, textLeft, textWidth, y + 3 * s, s);

    // The title gives way to the attachment mark: a row 2000 wide has textWidth 1835, and a mark
    // of 42 leaves 1835 - 42 - 6 = 1787.
    const int titleWidth = int(textWidth - mark - 2 * s);
    painter->setFont(ThemeFonts::labelFontForNode(false, 0, (fontBase() + 2) * 4));
    painter->setPen(QColor(0, 18, 44));
    // Elides by the metrics of the current font, so the title font must be set first.
    const QString title = painter->fontMetrics().elidedText(cell(index, ActionModel::NameColumn), Qt::ElideRight,
                                                            titleWidth);
    painter->drawText(QRectF(textLeft + 2 * s, y + 5 * s, titleWidth, h / 2 - 5 * s), Qt::AlignLeft | Qt::AlignTop,
                      title);
    drawMetaLine(painter, index, textLeft, textWidth, middle + 2 * s, s, ThemeFonts::lightFont(4 * fontBase()));

    const QString note = printedNote(index);
    if (!note.trimmed().isEmpty()) {
        // This call also sets the note font for the drawText() below; without it the note would be
        // drawn in a font left from the lines above.
        const int spared = noteHeight(painter, note, int(textWidth));
        painter->setPen(noteBlack ? QColor(Qt::black) : QColor(160, 160, 164));
        // Clears the meta line, whose boxes end 2 + 13 = 15 units below the middle, while the note
        // starts at 17 or 18.
        const qreal noteTop = middle + (fontSize == 0 ? 18 : 17) * s;
        painter->drawText(QRectF(textLeft + 2 * s, noteTop, w - 76 * s, s * spared + 21 * s),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, note);
    }
    painter->restore();
}
