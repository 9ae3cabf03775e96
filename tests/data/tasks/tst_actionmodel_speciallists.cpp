// The fixed identifiers of built-in lists: their display names, the
// existence test, and the lists that have no rows.

#include "tests/data/actionmodelfixture.h"

using namespace SpecialLists;

// Qt Test pairs each test slot with the slot of the same name ending in _data and runs the test
// once for each row built there. Tests that need a database get one row per engine and case, and
// each run fills its own TaskFixture, so no case depends on data another one added.
class TstActionModelSpecialLists : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void displayNames_data();
    void displayNames();
    void projectExists_data();
    void projectExists();
    void listsWithoutRows_data();
    void listsWithoutRows();
    void olderIdentifiers_data();
    void olderIdentifiers();
};

// Qt Test finds this slot by its name and calls it after each data row, including a failed one.
// The fixture and the model are locals of the test function, so they are already destroyed when
// the databases are closed.
void TstActionModelSpecialLists::cleanup()
{
    TestDatabase::closeAll();
}

void TstActionModelSpecialLists::displayNames_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("longName");
    // An entry holds the identifier, the short name and, only where it differs, the long name.
    // Lists without a name still need an explicit empty text, because at(1) is read for every
    // entry.
    const QVector<QStringList> names = {
        {GlobalInbox, "Inbox"},
        {GlobalCompleted, "COMPLETED"},
        {GlobalDeleted, "TRASH"},
        {InternalProjectDashboard, "Dashboard", "Project Dashboard"},
        {InternalReviewNextSteps, "Next Actions"},
        {InternalReviewToday, "Today"},
        {InternalReviewTomorrow, "Tomorrow"},
        {InternalReviewPlus2Days, "+2 Days"},
        {InternalReviewThisWeek, "This Week"},
        {InternalReviewOverdue, "Overdue"},
        {InternalReviewSomeday, "Someday"},
        {InternalReviewNextWeek, "Next Week"},
        {InternalReviewDuration, "By Duration"},
        {InternalReviewFlagged, "Flagged"},
        {InternalReviewImportant, "Important"},
        {InternalReviewUrgent, "Urgent"},
        {InternalReviewUrgentAndImportant, "Urgent and Important"},
        {InternalReviewPriority, "By Priority"},
        {InternalReviewRepeating, "Repeating"},
        {InternalReviewEverything, "Everything"},
        {InternalReviewCompstatsDaily, ""},
        {InternalSectionHeader, ""},
        {"P", "Garden"},
        {"trashed", "Old shed"},
        {"C", ""},
        {"no such list", ""}
    };
    for (const QString &engine : TestDatabase::engines()) {
        for (const QStringList &name : names) {
            // A missing third element falls back to the short name: "Inbox" is expected for both
            // forms, while the dashboard gives "Dashboard" and "Project Dashboard". The engine in
            // the row name tells apart failures that share an identifier.
            QTest::newRow(qPrintable(engine + QStringLiteral(": ") + name.at(0)))
                << engine << name.at(0) << name.at(1) << name.value(2, name.at(1));
        }
    }
}

void TstActionModelSpecialLists::displayNames()
{
    QFETCH(QString, engine);
    QFETCH(QString, uid);
    QFETCH(QString, shortName);
    QFETCH(QString, longName);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    fx.addProject(QStringLiteral("trashed"), QStringLiteral("Old shed"), QString(), 1);
    // C exists as a context only, so its row expects an empty name: project names must not be
    // looked up among contexts.
    fx.addContext(QStringLiteral("C"), QStringLiteral("Home"));
    // A failed insert is reported here with its own message instead of surfacing later as a wrong
    // name.
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    const auto model = modelOf(listOf(QString()), fx.db);

    // The flag selects the form: true asks for the short name, false for the long one.
    QCOMPARE(model->getProjectNameForProjectUID(uid, true), shortName);
    QCOMPARE(model->getProjectNameForProjectUID(uid, false), longName);
}

void TstActionModelSpecialLists::projectExists_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("uid");
    QTest::addColumn<bool>("exists");
    // The first two identifiers match no project added here and still count as existing, while the
    // lower-case "global inbox" does not, so the upper-case prefix is enough and case matters. The
    // project "trashed" exists too; an empty identifier does not.
    const QVector<QPair<QString, bool>> cases = {
        {"GLOBAL ANYTHING", true}, {"INTERNAL NO SUCH LIST", true}, {"global inbox", false},
        {"P", true},               {"trashed", true},               {"missing", false},
        {"", false}
    };
    for (const QString &engine : TestDatabase::engines()) {
        for (const auto &c : cases)
            QTest::newRow(qPrintable(engine + QStringLiteral(": ") + c.first)) << engine << c.first << c.second;
    }
}

void TstActionModelSpecialLists::projectExists()
{
    QFETCH(QString, engine);
    QFETCH(QString, uid);
    QFETCH(bool, exists);
    TaskFixture fx(engine);
    fx.addProject(QStringLiteral("P"), QStringLiteral("Garden"));
    fx.addProject(QStringLiteral("trashed"), QStringLiteral("Old shed"), QString(), 1);
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));

    QCOMPARE(modelOf(listOf(QString()), fx.db)->projectExists(uid), exists);
}

void TstActionModelSpecialLists::listsWithoutRows_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("uid");
    for (const QString &engine : TestDatabase::engines()) {
        for (const QString &uid : {InternalReviewNextWeek, InternalProjectDashboard, InternalReviewCompstatsDaily})
            QTest::newRow(qPrintable(engine + QStringLiteral(": ") + uid)) << engine << uid;
    }
}

void TstActionModelSpecialLists::listsWithoutRows()
{
    QFETCH(QString, engine);
    QFETCH(QString, uid);
    TaskFixture fx(engine);
    // One task is due for review in seven days and one was completed yesterday, so the zero below
    // cannot come from an empty task table.
    fx.addTask(QStringLiteral("t"), GlobalInbox, {{QStringLiteral("review_dt"), localDay(7)}});
    fx.addTask(QStringLiteral("done"), GlobalInbox, {{QStringLiteral("completed_dt"), localDay(-1)}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));

    QCOMPARE(modelOf(listOf(uid), fx.db)->rowCount(), 0);
}

// There is no engine column because the mapping works on text alone and opens no database.
void TstActionModelSpecialLists::olderIdentifiers_data()
{
    QTest::addColumn<QString>("older");
    QTest::addColumn<QString>("current");
    QTest::newRow("by date") << "GLOBAL REVIEW BY DATE" << InternalReviewNextSteps;
    QTest::newRow("by duration") << "GLOBAL REVIEW BY DURATION" << InternalReviewDuration;
    QTest::newRow("dashboard") << "GLOBAL PROJECT DASHBOARD" << InternalProjectDashboard;
    QTest::newRow("someday") << "GLOBAL REVIEW SOMEDAY" << InternalReviewSomeday;
    // The old flagged identifier is expected to lead to the Important list, although
    // InternalReviewFlagged is a list of its own. The mapping is therefore not a plain exchange of
    // prefixes.
    QTest::newRow("flagged") << "GLOBAL REVIEW FLAGGED" << InternalReviewImportant;
    QTest::newRow("all") << "GLOBAL REVIEW ALL" << InternalReviewEverything;
    QTest::newRow("repeating") << "GLOBAL REVIEW REPEATING" << InternalReviewRepeating;
    // An identifier that is already current must come back unchanged, so callers may pass either
    // kind.
    QTest::newRow("current ones stay") << GlobalInbox << GlobalInbox;
}

void TstActionModelSpecialLists::olderIdentifiers()
{
    QFETCH(QString, older);
    QFETCH(QString, current);
    QCOMPARE(currentListForOlderIdentifier(older), current);
}

QTEST_GUILESS_MAIN(TstActionModelSpecialLists)
#include "tst_actionmodel_speciallists.moc"
