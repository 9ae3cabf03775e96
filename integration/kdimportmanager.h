#pragma once

#include "data/tasks/taskimports.h"

#include "integration/longwork.h"

#include <QDomElement>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class SyncDispatcher;

// Imports of CSV files (the list export's layout and OmniFocus exports)
// and of MindManager and FreeMind maps: each start operation asks for the
// file, imports it and gives the uid of the project at the top of what it
// imported, or an empty text when nothing was imported. The readers only
// read; every import is written by one call into the data layer, all of
// it or nothing. A file is read on a thread of its own and written in
// steps inside the one transaction, the window showing the work with
// Cancel; a cancelled import stores nothing. Tests put their own start
// operation in place of one.
class KDImportManager : public QObject
{
    Q_OBJECT

public:
    enum Format { CSVFile, MindMapFile, MindManagerMapFile, OmniFocusCSVFile };
    using StartOperation = std::function<QString()>;

    // Larger files are refused unread; a map's document that unpacks to
    // more counts as missing; deeper nesting refuses a map.
    static const qint64 kMostFileBytes = qint64(256) * 1024 * 1024;
    static const qint64 kMostMapDocumentBytes = qint64(64) * 1024 * 1024;
    static const int kMostMapDepth = 1000;

    explicit KDImportManager(QObject *parent = nullptr);

    // An empty operation restores the file dialog.
    void setStartOperation(Format format, StartOperation operation);
    // Hears of the imported records after their commit; without one they
    // are queued for the next push all the same.
    void setPrivateCloudSyncController(SyncDispatcher *dispatcher) { m_dispatcher = dispatcher; }
    // Where the window shows the work; without one it runs all the same.
    void setLongWork(LongWork *work) { m_shownWork = work; }
    LongWork &longWork() { return m_shownWork ? *m_shownWork : m_ownWork; }

signals:
    void importCompleted();

public slots:
    QString startMindManagerMapImport();
    QString startMindMapImport();
    QString startOmniFocusCSVImport();
    QString startCSVImport();

public:
    QString processCSVFile(const QString &fileName);
    QString processOmniFocusCSVFile(const QString &fileName);
    // The fields of the line that starts at position; position moves past
    // the line's end. When the text ends inside quotes, openQuote (if
    // given) is set to the position of the quote that opened them.
    static QStringList processCSVLine(const QString &text, int &position, int *openQuote = nullptr);
    QString processMindManagerMapFile(const QString &fileName);
    QString processMindManagerMapTree(QDomElement root, QString rootUID, QString projectUID,
                                      TaskImports::Records &records);
    QString processMindManagerMapTopic(QDomElement root, QString rootUID, QString projectUID,
                                       TaskImports::Records &records);
    QString processMindManagerMapFloatingTopic(QDomElement root, QString rootUID, QString projectUID,
                                               TaskImports::Records &records);
    QString processMindMapFile(const QString &fileName);
    QString processMindMapTree(QDomElement root, QString rootUID, QString projectUID,
                               TaskImports::Records &records);

private:
    // Where the fields of a task row stand in a CSV layout (from 0).
    struct Layout
    {
        int name;
        int project;
        int context;
        int start;
        int due;
        int completed;
        int duration;
        int flagged;
        int note;
    };

    QString start(Format format);
    QString askAndImport(Format format);
    QString importFile(Format format, const QString &path);
    // The records of the rows after the header; unread counts the dates
    // kept in notes. False once the work is cancelled.
    static bool recordsOfRows(const QString &fileName, const QStringList &header, const QList<QStringList> &rows,
                              const Layout &layout, const LongWork &work, TaskImports::Records &records,
                              int &unread);
    // Reads on a thread of its own while the window shows it; false when
    // read said so or the user cancelled (then cancelled is set).
    bool readBeside(const QString &fileName, const std::function<bool()> &read, bool &cancelled);
    // Reads the header's fields into columns and the rows after it; false
    // with the reason given in refusal, or with none for a file that is no
    // task list.
    using ReadFile =
        std::function<bool(LongWork &, QStringList &columns, QList<QStringList> &rows, QString &refusal)>;
    QString importCSV(const QString &fileName, const Layout &layout, const ReadFile &readFile);
    // The task of an ACTION row; a date that does not read goes to its
    // note under the column's name and counts in unread.
    static TaskImports::Task taskOfRow(const QStringList &row, const QStringList &header, const Layout &layout,
                                       TaskImports::Records &records, int &unread);
    QString walkMindManagerTopics(const QDomElement &container, const QString &rootUID, QString projectUID,
                                  bool floating, TaskImports::Records &records);
    // Writes the records; importCompleted after their commit when asked.
    QString write(const TaskImports::Records &records, bool announce);
    LongWork::Outcome syncBeforeCommit(TaskImports &imports);
    void showError(const QString &informativeText);
    // Says why a file gave nothing; the empty uid.
    QString refuse(const QString &informativeText);
    void showMessage(const QString &title, const QString &informativeText);

    StartOperation m_operations[4];
    SyncDispatcher *m_dispatcher = nullptr;
    QPointer<LongWork> m_shownWork;
    LongWork m_ownWork;
};
