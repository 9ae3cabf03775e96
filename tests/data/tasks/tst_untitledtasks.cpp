// New tasks stored without a name until their first title: a title stored
// keeps the task as one INSERT with its first values; a title lost while
// the database was away leaves a blank row that is purged once it is back,
// in one write with its change-log and push-queue rows, unless something
// reached the row meanwhile.

#include "tests/support/shortretries.h"
#include "tests/data/actionmodelfixture.h"
#include "tests/data/recordingdispatcher.h"

#include "data/db/connectionwatch.h"
#include "data/tasks/taskadds.h"
#include "data/tasks/untitledtasks.h"

#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>

namespace {

using namespace SpecialLists;

const QString P = QStringLiteral("P");
// The PostgreSQL trigger in the lost-title test spells this text out in its SQL, so both must
// change together; otherwise the session is not ended and the title is simply stored.
const QString kTitle = QStringLiteral("Buy paint");

// What happens to the blank row while its title is away.
enum class Meanwhile { Nothing, NamedElsewhere, NoteStored, Trashed, PurgeRefused };

// A new task as the add command makes it: no name, shown in the list.
QString addBlank(ActionModel &model)
{
    // The new task is placed beside A, so A's row has to be in the model before this is called.
    TaskAdds::Beside request;
    request.anchor = model.indexForUID(QStringLiteral("A"));
    return TaskAdds(&model).addBeside(request).uid();
}

// Project P with task A, its list shown with a new blank task, its changes
// handed to sync.
struct ShownGarden
{
    // The order matters: project and task are stored before the model reads the list, so addBlank
    // finds A's row, and the dispatcher is set before the blank task is added, so that insert
    // already runs with it in place.
    explicit ShownGarden(const QString &engine)
        : fx(engine)
    {
        fx.addProject(P, QStringLiteral("Garden"));
        fx.addTask(QStringLiteral("A"), P);
        model = modelOf(listOf(P), fx.db);
        model->setPrivateCloudSyncController(&sync);
        blank = addBlank(*model);
    }

    // Members are destroyed in reverse order, so the model goes before the dispatcher it was given
    // by pointer and before the fixture whose connection it was built on.
    TaskFixture fx;
    RecordingDispatcher sync;
    std::unique_ptr<ActionModel> model;
    QString blank; // added as the add command adds
};

bool writeTitle(ActionModel &model, const QString &uid, const QString &title)
{
    // The row is looked up afresh for each title and then moved to the name column, so the result
    // does not depend on which column the lookup gives or on where the row stood earlier.
    const QModelIndex row = model.indexForUID(uid);
    return model.setData(row.sibling(row.row(), ActionModel::NameColumn), title, Qt::EditRole);
}

// "name|deleted_flag" of the task as stored.
QString storedState(const TaskFixture &fx, const QString &uid)
{
    // A null and an empty name read the same, so a blank task gives "|0", a trashed one "|1" and a
    // purged one "|2". If there is no row at all, the result is an empty string, which matches
    // none of them.
    return fx.rows(QStringLiteral("select coalesce(name, ''), coalesce(deleted_flag, 0) from aiitems where uid=?"),
                   {uid})
        .value(0);
}

// Change-log or queue rows with the new task's uid as T.
QStringList shaped(QStringList rows, const QString &uid)
{
    // The uid differs from run to run; replacing it lets the tests compare whole rows with fixed
    // texts such as "INSERT|aiitems|T".
    for (QString &row : rows)
        row.replace(uid, QStringLiteral("T"));
    return rows;
}

} // namespace

// Every test builds a ShownGarden, lets the title arrive or get lost, then calls removeLeft() and
// compares the stored row, the change log and the push queue. The last two are expected to hold
// the same rows in the same order.
class TstUntitledTasks : public QObject
{
    Q_OBJECT

private slots:
    // The instance is shared by the whole process, so a uid or lost title kept from one data row
    // would show up in left() or lostTitles() of the next.
    void init() { UntitledTasks::instance()->clear(); }
    void cleanup()
    {
        UntitledTasks::instance()->clear();
        TestDatabase::closeAll();
    }

    void aStoredTitleMakesOneTask_data();
    void aStoredTitleMakesOneTask();
    void aBlankRowLeftIsPurgedUnlessReachedMeanwhile_data();
    void aBlankRowLeftIsPurgedUnlessReachedMeanwhile();
    void aTitleLostWithTheDatabaseLeavesNoBlankTask_data();
    void aTitleLostWithTheDatabaseLeavesNoBlankTask();
};

void TstUntitledTasks::aStoredTitleMakesOneTask_data()
{
    QTest::addColumn<QString>("engine");
    for (const QString &engine : TestDatabase::engines())
        QTest::newRow(qPrintable(engine)) << engine;
}

void TstUntitledTasks::aStoredTitleMakesOneTask()
{
    QFETCH(QString, engine);
    ShownGarden garden(engine);
    TaskFixture &fx = garden.fx;
    UntitledTasks *untitled = UntitledTasks::instance();

    const QString uid = garden.blank;
    // Adding the task is enough to have it noted as untitled; no title has been tried yet.
    QVERIFY(untitled->isUntitled(uid));
    QVERIFY(writeTitle(*garden.model, uid, kTitle));

    QVERIFY(!untitled->isUntitled(uid));
    // With A left out, exactly one row may remain, so the title must have gone into the row the
    // add made and not into a second one.
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aiitems where uid <> 'A'")), 1);
    QCOMPARE(storedState(fx, uid), kTitle + QStringLiteral("|0"));
    // The add gives the INSERT and the title the UPDATE. The queue is held to the same two rows.
    const QStringList log{QStringLiteral("INSERT|aiitems|T"), QStringLiteral("UPDATE|aiitems|T")};
    QCOMPARE(shaped(fx.logRows(), uid), log);
    QCOMPARE(shaped(fx.queueRows(), uid), log);
    // With nothing left to purge the call still reports success, and the checks after it show that
    // it neither touched the named task nor logged anything.
    QVERIFY(untitled->removeLeft(garden.model.get()));
    QCOMPARE(storedState(fx, uid), kTitle + QStringLiteral("|0"));
    QCOMPARE(shaped(fx.logRows(), uid), log);
}

void TstUntitledTasks::aBlankRowLeftIsPurgedUnlessReachedMeanwhile_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<int>("meanwhile");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("log"); // after the insert
    QTest::addColumn<bool>("stillLeft");
    // A purge keeps the row and sets its deleted_flag to 2, so it is logged as one UPDATE and not
    // as a removal.
    const QStringList purged{QStringLiteral("UPDATE|aiitems|T")};
    for (const QString &engine : TestDatabase::engines()) {
        // The lambda returns a pointer because a plain auto return type would drop the reference
        // newRow gives and try to copy the test row, which cannot be copied.
        const auto row = [&engine](const char *name) {
            return &QTest::newRow(qPrintable(engine + QLatin1Char('/') + QLatin1String(name)));
        };
        *row("nothing") << engine << int(Meanwhile::Nothing) << QStringLiteral("|2") << purged << false;
        *row("named by another program") << engine << int(Meanwhile::NamedElsewhere) << QStringLiteral("Sand|0")
                                         << QStringList() << false;
        *row("a note stored") << engine << int(Meanwhile::NoteStored) << QStringLiteral("|0") << QStringList()
                              << false;
        *row("trashed") << engine << int(Meanwhile::Trashed) << QStringLiteral("|1") << QStringList() << false;
        *row("the purge refused") << engine << int(Meanwhile::PurgeRefused) << QStringLiteral("|0") << QStringList()
                                  << true;
    }
}

void TstUntitledTasks::aBlankRowLeftIsPurgedUnlessReachedMeanwhile()
{
    QFETCH(QString, engine);
    QFETCH(int, meanwhile);
    QFETCH(QString, state);
    QFETCH(QStringList, log);
    QFETCH(bool, stillLeft);
    ShownGarden garden(engine);
    TaskFixture &fx = garden.fx;
    UntitledTasks *untitled = UntitledTasks::instance();
    const QString uid = garden.blank;
    // The loss is reported by hand here, with the database still working, so the test can change
    // the row before removeLeft() looks at it.
    QVERIFY(untitled->titleLost(uid, kTitle));
    // It stays null where no statement is to be run: for Nothing, and for PurgeRefused, which sets
    // up a refusal instead.
    const char *change = nullptr;
    switch (Meanwhile(meanwhile)) {
    case Meanwhile::Nothing:
        break;
    case Meanwhile::NamedElsewhere:
        change = "update aiitems set name = 'Sand' where uid = ?";
        break;
    case Meanwhile::NoteStored:
        change = "update aiitems set comment = 'sand' where uid = ?";
        break;
    case Meanwhile::Trashed:
        change = "update aiitems set deleted_flag = 1 where uid = ?";
        break;
    case Meanwhile::PurgeRefused:
        // Only an update that sets the flag to 2 is turned away, which is the purge itself. The
        // row then has to stay "|0" with no log or queue row, and its uid has to remain in left()
        // for another try.
        QVERIFY(fx.refuseUpdates(QStringLiteral("aiitems"), QStringLiteral("new.deleted_flag = 2")));
        break;
    }
    if (change)
        TestDatabase::run(fx.db, QLatin1String(change), {uid});
    // Counted after the change from outside, so that only rows written by removeLeft() are
    // compared. The same count is used to cut the queue, which works because log and queue are
    // equally long at this point.
    const QStringList before = fx.logRows();
    // Created after titleLost(), so a signal sent for the loss itself is not counted.
    QSignalSpy changed(untitled, &UntitledTasks::changed);

    QCOMPARE(untitled->removeLeft(garden.model.get()), !stillLeft);

    QCOMPARE(storedState(fx, uid), state);
    QCOMPARE(shaped(fx.logRows().mid(before.size()), uid), log);
    QCOMPARE(shaped(fx.queueRows().mid(before.size()), uid), log);
    // The uid is dropped even when the row was reached meanwhile and nothing was purged, as with
    // "Sand|0". A refused purge is the one case that keeps it, and then no change is signalled
    // either.
    QCOMPARE(untitled->left(), stillLeft ? QStringList{uid} : QStringList());
    QCOMPARE(changed.count(), stillLeft ? 0 : 1);
    // The title stays named until the user goes on.
    QCOMPARE(untitled->lostTitles(), QStringList{kTitle});
}

// Where the database goes away: the file overwritten, or the server
// session ended inside the title's write.
void TstUntitledTasks::aTitleLostWithTheDatabaseLeavesNoBlankTask_data()
{
    QTest::addColumn<QString>("engine");
    QTest::newRow("sqlite/file unreadable") << TestDatabase::sqlite();
    if (TestDatabase::postgresConfigured())
        QTest::newRow("postgresql/session ended in the write") << TestDatabase::postgresql();
}

void TstUntitledTasks::aTitleLostWithTheDatabaseLeavesNoBlankTask()
{
    QFETCH(QString, engine);
    ShownGarden garden(engine);
    TaskFixture &fx = garden.fx;
    ConnectionWatch *watch = ConnectionWatch::instance();
    // Made before the database is broken and alive until the test returns, so it covers both the
    // failing write and the wait for the reconnect.
    const ShortRetries retries(50, 200);
    UntitledTasks *untitled = UntitledTasks::instance();
    const QString uid = garden.blank;
    QByteArray file;
    if (fx.isPostgres()) {
        // The function ends the very session that runs the update, so the server rolls the title's
        // write back. The trigger fires for this one name, so the later purge, which leaves the
        // name blank, gets through.
        TestDatabase::run(fx.db, QStringLiteral("create function end_session() returns trigger as $$ begin "
                                                "perform pg_terminate_backend(pg_backend_pid()); return new; end $$ "
                                                "language plpgsql"));
        TestDatabase::run(fx.db, QStringLiteral("create trigger end_session before update on aiitems for each row "
                                                "when (new.name = 'Buy paint') execute procedure end_session()"));
    } else {
        // The whole file is kept in memory and then overwritten in place with as many x bytes, so
        // its header no longer reads as a database. The QFile closes at the end of this block,
        // which puts the bytes on disk before the title is written.
        QFile stored(fx.db.databaseName());
        QVERIFY(stored.open(QIODevice::ReadWrite));
        file = stored.readAll();
        QVERIFY(stored.seek(0) && stored.write(QByteArray(file.size(), 'x')) == file.size());
    }
    // Listening starts before the write, because on PostgreSQL the server itself is still up and a
    // new connection may be made soon after the loss.
    QSignalSpy back(watch, &ConnectionWatch::reconnected);

    QVERIFY(!writeTitle(*garden.model, uid, kTitle));

    QVERIFY(!watch->isReachable());
    QCOMPARE(untitled->left(), QStringList{uid});
    QCOMPARE(untitled->lostTitles(), QStringList{kTitle});
    // The copy is empty on PostgreSQL, so this puts back the SQLite file only; there the reconnect
    // cannot succeed until the old content is restored.
    if (!file.isEmpty()) {
        QFile stored(fx.db.databaseName());
        QVERIFY(stored.open(QIODevice::WriteOnly) && stored.write(file) == file.size());
    }
    QVERIFY(back.wait(10000));
    QVERIFY(untitled->removeLeft(garden.model.get()));
    QCOMPARE(storedState(fx, uid), QStringLiteral("|2"));
    // The INSERT is from the add and the UPDATE from the purge. The lost title must leave no row
    // of its own, which would show here as a second UPDATE.
    const QStringList log{QStringLiteral("INSERT|aiitems|T"), QStringLiteral("UPDATE|aiitems|T")};
    QCOMPARE(shaped(fx.logRows(), uid), log);
    QCOMPARE(shaped(fx.queueRows(), uid), log);
    QCOMPARE(fx.count(QStringLiteral("select count(*) from aiitems where coalesce(name, '') = '' "
                                     "and coalesce(deleted_flag, 0) = 0")),
             0);
    if (fx.isPostgres())
        TestDatabase::run(fx.db, QStringLiteral("drop trigger end_session on aiitems"));
}

QTEST_GUILESS_MAIN(TstUntitledTasks)
#include "tst_untitledtasks.moc"
