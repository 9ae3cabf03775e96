#pragma once

// CSV files in the list export's layout for the import benchmarks, made
// where a run needs them and never kept in the project: every fifth row a
// top-level task and the four after it its subtasks (or every row a
// top-level task), with dates, a duration, a flag and a note; projects and
// contexts by number.

#include "platform/csvwriter.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace HeavyCsv {

const int kProjects = 1500;
const int kContexts = 300;
// The heavy user's file: 103,800 tasks with notes of some length, about
// 50 MB.
const int kHeavyRows = 103800;
const int kHeavyNoteCharacters = 340;
// A list whose report is some 200 MB: as many tasks, each at the top with
// a long note.
const int kLongNoteCharacters = 1000;

inline QStringList header()
{
    return {"Task ID", "Type", "Name", "Status", "Project", "Context", "Start Date", "Due Date",
            "Completion Date", "Duration", "Flagged", "Notes"};
}

// The note of row i, noteCharacters long when that is longer than its start.
inline QString note(int i, int noteCharacters)
{
    QString text = QStringLiteral("Note of the task %1, with a comma").arg(i);
    if (text.size() >= noteCharacters)
        return text;
    while (text.size() < noteCharacters)
        text += QStringLiteral(" and a few more words about what the task %1 needs").arg(i);
    return text.left(noteCharacters);
}

inline QStringList row(int i, int noteCharacters, bool subtasks)
{
    const int top = subtasks ? i - i % 5 : i;
    const QString id = i == top ? QStringLiteral("1.%1").arg(i) : QStringLiteral("1.%1.%2").arg(top).arg(i);
    return {id, "ACTION", QStringLiteral("Imported task %1").arg(i), "",
            QStringLiteral("Project %1").arg(i % kProjects), QStringLiteral("Context %1").arg(i % kContexts),
            "2031-01-02 09:00:00", "2031-01-09 17:00:00 +0100", "", "45", QString::number(i % 2),
            note(i, noteCharacters)};
}

// The file of that many rows after the header, written a thousand rows at
// a time; false when it cannot be written.
inline bool write(const QString &path, int rows, int noteCharacters = 0, bool subtasks = true)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QList<QStringList> chunk{header()};
    for (int i = 0; i < rows; ++i) {
        chunk << row(i, noteCharacters, subtasks);
        if (chunk.size() == 1000 || i + 1 == rows) {
            const QByteArray bytes = CsvWriter::compose(chunk);
            if (file.write(bytes) != bytes.size())
                return false;
            chunk.clear();
        }
    }
    return rows > 0 || file.write(CsvWriter::compose(chunk)) > 0;
}

} // namespace HeavyCsv
