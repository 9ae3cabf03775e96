// The print system's library: not mapped until the first job is handed
// over, then loaded once and answering as the print system does.

#include "integration/print/cupslibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryFile>
#include <QtTest>

namespace {

bool mapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libcups.so");
}

} // namespace

class TestCupsLibrary : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: nothing before it handed a job over.
    void theLibraryIsMappedOnlyOnceAJobIsHandedOver()
    {
        QVERIFY(!mapped());
        QTemporaryFile pages;
        QVERIFY(pages.open());
        pages.write("%PDF-1.4\n");
        pages.close();
        const QByteArray file = QFile::encodeName(pages.fileName());
        // No print system answers for this printer here: refused, with its reason.
        QCOMPARE(CupsLibrary::printFile("tollibar-no-such-printer", file.constData(), "test", 0, nullptr), 0);
        QVERIFY(!CupsLibrary::lastErrorString().isEmpty());
        QVERIFY(!CupsLibrary::lastErrorString().contains(CupsLibrary::fileName()));
        QVERIFY(mapped());
    }
};

QTEST_GUILESS_MAIN(TestCupsLibrary)

#include "tst_cupslibrary.moc"
