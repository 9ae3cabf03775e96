// The size a PNG or JPEG header declares, read without decoding: real
// files the image writer makes, and hand-made headers that claim huge
// pictures, hide the frame behind other segments or end too soon.

#include "data/values/pictureheader.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

namespace {

// Lets Qt's own image writer make the file, so the reader is also tried on headers that were not
// built by hand below.
QByteArray encoded(const QSize &size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Writes the lowest width bytes, highest first: 30000 is 0x7530, so width 2 gives 75 30 and width
// 4 gives 00 00 75 30. Higher bytes that do not fit are dropped.
QByteArray bigEndian(quint32 value, int width)
{
    QByteArray bytes;
    for (int i = width - 1; i >= 0; --i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
    return bytes;
}

// 29 bytes: signature 8, chunk length 4, type 4, width 4, height 4 and five more bytes of IHDR. No
// checksum or pixel data follows.
QByteArray pngHeader(quint32 width, quint32 height, const QByteArray &chunk = QByteArrayLiteral("IHDR"))
{
    return QByteArrayLiteral("\x89PNG\r\n\x1a\n") + bigEndian(13, 4) + chunk + bigEndian(width, 4)
         + bigEndian(height, 4) + QByteArrayLiteral("\x08\x02\x00\x00\x00");
}

QByteArray segment(quint8 marker, const QByteArray &body)
{
    // A JPEG length counts its own two bytes but not the marker, so a 20-byte body is written with
    // length 22.
    return QByteArrayLiteral("\xFF") + char(marker) + bigEndian(quint32(body.size() + 2), 2) + body;
}

QByteArray frame(quint8 marker, quint16 width, quint16 height)
{
    // A JPEG frame puts the height before the width, the reverse of PNG.
    return segment(marker, QByteArrayLiteral("\x08") + bigEndian(height, 2) + bigEndian(width, 2)
                               + QByteArrayLiteral("\x03\x01\x22\x00"));
}

const QByteArray kJpegStart = QByteArrayLiteral("\xFF\xD8");

} // namespace

class TestPictureHeader : public QObject
{
    Q_OBJECT

private slots:
    void sizeComesFromTheHeader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("overMost");
        const QByteArray app0 = segment(0xE0, QByteArrayLiteral("JFIF\0\x01\x02\0\0\x01\0\x01\0\0"));
        // 0xC4 lies among the frame markers but holds Huffman tables. Taken for a frame, this body
        // would read as 257 by 257.
        const QByteArray table = segment(0xC4, QByteArray(20, '\x01'));
        QTest::newRow("png the writer made") << encoded(QSize(3, 5), "PNG") << QSize(3, 5) << false;
        QTest::newRow("jpeg the writer made") << encoded(QSize(7, 4), "JPG") << QSize(7, 4) << false;
        QTest::newRow("png claiming 30000 square") << pngHeader(30000, 30000) << QSize(30000, 30000) << true;
        // One side over the limit is enough; the next row shows that exactly 2048 is not yet
        // larger.
        QTest::newRow("png one pixel too wide") << pngHeader(2049, 1) << QSize(2049, 1) << true;
        QTest::newRow("png at the limit") << pngHeader(2048, 2048) << QSize(2048, 2048) << false;
        // The width does not fit an int and must be capped at the largest one. Wrapped to -1 it
        // would pass as small.
        QTest::newRow("png beyond an int") << pngHeader(0xFFFFFFFF, 2) << QSize(0x7FFFFFFF, 2) << true;
        // 20 bytes end right after the width, so the height is missing and no size is given.
        QTest::newRow("png cut in its header") << pngHeader(30000, 30000).left(20) << QSize() << false;
        QTest::newRow("png without IHDR first") << pngHeader(30000, 30000, "tEXt") << QSize() << false;
        QTest::newRow("jpeg progressive behind tables")
            << kJpegStart + app0 + table + frame(0xC2, 30000, 2) << QSize(30000, 2) << true;
        QTest::newRow("jpeg with fill bytes") << kJpegStart + QByteArrayLiteral("\xFF\xFF") + frame(0xC0, 5, 3000)
                                              << QSize(5, 3000) << true;
        QTest::newRow("jpeg ends before its frame") << kJpegStart + app0 + QByteArrayLiteral("\xFF\xD9")
                                                    << QSize() << false;
        // left(6) cuts only the frame, in the middle of its height.
        QTest::newRow("jpeg frame cut short") << kJpegStart + frame(0xC0, 9000, 9000).left(6) << QSize() << false;
        // A length below 2 cannot even cover its own field, and stepping on by it would make no
        // headway.
        QTest::newRow("jpeg segment of length zero") << kJpegStart + QByteArrayLiteral("\xFF\xE1\x00\x00") << QSize()
                                                     << false;
        QTest::newRow("jpeg segment past the end") << kJpegStart + QByteArrayLiteral("\xFF\xE1\xFF\xF0") << QSize()
                                                   << false;
        QTest::newRow("jpeg garbage between segments") << kJpegStart + app0 + "xx" + frame(0xC0, 9000, 9000)
                                                       << QSize() << false;
        // GIF stores the low byte first, so A0 0F is 4000. Only PNG and JPEG are read, hence no
        // size.
        QTest::newRow("gif claiming 4000 wide") << QByteArrayLiteral("GIF89a\xA0\x0F\x01\x00\x00\x00\x00") << QSize() << false;
        QTest::newRow("empty") << QByteArray() << QSize() << false;
    }

    void sizeComesFromTheHeader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(bool, overMost);
        QCOMPARE(PictureHeader::sizeOf(bytes), size);
        // Where no size can be read the answer is false, so false does not mean the picture is
        // small.
        QCOMPARE(PictureHeader::isLargerThan(bytes, 2048), overMost);
    }
};

QTEST_MAIN(TestPictureHeader)
#include "tst_pictureheader.moc"
