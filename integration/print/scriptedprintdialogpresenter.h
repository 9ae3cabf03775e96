#pragma once

#include "integration/print/printdialogpresenter.h"

#include <QList>
#include <QString>

// Test double: records each request and either points the printer at a
// PDF file and confirms, or cancels (an empty pdfPath).
class ScriptedPrintDialogPresenter : public PrintDialogPresenter
{
public:
    struct Request
    {
        QPrinter *printer = nullptr;
        QWidget *parent = nullptr;
    };

    void open(QPrinter *printer, QWidget *parent, const std::function<void()> &accepted) override;

    QString pdfPath;
    QList<Request> requests;
};
