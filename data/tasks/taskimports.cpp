/*
 * Writes a prepared set of Records to the database in one bulk transaction, many rows a statement,
 * with change-log rows for each batch. The calls go in order: begin opens the transaction and
 * turns the records into a list of tables, writeSome works through them batch by batch, and finish
 * commits or gives everything up. write does all three at once, while a caller with other work to
 * do can call writeSome repeatedly. Only the address of the records is kept, so they must stay
 * alive and unchanged until finish returns.
 */
#include "data/tasks/taskimports.h"

#include "data/db/changelog.h"
#include "data/db/connectionwatch.h"
#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/db/namelimit.h"
#include "data/db/sqltransaction.h"
#include "data/values/kdhelper.h"
#include "platform/htmlsanitizer.h"

#include <QHash>
#include <QSqlQuery>

namespace {

const QString kInsert = QStringLiteral("INSERT");
const QString kProjects = QStringLiteral("aiprojects");
const QString kContexts = QStringLiteral("aicontexts");
const QString kTasks = QStringLiteral("aiitems");
const QString kContextLinks = QStringLiteral("aiitemcontext");
const QString kAttachments = QStringLiteral("aiattachments");

// Every row of a table has the same columns, so rows go many a statement;
// a value a record lacks is written as the table's default.
const QStringList kProjectColumns{QStringLiteral("uid"), QStringLiteral("name"), QStringLiteral("super_uid"),
                                  QStringLiteral("comment")};
const QStringList kContextColumns{QStringLiteral("uid"), QStringLiteral("subject"), QStringLiteral("super_uid"),
                                  QStringLiteral("comment")};
// taskRow gives its values in exactly this order, since values meet columns by position alone. A
// column added here needs its value at the same place there.
const QStringList kTaskColumns{QStringLiteral("uid"),          QStringLiteral("aiprojects_uid"),
                               QStringLiteral("name"),         QStringLiteral("task_type"),
                               QStringLiteral("created_dt"),   QStringLiteral("super_uid"),
                               QStringLiteral("start_dt"),     QStringLiteral("end_dt"),
                               QStringLiteral("completed_dt"), QStringLiteral("flagged"),
                               QStringLiteral("comment"),      QStringLiteral("delegatedto"),
                               QStringLiteral("duration")};

// For the contexts table this gives "insert into aicontexts (uid, subject, super_uid, comment)
// values ", ready for the rows to follow.
QString insertHead(const QString &table, const QStringList &columns)
{
    return QStringLiteral("insert into %1 (%2) values ").arg(table, columns.join(QStringLiteral(", ")));
}

// A null variant that still has its type is stored as NULL, so an absent text does not become an
// empty string in the table.
QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant(QVariant::String) : QVariant(text);
}

bool fitsLinkColumn(const QString &link)
{
    return link.size() <= TaskImports::kMostLinkCharacters;
}

template<typename Record>
QStringList uidsOf(const QVector<Record> &records)
{
    QStringList uids;
    uids.reserve(records.size());
    for (const Record &record : records)
        uids << record.uid;
    return uids;
}

// A library row: its name cut to its column, the whole text in the note.
QVariantList libraryRow(const QString &table, const QStringList &columns, const TaskImports::LibraryRecord &record)
{
    // The comment is listed with a null value so that the full text of a cut name has a place to
    // go: the head of the statement is fixed beforehand and cannot gain a column for one row.
    QStringList fitted = columns;
    QVariantList values{record.uid, record.name, KDDBHelper::parentLinkValue(record.parent), QVariant(QVariant::String)};
    NameLimit::fitNewRow(table, fitted, values);
    return values;
}

} // namespace

// The running number makes the text given to createUID differ for each call on the same records:
// with made at 4 it passes "4/" and leaves made at 5.
QString TaskImports::Records::newUid()
{
    return KDHelper::createUID(QString::number(made++) + QLatin1Char('/'));
}

TaskImports::TaskImports(QSqlDatabase db, SyncDispatcher *dispatcher)
    : m_db(db)
    , m_dispatcher(dispatcher)
{
}

// Defined here, where SqlTransaction and QSqlQuery are complete types, as deleting them through
// the smart pointers requires.
TaskImports::~TaskImports() = default;

TaskImports::Outcome TaskImports::write(const Records &records, const std::function<void()> &committed)
{
    // The lambda never asks to stop, so one call writes every row. finish runs even when begin
    // failed, because it collects the error text and lets go of the transaction.
    if (begin(records))
        writeSome([] { return true; });
    return finish(committed);
}

bool TaskImports::begin(const Records &records)
{
    // One timestamp serves the whole import, as the creation time of its tasks and for the change
    // log.
    m_now = KDDBHelper::currentSyncLogTimestamp();
    // Throws away the text of an earlier failure on this connection, which finish could otherwise
    // report as the error of this import.
    ConnectionWatch::takeLastFailureText(m_db.connectionName());
    m_records = &records;
    m_transaction.reset(new SqlTransaction(m_db, SqlTransaction::Bulk));
    m_insert.reset(new QSqlQuery(m_db));
    m_failed = !m_transaction->isActive();
    // Has to come before the first row is built, since it also sorts out the long links that
    // taskRow looks up.
    m_tables = tablesOf(records);
    m_rowCount = 0;
    for (const Table &table : qAsConst(m_tables))
        m_rowCount += table.count;
    return !m_failed;
}

bool TaskImports::writeSome(const std::function<bool()> &keepGoing)
{
    // keepGoing is asked after a batch, not before it, so each call moves forward by at least one
    // batch while rows are left, even if the answer is always false.
    do {
        if (m_failed || !hasRowsLeft())
            break;
        m_failed = !writeNextRows(m_tables[m_table]);
    } while (keepGoing());
    return !m_failed;
}

TaskImports::Outcome TaskImports::finish(const std::function<void()> &committed)
{
    Outcome outcome;
    bool done = false;
    // The statement is released before the transaction ends, as one still open on the connection
    // can stand in the way of a commit or rollback.
    m_insert.reset();
    // Rows still left mean that the caller stopped early. That is treated like a failure: no
    // commit, and nothing of the import is kept.
    if (m_transaction && !m_failed && !hasRowsLeft()) {
        // Registered while the transaction is still open, so that it is in place when the commit
        // happens.
        if (committed)
            SqlTransaction::afterCommit(m_db, committed);
        done = m_transaction->commit();
    }
    // Ends an uncommitted transaction before the error is read and before the caller gets control
    // back.
    m_transaction.reset();
    if (!done) {
        outcome.error = ConnectionWatch::takeLastFailureText(m_db.connectionName());
        kdDebug() << "TaskImports::write: nothing written" << outcome.error;
        return outcome;
    }
    outcome.written = true;
    outcome.root = m_records->root;
    outcome.projects = uidsOf(m_records->projects);
    return outcome;
}

// Many rows a statement, and their change-log rows after them.
bool TaskImports::writeNextRows(Table &table)
{
    // A batch never mixes tables: 700 tasks go as 300, 300 and 100, and the next table starts with
    // a batch of its own.
    static const int kRowsAStep = 300;
    const int count = qMin(kRowsAStep, table.count - m_nextRow);
    QVector<QVariantList> rows;
    QStringList uids;
    rows.reserve(count);
    for (int i = m_nextRow; i < m_nextRow + count; ++i) {
        rows << table.row(i);
        uids << table.uid(i);
    }
    // The position moves on before the statement runs. A failed batch is not tried again, because
    // writeSome keeps the failure in m_failed and stops there.
    m_nextRow += count;
    m_written += count;
    if (m_nextRow >= table.count) {
        ++m_table;
        m_nextRow = 0;
    }
    // A table without records still takes one step, which only moves on to the next table.
    if (rows.isEmpty())
        return true;
    if (!KDDBHelper::insertRows(*m_insert, table.insertHead, rows))
        return false;
    return m_dispatcher ? ChangeLog::write(m_db, kInsert, table.name, uids, m_dispatcher, m_now)
                        : ChangeLog::writeQueued(m_db, kInsert, table.name, uids);
}

QVector<TaskImports::Table> TaskImports::tablesOf(const Records &records)
{
    m_longLinks.clear();
    m_storedLinks.clear();
    // m_storedLinks holds positions in webLinks, not links. If the second of three links is too
    // long it becomes 0, 2, so the attachments table has two rows and its row 1 reads
    // webLinks.at(2).
    for (int i = 0; i < records.webLinks.size(); ++i) {
        const WebLink &link = records.webLinks.at(i);
        if (fitsLinkColumn(link.link))
            m_storedLinks << i;
        else
            m_longLinks[link.task] << link.link;
    }
    // The lambdas run long after this call has returned, so they capture this pointer by value and
    // read the records through it.
    const Records *r = &records;
    // Tables are written in this order, so projects, contexts and tasks are in place before the
    // rows that refer to them by uid.
    return {
        {kProjects, insertHead(kProjects, kProjectColumns), int(records.projects.size()),
         [r](int i) { return libraryRow(kProjects, kProjectColumns, r->projects.at(i)); },
         [r](int i) { return r->projects.at(i).uid; }},
        {kContexts, insertHead(kContexts, kContextColumns), int(records.contexts.size()),
         [r](int i) { return libraryRow(kContexts, kContextColumns, r->contexts.at(i)); },
         [r](int i) { return r->contexts.at(i).uid; }},
        {kTasks, insertHead(kTasks, kTaskColumns), int(records.tasks.size()),
         [this, r](int i) { return taskRow(r->tasks.at(i)); }, [r](int i) { return r->tasks.at(i).uid; }},
        {kContextLinks, QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid) values "),
         int(records.contextLinks.size()),
         [r](int i) {
             const ContextLink &link = r->contextLinks.at(i);
             return QVariantList{link.uid, link.task, link.context};
         },
         [r](int i) { return r->contextLinks.at(i).uid; }},
        {kAttachments, QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) values "),
         int(m_storedLinks.size()),
         [this, r](int i) {
             const WebLink &link = r->webLinks.at(m_storedLinks.at(i));
             return QVariantList{link.uid, link.task, link.link, QStringLiteral("URL")};
         },
         [this, r](int i) { return r->webLinks.at(m_storedLinks.at(i)).uid; }},
    };
}

// A link too long for its column goes, whole, to its task's note.
QVariantList TaskImports::taskRow(const Task &task) const
{
    // A rich note is sanitized before the links are added to it, and noteWith is told whether the
    // note is rich so that it can add each link in the matching form.
    QString note = task.richNote && !task.note.isEmpty() ? HtmlSanitizer::sanitize(task.note) : task.note;
    for (const QString &link : m_longLinks.value(task.uid))
        note = NameLimit::noteWith(note, task.richNote, link);
    QVariantList values{task.uid,
                        task.project,
                        task.name,
                        0,
                        m_now,
                        textOrNull(task.parent),
                        textOrNull(task.start),
                        textOrNull(task.end),
                        textOrNull(task.completed),
                        task.flagged ? 1 : 0,
                        textOrNull(note),
                        task.richNote ? QVariant(QStringLiteral("1")) : QVariant(QVariant::String),
                        task.duration.isNull() ? QVariant(QVariant::Int) : task.duration};
    QStringList columns = kTaskColumns;
    // Comes after the links have joined the note, so that a name too long for its column is dealt
    // with on the finished note. The columns are passed as a copy because the shared list is
    // constant.
    NameLimit::fitNewRow(kTasks, columns, values);
    return values;
}
