/*
 * Edits the text document of a target editor item from a stored caret position and selection.
 * setTarget fetches the document and has to come first: without one the cursors are null, text is
 * empty and setText only stores its argument. Edits are reported through editorTextChanged, while
 * reset announces the formatting properties again after the caret moves or a file loads.
 */
#include "views/kdtexteditorhandler.h"

#include "data/values/kdhelper.h"
#include "views/richtextformat.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QQmlFile>
#include <QQuickTextDocument>
#include <QTextCodec>
#include <QTextDocument>

namespace {
int clampedPosition(const QTextDocument *document, int position)
{
    // characterCount includes the final paragraph mark: "abc" counts 4, so position 10 becomes 3,
    // and an empty document allows only 0.
    return qBound(0, position, document->characterCount() - 1);
}
}

KDTextEditorHandler::KDTextEditorHandler(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("KDTextEditorHandler"));
}

void KDTextEditorHandler::setTarget(QQuickItem *target)
{
    m_document = nullptr;
    m_target = target;
    if (!target)
        return;
    // An item without a textDocument property gives null here, and the handler stays without a
    // document.
    auto *quickDocument = qvariant_cast<QQuickTextDocument *>(target->property("textDocument"));
    if (quickDocument && quickDocument->textDocument()) {
        m_document = quickDocument->textDocument();
        connect(m_document.data(), &QTextDocument::contentsChanged, this, &KDTextEditorHandler::contentsChanged);
    }
    emit targetChanged();
}

void KDTextEditorHandler::setCursorPosition(int position)
{
    if (position == m_cursorPosition)
        return;
    m_cursorPosition = position;
    // The formatting at the new position may differ, so everything that depends on it is
    // announced.
    reset();
}

// A caret at the cursor position, or the selection when there is one.
QTextCursor KDTextEditorHandler::workingCursor() const
{
    if (!m_document)
        return QTextCursor();
    if (m_selectionStart == m_selectionEnd) {
        QTextCursor cursor(m_document);
        cursor.setPosition(clampedPosition(m_document, m_cursorPosition));
        return cursor;
    }
    return rangeCursor();
}

// Paragraph changes always take the selection bounds.
QTextCursor KDTextEditorHandler::rangeCursor() const
{
    if (!m_document)
        return QTextCursor();
    QTextCursor cursor(m_document);
    // The first call sets the anchor and the second moves only the position: bounds 2 and 5 select
    // three characters. Equal bounds give a caret there, not at the cursor position.
    cursor.setPosition(clampedPosition(m_document, m_selectionStart));
    cursor.setPosition(clampedPosition(m_document, m_selectionEnd), QTextCursor::KeepAnchor);
    return cursor;
}

void KDTextEditorHandler::reset()
{
    emit fontFamilyChanged();
    emit alignmentChanged();
    emit boldChanged();
    emit italicChanged();
    emit underlineChanged();
    emit fontSizeChanged();
    emit textColorChanged();
    emit bulletListStyleChanged();
    emit numberedListStyleChanged();
}

QString KDTextEditorHandler::text() const
{
    return m_document ? m_document->toHtml() : QString();
}

bool KDTextEditorHandler::hasText() const
{
    return m_document && !m_document->toPlainText().trimmed().isEmpty();
}

void KDTextEditorHandler::setText(const QString &arg)
{
    if (!m_document) {
        m_text = arg;
        return;
    }
    // setHtml discards the undo history, so it is skipped when the document already holds this
    // text.
    if (arg != m_document->toHtml())
        m_document->setHtml(arg);
    // Compares with the last text handed in, not with the user's edits; the default font is
    // applied only when that text is new.
    if (arg == m_text)
        return;
    m_text = arg;
    setFontFamily(settingsDefaultFontFamily());
    setFontSize(settingsDefaultFontSize());
    emit textChanged();
}

void KDTextEditorHandler::setFileUrl(const QUrl &arg)
{
    if (arg == m_fileUrl)
        return;
    m_fileUrl = arg;
    const QString path = QQmlFile::urlToLocalFileOrQrc(arg);
    QFile file(path);
    // A file that cannot be opened leaves text and title as they were, but the new address is
    // still kept and announced.
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        // The encoding is taken from what the HTML declares about itself.
        setText(QTextCodec::codecForHtml(bytes)->toUnicode(bytes));
        // Loading is not an edit, so the flag is cleared after setText has also applied the
        // default font.
        if (m_document)
            m_document->setModified(false);
        m_documentTitle = path.isEmpty() ? QStringLiteral("untitled.txt") : QFileInfo(path).fileName();
        emit textChanged();
        emit documentTitleChanged();
        reset();
    }
    emit fileUrlChanged();
}

void KDTextEditorHandler::setDocumentTitle(const QString &arg)
{
    if (arg == m_documentTitle)
        return;
    m_documentTitle = arg;
    emit documentTitleChanged();
}

void KDTextEditorHandler::contentsChanged()
{
    emit editorTextChanged();
}

void KDTextEditorHandler::insertDate()
{
    if (!m_document)
        return;
    QTextCursor cursor = workingCursor();
    // A selection is replaced by the date, as insertText removes the selected text first.
    cursor.insertText(RichTextFormat::dateText());
    emit editorTextChanged();
}

void KDTextEditorHandler::linkClicked(const QUrl &url)
{
    RichTextFormat::openLink(url);
}

void KDTextEditorHandler::insertLink(const QString &link)
{
    if (!m_document || link.isEmpty())
        return;
    QTextCursor cursor = workingCursor();
    RichTextFormat::insertLink(cursor, link);
    emit editorTextChanged();
}

QStringList KDTextEditorHandler::fontFamilies() const
{
    // The translated "Default" entry comes first, so each installed family sits one place later
    // than in the database's list.
    return QStringList(tr("Default")) + QFontDatabase().families();
}

QStringList KDTextEditorHandler::defaultFontSizes() const
{
    QStringList sizes;
    for (int size : QFontDatabase::standardSizes())
        sizes << QString::number(size);
    return sizes;
}

QString KDTextEditorHandler::settingsDefaultFontFamily() const
{
    return KDHelper::notesFontWithSize(-1).family();
}

int KDTextEditorHandler::settingsDefaultFontSize() const
{
    // QFont gives -1 here for a font sized in points, so the result relies on KDHelper setting a
    // pixel size.
    return KDHelper::notesFontWithSize(-1).pixelSize();
}
