#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QPrinter;

// A print job to the print system drawn into a file of our own and handed
// over only once every page is drawn. Qt's print engine for the print
// system cannot abort: it hands over its file at the end whatever was drawn,
// so a cancelled job would print the pages drawn so far. Jobs to a PDF
// file, and printers of another kind, go on as before.
class PrintSpool
{
public:
    using Options = QList<QPair<QByteArray, QByteArray>>;

    // What the job asks of the print system, as Qt's engine would hand it.
    struct Job
    {
        QString pageSizeKey;
        int copies = 1;
        bool collate = false;
        // QPrinter::DuplexMode
        int duplex = 0;
        bool landscape = false;
        // Name and value, one after the other, as the print dialog sets them.
        QStringList systemOptions;
    };

    explicit PrintSpool(QPrinter *printer);
    ~PrintSpool();
    PrintSpool(const PrintSpool &) = delete;
    PrintSpool &operator=(const PrintSpool &) = delete;

    // True when the pages go to the spool file rather than to the printer.
    bool isSpooling() const { return !m_file.isEmpty(); }
    // After the painter ended: hands the file to the print system; false
    // when it refused it.
    bool handOver();
    // The file goes and nothing is handed over.
    void discard();

    static Options optionsFor(const Job &job);

private:
    QPrinter *m_printer;
    QString m_file;
};
