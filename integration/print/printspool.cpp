/*
 * Sends a job meant for the print system into a temporary file, then submits that file with the
 * printer's settings. The constructor changes the printer's output file name, so the spool must be
 * made before painting begins. A non-empty m_file means a file is waiting; handOver() and
 * discard() both remove it and clear the printer's file name. The printer is not owned and must
 * outlive the spool, because the destructor may still reset it.
 */
#include "integration/print/printspool.h"

#include "data/db/kddebugstream.h"
#include "integration/print/cupslibrary.h"

#include <QDir>
#include <QFile>
#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryFile>
#include <QVector>

namespace {

// The print dialog's own options to the print system (Qt's private key).
const QPrintEngine::PrintEnginePropertyKey kSystemOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// A file name or another format means the output goes to a file already, and without a printer
// name there is nothing to submit to.
bool goesToPrintSystem(const QPrinter *printer)
{
    return printer->outputFormat() == QPrinter::NativeFormat && printer->outputFileName().isEmpty()
           && !printer->printerName().isEmpty();
}

// A name no other file has; not ending in .pdf, which would make the
// printer a PDF printer.
QString spoolFileName()
{
    QTemporaryFile file(QDir::temp().filePath(QStringLiteral("tollibar-print-XXXXXX.job")));
    if (!file.open())
        return QString();
    // Opening created the file; keeping it past this object holds the name until the printer
    // writes there. If it cannot be created, the empty name leaves the job unspooled.
    file.setAutoRemove(false);
    return file.fileName();
}

PrintSpool::Job jobOf(QPrinter *printer)
{
    PrintSpool::Job job;
    job.pageSizeKey = printer->pageLayout().pageSize().key();
    job.copies = printer->copyCount();
    job.collate = printer->collateCopies();
    job.duplex = int(printer->duplex());
    job.landscape = printer->pageLayout().orientation() == QPageLayout::Landscape;
    job.systemOptions = printer->printEngine()->property(kSystemOptions).toStringList();
    return job;
}

QByteArray sides(const PrintSpool::Job &job)
{
    // Automatic duplex follows the orientation: landscape turns on the short edge, portrait on the
    // long one.
    switch (QPrinter::DuplexMode(job.duplex)) {
    case QPrinter::DuplexAuto:
        return job.landscape ? "two-sided-short-edge" : "two-sided-long-edge";
    case QPrinter::DuplexLongSide:
        return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
        return "two-sided-short-edge";
    case QPrinter::DuplexNone:
        break;
    }
    return "one-sided";
}

}

PrintSpool::PrintSpool(QPrinter *printer)
    : m_printer(printer)
{
    if (!goesToPrintSystem(printer))
        return;
    m_file = spoolFileName();
    if (!m_file.isEmpty())
        printer->setOutputFileName(m_file);
}

PrintSpool::~PrintSpool()
{
    discard();
}

PrintSpool::Options PrintSpool::optionsFor(const Job &job)
{
    // Two collated one-sided copies on A4 portrait give media=A4, copies=2, Collate=True and
    // sides=one-sided, followed by the dialog's options.
    Options options{qMakePair(QByteArray("media"), job.pageSizeKey.toLocal8Bit())};
    if (job.copies > 1)
        options.append(qMakePair(QByteArray("copies"), QByteArray::number(job.copies)));
    if (job.copies > 1 && job.collate)
        options.append(qMakePair(QByteArray("Collate"), QByteArray("True")));
    options.append(qMakePair(QByteArray("sides"), sides(job)));
    if (job.landscape)
        options.append(qMakePair(QByteArray("landscape"), QByteArray("")));
    // Stepping by pairs leaves out a last name that has no value.
    for (int i = 0; i + 1 < job.systemOptions.size(); i += 2)
        options.append(qMakePair(job.systemOptions.at(i).toLocal8Bit(), job.systemOptions.at(i + 1).toLocal8Bit()));
    return options;
}

bool PrintSpool::handOver()
{
    // Nothing was spooled, so the printer got the pages itself and there is nothing to refuse.
    if (m_file.isEmpty())
        return true;
    // The entries in given point into these byte arrays, so options must live until printFile()
    // returns.
    const Options options = optionsFor(jobOf(m_printer));
    QVector<cups_option_t> given;
    for (const auto &option : options)
        given.append(cups_option_t{const_cast<char *>(option.first.constData()), const_cast<char *>(option.second.constData())});
    // The print system knows the printer without its instance.
    const QByteArray printer = m_printer->printerName().section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const int job = CupsLibrary::printFile(printer.constData(), QFile::encodeName(m_file).constData(),
                                           m_printer->docName().toLocal8Bit().constData(), given.size(),
                                           given.data());
    if (job == 0)
        kdDebug() << "print: the print system refused the job:" << CupsLibrary::lastErrorString();
    // The file goes even when the job was refused, so a refused job cannot be handed over again: a
    // second call finds no file and returns true.
    discard();
    return job != 0;
}

void PrintSpool::discard()
{
    if (m_file.isEmpty())
        return;
    QFile::remove(m_file);
    // With the name cleared, a later discard(), such as the destructor's, does nothing.
    m_file.clear();
    m_printer->setOutputFileName(QString());
}
