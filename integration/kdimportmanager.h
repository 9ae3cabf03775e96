#pragma once

#include <QObject>
#include <QString>

// Imports of CSV files and mind maps. Not built yet: every import reports
// that no file was chosen.
class KDImportManager : public QObject
{
    Q_OBJECT

public:
    explicit KDImportManager(QObject *parent = nullptr);

public slots:
    QString startCSVImport();
    QString startMindMapImport();
    QString startMindManagerMapImport();

signals:
    void importCompleted();
};
