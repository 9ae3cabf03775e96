#pragma once

#include <QString>

// A row's height as its document lays it out, worked out without the row.
// A list row: the title line by platform and preview setting, and the note's
// preview lines for a row that has a note in the expanded style. A diagram
// node: its title, pills or footer and preview lines by the setting alone.
class RowHeight
{
public:
    RowHeight(int previewLines, const QString &platform, double scale);
    // The whole pixels the row takes in the list.
    int of(bool hasNotePreview) const;
    bool showsNotes() const { return m_previewLines > 0; }
    int ofDiagramNode(bool task) const;

private:
    int m_previewLines;
    double m_titleHeight;
    double m_noteHeight;
    double m_adjust;
    double m_scale;
    int m_diagramNotePixels;
};
