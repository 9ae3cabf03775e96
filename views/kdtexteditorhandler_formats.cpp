#include "views/kdtexteditorhandler.h"

#include "views/richtextformat.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextList>

namespace {
constexpr int MinimumPointSize = 6;
}

QTextCharFormat KDTextEditorHandler::formatAtCursor() const
{
    return workingCursor().charFormat();
}

// Only a selection takes the change; a bare caret keeps the text as it is.
void KDTextEditorHandler::mergeAtCursor(const QTextCharFormat &format)
{
    QTextCursor cursor = workingCursor();
    if (cursor.hasSelection())
        cursor.mergeCharFormat(format);
}

QColor KDTextEditorHandler::textColor() const
{
    const QTextCharFormat format = formatAtCursor();
    if (!m_document || !format.hasProperty(QTextFormat::ForegroundBrush))
        return QColor(Qt::black);
    return format.foreground().color();
}

QString KDTextEditorHandler::fontFamily() const
{
    if (!m_document)
        return QString();
    const QTextCharFormat format = formatAtCursor();
    return format.hasProperty(QTextFormat::FontFamily) ? format.fontFamily() : m_document->defaultFont().family();
}

int KDTextEditorHandler::fontSize() const
{
    if (!m_document)
        return 0;
    const QTextCharFormat format = formatAtCursor();
    const qreal points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                         : m_document->defaultFont().pointSizeF();
    return qMax(0, qRound(points));
}

bool KDTextEditorHandler::bold() const
{
    return m_document && RichTextFormat::isBold(formatAtCursor());
}

bool KDTextEditorHandler::italic() const
{
    return m_document && formatAtCursor().fontItalic();
}

bool KDTextEditorHandler::underline() const
{
    return m_document && formatAtCursor().fontUnderline();
}

void KDTextEditorHandler::setBold(bool arg)
{
    QTextCharFormat format;
    format.setFontWeight(RichTextFormat::weightFor(arg));
    mergeAtCursor(format);
    emit boldChanged();
}

void KDTextEditorHandler::setItalic(bool arg)
{
    QTextCharFormat format;
    format.setFontItalic(arg);
    mergeAtCursor(format);
    emit italicChanged();
}

void KDTextEditorHandler::setUnderline(bool arg)
{
    QTextCharFormat format;
    format.setUnderlineStyle(arg ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    mergeAtCursor(format);
    emit underlineChanged();
}

void KDTextEditorHandler::setFontSize(int arg)
{
    if (!m_document)
        return;
    QTextCharFormat format;
    format.setFontPointSize(qMax(MinimumPointSize, arg));
    mergeAtCursor(format);
    emit fontSizeChanged();
}

void KDTextEditorHandler::setTextColor(const QColor &arg)
{
    if (!m_document)
        return;
    QTextCharFormat format;
    format.setForeground(QBrush(arg));
    mergeAtCursor(format);
    emit textColorChanged();
}

void KDTextEditorHandler::setFontFamily(const QString &arg)
{
    if (!m_document)
        return;
    QTextCharFormat format;
    format.setFontFamily(arg);
    mergeAtCursor(format);
    emit fontFamilyChanged();
}

Qt::Alignment KDTextEditorHandler::alignment() const
{
    if (!m_document)
        return Qt::AlignLeft;
    const Qt::Alignment alignment = workingCursor().blockFormat().alignment();
    return alignment ? alignment : Qt::Alignment(Qt::AlignLeft);
}

void KDTextEditorHandler::setAlignment(Qt::Alignment alignment)
{
    if (!m_document)
        return;
    QTextBlockFormat format;
    format.setAlignment(alignment);
    rangeCursor().mergeBlockFormat(format);
    emit alignmentChanged();
}

int KDTextEditorHandler::indent() const
{
    return m_document ? workingCursor().blockFormat().indent() : 0;
}

void KDTextEditorHandler::setIndent(int indent)
{
    if (!m_document)
        return;
    QTextBlockFormat format;
    format.setIndent(indent);
    rangeCursor().mergeBlockFormat(format);
    emit indentChanged();
}

bool KDTextEditorHandler::listStyleAtCursor(QTextListFormat::Style style) const
{
    return m_document && RichTextFormat::hasListStyle(workingCursor(), style);
}

bool KDTextEditorHandler::bulletListStyle() const
{
    return listStyleAtCursor(RichTextFormat::BulletStyle);
}

bool KDTextEditorHandler::numberedListStyle() const
{
    return listStyleAtCursor(RichTextFormat::NumberedStyle);
}

void KDTextEditorHandler::setBulletListStyle(bool on)
{
    setListStyle(on, RichTextFormat::BulletStyle);
}

void KDTextEditorHandler::setNumberedListStyle(bool on)
{
    setListStyle(on, RichTextFormat::NumberedStyle);
}

void KDTextEditorHandler::setListStyle(bool on, QTextListFormat::Style style)
{
    if (!m_document)
        return;
    QTextCursor range = rangeCursor();
    RichTextFormat::setListStyle(range, on, style);
    emit bulletListStyleChanged();
    emit numberedListStyleChanged();
}
