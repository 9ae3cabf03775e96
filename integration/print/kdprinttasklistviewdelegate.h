#pragma once

#include "integration/print/kdprintitemdelegate.h"

// The task sheet: tasks without a frame in one of three type sizes, with
// the first lines of each note below; rows grow with their notes.
class KDPrintTasklistViewDelegate : public KDPrintItemDelegate
{
    Q_OBJECT

public:
    explicit KDPrintTasklistViewDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Sets the painter's font (the note font) as it measures.
    QSize printSizeHint(QPainter *painter, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const override;

    void setFontSize(int size) { fontSize = size; }
    void setNoteSize(int size) { noteSize = size; }
    void setNoteBlack(bool black) { noteBlack = black; }

private:
    // The note as printed: plain text, its first lines by note size.
    QString printedNote(const QModelIndex &index) const;
    int baseHeight() const;
    int fontBase() const;
    QFont noteFont() const;
    // The height of the printed note and a spare line, word-wrapped at width.
    int noteHeight(QPainter *painter, const QString &note, int width) const;

    float scale = 3.0f;
    int fontSize = 1;
    int noteSize = 1;
    bool noteBlack = false;
};
