#pragma once

#include <QTextDocument>
#include <QUrl>
#include <QVariant>

// A text document that loads nothing its HTML names (pictures, style
// sheets): a note read for its structure, never shown.
class InertTextDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};
