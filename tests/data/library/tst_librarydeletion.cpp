// Deleting a project with its sub-projects and tasks, or a context with its
// sub-contexts and links: the rows, their change-log and push-queue rows
// and what sync is handed, all of the deletion or none.

#include "tests/data/librarywritefixture.h"

#include "data/library/librarydeletion.h"
#include "tests/data/recordingdispatcher.h"

namespace {

using namespace SpecialLists;

// P holds A (open), B (done) and X (in the trash before); its sub-project
// S holds C; S's sub-project T is empty; Q with D stands apart. Context K1
// has the sub-context K2; A is in K1, B in K2 and P in K2; K3 stands apart
// with D.
void addLibrary(TaskFixture &fx)
{
    fx.addProject("P", "Garden");
    fx.addProject("S", "Beds", "P");
    fx.addProject("T", "Seeds", "S");
    fx.addProject("Q", "House");
    // E has neither a sub-project nor a task, so deleting it is expected to log one row and to put
    // no task in the trash.
    fx.addProject("E", "Empty");
    fx.addTask("A", "P");
    fx.addTask("B", "P", {{"completed_dt", "2026-01-02 10:00:00 +0000"}});
    // X carries a deletion date of its own. libraryState() reads that date too, so a deletion that
    // stamped X again would show up as the extra row "aiitems:X|1".
    fx.addTask("X", "P", {{"deleted_flag", 1}, {"deleted_dt", "2026-01-01 10:00:00 +0000"}});
    fx.addTask("C", "S");
    fx.addTask("D", "Q");
    fx.addContext("K1", "Home");
    fx.addContext("K2", "Kitchen", "K1");
    fx.addContext("K3", "Office");
    fx.linkContext("A", "K1");
    fx.linkContext("B", "K2");
    fx.linkContext("D", "K3");
    fx.insert("aiprojectcontext", {{"uid", "P@K2"}, {"projectuid", "P"}, {"contextuid", "K2"}});
}

// The library's rows as "uid|deleted", every table of the deletion.
QStringList libraryState(const TaskFixture &fx)
{
    QStringList state;
    // The links keep no deletion date.
    for (const char *table : {"aiprojects", "aiitems", "aicontexts", "aiitemcontext", "aiprojectcontext"}) {
        const QString name = QLatin1String(table);
        // The ending tells the link tables apart: "aiitemcontext" and "aiprojectcontext" end with
        // "context", while "aicontexts" ends with an s and has its date read like projects and
        // tasks.
        const QString date = name.endsWith(QLatin1String("context")) ? QStringLiteral("'-'")
                                                                      : QStringLiteral("coalesce(deleted_dt, '-')");
        // A live project reads "aiprojects:P|0|-"; a deleted one has 1 and its date instead. The
        // order by uid makes two snapshots of the same data equal as lists, which the rollback
        // test relies on.
        state += fx.rows(QStringLiteral("select '%1:' || uid, coalesce(deleted_flag, 0), %2 from %1 "
                                        "where uid not like 'GLOBAL%' and uid not like 'INTERNAL%' order by uid")
                             .arg(name, date));
    }
    return state;
}

// Picks the rows of the second snapshot that differ from the first in flag or date and cuts them
// to two fields, so a task deleted in between gives "aiitems:A|1" without its date. A row taken
// out of its table altogether gives nothing here; its expected entry is then missing and the
// comparison fails.
QStringList changed(const QStringList &before, const QStringList &after)
{
    QStringList rows;
    for (const QString &row : after)
        if (!before.contains(row))
            rows << row.section(QLatin1Char('|'), 0, 1);
    return rows;
}

// Works on a copy, so the caller's list keeps its order. It is meant for row states, which
// libraryState() lists table by table; the logs are compared unsorted because their order matters.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The library above with its project and context trees, both handing
// their changes to one recording dispatcher.
struct Library
{
    explicit Library(const QString &engine)
        : fx(engine)
    {
        // The rows must be stored before the two models are made, since the models load from them.
        addLibrary(fx);
        projects = libraryModel(fx.db, ProjectListModel::ProjectTree);
        contexts = libraryModel(fx.db, ProjectListModel::ContextTree);
        projects->setPrivateCloudSyncController(&sync);
        contexts->setPrivateCloudSyncController(&sync);
    }

    // "project P" or "context K1".
    LibraryDeletion::Outcome run(const QString &action)
    {
        // Everything after the first blank is the uid, so "project P" gives "P". An action that
        // does not start with "project" runs as a context deletion.
        const QString uid = action.section(QLatin1Char(' '), 1);
        if (action.startsWith(QLatin1String("project")))
            return LibraryDeletion(projects.get()).deleteProject(uid);
        return LibraryDeletion(contexts.get()).deleteContext(uid);
    }

    // Members are destroyed in reverse order, so both models go before the dispatcher they point
    // to and before the fixture that holds their connection. Keep the models last.
    TaskFixture fx;
    RecordingDispatcher sync;
    std::unique_ptr<ProjectListModel> projects;
    std::unique_ptr<ProjectListModel> contexts;
};

} // namespace

class TstLibraryDeletion : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestDatabase::closeAll(); }

    void aDeletionWritesItsRowsAndLogsThemForSync_data();
    void aDeletionWritesItsRowsAndLogsThemForSync();
    void aRefusedRowTakesTheWholeDeletionBack_data();
    void aRefusedRowTakesTheWholeDeletionBack();
};

void TstLibraryDeletion::aDeletionWritesItsRowsAndLogsThemForSync_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("deleted");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("trashed");
    QTest::addColumn<QStringList>("recount");
    struct Case
    {
        const char *action;
        // The order within log, removed and trashed counts. Records below the chosen one come
        // first and its own row is the last in log and in removed. In recount, the completed list
        // appears just for "project P", whose task B is done; a context deletion trashes no task
        // and recounts nothing.
        QStringList deleted, log, removed, trashed, recount;
    };
    // X was in the trash before: it keeps its date and writes nothing.
    const QVector<Case> cases{
        {"project P",
         {"aiprojects:P|1", "aiprojects:S|1", "aiprojects:T|1", "aiitems:A|1", "aiitems:B|1", "aiitems:C|1"},
         {"UPDATE|aiitems|C", "UPDATE|aiprojects|S", "UPDATE|aiprojects|T", "UPDATE|aiitems|A",
          "UPDATE|aiitems|B", "UPDATE|aiprojects|P"},
         {"S", "T", "P"},
         {"C", "A", "B"},
         {GlobalDeleted, GlobalCompleted}},
        {"project S",
         {"aiprojects:S|1", "aiprojects:T|1", "aiitems:C|1"},
         {"UPDATE|aiprojects|T", "UPDATE|aiitems|C", "UPDATE|aiprojects|S"},
         {"T", "S"},
         {"C"},
         {GlobalDeleted}},
        {"project E", {"aiprojects:E|1"}, {"UPDATE|aiprojects|E"}, {"E"}, {}, {GlobalDeleted}},
        {"context K1",
         {"aicontexts:K1|1", "aicontexts:K2|1", "aiitemcontext:A@K1|1", "aiitemcontext:B@K2|1",
          "aiprojectcontext:P@K2|1"},
         {"UPDATE|aiitemcontext|B@K2", "UPDATE|aiprojectcontext|P@K2", "UPDATE|aicontexts|K2",
          "UPDATE|aiitemcontext|A@K1", "UPDATE|aicontexts|K1"},
         {"K2", "K1"},
         {},
         {}},
        {"context K2",
         {"aicontexts:K2|1", "aiitemcontext:B@K2|1", "aiprojectcontext:P@K2|1"},
         {"UPDATE|aiitemcontext|B@K2", "UPDATE|aiprojectcontext|P@K2", "UPDATE|aicontexts|K2"},
         {"K2"},
         {},
         {}},
    };
    for (const QString &engine : TestDatabase::engines()) {
        for (const Case &c : cases)
            QTest::addRow("%s: %s", qPrintable(engine), c.action)
                << engine << QString::fromLatin1(c.action) << c.deleted << c.log << c.removed << c.trashed << c.recount;
    }
}

void TstLibraryDeletion::aDeletionWritesItsRowsAndLogsThemForSync()
{
    QFETCH(QString, engine);
    QFETCH(QString, action);
    QFETCH(QStringList, deleted);
    QFETCH(QStringList, log);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, trashed);
    QFETCH(QStringList, recount);
    Library library(engine);
    TaskFixture &fx = library.fx;
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    const QStringList before = libraryState(fx);

    // The models are not reloaded by the test after this call, so what they show below is the
    // deletion's own doing.
    const LibraryDeletion::Outcome outcome = library.run(action);

    QVERIFY(outcome.written);
    QCOMPARE(sorted(changed(before, libraryState(fx))), sorted(deleted));
    // One expected list serves three comparisons: the change log, the push queue in the order of
    // its ids, and the requests the dispatcher received. A change missing from one of them, or
    // handed over in another order, fails here.
    QCOMPARE(fx.logRows(), log);
    QCOMPARE(fx.rows(QStringLiteral("select action, tablename, uid from aisyncdispatch order by id")), log);
    QCOMPARE(library.sync.requests, log);
    QCOMPARE(outcome.removed, removed);
    QCOMPARE(outcome.trashedTasks, trashed);
    QCOMPARE(outcome.recount, recount);
    // A deleted project leaves the tree in place; the contexts are read again.
    QCOMPARE(outcome.reloadLibrary, action.startsWith(QLatin1String("context")));
    for (const QString &uid : removed) {
        QVERIFY(!library.projects->indexForUID(uid).isValid());
        QVERIFY(!library.contexts->indexForUID(uid).isValid());
    }
}

void TstLibraryDeletion::aRefusedRowTakesTheWholeDeletionBack_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("condition");
    struct Case
    {
        // The table and the condition go to refuseInserts(). The condition names the row being
        // inserted as "new", so "new.uid = 'B'" on aisynclog refuses the log row of task B and
        // lets the others through.
        const char *name, *action, *table, *condition;
    };
    // Each refusal falls after some rows of the deletion are written.
    const QVector<Case> cases{
        {"the chosen project's row", "project P", "aisynclog", "new.uid = 'P'"},
        {"a task of the chosen project", "project P", "aisynclog", "new.uid = 'B'"},
        {"a sub-project's push row", "project P", "aisyncdispatch", "new.uid = 'T'"},
        {"the chosen context's row", "context K1", "aisynclog", "new.uid = 'K1'"},
        {"a link of the chosen context", "context K1", "aisyncdispatch", "new.uid = 'A@K1'"},
    };
    for (const QString &engine : TestDatabase::engines()) {
        for (const Case &c : cases)
            QTest::addRow("%s: %s", qPrintable(engine), c.name)
                << engine << QString::fromLatin1(c.action) << QString::fromLatin1(c.table)
                << QString::fromLatin1(c.condition);
    }
}

void TstLibraryDeletion::aRefusedRowTakesTheWholeDeletionBack()
{
    QFETCH(QString, engine);
    QFETCH(QString, action);
    QFETCH(QString, table);
    QFETCH(QString, condition);
    Library library(engine);
    TaskFixture &fx = library.fx;
    QVERIFY(fx.refuseInserts(table, condition));
    // Checked after the refusal is set up, so a failure to install it is reported here rather than
    // as a deletion that wrongly succeeded.
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    const QStringList before = libraryState(fx);

    const LibraryDeletion::Outcome outcome = library.run(action);

    QVERIFY(!outcome.written);
    QVERIFY(outcome.removed.isEmpty());
    QVERIFY(outcome.recount.isEmpty());
    // A failed deletion asks for a reload even for a project, where a successful one does not.
    QVERIFY(outcome.reloadLibrary);
    QCOMPARE(libraryState(fx), before);
    // Log, push queue and dispatcher must all be empty. The first two can be rolled back with the
    // transaction, but a request already handed to the dispatcher cannot, so the hand-over has to
    // wait until the rows are stored.
    QCOMPARE(fx.logRows(), QStringList());
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aisyncdispatch")), 0);
    QCOMPARE(library.sync.requests, QStringList());
}

QTEST_GUILESS_MAIN(TstLibraryDeletion)
#include "tst_librarydeletion.moc"
