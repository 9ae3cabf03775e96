// Trash and bulk task operations: purging at a protection level, orphan
// attachments, moving completed and overdue tasks, and the guarded soft
// deletion of one task.

#include "tests/data/librarywritefixture.h"

using namespace SpecialLists;

namespace {

// Shared by the tests as the table and column arguments of valueOf() and as field keys of
// addTask().
const QString kTasks = QStringLiteral("aiitems");
const QString kFlag = QStringLiteral("deleted_flag");
const QString kLevel = QStringLiteral("protectionlevel");
// The text valueOf() gives for a NULL column, which lets a check tell a flag that was never set
// from one stored as 0.
const QString kNull = QStringLiteral("<null>");

// One line per uid, in the given order. Comparing it with the log proves that each task was
// written once and no other row was logged.
QStringList updates(const QStringList &uids)
{
    QStringList rows;
    for (const QString &uid : uids)
        rows << QStringLiteral("UPDATE aiitems ") + uid;
    return rows;
}

// The task uid is not checked here, so a uid without a task makes an orphan attachment.
void addAttachment(TaskFixture &fx, const QString &uid, const QString &task)
{
    fx.insert(QStringLiteral("aiattachments"), {{QStringLiteral("uid"), uid}, {QStringLiteral("itemuid"), task}});
}

}

// Each test fills a database, builds a model, marks the change log, makes the call under test and
// then compares rows and log. The log check matters as much as the rows: it shows that tasks which
// should be left alone were not rewritten with the same values. Where libraryModel() gets a number
// as its last argument, that is the highest protection level shown.
class TstProjectListModelTrash : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void emptyTrashAtLevelTwo_data() { addEngineRows(); }
    void emptyTrashAtLevelTwo();
    void emptyingAnEmptyTrashStillRemovesOrphans_data() { addEngineRows(); }
    void emptyingAnEmptyTrashStillRemovesOrphans();
    void moveAllCompletedToTrash_data();
    void moveAllCompletedToTrash();
    void moveAllOverdueToToday_data() { addEngineRows(); }
    void moveAllOverdueToToday();
    void markOneTaskDeleted_data();
    void markOneTaskDeleted();
    void trashingTheTasksOfAProject_data() { addEngineRows(); }
    void trashingTheTasksOfAProject();
};

void TstProjectListModelTrash::cleanup()
{
    TestDatabase::closeAll();
}

// Emptying the trash keeps the task rows and raises deleted_flag to 2; only orphan attachments are
// really removed.
void TstProjectListModelTrash::emptyTrashAtLevelTwo()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    // Level 3 is above the model's 2, so this task stays in the trash with flag 1. "low", at
    // exactly 2, is purged, which makes the limit inclusive.
    fx.addTask(QStringLiteral("hidden"), QStringLiteral("P"), {{kFlag, 1}, {kLevel, 3}});
    fx.addTask(QStringLiteral("trashed"), QStringLiteral("P"), {{kFlag, 1}});
    fx.addTask(QStringLiteral("low"), QStringLiteral("P"), {{kFlag, 1}, {kLevel, 2}});
    // Flag 0 alone would make this a live task; it is purged because its project is GlobalDeleted.
    fx.addTask(QStringLiteral("in trash project"), GlobalDeleted, {{kFlag, 0}});
    // Already at flag 2, yet still listed and updated again because its parent is GlobalDeleted.
    // That is why it appears in both the purge list and the log.
    fx.addTask(QStringLiteral("purged below trash"), QStringLiteral("P"),
               {{kFlag, 2}, {QStringLiteral("super_uid"), GlobalDeleted}});
    fx.addTask(QStringLiteral("live"), QStringLiteral("P"));
    addAttachment(fx, QStringLiteral("of purged"), QStringLiteral("trashed"));
    addAttachment(fx, QStringLiteral("of hidden"), QStringLiteral("hidden"));
    addAttachment(fx, QStringLiteral("orphan"), QStringLiteral("no such task"));
    // Stops at a failed insert, which would otherwise look like a wrong purge result further down.
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree, QString(), 2);
    const QStringList purged{QStringLiteral("trashed"), QStringLiteral("low"), QStringLiteral("in trash project"),
                             QStringLiteral("purged below trash")};
    // The list follows the order in which the tasks were added, which the query by id and the log
    // below have to match.
    QCOMPARE(model->itemsDeleted(), purged);
    const SyncLogMark log(fx.db);

    model->emptyTrash();

    QCOMPARE(columnValues(fx.db, QStringLiteral("select uid from aiitems where deleted_flag=2 order by id")), purged);
    QCOMPARE(valueOf(fx.db, kTasks, kFlag, QStringLiteral("hidden")), QStringLiteral("1"));
    QCOMPARE(valueOf(fx.db, kTasks, kFlag, QStringLiteral("live")), kNull);
    // Only task updates are expected, so removing the orphan attachment leaves no entry in the
    // log.
    QCOMPARE(log.added(), updates(purged));
    // Purged rows stay, and so do their attachments.
    QCOMPARE(columnValues(fx.db, QStringLiteral("select uid from aiattachments order by id")),
             QStringList({QStringLiteral("of purged"), QStringLiteral("of hidden")}));
}

void TstProjectListModelTrash::emptyingAnEmptyTrashStillRemovesOrphans()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addTask(QStringLiteral("live"), QStringLiteral("P"));
    addAttachment(fx, QStringLiteral("kept"), QStringLiteral("live"));
    addAttachment(fx, QStringLiteral("orphan"), QStringLiteral("gone"));
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree);
    const SyncLogMark log(fx.db);

    // No task qualifies here, yet the attachment of "gone" must still be removed. The clean-up
    // therefore cannot depend on something having been purged.
    model->emptyTrash();

    QCOMPARE(columnValues(fx.db, QStringLiteral("select uid from aiattachments")), QStringList{"kept"});
    QVERIFY(log.added().isEmpty());
}

void TstProjectListModelTrash::moveAllCompletedToTrash_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<bool>("moved");
    for (const QString &engine : TestDatabase::engines()) {
        // Puts the engine in front of the case name, so the same case stays distinguishable
        // between engines in the results.
        auto row = [&](const char *name, const QVariantMap &fields, bool moved) {
            QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(name))) << engine << fields << moved;
        };
        const QString done = localDay(-3);
        row("completed", {{QStringLiteral("completed_dt"), done}}, true);
        row("completed at the shown level", {{QStringLiteral("completed_dt"), done}, {kLevel, 2}}, true);
        row("completed above the shown level", {{QStringLiteral("completed_dt"), done}, {kLevel, 3}}, false);
        // The lists show an empty completion date as open.
        row("empty completion date", {{QStringLiteral("completed_dt"), QString()}}, false);
        row("open", {}, false);
        // A purged task must not fall back from flag 2 to 1, which would put it in the trash
        // again.
        row("completed and purged", {{QStringLiteral("completed_dt"), done}, {kFlag, 2}}, false);
    }
}

void TstProjectListModelTrash::moveAllCompletedToTrash()
{
    QFETCH(QString, engine);
    QFETCH(QVariantMap, fields);
    QFETCH(bool, moved);
    TaskFixture fx(engine);
    fx.addTask(QStringLiteral("t"), QStringLiteral("P"), fields);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree, QString(), 2);
    // Tasks that are not moved start with different flags, NULL in most cases and 2 for the purged
    // one, so the expected value is read and not written out.
    const QString flagBefore = valueOf(fx.db, kTasks, kFlag, QStringLiteral("t"));
    const SyncLogMark log(fx.db);

    model->moveAllCompletedToTrash();

    QCOMPARE(valueOf(fx.db, kTasks, kFlag, QStringLiteral("t")), moved ? QStringLiteral("1") : flagBefore);
    // The bulk move sets only the flag. The deletion date stays NULL even for moved tasks, unlike
    // checkAndMarkItemAsDeleted(), which fills it.
    QCOMPARE(valueOf(fx.db, kTasks, QStringLiteral("deleted_dt"), QStringLiteral("t")), kNull);
    QCOMPARE(log.added(), moved ? updates({QStringLiteral("t")}) : QStringList());
}

void TstProjectListModelTrash::moveAllOverdueToToday()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    const QString review = QStringLiteral("review_dt");
    fx.addTask(QStringLiteral("yesterday"), QStringLiteral("P"), {{review, localDay(-1)}});
    fx.addTask(QStringLiteral("last week"), QStringLiteral("P"), {{review, localDay(-7)}});
    // Its review time is already today, so it is not overdue and has to keep that exact time.
    fx.addTask(QStringLiteral("earlier today"), QStringLiteral("P"), {{review, localDay(0, 0, 5)}});
    fx.addTask(QStringLiteral("done"), QStringLiteral("P"),
               {{review, localDay(-2)}, {QStringLiteral("completed_dt"), localDay(-1)}});
    fx.addTask(QStringLiteral("no date"), QStringLiteral("P"));
    fx.addTask(QStringLiteral("hidden"), QStringLiteral("P"), {{review, localDay(-2)}, {kLevel, 5}});
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree, QString(), 2);
    const SyncLogMark log(fx.db);
    // The new review date is the time of the call, which the test cannot know exactly. It is
    // bracketed by one stamp before and one after, compared as text, so stored() has to give text
    // that sorts by time.
    const QString before = stored(QDateTime::currentDateTime());

    model->moveAllOverdueToToday();

    const QString after = stored(QDateTime::currentDateTime());
    const QString moved = valueOf(fx.db, kTasks, review, QStringLiteral("yesterday"));
    QVERIFY2(moved >= before && moved <= after, qPrintable(moved));
    // Both overdue tasks get the same stamp, so the time is taken once for the whole call and not
    // per task.
    QCOMPARE(valueOf(fx.db, kTasks, review, QStringLiteral("last week")), moved);
    QCOMPARE(valueOf(fx.db, kTasks, review, QStringLiteral("earlier today")), localDay(0, 0, 5));
    // A completed task is not overdue, whatever its review date.
    QCOMPARE(valueOf(fx.db, kTasks, review, QStringLiteral("done")), localDay(-2));
    QCOMPARE(valueOf(fx.db, kTasks, review, QStringLiteral("no date")), kNull);
    // Level 5 is above the model's 2, so the task is passed over although its date is two days
    // old.
    QCOMPARE(valueOf(fx.db, kTasks, review, QStringLiteral("hidden")), localDay(-2));
    QCOMPARE(log.added(), updates({QStringLiteral("yesterday"), QStringLiteral("last week")}));
}

void TstProjectListModelTrash::markOneTaskDeleted_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QVariant>("flag");
    QTest::addColumn<bool>("marked");
    for (const QString &engine : TestDatabase::engines()) {
        // QVariant(QVariant::Int) is a null integer and is stored as NULL. This row and the next
        // make sure that both NULL and 0 count as live.
        QTest::newRow(qPrintable(engine + QStringLiteral(" live"))) << engine << QVariant(QVariant::Int) << true;
        QTest::newRow(qPrintable(engine + QStringLiteral(" flag 0"))) << engine << QVariant(0) << true;
        QTest::newRow(qPrintable(engine + QStringLiteral(" in the trash"))) << engine << QVariant(1) << false;
        QTest::newRow(qPrintable(engine + QStringLiteral(" purged"))) << engine << QVariant(2) << false;
    }
}

void TstProjectListModelTrash::markOneTaskDeleted()
{
    QFETCH(QString, engine);
    QFETCH(QVariant, flag);
    QFETCH(bool, marked);
    TaskFixture fx(engine);
    fx.addTask(QStringLiteral("t"), QStringLiteral("P"), {{kFlag, flag}});
    fx.addTask(QStringLiteral("other"), QStringLiteral("P"));
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree);
    const SyncLogMark log(fx.db);

    model->checkAndMarkItemAsDeleted(QStringLiteral("t"));

    // The deletion date shows whether the call acted. For a task already in the trash the flag is
    // 1 either way and would prove nothing.
    QCOMPARE(valueOf(fx.db, kTasks, QStringLiteral("deleted_dt"), QStringLiteral("t")) != kNull, marked);
    if (marked)
        QCOMPARE(valueOf(fx.db, kTasks, kFlag, QStringLiteral("t")), QStringLiteral("1"));
    QCOMPARE(valueOf(fx.db, kTasks, kFlag, QStringLiteral("other")), kNull);
    // For flags 1 and 2 the empty log shows that the guard skipped the write altogether.
    QCOMPARE(log.added(), marked ? updates({QStringLiteral("t")}) : QStringList());
}

// A project's live tasks go to the trash as if one by one (subtasks and
// protected tasks too, each logged once, in table order); tasks already
// in the trash or purged and those of other projects stay as they are.
void TstProjectListModelTrash::trashingTheTasksOfAProject()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addTask(QStringLiteral("open"), QStringLiteral("P"));
    fx.addTask(QStringLiteral("sub"), QStringLiteral("P"), {{QStringLiteral("super_uid"), QStringLiteral("open")}});
    fx.addTask(QStringLiteral("secret"), QStringLiteral("P"), {{kLevel, 3}});
    // Given a fixed old deletion date, so that a second stamping would be noticed below.
    fx.addTask(QStringLiteral("trashed"), QStringLiteral("P"),
               {{kFlag, 1}, {QStringLiteral("deleted_dt"), QStringLiteral("2024-01-01 10:00:00 +0000")}});
    fx.addTask(QStringLiteral("purged"), QStringLiteral("P"), {{kFlag, 2}});
    fx.addTask(QStringLiteral("elsewhere"), QStringLiteral("Q"));
    fx.addTask(QStringLiteral("done"), QStringLiteral("Q"),
               {{QStringLiteral("completed_dt"), QStringLiteral("2024-01-01 10:00:00 +0000")}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    // The model shows level 0 only, yet "secret" at level 3 must go too. Unlike emptyTrash(), this
    // operation does not stop at the shown level.
    auto model = libraryModel(fx.db, ProjectListModel::ProjectTree, QString(), 0);
    const SyncLogMark log(fx.db);

    // False although three tasks are moved, so the result does not mean that something was moved.
    // Of the calls here, only the one that moves the completed task "done" returns true.
    QVERIFY(!model->moveTasksOfProjectToTrash(QStringLiteral("P")));

    // Joining uid and flag checks both in one list. The three live tasks end at 1, "trashed" stays
    // at 1 and "purged" at 2.
    QCOMPARE(columnValues(fx.db, QStringLiteral("select uid || ' ' || deleted_flag from aiitems "
                                                "where aiprojects_uid = 'P' order by id")),
             QStringList({QStringLiteral("open 1"), QStringLiteral("sub 1"), QStringLiteral("secret 1"),
                          QStringLiteral("trashed 1"), QStringLiteral("purged 2")}));
    QCOMPARE(valueOf(fx.db, kTasks, QStringLiteral("deleted_dt"), QStringLiteral("trashed")),
             QStringLiteral("2024-01-01 10:00:00 +0000"));
    QVERIFY(valueOf(fx.db, kTasks, QStringLiteral("deleted_dt"), QStringLiteral("secret")) != kNull);
    QCOMPARE(log.added(), updates({QStringLiteral("open"), QStringLiteral("sub"), QStringLiteral("secret")}));
    QVERIFY(model->moveTasksOfProjectToTrash(QStringLiteral("Q")));
    QCOMPARE(valueOf(fx.db, kTasks, kFlag, QStringLiteral("done")), QStringLiteral("1"));
    // "done" is already in the trash from the call before, so a repeated call finds no live
    // completed task and returns false.
    QVERIFY(!model->moveTasksOfProjectToTrash(QStringLiteral("Q")));
}

// The test class is declared in this .cpp, so the moc file included below has to supply its
// meta-object code.
QTEST_MAIN(TstProjectListModelTrash)
#include "tst_projectlistmodel_trash.moc"
