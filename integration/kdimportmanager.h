#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Imports of CSV files and mind maps: each start operation asks for the
// file, imports it and gives the uid of the project that received the
// tasks, or an empty text when no file was chosen or its suffix does not
// fit. Tests put their own start operation in place of one.
// Not built yet: reading the files; a chosen file imports nothing.
class KDImportManager : public QObject
{
    Q_OBJECT

public:
    enum Format { CSVFile, MindMapFile, MindManagerMapFile };
    using StartOperation = std::function<QString()>;

    explicit KDImportManager(QObject *parent = nullptr);

    // An empty operation restores the file dialog.
    void setStartOperation(Format format, StartOperation operation);

public slots:
    QString startCSVImport();
    QString startMindMapImport();
    QString startMindManagerMapImport();

signals:
    void importCompleted();

private:
    QString start(Format format);
    QString askAndImport(Format format);
    QString importFile(Format format, const QString &path);

    StartOperation m_operations[3];
};
