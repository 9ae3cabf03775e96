/*
 * Encodes a picture as PNG in memory, then hands the finished bytes to an atomic file write, so a
 * failed encoding never reaches the path.
 */
#include "integration/picturefile.h"

#include "integration/cancellingbuffer.h"
#include "platform/atomicfile.h"

LongWork::Outcome PictureFile::save(LongWork &work, const QString &title, const QImage &picture, const QString &path)
{
    bool written = false;
    const LongWork::Outcome ran = work.runBeside(title, 1, [&] {
        written = write(picture, &work, path);
        work.setDone(1);
        return written;
    });
    // Busy means the lambda's work was not taken on, so the picture is written on the calling
    // thread, with nothing to cancel it.
    if (ran == LongWork::Busy)
        written = write(picture, nullptr, path);
    // A Cancel that comes once the file is whole comes too late to undo it.
    if (written)
        return LongWork::Completed;
    // Still Busy here means that the direct write failed.
    return ran == LongWork::Busy ? LongWork::Broken : ran;
}

bool PictureFile::write(const QImage &picture, const LongWork *work, const QString &path)
{
    QByteArray bytes;
    CancellingBuffer buffer(&bytes, work);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return false;
    return AtomicFile::write(path, QByteArrayList{bytes}, nullptr,
                             [work](qint64) { return !(work && work->isCancelled()); });
}
