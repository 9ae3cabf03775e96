#pragma once

#include "integration/longwork.h"

#include <QImage>
#include <QString>

// A picture saved as a PNG file. Encoding and writing a big picture take
// long, so they run on a thread beside the window while the progress line
// shows; the file appears whole, or not at all (Cancel, a failure).
class PictureFile
{
public:
    PictureFile() = delete;

    // Completed once the file is written. With other work on the line the
    // picture is encoded at once.
    static LongWork::Outcome save(LongWork &work, const QString &title, const QImage &picture, const QString &path);

private:
    // work: what cancels it, or null.
    static bool write(const QImage &picture, const LongWork *work, const QString &path);
};
