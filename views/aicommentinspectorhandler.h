#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// The note-formatting handler of the note editors (QtCommentHandler). Not
// built yet: it offers no fonts and formats nothing.
class AICommentInspectorHandler : public QObject
{
    Q_OBJECT

public:
    explicit AICommentInspectorHandler(QObject *parent = nullptr);

    Q_INVOKABLE QStringList getFontFamilyList() const { return QStringList(); }
    Q_INVOKABLE QStringList getFontSizeList() const { return QStringList(); }

    // The note editor the handler works on, and a note loaded into it.
    void setEditor(QObject *editor) { m_editor = editor; }
    void loadComment(const QString &comment, const QString &itemUID, int itemType);

private:
    QPointer<QObject> m_editor;
};
