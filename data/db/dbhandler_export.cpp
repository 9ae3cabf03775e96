#include "data/db/dbhandler.h"

#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/library/projectlistmodel.h"
#include "data/db/sqltransaction.h"
#include "data/db/templaterows.h"

#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>

using namespace TemplateRows;

namespace {

const QString kBacklogLane = QStringLiteral("INTERNAL SWIMLANE BACKLOG");

bool isOrderInCopy(const Row &order, const QString &projectUid, const QSet<QString> &taskUids)
{
    const QString type = order.value(QStringLiteral("ASSOC_TYPE")).toString();
    const QString target = order.value(QStringLiteral("ASSOC_TARGET")).toString();
    return (type == QLatin1String("L") && target == projectUid)
           || (type == QLatin1String("K") && taskUids.contains(target));
}

// Copies projects one after another from MASTER into the template file,
// keeping every uid and every reference between the copied rows.
class TemplateWriter
{
public:
    TemplateWriter(QSqlDatabase master, QSqlDatabase file, const QString &topUid)
        : m_master(master)
        , m_file(file)
        , m_topUid(topUid)
        , m_reader(master)
    {
    }

    bool writeProject(const QString &projectUid)
    {
        Row project = m_reader.selectByUid(projects(), projects().templateColumns(), projectUid);
        if (project.isEmpty())
            return true;
        // The exported project is the top of the template, even when it is a
        // sub-project here.
        if (projectUid == m_topUid)
            project.insert(QStringLiteral("super_uid"), QLatin1String(""));
        QStringList laneUids;
        QSet<QString> taskUids;
        return write(projects(), project) && writeLanes(projectUid, &laneUids)
               && writeTasks(projectUid, &taskUids) && writeLaneOrders(projectUid, laneUids, taskUids);
    }

private:
    bool write(const Table &table, const Row &row) { return insert(m_file, table, toTemplateValues(row)); }

    bool writeLanes(const QString &projectUid, QStringList *written)
    {
        for (const QString &lane : ProjectListModel::getSwimLaneUIDListForProjectUID(projectUid, m_master)) {
            if (lane == kBacklogLane)
                continue;
            const Row row = m_reader.selectByUid(lanes(), lanes().templateColumns(), lane);
            if (row.isEmpty())
                continue;
            if (!write(lanes(), row))
                return false;
            *written << lane;
        }
        return true;
    }

    bool writeTasks(const QString &projectUid, QSet<QString> *written)
    {
        for (const QString &task : ProjectListModel::getTasksUIDListForProjectUID(projectUid, m_master)) {
            const Row row = m_reader.selectByUid(tasks(), tasks().templateColumns(), task);
            // A template never brings a deleted task back to life.
            if (row.isEmpty() || isDeleted(row))
                continue;
            if (!write(tasks(), row))
                return false;
            written->insert(task);
        }
        return true;
    }

    // The lanes' places in the project and the tasks' places in the lanes.
    bool writeLaneOrders(const QString &projectUid, const QStringList &laneUids, const QSet<QString> &taskUids)
    {
        for (const QString &lane : laneUids) {
            const QVector<Row> orders = m_reader.select(laneOrders(), laneOrders().templateColumns(),
                                               QStringLiteral("aikanbanstreams_uid"), lane);
            for (const Row &order : orders) {
                if (isOrderInCopy(order, projectUid, taskUids) && !write(laneOrders(), order))
                    return false;
            }
        }
        return true;
    }

    QSqlDatabase m_master;
    QSqlDatabase m_file;
    QString m_topUid;
    RowReader m_reader;
};

bool writeRows(const QString &projectuid, QSqlDatabase master, QSqlDatabase file)
{
    QStringList exported;
    if (!projectuid.isEmpty())
        exported = ProjectListModel::getSubprojectUIDListForProjectUID(projectuid, master);
    exported << projectuid;
    TemplateWriter writer(master, file, projectuid);
    for (const QString &project : exported) {
        if (!writer.writeProject(project))
            return false;
    }
    return true;
}

bool writeTemplateFile(DBHandler &handler, const QString &projectuid, QSqlDatabase master, const QString &path)
{
    TemplateFileConnection connection(QStringLiteral("EXPORTPROJECT"), path, false);
    if (!connection.isOpen())
        return false;
    QSqlDatabase file = connection.database();
    // One transaction: the file stays private until it is renamed, and a
    // commit per row would make a large export slow.
    SqlTransaction transaction(file, SqlTransaction::Bulk);
    if (!transaction.isActive() || !handler.createSQLiteTablesOnConnection(file))
        return false;
    // A consistent view of MASTER, and one read lock instead of one per
    // query. Nothing is written there, so it always ends with a commit: a
    // rollback would spoil a transaction the caller may hold.
    SqlTransaction reading(master, SqlTransaction::Bulk);
    const bool written = reading.isActive() && writeRows(projectuid, master, file);
    reading.commit();
    return written && transaction.commit();
}

}

bool DBHandler::exportProjectToTemplateFile(const QString &projectuid, const QString &filename)
{
    kdDebug() << "DBHandler::exportProjectToTemplateFile" << projectuid << filename;
    QSqlDatabase master = KDDBHelper::masterDatabase();
    if (!master.isOpen()) {
        kdDebug() << "DBHandler::exportProjectToTemplateFile: MASTER is not open";
        return false;
    }
    // Written beside its final place and renamed into it, so that the
    // folder never shows a half-written template.
    QTemporaryFile file(QFileInfo(filename).absolutePath() + QStringLiteral("/.template-XXXXXX.part"));
    if (!file.open()) {
        kdDebug() << "DBHandler::exportProjectToTemplateFile: no temporary file:" << file.errorString();
        return false;
    }
    file.close();
    if (!writeTemplateFile(*this, projectuid, master, file.fileName()))
        return false;
    // rename() never replaces an existing file.
    if (!file.rename(filename)) {
        kdDebug() << "DBHandler::exportProjectToTemplateFile: rename failed:" << file.errorString();
        return false;
    }
    file.setAutoRemove(false);
    return true;
}
