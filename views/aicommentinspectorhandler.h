#pragma once

#include <QObject>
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
};
