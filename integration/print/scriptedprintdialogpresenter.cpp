/*
 * Answers the print request inside open() itself: the callback runs before open() returns, with
 * the PDF output already set.
 */
#include "integration/print/scriptedprintdialogpresenter.h"

#include <QPrinter>

void ScriptedPrintDialogPresenter::open(QPrinter *printer, QWidget *parent, const std::function<void()> &accepted)
{
    requests.append({printer, parent});
    if (pdfPath.isEmpty())
        return;
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdfPath);
    accepted();
}
