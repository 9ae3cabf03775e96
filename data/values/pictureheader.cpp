#include "data/values/pictureheader.h"

namespace {

const QByteArray kPngSignature = QByteArrayLiteral("\x89PNG\r\n\x1a\n");

quint32 bigEndian(const QByteArray &bytes, int at, int width)
{
    quint32 value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// The start-of-frame markers carry the size; C4, C8 and CC share their
// range but are tables and an extension.
bool isFrameMarker(quint8 marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length.
bool isStandalone(quint8 marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

} // namespace

QSize PictureHeader::sizeOf(const QByteArray &bytes)
{
    if (bytes.startsWith(kPngSignature))
        return pngSize(bytes);
    if (bytes.startsWith(QByteArrayLiteral("\xFF\xD8")))
        return jpegSize(bytes);
    return QSize();
}

bool PictureHeader::isLargerThan(const QByteArray &bytes, int most)
{
    const QSize size = sizeOf(bytes);
    return size.isValid() && (size.width() > most || size.height() > most);
}

// The first chunk is IHDR: width and height as 32-bit numbers.
QSize PictureHeader::pngSize(const QByteArray &bytes)
{
    if (bytes.size() < 24 || bytes.mid(12, 4) != QByteArrayLiteral("IHDR"))
        return QSize();
    const quint32 width = bigEndian(bytes, 16, 4);
    const quint32 height = bigEndian(bytes, 20, 4);
    // Sides beyond what an int holds are held at its largest.
    const auto side = [](quint32 value) { return int(qMin<quint32>(value, 0x7FFFFFFF)); };
    return QSize(side(width), side(height));
}

// Segments are walked by their lengths up to the first frame header.
QSize PictureHeader::jpegSize(const QByteArray &bytes)
{
    int at = 2;
    while (at + 1 < bytes.size()) {
        if (quint8(bytes.at(at)) != 0xFF)
            return QSize();
        const quint8 marker = quint8(bytes.at(at + 1));
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        if (isStandalone(marker)) {
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA || at + 4 > bytes.size())
            return QSize();
        const int length = int(bigEndian(bytes, at + 2, 2));
        if (length < 2)
            return QSize();
        if (isFrameMarker(marker)) {
            if (length < 7 || at + 9 > bytes.size())
                return QSize();
            return QSize(int(bigEndian(bytes, at + 7, 2)), int(bigEndian(bytes, at + 5, 2)));
        }
        at += 2 + length;
    }
    return QSize();
}
