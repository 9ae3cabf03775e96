#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVector>

#include <functional>

class QSqlDriver;

// The user's edits that wait for the database. While another writer holds
// it (a device's push written beside, another program, a server session
// holding a row) an edit's writes wait here, in the order made, and are
// written as soon as the database takes them, each edit in a transaction
// of its own (SqlTransaction hands them over). Meanwhile the window shows
// the edit: the rows it writes read with its values. An edit that still
// cannot be written after a while is given up and told once, by name; the
// rows are then read as stored. Lives on the interface thread, whose
// connection to the program's database is the one whose edits wait.
class WriteQueue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool waiting READ isWaiting NOTIFY waitingChanged)

public:
    using Write = std::function<bool()>;
    using Action = std::function<void()>;

    static WriteQueue *instance();
    // The program's database used on the interface thread.
    static bool queues(const QSqlDatabase &db);
    static bool queues(const QSqlDriver *driver);
    // Nothing waits.
    static bool isEmpty();
    bool isWaiting() const { return !m_edits.isEmpty(); }

    // An edit begins; what it notes is kept until it ends or waits.
    void openEdit();
    // It ended: stored, or rolled back.
    void closeEdit(bool stored);
    // The open edit waits: its writes, and its actions for once they are written.
    void append(const QString &connection, const QVector<Write> &writes, const QVector<Action> &actions);

    // What the open edit writes into a row, by column, as stored.
    void noteValues(const QString &table, const QString &uid, const QVariantHash &values);
    // A task the open edit adds or changes, by the title the user sees.
    void noteTask(const QString &uid, const QString &title, bool added);
    // What the edits that wait, and the open one, write into the row.
    QVariantHash waitingValues(const QString &table, const QString &uid) const;

    // Writes what waits, in order, as far as the database takes it now;
    // gives up what waited too long. True when nothing waits.
    bool flush();
    // Before the program ends: tries until nothing waits or ms passed.
    void finish(int ms);
    // Another database is opened: what can be written to the old one is,
    // the rest is given up.
    void databaseReplaced();

    // The edits given up or refused, as the window tells them, until the
    // next edit is stored or the user moves on.
    QStringList notStored() const { return m_notStored; }
    void clearNotStored();

    void setTimes(int retryMilliseconds, int giveUpMilliseconds);

signals:
    void waitingChanged();
    // Every edit that waited is written; tasks names the tasks they wrote.
    void written(const QStringList &tasks);
    void notStoredChanged();
    // Edits were given up or refused: the rows are to be read as stored.
    void refused();
    // A task's edit was given up: the task is shown as stored.
    void taskNotStored(const QString &uid, const QString &title);

private:
    struct Task
    {
        QString title;
        bool added = false;
    };
    struct Edit
    {
        QString connection;
        QVector<Write> writes;
        QVector<Action> actions;
        // By table and uid, then column.
        QHash<QString, QVariantHash> values;
        QStringList taskOrder;
        QHash<QString, Task> tasks;
        QElapsedTimer age;
    };

    WriteQueue();

    void giveUpOlderThan(int milliseconds);
    void tell(const Edit &edit, bool wasRefused);
    QString titleOf(const QString &uid, const Edit &edit) const;
    void followState(bool wasWaiting);

    Edit m_open;
    QVector<Edit> m_edits;
    QTimer m_timer;
    int m_giveUp = 30000;
    bool m_flushing = false;
    QStringList m_notStored;
    // The tasks of the edits written since the queue was last empty.
    QStringList m_writtenTasks;
    // New tasks told as not stored: their later edits are not told again.
    QSet<QString> m_toldNew;
};
