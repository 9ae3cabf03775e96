#pragma once

#include <QDialog>
#include <QString>

// The report manager dialog: the user picks a report template and a report
// folder, and the dialog hands the template's text on.
// Not built yet: it lists no templates and has no folder field or
// "Create Report" button, so it never asks for a report.
class KDExportManager : public QDialog
{
    Q_OBJECT

public:
    explicit KDExportManager(QWidget *parent = nullptr);

    void loadTemplateList(int option);

signals:
    void exportWithTemplateRequested(const QString &html, const QString &exportdest);
};
