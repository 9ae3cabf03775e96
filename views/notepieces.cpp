/*
 * Splits a document into pieces and puts them together in another. Two neighbouring positions from
 * cuts() are the from and to of one append(), and copyFrame() carries over the root frame's format
 * and the title.
 */
#include "views/notepieces.h"

#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>

namespace {
// Where each list's last item starts: a list's items need not follow each
// other (a nested list sits between them).
QHash<const QTextList *, int> lastItems(const QTextDocument &document)
{
    QHash<const QTextList *, int> last;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.textList())
            last.insert(block.textList(), block.position());
    }
    return last;
}

bool onTopLevel(const QTextDocument &document, int position)
{
    return document.frameAt(position) == document.rootFrame();
}
}

QVector<int> NotePieces::cuts(const QTextDocument &document, int size)
{
    const QHash<const QTextList *, int> last = lastItems(document);
    QVector<int> cuts{0};
    int listsUntil = -1;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int position = block.position();
        // The cut falls before the separator that ends the previous block. With size 10 and blocks
        // at 0, 8 and 15, the cut is at 14. No cut falls inside a list or a child frame such as a
        // table.
        if (position - 1 - cuts.last() >= size && position > listsUntil && onTopLevel(document, position)
            && onTopLevel(document, position - 1))
            cuts << position - 1;
        // Set after the test, so a cut may still come right before a list's first item.
        if (block.textList())
            listsUntil = qMax(listsUntil, last.value(block.textList()));
    }
    // Leaves out the document's final separator; an empty document gives 0, 0.
    cuts << document.characterCount() - 1;
    return cuts;
}

void NotePieces::append(const QTextDocument &source, int from, int to, QTextDocument *destination)
{
    // The cursor takes only a non-const document; it just selects and copies here.
    QTextCursor piece(const_cast<QTextDocument *>(&source));
    piece.setPosition(from);
    piece.setPosition(to, QTextCursor::KeepAnchor);
    QTextCursor end(destination);
    end.movePosition(QTextCursor::End);
    end.insertFragment(QTextDocumentFragment(piece));
}

void NotePieces::copyFrame(const QTextDocument &source, QTextDocument *destination)
{
    destination->rootFrame()->setFrameFormat(source.rootFrame()->frameFormat());
    destination->setMetaInformation(QTextDocument::DocumentTitle,
                                    source.metaInformation(QTextDocument::DocumentTitle));
}
