#include "data/db/writequeue.h"

#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/db/sqltransaction.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QThread>

#include <utility>

namespace {

// A try costs one statement that is refused at once while another writer
// holds the file, and a moment's wait on a server row.
const int kRetryMilliseconds = 100;

QString rowKey(const QString &table, const QString &uid)
{
    return table + QLatin1Char('\t') + uid;
}

bool onInterfaceThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

WriteQueue::WriteQueue()
{
    m_timer.setInterval(kRetryMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &WriteQueue::flush);
}

WriteQueue *WriteQueue::instance()
{
    // Never destroyed: connections still close while the program's statics go.
    static auto *queue = new WriteQueue;
    return queue;
}

bool WriteQueue::queues(const QSqlDatabase &db)
{
    return db.connectionName() == KDDBHelper::masterConnectionName() && onInterfaceThread();
}

bool WriteQueue::queues(const QSqlDriver *driver)
{
    if (!driver || !onInterfaceThread())
        return false;
    return QSqlDatabase::database(KDDBHelper::masterConnectionName(), false).driver() == driver;
}

bool WriteQueue::isEmpty()
{
    return instance()->m_edits.isEmpty();
}

void WriteQueue::openEdit()
{
    m_open = Edit();
}

void WriteQueue::closeEdit(bool stored)
{
    // An edit of the user stored: what was told of earlier ones is old news.
    if (stored && !m_flushing)
        clearNotStored();
    m_open = Edit();
}

void WriteQueue::append(const QString &connection, const QVector<Write> &writes, const QVector<Action> &actions)
{
    const bool wasWaiting = isWaiting();
    Edit edit = std::move(m_open);
    m_open = Edit();
    edit.connection = connection;
    edit.writes = writes;
    edit.actions = actions;
    edit.age.start();
    m_edits.append(std::move(edit));
    kdDebug() << "WriteQueue:" << m_edits.size() << "edits wait for the database";
    if (!m_timer.isActive())
        m_timer.start();
    followState(wasWaiting);
}

void WriteQueue::noteValues(const QString &table, const QString &uid, const QVariantHash &values)
{
    QVariantHash &row = m_open.values[rowKey(table, uid)];
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        row.insert(it.key(), it.value());
}

void WriteQueue::noteTask(const QString &uid, const QString &title, bool added)
{
    if (uid.isEmpty())
        return;
    if (!m_open.tasks.contains(uid))
        m_open.taskOrder << uid;
    Task &task = m_open.tasks[uid];
    task.title = title;
    task.added = task.added || added;
}

QVariantHash WriteQueue::waitingValues(const QString &table, const QString &uid) const
{
    QVariantHash merged;
    const QString key = rowKey(table, uid);
    const auto take = [&](const Edit &edit) {
        const auto row = edit.values.constFind(key);
        if (row == edit.values.constEnd())
            return;
        for (auto it = row->cbegin(); it != row->cend(); ++it)
            merged.insert(it.key(), it.value());
    };
    for (const Edit &edit : m_edits)
        take(edit);
    take(m_open);
    return merged;
}

bool WriteQueue::flush()
{
    if (m_flushing)
        return m_edits.isEmpty();
    m_flushing = true;
    const bool wasWaiting = isWaiting();
    while (!m_edits.isEmpty()) {
        Edit edit = m_edits.takeFirst();
        const SqlTransaction::Replay result
            = SqlTransaction::replay(QSqlDatabase::database(edit.connection, false), edit.writes, edit.actions);
        if (result == SqlTransaction::StillBusy) {
            m_edits.prepend(std::move(edit));
            break;
        }
        if (result == SqlTransaction::Refused) {
            kdDebug() << "WriteQueue: the database refused an edit that waited";
            tell(edit, true);
        } else {
            m_writtenTasks << edit.taskOrder;
        }
    }
    giveUpOlderThan(m_giveUp);
    m_flushing = false;
    followState(wasWaiting);
    return m_edits.isEmpty();
}

void WriteQueue::finish(int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!flush() && waited.elapsed() < ms)
        QThread::msleep(kRetryMilliseconds);
}

void WriteQueue::databaseReplaced()
{
    if (!flush())
        giveUpOlderThan(-1);
}

void WriteQueue::clearNotStored()
{
    m_toldNew.clear();
    if (m_notStored.isEmpty())
        return;
    m_notStored.clear();
    emit notStoredChanged();
}

void WriteQueue::setTimes(int retryMilliseconds, int giveUpMilliseconds)
{
    m_timer.setInterval(retryMilliseconds);
    m_giveUp = giveUpMilliseconds;
}

void WriteQueue::giveUpOlderThan(int milliseconds)
{
    while (!m_edits.isEmpty() && (milliseconds < 0 || m_edits.constFirst().age.hasExpired(milliseconds))) {
        const Edit edit = m_edits.takeFirst();
        kdDebug() << "WriteQueue: an edit is given up; the database stayed busy";
        tell(edit, false);
    }
}

void WriteQueue::tell(const Edit &edit, bool wasRefused)
{
    QStringList texts;
    for (const QString &uid : edit.taskOrder) {
        const Task &task = edit.tasks.value(uid);
        const QString title = titleOf(uid, edit);
        emit taskNotStored(uid, title);
        // A new task nobody named loses nothing the user typed, and one
        // told already is not told again for its later edits.
        if ((task.added && title.isEmpty()) || m_toldNew.contains(uid))
            continue;
        if (task.added)
            m_toldNew.insert(uid);
        if (task.added) {
            texts << (wasRefused ? tr("The new task \"%1\" is not stored: the database refused it.")
                              : tr("The new task \"%1\" is not stored: the database stayed busy."))
                         .arg(title);
        } else {
            texts << (wasRefused ? tr("The change to the task \"%1\" is not stored: the database refused it.")
                              : tr("The change to the task \"%1\" is not stored: the database stayed busy."))
                         .arg(title);
        }
    }
    if (edit.taskOrder.isEmpty()) {
        texts << (wasRefused ? tr("A change is not stored: the database refused it.")
                          : tr("A change is not stored: the database stayed busy."));
    }
    bool added = false;
    for (const QString &text : qAsConst(texts)) {
        if (!m_notStored.contains(text)) {
            m_notStored << text;
            added = true;
        }
    }
    if (added)
        emit notStoredChanged();
    emit refused();
}

// A task added in one edit is named in the next: the notice names it as typed.
QString WriteQueue::titleOf(const QString &uid, const Edit &edit) const
{
    QString title = edit.tasks.value(uid).title;
    for (const Edit &later : m_edits) {
        if (later.tasks.contains(uid))
            title = later.tasks.value(uid).title;
    }
    if (m_open.tasks.contains(uid))
        title = m_open.tasks.value(uid).title;
    return title;
}

void WriteQueue::followState(bool wasWaiting)
{
    if (m_edits.isEmpty())
        m_timer.stop();
    if (wasWaiting != isWaiting())
        emit waitingChanged();
    if (wasWaiting && m_edits.isEmpty()) {
        m_writtenTasks.removeDuplicates();
        emit written(std::exchange(m_writtenTasks, QStringList()));
    }
}
