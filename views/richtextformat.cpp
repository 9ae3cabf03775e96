/*
 * Holds the shared formatting and link rules as static functions without state of their own;
 * cursors passed in carry the edits to their document. Inserting a link only writes an anchor,
 * while opening one is a separate step that sorts addresses by scheme and may stop at a dialog.
 * List changes and list queries both go by the paragraph at the cursor's position.
 */
#include "views/richtextformat.h"

#include "data/values/kdhelper.h"
#include "platform/dialogservice.h"
#include "platform/urlopener.h"
#include "platform/viewclock.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

namespace {
bool opensWithoutAsking(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto");
}

// The format the HTML reader gives an <a href> element.
QTextCharFormat anchorFormat(const QString &link)
{
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(link);
    format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    // The colour is copied from the palette now, so a later palette change does not recolour links
    // already inserted.
    format.setForeground(QGuiApplication::palette().link());
    return format;
}
}

bool RichTextFormat::isBold(const QTextCharFormat &format)
{
    return format.fontWeight() == BoldWeight;
}

QString RichTextFormat::dateText()
{
    return QLocale().toString(ViewClock::currentDateTime(), QLocale::ShortFormat);
}

void RichTextFormat::insertLink(QTextCursor &cursor, const QString &link)
{
    cursor.insertText(link, anchorFormat(link));
}

bool RichTextFormat::openLink(const QUrl &url)
{
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (!opensWithoutAsking(scheme)) {
        MessageDialogRequest request;
        request.windowTitle = tr("Open Link");
        request.text = tr("Open this address?");
        // toDisplayString leaves out a password in the address; escaping makes characters such as
        // < show as text.
        request.informativeText = KDHelper::htmlEscaped(url.toDisplayString());
        request.cancelButton = tr("Cancel");
        request.confirmButton = tr("Open");
        if (DialogService::instance()->execMessageDialog(request) != DialogService::Confirm)
            return false;
    }
    return UrlOpener::open(url);
}

void RichTextFormat::setListStyle(QTextCursor &range, bool on, QTextListFormat::Style style)
{
    if (on) {
        QTextListFormat format;
        format.setStyle(style);
        range.createList(format);
        return;
    }
    // position() is the cursor's moving end: with anchor 40 and position 5, the paragraph at 5
    // decides.
    QTextBlock block = range.document()->findBlock(range.position());
    QTextList *list = block.textList();
    if (!list)
        return;
    list->remove(block);
    // Read after remove(), which adds the list's indent to the paragraph's; hence the reset to 0.
    QTextBlockFormat format = block.blockFormat();
    format.setIndent(0);
    // Index -1 ties the format to no list, so the range's other paragraphs leave theirs too.
    format.setObjectIndex(-1);
    range.setBlockFormat(format);
}

bool RichTextFormat::hasListStyle(const QTextCursor &cursor, QTextListFormat::Style style)
{
    const QTextList *list = cursor.currentList();
    return list && list->format().style() == style;
}
