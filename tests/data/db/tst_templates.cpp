/*
 * Exports project trees to template files, which are SQLite databases, imports them again and
 * compares the outcome with the source. insertLibrary() fills a library with one project tree and
 * rows that must stay behind, and TreeSnapshot turns a tree into lines without uids, so that a
 * copy can be compared with its original. Other tests build template files by hand through the
 * CRAFT connection, close it, and let DBHandler import them into the master database. Imports that
 * must fail are checked against the library as it was before. Each test gets a new temporary
 * folder from init(), while the scripted dialog service is shared by the whole run and has its
 * messages cleared there.
 */
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/db/sqldialect.h"
#include "data/library/projectlistmodel.h"
#include "platform/scripteddialogservice.h"
#include "tests/support/testdatabase.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <unistd.h>

namespace {

// A null that still has the type string. It is bound as SQL NULL, which keeps it apart from the
// empty text that other rows store on purpose.
const QVariant kNull = QVariant(QVariant::String);

QSqlDatabase openSchema(const QString &engine, const QString &connection = QStringLiteral("MASTER"))
{
    return TestDatabase::openWithTables(engine, TestDatabase::Rows::BuiltIns, connection);
}

// A bare SQLite file standing for a template someone else made.
QSqlDatabase openCraftedTemplate(const QString &path)
{
    // The connection name is fixed, so one crafted file can be open at a time, and
    // closeCraftedTemplate() has to run before the next one. Callers keep the returned handle in
    // an inner block where they close the file afterwards, because Qt expects no handle to be left
    // when a connection is removed.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("CRAFT"));
    db.setDatabaseName(path);
    db.open();
    return db;
}

void closeCraftedTemplate()
{
    // The false keeps database() from opening the file again. cleanup() calls this after tests
    // that never opened a template too: an unknown name gives an invalid handle, and both calls
    // then do nothing. The temporary handle is gone at the end of this statement, before the
    // connection is removed.
    QSqlDatabase::database(QStringLiteral("CRAFT"), false).close();
    QSqlDatabase::removeDatabase(QStringLiteral("CRAFT"));
}

bool insertRow(QSqlDatabase db, const QString &table, const QVariantMap &values)
{
    // Three values give "?, ?, ?, " and, less the last two characters, "?, ?, ?". The map must
    // hold at least one value, since there is nothing to cut off otherwise. keys() and values() of
    // a QMap run in the same key order, so each name meets its own placeholder. The names go into
    // the text of the statement, the values are bound.
    const QString marks = QStringLiteral("?, ").repeated(values.size()).chopped(2);
    return KDDBHelper::runSQLOnDatabase(
        QStringLiteral("insert into %1 (%2) values (%3)").arg(table, values.keys().join(QStringLiteral(", ")), marks),
        db, values.values());
}

// Gives the first column of the result. A statement that fails yields an empty list, just like one
// without rows, so a test that expects an empty list should be sure that its SQL is valid.
QVariantList column(QSqlDatabase db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    QVariantList result;
    if (query.exec()) {
        while (query.next())
            result << query.value(0);
    }
    return result;
}

// NULL is written as "<null>" and the empty text stays empty, so the comparisons can tell the two
// apart.
QStringList texts(const QVariantList &values)
{
    QStringList list;
    for (const QVariant &value : values)
        list << (value.isNull() ? QStringLiteral("<null>") : value.toString());
    return list;
}

// Every row of every table, each value with its type, blobs in hex: two
// equal lists mean nothing in the database changed.
QStringList everyRow(QSqlDatabase db)
{
    // Each engine lists its tables in a catalogue of its own. On PostgreSQL the current schema
    // limits the list, which keeps the system tables out.
    const QString tables = SqlDialect::engineOf(db) == SqlDialect::PostgreSQL
        ? QStringLiteral("select table_name from information_schema.tables where table_schema = current_schema()")
        : QStringLiteral("select name from sqlite_master where type = 'table'");
    // A table that cannot be read still adds a line, so it does not drop out of the comparison
    // unnoticed.
    QStringList rows;
    for (const QVariant &table : column(db, tables)) {
        QSqlQuery query(db);
        // The name comes from the engine's own catalogue.
        if (!query.exec(QStringLiteral("select * from ") + table.toString()))
            rows << table.toString() + QStringLiteral("|<unreadable>");
        while (query.next()) {
            const QSqlRecord record = query.record();
            QStringList values{table.toString()};
            for (int i = 0; i < record.count(); ++i) {
                // With the type in front, the text 1 and the number 1 give different lines. Bytes
                // are written in hex because turning them into text directly could make different
                // blobs look alike.
                const QVariant value = record.value(i);
                values << QString::fromLatin1(value.typeName()) + QLatin1Char(':')
                              + (value.isNull() ? QStringLiteral("<null>")
                                 : value.type() == QVariant::ByteArray
                                     ? QString::fromLatin1(value.toByteArray().toHex())
                                     : value.toString());
            }
            rows << values.join(QLatin1Char('|'));
        }
    }
    // The selects name no order, so the engine may return unchanged rows in another sequence the
    // next time. Sorting takes that out of the comparison.
    rows.sort();
    return rows;
}

// A file that is missing reads as empty bytes, the same as an empty file; a caller that cares
// about the difference checks for the file as well.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A top project has either an empty or a null super_uid, and both count here. The lowest id comes
// first, so value(0) on the result is the oldest project of that name, or an empty text if there
// is none.
QStringList topLevelProjectsNamed(QSqlDatabase db, const QString &name)
{
    return texts(column(db,
                        QStringLiteral("select uid from aiprojects where name = ? "
                                       "and (super_uid = '' or super_uid is null) order by id"),
                        {name}));
}

// Looks for a uid used twice, within one table or across the four. It takes union all, because a
// plain union would merge equal uids before they could be counted.
QStringList duplicateUids(QSqlDatabase db)
{
    return texts(column(db, QStringLiteral("select uid from (select uid from aiprojects union all "
                                           "select uid from aikanbanstreams union all select uid from aiitems "
                                           "union all select uid from aikanbanstreamsorting) u "
                                           "group by uid having count(*) > 1")));
}

// A project tree written out with every uid replaced by the name of the row
// it names, found only among the tree's own rows. Two trees with the same
// content give the same lines; a reference that leaves its tree shows as
// "<outside>". Columns a template does not carry are left out.
class TreeSnapshot
{
public:
    // With liveOnly the deleted rows of a source tree are passed over. A copy is read with false,
    // so a deleted row that slipped into it would show up as an extra line.
    TreeSnapshot(QSqlDatabase db, bool liveOnly)
        : m_db(db)
        , m_liveOnly(liveOnly)
    {
    }

    // Projects, lanes and tasks are all collected before the first line is written, because ref()
    // can name a row only once it is known, and a task may point at one that was read after it.
    // Nothing is cleared between calls, so an object serves for one tree; the tests make a new one
    // each time.
    QStringList of(const QString &topUid)
    {
        collectProjects(topUid, QString());
        for (const QString &project : m_projectOrder)
            collectLanes(project);
        collectTasks();
        QStringList lines;
        for (const QString &project : m_projectOrder)
            lines << QStringLiteral("project ") + m_names.value(project) + fields(m_rows.value(project));
        for (const QString &lane : m_laneOrder)
            lines << QStringLiteral("lane ") + m_names.value(lane) + fields(m_rows.value(lane));
        QStringList taskLines;
        for (const QString &task : m_taskOrder) {
            const QSqlRecord &row = m_rows.value(task);
            taskLines << QStringLiteral("task ") + m_names.value(task) + QStringLiteral(" in ")
                             + ref(row.value(QStringLiteral("aiprojects_uid"))) + QStringLiteral(" super=")
                             + ref(row.value(QStringLiteral("super_uid"))) + QStringLiteral(" lane=")
                             + ref(row.value(QStringLiteral("kanban_uid"))) + QStringLiteral(" series=")
                             + ref(row.value(QStringLiteral("repeat_super_uid"))) + fields(row);
        }
        // Tasks are read without an order, so their lines are sorted. The lines of projects and
        // lanes keep the order they were collected in, since for lanes the position is part of
        // what is compared.
        taskLines.sort();
        return lines + taskLines + orderLines();
    }

private:
    // A null flag means live, the same as 0. Other values, such as the 1 and 2 in insertLibrary(),
    // mean deleted. A row whose table has no such column gives an invalid value, which is null too
    // and so passes.
    bool isLive(const QSqlRecord &row) const
    {
        const QVariant flag = row.value(QStringLiteral("deleted_flag"));
        return !m_liveOnly || flag.isNull() || flag.toInt() == 0;
    }

    QVector<QSqlRecord> rows(const QString &sql, const QVariantList &values)
    {
        QSqlQuery query(m_db);
        query.prepare(sql);
        for (const QVariant &value : values)
            query.addBindValue(value);
        QVector<QSqlRecord> found;
        if (query.exec()) {
            while (query.next()) {
                if (isLive(query.record()))
                    found << query.record();
            }
        }
        return found;
    }

    // Projects, lanes and tasks share one map from uid to row and one to name. That works as long
    // as no uid occurs in two of the tables; duplicateUids() checks the same rule for the library.
    void remember(const QSqlRecord &row, const QString &name, QStringList *order)
    {
        const QString uid = row.value(QStringLiteral("uid")).toString();
        m_rows.insert(uid, row);
        m_names.insert(uid, name);
        *order << uid;
    }

    // Names a project by its path, so p-drafts becomes "Launch/Docs/Drafts". A deleted project is
    // filtered out by rows() when only live rows count, and its children are then not reached:
    // p-older is not flagged itself but hangs below the deleted p-old, so neither appears.
    void collectProjects(const QString &uid, const QString &path)
    {
        for (const QSqlRecord &row : rows(QStringLiteral("select * from aiprojects where uid = ?"), {uid})) {
            const QString name = path + row.value(QStringLiteral("name")).toString();
            // A uid seen before ends the descent. Without this, parent links that form a loop
            // would recurse without end.
            if (m_names.contains(uid))
                return;
            remember(row, name, &m_projectOrder);
            // Children are taken by name, because the ids of a copy need not follow the order of
            // the original.
            const QVector<QSqlRecord> children =
                rows(QStringLiteral("select * from aiprojects where super_uid = ? order by name"), {uid});
            for (const QSqlRecord &child : children)
                collectProjects(child.value(QStringLiteral("uid")).toString(), name + QLatin1Char('/'));
        }
    }

    void collectLanes(const QString &project)
    {
        const QString sql = QStringLiteral(
            "select * from aikanbanstreams k where k.ASSOC_TARGET = ? order by coalesce((select min(s.sorting) "
            "from aikanbanstreamsorting s where s.ASSOC_TYPE = 'L' and s.aikanbanstreams_uid = k.uid), "
            "999999999), k.id");
        // The position becomes part of the name, so lanes of the same title stay distinct and a
        // changed order shows. Deleted lanes were filtered out before the counting and leave no
        // gap when only live rows count.
        int position = 0;
        for (const QSqlRecord &row : rows(sql, {project}))
            remember(row, QStringLiteral("%1 #%2 %3").arg(m_names.value(project)).arg(position++).arg(
                              row.value(QStringLiteral("name")).toString()),
                     &m_laneOrder);
    }

    void collectTasks()
    {
        // Goes by the projects already collected, so a task of a project that was left out is left
        // out too, even when it is not deleted itself, like t-old. Tasks go by their bare name;
        // two with the same name in one tree could not be told apart in a reference.
        for (const QString &project : m_projectOrder) {
            for (const QSqlRecord &row : rows(QStringLiteral("select * from aiitems where aiprojects_uid = ?"),
                                              {project}))
                remember(row, row.value(QStringLiteral("name")).toString(), &m_taskOrder);
        }
    }

    QStringList orderLines()
    {
        QStringList lines;
        for (const QString &lane : m_laneOrder) {
            for (const QSqlRecord &row : rows(QStringLiteral("select * from aikanbanstreamsorting "
                                                              "where aikanbanstreams_uid = ?"),
                                              {lane})) {
                // The target is the project for a row of type L and a task for one of type K;
                // ref() finds either, as the names share one map.
                const QString target = ref(row.value(QStringLiteral("ASSOC_TARGET")));
                // A source may keep the order row of a deleted task: o-5 points at t-deleted,
                // which is not collected and so reads "<outside>". The row is passed over there,
                // but it is printed for a copy, where a reference out of the tree is an error the
                // comparison has to show.
                if (m_liveOnly && target == QLatin1String("<outside>"))
                    continue;
                lines << QStringLiteral("order %1 of %2 in %3 at %4")
                             .arg(row.value(QStringLiteral("ASSOC_TYPE")).toString(), target, m_names.value(lane),
                                  row.value(QStringLiteral("sorting")).toString());
            }
        }
        lines.sort();
        return lines;
    }

    // Null, empty and unknown references get three different texts, so an import that turned a
    // NULL parent into an empty one would not pass as equal.
    QString ref(const QVariant &value) const
    {
        if (value.isNull())
            return QStringLiteral("<null>");
        if (value.toString().isEmpty())
            return QStringLiteral("<empty>");
        return m_names.value(value.toString(), QStringLiteral("<outside>"));
    }

    static QString fields(const QSqlRecord &row)
    {
        // The uids differ in every copy. For tasks, of() prints the references by name instead,
        // and a project's parent shows in its path.
        static const QStringList skipped{
            QStringLiteral("id"),          QStringLiteral("uid"),          QStringLiteral("super_uid"),
            QStringLiteral("aiprojects_uid"), QStringLiteral("kanban_uid"), QStringLiteral("repeat_super_uid"),
            QStringLiteral("assoc_target"), QStringLiteral("created_dt"),  QStringLiteral("modified_dt"),
            QStringLiteral("deleted_dt"),  QStringLiteral("deleted_flag"), QStringLiteral("task")};
        QStringList values;
        for (int i = 0; i < row.count(); ++i) {
            // The case is ignored because PostgreSQL reports unquoted column names in lower case,
            // while SQLite keeps them as the table was created, for instance ASSOC_TARGET.
            if (skipped.contains(row.fieldName(i), Qt::CaseInsensitive))
                continue;
            const QVariant value = row.value(i);
            values << row.fieldName(i).toLower() + QLatin1Char('=')
                          + (value.isNull() ? QStringLiteral("<null>") : value.toString());
        }
        // Sorted, so the lines do not depend on the order of the columns in a table.
        values.sort();
        return QStringLiteral(" | ") + values.join(QLatin1Char(' '));
    }

    QSqlDatabase m_db;
    bool m_liveOnly;
    QHash<QString, QSqlRecord> m_rows;
    QHash<QString, QString> m_names;
    QStringList m_projectOrder;
    QStringList m_laneOrder;
    QStringList m_taskOrder;
};

// A project with everything a template has to carry, and a few things it
// must leave behind.
bool insertLibrary(QSqlDatabase db)
{
    const auto project = [&](const QString &uid, const QString &name, const QVariant &super, int deleted) {
        return insertRow(db, QStringLiteral("aiprojects"),
                         {{"uid", uid}, {"name", name}, {"super_uid", super}, {"deleted_flag", deleted}});
    };
    // The lanes all belong to p-launch. Their comment is made from the name, so a mix-up between
    // two lanes would show.
    const auto lane = [&](const QString &uid, const QString &name, int deleted) {
        return insertRow(db, QStringLiteral("aikanbanstreams"),
                         {{"uid", uid}, {"name", name}, {"ASSOC_TYPE", "P"}, {"ASSOC_TARGET", "p-launch"},
                          {"colorder", 2}, {"color", "#3c9a5f"}, {"status", "open"}, {"deleted_flag", deleted},
                          {"comment", name + " lane"}, {"flagged", 1}, {"custom_icon_id", kNull}});
    };
    const auto order = [&](const QString &uid, const QString &type, const QString &target, const QString &lane,
                           int sorting) {
        return insertRow(db, QStringLiteral("aikanbanstreamsorting"),
                         {{"uid", uid}, {"ASSOC_TYPE", type}, {"ASSOC_TARGET", target},
                          {"aikanbanstreams_uid", lane}, {"aikanbanstreams_super_uid", ""}, {"sorting", sorting}});
    };
    // Takes its map by value to fill in p-launch where the caller names no project; a project
    // already given is kept.
    const auto task = [&](QVariantMap values) {
        values.insert("aiprojects_uid", values.value("aiprojects_uid", "p-launch"));
        return insertRow(db, QStringLiteral("aiitems"), values);
    };
    // The chain stops at the first insert that fails, and the result is then false. Of the tree
    // below p-launch, 3 projects, 3 lanes, 6 tasks and 3 order rows are live, and the round trip
    // test counts on these numbers. The rest is what an export must leave out: deleted and purged
    // rows, what hangs below a deleted project, order rows that point at either, and the unrelated
    // p-other.
    return insertRow(db, QStringLiteral("aiprojects"),
                     {{"uid", "p-launch"}, {"name", "Launch"}, {"super_uid", kNull}, {"type", "P"},
                      {"colorder", 3}, {"viewsettings", "2491"}, {"defaults_behaviour", 2},
                      {"comment", "Ship it, don't slip it"}, {"priority", 2}, {"flagged", 3}, {"category", 0},
                      {"delegatedto", "Ann"}, {"task_type", 1}, {"task_priority", 2}, {"task_owner", "Bob"},
                      {"task_protectionlevel", kNull}, {"informonprogress", kNull}, {"protectionlevel", kNull},
                      {"status", 1}, {"runstatus", 0}, {"review_dt", "2024-05-01 08:00:00 +0000"},
                      {"start_dt", "2024-04-01 07:30:00 +0530"}, {"end_dt", kNull}, {"publish_flag", ""},
                      {"custom_icon_id", 7}, {"created_dt", "2024-01-01 00:00:00 +0000"}})
           && project("p-docs", "Docs", "p-launch", 0) && project("p-drafts", "Drafts", "p-docs", 0)
           && project("p-old", "Old plans", "p-launch", 1) && project("p-older", "Older plans", "p-old", 0)
           && project("p-other", "Other", kNull, 0)
           && lane("l-doing", "Doing", 0) && lane("l-todo", "To do", 0) && lane("l-later", "Later", 0)
           && lane("l-gone", "Gone", 1)
           && order("o-1", "L", "p-launch", "l-doing", 1) && order("o-2", "L", "p-launch", "l-todo", 0)
           && order("o-3", "L", "p-launch", "l-gone", 2) && order("o-4", "K", "t-bob", "l-doing", 0)
           && order("o-5", "K", "t-deleted", "l-todo", 1)
           && task({{"uid", "t-bob"}, {"name", "Bob's task"}, {"type", "T"}, {"priority", 3},
                    {"start_dt", "2024-04-02 09:00:00 +0000"}, {"end_dt", "2024-04-05 17:00:00 +0000"},
                    {"completed_dt", kNull}, {"flagged", 1}, {"category", 2}, {"task_type", 2},
                    {"task_owner", "Bob"}, {"delegatedto", "1"}, {"informonprogress", "Ann"},
                    {"comment", "<p>Bob's note</p>"}, {"review_dt", "2024-04-03 09:00:00 +0000"},
                    {"consulted", "Cy"}, {"location", "Room 'B'"}, {"url", "https://example.org/?a=1&b='2'"},
                    {"repeat", "W1;1"}, {"duration", 90}, {"super_uid", kNull}, {"protectionlevel", 1},
                    {"progresspercent", 40}, {"kanban_uid", "l-doing"}})
           && task({{"uid", "t-sub"}, {"name", "Bob's subtask"}, {"super_uid", "t-bob"}, {"duration", 15},
                    {"kanban_uid", "l-todo"}})
           && task({{"uid", "t-nodur"}, {"name", "No duration"}, {"duration", kNull}, {"task_type", kNull},
                    {"protectionlevel", kNull}, {"deleted_flag", 0}})
           && task({{"uid", "t-instance"}, {"name", "Bob's task on Monday"}, {"repeat_super_uid", "t-bob"},
                    {"repeat_dt", "2024-04-08 09:00:00 +0000"}})
           && task({{"uid", "t-done"}, {"name", "Done task"}, {"completed_dt", "2024-04-04 12:00:00 +0000"},
                    {"kanban_uid", "l-later"}})
           && task({{"uid", "t-deleted"}, {"name", "Deleted task"}, {"deleted_flag", 1}})
           && task({{"uid", "t-purged"}, {"name", "Purged task"}, {"deleted_flag", 2}})
           && task({{"uid", "t-docs"}, {"name", "Write the manual"}, {"aiprojects_uid", "p-docs"}})
           && task({{"uid", "t-old"}, {"name", "Old task"}, {"aiprojects_uid", "p-old"}})
           && task({{"uid", "t-other"}, {"name", "Unrelated"}, {"aiprojects_uid", "p-other"}});
}

// A file that cannot be read or holds no JSON object gives an empty object.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Project name -> number of tasks (subtasks included), as the source says.
void countSourceTasks(const QJsonObject &project, QMap<QString, int> *counts)
{
    int count = 0;
    // Works through a waiting list instead of recursing: the first task is taken out, and its
    // subtasks are put at the end. Two tasks, one of them with two subtasks, give 4, and deeper
    // levels are reached in the same way.
    QJsonArray pending = project.value("tasks").toArray();
    while (!pending.isEmpty()) {
        const QJsonObject task = pending.takeAt(0).toObject();
        ++count;
        for (const QJsonValue &sub : task.value("subtasks").toArray())
            pending.append(sub);
    }
    // The name is the key, so two projects of one name within a template would overwrite each
    // other's number. The test keys its imported counts by name in the same way.
    counts->insert(project.value("name").toString(), count);
    for (const QJsonValue &sub : project.value("subprojects").toArray())
        countSourceTasks(sub.toObject(), counts);
}

// The entries of a Templates.plist: key -> value per dict.
QVector<QHash<QString, QString>> readTemplateList(const QString &text)
{
    QVector<QHash<QString, QString>> entries;
    // A dict element opens a new entry, a key element is remembered, and the next element is
    // stored under that key. Elements before the first dict, such as the plist and array around
    // it, are passed over because there is no entry yet to put them in.
    QXmlStreamReader xml(text);
    QString key;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("dict"))
            entries.append(QHash<QString, QString>());
        else if (xml.isStartElement() && xml.name() == QLatin1String("key"))
            key = xml.readElementText();
        else if (xml.isStartElement() && !entries.isEmpty())
            entries.last().insert(key, xml.readElementText());
    }
    return entries;
}

}

class TemplatesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void roundTripMakesIndependentCopiesOfTheLiveTree_data();
    void roundTripMakesIndependentCopiesOfTheLiveTree();
    void exportedSubProjectIsTheTopOfItsTemplate_data();
    void exportedSubProjectIsTheTopOfItsTemplate();
    void exportFailsWithoutLeavingAFile_data();
    void exportFailsWithoutLeavingAFile();
    void unknownBuiltInTemplateImportsNothing_data();
    void unknownBuiltInTemplateImportsNothing();
    void foreignTemplateValuesStayPlainText_data();
    void foreignTemplateValuesStayPlainText();
    void richNotesOfATemplateAreStoredClean_data();
    void richNotesOfATemplateAreStoredClean();
    void namesOfATemplateArriveOnOneLine_data();
    void namesOfATemplateArriveOnOneLine();
    void rowThatCannotBeWrittenKeepsNothing();
    void importGoesBelowItsTarget_data();
    void importGoesBelowItsTarget();
    void onlyATemplateFileImports_data();
    void onlyATemplateFileImports();
    void olderTemplateWithoutLanesKeepsNullsAndSkipsDeletedTasks_data();
    void olderTemplateWithoutLanesKeepsNullsAndSkipsDeletedTasks();
    void builtInTemplatesImportAsTheirSourcesSay_data();
    void builtInTemplatesImportAsTheirSourcesSay();
    void templateNamesBecomeSafeFileNames_data();
    void templateNamesBecomeSafeFileNames();
    void newUserTemplatePathNeverReplacesAFile();
    void unreadableTemplateFileShowsErrorAndGivesEmptyText_data();
    void unreadableTemplateFileShowsErrorAndGivesEmptyText();

private:
    QString exportLibrary(const QString &projectUid);

    // The same object that DialogService gets as its instance, kept here so that the tests can
    // read which messages were shown.
    ScriptedDialogService *m_dialogs = nullptr;
    // init() replaces it, and the old folder is deleted with all its files, so a test may use
    // fixed file names.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TemplatesTest::initTestCase()
{
    // Both names are set before the first test, since Qt derives the place of settings and
    // application data from them. The tests that write appLanguage open QSettings with the same
    // pair.
    QCoreApplication::setOrganizationName(QStringLiteral("kandrovell"));
    QCoreApplication::setApplicationName(QStringLiteral("TollibarMe"));
    m_dialogs = new ScriptedDialogService;
    DialogService::setInstance(m_dialogs);
}

void TemplatesTest::init()
{
    // The dialog service lives through the whole run, so messages of an earlier test would
    // otherwise be counted in the next one.
    m_dialogs->shownMessages.clear();
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TemplatesTest::cleanup()
{
    // Also covers tests that end with the file still open, be it after a failed check or because
    // they do not close it themselves.
    closeCraftedTemplate();
    TestDatabase::closeAll();
}

// Gives the path of the new file, or an empty text when the export failed, which callers check
// with isEmpty(). The fixed name is free each time because every test has its own folder; an
// export onto an existing file is refused.
QString TemplatesTest::exportLibrary(const QString &projectUid)
{
    const QString path = m_dir->filePath(QStringLiteral("Launch.ttb"));
    return DBHandler().exportProjectToTemplateFile(projectUid, path) ? path : QString();
}

void TemplatesTest::roundTripMakesIndependentCopiesOfTheLiveTree_data()
{
    addEngineRows();
}

void TemplatesTest::roundTripMakesIndependentCopiesOfTheLiveTree()
{
    QFETCH(QString, engine);
    QSqlDatabase db = openSchema(engine);
    QVERIFY(insertLibrary(db));
    const QStringList original = TreeSnapshot(db, true).of(QStringLiteral("p-launch"));
    // Lanes with an order row first, by position; then those without.
    QCOMPARE(original.filter(QRegularExpression(QStringLiteral("^lane ")))
                 .replaceInStrings(QRegularExpression(QStringLiteral(" \\|.*")), QString()),
             QStringList({QStringLiteral("lane Launch #0 To do"), QStringLiteral("lane Launch #1 Doing"),
                          QStringLiteral("lane Launch #2 Later")}));

    const QString path = exportLibrary(QStringLiteral("p-launch"));
    QVERIFY(!path.isEmpty());
    {
        // The file itself: nothing deleted in it, and NULL written as NULL.
        QSqlDatabase file = openCraftedTemplate(path);
        // 'Old%' covers both p-old, which is deleted itself, and p-older, which merely hangs below
        // it.
        QCOMPARE(texts(column(file, QStringLiteral("select name from aiitems where name in "
                                                   "('Deleted task', 'Purged task', 'Old task') union all "
                                                   "select name from aiprojects where name like 'Old%'"))),
                 QStringList());
        // typeof() is an SQLite function and tells a stored NULL from an empty text. Three NULLs
        // give "nullnullnull"; a column written as '' would put "text" in its place.
        QCOMPARE(texts(column(file, QStringLiteral("select typeof(duration) || typeof(task_type) || "
                                                   "typeof(protectionlevel) from aiitems where uid = 't-nodur'"))),
                 QStringList{QStringLiteral("nullnullnull")});
    }
    // The test's own connection has to let go of the file before the import reads it.
    closeCraftedTemplate();
    DBHandler handler;
    // The same file goes in twice, once as a path and once as a file URL. Both forms must be
    // accepted, and the second import must not disturb the first.
    QVERIFY(handler.importProjectFromTemplateFile(QString(), path));
    QVERIFY(handler.importProjectFromTemplateFile(QString(), QUrl::fromLocalFile(path).toString()));

    QStringList copies = topLevelProjectsNamed(db, QStringLiteral("Launch"));
    // The original is a top project of the same name, so it is taken out before the copies are
    // counted.
    QVERIFY(copies.removeOne(QStringLiteral("p-launch")));
    QCOMPARE(copies.size(), 2);
    for (const QString &copy : copies) {
        // Read with liveOnly off: the copy must equal the live part of the source without any
        // filtering of its own.
        const QStringList snapshot = TreeSnapshot(db, false).of(copy);
        QCOMPARE(snapshot, original);
    }
    // The original and two copies of one file stand side by side here, so keeping any uid of the
    // template would show as a duplicate.
    QCOMPARE(duplicateUids(db), QStringList());
    // Each of the three names is found once, in the original. One more would mean that an import
    // brought a deleted task along.
    QCOMPARE(column(db, QStringLiteral("select count(*) from aiitems where name = 'Deleted task' "
                                       "or name = 'Purged task' or name = 'Old task'"))
                 .value(0)
                 .toInt(),
             1 + 1 + 1);
    // insertLibrary() gives its tasks no created_dt, so the condition picks the imported ones. A
    // single group means that deleted_flag is NULL in all of them, even in the copies of t-nodur,
    // whose own flag is 0.
    QCOMPARE(texts(column(db, QStringLiteral("select deleted_flag from aiitems where created_dt is not null "
                                             "group by deleted_flag"))),
             QStringList{QStringLiteral("<null>")});

    // Every row the imports inserted, and only those, is logged and queued once.
    const QStringList inserted = texts(column(db, QStringLiteral(
        "select 'aiprojects ' || uid from aiprojects where uid not like 'p-%' and uid not like 'GLOBAL%' "
        "union all select 'aikanbanstreams ' || uid from aikanbanstreams where uid not like 'l-%' "
        "union all select 'aiitems ' || uid from aiitems where uid not like 't-%' "
        "union all select 'aikanbanstreamsorting ' || uid from aikanbanstreamsorting where uid not like 'o-%' "
        "order by 1")));
    // Two imports with 3 projects, 3 lanes, 6 tasks and 3 order rows each make 30 rows.
    QCOMPARE(inserted.size(), 2 * (3 + 3 + 6 + 3));
    // Comparing whole lists also catches a row logged twice and an entry for a row that does not
    // exist. The same holds for the queue below.
    QCOMPARE(texts(column(db, QStringLiteral("select tablename || ' ' || uid from aisynclog "
                                             "where changetype = 'INSERT' order by 1"))),
             inserted);
    QCOMPARE(texts(column(db, QStringLiteral("select tablename || ' ' || uid from aisyncdispatch "
                                             "where action = 'INSERT' order by 1"))),
             inserted);
}

void TemplatesTest::exportedSubProjectIsTheTopOfItsTemplate_data()
{
    addEngineRows();
}

void TemplatesTest::exportedSubProjectIsTheTopOfItsTemplate()
{
    QFETCH(QString, engine);
    QSqlDatabase db = openSchema(engine);
    QVERIFY(insertLibrary(db));
    // Parent links from sync can loop; the export still ends, each project once.
    QVERIFY(KDDBHelper::runSQLOnDatabase(QStringLiteral("update aiprojects set super_uid = ? where uid = ?"), db,
                                         {QStringLiteral("p-drafts"), QStringLiteral("p-launch")}));
    // With the changed link, p-launch lies below p-drafts, which lies below p-docs, which still
    // names p-launch as its parent. The export starts at p-docs and comes back to it after two
    // steps.
    const QString path = exportLibrary(QStringLiteral("p-docs"));
    QVERIFY(!path.isEmpty());
    QSqlDatabase file = openCraftedTemplate(path);
    // The exported project loses its parent and gets an empty super_uid, although it has one in
    // the library. The id order shows that it is written after its sub-projects. The deleted p-old
    // stays out here as well.
    QCOMPARE(texts(column(file, QStringLiteral("select uid || ' under ' || coalesce(super_uid, '<null>') "
                                               "from aiprojects order by id"))),
             QStringList({QStringLiteral("p-drafts under p-docs"), QStringLiteral("p-launch under p-drafts"),
                          QStringLiteral("p-docs under ")}));
}

void TemplatesTest::exportFailsWithoutLeavingAFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("needsUnprivilegedUser");
    QTest::newRow("missing folder") << QStringLiteral("missing/Launch.ttb") << false;
    QTest::newRow("folder is a file") << QStringLiteral("plain-file/Launch.ttb") << false;
    // An export onto a file that exists must fail and leave that file as it was.
    QTest::newRow("template exists") << QStringLiteral("existing.ttb") << false;
    QTest::newRow("read-only folder") << QStringLiteral("read-only/Launch.ttb") << true;
}

void TemplatesTest::exportFailsWithoutLeavingAFile()
{
    QFETCH(QString, target);
    QFETCH(bool, needsUnprivilegedUser);
    // File permissions do not stop root, so for that user the export would succeed, and the row
    // says nothing.
    if (needsUnprivilegedUser && ::geteuid() == 0)
        QSKIP("root writes into read-only folders");
    QSqlDatabase db = openSchema(TestDatabase::sqlite());
    QVERIFY(insertLibrary(db));
    QDir dir(m_dir->path());
    QVERIFY(dir.mkdir(QStringLiteral("read-only")));
    // The owner may read and enter the folder but not write in it, so no file can be created
    // there.
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("read-only")), QFile::ReadOwner | QFile::ExeOwner));
    // One file stands where a folder is wanted, the other where the template should go. Both hold
    // "mine", which is compared after the failed export.
    for (const QString &name : {QStringLiteral("plain-file"), QStringLiteral("existing.ttb")}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("mine");
    }
    // Lists hidden files and subfolders too, so a temporary or half-written file beside the target
    // would be noticed.
    const auto listing = [&] {
        QStringList all;
        QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            all << it.next();
        return all;
    };
    const QStringList before = listing();

    QVERIFY(!DBHandler().exportProjectToTemplateFile(QStringLiteral("p-launch"), dir.filePath(target)));
    QCOMPARE(listing(), before);
    QFile existing(dir.filePath(QStringLiteral("existing.ttb")));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("mine"));
    QFile::setPermissions(dir.filePath(QStringLiteral("read-only")), QFile::ReadOwner | QFile::WriteOwner
                                                                          | QFile::ExeOwner);
}

void TemplatesTest::unknownBuiltInTemplateImportsNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("unknown") << QStringLiteral("No_Such_Template.ttb");
    // This name belongs to another language than the one set in the test, and it must not be found
    // through it.
    QTest::newRow("other language") << QStringLiteral("Umzug_2017-06-07.ttb");
    QTest::newRow("empty") << QString();
}

void TemplatesTest::unknownBuiltInTemplateImportsNothing()
{
    QFETCH(QString, name);
    // The setting is written before the import asks for the language. The value 1 goes with "en"
    // in the table of the built-in templates test.
    QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")).setValue(QStringLiteral("appLanguage"), 1);
    QSqlDatabase db = openSchema(TestDatabase::sqlite());
    const QVariantList projectsBefore = column(db, QStringLiteral("select uid from aiprojects order by uid"));

    QVERIFY(!DBHandler().importProjectFromIncludedTemplateFile(QString(), name));
    // A failed import adds no project, logs nothing and leaves no unpacked template* file in the
    // temporary folder.
    QCOMPARE(column(db, QStringLiteral("select uid from aiprojects order by uid")), projectsBefore);
    QCOMPARE(column(db, QStringLiteral("select count(*) from aisynclog")).value(0).toInt(), 0);
    QCOMPARE(QDir::temp().entryList(QStringList{QStringLiteral("template*")}), QStringList());
}

void TemplatesTest::foreignTemplateValuesStayPlainText_data()
{
    addEngineRows();
}

void TemplatesTest::foreignTemplateValuesStayPlainText()
{
    QFETCH(QString, engine);
    QSqlDatabase db = openSchema(engine);
    const QString path = m_dir->filePath(QStringLiteral("foreign.ttb"));
    // Pasted between quotes, this text would end the string, run a second statement and comment
    // out the rest. It must arrive unchanged as a name and as a note.
    const QString hostile = QStringLiteral("'); drop table aiitems; --");
    {
        QSqlDatabase file = openCraftedTemplate(path);
        // The application's own function makes the tables, so the file has the current format and
        // only its contents are unusual.
        DBHandler().createSQLiteTablesOnConnection(file);
        // The uids hold a quote as well, so finding the lanes, tasks and subtasks of a row depends
        // on the value being bound.
        QVERIFY(insertRow(file, QStringLiteral("aiprojects"),
                          {{"uid", "p'1"}, {"name", hostile}, {"super_uid", ""}, {"comment", "It's \"quoted\""},
                           {"viewsettings", "1); delete from aiprojects; --"}}));
        QVERIFY(insertRow(file, QStringLiteral("aikanbanstreams"),
                          {{"uid", "l'1"}, {"name", "Lane ' or 1=1 --"}, {"ASSOC_TYPE", "P"},
                           {"ASSOC_TARGET", "p'1"}}));
        QVERIFY(insertRow(file, QStringLiteral("aiitems"),
                          {{"uid", "t'1"}, {"name", "Bob's task"}, {"aiprojects_uid", "p'1"}, {"priority", 1},
                           {"flagged", 0}, {"comment", hostile}, {"kanban_uid", "l'1"}}));
        // Pasted between quotes, this name would be evaluated as an expression and stored with a
        // number in the middle. As a subtask of t'1 it also carries a reference with a quote.
        QVERIFY(insertRow(file, QStringLiteral("aiitems"),
                          {{"uid", "t'2"}, {"name", "x'||(select count(*) from aisynclog)||'"},
                           {"aiprojects_uid", "p'1"}, {"super_uid", "t'1"}, {"priority", 1}, {"flagged", 0}}));
    }
    closeCraftedTemplate();

    QVERIFY(DBHandler().importProjectFromTemplateFile(QString(), path));
    // The name is bound in this lookup too. If the import had altered it, the list would be empty
    // and value(0) an empty text.
    const QString project = topLevelProjectsNamed(db, hostile).value(0);
    QVERIFY(!project.isEmpty());
    QCOMPARE(texts(column(db, QStringLiteral("select comment || ' ' || viewsettings from aiprojects where uid = ?"),
                          {project})),
             QStringList{QStringLiteral("It's \"quoted\" 1); delete from aiprojects; --")});
    QCOMPARE(texts(column(db, QStringLiteral("select name from aikanbanstreams"))),
             QStringList{QStringLiteral("Lane ' or 1=1 --")});
    QCOMPARE(texts(column(db, QStringLiteral("select name || ' | ' || coalesce(comment, '<null>') "
                                             "from aiitems order by id"))),
             QStringList({QStringLiteral("Bob's task | '); drop table aiitems; --"),
                          QStringLiteral("x'||(select count(*) from aisynclog)||' | <null>")}));
    // Follows the subtask to its parent and the parent to its lane. One row means that the links
    // survived the change to new uids, although the old ones held quotes.
    QCOMPARE(column(db, QStringLiteral("select count(*) from aiitems i join aiitems s on i.super_uid = s.uid "
                                       "join aikanbanstreams k on s.kanban_uid = k.uid"))
                 .value(0)
                 .toInt(),
             1);
}

void TemplatesTest::namesOfATemplateArriveOnOneLine_data()
{
    addEngineRows();
}

// The names of a template's project, lane and tasks are one line, as
// typed names are; their notes keep their line breaks.
void TemplatesTest::namesOfATemplateArriveOnOneLine()
{
    QFETCH(QString, engine);
    QSqlDatabase db = openSchema(engine);
    const QString path = m_dir->filePath(QStringLiteral("lines.ttb"));
    // Holds both a CR LF pair and a lone LF, so a note whose line ends were made uniform would
    // differ.
    const QString note = QStringLiteral("first\r\nsecond\nthird");
    {
        QSqlDatabase file = openCraftedTemplate(path);
        DBHandler().createSQLiteTablesOnConnection(file);
        QVERIFY(insertRow(file, QStringLiteral("aiprojects"),
                          {{"uid", "p1"}, {"name", "Launch\nday"}, {"super_uid", ""}, {"comment", note}}));
        QVERIFY(insertRow(file, QStringLiteral("aikanbanstreams"),
                          {{"uid", "l1"}, {"name", "To\tdo"}, {"ASSOC_TYPE", "P"}, {"ASSOC_TARGET", "p1"}}));
        // The CR LF becomes one blank between the words, not two. The paragraph separator and the
        // control character at the end together leave one more, hence "Buy milk " with a trailing
        // blank before the bar in the expected text.
        QVERIFY(insertRow(file, QStringLiteral("aiitems"),
                          {{"uid", "t1"}, {"name", QStringLiteral("Buy\r\nmilk") + QChar(0x2029) + "\x7f"},
                           {"aiprojects_uid", "p1"}, {"priority", 1}, {"flagged", 0}, {"comment", note}}));
    }
    closeCraftedTemplate();

    QVERIFY(DBHandler().importProjectFromTemplateFile(QString(), path));
    // Finding the project under "Launch day" is itself the check that its line break became a
    // blank.
    const QString project = topLevelProjectsNamed(db, QStringLiteral("Launch day")).value(0);
    QVERIFY(!project.isEmpty());
    QCOMPARE(texts(column(db, QStringLiteral("select comment from aiprojects where uid = ?"), {project})),
             QStringList{note});
    QCOMPARE(texts(column(db, QStringLiteral("select name from aikanbanstreams"))), QStringList{"To do"});
    QCOMPARE(texts(column(db, QStringLiteral("select name || '|' || comment from aiitems"))),
             QStringList{"Buy milk |" + note});
}

void TemplatesTest::richNotesOfATemplateAreStoredClean_data()
{
    addEngineRows();
}

// A template may come from anyone: its HTML notes lose what would load or
// run something; a plain note is no HTML and stays as it came.
void TemplatesTest::richNotesOfATemplateAreStoredClean()
{
    QFETCH(QString, engine);
    QSqlDatabase db = openSchema(engine);
    const QString path = m_dir->filePath(QStringLiteral("shared.ttb"));
    // Three things that would load or run something: an image from a server, a script link and an
    // image from the local disk.
    const QString hostile = QStringLiteral("<p>Plan<img src=\"https://t.example/p.gif\" width=\"1\" height=\"1\">"
                                           "<a href=\"javascript:x()\">go</a><img src=\"file:///etc/passwd\"></p>");
    {
        QSqlDatabase file = openCraftedTemplate(path);
        DBHandler().createSQLiteTablesOnConnection(file);
        QVERIFY(insertRow(file, QStringLiteral("aiprojects"), {{"uid", "p1"}, {"name", "Shared"}, {"super_uid", ""}}));
        // The same note goes in twice. With "1" in delegatedto a task's note is treated as HTML,
        // with "0" as plain text.
        for (const char *flag : {"1", "0"}) {
            QVERIFY(insertRow(file, QStringLiteral("aiitems"),
                              {{"uid", QStringLiteral("t") + flag}, {"name", QStringLiteral("Task ") + flag},
                               {"aiprojects_uid", "p1"}, {"priority", 1}, {"flagged", 0}, {"delegatedto", flag},
                               {"comment", hostile}}));
        }
    }
    closeCraftedTemplate();

    QVERIFY(DBHandler().importProjectFromTemplateFile(QString(), path));
    // Both src attributes and the href are gone; the tags themselves, the width and height and the
    // text between them stay.
    QCOMPARE(texts(column(db, QStringLiteral("select comment from aiitems where name = ?"), {"Task 1"})),
             QStringList{QStringLiteral("<p>Plan<img width=\"1\" height=\"1\"><a>go</a><img></p>")});
    QCOMPARE(texts(column(db, QStringLiteral("select comment from aiitems where name = ?"), {"Task 0"})),
             QStringList{hostile});
}

void TemplatesTest::rowThatCannotBeWrittenKeepsNothing()
{
    QSqlDatabase db = openSchema(TestDatabase::sqlite());
    QVERIFY(insertLibrary(db));
    const QString path = exportLibrary(QStringLiteral("p-launch"));
    QVERIFY(!path.isEmpty());
    // The trigger refuses the one row named "Done task" and so breaks the import in the middle. It
    // has to come after insertLibrary(), which inserts a task of that very name.
    QSqlQuery refuse(db);
    QVERIFY(refuse.exec(QStringLiteral("create trigger refuse before insert on aiitems when new.name = 'Done task' "
                                       "begin select raise(abort, 'refused'); end")));
    // Covers the log and the queue besides the four tables of the template, since entries for rows
    // taken back would announce changes that never happened.
    const QString counts = QStringLiteral(
        "select count(*) from aiprojects union all select count(*) from aikanbanstreams union all "
        "select count(*) from aiitems union all select count(*) from aikanbanstreamsorting union all "
        "select count(*) from aisynclog union all select count(*) from aisyncdispatch");
    const QVariantList before = column(db, counts);

    QVERIFY(!DBHandler().importProjectFromTemplateFile(QString(), path));
    QCOMPARE(column(db, counts), before);
}

void TemplatesTest::importGoesBelowItsTarget_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("imports");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray name = engine.toLatin1();
        // The pointer refers into the byte array above, which therefore has to be a named
        // variable; the bytes of a temporary would be gone by the next line.
        const char *e = name.constData();
        QTest::addRow("%s top level", e) << engine << QString() << true;
        QTest::addRow("%s below a project", e) << engine << QStringLiteral("p-other") << true;
        QTest::addRow("%s below a sub-project", e) << engine << QStringLiteral("p-drafts") << true;
        QTest::addRow("%s unknown project", e) << engine << QStringLiteral("p-nowhere") << false;
        // p-old exists but is flagged deleted, so it is refused just like a uid that does not
        // exist.
        QTest::addRow("%s project in the trash", e) << engine << QStringLiteral("p-old") << false;
        // The Inbox is a built-in project that exists in the library, yet it cannot take a
        // template below it.
        QTest::addRow("%s the Inbox", e) << engine << QStringLiteral("GLOBAL INBOX") << false;
    }
}

// The template's top project goes below the project the caller names, with
// its own tree below it as exported; a target that is no live project of
// the library imports nothing at all.
void TemplatesTest::importGoesBelowItsTarget()
{
    QFETCH(QString, engine);
    QFETCH(QString, target);
    QFETCH(bool, imports);
    QSqlDatabase db = openSchema(engine);
    QVERIFY(insertLibrary(db));
    const QStringList original = TreeSnapshot(db, true).of(QStringLiteral("p-launch"));
    const QString path = exportLibrary(QStringLiteral("p-launch"));
    QVERIFY(!path.isEmpty());
    // Taken after the export and right before the import, so a difference can only come from the
    // import.
    const QStringList before = everyRow(db);

    QCOMPARE(DBHandler().importProjectFromTemplateFile(target, path), imports);

    // A refused target must leave every table as it was, log and queue included. The checks below
    // need a copy, so the test ends here.
    if (!imports) {
        QCOMPARE(everyRow(db), before);
        return;
    }
    // Looks at any level and not just at the top, since the copy may have been put below another
    // project.
    const QStringList copies = texts(column(
        db, QStringLiteral("select uid from aiprojects where name = 'Launch' and uid <> 'p-launch'")));
    QCOMPARE(copies.size(), 1);
    // A top project may have a null or an empty parent; coalesce() makes both equal to the empty
    // target of the "top level" row.
    QCOMPARE(texts(column(db, QStringLiteral("select coalesce(super_uid, '') from aiprojects where uid = ?"),
                          {copies.first()})),
             QStringList{target});
    // The snapshot starts at the copy, so its paths begin with "Launch" wherever the copy was put,
    // and the same lines are expected for each target.
    QCOMPARE(TreeSnapshot(db, false).of(copies.first()), original);
}

void TemplatesTest::onlyATemplateFileImports_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("imports");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray name = engine.toLatin1();
        const char *e = name.constData();
        QTest::addRow("%s template", e) << engine << QStringLiteral("template") << true;
        QTest::addRow("%s text file", e) << engine << QStringLiteral("text") << false;
        QTest::addRow("%s empty file", e) << engine << QStringLiteral("empty") << false;
        QTest::addRow("%s database without template tables", e)
            << engine << QStringLiteral("other database") << false;
        QTest::addRow("%s missing file", e) << engine << QStringLiteral("missing") << false;
    }
}

void TemplatesTest::onlyATemplateFileImports()
{
    QFETCH(QString, engine);
    QFETCH(QString, source);
    QFETCH(bool, imports);
    QSqlDatabase db = openSchema(engine);
    QVERIFY(insertLibrary(db));
    const QString path = m_dir->filePath(QStringLiteral("some.ttb"));
    if (source == QLatin1String("template")) {
        QVERIFY(DBHandler().exportProjectToTemplateFile(QStringLiteral("p-launch"), path));
    } else if (source == QLatin1String("other database")) {
        // A valid SQLite file that even holds the uid and name of the project, but in a table no
        // template has. Being able to open it must not be enough.
        QSqlQuery query(openCraftedTemplate(path));
        QVERIFY(query.exec(QStringLiteral("create table notes (uid text, name text)")));
        QVERIFY(query.exec(QStringLiteral("insert into notes values ('p-launch', 'Launch')")));
        // Ends the statement, so that it holds nothing of the file when the connection is closed.
        query.clear();
        closeCraftedTemplate();
    } else if (source != QLatin1String("missing")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // SQLite opens an empty file as a database without tables, so this case cannot be caught
        // by a failing open alone.
        file.write(source == QLatin1String("text") ? QByteArray("Not a template at all\n") : QByteArray());
    }
    // Both states are taken before the import, which may change neither the file nor, when it
    // fails, the library.
    const QByteArray fileBefore = fileBytes(path);
    const QStringList before = everyRow(db);

    QCOMPARE(DBHandler().importProjectFromTemplateFile(QString(), path), imports);
    // The original counts as one, so a successful import gives two projects of that name.
    QCOMPARE(topLevelProjectsNamed(db, QStringLiteral("Launch")).size(), imports ? 2 : 1);
    if (!imports)
        QCOMPARE(everyRow(db), before);
    QCOMPARE(fileBytes(path), fileBefore);
    // SQLite creates a missing file when it opens one for writing. The import must not leave such
    // an empty file behind at a mistyped path.
    QCOMPARE(QFileInfo::exists(path), source != QLatin1String("missing"));
}

void TemplatesTest::olderTemplateWithoutLanesKeepsNullsAndSkipsDeletedTasks_data()
{
    addEngineRows();
}

void TemplatesTest::olderTemplateWithoutLanesKeepsNullsAndSkipsDeletedTasks()
{
    QFETCH(QString, engine);
    QSqlDatabase db = openSchema(engine);
    const QString path = m_dir->filePath(QStringLiteral("older.ttb"));
    {
        // The older format: no lanes, no review date, defaults or icons on
        // projects, and NULL written as the empty text.
        QSqlDatabase file = openCraftedTemplate(path);
        QSqlQuery query(file);
        // The tables are written out here because the application's own function would add the
        // newer columns, and the import has to cope without them.
        QVERIFY(query.exec(QStringLiteral(
            "create table aiprojects (id integer primary key autoincrement, uid varchar(200), name varchar(255), "
            "super_uid varchar(200), type character(1), colorder integer, deleted_flag integer, "
            "viewsettings varchar(80), comment text, priority integer, flagged integer, category integer, "
            "delegatedto varchar(255), task_type integer, task_priority integer, task_owner varchar(255), "
            "task_protectionlevel int, informonprogress varchar(255), protectionlevel int, status integer, "
            "runstatus integer, start_dt datetime, end_dt datetime, publish_flag char(4))")));
        // priority and flagged are not null, but an empty text is not NULL, so the rows below are
        // accepted with '' in them.
        QVERIFY(query.exec(QStringLiteral(
            "create table aiitems (id integer primary key autoincrement, uid varchar(200), "
            "aiprojects_uid varchar(200), name varchar(255), priority integer not null default 1, "
            "start_dt datetime, end_dt datetime, review_dt datetime, repeat varchar(20), duration number(9,2), "
            "completed_dt datetime, flagged integer not null default 0, category integer, "
            "delegatedto varchar(255), consulted varchar(255), informonprogress varchar(255), "
            "progresspercent int, type character(1), super_uid varchar(200), location varchar(255), "
            "task_type integer, task_owner varchar(255), task text, deleted_flag integer, url varchar(1024), "
            "comment text, protectionlevel int, created_dt datetime, deleted_dt datetime, "
            "repeat_super_uid varchar(200), repeat_dt datetime)")));
        // SQLite keeps a text that is no number as it is, even in an integer column, so these
        // fields really hold '' in the file.
        QVERIFY(insertRow(file, QStringLiteral("aiprojects"),
                          {{"uid", "p1"}, {"name", "Garden"}, {"super_uid", ""}, {"colorder", ""},
                           {"task_protectionlevel", ""}, {"status", ""}, {"start_dt", ""}, {"comment", ""}}));
        // t1 is a plain task, t2 its subtask and the only one with a duration, and t3 is flagged
        // deleted and must not arrive.
        for (const QString &uid : {QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("t3")}) {
            QVERIFY(insertRow(file, QStringLiteral("aiitems"),
                              {{"uid", uid}, {"name", "Task " + uid}, {"aiprojects_uid", "p1"}, {"priority", ""},
                               {"flagged", ""}, {"duration", uid == "t2" ? QVariant("45") : QVariant("")},
                               {"task_type", ""}, {"protectionlevel", ""}, {"start_dt", ""},
                               {"super_uid", uid == "t2" ? "t1" : ""}, {"repeat_super_uid", ""},
                               {"deleted_flag", uid == "t3" ? "1" : ""}}));
        }
    }
    closeCraftedTemplate();

    QVERIFY(DBHandler().importProjectFromTemplateFile(QString(), path));
    const QString project = topLevelProjectsNamed(db, QStringLiteral("Garden")).value(0);
    // The -1 and "<null>" stand for NULL, so the empty texts have become NULL in the library. The
    // 0 at the end is defaults_behaviour, a column the older file does not have.
    QCOMPARE(texts(column(db, QStringLiteral("select coalesce(colorder, -1) || ' ' || "
                                             "coalesce(task_protectionlevel, -1) || ' ' || coalesce(status, -1) || "
                                             "' ' || coalesce(start_dt, '<null>') || ' ' || defaults_behaviour "
                                             "from aiprojects where uid = ?"),
                          {project})),
             QStringList{QStringLiteral("-1 -1 -1 <null> 0")});
    // In t1 the empty priority and flag fall back to 1 and 0, while its duration, type and
    // protection level are NULL. t2 keeps its 45, given as text in the file; the cast makes it
    // print alike on both engines. kanban_uid is NULL, as there are no lanes.
    QCOMPARE(texts(column(db, QStringLiteral("select name || ': ' || priority || ' ' || flagged || ' ' || "
                                             "coalesce(cast(duration as integer), -1) || ' ' || "
                                             "coalesce(task_type, -1) || ' ' || coalesce(protectionlevel, -1) || "
                                             "' ' || coalesce(start_dt, '<null>') || ' ' || "
                                             "coalesce(kanban_uid, '<null>') || ' ' || "
                                             "coalesce(deleted_flag, -1) from aiitems order by name"))),
             QStringList({QStringLiteral("Task t1: 1 0 -1 -1 -1 <null> <null> -1"),
                          QStringLiteral("Task t2: 1 0 45 -1 -1 <null> <null> -1")}));
    // The empty super_uid of t1 made it a top task, and t2 must still hang below it under its new
    // uid.
    QCOMPARE(column(db, QStringLiteral("select count(*) from aiitems i join aiitems s on i.super_uid = s.uid "
                                       "where i.name = 'Task t2' and s.name = 'Task t1'"))
                 .value(0)
                 .toInt(),
             1);
}

void TemplatesTest::builtInTemplatesImportAsTheirSourcesSay_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("appLanguage");
    QTest::addColumn<QString>("language");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::addRow("%s en", qPrintable(engine)) << engine << 1 << QStringLiteral("en");
        QTest::addRow("%s de", qPrintable(engine)) << engine << 2 << QStringLiteral("de");
        QTest::addRow("%s fr", qPrintable(engine)) << engine << 3 << QStringLiteral("fr");
    }
}

void TemplatesTest::builtInTemplatesImportAsTheirSourcesSay()
{
    QFETCH(QString, engine);
    QFETCH(int, appLanguage);
    QFETCH(QString, language);
    // Set before the list of templates is read, because the folder of templates depends on the
    // language.
    QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"))
        .setValue(QStringLiteral("appLanguage"), appLanguage);
    QSqlDatabase db = openSchema(engine);

    QHash<QString, QJsonObject> sources;
    // TOLLIBAR_TEMPLATE_SOURCES has to be defined by the build as a string literal, since it is
    // joined with "/" at compile time.
    const QDir sourceDir(QStringLiteral(TOLLIBAR_TEMPLATE_SOURCES "/") + language);
    for (const QString &name : sourceDir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        const QJsonObject source = readJson(sourceDir.filePath(name));
        sources.insert(source.value("uid").toString(), source);
    }
    const QVector<QHash<QString, QString>> listed =
        readTemplateList(KDDBHelper::getFileFromProjectTemplateFolder(QStringLiteral("Templates.plist")));
    // With equal numbers, and each listed uid looked up below, a template without a source or a
    // source without a template is noticed. An unknown uid would give an empty object, whose title
    // does not match.
    QCOMPARE(listed.size(), sources.size());

    for (const QHash<QString, QString> &entry : listed) {
        const QJsonObject source = sources.value(entry.value("uid"));
        QCOMPARE(entry.value("title"), source.value("title").toString());
        QCOMPARE(entry.value("image"), QStringLiteral("ProjectTemplate"));
        QVERIFY2(DBHandler().importProjectFromIncludedTemplateFile(QString(), entry.value("template")),
                 qPrintable(entry.value("template")));
        const QJsonObject project = source.value("project").toObject();
        // All templates of a language go into the same library, and value(0) is the oldest top
        // project of the name. The project names must therefore differ from one template to the
        // next.
        const QString top = topLevelProjectsNamed(db, project.value("name").toString()).value(0);
        QVERIFY(!top.isEmpty());
        QMap<QString, int> expected;
        countSourceTasks(project, &expected);
        QMap<QString, int> imported;
        // The top project goes in front of its sub-projects, so tasks directly below it are
        // counted as well.
        for (const QString &uid : QStringList{top} + ProjectListModel::getSubprojectUIDListForProjectUID(top, db)) {
            const QString name = column(db, QStringLiteral("select name from aiprojects where uid = ?"), {uid})
                                     .value(0)
                                     .toString();
            imported.insert(name, column(db, QStringLiteral("select count(*) from aiitems where aiprojects_uid = ?"),
                                         {uid})
                                      .value(0)
                                      .toInt());
        }
        // Compares names and numbers at once: a missing project, an extra one or a lost subtask
        // makes the maps differ.
        QCOMPARE(imported, expected);
        // The list of swim lanes has one entry more than the lanes in the source, hence the 1
        // taken off.
        QCOMPARE(ProjectListModel::getSwimLaneUIDListForProjectUID(top, db).size() - 1,
                 project.value("lanes").toArray().size());
    }
    // Checked after the last import, when the trees of all the templates share one library.
    QCOMPARE(duplicateUids(db), QStringList());
    QCOMPARE(m_dialogs->shownMessages.size(), 0);
    QCOMPARE(QDir::temp().entryList(QStringList{QStringLiteral("template*")}), QStringList());
}

void TemplatesTest::templateNamesBecomeSafeFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << QStringLiteral("Moving") << QStringLiteral("Moving.ttb");
    // An extension the user typed is taken off whatever its case, so the result does not end in
    // two.
    QTest::newRow("with extension") << QStringLiteral("Moving.TTB") << QStringLiteral("Moving.ttb");
    QTest::newRow("quote") << QStringLiteral("Bob's plan") << QStringLiteral("Bob's plan.ttb");
    // Slashes become "_" first, which gives ".._.._.config_evil"; then the dots at the start go,
    // and "_.._.config_evil" is left. It is one file name that leads to no other folder.
    QTest::newRow("climbing out") << QStringLiteral("../../.config/evil") << QStringLiteral("_.._.config_evil.ttb");
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << QStringLiteral("_etc_passwd.ttb");
    QTest::newRow("backslash") << QStringLiteral("..\\win") << QStringLiteral("_win.ttb");
    // Once the dots are gone nothing is left, and the fallback name takes over, as it does for an
    // empty name.
    QTest::newRow("dot dot") << QStringLiteral("..") << QStringLiteral("Template.ttb");
    QTest::newRow("empty") << QString() << QStringLiteral("Template.ttb");
    // Blanks and dots are taken off at both ends, so no hidden file results.
    QTest::newRow("hidden") << QStringLiteral(" .hidden. ") << QStringLiteral("hidden.ttb");
    // Each control character becomes one "_", the last one included.
    QTest::newRow("control") << QStringLiteral("a\tb\nc\x7f") << QStringLiteral("a_b_c_.ttb");
    QTest::newRow("reserved") << QStringLiteral("a<b>c:d\"e|f?g*") << QStringLiteral("a_b_c_d_e_f_g_.ttb");
    QTest::newRow("unicode") << QStringLiteral("Déménagement 🚚") << QStringLiteral("Déménagement 🚚.ttb");
    // The limit is 100 characters before the extension: 150 of them are cut to 100, and ".ttb" is
    // then added.
    QTest::newRow("long") << QString(150, QChar(0x00e9)) << QString(100, QChar(0x00e9)) + QStringLiteral(".ttb");
    // An emoji like this takes two QChars, so 60 of them are 120 long. Cutting at 100 leaves 50
    // whole ones; a cut through the middle of a pair would leave half a character.
    QTest::newRow("long emoji") << QStringLiteral("🚚").repeated(60)
                                << QStringLiteral("🚚").repeated(50) + QStringLiteral(".ttb");
}

void TemplatesTest::templateNamesBecomeSafeFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QCOMPARE(KDDBHelper::templateFileNameForName(name), fileName);
    // The path carries the plain name as long as no file of that name is in the folder; the next
    // test shows what happens otherwise.
    const QString path = KDDBHelper::newUserTemplateFilePath(name);
    // The parent folder must be exactly the user's template folder, so a name with separators in
    // it cannot lead elsewhere.
    QCOMPARE(QFileInfo(path).absolutePath(), QDir(KDDBHelper::getUDFTemplatePath()).absolutePath());
    QCOMPARE(QFileInfo(path).fileName(), fileName);
}

void TemplatesTest::newUserTemplatePathNeverReplacesAFile()
{
    QSqlDatabase db = openSchema(TestDatabase::sqlite());
    QVERIFY(insertLibrary(db));
    // The export does not create a missing folder, as the failing exports above show, so the
    // folder has to be there first.
    QVERIFY(QDir().mkpath(KDDBHelper::getUDFTemplatePath()));
    QStringList written;
    // Each round must write its file before the next path is asked for, since the number depends
    // on the files already present: Launch.ttb, then Launch_0.ttb, then Launch_1.ttb.
    for (int i = 0; i < 3; ++i) {
        const QString path = KDDBHelper::newUserTemplateFilePath(QStringLiteral("Launch"));
        QVERIFY(DBHandler().exportProjectToTemplateFile(QStringLiteral("p-launch"), path));
        written << QFileInfo(path).fileName();
    }
    QCOMPARE(written, QStringList({QStringLiteral("Launch.ttb"), QStringLiteral("Launch_0.ttb"),
                                   QStringLiteral("Launch_1.ttb")}));
    written.sort();
    // The folder must hold these three files and nothing else, hidden ones included, so it has to
    // be empty when the test starts.
    QCOMPARE(QDir(KDDBHelper::getUDFTemplatePath()).entryList(QDir::Files | QDir::Hidden, QDir::Name), written);
}

void TemplatesTest::unreadableTemplateFileShowsErrorAndGivesEmptyText_data()
{
    // Selects the function under test: 0 for the project template folder, 1 for the export
    // templates, 2 for a file given by its full path.
    QTest::addColumn<int>("reader");
    QTest::addColumn<QString>("informativeStart");
    QTest::newRow("project template folder") << 0 << QString();
    QTest::newRow("export template folder") << 1 << QString();
    QTest::newRow("user's report template") << 2 << QStringLiteral("OPEN TEMPLATE FILE: ");
}

void TemplatesTest::unreadableTemplateFileShowsErrorAndGivesEmptyText()
{
    QFETCH(int, reader);
    QFETCH(QString, informativeStart);
    const QString missing = QStringLiteral("Missing.html");
    const QString text = reader == 0   ? KDDBHelper::getFileFromProjectTemplateFolder(missing)
                         : reader == 1 ? KDDBHelper::getContentsOfExportTemplate(missing)
                                       : KDDBHelper::getContentsOfUDTFile(m_dir->filePath(missing));
    QVERIFY(text.isEmpty());
    // One failed read shows one message. init() has cleared the list, so nothing from an earlier
    // row is counted.
    QCOMPARE(m_dialogs->shownMessages.size(), 1);
    const MessageDialogRequest shown = m_dialogs->shownMessages.first();
    QCOMPARE(shown.windowTitle, QStringLiteral("Error"));
    QCOMPARE(shown.text, QStringLiteral("Error"));
    QCOMPARE(shown.confirmButton, QStringLiteral("Close"));
    // For the first two readers the expected start is empty, which each text fulfils; the line
    // checks something for the third alone.
    QVERIFY(shown.informativeText.startsWith(informativeStart));
    // After the fixed start there has to be a reason, so a bare heading is not enough.
    QVERIFY(!shown.informativeText.mid(informativeStart.size()).isEmpty());
    // Compares two truth values: the message must end with the file name for reader 0 and must not
    // do so for the other two.
    QCOMPARE(shown.informativeText.endsWith(QStringLiteral(" for ") + missing), reader == 0);
}

QTEST_GUILESS_MAIN(TemplatesTest)
#include "tst_templates.moc"
