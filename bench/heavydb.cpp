/*
 * Fills a database with made-up projects, contexts, tasks, links and attachments that follow from
 * a seed and an anchor day. Generator writes table after table and keeps the uids it wrote, so
 * that later rows can refer to earlier ones; RowWriter fits each row to the columns its table has.
 * All draws come from one random sequence, so adding, dropping or reordering a draw changes what
 * is generated after it. For the version-1 form a reduced schema is created first, then the same
 * Generator runs with the older date and duration texts.
 */
#include "bench/heavydb.h"

#include "data/db/dbhandler.h"
#include "data/values/kdhelper.h"
#include "data/db/sqldialect.h"
#include "data/db/sqltransaction.h"

#include <QFile>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVector>

#include <random>

namespace {

// Tasks outside the generated projects carry this project uid; writeProjects() writes no row for
// it.
const QString kInbox = QStringLiteral("GLOBAL INBOX");

// One prepared insert for one table. Columns the table lacks (an older
// schema) are left out, so one row shape serves every stored form.
class RowWriter
{
public:
    RowWriter(QSqlDatabase db, const QString &table, const QStringList &columns)
        : m_query(db)
    {
        const QStringList present = SqlDialect::columnsOf(db, table);
        QStringList used;
        // m_used keeps the positions of the columns that exist. For columns a, b, c and a table
        // without b it becomes {0, 2}, and the statement reads "(a,c) values (?,?)".
        for (int i = 0; i < columns.size(); ++i) {
            if (present.contains(columns.at(i), Qt::CaseInsensitive)) {
                m_used << i;
                used << columns.at(i);
            }
        }
        const QString marks = QStringLiteral("?,").repeated(used.size()).chopped(1);
        // The constructor cannot return a failure, so it is kept in m_ok and comes out as false
        // from write().
        m_ok = m_query.prepare(
            QStringLiteral("insert into %1 (%2) values (%3)").arg(table, used.join(QLatin1Char(',')), marks));
        if (!m_ok)
            qWarning("heavy database: cannot prepare %s: %s", qPrintable(table),
                     qPrintable(m_query.lastError().text()));
    }

    // Values in the order of the columns given to the constructor.
    bool write(const QVariantList &values)
    {
        // The list needs a value for every constructor column, also for those the table lacks,
        // since it is read by original position: with m_used {0, 2}, placeholder 1 takes
        // values.at(2).
        for (int i = 0; i < m_used.size(); ++i)
            m_query.bindValue(i, values.at(m_used.at(i)));
        if (m_ok && m_query.exec())
            return true;
        qWarning("heavy database: insert failed: %s", qPrintable(m_query.lastError().text()));
        return false;
    }

private:
    QSqlQuery m_query;
    QVector<int> m_used;
    bool m_ok = false;
};

// One object serves one run(): the uid lists and the uid counter start empty and are not reset.
class Generator
{
public:
    // Without a valid anchor the dates hang on today's midnight in UTC, so the same seed gives
    // other dates on another day. Pass an anchor where the dates must repeat too.
    Generator(QSqlDatabase db, quint32 seed, const HeavyUserDatabase::Sizes &sizes, const QDateTime &anchor,
              bool version1)
        : m_db(db)
        , m_random(seed)
        , m_sizes(sizes)
        , m_anchor(anchor.isValid() ? anchor.toUTC()
                                    : QDateTime(QDateTime::currentDateTimeUtc().date(), QTime(0, 0), Qt::UTC))
        , m_version1(version1)
    {
    }

    // The order matters twice: tasks need the project uids, links need tasks and contexts,
    // attachments need tasks; and it fixes the sequence of draws. The first failure ends the
    // chain, so commit() is not reached.
    bool run()
    {
        SqlTransaction transaction(m_db);
        return transaction.isActive() && writeProjects() && writeContexts() && writeTasks() && writeContextLinks()
               && writeAttachments() && transaction.commit();
    }

private:
    // The standard fixes mt19937's output but not the distributions, so the
    // draws are made here to give the same database everywhere.
    int uniform(int low, int high) { return low + int(m_random() % quint32(high - low + 1)); }
    // True for draws below percent: chance(8) holds for 0 to 7 out of 0 to 99. It uses up one draw
    // whatever the percentage.
    bool chance(int percent) { return uniform(0, 99) < percent; }
    // The container must not be empty: uniform(0, -1) would take a remainder by zero.
    template <typename Container>
    auto pick(const Container &values) -> decltype(values.at(0))
    {
        return values.at(uniform(0, values.size() - 1));
    }
    // Fisher-Yates from the back: each place swaps with itself or an earlier one. std::shuffle
    // would not do, as its result may differ between standard libraries.
    template <typename T>
    void shuffle(QVector<T> &values)
    {
        for (int i = values.size() - 1; i > 0; --i)
            std::swap(values[i], values[uniform(0, i)]);
    }

    // Uids in the program's form, from a fixed clock so they repeat.
    QString nextUid()
    {
        // The counter runs on through all tables and moves the clock by 7 ms a uid, so no two rows
        // share one. The first is "2019-01-01 09:00:00 007 +0000/heavyuser".
        static const qint64 base = QDateTime(QDate(2019, 1, 1), QTime(9, 0), Qt::UTC).toMSecsSinceEpoch();
        return QDateTime::fromMSecsSinceEpoch(base + (++m_uidCounter) * 7, Qt::UTC)
                   .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss zzz +0000/"))
               + QStringLiteral("heavyuser");
    }

    // A whole minute between 7 and 19 hours after the anchor's time of day, both ends included;
    // with an anchor at midnight, 07:00 to 19:00 UTC.
    QDateTime dayAround(int fromDays, int toDays)
    {
        return m_anchor.addDays(uniform(fromDays, toDays)).addSecs(uniform(7 * 60, 19 * 60) * 60);
    }

    // Stored date text; the first form wrote the wall clock with or without
    // an offset.
    QString stored(const QDateTime &utc)
    {
        // The current form returns before any draw, while the first form draws once or twice for
        // each date. The same seed therefore gives different rows in the two forms.
        if (!m_version1)
            return KDHelper::dateTimeToSQLString(utc);
        static const QVector<int> offsets{0, 120, 60, -300, 330, -210};
        const QString wallClock = QStringLiteral("yyyy-MM-dd HH:mm:ss");
        if (chance(50))
            return utc.toString(wallClock);
        // The clock is shifted by the offset that is then written, so both together still name the
        // same instant: 12:00 UTC with -210 becomes "08:30:00 -0330". The sign is written apart
        // because hours and minutes are taken from the absolute value.
        const int minutes = pick(offsets);
        const QString sign = minutes < 0 ? QStringLiteral("-") : QStringLiteral("+");
        return utc.addSecs(minutes * 60).toString(wallClock)
               + QStringLiteral(" %1%2%3")
                     .arg(sign)
                     .arg(qAbs(minutes) / 60, 2, 10, QLatin1Char('0'))
                     .arg(qAbs(minutes) % 60, 2, 10, QLatin1Char('0'));
    }

    // Unlike maybe(), this draws the date only when the chance holds; a null QVariant is stored as
    // NULL.
    QVariant maybeDate(int percent, int fromDays, int toDays)
    {
        return chance(percent) ? QVariant(stored(dayAround(fromDays, toDays))) : QVariant();
    }

    // The value is worked out before the call, so its own draws are used up even when it is
    // dropped, as in maybe(20, note(i)).
    QVariant maybe(int percent, const QVariant &value) { return chance(percent) ? value : QVariant(); }

    QVariant duration()
    {
        if (!chance(35))
            return QVariant();
        // Quarter hours from 15 to 720 minutes, stored as a number or, in the first form, as text.
        const int minutes = uniform(1, 48) * 15;
        return m_version1 ? QVariant(KDHelper::minutesToDurationString(minutes)) : QVariant(minutes);
    }

    // One of four pattern texts, each equally likely, with numbers padded to two digits: for
    // example "d03", "w02:0100100", "m01:0:15" or "y01:2:11:04".
    QString repeatPattern()
    {
        const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
        switch (uniform(0, 3)) {
        case 0:
            return QLatin1Char('d') + two(uniform(1, 7));
        case 1: {
            QString flags;
            for (int day = 0; day < 7; ++day)
                flags += chance(30) ? QLatin1Char('1') : QLatin1Char('0');
            // Seven draws at 30 percent can all give 0; setting one place afterwards makes sure
            // that at least one flag is 1.
            flags[uniform(0, 6)] = QLatin1Char('1');
            return QLatin1Char('w') + two(uniform(1, 3)) + QLatin1Char(':') + flags;
        }
        case 2: {
            const int c = uniform(0, 5);
            // The middle number decides the range of the last one: 0 to 30 after a 0, otherwise 0
            // to 6.
            return QStringLiteral("m%1:%2:%3").arg(two(uniform(1, 6))).arg(c).arg(two(c ? uniform(0, 6) : uniform(0, 30)));
        }
        default: {
            const int c = uniform(0, 5);
            return QStringLiteral("y%1:%2:%3:%4")
                .arg(two(uniform(1, 2)))
                .arg(c)
                .arg(two(uniform(0, 11)))
                .arg(two(c ? uniform(0, 6) : uniform(0, 27)));
        }
        }
    }

    // Draws a sentence count and then one number per sentence, so each call moves the random
    // sequence on by two to nine draws.
    QString note(int index)
    {
        QString text = QStringLiteral("Notes for item %1.").arg(index);
        const int sentences = uniform(1, 8);
        for (int i = 0; i < sentences; ++i)
            text += QStringLiteral(" Follow up on point %1 with the team and record the outcome.").arg(uniform(1, 99));
        return text;
    }

    bool writeProjects()
    {
        RowWriter writer(m_db, QStringLiteral("aiprojects"),
                         {"uid", "name", "super_uid", "category", "colorder", "deleted_flag", "deleted_dt",
                          "comment", "priority", "flagged", "status", "runstatus", "protectionlevel", "review_dt",
                          "start_dt", "end_dt", "created_dt", "modified_dt"});
        // Runs in step with m_projectUids: entry i is the nesting level of project i.
        QVector<int> depth;
        for (int i = 0; i < m_sizes.projects; ++i) {
            QVariant super;
            int level = 0;
            if (i >= m_sizes.projects / 10 && chance(70)) {
                const int parent = uniform(0, i - 1);
                // Parents come from the projects already written, so no cycle can arise. Below a
                // parent at level 4 nothing is nested; such a project stays at the top, which
                // limits the tree to levels 0 to 4.
                if (depth.at(parent) < 4) {
                    super = m_projectUids.at(parent);
                    level = depth.at(parent) + 1;
                }
            }
            const int kind = uniform(0, 99);
            // Of the 100 values of kind, 8 give category 1, 4 give category 2 and the other 88
            // give 0.
            const int category = kind < 8 ? 1 : kind < 12 ? 2 : 0;
            const bool deleted = chance(1);
            const QString uid = nextUid();
            // A braced list is evaluated from left to right, so the draws within it happen in a
            // fixed order. Moving a column here changes the generated data, not just the
            // statement.
            if (!writer.write({uid, QStringLiteral("Project %1").arg(i), super, category, maybe(50, i),
                               deleted ? 1 : 0, deleted ? QVariant(stored(dayAround(-60, -1))) : QVariant(),
                               maybe(20, note(i)), uniform(0, 3), maybe(10, uniform(1, 3)), uniform(0, 2),
                               chance(80) ? 0 : uniform(1, 3), maybe(1, uniform(1, 3)), maybeDate(15, -20, 40),
                               maybeDate(40, -200, 30), maybeDate(40, -10, 200), stored(dayAround(-1500, -200)),
                               stored(dayAround(-200, 0))}))
                return false;
            m_projectUids << uid;
            depth << level;
        }
        return true;
    }

    bool writeContexts()
    {
        RowWriter writer(m_db, QStringLiteral("aicontexts"),
                         {"uid", "super_uid", "subject", "type", "status", "deleted_flag", "adr_name", "adr_email",
                          "location_city", "comment", "flagged", "created_dt", "modified_dt"});
        // "1" stands here twice to be drawn twice as often as the others, in a third of the rows.
        // The null string becomes NULL in the type column, which is distinct from "0".
        static const QVector<QString> types{QString(), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"),
                                            QStringLiteral("2"), QStringLiteral("3")};
        for (int i = 0; i < m_sizes.contexts; ++i) {
            const QString type = pick(types);
            const bool person = type == QLatin1String("1");
            // The parent is picked before this row's uid is added, so a context cannot become its
            // own parent.
            const QVariant super = i > 20 && chance(10) ? QVariant(pick(m_contextUids)) : QVariant();
            const QString uid = nextUid();
            if (!writer.write({uid, super, (person ? QStringLiteral("Person %1") : QStringLiteral("Context %1")).arg(i),
                               type.isNull() ? QVariant() : type, 0, chance(2) ? 1 : 0,
                               person ? QVariant(QStringLiteral("Person %1").arg(i)) : QVariant(),
                               person ? QVariant(QStringLiteral("person%1@example.org").arg(i)) : QVariant(),
                               type == QLatin1String("2") ? QVariant(QStringLiteral("City %1").arg(i)) : QVariant(),
                               maybe(10, note(i)), maybe(5, 1), stored(dayAround(-1500, -200)),
                               stored(dayAround(-200, 0))}))
                return false;
            m_contextUids << uid;
        }
        return true;
    }

    enum TaskKind : char { Open, Completed, Repeating };

    // Gives exact counts in random places, which a draw per task would not. The default sizes make
    // 35,000 completed, 300 repeating and 14,700 open tasks.
    QVector<char> taskKinds()
    {
        QVector<char> kinds(m_sizes.tasks, Open);
        // Caps the repeating tasks at what the completed ones leave, so the second fill ends
        // within the vector. completedTasks must not exceed tasks.
        const int repeating = qMin(m_sizes.repeatingTasks, m_sizes.tasks - m_sizes.completedTasks);
        std::fill_n(kinds.begin(), m_sizes.completedTasks, Completed);
        std::fill_n(kinds.begin() + m_sizes.completedTasks, repeating, Repeating);
        shuffle(kinds);
        return kinds;
    }

    bool writeTasks()
    {
        RowWriter writer(m_db, QStringLiteral("aiitems"),
                         {"uid", "aiprojects_uid", "name", "priority", "start_dt", "end_dt", "review_dt", "repeat",
                          "duration", "completed_dt", "flagged", "delegatedto", "progresspercent", "super_uid",
                          "task_type", "deleted_flag", "deleted_dt", "comment", "protectionlevel", "created_dt"});
        const QVector<char> kinds = taskKinds();
        QVector<int> depth;
        QStringList projectOf;
        for (int i = 0; i < m_sizes.tasks; ++i) {
            QString project = chance(8) ? kInbox : m_projectUids.value(uniform(0, m_projectUids.size() - 1), kInbox);
            QVariant super;
            int level = 0;
            if (i > 0 && chance(12)) {
                // The parent is one of the up to 200 tasks before this one, so subtasks lie near
                // their parent in the table.
                const int parent = uniform(qMax(0, i - 200), i - 1);
                if (depth.at(parent) < 3) {
                    super = m_taskUids.at(parent);
                    // A subtask takes its parent's project in place of the one drawn above. Where
                    // the parent is already at level 3, the task stays at the top and keeps its
                    // own draw.
                    project = projectOf.at(parent);
                    level = depth.at(parent) + 1;
                }
            }
            const char kind = kinds.at(i);
            // One draw decides two columns: a task with an HTML comment also gets "1" in
            // delegatedto.
            const bool html = chance(8);
            const bool deleted = chance(2);
            // A repeating task gets a start date every time, other tasks in 45 percent of the
            // cases.
            const QVariant start = kind == Repeating ? QVariant(stored(dayAround(-90, 10))) : maybeDate(45, -120, 60);
            const QString uid = nextUid();
            if (!writer.write({uid, project, QStringLiteral("Task %1").arg(i), uniform(0, 3), start,
                               maybeDate(40, -60, 120), maybeDate(10, -30, 30),
                               kind == Repeating ? QVariant(repeatPattern()) : QVariant(), duration(),
                               kind == Completed ? QVariant(stored(dayAround(-1000, 0))) : QVariant(),
                               chance(20) ? uniform(1, 3) : 0, html ? QVariant(QStringLiteral("1")) : QVariant(),
                               maybe(15, uniform(0, 10) * 10), super, uniform(0, 2), deleted ? 1 : 0,
                               deleted ? QVariant(stored(dayAround(-30, 0))) : QVariant(),
                               html ? QVariant(htmlNote(i)) : maybe(35, note(i)), maybe(1, uniform(1, 3)),
                               stored(dayAround(-1500, 0))}))
                return false;
            // The three lists grow together, after the row is written, so index i means task i in
            // each of them.
            m_taskUids << uid;
            depth << level;
            projectOf << project;
        }
        return true;
    }

    QString htmlNote(int index)
    {
        return QStringLiteral("<html><body><p><b>Agenda</b> for item %1</p><ul><li>%2</li><li>Decide next "
                              "steps</li></ul></body></html>")
            .arg(index)
            .arg(note(index).toHtmlEscaped());
    }

    bool writeContextLinks()
    {
        RowWriter writer(m_db, QStringLiteral("aiitemcontext"), {"uid", "itemuid", "contextuid", "type", "deleted_flag"});
        static const QVector<QString> roles{QStringLiteral("R"), QStringLiteral("A"), QStringLiteral("C"),
                                            QStringLiteral("I")};
        QSet<qint64> linked;
        // There are no more distinct pairs than tasks times contexts; without this cap the loop
        // below would not end. The product is taken in 64 bits, and with no tasks or no contexts
        // it is 0 and nothing is drawn.
        const qint64 links = qMin<qint64>(m_sizes.contextLinks, qint64(m_taskUids.size()) * m_contextUids.size());
        while (linked.size() < links) {
            const int task = uniform(0, m_taskUids.size() - 1);
            const int context = uniform(0, m_contextUids.size() - 1);
            // One number for each pair: with 300 contexts, task 2 and context 5 give 605. A pair
            // drawn again is skipped and does not count towards the total.
            const qint64 key = qint64(task) * m_contextUids.size() + context;
            if (linked.contains(key))
                continue;
            linked.insert(key);
            if (!writer.write({nextUid(), m_taskUids.at(task), m_contextUids.at(context),
                               chance(12) ? QVariant(pick(roles)) : QVariant(), chance(1) ? 1 : 0}))
                return false;
        }
        return true;
    }

    bool writeAttachments()
    {
        RowWriter writer(m_db, QStringLiteral("aiattachments"),
                         {"uid", "itemuid", "link", "att_type", "attachment", "comment", "updatedts", "created_dt",
                          "deleted_flag"});
        const int total = m_sizes.urlAttachments + m_sizes.fileAttachments;
        for (int i = 0; i < total; ++i) {
            // URLs come first, then files, under one running number: with the default sizes the
            // first file is "notes-2500.txt".
            const bool file = i >= m_sizes.urlAttachments;
            QVariant content;
            if (file) {
                // The bytes can start uninitialized because the loop overwrites each one. They are
                // random data in spite of the .txt name in the link.
                QByteArray bytes(uniform(256, 4096), Qt::Uninitialized);
                for (char &byte : bytes)
                    byte = char(m_random() & 0xff);
                content = bytes;
            }
            const QString when = stored(dayAround(-400, 0));
            if (!writer.write({nextUid(), pick(m_taskUids),
                               file ? QStringLiteral("notes-%1.txt").arg(i)
                                    : QStringLiteral("https://example.org/docs/%1").arg(i),
                               file ? QStringLiteral("FILE") : QStringLiteral("URL"), content, maybe(20, note(i)),
                               when, when, 0}))
                return false;
        }
        return true;
    }

    QSqlDatabase m_db;
    // Seeded once in the constructor; every draw of the run goes through it.
    std::mt19937 m_random;
    HeavyUserDatabase::Sizes m_sizes;
    QDateTime m_anchor;
    bool m_version1;
    qint64 m_uidCounter = 0;
    QStringList m_projectUids;
    QStringList m_contextUids;
    QStringList m_taskUids;
};

}

namespace {

// The first stored form is today's schema without what the upgrade adds:
// these tables with these columns (and their indexes) left out.
const QVector<QPair<QString, QStringList>> &version1Tables()
{
    // An empty list keeps a table in its present form; a table not named here is not created.
    static const QVector<QPair<QString, QStringList>> tables = {
        {QStringLiteral("aiprojects"),
         {"defaults_behaviour", "task_protectionlevel", "review_dt", "custom_icon_id", "created_dt", "modified_dt"}},
        {QStringLiteral("aiattachments"), {"informonprogress", "created_dt", "modified_dt", "deleted_dt", "deleted_flag"}},
        {QStringLiteral("aicontexts"), {"status", "custom_icon_id", "created_dt", "modified_dt"}},
        {QStringLiteral("aiitemcontext"), {"deleted_flag"}},
        {QStringLiteral("aiitems"), {"kanban_uid", "repeat_super_uid", "repeat_dt"}},
        {QStringLiteral("aiitempredecessors"), {}},
        {QStringLiteral("aiitemprogress"),
         {"itemuid", "progresspercent", "created_dt", "modified_dt", "deleted_dt", "deleted_flag"}},
        {QStringLiteral("aiprojectcontext"), {"deleted_flag"}},
        {QStringLiteral("aisync"), {}},
        {QStringLiteral("aisynclog"), {}},
        {QStringLiteral("aireminders"), {}},
    };
    return tables;
}

// Names and columns are read side by side, so columnNames() must give them in the order of the
// columns. An index is dropped when its whole column text equals one of the later names.
DBHandler::SchemaTable version1Form(const DBHandler::SchemaTable &current, const QStringList &later)
{
    DBHandler::SchemaTable table{current.name, {}, {}};
    const QStringList names = current.columnNames();
    for (int i = 0; i < names.size(); ++i) {
        if (!later.contains(names.at(i)))
            table.columns << current.columns.at(i);
    }
    for (const DBHandler::SchemaIndex &index : current.indexes) {
        if (!later.contains(index.columns))
            table.indexes << index;
    }
    return table;
}

bool createVersion1Schema(QSqlDatabase db)
{
    QStringList statements;
    for (const auto &entry : version1Tables()) {
        // Statements are collected before any is run, so an unknown table name returns false with
        // nothing created yet.
        const DBHandler::SchemaTable *current = DBHandler::schemaTable(entry.first);
        if (!current)
            return false;
        const DBHandler::SchemaTable table = version1Form(*current, entry.second);
        statements << table.createStatement();
        for (const DBHandler::SchemaIndex &index : table.indexes)
            statements << table.indexStatement(index);
    }
    QSqlQuery query(db);
    for (const QString &sql : qAsConst(statements)) {
        if (!query.exec(sql)) {
            qWarning("version-1 database: %s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
            return false;
        }
    }
    // The built-in rows go in once the tables are there and before the generator adds its own.
    return DBHandler().preloadTablesOnConnection(db);
}

}

// For 1,000 tasks this gives 700 completed, 30 projects, 6 contexts, 2,400 links, 6 repeating
// tasks, 50 URLs and 12 files. Fractions are cut off.
HeavyUserSizes HeavyUserSizes::forTasks(int taskCount)
{
    const HeavyUserSizes full;
    // Multiplied in 64 bits: 120,000 links times 50,000 tasks is 6,000,000,000, too much for an
    // int.
    const auto scaled = [&](int value) { return int(qint64(value) * taskCount / full.tasks); };
    HeavyUserSizes sizes;
    sizes.tasks = taskCount;
    sizes.completedTasks = scaled(full.completedTasks);
    sizes.projects = qMax(1, scaled(full.projects));
    sizes.contexts = qMax(1, scaled(full.contexts));
    sizes.contextLinks = scaled(full.contextLinks);
    sizes.repeatingTasks = scaled(full.repeatingTasks);
    sizes.urlAttachments = scaled(full.urlAttachments);
    sizes.fileAttachments = scaled(full.fileAttachments);
    return sizes;
}

bool HeavyUserDatabase::generate(QSqlDatabase db, quint32 seed, const Sizes &sizes, const QDateTime &anchor)
{
    return Generator(db, seed, sizes, anchor, false).run();
}

bool HeavyUserDatabase::writeVersion1Database(const QString &path, int taskCount, quint32 seed,
                                              const QDateTime &anchor)
{
    QFile::remove(path);
    const QString connection = QStringLiteral("VERSION1WRITER");
    bool ok = false;
    {
        // The handle and the generator's copies and queries must be gone before removeDatabase()
        // below, which is why they live in this block.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        // Each step runs only if the one before succeeded. After a failure the file may remain,
        // partly filled, so callers go by the result.
        ok = db.open() && createVersion1Schema(db)
             && Generator(db, seed, Sizes::forTasks(taskCount), anchor, true).run();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}
