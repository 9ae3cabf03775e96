#include "integration/wholefile.h"

#include "platform/atomicfile.h"

LongWork::Outcome WholeFile::save(LongWork &work, const QString &title, const QByteArray &bytes, const QString &path,
                                  QString *errorText)
{
    QString reason;
    bool written = false;
    const LongWork::Outcome ran = work.runBeside(title, bytes.size(), [&] {
        written = AtomicFile::write(path, bytes, &reason, [&work](qint64 done) {
            work.setDone(done);
            return !work.isCancelled();
        });
        return written;
    });
    if (ran == LongWork::Busy)
        written = AtomicFile::write(path, bytes, &reason);
    if (written)
        return LongWork::Completed;
    if (errorText)
        *errorText = reason;
    return ran == LongWork::Busy ? LongWork::Broken : ran;
}
