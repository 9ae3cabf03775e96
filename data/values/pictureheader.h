#pragma once

#include <QByteArray>
#include <QSize>

// The width and height a PNG or JPEG file declares, read from its header
// alone: nothing is decoded, so a few bytes claiming a huge picture cost
// nothing. Invalid for other formats and for a header that is cut short.
class PictureHeader
{
public:
    PictureHeader() = delete;

    static QSize sizeOf(const QByteArray &bytes);
    // True when the header declares a side longer than most.
    static bool isLargerThan(const QByteArray &bytes, int most);

private:
    static QSize pngSize(const QByteArray &bytes);
    static QSize jpegSize(const QByteArray &bytes);
};
