#include "platform/widgetmessagedialog.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace WidgetMessageDialog {

int exec(const MessageDialogRequest &request)
{
    QMessageBox box(QMessageBox::Warning, request.windowTitle, request.text);
    box.setInformativeText(request.informativeText);
    box.setDetailedText(request.detailedText);
    QPushButton *confirm =
        request.confirmButton.isEmpty() ? nullptr : box.addButton(request.confirmButton, QMessageBox::AcceptRole);
    QPushButton *info =
        request.infoButton.isEmpty() ? nullptr : box.addButton(request.infoButton, QMessageBox::ActionRole);
    QPushButton *retry =
        request.retryButton.isEmpty() ? nullptr : box.addButton(request.retryButton, QMessageBox::ActionRole);
    QPushButton *cancel =
        request.cancelButton.isEmpty() ? nullptr : box.addButton(request.cancelButton, QMessageBox::RejectRole);
    if (confirm)
        box.setDefaultButton(confirm);
    // Escape and the window's close button answer as the cancel button.
    box.setEscapeButton(cancel);
    // Paths and server answers may hold markup; it shows as typed.
    for (QLabel *label : box.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    if (clicked && clicked == confirm)
        return DialogService::Confirm;
    if (clicked && clicked == info)
        return DialogService::Info;
    if (clicked && clicked == retry)
        return DialogService::Retry;
    return DialogService::Cancel;
}

}
