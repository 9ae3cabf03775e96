// New tasks: children, siblings, copies, tasks filed into a collection,
// projects made from tasks, and what a new task takes along.

#include "tests/data/actionmodelfixture.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Exercises how ActionModel creates tasks and turns tasks into projects, run once per database
// engine. A test fills a TaskFixture database, builds a model over one list, calls a creation
// method, and then compares what the model shows with what the tables hold. The helpers here turn
// rows, links and uids into short strings, so that a whole outcome fits into one comparison.
// Fixture rows go in before the model is built, because the model is expected to list them;
// changes made by SQL afterwards are deliberate and happen behind its back. TestDatabase
// connections are shared between tests and are closed after each run.
const QString P = QStringLiteral("P");
const QString Q = QStringLiteral("Q");
const QString NEW = QStringLiteral("NEW");

// Garden with a task, a completed task and the sub-projects Shed > Tools,
// each with a task, and a completed task in the Shed; a second project Q.
//
// open | [section] Shed (s1-task, [section] Tools (s2-task),
// [completed] (s1-done)) | [completed] (p-done)
void addGarden(TaskFixture &fx)
{
    // Projects come before their tasks, and a parent project before its sub-projects. The third
    // argument names the parent, so S1 hangs below P and S2 below S1, which gives the nested
    // sections of the outline above.
    fx.addProject(P, QStringLiteral("Garden"));
    fx.addProject(QStringLiteral("S1"), QStringLiteral("Shed"), P);
    fx.addProject(QStringLiteral("S2"), QStringLiteral("Tools"), QStringLiteral("S1"));
    fx.addProject(Q, QStringLiteral("Other"));
    fx.addTask(QStringLiteral("open"), P);
    // Completed yesterday, which is recent enough for the row to show under the completed section.
    // Tests that expect "[completed] Recently Completed" depend on this date.
    fx.addTask(QStringLiteral("p-done"), P, {{QStringLiteral("completed_dt"), localDay(-1)}});
    fx.addTask(QStringLiteral("s1-task"), QStringLiteral("S1"));
    fx.addTask(QStringLiteral("s2-task"), QStringLiteral("S2"));
    fx.addTask(QStringLiteral("s1-done"), QStringLiteral("S1"), {{QStringLiteral("completed_dt"), localDay(-1)}});
}

// The column name is spliced into the statement because SQL placeholders can bind values but not
// identifiers. Value and uid are bound, so a null QVariant arrives as NULL, which defaults_data()
// uses for an unset task_type. An uid without a row changes nothing.
void setProjectField(TaskFixture &fx, const QString &project, const QString &column, const QVariant &value)
{
    TestDatabase::run(fx.db, QStringLiteral("update aiprojects set %1=? where uid=?").arg(column), {value, project});
}

// Reads one cell from any table that has a uid column. Both names go in with a single arg() call,
// column as %1 and table as %2; only the uid is bound. The QVariant is returned unconverted so
// that callers can tell NULL from an empty text with isNull().
QVariant field(const TaskFixture &fx, const QString &table, const QString &uid, const QString &column)
{
    return TestDatabase::scalar(fx.db, QStringLiteral("select %1 from %2 where uid=?").arg(column, table), {uid});
}

// "context:letter" of the live links of a task, in link order.
QStringList linksOf(const TaskFixture &fx, const QString &task)
{
    // Deleted links are left out, and a NULL or blank type becomes an empty letter. A plain link
    // to c1 followed by an "A" link to c2 therefore reads as "c1:", "c2:A". The order by id makes
    // the result follow insertion order, so tests can check the order of copied links too.
    QStringList links;
    QSqlQuery query = TestDatabase::run(fx.db,
                                        QStringLiteral("select contextuid, coalesce(trim(type), '') from "
                                                       "aiitemcontext where itemuid=? and "
                                                       "coalesce(deleted_flag, 0) = 0 order by id"),
                                        {task});
    while (query.next())
        links << query.value(0).toString() + QLatin1Char(':') + query.value(1).toString();
    return links;
}

// Writes a link row for either a task or a project; the table decides whether the owner goes into
// itemuid or projectuid. The uid is glued together from the arguments: owner T, context c1 and no
// letter give "Tc10", and with the letter R "Tc1R0". Two links to the same context thus need a
// different letter or deleted flag to get different uids.
void addLink(TaskFixture &fx, const QString &table, const QString &owner, const QString &context,
             const QString &letter, int deleted = 0)
{
    const bool items = table == QLatin1String("aiitemcontext");
    fx.insert(table, {{QStringLiteral("uid"), owner + context + letter + QString::number(deleted)},
                      {items ? QStringLiteral("itemuid") : QStringLiteral("projectuid"), owner},
                      {QStringLiteral("contextuid"), context},
                      {QStringLiteral("type"), letter},
                      {QStringLiteral("deleted_flag"), deleted}});
}

// Turns the reference text of a data row into an index. An empty text gives an invalid index,
// which stands for "nothing selected". The prefix "section:" is eight characters long, so mid(8)
// makes "S1" out of "section:S1"; section rows need the two-argument lookup because they are not
// tasks.
QModelIndex rowOf(const ActionModel &model, const QString &uid)
{
    if (uid.isEmpty())
        return QModelIndex();
    // "section:S1" names the section row of a sub-project.
    if (uid.startsWith(QLatin1String("section:")))
        return model.indexForUID(SpecialLists::InternalSectionHeader, uid.mid(8));
    return model.indexForUID(uid);
}

// Tells a generated uid from the short names the fixture uses. "2024-05-06 07:00:00 123 +0000/x"
// matches, while "open" and an empty string do not, so a true result also proves that a creation
// call returned something. The anchors make the whole string count, and at least one character has
// to follow the slash.
bool isRecordUID(const QString &uid)
{
    static const QRegularExpression format(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2} \\d{3} \\+0000/.+$"));
    return format.match(uid).hasMatch();
}

// Returns the file as a "file:" URL, the form in which the tests pass a dropped file. The QFile is
// closed when it leaves scope, so the bytes are on disk before a caller uses the URL. The
// QTemporaryDir has to outlive that use, since it deletes its contents when destroyed.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return QUrl::fromLocalFile(file.fileName()).toString();
}

} // namespace

// Qt Test calls the "_data" slot of a test first and then runs the test once per row it added.
// Tests that differ only by engine delegate to addEngineRows(), while the others add their own
// columns, with "engine" among them, because the test bodies fetch it by that name.
class TstActionModelCreation : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row, when the test function has returned and its local fixture and
    // model are gone. The next row therefore starts on a new connection, and the tables that some
    // tests rename away do not carry over.
    void cleanup() { TestDatabase::closeAll(); }

    void placement_data();
    void placement();
    void newNodeShowsOnlyInsertedValues_data() { addEngineRows(); }
    void newNodeShowsOnlyInsertedValues();
    void projectRule_data();
    void projectRule();
    void defaults_data();
    void defaults();
    void contextsTravel_data() { addEngineRows(); }
    void contextsTravel();
    void attachmentsOfDroppedFiles_data() { addEngineRows(); }
    void attachmentsOfDroppedFiles();
    void duplicate_data() { addEngineRows(); }
    void duplicate();
    void duplicateOfMissingTemplate_data() { addEngineRows(); }
    void duplicateOfMissingTemplate();
    void collection_data() { addEngineRows(); }
    void collection();
    void collectionNeverReadsFiles_data() { addEngineRows(); }
    void collectionNeverReadsFiles();
    void failedInsertMakesNothingElse_data() { addEngineRows(); }
    void failedInsertMakesNothingElse();
    void convert_data() { addEngineRows(); }
    void convert();
    void convertStopsWithoutProject_data() { addEngineRows(); }
    void convertStopsWithoutProject();
    void supertasks_data() { addEngineRows(); }
    void supertasks();
};

// --- where children and siblings go ---

void TstActionModelCreation::placement_data()
{
    // A reference is a task uid, a "section:" name or empty. The expected outline lists the
    // visible rows from top to bottom with two spaces per level, so it checks depth and order
    // together. The last two columns hold the stored project and parent, which can differ from
    // what the position suggests.
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("asChild");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<int>("insertBeforeRow");
    QTest::addColumn<QString>("addToProject");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("superUID");
    // The completed section appears twice in the outlines, once inside Shed for s1-done and once
    // at top level for p-done. Only the indentation tells them apart.
    const QString rc = QStringLiteral("[completed] Recently Completed");
    for (const QString &engine : TestDatabase::engines()) {
        // A completed task does not take the new one as its subtask: the parent stays empty and
        // the row goes to the open tasks at top level, not into the completed section.
        engineRow(engine, "child of a completed task: top level above the sections")
            << true << "p-done" << -1 << ""
            << QStringList{"open", "NEW", "[section] Shed", "  s1-task", "  [section] Tools", "    s2-task",
                           "  " + rc, "    s1-done", rc, "  p-done"}
            << P << "";
        // Dropping on a section changes the project to S1 but sets no parent task, since a section
        // is a project and not a task. The row comes after s1-task and before the Tools section.
        engineRow(engine, "child of a section: into it, above its sub-sections")
            << true << "section:S1" << -1 << ""
            << QStringList{"open", "[section] Shed", "  s1-task", "  NEW", "  [section] Tools", "    s2-task",
                           "  " + rc, "    s1-done", rc, "  p-done"}
            << "S1" << "";
        engineRow(engine, "child of an open task: its last subtask")
            << true << "open" << -1 << ""
            << QStringList{"open", "  NEW", "[section] Shed", "  s1-task", "  [section] Tools", "    s2-task",
                           "  " + rc, "    s1-done", rc, "  p-done"}
            << P << "open";
        // The named project and the parent are stored independently. The task belongs to Q and
        // still appears below "open" in the list of P, because the model places it by its parent.
        engineRow(engine, "child of an open task into another project keeps the parent")
            << true << "open" << -1 << "Q"
            << QStringList{"open", "  NEW", "[section] Shed", "  s1-task", "  [section] Tools", "    s2-task",
                           "  " + rc, "    s1-done", rc, "  p-done"}
            << Q << "open";
        // With no selection a child and a sibling end up in different places: the child goes
        // behind the completed section, the sibling of the next case above the first section. Both
        // get project P and no parent.
        engineRow(engine, "child with nothing selected: the very end")
            << true << "" << -1 << ""
            << QStringList{"open", "[section] Shed", "  s1-task", "  [section] Tools", "    s2-task", "  " + rc,
                           "    s1-done", rc, "  p-done", "NEW"}
            << P << "";
        engineRow(engine, "sibling with nothing selected: top level above the sections")
            << false << "" << -1 << ""
            << QStringList{"open", "NEW", "[section] Shed", "  s1-task", "  [section] Tools", "    s2-task",
                           "  " + rc, "    s1-done", rc, "  p-done"}
            << P << "";
        engineRow(engine, "sibling in a section: the section's project, no parent")
            << false << "s1-task" << -1 << ""
            << QStringList{"open", "[section] Shed", "  s1-task", "  NEW", "  [section] Tools", "    s2-task",
                           "  " + rc, "    s1-done", rc, "  p-done"}
            << "S1" << "";
        // Row 2 counts top-level rows only. These are open (0), Shed (1) and the completed section
        // (2), so the new task lands in front of the completed section, after everything nested in
        // Shed.
        engineRow(engine, "sibling at an explicit row, below a section")
            << false << "open" << 2 << ""
            << QStringList{"open", "[section] Shed", "  s1-task", "  [section] Tools", "    s2-task", "  " + rc,
                           "    s1-done", "NEW", rc, "  p-done"}
            << P << "";
    }
}

// Runs one creation call and checks it from both sides: the outline and lookup show the model was
// updated in place, and the stored fields show what a reload would find.
void TstActionModelCreation::placement()
{
    QFETCH(QString, engine);
    QFETCH(bool, asChild);
    QFETCH(QString, reference);
    QFETCH(int, insertBeforeRow);
    QFETCH(QString, addToProject);
    QFETCH(QStringList, expected);
    QFETCH(QString, project);
    QFETCH(QString, superUID);
    TaskFixture fx(engine);
    addGarden(fx);
    // Fixture errors are reported before the model is built. Otherwise a failed insert would
    // surface later as a puzzling difference between outlines.
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(listOf(P), fx.db);
    const QModelIndex at = rowOf(*model, reference);
    // An index is valid exactly when the row names a reference. Without this check a misspelt uid
    // would quietly turn into the "nothing selected" case and test something else.
    QCOMPARE(at.isValid(), !reference.isEmpty());
    // The spy is attached after the model has been built, so it can only count signals from the
    // creation call that follows.
    QSignalSpy layout(model.get(), &QAbstractItemModel::layoutChanged);

    // Only the sibling call takes insertBeforeRow, which is why the child rows leave it at -1. The
    // -1 after the index means that no task type is given.
    const QString uid = asChild
        ? model->appendRowAsChild(0, at, -1, NEW, QString(), QString(), addToProject, true)
        : model->appendRowAsSibling(insertBeforeRow, at, -1, NEW, QString(), QString(), addToProject, true);

    QCOMPARE(outline(*model), expected);
    QVERIFY(model->indexForUID(uid).isValid());
    QVERIFY(!layout.isEmpty());
    QCOMPARE(fx.taskField(uid, QStringLiteral("aiprojects_uid")).toString(), project);
    // A NULL and an empty super_uid both convert to an empty string, so this accepts either as "no
    // parent".
    QCOMPARE(fx.taskField(uid, QStringLiteral("super_uid")).toString(), superUID);
    QCOMPARE(fx.taskField(uid, QStringLiteral("name")).toString(), NEW);
    QVERIFY(!fx.taskField(uid, QStringLiteral("created_dt")).toString().isEmpty());
    // The log has to hold this one entry and nothing more. That also shows that filling the
    // fixture leaves no entries, and that the creation does not log a second change for the same
    // task.
    QCOMPARE(fx.logRows(), QStringList{QStringLiteral("INSERT|aiitems|") + uid});
}

// The new row is filled from the values of the insert and not by reading the task back. A full
// comparison of the columns catches a value that shows up too early as well as one that is absent.
void TstActionModelCreation::newNodeShowsOnlyInsertedValues()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addGarden(fx);
    // Behaviour 2 makes a child take the defaults of its project, so priority 3 and the "J" come
    // from here. The type 2 in the node comes from the call, and the protection level stays 0
    // because the project has none set.
    setProjectField(fx, P, QStringLiteral("defaults_behaviour"), 2);
    setProjectField(fx, P, QStringLiteral("task_priority"), 3);
    setProjectField(fx, P, QStringLiteral("informonprogress"), QStringLiteral("J"));
    auto model = modelOf(listOf(P), fx.db);
    const QString review = stored(QDateTime(QDate(2024, 5, 6), QTime(7, 0)));

    const QString uid = model->appendRowAsChild(0, model->indexForUID(QStringLiteral("open")), 2, NEW,
                                                QStringLiteral("https://example.org"), review, QString(), true);

    const QModelIndex node = model->indexForUID(uid);
    QStringList shown;
    for (int column = 0; column < ActionModel::ColumnCount; ++column)
        shown << node.sibling(node.row(), column).data().toString();
    QStringList expected;
    // Starts with an empty text for each column and then fills in the few that should show
    // something. A column added to the model later is expected to be empty unless it gets a line
    // below.
    for (int column = 0; column < ActionModel::ColumnCount; ++column)
        expected << QString();
    expected[ActionModel::NameColumn] = NEW;
    expected[ActionModel::UIDColumn] = uid;
    expected[ActionModel::ProjectUIDColumn] = P;
    expected[ActionModel::PriorityColumn] = QStringLiteral("3");
    expected[ActionModel::FlaggedColumn] = QStringLiteral("0");
    expected[ActionModel::TaskTypeColumn] = QStringLiteral("2");
    expected[ActionModel::ReviewDateColumn] = review;
    expected[ActionModel::ProtectionLevelColumn] = QStringLiteral("0");
    QCOMPARE(shown, expected);
    // Stored beyond what the node shows.
    QCOMPARE(fx.taskField(uid, QStringLiteral("super_uid")).toString(), QStringLiteral("open"));
    QCOMPARE(fx.taskField(uid, QStringLiteral("url")).toString(), QStringLiteral("https://example.org"));
    // Stored in the table, yet the loop above expects its column to be empty. The same holds for
    // the address; both become visible only once the row is loaded from the database.
    QCOMPARE(fx.taskField(uid, QStringLiteral("informonprogress")).toString(), QStringLiteral("J"));
    QCOMPARE(fx.taskField(uid, QStringLiteral("review_dt")).toString(), review);
    QVERIFY(!model->isFlatModel());
}

// --- the project a new task gets ---

void TstActionModelCreation::projectRule_data()
{
    // The calls pass no index, so the project can only come from the list, the named target or the
    // fallback. The "links" column is there because a context list passes itself on as a link and
    // not as a project.
    QTest::addColumn<QString>("engine");
    QTest::addColumn<ListModelRequest>("list");
    QTest::addColumn<bool>("asChild");
    QTest::addColumn<bool>("toView");
    QTest::addColumn<QString>("addToProject");
    QTest::addColumn<QString>("project");
    QTest::addColumn<QStringList>("links");
    const QString inbox = SpecialLists::GlobalInbox;
    // A perspective collects tasks from many projects and is none itself, so tasks created in it
    // fall back to the Inbox. The same happens when a perspective is named as the target of a call
    // made in a project list.
    const ListModelRequest perspective = listOf(SpecialLists::InternalReviewFlagged);
    const ListModelRequest context = listOf(QStringLiteral("C"), ListKind::Context);
    const ListModelRequest panel = listOf(P, ListKind::DashboardPanel);
    for (const QString &engine : TestDatabase::engines()) {
        engineRow(engine, "sibling in a project list") << listOf(P) << false << true << "" << P << QStringList();
        engineRow(engine, "sibling in a perspective") << perspective << false << true << "" << inbox << QStringList();
        engineRow(engine, "sibling named into a perspective") << listOf(P) << false << true << "INTERNAL REVIEW TODAY" << inbox
                                                << QStringList();
        engineRow(engine, "child in a perspective") << perspective << true << true << "" << inbox << QStringList();
        // Only the sibling is linked to the context of the list. The child in the next case goes
        // to the Inbox without a link.
        engineRow(engine, "sibling in a context list: Inbox, linked to the context")
            << context << false << true << "" << inbox << QStringList{"C:"};
        engineRow(engine, "child in a context list: the context is no project")
            << context << true << true << "" << inbox << QStringList();
        // The panel is built on P, but with toView false its project is not used and the task goes
        // to the Inbox. A project named in the call still wins, as the next case shows.
        engineRow(engine, "child outside the view of a panel") << panel << true << false << "" << inbox << QStringList();
        engineRow(engine, "child outside the view, named project") << panel << true << false << "Q" << Q << QStringList();
    }
}

// Checks only the stored project and links; where the row appears is left to placement(). Context
// C is added for all lists, although only the context list refers to it.
void TstActionModelCreation::projectRule()
{
    QFETCH(QString, engine);
    QFETCH(ListModelRequest, list);
    QFETCH(bool, asChild);
    QFETCH(bool, toView);
    QFETCH(QString, addToProject);
    QFETCH(QString, project);
    QFETCH(QStringList, links);
    TaskFixture fx(engine);
    addGarden(fx);
    fx.addContext(QStringLiteral("C"), QStringLiteral("Home"));
    auto model = modelOf(list, fx.db);

    const QString uid = asChild
        ? model->appendRowAsChild(0, QModelIndex(), -1, NEW, QString(), QString(), addToProject, toView)
        : model->appendRowAsSibling(-1, QModelIndex(), -1, NEW, QString(), QString(), addToProject, toView);

    QCOMPARE(fx.taskField(uid, QStringLiteral("aiprojects_uid")).toString(), project);
    QCOMPARE(linksOf(fx, uid), links);
}

// --- type, priority, protection level and flag ---

void TstActionModelCreation::defaults_data()
{
    // The order inside the two lists matters: projectDefaults is read by position as type,
    // priority and protection level, and expected adds the flag at the end. Behaviour 2 means the
    // project's defaults, 1 the parent's values and 0 none.
    QTest::addColumn<QString>("engine");
    QTest::addColumn<bool>("asChild");
    QTest::addColumn<int>("behaviour");
    QTest::addColumn<QVariantList>("projectDefaults"); // task_type, task_priority, protectionlevel
    QTest::addColumn<int>("aidType");
    QTest::addColumn<QList<int>>("expected"); // task_type, priority, protectionlevel, flagged
    // A typed null, so that the project's task_type is stored as NULL and not as 0. With no type
    // in the call either, the new task ends up with type 0.
    const QVariant null(QVariant::Int);
    for (const QString &engine : TestDatabase::engines()) {
        engineRow(engine, "project defaults, no type set") << true << 2 << QVariantList{null, 3, 1} << -1 << QList<int>{0, 3, 1, 0};
        // The type given in the call beats the project's: 3 is passed, the project says 2, and 3
        // is stored. Priority and protection level still come from the project.
        engineRow(engine, "project defaults, type given") << true << 2 << QVariantList{2, 3, 1} << 3 << QList<int>{3, 3, 1, 0};
        // A priority of 12 does not fit the single digit that is accepted and becomes 0. The other
        // defaults of the same project, type 2 and protection level 1, are kept.
        engineRow(engine, "project defaults of two digits count as 0")
            << true << 2 << QVariantList{2, 12, 1} << -1 << QList<int>{2, 0, 1, 0};
        // With behaviour 1 all four values are those of the parent, 1, 4, 2 and 1. The type 3 of
        // the call is ignored, and this is the one case in which the flag is taken over.
        engineRow(engine, "parent's values") << true << 1 << QVariantList{2, 3, 1} << 3 << QList<int>{1, 4, 2, 1};
        engineRow(engine, "no defaults: zeros, type not used") << true << 0 << QVariantList{2, 3, 1} << 3 << QList<int>{0, 0, 0, 0};
        // Behaviour 0 would give zeros to a child, but a sibling does not look at the behaviour
        // and gets 2, 3 and 1 from the project. The flag of the reference task is not copied.
        engineRow(engine, "a sibling always takes the project's")
            << false << 0 << QVariantList{2, 3, 1} << -1 << QList<int>{2, 3, 1, 0};
    }
}

// The parent's values 1, 4, 2 and 1 differ from the project's 2, 3 and 1 in every position, so a
// value taken from the wrong source cannot pass unnoticed.
void TstActionModelCreation::defaults()
{
    QFETCH(QString, engine);
    QFETCH(bool, asChild);
    QFETCH(int, behaviour);
    QFETCH(QVariantList, projectDefaults);
    QFETCH(int, aidType);
    QFETCH(QList<int>, expected);
    TaskFixture fx(engine);
    fx.addProject(P, QStringLiteral("Garden"));
    fx.addTask(QStringLiteral("parent"), P,
               {{QStringLiteral("task_type"), 1}, {QStringLiteral("priority"), 4},
                {QStringLiteral("protectionlevel"), 2}, {QStringLiteral("flagged"), 1}});
    setProjectField(fx, P, QStringLiteral("defaults_behaviour"), behaviour);
    setProjectField(fx, P, QStringLiteral("task_type"), projectDefaults.at(0));
    setProjectField(fx, P, QStringLiteral("task_priority"), projectDefaults.at(1));
    setProjectField(fx, P, QStringLiteral("protectionlevel"), projectDefaults.at(2));
    auto model = modelOf(listOf(P), fx.db);
    const QModelIndex parent = model->indexForUID(QStringLiteral("parent"));

    const QString uid = asChild
        ? model->appendRowAsChild(0, parent, aidType, NEW, QString(), QString(), QString(), true)
        : model->appendRowAsSibling(-1, parent, aidType, NEW, QString(), QString(), QString(), true);

    // Collected in the order of the expected list. A NULL converts to 0 here, so the test does not
    // tell an unset value from a stored zero.
    QList<int> stored;
    for (const QString &column : {QStringLiteral("task_type"), QStringLiteral("priority"),
                                  QStringLiteral("protectionlevel"), QStringLiteral("flagged")})
        stored << fx.taskField(uid, column).toInt();
    QCOMPARE(stored, expected);
}

// --- context links and attachments of new tasks ---

void TstActionModelCreation::contextsTravel()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addGarden(fx);
    for (const QString &context : {QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c3")})
        fx.addContext(context, context);
    const QString projectLinks = QStringLiteral("aiprojectcontext");
    const QString itemLinks = QStringLiteral("aiitemcontext");
    addLink(fx, projectLinks, P, QStringLiteral("c1"), QString());
    addLink(fx, projectLinks, P, QStringLiteral("c2"), QStringLiteral("O"));
    // Marked as deleted, so c3 must not reach tasks that take the project's links. It is linked to
    // the task "open" as well, with another letter, which makes the source of a copied link
    // recognisable.
    addLink(fx, projectLinks, P, QStringLiteral("c3"), QStringLiteral("R"), 1);
    addLink(fx, itemLinks, QStringLiteral("open"), QStringLiteral("c3"), QStringLiteral("A"));
    addLink(fx, itemLinks, QStringLiteral("open"), QStringLiteral("c1"), QString());
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(listOf(P), fx.db);
    const QModelIndex open = model->indexForUID(QStringLiteral("open"));

    // Project defaults: the project's live links with their letters.
    model->setProjectDefaultsBehaviourForProjectUID(P, 2);
    const QString fromProject = model->appendRowAsChild(0, open, -1, NEW, QString(), QString(), QString(), true);
    QCOMPARE(linksOf(fx, fromProject), (QStringList{"c1:", "c2:O"}));
    // Parent's values: the parent's links with their letters.
    model->setProjectDefaultsBehaviourForProjectUID(P, 1);
    // The index of "open" is looked up again for each call. The insertion before it changed the
    // layout, and a QModelIndex is not meant to be kept across such a change.
    const QString fromParent = model->appendRowAsChild(0, model->indexForUID(QStringLiteral("open")), -1, NEW,
                                                       QString(), QString(), QString(), true);
    QCOMPARE(linksOf(fx, fromParent), (QStringList{"c3:A", "c1:"}));
    // A sibling takes the project's links whatever the behaviour.
    model->setProjectDefaultsBehaviourForProjectUID(P, 0);
    const QString sibling = model->appendRowAsSibling(-1, model->indexForUID(QStringLiteral("open")), -1, NEW,
                                                      QString(), QString(), QString(), true);
    QCOMPARE(linksOf(fx, sibling), (QStringList{"c1:", "c2:O"}));
    // No defaults, no links.
    const QString plain = model->appendRowAsChild(0, model->indexForUID(QStringLiteral("open")), -1, NEW,
                                                  QString(), QString(), QString(), true);
    QCOMPARE(linksOf(fx, plain), QStringList());
    // Quick add keeps its links under a placeholder until the task exists.
    addLink(fx, itemLinks, SpecialLists::QuickAddTemp, QStringLiteral("c2"), QString());
    // Q has no context links of its own, so after the transfer the new task can only hold the c2
    // link that was waiting under the placeholder.
    const QString quick = model->appendRowToCollection(Q, NEW, QString(), QString(), QString(), QString(), QString(),
                                                       QString());
    model->transferTemplateContextsToItemUID(SpecialLists::QuickAddTemp, quick, QString());
    QCOMPARE(linksOf(fx, quick), QStringList{"c2:"});
}

// The calls pass an empty name and only a file, as when a file is dropped on the list. The content
// has to be stored with the task, so a file that is too large prevents the task itself.
void TstActionModelCreation::attachmentsOfDroppedFiles()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addGarden(fx);
    auto model = modelOf(listOf(P), fx.db);
    QTemporaryDir dir;
    const QString dropped = writeFile(dir, QStringLiteral("plan.txt"), QByteArrayLiteral("dig here"));
    QFile big(dir.filePath(QStringLiteral("big.bin")));
    // One byte above the limit: 15 * 1024 * 1024 + 1 = 15728641. Resizing sets the length without
    // writing that much content.
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(15 * 1024 * 1024 + 1));
    big.close();

    const QString child = model->appendRowAsChild(0, QModelIndex(), -1, QString(), dropped, QString(), QString(), true);
    QCOMPARE(TestDatabase::scalar(fx.db, QStringLiteral("select att_type from aiattachments where itemuid=?"), {child})
                 .toString(),
             QStringLiteral("FILE"));

    // A leftover text shows two things later: a refused file replaces it with its own reason, and
    // a successful creation clears the reason again.
    model->setLastErrorText(QStringLiteral("stale"));
    const QString countTasks = QStringLiteral("select count(*) from aiitems");
    const int tasks = TestDatabase::scalar(fx.db, countTasks).toInt();
    const QString tooBig = model->appendRowAsSibling(-1, QModelIndex(), -1, QString(),
                                                     QUrl::fromLocalFile(big.fileName()).toString(), QString(),
                                                     QString(), true);
    // No task without its file; the reason waits for the caller.
    QCOMPARE(tooBig, QString());
    QVERIFY(model->lastErrorText().contains(QStringLiteral("15 MB")));
    QCOMPARE(model->appendRowAsChild(0, QModelIndex(), -1, QString(), QUrl::fromLocalFile(big.fileName()).toString(),
                                     QString(), QString(), true),
             QString());
    // The count was taken after the first successful child, so an unchanged number proves that
    // neither the refused sibling nor the refused child left a row behind.
    QCOMPARE(TestDatabase::scalar(fx.db, countTasks).toInt(), tasks);

    const QString ok = model->appendRowAsSibling(-1, QModelIndex(), -1, QString(), dropped, QString(), QString(), true);
    QVERIFY(!ok.isEmpty());
    QCOMPARE(model->lastErrorText(), QString());
}

// --- copies ---

void TstActionModelCreation::duplicate()
{
    // T carries something of everything a copy has to take along: a parent, a repeat rule, text
    // with a quote and markup, dates, a lane, links and an attachment. T2 is a second subtask that
    // shows whether the copy lands directly behind T or at the end.
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addGarden(fx);
    fx.addContext(QStringLiteral("c1"), QStringLiteral("Anna"));
    fx.addContext(QStringLiteral("c2"), QStringLiteral("Bea"));
    fx.addTask(QStringLiteral("T"), P,
               {{QStringLiteral("super_uid"), QStringLiteral("open")},
                {QStringLiteral("repeat"), QStringLiteral("D01")},
                {QStringLiteral("comment"), QStringLiteral("it's <b>bold</b>")},
                {QStringLiteral("duration"), 90},
                {QStringLiteral("end_dt"), localDay(3)},
                {QStringLiteral("kanban_uid"), QStringLiteral("lane")}});
    fx.addTask(QStringLiteral("T2"), P, {{QStringLiteral("super_uid"), QStringLiteral("open")}});
    addLink(fx, QStringLiteral("aiitemcontext"), QStringLiteral("T"), QStringLiteral("c1"), QString());
    addLink(fx, QStringLiteral("aiitemcontext"), QStringLiteral("T"), QStringLiteral("c1"), QStringLiteral("R"));
    addLink(fx, QStringLiteral("aiitemcontext"), QStringLiteral("T"), QStringLiteral("c2"), QStringLiteral("A"));
    fx.insert(QStringLiteral("aiattachments"),
              {{QStringLiteral("uid"), QStringLiteral("att")}, {QStringLiteral("itemuid"), QStringLiteral("T")},
               {QStringLiteral("link"), QStringLiteral("plan.txt")}, {QStringLiteral("rating"), 4},
               {QStringLiteral("comment"), QStringLiteral("first")}, {QStringLiteral("att_type"), QStringLiteral("FILE")},
               {QStringLiteral("attachment"), QByteArrayLiteral("ZGlnIGhlcmU=")}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(listOf(P), fx.db);
    QSignalSpy layout(model.get(), &QAbstractItemModel::layoutChanged);

    const QString copy
        = model->appendRowAsSiblingUsingTemplate(0, model->indexForUID(QStringLiteral("T")), QStringLiteral("T"));

    QVERIFY(isRecordUID(copy));
    // Both rows read "T" because the copy keeps the name. The row numbers compared next tell them
    // apart and put the copy directly below its template.
    QCOMPARE(outline(*model).mid(0, 4), (QStringList{"open", "  T", "  T", "  T2"}));
    QCOMPARE(model->indexForUID(QStringLiteral("T")).row() + 1, model->indexForUID(copy).row());
    QVERIFY(!layout.isEmpty());
    QVariantList original = model->loadItemByUID(QStringLiteral("T"));
    QVariantList copied = model->loadItemByUID(copy);
    QCOMPARE(copied.at(ActionModel::UIDColumn).toString(), copy);
    // The uid is the one column that has to differ. It is removed from both lists at the same
    // position, so the remaining columns still line up for the comparison.
    original.removeAt(ActionModel::UIDColumn);
    copied.removeAt(ActionModel::UIDColumn);
    QCOMPARE(copied, original);
    // The plain link goes first; the same context as "R" is not linked twice.
    QCOMPARE(linksOf(fx, copy), (QStringList{"c1:", "c2:A"}));
    QSqlQuery attachment = TestDatabase::run(fx.db,
                                             QStringLiteral("select uid, link, rating, comment, att_type, attachment "
                                                            "from aiattachments where itemuid=?"),
                                             {copy});
    QVERIFY(attachment.next());
    const QString attachmentUID = attachment.value(0).toString();
    // The copied attachment gets a uid of its own instead of sharing "att", while its other
    // fields, including the stored bytes, are compared unchanged.
    QVERIFY(isRecordUID(attachmentUID));
    QCOMPARE(attachment.value(1).toString(), QStringLiteral("plan.txt"));
    QCOMPARE(attachment.value(2).toInt(), 4);
    QCOMPARE(attachment.value(3).toString(), QStringLiteral("first"));
    QCOMPARE(attachment.value(4).toString(), QStringLiteral("FILE"));
    QCOMPARE(attachment.value(5).toByteArray(), QByteArrayLiteral("ZGlnIGhlcmU="));
    QVERIFY(fx.logRows().contains(QStringLiteral("INSERT|aiitems|") + copy));
    QVERIFY(fx.logRows().contains(QStringLiteral("INSERT|aiattachments|") + attachmentUID));

    // A completed and deleted task copies as completed and deleted.
    TestDatabase::run(fx.db, QStringLiteral("update aiitems set completed_dt=?, deleted_flag=1 where uid='T2'"),
                      {localDay(-2)});
    // The template was changed by SQL after the model was built, so the copied date and flag show
    // that the values are read from the table. Without an index the copy is placed at the very
    // end, although its stored parent is still "open".
    const QString closed = model->appendRowAsSiblingUsingTemplate(0, QModelIndex(), QStringLiteral("T2"));
    QCOMPARE(fx.taskField(closed, QStringLiteral("completed_dt")).toString(), localDay(-2));
    QCOMPARE(fx.taskField(closed, QStringLiteral("deleted_flag")).toInt(), 1);
    QCOMPARE(fx.taskField(closed, QStringLiteral("super_uid")).toString(), QStringLiteral("open"));
    QCOMPARE(uidsOf(*model).constLast(), closed);
}

// An empty uid and an unknown one are treated alike: the call returns an empty string, and neither
// the outline nor the change log changes. Callers can use the empty result to detect that nothing
// was copied.
void TstActionModelCreation::duplicateOfMissingTemplate()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addGarden(fx);
    auto model = modelOf(listOf(P), fx.db);
    const QStringList before = outline(*model);

    for (const QString &missing : {QString(), QStringLiteral("no such task")})
        QCOMPARE(model->appendRowAsSiblingUsingTemplate(0, model->indexForUID(QStringLiteral("open")), missing),
                 QString());

    QCOMPARE(outline(*model), before);
    QCOMPARE(fx.logRows(), QStringList());
}

// --- tasks filed into a collection ---

void TstActionModelCreation::collection()
{
    // Two tasks are filed, one with dates, note and parent and one with nothing but a name. The
    // second shows that empty arguments are stored as NULL, while type, priority and links still
    // come from the target project.
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addGarden(fx);
    fx.addContext(QStringLiteral("c1"), QStringLiteral("Anna"));
    addLink(fx, QStringLiteral("aiprojectcontext"), SpecialLists::GlobalInbox, QStringLiteral("c1"),
            QStringLiteral("I"));
    setProjectField(fx, SpecialLists::GlobalInbox, QStringLiteral("task_type"), 2);
    setProjectField(fx, SpecialLists::GlobalInbox, QStringLiteral("task_priority"), 3);
    auto model = modelOf(listOf(P), fx.db);
    const QStringList before = outline(*model);
    const QString start = localDay(1, 9);
    const QString end = localDay(2, 17);

    // The arguments after the target and the name are the address, one left empty here, then
    // start, end, note and parent. The parent "open" is stored as given, even though it belongs to
    // P and the task goes to the Inbox.
    const QString noted = model->appendRowToCollection(SpecialLists::GlobalInbox, QStringLiteral("Call Bea"),
                                                       QString(), QString(), start, end,
                                                       QStringLiteral("<p>it's</p>"), QStringLiteral("open"));
    const QString bare = model->appendRowToCollection(SpecialLists::GlobalInbox, QStringLiteral("Plain"), QString(),
                                                      QString(), QString(), QString(), QString(), QString());

    QVERIFY(isRecordUID(noted));
    QVERIFY(isRecordUID(bare));
    QCOMPARE(fx.taskField(noted, QStringLiteral("comment")).toString(), QStringLiteral("<p>it's</p>"));
    // A task filed with a note gets "1" in delegatedto, and one without a note keeps NULL there,
    // as the checks on the plain task show.
    QCOMPARE(fx.taskField(noted, QStringLiteral("delegatedto")).toString(), QStringLiteral("1"));
    QVERIFY(fx.taskField(bare, QStringLiteral("comment")).isNull());
    QVERIFY(fx.taskField(bare, QStringLiteral("delegatedto")).isNull());
    QCOMPARE(fx.taskField(noted, QStringLiteral("start_dt")).toString(), start);
    QCOMPARE(fx.taskField(noted, QStringLiteral("end_dt")).toString(), end);
    QCOMPARE(fx.taskField(noted, QStringLiteral("super_uid")).toString(), QStringLiteral("open"));
    QVERIFY(fx.taskField(bare, QStringLiteral("start_dt")).isNull());
    QVERIFY(fx.taskField(bare, QStringLiteral("super_uid")).isNull());
    QCOMPARE(fx.taskField(bare, QStringLiteral("aiprojects_uid")).toString(), SpecialLists::GlobalInbox);
    QCOMPARE(fx.taskField(bare, QStringLiteral("task_type")).toInt(), 2);
    QCOMPARE(fx.taskField(bare, QStringLiteral("priority")).toInt(), 3);
    QCOMPARE(fx.taskField(bare, QStringLiteral("flagged")).toInt(), 0);
    QCOMPARE(linksOf(fx, bare), QStringList{"c1:I"});
    QVERIFY(fx.logRows().contains(QStringLiteral("INSERT|aiitems|") + bare));
    // The caller reloads its own list.
    QCOMPARE(outline(*model), before);
}

// Unlike the child and sibling calls, which store a dropped file's content as "FILE", filing into
// a collection keeps a "file:" address as a mere link of type "URL" with no content. The address
// may come from imported data, and reading it would pull local files into the database.
void TstActionModelCreation::collectionNeverReadsFiles()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addGarden(fx);
    auto model = modelOf(listOf(P), fx.db);
    QTemporaryDir dir;
    // An importer passes whatever address its data holds.
    const QString secret = writeFile(dir, QStringLiteral("secret.txt"), QByteArrayLiteral("do not read"));

    const QString uid = model->appendRowToCollection(P, NEW, secret, QString(), QString(), QString(), QString(),
                                                     QString());

    QSqlQuery attachment = TestDatabase::run(
        fx.db, QStringLiteral("select link, att_type, attachment from aiattachments where itemuid=?"), {uid});
    QVERIFY(attachment.next());
    QCOMPARE(attachment.value(0).toString(), secret);
    QCOMPARE(attachment.value(1).toString(), QStringLiteral("URL"));
    QVERIFY(attachment.value(2).isNull());
    QCOMPARE(fx.taskField(uid, QStringLiteral("url")).toString(), secret);
}

// --- failures ---

void TstActionModelCreation::failedInsertMakesNothingElse()
{
    // Follow-up rows are prepared on purpose: the project has a context link, behaviour 2 would
    // pass it on, and the address would make an attachment. If the task insert fails, none of
    // these may be written, or they would point to a task that does not exist.
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addGarden(fx);
    fx.addContext(QStringLiteral("c1"), QStringLiteral("Anna"));
    addLink(fx, QStringLiteral("aiprojectcontext"), P, QStringLiteral("c1"), QString());
    setProjectField(fx, P, QStringLiteral("defaults_behaviour"), 2);
    auto model = modelOf(listOf(P), fx.db);
    const QStringList before = outline(*model);
    QSignalSpy layout(model.get(), &QAbstractItemModel::layoutChanged);
    // Renamed only after the model has loaded its rows, so the model still works while reads and
    // writes of aiitems fail.
    TestDatabase::run(fx.db, QStringLiteral("alter table aiitems rename to aiitems_away"));

    const QModelIndex open = model->indexForUID(QStringLiteral("open"));
    const QString link = QStringLiteral("https://x.org");

    // The uid comes back all the same, and the views are told to look again.
    QVERIFY(isRecordUID(model->appendRowAsChild(0, open, -1, NEW, link, QString(), QString(), true)));
    QVERIFY(!layout.isEmpty());
    // Emptied between the calls so that the sibling has to emit its own signal and cannot pass on
    // the one from the child.
    layout.clear();
    QVERIFY(isRecordUID(model->appendRowAsSibling(-1, open, -1, NEW, link, QString(), QString(), true)));
    QVERIFY(!layout.isEmpty());
    QVERIFY(isRecordUID(
        model->appendRowToCollection(P, NEW, link, QString(), QString(), QString(), QString(), QString())));
    // Copying differs from the other calls: it has to read the template first, and as that fails
    // it returns an empty string and no uid.
    QCOMPARE(model->appendRowAsSiblingUsingTemplate(0, open, QStringLiteral("open")), QString());
    QCOMPARE(outline(*model), before);
    QCOMPARE(fx.logRows(), QStringList());
    QCOMPARE(TestDatabase::scalar(fx.db, QStringLiteral("select count(*) from aiitemcontext")).toInt(), 0);
    QCOMPARE(TestDatabase::scalar(fx.db, QStringLiteral("select count(*) from aiattachments")).toInt(), 0);
}

// --- projects made from tasks ---

void TstActionModelCreation::convert()
{
    // U has a child U1 and a grandchild U1a, which shows that the whole subtree moves to the new
    // project while only the direct child loses its parent. The fields of U have distinct values,
    // so a mix-up between columns would be visible.
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(Q, QStringLiteral("Other"));
    fx.addTask(QStringLiteral("U"), Q,
               {{QStringLiteral("name"), QStringLiteral("Build shed")}, {QStringLiteral("task_type"), 2},
                {QStringLiteral("priority"), 3}, {QStringLiteral("protectionlevel"), 1},
                {QStringLiteral("flagged"), 1}, {QStringLiteral("consulted"), QStringLiteral("5")},
                {QStringLiteral("comment"), QStringLiteral("it's big")}, {QStringLiteral("start_dt"), localDay(1)}});
    fx.addTask(QStringLiteral("U1"), Q, {{QStringLiteral("super_uid"), QStringLiteral("U")}});
    fx.addTask(QStringLiteral("U1a"), Q, {{QStringLiteral("super_uid"), QStringLiteral("U1")}});
    fx.addTask(QStringLiteral("lone"), Q, {{QStringLiteral("name"), QStringLiteral("Lone")}});
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
    auto model = modelOf(listOf(Q), fx.db);
    const QString table = QStringLiteral("aiprojects");

    const QString project = model->convertUIDToProject(QStringLiteral("U"));

    QVERIFY(isRecordUID(project));
    QCOMPARE(field(fx, table, project, QStringLiteral("name")).toString(), QStringLiteral("Build shed"));
    QCOMPARE(field(fx, table, project, QStringLiteral("task_type")).toInt(), 2);
    QCOMPARE(field(fx, table, project, QStringLiteral("task_priority")).toInt(), 3);
    // Some values change their column on the way: priority becomes task_priority, protectionlevel
    // becomes task_protectionlevel, and consulted becomes viewsettings.
    QCOMPARE(field(fx, table, project, QStringLiteral("task_protectionlevel")).toInt(), 1);
    QCOMPARE(field(fx, table, project, QStringLiteral("flagged")).toInt(), 1);
    QCOMPARE(field(fx, table, project, QStringLiteral("viewsettings")).toString(), QStringLiteral("5"));
    QCOMPARE(field(fx, table, project, QStringLiteral("comment")).toString(), QStringLiteral("it's big"));
    QCOMPARE(field(fx, table, project, QStringLiteral("start_dt")).toString(), localDay(1));
    QVERIFY(field(fx, table, project, QStringLiteral("end_dt")).isNull());
    QCOMPARE(field(fx, table, project, QStringLiteral("super_uid")), QVariant(QStringLiteral("")));
    QCOMPARE(fx.taskField(QStringLiteral("U"), QStringLiteral("deleted_flag")).toInt(), 1);
    QCOMPARE(fx.taskField(QStringLiteral("U1"), QStringLiteral("aiprojects_uid")).toString(), project);
    QCOMPARE(fx.taskField(QStringLiteral("U1a"), QStringLiteral("aiprojects_uid")).toString(), project);
    // U is marked as deleted, so U1 has to let go of it to become a top-level task of the project.
    // U1a keeps U1 as its parent, and the inner structure survives.
    QVERIFY(fx.taskField(QStringLiteral("U1"), QStringLiteral("super_uid")).isNull());
    QCOMPARE(fx.taskField(QStringLiteral("U1a"), QStringLiteral("super_uid")).toString(), QStringLiteral("U1"));
    // Every change reaches the change log, the detached subtask's too.
    QCOMPARE(fx.logRows(), (QStringList{"INSERT|aiprojects|" + project, "UPDATE|aiprojects|" + project,
                                       "UPDATE|aiitems|U1", "UPDATE|aiitems|U1a", "UPDATE|aiitems|U1",
                                       "UPDATE|aiitems|U"}));

    // Empties the log so that the next comparison covers only the task without subtasks, which
    // needs no moves and ends with three entries.
    TestDatabase::run(fx.db, QStringLiteral("delete from aisynclog"));
    const QString lone = model->convertUIDToProject(QStringLiteral("lone"));
    QCOMPARE(field(fx, table, lone, QStringLiteral("name")).toString(), QStringLiteral("Lone"));
    QCOMPARE(fx.taskField(QStringLiteral("lone"), QStringLiteral("deleted_flag")).toInt(), 1);
    QCOMPARE(fx.logRows(),
             (QStringList{"INSERT|aiprojects|" + lone, "UPDATE|aiprojects|" + lone, "UPDATE|aiitems|lone"}));
    // A uid that names no task makes no project.
    QCOMPARE(model->convertUIDToProject(QStringLiteral("nothing")), QString());
    QCOMPARE(TestDatabase::scalar(fx.db, QStringLiteral("select count(*) from aiprojects where name=''")).toInt(), 0);
}

// Creating the project is the step that everything else depends on. When it fails, the call
// returns an empty string and the task keeps its subtask, project and undeleted state; going on
// would move U1 to a project that does not exist and delete U.
void TstActionModelCreation::convertStopsWithoutProject()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(Q, QStringLiteral("Other"));
    fx.addTask(QStringLiteral("U"), Q);
    fx.addTask(QStringLiteral("U1"), Q, {{QStringLiteral("super_uid"), QStringLiteral("U")}});
    auto model = modelOf(listOf(Q), fx.db);
    TestDatabase::run(fx.db, QStringLiteral("alter table aiprojects rename to aiprojects_away"));

    QCOMPARE(model->convertUIDToProject(QStringLiteral("U")), QString());

    QVERIFY(fx.taskField(QStringLiteral("U"), QStringLiteral("deleted_flag")).isNull());
    QCOMPARE(fx.taskField(QStringLiteral("U1"), QStringLiteral("aiprojects_uid")).toString(), Q);
    QCOMPARE(fx.taskField(QStringLiteral("U1"), QStringLiteral("super_uid")).toString(), QStringLiteral("U"));
    QCOMPARE(fx.logRows(), QStringList());
}

// --- ancestors ---

void TstActionModelCreation::supertasks()
{
    // One chain of three tasks and one pair, A and B, that name each other as parent. The pair
    // checks that the walk up the parents comes to an end even when there is no top.
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    fx.addProject(P, QStringLiteral("Garden"));
    fx.addTask(QStringLiteral("top"), P);
    fx.addTask(QStringLiteral("mid"), P, {{QStringLiteral("super_uid"), QStringLiteral("top")}});
    fx.addTask(QStringLiteral("low"), P, {{QStringLiteral("super_uid"), QStringLiteral("mid")}});
    fx.addTask(QStringLiteral("A"), P, {{QStringLiteral("super_uid"), QStringLiteral("B")}});
    fx.addTask(QStringLiteral("B"), P, {{QStringLiteral("super_uid"), QStringLiteral("A")}});
    auto model = modelOf(listOf(P), fx.db);

    QCOMPARE(model->supertaskListForUID(QStringLiteral("top")), QStringList());
    // Nearest parent first, and the task itself is not listed.
    QCOMPARE(model->supertaskListForUID(QStringLiteral("low")), (QStringList{"mid", "top"}));
    // From A the walk reaches B and then A again, and the next step would repeat B, so it ends
    // there. In a loop the starting task therefore appears among its own ancestors, which callers
    // of supertaskListForUID() have to expect.
    QCOMPARE(model->supertaskListForUID(QStringLiteral("A")), (QStringList{"B", "A"}));
}

// Supplies main() with an application object and runs the class. The moc include is needed because
// a class with Q_OBJECT is defined in a source file here, so its generated code has to be compiled
// in the same unit.
QTEST_MAIN(TstActionModelCreation)
#include "tst_actionmodel_creation.moc"
