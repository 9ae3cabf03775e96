// The byte streams and views the mail parser reads through: line ends kept
// as they came, also across refills and past the line limit, bytes above
// 127, seeks in the buffered window, files that may only be read, and a
// fixed-capacity view that never passes its buffer.

#include "integration/mail/jbufferedinputstream.h"
#include "integration/mail/jbufferstring.h"
#include "integration/mail/jbyteoutputstream.h"
#include "integration/mail/jfilestream.h"
#include "tests/integration/importfixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using Reader = JBufferedInputStream<JInputStream, 65535>;

// An empty return means the write failed. JFileStream does not open an empty path, so such a
// failure shows up in the comparisons of the test that asked for the file.
QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("stream.txt"));
    return ImportFixture::writeFile(path, bytes) ? path : QString();
}

// Collects what repeated readLine calls return until one gives zero or less. max is the size of
// the array handed over, and a call yields at most max - 1 bytes of the line.
QList<QByteArray> linesOf(Reader &reader, qint64 max)
{
    QList<QByteArray> lines;
    std::unique_ptr<char[]> line(new char[size_t(max)]);
    // The bound ends the loop even if the reader keeps returning bytes without ever reaching the
    // end, so a broken reader fails the comparison instead of hanging the test.
    for (int guard = 0; guard < 1000; ++guard) {
        const qint64 n = reader.readLine(line.get(), max);
        if (n <= 0)
            break;
        // The length comes from the return value and not from a terminator, so a zero byte in the
        // line would be kept.
        lines << QByteArray(line.get(), int(n));
    }
    return lines;
}

QByteArray run(char byte, int count)
{
    return QByteArray(count, byte);
}

}

class TestMailStreams : public QObject
{
    Q_OBJECT

private slots:
    void linesKeepTheirOwnEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<QList<QByteArray>>("lines");
        // A CR with no LF after it ends a line by itself, and the last line comes back although
        // nothing ends it.
        QTest::newRow("CR LF, LF, lone CR, unended")
            << QByteArray("one\r\ntwo\nthree\rfour") << qint64(100)
            << QList<QByteArray>{"one\r\n", "two\n", "three\r", "four"};
        // The window holds 65535 bytes: 65534 letters and the CR fill it, and the LF is the first
        // byte of the next refill. The pair still has to come back as one line end.
        QTest::newRow("CR LF split across two refills")
            << run('a', 65534) + "\r\nnext\r\n" << qint64(70000)
            << QList<QByteArray>{run('a', 65534) + "\r\n", "next\r\n"};
        // Here the CR is the last byte of the window. The reader must look into the next refill to
        // learn that no LF follows, and the n it finds there belongs to the next line.
        QTest::newRow("a lone CR last in a refill")
            << run('a', 65534) + "\rnext" << qint64(70000)
            << QList<QByteArray>{run('a', 65534) + "\r", "next"};
        // With max 65536 the first call gives 65535 bytes; the second gives the remaining 70000 -
        // 65535 = 4465 and the line end.
        QTest::newRow("a 70,000-byte line in two calls")
            << run('x', 70000) + "\r\n" << qint64(65536)
            << QList<QByteArray>{run('x', 65535), run('x', 4465) + "\r\n"};
        // Four bytes may be returned per call, and "abc\r" would fit, but that would part the CR
        // from its LF. The call stops at "abc" and the next one starts with the whole pair.
        QTest::newRow("a CR LF that does not fit waits for the next call")
            << QByteArray("abc\r\nd") << qint64(5) << QList<QByteArray>{"abc", "\r\n", "d"};
        QTest::newRow("empty lines") << QByteArray("\r\n\r\n\n") << qint64(10)
                                     << QList<QByteArray>{"\r\n", "\r\n", "\n"};
    }

    void linesKeepTheirOwnEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, max);
        QFETCH(QList<QByteArray>, lines);
        QTemporaryDir dir;
        JFileStream file(writeFile(dir, bytes));
        Reader reader;
        reader.setSource(&file);
        QCOMPARE(linesOf(reader, max), lines);
        QVERIFY(reader.atEnd());
        // The position counts bytes handed out, so equality with the file size shows that no
        // refill lost or repeated one.
        QCOMPARE(reader.pos(), qint64(bytes.size()));
    }

    void bytesAboveAsciiAndSeeksInTheWindow()
    {
        QTemporaryDir dir;
        // The literal is in two pieces because b and c are hex digits and would otherwise be taken
        // into the \xff escape.
        JFileStream file(writeFile(dir, QByteArray("\xff" "bc\r\nline two\r\n")));
        Reader reader;
        reader.setSource(&file);
        // The byte 0xff must come back as 255. Read through a signed char it would be -1, which is
        // also the answer at the end of the stream.
        QCOMPARE(reader.read(), 255);
        QCOMPARE(reader.read(), int('b'));
        QVERIFY(reader.seek(0));
        QCOMPARE(reader.pos(), qint64(0));
        QCOMPARE(reader.read(), 255);
        // The first line takes 0xff, b, c, CR and LF, so offset 5 is the start of "line two".
        QVERIFY(reader.seek(5));
        char line[64];
        // Both arguments are evaluated before the constructor copies anything, so the array is
        // already filled when it is read.
        QCOMPARE(QByteArray(line, int(reader.readLine(line, sizeof line))), QByteArray("line two\r\n"));
        QCOMPARE(reader.read(), -1);
        // At the end of the 15 bytes skip still reports the full 3; it does not cut the count to
        // what is left.
        QCOMPARE(reader.skip(3), qint64(3));
        // Past the window: the source seeks and the buffer starts again.
        QVERIFY(reader.seek(1));
        QCOMPARE(reader.read(), int('b'));
        char block[4];
        // A block read takes line ends as plain bytes: from offset 2 it gets c, CR, LF and the l
        // of the second line.
        QCOMPARE(reader.read(block, 4), qint64(4));
        QCOMPARE(QByteArray(block, 4), QByteArray("c\r\nl"));
    }

    void fileStreamsOpen_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("opens");
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("an empty path") << "empty" << false;
        QTest::newRow("a file that may only be read") << "readonly" << true;
        QTest::newRow("a missing file") << "missing" << false;
    }

    void fileStreamsOpen()
    {
        QFETCH(QString, kind);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        QString path = writeFile(dir, "Subject: read me\r\n");
        // The permissions are set before the path is swapped, so they apply to the written file in
        // all rows, though just the "readonly" row opens it.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        if (kind == QLatin1String("folder"))
            path = dir.path();
        else if (kind == QLatin1String("empty"))
            path.clear();
        else if (kind == QLatin1String("missing"))
            path = dir.filePath(QStringLiteral("gone.eml"));
        JFileStream stream;
        QCOMPARE(stream.open(path), opens);
        if (opens) {
            QCOMPARE(stream.readLine(), QByteArray("Subject: read me\r\n"));
            QCOMPARE(stream.read(), -1);
            // Nothing is written through a stream opened to read.
            QCOMPARE(stream.write("x"), qint64(-1));
            stream.close();
            // The size is taken after close, when anything still buffered would have reached the
            // file: 16 characters and CR LF make 18.
            QCOMPARE(QFileInfo(path).size(), qint64(18));
        }
    }

    // The stream works on the array it was given. Three bytes and one more put the position at 4,
    // then resize(2) cuts the content to "ab". The inner block destroys the stream before the
    // array is compared.
    void byteOutputWritesTheCallersArray()
    {
        QByteArray array;
        {
            JByteOutputStream out(array, QIODevice::WriteOnly);
            out.write("abc");
            out.write('d');
            QCOMPARE(out.pos(), qint64(4));
            out.resize(2);
            QCOMPARE(out.size(), qint64(2));
        }
        QCOMPARE(array, QByteArray("ab"));
    }

    // result is the text the view shows afterwards, endOffset the distance from the start of the
    // buffer to the end of that text, and answer what the asking operations return.
    void bufferStringsStayInTheirBuffer_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<long>("endOffset");
        QTest::addColumn<bool>("answer");
        QTest::newRow("trim of three blanks") << QByteArray("   ") << "trim" << QByteArray() << 3L << false;
        // Trimming moves the start of the view and does not shift bytes: two blanks are passed
        // over and "a b" is three long, so the end offset is 2 + 3 = 5.
        QTest::newRow("trim keeps inner blanks") << QByteArray(" \ta b\r\n") << "trim" << QByteArray("a b") << 5L
                                                 << false;
        // 16 + 3 exceeds the capacity, and the addition is refused whole: not even a part of "abc"
        // is written.
        QTest::newRow("add past capacity") << QByteArray("0123456789abcdef") << "add"
                                           << QByteArray("0123456789abcdef") << 16L
                                           << false;
        QTest::newRow("add that fits") << QByteArray("12345") << "add" << QByteArray("12345abc") << 8L << false;
        QTest::newRow("compareNoCase") << QByteArray("Content-type") << "compare" << QByteArray("Content-type")
                                       << 12L << true;
        QTest::newRow("compareNoCase with a trailing blank")
            << QByteArray("Content-type ") << "compare" << QByteArray("Content-type ") << 13L << false;
        // mid(4, 100) is cut to the two characters that exist, and the end offset stays 6 because
        // the start moved to 4.
        QTest::newRow("mid past the end") << QByteArray("abcdef") << "mid" << QByteArray("ef") << 6L << false;
        QTest::newRow("remove past the end") << QByteArray("abcdef") << "remove" << QByteArray("abcd") << 4L
                                             << false;
        QTest::newRow("assign past capacity") << QByteArray("ab") << "assign" << QByteArray("ab") << 2L << false;
        // A start past the end finds nothing, a negative start searches from the beginning, and
        // at() past the end gives a zero character.
        QTest::newRow("indexOf from past the end") << QByteArray("abc") << "indexOf" << QByteArray("abc") << 3L
                                                   << true;
    }

    void bufferStringsStayInTheirBuffer()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, operation);
        QFETCH(QByteArray, result);
        QFETCH(long, endOffset);
        QFETCH(bool, answer);
        // Capacity 16 in a buffer of 17 bytes, with guards either side.
        char storage[19];
        // Index 0 and index 18 are the guards; 1 to 17 hold the sixteen characters and the
        // terminator. A write outside the buffer changes a '#'.
        std::memset(storage, '#', sizeof storage);
        char *buffer = storage + 1;
        JBufferString text(buffer, 16, false);
        text.assign(content.constData(), content.size());
        bool said = false;
        if (operation == QLatin1String("trim"))
            text.trim();
        else if (operation == QLatin1String("add"))
            text.add("abc", 3);
        else if (operation == QLatin1String("compare"))
            said = text.compareNoCase("Content-Type");
        else if (operation == QLatin1String("mid"))
            text.mid(4, 100);
        else if (operation == QLatin1String("remove"))
            text.remove(4, 1000);
        else if (operation == QLatin1String("assign"))
            text.assign("0123456789abcdefg", 17);
        else if (operation == QLatin1String("indexOf"))
            said = text.indexOf('a', 7) == -1 && text.indexOf('c', -5) == 2 && text.at(99) == '\0';
        QCOMPARE(QByteArray(text.data(), int(text.size())), result);
        QCOMPARE(text.endOffset(), endOffset);
        // Emptiness follows the end offset and not the size: three trimmed blanks have size 0 but
        // end offset 3, so isEmpty() is false.
        QCOMPARE(text.isEmpty(), endOffset == 0);
        QCOMPARE(said, answer);
        QCOMPARE(storage[0], '#');
        QCOMPARE(storage[18], '#');
        // The terminator must follow the text after shrinking as well: "remove" leaves "abcd" with
        // a zero at offset 4.
        QCOMPARE(buffer[text.endOffset()], '\0');
        if (operation == QLatin1String("trim") && result.isEmpty()) {
            // The blanks are still seen through the buffer, and the end.
            QCOMPARE(QByteArray(text.buffer(), int(text.endOffset())), content);
            QVERIFY(text.endsWith(' '));
        }
    }
};

// The streams need no GUI, so a core application is enough. The moc output is included because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestMailStreams)
#include "tst_mailstreams.moc"
