/*
 * Holds the one presenter in use and makes the desktop one on the first request when none is
 * installed. Installing another deletes the previous one, so a pointer from instance() must not be
 * kept across setInstance().
 */
#include "integration/print/printdialogpresenter.h"

#include <QCoreApplication>
#include <QPrintDialog>

#include <memory>

namespace {

class DesktopPrintDialogPresenter : public PrintDialogPresenter
{
public:
    void open(QPrinter *printer, QWidget *parent, const std::function<void()> &accepted) override
    {
        // Allocated on the heap and deleted on close because open() returns before the user
        // answers. The printer, and whatever accepted refers to, must therefore outlive this call.
        auto *dialog = new QPrintDialog(printer, parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowTitle(QCoreApplication::translate("KDPrintManager", "Print Document"));
        dialog->setWindowModality(Qt::WindowModal);
        QObject::connect(dialog, &QDialog::accepted, dialog, accepted);
        dialog->open();
    }
};

std::unique_ptr<PrintDialogPresenter> &installed()
{
    static std::unique_ptr<PrintDialogPresenter> presenter;
    return presenter;
}

} // namespace

PrintDialogPresenter *PrintDialogPresenter::instance()
{
    if (!installed())
        installed().reset(new DesktopPrintDialogPresenter());
    return installed().get();
}

void PrintDialogPresenter::setInstance(PrintDialogPresenter *presenter)
{
    installed().reset(presenter);
}
