#pragma once

#include <functional>

class QPrinter;
class QWidget;

// The one way the print manager opens the system print dialog. The
// desktop form shows it window-modal without blocking; tests install a
// scripted form so nothing waits for a user.
class PrintDialogPresenter
{
public:
    virtual ~PrintDialogPresenter() = default;

    // Opens the dialog on the printer; accepted runs once the user confirms.
    virtual void open(QPrinter *printer, QWidget *parent, const std::function<void()> &accepted) = 0;

    static PrintDialogPresenter *instance();
    // Takes ownership; nullptr restores the desktop form.
    static void setInstance(PrintDialogPresenter *presenter);
};
