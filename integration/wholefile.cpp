/*
 * Saves a list of byte pieces through AtomicFile, with LongWork supplying the thread, the progress
 * and the cancelling. The size of all pieces is the total that setDone() counts towards.
 */
#include "integration/wholefile.h"

#include "platform/atomicfile.h"

namespace {

qint64 sizeOf(const QByteArrayList &pieces)
{
    qint64 size = 0;
    for (const QByteArray &piece : pieces)
        size += piece.size();
    return size;
}

} // namespace

LongWork::Outcome WholeFile::save(LongWork &work, const QString &title, const QByteArrayList &pieces,
                                  const QString &path, QString *errorText)
{
    QString reason;
    bool written = false;
    const LongWork::Outcome ran = work.runBeside(title, sizeOf(pieces), [&] {
        written = AtomicFile::write(path, pieces, &reason, [&work](qint64 done) {
            work.setDone(done);
            return !work.isCancelled();
        });
        return written;
    });
    // Busy means the work did not take the job, so the file is written here in the calling thread,
    // without progress or a way to cancel.
    if (ran == LongWork::Busy)
        written = AtomicFile::write(path, pieces, &reason, {});
    // The written file decides: once it is in place the outcome is Completed, whatever runBeside()
    // reported.
    if (written)
        return LongWork::Completed;
    if (errorText)
        *errorText = reason;
    return ran == LongWork::Busy ? LongWork::Broken : ran;
}
