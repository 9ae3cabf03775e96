#include "integration/picturefile.h"

#include "integration/cancellingbuffer.h"
#include "platform/atomicfile.h"

LongWork::Outcome PictureFile::save(LongWork &work, const QString &title, const QImage &picture, const QString &path)
{
    QByteArray bytes;
    LongWork::Outcome ran = work.runBeside(title, 1, [&] {
        const bool encoded = encode(picture, &work, &bytes);
        work.setDone(1);
        return encoded;
    });
    if (ran == LongWork::Busy)
        ran = encode(picture, nullptr, &bytes) ? LongWork::Completed : LongWork::Broken;
    if (ran != LongWork::Completed)
        return ran;
    return AtomicFile::write(path, bytes) ? LongWork::Completed : LongWork::Broken;
}

bool PictureFile::encode(const QImage &picture, const LongWork *work, QByteArray *bytes)
{
    CancellingBuffer buffer(bytes, work);
    return buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG");
}
