// The attachment decoder gives what Qt's Base64 decoder gives, for every
// length and padding and for text that is not plain padded Base64.

#include "data/values/base64.h"

#include <QRandomGenerator>
#include <QtTest>

class TestBase64 : public QObject
{
    Q_OBJECT

private slots:
    void everyLengthRoundTrips()
    {
        // The fixed seed gives the same bytes in every run, so a failure can be repeated.
        QRandomGenerator random(7);
        // Sizes 0 to 69 go through all remainders by 3, and so through texts with no, one and two
        // padding signs, starting with the empty one.
        for (int size = 0; size < 70; ++size) {
            QByteArray bytes(size, Qt::Uninitialized);
            for (char &byte : bytes)
                byte = char(random.bounded(256));
            QCOMPARE(Base64::decode(bytes.toBase64()), bytes);
        }
    }

    void otherTextAsQtDecodesIt_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("line breaks") << QByteArray("QUJD\nREVG");
        QTest::newRow("no padding") << QByteArray("QUJDRA");
        QTest::newRow("padding inside") << QByteArray("QQ==QUJD");
        QTest::newRow("only padding") << QByteArray("====");
        QTest::newRow("url alphabet") << QByteArray("-_-_");
        QTest::newRow("stray bits") << QByteArray("QR==");
        QTest::newRow("one padding") << QByteArray("QUI=");
        QTest::newRow("empty") << QByteArray();
    }

    void otherTextAsQtDecodesIt()
    {
        QFETCH(QByteArray, text);
        // Qt's decoder is the measure, so no results are listed. By default it skips characters
        // outside the alphabet: "QUJD", a line feed and "REVG" give "ABCDEF".
        QCOMPARE(Base64::decode(text), QByteArray::fromBase64(text));
    }
};

QTEST_MAIN(TestBase64)
#include "tst_base64.moc"
