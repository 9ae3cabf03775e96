/*
 * Builds a QMessageBox from a request, runs it and maps the clicked button to a DialogService
 * result. An empty button text leaves that button out, and a request with a password pointer gets
 * a password field worked into the box's own grid. That pointer receives the field's text
 * whichever way the box was closed.
 */
#include "platform/widgetmessagedialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVector>

namespace {

// A widget's cell and spans, remembered while the widget is out of the grid.
struct GridPlace
{
    QWidget *widget;
    int row, column, rowSpan, columnSpan;
};

// Below the texts, above the buttons: the rows from the buttons down move
// one lower in the box's grid.
QLineEdit *addPasswordField(QMessageBox &box)
{
    auto *field = new QLineEdit(&box);
    field->setObjectName(QStringLiteral("passwordField"));
    field->setEchoMode(QLineEdit::Password);
    field->setPlaceholderText(QCoreApplication::translate("DBHandler", "Password"));
    field->setFocus();
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    auto *buttons = box.findChild<QDialogButtonBox *>();
    // The object name Qt gives the main text label inside a message box; as an internal name it
    // may not be found, which the next check allows for.
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!grid || !buttons || !label) {
        // Without the expected grid the field goes wherever the layout puts it, so the password
        // can still be typed.
        if (box.layout())
            box.layout()->addWidget(field);
        return field;
    }
    GridPlace at{buttons, 0, 0, 0, 0};
    grid->getItemPosition(grid->indexOf(buttons), &at.row, &at.column, &at.rowSpan, &at.columnSpan);
    GridPlace text{label, 0, 0, 0, 0};
    grid->getItemPosition(grid->indexOf(label), &text.row, &text.column, &text.rowSpan, &text.columnSpan);
    QVector<GridPlace> lower;
    // Counts down because removing a widget shifts the indexes of the items after it.
    for (int i = grid->count() - 1; i >= 0; --i) {
        GridPlace place{grid->itemAt(i)->widget(), 0, 0, 0, 0};
        grid->getItemPosition(i, &place.row, &place.column, &place.rowSpan, &place.columnSpan);
        // Spacer items have no widget and stay where they are.
        if (place.widget && place.row >= at.row) {
            grid->removeWidget(place.widget);
            lower.append(place);
        }
    }
    for (const GridPlace &place : lower)
        grid->addWidget(place.widget, place.row + 1, place.column, place.rowSpan, place.columnSpan);
    // With the buttons in row 3, they have moved to row 4 and the field takes row 3, in the text
    // label's columns.
    grid->addWidget(field, at.row, text.column, 1, text.columnSpan);
    return field;
}

}

namespace WidgetMessageDialog {

int exec(const MessageDialogRequest &request)
{
    // Without a parent the box blocks the whole application's windows while exec() runs.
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
    // A user whose login was refused wants to give the password and try
    // again first; a file dialog is the other way out.
    if (retry && request.password)
        box.setDefaultButton(retry);
    else if (confirm)
        box.setDefaultButton(confirm);
    // The field's place is worked out from the grid as it stands now, so the texts are set before
    // this.
    QLineEdit *password = request.password ? addPasswordField(box) : nullptr;
    // Escape and the window's close button answer as the cancel button.
    box.setEscapeButton(cancel);
    // Paths and server answers may hold markup; it shows as typed.
    for (QLabel *label : box.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    if (password)
        *request.password = password->text();
    // When no button was clicked, clicked is null and would equal the pointer of a button that was
    // left out, so it is tested first.
    if (clicked && clicked == confirm)
        return DialogService::Confirm;
    if (clicked && clicked == info)
        return DialogService::Info;
    if (clicked && clicked == retry)
        return DialogService::Retry;
    // Covers the cancel button as well as a box that closed with no button clicked.
    return DialogService::Cancel;
}

}
