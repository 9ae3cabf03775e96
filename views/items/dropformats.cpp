/*
 * Answers questions about a drop from two sources: the event's own properties and the mime data
 * that an application-wide event filter remembers. watchDrags() has to run before the drag event
 * is delivered, or selectionUIDs() and sourceData() find no data. dataOf() ties the two sources
 * together by comparing their format lists. When the delivered data has no format,
 * draggedBySource() turns to the source item's attached drag instead, and both ways end in the
 * static selectionUIDs(), which filters and sorts the uid formats.
 */
#include "views/items/dropformats.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QSet>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
const QString kCount = QStringLiteral("kd-uidcount");
const QString kUIDPrefix = QStringLiteral("kd-uid-");

// The data of the last drag event delivered; a handler runs inside that
// delivery, and a drag's data may go away once its drag ends.
QPointer<const QMimeData> lastDragData;

QVariantMap carriedOf(const QStringList &carried, const QStringList &wanted)
{
    // The set makes each lookup constant in time, so the cost is the sum of both lists and not
    // their product. A format listed twice still gives one key.
    const QSet<QString> wantedSet(wanted.cbegin(), wanted.cend());
    QVariantMap found;
    for (const QString &entry : carried) {
        if (wantedSet.contains(entry))
            found.insert(entry, true);
    }
    return found;
}

bool isScriptSpace(QChar c)
{
    // isSpace() counts U+0085 as space and U+FEFF as none; a script has it the other way round.
    return (c.isSpace() && c != QChar(0x85)) || c == QChar(0xfeff);
}

// A script's parseInt(text, 10): leading space skipped, a sign, the digits
// up to the first other character; no digits is no number.
double leadingInteger(const QString &text)
{
    int at = 0;
    while (at < text.size() && isScriptSpace(text.at(at)))
        ++at;
    double sign = 1;
    // The index moves past either sign. So " +12abc" gives 12, "-3" gives -3, and "abc" ends with
    // no digits.
    if (at < text.size() && (text.at(at) == QLatin1Char('-') || text.at(at) == QLatin1Char('+')))
        sign = text.at(at++) == QLatin1Char('-') ? -1 : 1;
    const int digitsFrom = at;
    while (at < text.size() && text.at(at) >= QLatin1Char('0') && text.at(at) <= QLatin1Char('9'))
        ++at;
    // Comparing with NaN is false for every index, so selectionUIDs() then picks no format.
    if (at == digitsFrom)
        return std::nan("");
    // A double takes a digit string of any length: a huge count grows large or infinite where an
    // int would overflow.
    return sign * std::strtod(text.mid(digitsFrom, at - digitsFrom).toLatin1().constData(), nullptr);
}

// The index of a "kd-uid-" format: digits without leading zeros; -1 when
// the format names none.
double uidIndex(const QString &format)
{
    // "kd-uid-0" gives 0 and "kd-uid-12" gives 12, while "kd-uid-", "kd-uid-07" and "kd-uid-1x"
    // give -1. Refusing leading zeros leaves one spelling for each index, which byIndex() relies
    // on.
    if (!format.startsWith(kUIDPrefix) || format.size() == kUIDPrefix.size())
        return -1;
    const QStringRef digits = format.midRef(kUIDPrefix.size());
    if (digits.size() > 1 && digits.at(0) == QLatin1Char('0'))
        return -1;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    return std::strtod(digits.toLatin1().constData(), nullptr);
}

// Same prefix, digits without leading zeros: the shorter is the smaller.
bool byIndex(const QString &a, const QString &b)
{
    // "kd-uid-9" comes before "kd-uid-10" by length; plain text order would put it after.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}
}

void DropFormats::watchDrags()
{
    static DropFormats *watcher = nullptr;
    // The pointer stays null while there is no application object, so a call that came too early
    // can be repeated later.
    if (watcher || !QCoreApplication::instance())
        return;
    watcher = new DropFormats(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watcher);
}

bool DropFormats::eventFilter(QObject *, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Enter and move events derive from QDropEvent, so the one cast holds for all three types.
    if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)
        lastDragData = static_cast<QDropEvent *>(event)->mimeData();
    // False lets the event go on to its receiver; the filter only looks.
    return false;
}

const QMimeData *DropFormats::dataOf(QObject *event)
{
    // The event's formats are its data's: the same list, read twice.
    if (!event || !lastDragData || lastDragData->formats() != event->property("formats").toStringList())
        return nullptr;
    // The QPointer turns null when the mime data is destroyed, so what is returned here was alive
    // at the check. Use it within the handler and do not store it.
    return lastDragData;
}

QStringList DropFormats::formats(QObject *event) const
{
    return event ? event->property("formats").toStringList() : QStringList();
}

QStringList DropFormats::keys(QObject *event) const
{
    return event ? event->property("keys").toStringList() : QStringList();
}

QVariantMap DropFormats::carried(QObject *event, const QStringList &wanted) const
{
    return carriedOf(formats(event), wanted);
}

QVariantMap DropFormats::carriedKeys(QObject *event, const QStringList &wanted) const
{
    return carriedOf(keys(event), wanted);
}

QStringList DropFormats::selectionUIDs(QObject *event) const
{
    const QMimeData *data = dataOf(event);
    if (!data) {
        // A null event gives an empty list without a warning; only a real event with no matching
        // data is reported.
        if (event)
            qWarning("DropFormats: the drop's data was not delivered as a drag event");
        return {};
    }
    const QVariantMap dragged = draggedBySource(event, data);
    if (dragged.isEmpty())
        return selectionUIDs(data);
    // The source's map is poured into a temporary QMimeData so that the same count and index rules
    // apply to it as to a desktop drag.
    QMimeData carried;
    for (auto it = dragged.cbegin(); it != dragged.cend(); ++it)
        carried.setData(it.key(), it.value().toString().toUtf8());
    return selectionUIDs(&carried);
}

QVariant DropFormats::sourceData(QObject *event) const
{
    const QVariantMap dragged = draggedBySource(event, dataOf(event));
    if (dragged.isEmpty())
        return QVariant();
    QVariantMap texts;
    for (auto it = dragged.cbegin(); it != dragged.cend(); ++it)
        texts.insert(it.key(), it.value().toString());
    return texts;
}

// The source's `Drag` is the attached object the toolkit makes as the
// source's child; its data is what a desktop drag would carry.
QVariantMap DropFormats::draggedBySource(QObject *event, const QMimeData *data)
{
    // Delivered data with even one format wins over what the source sets.
    if (!event || !data || !data->formats().isEmpty())
        return {};
    const QObject *source = event->property("source").value<QObject *>();
    if (!source)
        return {};
    for (const QObject *child : source->children()) {
        // The attached type is private to Qt Quick, so it is recognised by its class name. The
        // first such child decides.
        if (child->inherits("QQuickDragAttached"))
            return child->property("mimeData").toMap();
    }
    return {};
}

bool DropFormats::carriesSelection(const QMimeData *data)
{
    return data && data->hasFormat(kCount);
}

QStringList DropFormats::selectionUIDs(const QMimeData *data)
{
    if (!carriesSelection(data))
        return {};
    const double count = leadingInteger(QString::fromUtf8(data->data(kCount)));
    QStringList indexed;
    for (const QString &format : data->formats()) {
        const double index = uidIndex(format);
        // With a count of 2 and the formats for 0, 1 and 5, the first two are kept. The -1 of
        // other formats fails the first test.
        if (index >= 0 && index < count)
            indexed << format;
    }
    std::sort(indexed.begin(), indexed.end(), byIndex);
    QStringList uids;
    uids.reserve(indexed.size());
    for (const QString &format : qAsConst(indexed))
        uids << QString::fromUtf8(data->data(format));
    return uids;
}
