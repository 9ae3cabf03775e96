#include "views/caretformat.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

CaretFormat::CaretFormat(QObject *parent)
    : QObject(parent)
{
}

void CaretFormat::merge(QObject *editor, QTextDocument *document, int position, const QTextCharFormat &format)
{
    if (editor != m_editor || document != m_document || position != m_position) {
        clear();
        m_editor = editor;
        m_document = document;
        m_position = position;
        m_changes = connect(document, &QTextDocument::contentsChange, this, &CaretFormat::clear);
        if (editor)
            editor->installEventFilter(this);
    }
    m_format.merge(format);
}

QTextCharFormat CaretFormat::appliedTo(const QTextDocument *document, int position, QTextCharFormat format) const
{
    if (m_document && document == m_document && position == m_position)
        format.merge(m_format);
    return format;
}

void CaretFormat::clear()
{
    disconnect(m_changes);
    if (m_editor)
        m_editor->removeEventFilter(this);
    m_editor = nullptr;
    m_document = nullptr;
    m_position = -1;
    m_format = QTextCharFormat();
}

bool CaretFormat::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_editor || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!typedAtTheCaret(key))
        return false;
    insert(key->text());
    return true;
}

// Printable text without a command modifier, at the editor's bare caret
// where the format waits, in an editor that takes typing.
bool CaretFormat::typedAtTheCaret(const QKeyEvent *key) const
{
    const QString text = key->text();
    if (text.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    for (const QChar c : text) {
        if (!c.isPrint())
            return false;
    }
    const QObject *editor = m_editor;
    return m_document && !editor->property("readOnly").toBool()
        && editor->property("cursorPosition").toInt() == m_position
        && editor->property("selectionStart").toInt() == editor->property("selectionEnd").toInt();
}

// With the format the editor's own cursor would give the text there, and
// what waits merged in; the editor's cursor moves on past it.
void CaretFormat::insert(const QString &text)
{
    QTextCursor typed(m_document);
    typed.setPosition(m_position);
    QTextCharFormat format = typed.charFormat();
    format.merge(m_format);
    clear();
    typed.insertText(text, format);
}
