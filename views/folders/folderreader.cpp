/*
 * Reads a folder on request, sorts its entries and sends them in batches, then reports the end.
 * Sorting needs all entries together, so the first batch leaves after the whole folder is read. An
 * outdated read stops without readingDone; an empty folder yields readingDone alone.
 */
#include "views/folders/folderreader.h"

#include "views/folders/folderentryorder.h"

#include <QDirIterator>

#include <algorithm>

FolderReader::FolderReader(std::shared_ptr<std::atomic_int> wanted)
    : m_wanted(std::move(wanted))
{
}

bool FolderReader::stillWanted(int generation) const
{
    return m_wanted->load() == generation;
}

void FolderReader::read(int generation, const QString &path, bool dirsFirst, bool reversed)
{
    if (!stillWanted(generation))
        return;
    QVector<FolderEntry> entries;
    if (!path.isEmpty()) {
        // The system's own entry kinds spare a look at each file; links
        // are followed.
        QDirIterator it(path, QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            // Checked when 0, 1024, 2048 and so on entries are held, so a cancelled read may still
            // take up to 1024 more.
            if ((entries.size() & 1023) == 0 && !stillWanted(generation))
                return;
            const QFileInfo info = it.fileInfo();
            entries.append(FolderEntry{info.fileName(), info.isDir()});
        }
    }
    FolderEntryOrder(dirsFirst, reversed).sort(entries);
    int batch = firstBatch;
    // Batches grow fourfold up to largestBatch; from must advance by the old size before batch
    // grows, or entries would be skipped.
    for (int from = 0; from < entries.size(); from += batch, batch = std::min(batch * 4, largestBatch)) {
        if (!stillWanted(generation))
            return;
        emit rowsRead(generation, entries.mid(from, batch));
    }
    emit readingDone(generation);
}
