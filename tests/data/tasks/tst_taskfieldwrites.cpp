// One field written on a selection: the rows, their change-log and
// push-queue rows and what reaches sync after the commit, all of them or
// none; read-only rows keep their value.

#include "tests/data/actionmodelfixture.h"
#include "tests/data/recordingdispatcher.h"

#include "data/tasks/taskfieldwrites.h"

namespace {

// P is the project whose tasks the tests may write, J the joined one whose task R has to keep its
// value through a write on the whole selection.
const QString P = QStringLiteral("P");
const QString J = QStringLiteral("J");

// Travels through the data table as an int, which QtTest can carry without a metatype being
// declared; writeOn() turns it back. Fixed writes one value on the selection, FlagBitSet has the
// new value worked out from the cell of the row.
enum class Value { Fixed, FlagBitSet };

// Given in UTC, so the moment it names does not shift with the time zone of the machine running
// the test.
const QDateTime kReview(QDate(2030, 5, 6), QTime(9, 0), Qt::UTC);

// Tasks A, B and C of P and R of a project joined read-only, all shown in
// one list; B carries the urgent bit of its flag.
std::unique_ptr<ActionModel> seeded(TaskFixture &fx)
{
    fx.addProject(P, QStringLiteral("Garden"));
    fx.addJoinedProject(J);
    fx.addTask(QStringLiteral("A"), P, {{QStringLiteral("priority"), 1}, {QStringLiteral("flagged"), 0}});
    // B starts from 2 so that the flag case can tell a bit set on the row's own value (2 | 1 = 3)
    // from a plain 1 written over it.
    fx.addTask(QStringLiteral("B"), P, {{QStringLiteral("priority"), 1}, {QStringLiteral("flagged"), 2}});
    fx.addTask(QStringLiteral("R"), J, {{QStringLiteral("priority"), 1}, {QStringLiteral("flagged"), 0}});
    fx.addTask(QStringLiteral("C"), P, {{QStringLiteral("priority"), 1}, {QStringLiteral("flagged"), 0}});
    // The list has to show both projects: the tests pick their rows by uid from this one model, R
    // of J included.
    return modelOf(listOf(SpecialLists::InternalReviewEverything), fx.db);
}

// Keeps the order of the uids, which the outcome and the change-log are later compared in. A uid
// the list does not show is not filtered out here, so the first test checks the indexes itself
// before it writes.
QModelIndexList rowsOf(const ActionModel &model, const QStringList &uids)
{
    QModelIndexList rows;
    for (const QString &uid : uids)
        rows << model.indexForUID(uid);
    return rows;
}

// Reads through the model what storedValues() reads from the database. The tests compare both with
// the same list, so a model left with a value the database does not hold is noticed.
QStringList shownValues(const ActionModel &model, const QStringList &uids, const QString &field)
{
    QStringList values;
    for (const QString &uid : uids) {
        const QModelIndex row = model.indexForUID(uid);
        // The index found by uid need not lie in the field's column, so sibling() steps to that
        // column within the same row.
        values << row.sibling(row.row(), ActionModel::getColumnIndexForField(field)).data(Qt::EditRole).toString();
    }
    return values;
}

// A null turns into an empty string here, so a review date that was never set compares equal to
// the QString() in the expected lists.
QStringList storedValues(const TaskFixture &fx, const QStringList &uids, const QString &field)
{
    QStringList values;
    for (const QString &uid : uids)
        values << fx.taskField(uid, field).toString();
    return values;
}

// "action|table|uid" per push-queue row, oldest first.
QStringList queueRows(const TaskFixture &fx)
{
    return fx.rows(QStringLiteral("select action || '|' || tablename || '|' || uid from aisyncdispatch order by id"));
}

// Same "action|table|uid" form as the log rows, the queue rows and the dispatcher's requests, so
// that one expected list serves for the three.
QStringList updates(const QStringList &uids)
{
    QStringList rows;
    for (const QString &uid : uids)
        rows << QStringLiteral("UPDATE|aiitems|") + uid;
    return rows;
}

// Picks the overload of write() by kind: a callable for FlagBitSet, else the value itself. For
// FlagBitSet the value argument is not looked at, which is why that data row passes an empty
// QVariant.
TaskFieldWrites::Outcome writeOn(ActionModel *model, const QStringList &uids, const QString &field, int kind,
                                 const QVariant &value)
{
    TaskFieldWrites writes(model);
    // Called with the row's own cell, so the result differs per row: 0 becomes 1 on A and C, and 2
    // becomes 3 on B.
    if (Value(kind) == Value::FlagBitSet)
        return writes.write(rowsOf(*model, uids), field, [](const QModelIndex &cell) { return cell.data().toInt() | 1; });
    return writes.write(rowsOf(*model, uids), field, value);
}

} // namespace

class TstTaskFieldWrites : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this after every data row, failed ones too, when the model and the fixture of
    // the test function are already destroyed; the next engine then starts with nothing left open.
    void cleanup() { TestDatabase::closeAll(); }

    void writesFieldOnSelection_data();
    void writesFieldOnSelection();
    void failedRowLeavesSelectionAsStored_data();
    void failedRowLeavesSelectionAsStored();
};

// The two expected lists differ in length on purpose: "values" has four entries in the order A B R
// C, with R unchanged, while "before" has three, since a skipped row must not appear in the
// outcome.
void TstTaskFieldWrites::writesFieldOnSelection_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("values");  // stored, for A B R C
    QTest::addColumn<QStringList>("before");  // the outcome's old values of A B C
    const QString review = stored(kReview);
    for (const QString &engine : TestDatabase::engines()) {
        // Returns a pointer because a plain lambda return type would drop the reference newRow()
        // gives and ask for a copy; the rows below dereference it and stream into the original.
        const auto row = [&engine](const char *name) {
            return &QTest::newRow(qPrintable(engine + QLatin1Char('/') + QLatin1String(name)));
        };
        *row("priority") << engine << QStringLiteral("priority") << int(Value::Fixed) << QVariant(3)
                         << QStringList{QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("1"),
                                        QStringLiteral("3")}
                         << QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
        *row("review date") << engine << QStringLiteral("review_dt") << int(Value::Fixed) << QVariant(kReview)
                            << QStringList{review, review, QString(), review}
                            << QStringList{QString(), QString(), QString()};
        *row("flag bit kept per row") << engine << QStringLiteral("flagged") << int(Value::FlagBitSet) << QVariant()
                                      << QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("0"),
                                                     QStringLiteral("1")}
                                      << QStringList{QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("0")};
    }
}

// Writes once on four rows and follows the result through the outcome, the database, the model,
// the change-log, the push queue and the dispatcher.
void TstTaskFieldWrites::writesFieldOnSelection()
{
    QFETCH(QString, engine);
    QFETCH(QString, field);
    QFETCH(int, kind);
    QFETCH(QVariant, value);
    QFETCH(QStringList, values);
    QFETCH(QStringList, before);
    TaskFixture fx(engine);
    auto model = seeded(fx);
    // Problems met while seeding are gathered in fx.errors; looking here names the cause instead
    // of leaving a puzzling mismatch further down.
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    // R stands between B and C, so passing over it must neither end the write early nor shift C's
    // old value to another place in the outcome.
    const QStringList selection{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("R"), QStringLiteral("C")};
    for (const QModelIndex &row : rowsOf(*model, selection))
        QVERIFY(row.isValid());
    RecordingDispatcher sync;
    // Set after the seeding, so that the requests compared below come from the write alone.
    model->setPrivateCloudSyncController(&sync);

    const TaskFieldWrites::Outcome outcome = writeOn(model.get(), selection, field, kind, value);

    const QStringList written{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    QVERIFY(outcome.written);
    QCOMPARE(outcome.uids, written);
    QCOMPARE(outcome.rows.size(), written.size());
    QStringList oldValues;
    // Compared as text, so a review date that was null before the write counts as an empty string.
    for (const QVariant &old : outcome.oldValues)
        oldValues << old.toString();
    QCOMPARE(oldValues, before);
    QCOMPARE(storedValues(fx, selection, field), values);
    QCOMPARE(shownValues(*model, selection, field), values);
    // The three comparisons cover order and number as well: a row logged twice, queued for R or
    // handed over in another order fails them.
    QCOMPARE(fx.logRows(), updates(written));
    QCOMPARE(queueRows(fx), updates(written));
    QCOMPARE(sync.requests, updates(written));
}

// The change-log row of the second row is refused: the first row's value
// is not kept either, and every row shows what is stored.
void TstTaskFieldWrites::failedRowLeavesSelectionAsStored_data()
{
    // Here "values" holds what was seeded, for A, B and C, as nothing of the write may stay.
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("values");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::newRow(qPrintable(engine + QStringLiteral("/priority")))
            << engine << QStringLiteral("priority") << QVariant(3)
            << QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
        QTest::newRow(qPrintable(engine + QStringLiteral("/review date")))
            << engine << QStringLiteral("review_dt") << QVariant(kReview) << QStringList{QString(), QString(), QString()};
    }
}

void TstTaskFieldWrites::failedRowLeavesSelectionAsStored()
{
    QFETCH(QString, engine);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(QStringList, values);
    TaskFixture fx(engine);
    auto model = seeded(fx);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    RecordingDispatcher sync;
    model->setPrivateCloudSyncController(&sync);
    // The refusal is set after the seeding and only hits B's log row. A comes first in the
    // selection, so its value and its log row are what a missing rollback would leave behind.
    QVERIFY(fx.refuseInserts(QStringLiteral("aisynclog"), QStringLiteral("new.uid = 'B'")));
    const QStringList selection{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};

    const TaskFieldWrites::Outcome outcome = writeOn(model.get(), selection, field, int(Value::Fixed), value);

    QVERIFY(!outcome.written);
    QCOMPARE(storedValues(fx, selection, field), values);
    // Checked apart from the database: the model may not go on showing the new value for a row
    // whose write was taken back.
    QCOMPARE(shownValues(*model, selection, field), values);
    QCOMPARE(fx.logRows(), QStringList());
    QCOMPARE(queueRows(fx), QStringList());
    // Sync has to hear nothing, not even of A, which had no error of its own.
    QCOMPARE(sync.requests, QStringList());
}

// Runs with a QCoreApplication only, so code needing a GUI application cannot be tested here
// without changing this macro.
QTEST_GUILESS_MAIN(TstTaskFieldWrites)
#include "tst_taskfieldwrites.moc"
