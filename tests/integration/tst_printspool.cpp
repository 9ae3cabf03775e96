// Print jobs to the print system: the options handed over with the pages,
// and a job handed over whole or, once cancelled, not at all. The second
// needs a printer of the print system and is skipped where there is none.

#include "app/kdtheme.h"
#include "integration/kdprintmanager.h"
#include "integration/longwork.h"
#include "integration/print/printspool.h"
#include "tests/data/actionmodelfixture.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>
#include <QtTest>

#include <cups/cups.h>

// QTest passes the job column through QVariant, which needs the type declared at global scope
// before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(PrintSpool::Job)

namespace {

using Options = PrintSpool::Options;

// Each pair becomes one name=value entry in the given order, so the comparison checks the order as
// well as the content. An option without a value keeps its equals sign, as in "landscape=".
QByteArrayList texts(const Options &options)
{
    QByteArrayList lines;
    for (const auto &option : options)
        lines << option.first + '=' + option.second;
    return lines;
}

// systemOptions is a flat list that alternates name and value: page-ranges, 2-3, number-up, 2
// stands for two options.
PrintSpool::Job job(int copies, bool collate, QPrinter::DuplexMode duplex, bool landscape,
                    const QStringList &systemOptions = {})
{
    PrintSpool::Job job;
    job.pageSizeKey = QStringLiteral("A4");
    job.copies = copies;
    job.collate = collate;
    job.duplex = int(duplex);
    job.landscape = landscape;
    job.systemOptions = systemOptions;
    return job;
}

// This user's jobs on the printer, finished ones too.
int jobsOn(const QString &printer)
{
    cups_job_t *jobs = nullptr;
    // Counting finished jobs matters because a short job may be done before the second count; with
    // active jobs alone it would be missed.
    const int count = cupsGetJobs(&jobs, printer.toLocal8Bit().constData(), 1, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(count, jobs);
    return count;
}

// Searches the whole temporary folder, so the comparison with an empty list assumes that nothing
// else keeps a file of this name pattern there.
QStringList spoolFiles()
{
    return QDir::temp().entryList({QStringLiteral("tollibar-print-*")}, QDir::Files);
}

}

class TestPrintSpool : public QObject
{
    Q_OBJECT

private slots:
    void optionsForAJob_data()
    {
        QTest::addColumn<PrintSpool::Job>("job");
        QTest::addColumn<QByteArrayList>("expected");
        QTest::newRow("one copy") << job(1, true, QPrinter::DuplexNone, false)
                                  << QByteArrayList{"media=A4", "sides=one-sided"};
        // Collation is passed on only with more than one copy: the row above sets the flag too,
        // yet expects neither copies nor Collate.
        QTest::newRow("copies collated") << job(3, true, QPrinter::DuplexNone, false)
                                         << QByteArrayList{"media=A4", "copies=3", "Collate=True", "sides=one-sided"};
        QTest::newRow("copies not collated") << job(2, false, QPrinter::DuplexNone, false)
                                             << QByteArrayList{"media=A4", "copies=2", "sides=one-sided"};
        QTest::newRow("both sides, upright") << job(1, false, QPrinter::DuplexAuto, false)
                                             << QByteArrayList{"media=A4", "sides=two-sided-long-edge"};
        // DuplexAuto takes its edge from the orientation, long for upright and short for
        // landscape. The two rows after this one name an edge and keep it whichever way the page
        // lies.
        QTest::newRow("both sides, landscape")
            << job(1, false, QPrinter::DuplexAuto, true)
            << QByteArrayList{"media=A4", "sides=two-sided-short-edge", "landscape="};
        QTest::newRow("long edge") << job(1, false, QPrinter::DuplexLongSide, true)
                                   << QByteArrayList{"media=A4", "sides=two-sided-long-edge", "landscape="};
        QTest::newRow("short edge") << job(1, false, QPrinter::DuplexShortSide, false)
                                    << QByteArrayList{"media=A4", "sides=two-sided-short-edge"};
        QTest::newRow("the dialog's own")
            << job(1, false, QPrinter::DuplexNone, false, {"page-ranges", "2-3", "number-up", "2"})
            << QByteArrayList{"media=A4", "sides=one-sided", "page-ranges=2-3", "number-up=2"};
    }

    void optionsForAJob()
    {
        QFETCH(PrintSpool::Job, job);
        QFETCH(QByteArrayList, expected);
        QCOMPARE(texts(PrintSpool::optionsFor(job)), expected);
    }

    // A PDF file is written as before, not spooled.
    void aPdfPrinterIsNotSpooled()
    {
        QTemporaryDir dir;
        QPrinter printer;
        // The .pdf ending makes QPrinter switch to its own PDF output, and this is the state the
        // spool has to recognise and leave as it is.
        printer.setOutputFileName(dir.filePath(QStringLiteral("list.pdf")));
        PrintSpool spool(&printer);
        QVERIFY(!spool.isSpooling());
        QCOMPARE(printer.outputFileName(), dir.filePath(QStringLiteral("list.pdf")));
    }

    void aJobIsHandedOverWholeOrNotAtAll_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("whole") << false;
        QTest::newRow("cancelled") << true;
    }

    void aJobIsHandedOverWholeOrNotAtAll()
    {
        QFETCH(bool, cancelled);
        const QPrinterInfo target = QPrinterInfo::defaultPrinter();
        if (target.isNull())
            QSKIP("no printer of the print system here");
        KDTheme theme;
        KDTheme::provideThemeFonts(&theme);
        TaskFixture fx(TestDatabase::sqlite());
        fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
        // The run must be long enough for work.done() to pass 100; otherwise the cancelled row
        // would not cancel and its job would be handed over.
        for (int i = 0; i < 300; ++i)
            fx.addTask(QStringLiteral("T%1").arg(i), QStringLiteral("P"));
        const auto model = modelOf(listOf(QStringLiteral("P")), fx.db);
        KDPrintManager manager;
        manager.setModel(model.get());
        LongWork work;
        manager.setLongWork(&work);
        // Cancelled once some pages are drawn.
        connect(&work, &LongWork::progressChanged, this, [&] {
            if (cancelled && work.done() > 100)
                work.cancel();
        });
        QPrinter printer(target, QPrinter::HighResolution);
        printer.setDocName(QStringLiteral("spool test"));
        QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
        // Earlier jobs count as well, so the test compares the difference: one more for a whole
        // run, none for a cancelled one.
        const int before = jobsOn(target.printerName());

        manager.printCurrentList(&printer);

        QCOMPARE(jobsOn(target.printerName()), before + (cancelled ? 0 : 1));
        // Holds for both rows: a job handed over must clean up its spool file just like a
        // cancelled one.
        QCOMPARE(spoolFiles(), QStringList());
        QVERIFY(printer.outputFileName().isEmpty());
    }
};

QTEST_MAIN(TestPrintSpool)
#include "tst_printspool.moc"
