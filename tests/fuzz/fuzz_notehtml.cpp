// A note's HTML on its way into the note editor and back: a note that came
// by link or template goes through the sanitizer first, a stored or synced
// one loads as the editor takes it, bounded for layout. The leading bytes
// steer a few of the ribbon's edits on the loaded document; then it is laid
// out and drawn, saved as HTML, and the saved HTML loaded again as the
// editor takes a stored note, as when the note is stored and opened anew.
// The documents load nothing the note names: the editor's own resource
// rules are its engine's business.
#include "platform/htmlsanitizer.h"
#include "platform/inerttextdocument.h"
#include "views/richtextformat.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

namespace {

// Larger notes than the editor's goal only slow the search down.
constexpr std::size_t kMaxInputBytes = 64 * 1024;
constexpr int kLargeNoteBytes = 1024 * 1024;
constexpr std::uint8_t kSanitizeFirst = 0x01;
// The note repeated to a megabyte: it loads, lays out and saves without the
// edits. Seconds an input under the sanitizers, so only the replay of the
// checked-in corpus takes it; the search keeps to small notes.
constexpr std::uint8_t kLargeNote = 0xfe;
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
constexpr bool kGrowsLargeNotes = false;
#else
constexpr bool kGrowsLargeNotes = true;
#endif
constexpr int kMaxEdits = 8;

class Bytes
{
public:
    Bytes(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}
    std::uint8_t next()
    {
        if (m_at >= m_size)
            return 0;
        return m_data[m_at++];
    }
    QString rest() const
    {
        return QString::fromUtf8(reinterpret_cast<const char *>(m_data + m_at), int(m_size - m_at));
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

struct Edit
{
    std::uint8_t kind;
    std::uint8_t from;
    std::uint8_t to;
};

// A place in the document, as a fraction of its length.
int placeIn(const QTextDocument &document, std::uint8_t fraction)
{
    const int last = qMax(0, document.characterCount() - 1);
    return int(qint64(last) * fraction / 255);
}

// As the handler takes a selection: an empty one stands for its paragraph.
QTextCursor selectionFor(QTextDocument &document, const Edit &edit)
{
    QTextCursor cursor(&document);
    cursor.setPosition(placeIn(document, edit.from));
    if (edit.from != edit.to) {
        cursor.setPosition(placeIn(document, edit.to), QTextCursor::KeepAnchor);
    } else {
        cursor.movePosition(QTextCursor::StartOfBlock);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    }
    return cursor;
}

void apply(QTextDocument &document, const Edit &edit)
{
    QTextCursor cursor = selectionFor(document, edit);
    const bool on = edit.kind & 0x80;
    QTextCharFormat character;
    QTextBlockFormat block;
    switch (edit.kind % 12) {
    case 0:
        character.setFontWeight(RichTextFormat::weightFor(on));
        cursor.mergeCharFormat(character);
        break;
    case 1:
        character.setFontItalic(on);
        cursor.mergeCharFormat(character);
        break;
    case 2:
        character.setUnderlineStyle(on ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
        cursor.mergeCharFormat(character);
        break;
    case 3:
        // "Default" is the document's own size.
        character.setFontPointSize(edit.to % 64 ? qreal(edit.to % 64) : document.defaultFont().pointSizeF());
        cursor.mergeCharFormat(character);
        break;
    case 4:
        character.setFontFamily(on ? QStringLiteral("Open Sans") : QStringLiteral("Liberation Serif"));
        cursor.mergeCharFormat(character);
        break;
    case 5:
        RichTextFormat::setListStyle(cursor, on, RichTextFormat::BulletStyle);
        break;
    case 6:
        RichTextFormat::setListStyle(cursor, on, RichTextFormat::NumberedStyle);
        break;
    case 7:
        block.setIndent(qMax(0, cursor.blockFormat().indent() + (on ? 1 : -1)));
        cursor.mergeBlockFormat(block);
        break;
    case 8: {
        const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
        block.setAlignment(alignments[edit.to % 4]);
        cursor.mergeBlockFormat(block);
        break;
    }
    case 9: {
        const char *const links[] = {"https://example.org/a?b=c#d", "javascript:alert(1)", "file:///etc/passwd",
                                     "<b>x</b>\"'&amp;", "mailto:a@b.c"};
        RichTextFormat::insertLink(cursor, QString::fromLatin1(links[edit.to % 5]));
        break;
    }
    case 10:
        character.setFontFamily(QStringLiteral("Open Sans"));
        character.setFontPointSize(13);
        character.setFontWeight(RichTextFormat::NormalWeight);
        cursor.setCharFormat(character);
        break;
    default:
        cursor.insertText(RichTextFormat::dateText());
        break;
    }
}

void layOutAndDraw(QTextDocument &document)
{
    document.setTextWidth(420);
    document.documentLayout()->documentSize();
    QImage image(160, 120, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    document.drawContents(&painter, QRectF(0, 0, 160, 120));
}

QString grownToLargeNote(const QString &html)
{
    const QString unit = html.isEmpty() ? QStringLiteral("<p>x</p>") : html;
    QString large;
    large.reserve(kLargeNoteBytes + unit.size());
    while (large.size() < kLargeNoteBytes)
        large += unit;
    return large;
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The documents warn about what they could not read; that is expected here.
    qInstallMessageHandler(quiet);
    static int argc = 1;
    static char name[] = "fuzz_notehtml";
    static char *argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > kMaxInputBytes)
        return 0;
    Bytes bytes(data, size);
    const std::uint8_t mode = bytes.next();
    const bool large = (mode & ~kSanitizeFirst) == kLargeNote;
    if (large && !kGrowsLargeNotes)
        return 0;
    Edit edits[kMaxEdits];
    int editCount = bytes.next() % (kMaxEdits + 1);
    for (int i = 0; i < editCount; ++i)
        edits[i] = Edit{bytes.next(), bytes.next(), bytes.next()};
    QString html = bytes.rest();
    if (large) {
        html = grownToLargeNote(html);
        editCount = 0;
    }
    html = mode & kSanitizeFirst ? HtmlSanitizer::sanitize(html) : HtmlSanitizer::boundedForLayout(html);

    InertTextDocument document;
    document.setHtml(html);
    for (int i = 0; i < editCount; ++i)
        apply(document, edits[i]);
    layOutAndDraw(document);
    const QString saved = document.toHtml();

    InertTextDocument reopened;
    reopened.setHtml(HtmlSanitizer::boundedForLayout(saved));
    layOutAndDraw(reopened);
    reopened.toPlainText();
    return 0;
}
