#ifndef FOLDERREADER_H
#define FOLDERREADER_H

#include "views/folders/folderentry.h"

#include <QObject>

#include <atomic>
#include <memory>

// Reads one folder on the thread it lives in: the names and kinds of its
// entries (no hidden ones, no "." or "..", nothing that is neither a file
// nor a folder), put in the browser's order and handed on in batches, a
// first small one that fills a screen and then larger ones. A read whose
// number is no longer the one wanted stops at the next entry.
class FolderReader : public QObject
{
    Q_OBJECT

public:
    // The rows of the first batch; each later one is four times the last,
    // up to the largest.
    static constexpr int firstBatch = 128;
    static constexpr int largestBatch = 16384;

    explicit FolderReader(std::shared_ptr<std::atomic_int> wanted);

public slots:
    void read(int generation, const QString &path, bool dirsFirst, bool reversed);

signals:
    void rowsRead(int generation, const QVector<FolderEntry> &rows);
    void readingDone(int generation);

private:
    bool stillWanted(int generation) const;

    std::shared_ptr<std::atomic_int> m_wanted;
};

#endif
