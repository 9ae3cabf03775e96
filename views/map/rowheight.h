#pragma once

#include <QString>

// A list row's height as its document lays it out, worked out without the
// row: the title line by platform and preview setting, and the note's
// preview lines for a row that has a note in the expanded style.
class RowHeight
{
public:
    RowHeight(int previewLines, const QString &platform, double scale);
    // The whole pixels the row takes in the list.
    int of(bool hasNotePreview) const;
    bool showsNotes() const { return m_previewLines > 0; }

private:
    int m_previewLines;
    double m_titleHeight;
    double m_noteHeight;
    double m_adjust;
};

// A board card's height as its document lays it out, worked out without
// the card: the title's block of two lines, the info strip and the pill
// band (all always shown) and, for a task with a thumbnail, the picture's
// room. A card whose document lays it out otherwise is corrected once it
// is made.
class CardHeight
{
public:
    explicit CardHeight(double scale);
    int of(bool hasThumbnail) const;

private:
    double m_scale;
};
