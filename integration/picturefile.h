#pragma once

#include "integration/longwork.h"

#include <QImage>
#include <QString>

// A picture saved as a PNG file. Encoding a big picture takes long, so it
// runs on a thread beside the window while the progress line shows; the
// file appears whole once encoded, or not at all (Cancel, a failure).
class PictureFile
{
public:
    PictureFile() = delete;

    // Completed once the file is written. With other work on the line the
    // picture is encoded at once.
    static LongWork::Outcome save(LongWork &work, const QString &title, const QImage &picture, const QString &path);

private:
    static bool encode(const QImage &picture, const LongWork *work, QByteArray *bytes);
};
