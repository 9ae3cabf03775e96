/*
 * Packs and reads the view settings number, draws marker icons and print boxes, prepares text for
 * display and stores the list of enabled calendars. In the view settings the low four bits hold
 * the colour marker and the bits above them the view type; each merge function replaces one part
 * and keeps the other. The name and colour lookups mask out the marker themselves, so they accept
 * a bare marker or the whole number. The calendar writer and reader meet in QSettings through
 * shared names.
 */
#include "data/values/kdhelper.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QSettings>

// Colour markers, view settings packing, protection level names, the boxes
// of printed context and project names, and small text and model helpers
// of the views.

namespace {

// Writer and reader both use these names; changing one leaves lists already stored unread.
const char kCalendarArray[] = "calsidebarFilterEnabledCalendarIdentifiers";
const char kCalendarKey[] = "calsidebarFilterEnabledCalendar";

QString tr(const char *text)
{
    return QCoreApplication::translate("KDHelper", text);
}

}

QString KDHelper::colorMarkerName(int colorCode)
{
    // A packed value works too: 0x25 & 0xF is 5, "Blue". 0 and 8 to 15 have no marker and give
    // "None".
    switch (colorCode & 0xF) {
    case 1:
        return tr("Yellow");
    case 2:
        return tr("Red");
    case 3:
        return tr("Brown");
    case 4:
        return tr("Green");
    case 5:
        return tr("Blue");
    case 6:
        return tr("Pink");
    case 7:
        return tr("Magenta");
    default:
        return tr("None");
    }
}

QString KDHelper::hexColorForColorMarker(int colorCode)
{
    // The codes must stay in step with colorMarkerName.
    switch (colorCode & 0xF) {
    case 1:
        return QStringLiteral("#ffff9c");
    case 2:
        return QStringLiteral("#ff2b36");
    case 3:
        return QStringLiteral("#af7129");
    case 4:
        return QStringLiteral("#b2ff33");
    case 5:
        return QStringLiteral("#56b1ff");
    case 6:
        return QStringLiteral("#ffa2f8");
    case 7:
        return QStringLiteral("#d37fff");
    default:
        return QStringLiteral("white");
    }
}

QIcon KDHelper::createColorMarkerIcon(const QString &color, bool framed)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::lightGray);
    {
        // The inner block ends the painter before the pixmap is handed to the icon.
        QPainter painter(&pixmap);
        const QRect box(2, 2, 28, 28);
        const QColor fill(color);
        if (framed) {
            // The 4-pixel pen is centred on the box edge, so the frame reaches the pixmap's
            // border; without a frame, 2 pixels of grey remain around the fill.
            painter.setPen(QPen(Qt::black, 4));
            painter.setBrush(fill);
            painter.drawRect(box);
        } else {
            painter.fillRect(box, fill);
        }
    }
    return QIcon(pixmap);
}

int KDHelper::mergeColorMarkerIntoViewSettings(int marker, int viewSettings)
{
    // marker is not masked, so it must lie in 0 to 15 or it spills into the view type. Marker 3
    // into 0x25 gives 0x23.
    return marker | (viewSettings & ~0xF);
}

int KDHelper::mergeViewTypeIntoViewSettings(int viewType, int viewSettings)
{
    // View type 2 into 0x15 gives 0x25: the marker 5 stays, everything above it is replaced.
    return (viewType << 4) | (viewSettings & 0xF);
}

QString KDHelper::displayNameForProtectionLevel(int level)
{
    switch (level) {
    case 1:
        return tr("Controlled Unclassified");
    case 2:
        return tr("Restricted");
    case 3:
        return tr("Confidential");
    case 4:
        return tr("Secret");
    case 5:
        return tr("Top Secret");
    default:
        return tr("Unclassified");
    }
}

QSize KDHelper::drawPrintItemBox(QPainter *painter, const QFont &font, const QRect &rect,
                                 const QString &tag, const QString &label, bool highlighted,
                                 bool selected, int scale)
{
    if (!painter)
        return QSize();

    const int radius = 5 * scale;
    const int tagWidth = 10 * scale;
    const int textFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

    painter->save();
    // The font must be set before the label is measured below.
    painter->setFont(font);

    // Selection wins over highlighting, and the PROJECT tag replaces either fill.
    QColor fill = selected ? QColor(109, 149, 224)
                           : highlighted ? QColor(109, 149, 224, 80) : QColor(164, 189, 236, 50);
    if (tag == QLatin1String("PROJECT"))
        fill = QColor(QStringLiteral("#dedede"));

    QRect labelRect = painter->boundingRect(rect, textFlags, label);
    // setLeft moves just the left edge and so narrows the rectangle by radius; the setWidth below
    // gives that back. At scale 1 with rect.x() 0, a label 40 wide goes to 35 and back to 40, and
    // the box becomes 50 wide.
    labelRect.setLeft(rect.x() + radius);
    const int fontHeight = painter->fontMetrics().height();
    labelRect.setTop((rect.height() - fontHeight + 1) / 2 + rect.y() - scale);
    labelRect.setWidth(labelRect.width() + radius);

    QRect box(rect.x(), rect.y(), labelRect.width() + 2 * radius, rect.height());

    // A one-character tag gets its own column, which widens the box and shifts the label right. At
    // scale 1 with the box at 0, the tag spans 3 to 11, the line stands at 13 and the label starts
    // at 15.
    const bool hasTagColumn = tag.length() == 1;
    QRect tagRect;
    if (hasTagColumn) {
        box.setWidth(box.width() + tagWidth);
        tagRect = QRect(box.left() + 3 * scale, labelRect.top(), tagWidth - 2 * scale,
                        labelRect.height());
        labelRect.moveLeft(labelRect.left() + tagWidth);
    }

    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(box, radius, radius);

    if (hasTagColumn) {
        const int lineX = tagRect.x() + tagRect.width() + 2 * scale;
        painter->setPen(QPen(selected ? QColor(Qt::white) : QColor(109, 149, 224, 100), scale));
        painter->drawLine(lineX, box.top() + scale, lineX, box.bottom() - scale);

        QColor tagColor = QColor(109, 149, 224);
        // From scale 2 on, tag and label are black even when selected.
        if (scale >= 2)
            tagColor = Qt::black;
        else if (selected)
            tagColor = Qt::white;
        painter->setPen(tagColor);
        painter->drawText(tagRect, Qt::AlignCenter, tag);
    }

    painter->setPen((scale <= 1 && selected) ? QColor(Qt::white) : QColor(Qt::black));
    painter->drawText(labelRect, textFlags, label);

    painter->restore();
    // The width follows the label, not rect, and includes the tag column.
    return box.size();
}

QString KDHelper::htmlEscaped(const QString &text)
{
    QString result = text;
    // The ampersand goes first; later it would also escape the entities made below, turning "&lt;"
    // into "&amp;lt;".
    result.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    result.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    result.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    result.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    result.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
    // Comes after the angle brackets, or the tag itself would be escaped.
    result.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    if (result.isEmpty() || result == QLatin1String(" "))
        return QStringLiteral("&nbsp;");
    return result;
}

QString KDHelper::firstLinesOfText(const QString &text, int lineCount)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    // A lineCount below 1 still gives the first line, and blank lines count as lines.
    return lines.mid(0, qMax(1, lineCount)).join(QLatin1Char('\n'));
}

QString KDHelper::decodeURLEscapes(const QString &text)
{
    // Just the escapes listed here are replaced; others, such as "%2F", stay as they are.
    QString result = text;
    result.replace(QLatin1String("%22"), QLatin1String("\""), Qt::CaseSensitive);
    result.replace(QLatin1String("%25"), QLatin1String("%"), Qt::CaseSensitive);
    result.replace(QLatin1String("%7C"), QLatin1String("|"), Qt::CaseSensitive);
    result.replace(QLatin1String("%7c"), QLatin1String("|"), Qt::CaseSensitive);
    result.replace(QLatin1String("%3E"), QLatin1String(">"), Qt::CaseSensitive);
    result.replace(QLatin1String("%3e"), QLatin1String(">"), Qt::CaseSensitive);
    result.replace(QLatin1String("%3C"), QLatin1String("<"), Qt::CaseSensitive);
    result.replace(QLatin1String("%3c"), QLatin1String("<"), Qt::CaseSensitive);
    result.replace(QLatin1String("%20"), QLatin1String(" "), Qt::CaseSensitive);
    return result;
}

int KDHelper::getDepthOfIndex(const QModelIndex &index)
{
    // A top-level index also has depth 0, so the result does not tell it from an invalid one.
    if (!index.isValid())
        return 0;
    int depth = 0;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        ++depth;
    return depth;
}

void KDHelper::writeEnabledCalendarIdentifiers(const QStringList &identifiers)
{
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    // Rewritten whole: entries of a longer earlier list must not survive.
    settings.remove(QLatin1String(kCalendarArray));
    settings.beginWriteArray(QLatin1String(kCalendarArray), identifiers.size());
    for (int i = 0; i < identifiers.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QLatin1String(kCalendarKey), identifiers.at(i));
    }
    settings.endArray();
}

QStringList KDHelper::readEnabledCalendarIdentifiers()
{
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    QStringList identifiers;
    // A list never written has size 0 and reads the same as one stored empty.
    const int size = settings.beginReadArray(QLatin1String(kCalendarArray));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        identifiers.append(settings.value(QLatin1String(kCalendarKey)).toString());
    }
    settings.endArray();
    return identifiers;
}
