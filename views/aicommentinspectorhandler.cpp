/*
 * Applies the ribbon's formatting to an editor's text document and reports the format found there.
 * A change goes through changeAt, which builds a cursor from the passed bounds, runs the edit and
 * emits formatChanged; the constructor connects that signal to a refresh of the ribbon in the root
 * object. Character formats pass mergeCharacterFormat first, which diverts a choice made at a bare
 * caret into m_caretFormat, and formatAt reads it back for the queries. Paragraph settings such as
 * alignment, indent and lists go straight to the document. Positions are clamped and a null
 * document is tolerated throughout, so stale bounds from the editor do no harm.
 */
#include "views/aicommentinspectorhandler.h"

#include "data/tasks/actionmodel.h"
#include "platform/htmlsanitizer.h"
#include "views/kdqmlhelper.h"
#include "views/map/documentnames.h"
#include "views/richtextformat.h"

#include <QFontDatabase>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QVariant>

namespace Document = MapDocuments::CommentInspector;

namespace {
// The ribbon's own default for a cleared format.
const char *const kClearedFamily = "Open Sans";
// Given to text by formatClearFormat; kDefaultPointSize is only the answer of formatFontSize when
// there is no document.
constexpr int kClearedPointSize = 13;
constexpr int kDefaultPointSize = 12;

// Callers test the result for null instead of testing the wrapper, so one check covers both a
// missing wrapper and a wrapper without a document.
QTextDocument *textDocumentOf(QQuickTextDocument *qqtext)
{
    return qqtext ? qqtext->textDocument() : nullptr;
}

// characterCount includes the closing paragraph separator, so the last valid caret position is one
// less. "Hello" counts 6: a position of 9 becomes 5 and -3 becomes 0. QTextCursor rejects a
// position out of range and stays where it was, which would put the edit in the wrong place.
int clampedPosition(const QTextDocument *document, int position)
{
    return qBound(0, position, qMax(0, document->characterCount() - 1));
}

// A caret at the start, extended to the end when the bounds differ; with
// equal bounds and autoExpand the whole paragraph of the caret.
QTextCursor selectionCursor(QTextDocument *document, int selectionStart, int selectionEnd, bool autoExpand)
{
    // The anchor goes to selectionStart and the caret to selectionEnd, in the order given. Methods
    // that read a format from this cursor therefore read it at selectionEnd.
    QTextCursor cursor(document);
    cursor.setPosition(clampedPosition(document, selectionStart));
    if (selectionEnd != selectionStart) {
        cursor.setPosition(clampedPosition(document, selectionEnd), QTextCursor::KeepAnchor);
    } else if (autoExpand) {
        // Without KeepAnchor this moves the anchor along with the caret, so the next move selects
        // from the paragraph's start. The selection ends before the paragraph separator.
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    }
    return cursor;
}

// Inside a paragraph Qt reports the format of the character before the caret. For the bounds 2 and
// 5 that is the character at 4, so a selection of mixed formats answers with its last character's.
QTextCharFormat charFormatAt(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    QTextDocument *document = textDocumentOf(qqtext);
    return document ? selectionCursor(document, selectionStart, selectionEnd, false).charFormat()
                    : QTextCharFormat();
}

// Asks without expanding, as a list belongs to the paragraph and a bare caret is enough to find
// it. Without a document the answer is false.
bool listStyleAt(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, QTextListFormat::Style style)
{
    QTextDocument *document = textDocumentOf(qqtext);
    return document
        && RichTextFormat::hasListStyle(selectionCursor(document, selectionStart, selectionEnd, false), style);
}
}

AICommentInspectorHandler::AICommentInspectorHandler(QObject *parent)
    : QObject(parent)
{
    // The lists are filled before anyone can ask for them, as the getters only return what is
    // stored.
    loadFontList();
    connect(this, &AICommentInspectorHandler::formatChanged, this,
            &AICommentInspectorHandler::updateRibbonUIOnFormatChange);
}

AICommentInspectorHandler::~AICommentInspectorHandler() = default;

void AICommentInspectorHandler::loadComment(const QString &comment, const QString &itemUID, int itemType)
{
    if (!m_rootObject)
        return;
    // The note goes in before the uid and type, so a change the root reports during this call
    // still goes with the previous uid. AICommentInspector keeps m_loading set until showItem has
    // finished, which makes its edit slots ignore such a report.
    if (KDQMLHelper::hasFunction(m_rootObject, Document::kSetComment))
        QMetaObject::invokeMethod(m_rootObject, Document::kSetComment,
                                  Q_ARG(QVariant, QVariant(HtmlSanitizer::boundedForLayout(comment))));
    m_rootObject->setProperty(Document::kItemUID, itemUID);
    m_rootObject->setProperty(Document::kItemType, itemType);
}

void AICommentInspectorHandler::loadFontList()
{
    m_fontFamilies = QFontDatabase().families();
    // Assigning a fresh list, not appending to the old one, keeps a repeated call from doubling
    // the sizes. The translated "Default" entry stays first, ahead of the numbers.
    m_fontSizes = QStringList{tr("Default")};
    for (int size : {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 30, 32, 38, 42,
                     48, 52})
        m_fontSizes << QString::number(size);
}

void AICommentInspectorHandler::updateRibbonUIOnFormatChange()
{
    // A root that lacks the function is passed over, so a document without a ribbon can host the
    // handler too.
    if (m_rootObject && KDQMLHelper::hasFunction(m_rootObject, Document::kUpdateRibbonUIForSelection))
        QMetaObject::invokeMethod(m_rootObject, Document::kUpdateRibbonUIForSelection);
}

// --- changes ---

template <typename Change>
void AICommentInspectorHandler::changeAt(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                         bool autoExpandSelection, Change change)
{
    // The signal comes after the edit, because the ribbon's refresh may query the format at once
    // and has to see the new state. It is emitted even when the edit left the text as it was;
    // without a document neither happens.
    QTextDocument *document = textDocumentOf(qqtext);
    if (!document)
        return;
    QTextCursor cursor = selectionCursor(document, selectionStart, selectionEnd, autoExpandSelection);
    change(cursor);
    emit formatChanged();
}

// Only the properties the format holds change. At a bare caret nothing is
// there to change: the format waits for the text typed at the caret.
void AICommentInspectorHandler::mergeCharacterFormat(QQuickTextDocument *qqtext, int selectionStart,
                                                     int selectionEnd, bool autoExpandSelection,
                                                     const QTextCharFormat &format)
{
    QTextDocument *document = textDocumentOf(qqtext);
    if (document && selectionStart == selectionEnd && !autoExpandSelection) {
        // Merging through a cursor without a selection would alter only that cursor's own format,
        // which is lost when the cursor goes out of scope. The position is clamped just as in
        // formatAt, so storing and looking up use the same value. A QQuickTextDocument is a child
        // of its TextEdit, so parent() passes the editor item.
        m_caretFormat.merge(qqtext->parent(), document, clampedPosition(document, selectionStart), format);
        emit formatChanged();
        return;
    }
    // Also reached without a document, where changeAt returns early. Capturing the format by
    // reference is fine because changeAt runs the lambda before it returns.
    changeAt(qqtext, selectionStart, selectionEnd, autoExpandSelection,
             [&format](QTextCursor &cursor) { cursor.mergeCharFormat(format); });
}

void AICommentInspectorHandler::formatSetDefaultFont(QQuickTextDocument *qqtext, const QString &family, int size,
                                                     bool bold)
{
    QTextDocument *document = textDocumentOf(qqtext);
    if (!document)
        return;
    QFont font(family, size);
    if (bold)
        font.setWeight(RichTextFormat::BoldWeight);
    // This is the base font of the whole document: text whose own format names a family, size or
    // weight keeps it. No formatChanged follows, unlike the changes made through changeAt.
    document->setDefaultFont(font);
}

void AICommentInspectorHandler::formatClearFormat(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                                  bool autoExpandSelection)
{
    changeAt(qqtext, selectionStart, selectionEnd, autoExpandSelection, [](QTextCursor &cursor) {
        QTextCharFormat format;
        format.setFontFamily(QString::fromLatin1(kClearedFamily));
        format.setFontPointSize(kClearedPointSize);
        format.setFontWeight(RichTextFormat::NormalWeight);
        format.setFontItalic(false);
        format.setFontUnderline(false);
        // setCharFormat replaces the format where mergeCharFormat would add to it, so properties
        // not listed above, such as colours or a link's anchor, are dropped from the selected text
        // as well.
        cursor.setCharFormat(format);
    });
}

void AICommentInspectorHandler::formatSetFontFamily(QQuickTextDocument *qqtext, const QString &family,
                                                    int selectionStart, int selectionEnd, bool autoExpandSelection)
{
    // Holding just the family, the format leaves size, weight and the rest of each selected run
    // untouched. The other single-property setters rely on the same rule.
    QTextCharFormat format;
    format.setFontFamily(family);
    mergeCharacterFormat(qqtext, selectionStart, selectionEnd, autoExpandSelection, format);
}

void AICommentInspectorHandler::formatSetFontSize(QQuickTextDocument *qqtext, int pointSize, int selectionStart,
                                                  int selectionEnd, bool autoExpandSelection)
{
    // "Default" comes as 0: the document's own size, as a font takes no size of 0.
    QTextDocument *document = textDocumentOf(qqtext);
    QTextCharFormat format;
    // With a default font of 13.5 points, 0 becomes 13.5 while 18 stays 18; pointSizeF keeps the
    // fraction. Without a document the value is never applied, as the merge does nothing then.
    format.setFontPointSize(pointSize > 0 || !document ? qreal(pointSize) : document->defaultFont().pointSizeF());
    mergeCharacterFormat(qqtext, selectionStart, selectionEnd, autoExpandSelection, format);
}

void AICommentInspectorHandler::formatSetBold(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                              bool enable, bool autoExpandSelection)
{
    QTextCharFormat format;
    // Switching off needs an explicit weight too: a merge can only add or override properties, so
    // leaving the weight out would keep bold text bold.
    format.setFontWeight(RichTextFormat::weightFor(enable));
    mergeCharacterFormat(qqtext, selectionStart, selectionEnd, autoExpandSelection, format);
}

void AICommentInspectorHandler::formatSetItalic(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                                bool enable)
{
    QTextCharFormat format;
    format.setFontItalic(enable);
    // There is no expansion for italic or underline, so at a bare caret they always wait in
    // m_caretFormat and never restyle the paragraph.
    mergeCharacterFormat(qqtext, selectionStart, selectionEnd, false, format);
}

void AICommentInspectorHandler::formatSetUnderlined(QQuickTextDocument *qqtext, int selectionStart,
                                                    int selectionEnd, bool enable)
{
    QTextCharFormat format;
    // NoUnderline is set explicitly so that the merge overrides an existing underline.
    // fontUnderline, read by formatIsUnderlined, is true for SingleUnderline, so setter and query
    // agree.
    format.setUnderlineStyle(enable ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    mergeCharacterFormat(qqtext, selectionStart, selectionEnd, false, format);
}

void AICommentInspectorHandler::formatSetAlignment(QQuickTextDocument *qqtext, int selectionStart,
                                                   int selectionEnd, int alignment)
{
    changeAt(qqtext, selectionStart, selectionEnd, false, [alignment](QTextCursor &cursor) {
        QTextBlockFormat format;
        format.setAlignment(Qt::Alignment(alignment));
        // A block format reaches each paragraph the selection touches, even partly, and works at a
        // bare caret as well. Only the alignment is set, so indent and list membership stay.
        cursor.mergeBlockFormat(format);
    });
}

void AICommentInspectorHandler::changeIndent(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                             int step)
{
    changeAt(qqtext, selectionStart, selectionEnd, false, [step](QTextCursor &cursor) {
        QTextBlockFormat format;
        // The base is the indent of the paragraph at selectionEnd, and the merge gives that one
        // result to each selected paragraph. An indent of 2 with step 1 sets 3; 0 with step -1
        // stays at 0.
        format.setIndent(qMax(0, cursor.blockFormat().indent() + step));
        cursor.mergeBlockFormat(format);
    });
}

void AICommentInspectorHandler::formatIndent(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    changeIndent(qqtext, selectionStart, selectionEnd, 1);
}

void AICommentInspectorHandler::formatOutdent(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    changeIndent(qqtext, selectionStart, selectionEnd, -1);
}

void AICommentInspectorHandler::formatSetBulletList(QQuickTextDocument *qqtext, int selectionStart,
                                                    int selectionEnd, bool enable)
{
    changeAt(qqtext, selectionStart, selectionEnd, false, [enable](QTextCursor &cursor) {
        // Uses the same style constant as formatIsBulletList, so the ribbon's button reflects what
        // was set here. The numbered pair works alike.
        RichTextFormat::setListStyle(cursor, enable, RichTextFormat::BulletStyle);
    });
}

void AICommentInspectorHandler::formatSetNumberedList(QQuickTextDocument *qqtext, int selectionStart,
                                                      int selectionEnd, bool enable)
{
    changeAt(qqtext, selectionStart, selectionEnd, false, [enable](QTextCursor &cursor) {
        RichTextFormat::setListStyle(cursor, enable, RichTextFormat::NumberedStyle);
    });
}

void AICommentInspectorHandler::formatInsertDate(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    // insertText deletes a selection first, so the date replaces the selected text; at a bare
    // caret it is only inserted.
    changeAt(qqtext, selectionStart, selectionEnd, false,
             [](QTextCursor &cursor) { cursor.insertText(RichTextFormat::dateText()); });
}

void AICommentInspectorHandler::formatInsertLink(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                                 const QString &link)
{
    // Returning before changeAt leaves the selected text alone and spares the ribbon a refresh.
    if (link.isEmpty())
        return;
    changeAt(qqtext, selectionStart, selectionEnd, false,
             [&link](QTextCursor &cursor) { RichTextFormat::insertLink(cursor, link); });
}

void AICommentInspectorHandler::linkClicked(const QUrl &url)
{
    RichTextFormat::openLink(url);
}

// --- queries ---

// At a bare caret, what the text typed there will carry.
QTextCharFormat AICommentInspectorHandler::formatAt(QQuickTextDocument *qqtext, int selectionStart,
                                                    int selectionEnd) const
{
    const QTextCharFormat format = charFormatAt(qqtext, selectionStart, selectionEnd);
    QTextDocument *document = textDocumentOf(qqtext);
    // Compares the raw bounds, as mergeCharacterFormat does, so both agree on what counts as a
    // bare caret. A selection shows only what the text itself holds.
    if (!document || selectionStart != selectionEnd)
        return format;
    return m_caretFormat.appliedTo(document, clampedPosition(document, selectionStart), format);
}

QString AICommentInspectorHandler::formatFontFamily(QQuickTextDocument *qqtext, int selectionStart,
                                                    int selectionEnd)
{
    // An empty format would otherwise answer with the family of a default-built QFont.
    if (!textDocumentOf(qqtext))
        return tr("Default");
    return formatAt(qqtext, selectionStart, selectionEnd).font().family();
}

int AICommentInspectorHandler::formatFontSize(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    if (!textDocumentOf(qqtext))
        return kDefaultPointSize;
    // pointSize is -1 for a font whose size was given in pixels.
    return formatAt(qqtext, selectionStart, selectionEnd).font().pointSize();
}

bool AICommentInspectorHandler::formatIsBold(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    return textDocumentOf(qqtext) && RichTextFormat::isBold(formatAt(qqtext, selectionStart, selectionEnd));
}

bool AICommentInspectorHandler::formatIsItalic(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    // Needs no document check: formatAt then returns an empty format, which is neither italic nor
    // underlined.
    return formatAt(qqtext, selectionStart, selectionEnd).fontItalic();
}

bool AICommentInspectorHandler::formatIsUnderlined(QQuickTextDocument *qqtext, int selectionStart,
                                                   int selectionEnd)
{
    return formatAt(qqtext, selectionStart, selectionEnd).fontUnderline();
}

bool AICommentInspectorHandler::formatIsBulletList(QQuickTextDocument *qqtext, int selectionStart,
                                                   int selectionEnd)
{
    return listStyleAt(qqtext, selectionStart, selectionEnd, RichTextFormat::BulletStyle);
}

bool AICommentInspectorHandler::formatIsNumberedList(QQuickTextDocument *qqtext, int selectionStart,
                                                     int selectionEnd)
{
    return listStyleAt(qqtext, selectionStart, selectionEnd, RichTextFormat::NumberedStyle);
}

int AICommentInspectorHandler::formatAlignment(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd)
{
    QTextDocument *document = textDocumentOf(qqtext);
    if (!document)
        return int(Qt::AlignLeft);
    const QTextBlockFormat format = selectionCursor(document, selectionStart, selectionEnd, false).blockFormat();
    // A paragraph that was never aligned carries no such property and counts as left. The flags
    // return as an int, the same form formatSetAlignment takes.
    return format.hasProperty(QTextFormat::BlockAlignment) ? int(format.alignment()) : int(Qt::AlignLeft);
}
