#pragma once

#include <QObject>
#include <QPointer>
#include <QTextCharFormat>

class QKeyEvent;
class QTextDocument;

// A character format chosen at a bare caret of a rich-text editor, kept for
// the text typed there next. The editor's own cursor is out of reach and a
// cursor of our own forgets the format at once, so the format waits here:
// the first key typed at that position goes in with it (one undo step with
// the typing that follows, as the editor's own insertions are), and any
// change of the document before that drops it.
class CaretFormat : public QObject
{
    Q_OBJECT

public:
    explicit CaretFormat(QObject *parent = nullptr);

    // Adds format to what waits at position of the editor's document;
    // another document or position starts afresh. editor is the text item
    // that owns document and receives its keys.
    void merge(QObject *editor, QTextDocument *document, int position, const QTextCharFormat &format);
    // format with what waits at position of document merged in: what the
    // text typed there will carry.
    QTextCharFormat appliedTo(const QTextDocument *document, int position, QTextCharFormat format) const;
    void clear();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool typedAtTheCaret(const QKeyEvent *key) const;
    void insert(const QString &text);

    QPointer<QObject> m_editor;
    QPointer<QTextDocument> m_document;
    int m_position = -1;
    QTextCharFormat m_format;
    QMetaObject::Connection m_changes;
};
