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
const QStringList kTaskColumns{QStringLiteral("uid"),          QStringLiteral("aiprojects_uid"),
                               QStringLiteral("name"),         QStringLiteral("task_type"),
                               QStringLiteral("created_dt"),   QStringLiteral("super_uid"),
                               QStringLiteral("start_dt"),     QStringLiteral("end_dt"),
                               QStringLiteral("completed_dt"), QStringLiteral("flagged"),
                               QStringLiteral("comment"),      QStringLiteral("delegatedto"),
                               QStringLiteral("duration")};

QString insertHead(const QString &table, const QStringList &columns)
{
    return QStringLiteral("insert into %1 (%2) values ").arg(table, columns.join(QStringLiteral(", ")));
}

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

// Library rows: each name cut to its column, its whole text in the note.
QVector<QVariantList> libraryRows(const QString &table, const QStringList &columns,
                                  const QVector<TaskImports::LibraryRecord> &records)
{
    QVector<QVariantList> rows;
    rows.reserve(records.size());
    for (const TaskImports::LibraryRecord &record : records) {
        QStringList fitted = columns;
        QVariantList values{record.uid, record.name, KDDBHelper::parentLinkValue(record.parent),
                            QVariant(QVariant::String)};
        NameLimit::fitNewRow(table, fitted, values);
        rows << values;
    }
    return rows;
}

} // namespace

QString TaskImports::Records::newUid()
{
    return KDHelper::createUID(QString::number(made++) + QLatin1Char('/'));
}

TaskImports::TaskImports(QSqlDatabase db, SyncDispatcher *dispatcher)
    : m_db(db)
    , m_dispatcher(dispatcher)
{
}

TaskImports::Outcome TaskImports::write(const Records &records, const std::function<void()> &committed)
{
    Outcome outcome;
    m_now = KDDBHelper::currentSyncLogTimestamp();
    ConnectionWatch::takeLastFailureText(m_db.connectionName());
    bool done = false;
    {
        SqlTransaction transaction(m_db);
        if (transaction.isActive() && writeRows(records)) {
            if (committed)
                SqlTransaction::afterCommit(m_db, committed);
            done = transaction.commit();
        }
    }
    if (!done) {
        outcome.error = ConnectionWatch::takeLastFailureText(m_db.connectionName());
        kdDebug() << "TaskImports::write: nothing written" << outcome.error;
        return outcome;
    }
    outcome.written = true;
    outcome.root = records.root;
    outcome.projects = uidsOf(records.projects);
    return outcome;
}

bool TaskImports::writeRows(const Records &records)
{
    QVector<QVariantList> contextLinks;
    contextLinks.reserve(records.contextLinks.size());
    for (const ContextLink &link : records.contextLinks)
        contextLinks << QVariantList{link.uid, link.task, link.context};
    QStringList webLinks;
    for (const WebLink &link : records.webLinks) {
        if (fitsLinkColumn(link.link))
            webLinks << link.uid;
    }
    return insertLogged(kProjects, insertHead(kProjects, kProjectColumns),
                        libraryRows(kProjects, kProjectColumns, records.projects),
                        uidsOf(records.projects))
        && insertLogged(kContexts, insertHead(kContexts, kContextColumns),
                        libraryRows(kContexts, kContextColumns, records.contexts),
                        uidsOf(records.contexts))
        && insertLogged(kTasks, insertHead(kTasks, kTaskColumns), taskRows(records), uidsOf(records.tasks))
        && insertLogged(kContextLinks,
                        QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid) values "), contextLinks,
                        uidsOf(records.contextLinks))
        && insertLogged(kAttachments,
                        QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) values "),
                        webLinkRows(records), webLinks);
}

bool TaskImports::insertLogged(const QString &table, const QString &insertHead, const QVector<QVariantList> &rows,
                               const QStringList &uids)
{
    if (rows.isEmpty())
        return true;
    if (!KDDBHelper::insertRows(m_db, insertHead, rows))
        return false;
    return m_dispatcher ? ChangeLog::write(m_db, kInsert, table, uids, m_dispatcher, m_now)
                        : ChangeLog::writeQueued(m_db, kInsert, table, uids);
}

// A link too long for its column goes, whole, to its task's note.
QVector<QVariantList> TaskImports::taskRows(const Records &records) const
{
    QHash<QString, QStringList> longLinks;
    for (const WebLink &link : records.webLinks) {
        if (!fitsLinkColumn(link.link))
            longLinks[link.task] << link.link;
    }
    QVector<QVariantList> rows;
    rows.reserve(records.tasks.size());
    for (const Task &task : records.tasks) {
        QString note = task.richNote && !task.note.isEmpty() ? HtmlSanitizer::sanitize(task.note) : task.note;
        for (const QString &link : longLinks.value(task.uid))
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
        NameLimit::fitNewRow(kTasks, columns, values);
        rows << values;
    }
    return rows;
}

QVector<QVariantList> TaskImports::webLinkRows(const Records &records) const
{
    QVector<QVariantList> rows;
    for (const WebLink &link : records.webLinks) {
        if (fitsLinkColumn(link.link))
            rows << QVariantList{link.uid, link.task, link.link, QStringLiteral("URL")};
    }
    return rows;
}
