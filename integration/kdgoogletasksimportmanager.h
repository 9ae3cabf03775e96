#pragma once

#include <QDialog>

// The Google Tasks import window. Not built yet: it signs in nowhere.
class KDGoogleTasksImportManager : public QDialog
{
    Q_OBJECT

public:
    explicit KDGoogleTasksImportManager(QWidget *parent = nullptr);

public slots:
    void startLogin();

signals:
    void reloadAfterImport();
};
