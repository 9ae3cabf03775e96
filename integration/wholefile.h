#pragma once

#include "integration/longwork.h"

#include <QByteArrayList>
#include <QString>

// A large file made in memory in pieces (a report, a CSV export) written
// to disk on a thread beside the window while the progress line shows:
// writing a few hundred MB would hold the window, and so would copying the
// pieces into one. The file takes its name only once
// every byte is written, so a Cancel, a quit or a failure keeps the old
// file, or leaves none.
class WholeFile
{
public:
    WholeFile() = delete;

    // Completed once the file is written; Broken with the reason in
    // errorText. With other work on the line the file is written at once.
    static LongWork::Outcome save(LongWork &work, const QString &title, const QByteArrayList &pieces,
                                  const QString &path, QString *errorText);
};
