// The progress history of a task on every engine: newest first, undated
// entries last, local entry times, and no writes through the model.

#include "data/pickers/progressmodel.h"
#include "tests/data/actionmodelfixture.h"

#include <QSignalSpy>

class TestProgressModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before each data row, so closeAll comes between one engine's run and the
    // next.
    void init() { TestDatabase::closeAll(); }
    void listsEntriesNewestFirst_data() { addEngineRows(); }
    void listsEntriesNewestFirst();
    void taskWithoutEntriesIsEmpty_data() { addEngineRows(); }
    void taskWithoutEntriesIsEmpty();
};

void TestProgressModel::listsEntriesNewestFirst()
{
    QFETCH(QString, engine);
    TaskFixture f(engine);
    // Adds an entry to task t1; the results text is built from the uid, so "new" can be recognised
    // later by "did new".
    const auto add = [&](const QString &uid, const QVariant &when, int percent, int deleted = 0) {
        f.insert(QStringLiteral("aiitemprogress"),
                 {{"uid", uid}, {"itemuid", "t1"}, {"processedby", "Ann"}, {"results", "did " + uid},
                  {"nextsteps", "next"}, {"progresspercent", percent}, {"entrydts", when}, {"deleted_flag", deleted}});
    };
    // The entries go in as old, undated, new, mid, which is neither date order, so the expected
    // list cannot come from the order of storage.
    add("old", "2024-01-01 08:00:00 +0000", 10);
    // A null string variant is bound as SQL NULL, which gives the entry without a date.
    add("undated", QVariant(QVariant::String), 0);
    // This entry has deleted_flag 1 and is still expected at the top: the history does not leave
    // out flagged entries.
    add("new", "2024-03-01 17:30:00 +0000", 80, 1);
    add("mid", "2024-02-01 08:00:00 +0000", 50);
    // An entry of task t2, which must not show up in the list of t1.
    f.insert(QStringLiteral("aiitemprogress"), {{"uid", "elsewhere"}, {"itemuid", "t2"}});
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join(", ")));

    ProgressModel model(f.db, QStringLiteral("t1"));
    QStringList uids;
    for (int row = 0; row < model.rowCount(); ++row)
        uids << model.index(row, 0).data().toString();
    QCOMPARE(uids, (QStringList{"new", "mid", "old", "undated"}));
    const QHash<int, QByteArray> roles = model.roleNames();
    const QModelIndex newest = model.index(0, 0);
    QCOMPARE(newest.data(roles.key("progressPercent")).toString(), QStringLiteral("80"));
    QCOMPARE(newest.data(roles.key("results")).toString(), QStringLiteral("did new"));
    QCOMPARE(newest.data(roles.key("itemUID")).toString(), QStringLiteral("t1"));
    // The stored 17:30 is UTC. The expected text goes through the same conversion to local time,
    // so the test holds in any time zone; at UTC+7 it reads 00:30 on 2 March.
    const QDateTime local = QDateTime(QDate(2024, 3, 1), QTime(17, 30), Qt::UTC).toLocalTime();
    QCOMPARE(newest.data(roles.key("entryDTS")).toString(),
             QLocale().toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                 + QLocale().toString(local.time(), QLocale::ShortFormat));
    // Row 3 is the undated entry, whose time must be an empty text.
    QCOMPARE(model.index(3, 0).data(roles.key("entryDTS")).toString(), QString());
    QVERIFY(!newest.data(Qt::DecorationRole).isValid());

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // setData answers true and signals one change, yet the old text is read back and no table row
    // holds "edited".
    QVERIFY(model.setData(model.index(0, ProgressModel::ResultsColumn), QStringLiteral("edited")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.index(0, ProgressModel::ResultsColumn).data(Qt::EditRole).toString(), QStringLiteral("did new"));
    QCOMPARE(f.count("select count(*) from aiitemprogress where results = 'edited'"), 0);
    QVERIFY(!model.removeRows(0, 1));
    QCOMPARE(model.rowCount(), 4);
}

void TestProgressModel::taskWithoutEntriesIsEmpty()
{
    QFETCH(QString, engine);
    TaskFixture f(engine);
    ProgressModel model(f.db, QStringLiteral("t1"));
    QCOMPARE(model.rowCount(), 0);
    // The columns are there even when the task has no entries.
    QCOMPARE(model.columnCount(), 7);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setNeedsRefresh();
    // A refresh of an empty list has no rows to report as changed.
    QCOMPARE(changed.count(), 0);
}

QTEST_MAIN(TestProgressModel)
#include "tst_progressmodel.moc"
