#pragma once

#include <QVector>

class QTextDocument;

// A rich-text document cut into pieces that, copied one after the other to
// the end of an empty document, give the same document: each cut is just
// before the separator ahead of a paragraph of the top level, with no list
// or table running across it.
class NotePieces
{
public:
    // The positions from 0 to the end of document's text, a cut at the first
    // paragraph each piece reaches size characters at.
    static QVector<int> cuts(const QTextDocument &document, int size);
    // Copies [from, to) of source to the end of destination.
    static void append(const QTextDocument &source, int from, int to, QTextDocument *destination);
    // What a document holds besides its text, which setHtml sets: the root
    // frame's format (the margin, the page's colour) and the title.
    static void copyFrame(const QTextDocument &source, QTextDocument *destination);
};
