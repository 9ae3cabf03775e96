// One entry of a ZIP archive under a bound: what the entry holds when it
// fits, nothing when it declares or unpacks to more, or is not there.

#include "platform/zipentryreader.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <private/qzipwriter_p.h>

namespace {

const QString kEntry = QStringLiteral("Document.xml");

// Puts another entry first, so the reader has to find the wanted one by name. Closing writes the
// central directory, without which the file is no complete archive.
void writeArchive(const QString &path, const QByteArray &data, QZipWriter::CompressionPolicy policy)
{
    QZipWriter writer(path);
    writer.setCompressionPolicy(policy);
    writer.addFile(QStringLiteral("other.txt"), QByteArray("other"));
    writer.addFile(kEntry, data);
    writer.close();
}

// Makes every size the archive declares for the entry read as small,
// while its data still unpacks to all of it.
void understateSize(const QString &path, quint32 declared)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const QByteArray name = kEntry.toUtf8();
    // The name stands in the local header and again in the central directory, right after a fixed
    // part of 30 or 46 bytes. For a name at offset 100 a central header would start at 54 and hold
    // its unpacked size at 78; a local one would start at 70 with the size at 92. The signature
    // tells which one it is, and the lower limits on the offset prevent reads before the buffer.
    for (int at = bytes.indexOf(name); at >= 0; at = bytes.indexOf(name, at + 1)) {
        const bool central = at >= 46 && qFromLittleEndian<quint32>(bytes.constData() + at - 46) == 0x02014b50;
        const bool local = at >= 30 && qFromLittleEndian<quint32>(bytes.constData() + at - 30) == 0x04034b50;
        if (central)
            qToLittleEndian<quint32>(declared, bytes.data() + at - 46 + 24);
        if (local)
            qToLittleEndian<quint32>(declared, bytes.data() + at - 30 + 22);
    }
    // Reading moved the position to the end, so without this the patched bytes would be appended
    // as a second copy. The length is unchanged, so they replace the old ones exactly.
    file.seek(0);
    file.write(bytes);
}

} // namespace

class TestZipEntryReader : public QObject
{
    Q_OBJECT

private slots:
    void readsWithinTheBound_data()
    {
        QTest::addColumn<int>("policy");
        QTest::addColumn<bool>("understated");
        QTest::addColumn<qint64>("mostBytes");
        QTest::addColumn<bool>("read");
        const int deflated = QZipWriter::AlwaysCompress;
        const int stored = QZipWriter::NeverCompress;
        QTest::newRow("deflated, fits") << deflated << false << qint64(1 << 20) << true;
        QTest::newRow("stored, fits") << stored << false << qint64(1 << 20) << true;
        // The entry declares its true 200,006 bytes, well over 1000.
        QTest::newRow("declares more than the bound") << deflated << false << qint64(1000) << false;
        // The declared 100 bytes pass a bound of 1000, so the refusal has to come from the amount
        // actually unpacked.
        QTest::newRow("declares little, unpacks to more") << deflated << true << qint64(1000) << false;
        // The whole entry is expected, so the declared 100 must not cut the result short.
        QTest::newRow("declares little, unpacks within the bound") << deflated << true << qint64(1 << 20) << true;
    }

    void readsWithinTheBound()
    {
        QFETCH(int, policy);
        QFETCH(bool, understated);
        QFETCH(qint64, mostBytes);
        QFETCH(bool, read);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("map.mmap"));
        // The end marker differs from the filling, so a result that lost its tail cannot match.
        const QByteArray data = QByteArray(200 * 1000, 'x') + "<end/>";
        writeArchive(path, data, QZipWriter::CompressionPolicy(policy));
        if (understated)
            understateSize(path, 100);
        QCOMPARE(ZipEntryReader::read(path, kEntry, mostBytes), read ? data : QByteArray());
    }

    void refusesWhatIsNoArchive_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("entry");
        QTest::newRow("not a ZIP") << QByteArray("<ap:Map/>") << kEntry;
        QTest::newRow("empty file") << QByteArray() << kEntry;
        // The bytes are not used for this row or for the cut one; the test writes a real archive
        // for both and goes by the row's name.
        QTest::newRow("missing entry") << QByteArray() << QStringLiteral("Missing.xml");
        QTest::newRow("cut short") << QByteArray("cut") << kEntry;
    }

    void refusesWhatIsNoArchive()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, entry);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("map.mmap"));
        // The tag is a plain character pointer; the QByteArray makes this compare the text, not
        // the address.
        if (QTest::currentDataTag() == QByteArray("missing entry")) {
            writeArchive(path, "<ap:Map/>", QZipWriter::AlwaysCompress);
        } else if (QTest::currentDataTag() == QByteArray("cut short")) {
            writeArchive(path, QByteArray(5000, 'y'), QZipWriter::AlwaysCompress);
            // ZIP keeps its directory at the end of the file, so the half that remains has lost
            // the record that leads to the entries.
            QVERIFY(QFile::resize(path, QFileInfo(path).size() / 2));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        // A null and an empty array compare equal here, so either counts as nothing read.
        QCOMPARE(ZipEntryReader::read(path, entry, 1 << 20), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestZipEntryReader)
#include "tst_zipentryreader.moc"
