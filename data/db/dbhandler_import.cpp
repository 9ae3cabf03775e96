#include "data/db/dbhandler.h"

#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/db/sqldialect.h"
#include "data/values/kdhelper.h"
#include "data/library/projectlistmodel.h"
#include "data/db/sqltransaction.h"
#include "data/db/templaterows.h"
#include "platform/htmlsanitizer.h"
#include "data/tasks/speciallists.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUrl>

using namespace TemplateRows;

namespace {

const QString kBacklogLane = QStringLiteral("INTERNAL SWIMLANE BACKLOG");
const QString kUid = QStringLiteral("uid");
const QString kSuperUid = QStringLiteral("super_uid");

QString localPath(const QString &filename)
{
    const QString path = filename.startsWith(QLatin1String("file:")) ? QUrl(filename).toLocalFile() : filename;
    return QDir::toNativeSeparators(path);
}

// A template may come from anyone: its HTML notes are cleaned before they
// are stored, its plain ones stay as they are.
void cleanRichNote(Row &task)
{
    const QString comment = QStringLiteral("comment");
    if (task.value(QStringLiteral("delegatedto")).toString().toInt() != 0 && !task.value(comment).isNull())
        task.insert(comment, HtmlSanitizer::sanitize(task.value(comment).toString()));
}

QStringList without(QStringList columns, const QStringList &dropped)
{
    for (const QString &column : dropped)
        columns.removeAll(column);
    return columns;
}

// Template uids to fresh ones. Every copy gets its own uids, so a template
// imported twice gives two independent copies.
class UidMap
{
public:
    // The suffix keeps uids made in one millisecond apart: the entry's
    // position in its list.
    void assign(const QString &uid, int position)
    {
        m_map.insert(uid, KDHelper::createUID(QString::number(position) + QLatin1Char('/')));
    }
    bool contains(const QString &uid) const { return m_map.contains(uid); }
    QString newUid(const QString &uid) const { return m_map.value(uid); }

    // NULL stays NULL and the empty text stays empty; a reference to a row
    // outside the copy is emptied rather than left pointing elsewhere.
    void remap(Row &row, const QString &column) const
    {
        if (!row.contains(column) || row.value(column).isNull())
            return;
        row.insert(column, m_map.value(row.value(column).toString(), QLatin1String("")));
    }

private:
    QHash<QString, QString> m_map;
};

// A live project of the user's own library: the archives, the Inbox and the
// other built-in rows take no projects below them.
bool isProjectTarget(QSqlDatabase db, const QString &uid)
{
    if (SpecialLists::isBuiltInList(uid))
        return false;
    QSqlQuery query(db);
    return SqlDialect::execBound(query,
                                 QStringLiteral("select count(*) from aiprojects where uid=? "
                                                "and coalesce(deleted_flag, 0) = 0"),
                                 {uid})
        && query.next() && query.value(0).toInt() > 0;
}

class TemplateImport
{
public:
    // The template's top projects go below parentUid, or to the top level
    // when it is empty.
    TemplateImport(QSqlDatabase source, QSqlDatabase master, bool withLanes, const QString &parentUid)
        : m_source(source)
        , m_master(master)
        , m_withLanes(withLanes)
        , m_parentUid(parentUid)
        , m_reader(source)
        , m_now(KDHelper::dateTimeToSQLString(QDateTime::currentDateTimeUtc()))
    {
        // Templates without lanes come from before lanes, review dates,
        // defaults behaviour and icons existed.
        const QStringList laneEra = withLanes ? QStringList()
                                              : QStringList{QStringLiteral("review_dt"),
                                                            QStringLiteral("defaults_behaviour"),
                                                            QStringLiteral("custom_icon_id"),
                                                            QStringLiteral("kanban_uid")};
        m_projectColumns = columnsFor(projects(), laneEra);
        m_taskColumns = columnsFor(tasks(), laneEra);
        m_laneColumns = columnsFor(lanes(), {});
        m_orderColumns = columnsFor(laneOrders(), {});
    }

    bool run()
    {
        SqlTransaction transaction(m_master, SqlTransaction::Bulk);
        // One read lock on the file for the whole run instead of one per query.
        SqlTransaction reading(m_source, SqlTransaction::Bulk);
        if (!transaction.isActive() || !reading.isActive())
            return false;
        const QStringList projectUids = ProjectListModel::getSubprojectUIDListForProjectUID(QString(), m_source);
        for (int i = 0; i < projectUids.size(); ++i)
            m_projects.assign(projectUids.at(i), i);
        for (const QString &projectUid : projectUids) {
            if (!importProject(projectUid))
                return false;
        }
        return reading.commit() && transaction.commit();
    }

private:
    QStringList columnsFor(const Table &table, const QStringList &dropped) const
    {
        return presentColumns(m_source, table, without(table.templateColumns(), dropped));
    }

    bool importProject(const QString &projectUid)
    {
        Row project = m_reader.selectByUid(projects(), m_projectColumns, projectUid);
        if (project.isEmpty())
            return true;
        const QString newProjectUid = m_projects.newUid(projectUid);
        project.insert(kUid, newProjectUid);
        if (!m_parentUid.isEmpty() && project.value(kSuperUid).toString().isEmpty())
            project.insert(kSuperUid, m_parentUid);
        else
            m_projects.remap(project, kSuperUid);
        QStringList laneUids;
        return insertLogged(projects(), project) && (!m_withLanes || importLanes(projectUid, newProjectUid, &laneUids))
               && importTasks(projectUid, newProjectUid) && importLaneOrders(projectUid, newProjectUid, laneUids);
    }

    // The rows of the listed uids, each mapped to a fresh uid before any of
    // them is written, so references between them resolve in any order.
    QVector<Row> readAndMap(const Table &table, const QStringList &columns, const QStringList &uids, UidMap &map)
    {
        QVector<Row> rows;
        for (int i = 0; i < uids.size(); ++i) {
            const QString &uid = uids.at(i);
            if (uid == kBacklogLane || map.contains(uid))
                continue;
            const Row row = m_reader.selectByUid(table, columns, uid);
            if (row.isEmpty() || isDeleted(row))
                continue;
            map.assign(uid, i);
            rows << row;
        }
        return rows;
    }

    bool importLanes(const QString &projectUid, const QString &newProjectUid, QStringList *laneUids)
    {
        const QStringList listed = ProjectListModel::getSwimLaneUIDListForProjectUID(projectUid, m_source);
        for (Row lane : readAndMap(lanes(), m_laneColumns, listed, m_lanes)) {
            *laneUids << lane.value(kUid).toString();
            lane.insert(kUid, m_lanes.newUid(lane.value(kUid).toString()));
            lane.insert(QStringLiteral("ASSOC_TARGET"), newProjectUid);
            m_lanes.remap(lane, kSuperUid);
            lane.insert(QStringLiteral("created_dt"), m_now);
            if (!insertLogged(lanes(), lane))
                return false;
        }
        return true;
    }

    bool importTasks(const QString &projectUid, const QString &newProjectUid)
    {
        const QStringList listed = ProjectListModel::getTasksUIDListForProjectUID(projectUid, m_source);
        for (Row task : readAndMap(tasks(), m_taskColumns, listed, m_tasks)) {
            task.insert(kUid, m_tasks.newUid(task.value(kUid).toString()));
            task.insert(QStringLiteral("aiprojects_uid"), newProjectUid);
            task.insert(QStringLiteral("deleted_flag"), nullText());
            m_tasks.remap(task, kSuperUid);
            m_tasks.remap(task, QStringLiteral("repeat_super_uid"));
            m_lanes.remap(task, QStringLiteral("kanban_uid"));
            cleanRichNote(task);
            task.insert(QStringLiteral("created_dt"), m_now);
            if (!insertLogged(tasks(), task))
                return false;
        }
        return true;
    }

    // Lane places in the project ("L") and task places in a lane ("K");
    // an order row whose target is not in the copy is left out.
    bool importLaneOrders(const QString &projectUid, const QString &newProjectUid, const QStringList &laneUids)
    {
        int position = 0;
        for (const QString &lane : laneUids) {
            const QVector<Row> orders =
                m_reader.select(laneOrders(), m_orderColumns, QStringLiteral("aikanbanstreams_uid"), lane);
            for (Row order : orders) {
                const QString type = order.value(QStringLiteral("ASSOC_TYPE")).toString();
                const QString target = order.value(QStringLiteral("ASSOC_TARGET")).toString();
                QString newTarget;
                if (type == QLatin1String("L") && target == projectUid)
                    newTarget = newProjectUid;
                else if (type == QLatin1String("K") && m_tasks.contains(target))
                    newTarget = m_tasks.newUid(target);
                else
                    continue;
                order.insert(kUid, KDHelper::createUID(QString::number(position++) + QLatin1Char('/')));
                order.insert(QStringLiteral("ASSOC_TARGET"), newTarget);
                order.insert(QStringLiteral("aikanbanstreams_uid"), m_lanes.newUid(lane));
                m_lanes.remap(order, QStringLiteral("aikanbanstreams_super_uid"));
                if (!insertLogged(laneOrders(), order))
                    return false;
            }
        }
        return true;
    }

    bool insertLogged(const Table &table, const Row &row)
    {
        return insert(m_master, table, toStoredValues(table, row))
               && KDDBHelper::addChangeOnTableForUIDOnDatabase(QStringLiteral("INSERT"), table.name,
                                                               row.value(kUid).toString(), m_master);
    }

    QSqlDatabase m_source;
    QSqlDatabase m_master;
    bool m_withLanes;
    QString m_parentUid;
    RowReader m_reader;
    QString m_now;
    QStringList m_projectColumns;
    QStringList m_taskColumns;
    QStringList m_laneColumns;
    QStringList m_orderColumns;
    UidMap m_projects;
    UidMap m_lanes;
    UidMap m_tasks;
};

}

bool DBHandler::importProjectFromTemplateFile(const QString &projectuid, const QString &filename)
{
    kdDebug() << "DBHandler::importProjectFromTemplateFile" << projectuid << filename;
    const QString path = localPath(filename);
    // SQLite opens any file and only fails at the first query, which would
    // import nothing and still look like success.
    if (!KDDBHelper::isDatabaseFile(path)) {
        kdDebug() << "DBHandler::importProjectFromTemplateFile: not a database file";
        return false;
    }
    TemplateFileConnection source(QStringLiteral("IMPORT"), path, true);
    if (!source.isOpen() || !holdsTemplateTables(source.database())) {
        kdDebug() << "DBHandler::importProjectFromTemplateFile: not a project template";
        return false;
    }
    QSqlDatabase master = KDDBHelper::masterDatabase();
    if (!master.isOpen()) {
        kdDebug() << "DBHandler::importProjectFromTemplateFile: MASTER is not open";
        return false;
    }
    if (!projectuid.isEmpty() && !isProjectTarget(master, projectuid)) {
        kdDebug() << "DBHandler::importProjectFromTemplateFile: no project to import into";
        return false;
    }
    const bool withLanes = checkTableExists(source.database(), QStringLiteral("aikanbanstreams"));
    const bool imported = TemplateImport(source.database(), master, withLanes, projectuid).run();
    kdDebug() << "DBHandler::importProjectFromTemplateFile:" << (imported ? "imported" : "failed, nothing kept");
    return imported;
}

bool DBHandler::importProjectFromIncludedTemplateFile(const QString &projectuid, const QString &templatename)
{
    kdDebug() << "DBHandler::importProjectFromIncludedTemplateFile" << templatename;
    QFile source(KDDBHelper::getURLFromProjectTemplateQRC(templatename, false));
    if (templatename.isEmpty() || !source.open(QIODevice::ReadOnly)) {
        kdDebug() << "DBHandler::importProjectFromIncludedTemplateFile: no built-in template" << templatename;
        return false;
    }
    // SQLite reads files, not resources: a private copy, removed afterwards.
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/template-XXXXXX.ttb"));
    const QByteArray bytes = source.readAll();
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) {
        kdDebug() << "DBHandler::importProjectFromIncludedTemplateFile: no temporary copy:" << copy.errorString();
        return false;
    }
    copy.close();
    return importProjectFromTemplateFile(projectuid, copy.fileName());
}
