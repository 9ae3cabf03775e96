// The template previews: the picture with its faded mirror image below.

#include "platform/reflectedpixmap.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestReflectedPixmap : public QObject
{
    Q_OBJECT

private slots:
    void reflectedPicture()
    {
        QTemporaryDir dir;
        QImage image(100, 40, QImage::Format_ARGB32);
        image.fill(Qt::red);
        const QString path = dir.filePath("preview.png");
        QVERIFY(image.save(path));

        const QImage picture = createReflectedPixmap(path).toImage();

        // Source rows 0 to 39, a clear gap in rows 40 and 41 and the mirror in rows 42 to 49 make
        // 40 + 2 + 8 = 50. A mismatch leaves the function here, so the pixel reads below stay
        // inside the picture.
        QCOMPARE(picture.size(), QSize(100, 50));
        QCOMPARE(picture.pixelColor(50, 0), QColor(Qt::red));
        QCOMPARE(picture.pixelColor(50, 39), QColor(Qt::red));
        QCOMPARE(qAlpha(picture.pixel(50, 40)), 0);
        QCOMPARE(qAlpha(picture.pixel(50, 41)), 0);
        // 204 x 0.24 is about 49, so the bounds leave some room for rounding.
        const int top = qAlpha(picture.pixel(50, 42));
        const int lower = qAlpha(picture.pixel(50, 49));
        QVERIFY2(top > 40 && top < 55, qPrintable(QString::number(top)));  // 204 x 0.24
        QVERIFY2(lower > 0 && lower < top, qPrintable(QString::number(lower)));
        QVERIFY(createReflectedPixmap(dir.filePath("missing.png")).isNull());
    }
};

// A QPixmap needs a running QGuiApplication, which this main creates.
QTEST_MAIN(TestReflectedPixmap)
#include "tst_reflectedpixmap.moc"
