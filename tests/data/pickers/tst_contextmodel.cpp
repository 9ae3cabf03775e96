// The context picker on every engine: tree order and depth, search,
// ticking and unticking links under a role letter with their change-log
// entries, the quick-add placeholder, parent selection, and context edits.

#include "data/pickers/contextmodel.h"
#include "tests/data/recordingdispatcher.h"
#include "tests/data/actionmodelfixture.h"
#include "tests/data/caselessfixture.h"

#include <QSignalSpy>

namespace {

// Turns the model into text, one line per row: two spaces for each level, the subject, then " [x]"
// if the row is ticked. A row "Shed" on level 2 reads "    Shed". Order, depth and ticks can so be
// checked in one comparison.
QStringList outlineOf(const ContextModel &model)
{
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        lines << QString(index.data(ContextModel::LevelRole).toInt() * 2, QLatin1Char(' '))
                     + index.data(ContextModel::SubjectRole).toString()
                     + (index.data(ContextModel::IsSelectedRole).toBool() ? QStringLiteral(" [x]") : QString());
    }
    return lines;
}

// Finds a row by its display text and returns -1 if no row shows it. Tests look rows up this way
// because the position depends on the sorting.
int rowOf(const ContextModel &model, const QString &subject)
{
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.index(row, 0).data().toString() == subject)
            return row;
    return -1;
}

// Home > Kitchen, Home > Garden > Shed, Office; Attic hangs below a removed context.
void addContextTree(TaskFixture &f)
{
    f.addContext(QStringLiteral("c-home"), QStringLiteral("Home"));
    f.addContext(QStringLiteral("c-office"), QStringLiteral("Office"));
    // Kitchen is added before Garden on purpose of the order check: the expected outlines list
    // Garden first, so rows in insertion order would fail.
    f.addContext(QStringLiteral("c-kitchen"), QStringLiteral("Kitchen"), QStringLiteral("c-home"));
    f.addContext(QStringLiteral("c-garden"), QStringLiteral("Garden"), QStringLiteral("c-home"));
    f.addContext(QStringLiteral("c-shed"), QStringLiteral("Shed"), QStringLiteral("c-garden"));
    f.addContext(QStringLiteral("c-gone"), QStringLiteral("Gone"));
    f.addContext(QStringLiteral("c-attic"), QStringLiteral("Attic"), QStringLiteral("c-gone"));
    // Set by plain SQL, so that Attic keeps pointing at a parent that is marked as removed. In
    // tree order Attic is then out of reach from the top.
    QSqlQuery(f.db).exec(QStringLiteral("update aicontexts set deleted_flag = 1 where uid = 'c-gone'"));
}

}

// Tests with a _data slot run once for each engine row. The two without one open SQLite directly
// and fetch no engine.
class TestContextModel : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row, so connections left from the row before are closed before the
    // next fixture opens its own.
    void init() { TestDatabase::closeAll(); }
    void listsContextsInTreeOrder_data() { addEngineRows(); }
    void listsContextsInTreeOrder();
    void searchListsMatchesFlat_data() { addEngineRows(); }
    void searchListsMatchesFlat();
    void searchFindsWhatAnUpperCasedComparisonFinds_data() { addEngineRows(); }
    void searchFindsWhatAnUpperCasedComparisonFinds();
    void parentLoopStillEnds_data() { addEngineRows(); }
    void parentLoopStillEnds();
    void tickingLinksUnderThePickersLetter_data() { addEngineRows(); }
    void tickingLinksUnderThePickersLetter();
    void projectPickerUsesProjectLinks_data() { addEngineRows(); }
    void projectPickerUsesProjectLinks();
    void aReadOnlyProjectsListChangesNoLink();
    void quickAddLeavesNothingBehind_data() { addEngineRows(); }
    void quickAddLeavesNothingBehind();
    void parentSelectionStartsWithTopLevel_data() { addEngineRows(); }
    void parentSelectionStartsWithTopLevel();
    void checkboxPictureFollowsState();
    void contextsAreCreatedRenamedAndRemoved_data() { addEngineRows(); }
    void contextsAreCreatedRenamedAndRemoved();
};

void TestContextModel::listsContextsInTreeOrder()
{
    QFETCH(QString, engine);
    TaskFixture f(engine);
    addContextTree(f);
    const ContextModel model(f.db, QStringLiteral("t1"), QString());
    // Siblings are sorted by subject, and children follow their parent directly. Gone is missing
    // because it is removed, and Attic because its parent is.
    QCOMPARE(outlineOf(model), (QStringList{"Home", "  Garden", "    Shed", "  Kitchen", "Office"}));
    QCOMPARE(model.columnCount(), 6);
    QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("viewsettings"));
    // The model is a flat table for Qt: Garden is a child of Home, yet its index has no parent.
    // Depth is told by LevelRole alone.
    QVERIFY(!model.parent(model.index(1, 0)).isValid());
    // Garden does have Shed below it, but the role still answers false in this list.
    QVERIFY(!model.index(1, 0).data(ContextModel::HasChildrenRole).toBool());
}

void TestContextModel::searchListsMatchesFlat()
{
    QFETCH(QString, engine);
    TaskFixture f(engine);
    addContextTree(f);
    // Attic's parent is removed, yet a search reaches it.
    const ContextModel model(f.db, QStringLiteral("t1"), QString(), nullptr, ContextModel::TaskSelection,
                             QStringLiteral("T"));
    // The capital "T" finds the small letters in both subjects. Kitchen loses its indent, because
    // a search result has no tree around it.
    QCOMPARE(outlineOf(model), (QStringList{"Attic", "Kitchen"}));
}

// The picker's filter finds the contexts an upper-cased comparison of both
// sides finds, without upper-casing every subject on SQLite.
void TestContextModel::searchFindsWhatAnUpperCasedComparisonFinds()
{
    QFETCH(QString, engine);
    TaskFixture f(engine);
    const QStringList &texts = Caseless::texts();
    // One context per sample text, with the uids c0, c1 and so on, so that both sides can be
    // compared by uid even where subjects look alike.
    for (int i = 0; i < texts.size(); ++i)
        f.addContext(QStringLiteral("c%1").arg(i), texts.at(i));
    QVERIFY2(f.errors.isEmpty(), qPrintable(f.errors.join('\n')));
    // The reference query. It folds both sides with upper(), names the backslash as the escape
    // character for like, and leaves removed contexts out, taking a null flag as not removed.
    const QString former = QStringLiteral("select uid from aicontexts where upper(subject) like upper(?) escape '\\' "
                                          "and coalesce(deleted_flag, 0) = 0");
    const int found = Caseless::compareWithUpperCasedComparison(f.db, former, [&f](const QString &search) {
        // A new model is built for each search text, since the search is passed to the
        // constructor.
        const ContextModel model(f.db, QStringLiteral("t1"), QString(), nullptr, ContextModel::TaskSelection, search);
        QStringList uids;
        for (int row = 0; row < model.rowCount(); ++row)
            uids << model.index(row, 0).data(ContextModel::UidRole).toString();
        return uids;
    });
    QVERIFY(found > 10);
}

// A uid that arrives twice (sync, imports) can make a context its own child.
void TestContextModel::parentLoopStillEnds()
{
    QFETCH(QString, engine);
    TaskFixture f(engine);
    f.addContext(QStringLiteral("x"), QStringLiteral("X"));
    // The second row has the same uid as the first and names it as its parent, so following
    // children by uid leads from x back to x.
    f.addContext(QStringLiteral("x"), QStringLiteral("X again"), QStringLiteral("x"));
    f.addContext(QStringLiteral("y"), QStringLiteral("Y"), QStringLiteral("x"));
    const ContextModel model(f.db, QStringLiteral("t1"), QString());
    // The uid x is listed once, with the first subject, and Y still appears below it. A walk
    // without a check for visited uids would not end here.
    QCOMPARE(outlineOf(model), (QStringList{"X", "  Y"}));
}

void TestContextModel::tickingLinksUnderThePickersLetter()
{
    QFETCH(QString, engine);
    TaskFixture f(engine);
    addContextTree(f);
    // An existing link with an empty type. It ticks Office in the picker without a letter and must
    // not show in the one for "R".
    f.insert(QStringLiteral("aiitemcontext"), {{"uid", "l-plain"}, {"itemuid", "t1"}, {"contextuid", "c-office"},
                                               {"type", ""}, {"deleted_flag", 0}});
    ContextModel plain(f.db, QStringLiteral("t1"), QString());
    QVERIFY(plain.index(rowOf(plain, "Office"), 0).data(ContextModel::IsSelectedRole).toBool());

    ContextModel responsible(f.db, QStringLiteral("t1"), QStringLiteral("R"));
    const int office = rowOf(responsible, "Office");
    QVERIFY(!responsible.index(office, 0).data(ContextModel::IsSelectedRole).toBool());
    // Has to be set up before the first switch, as the counts below include each switch made on
    // this model.
    QSignalSpy changed(&responsible, &QAbstractItemModel::dataChanged);
    responsible.switchSelectionOnItem(office);
    QCOMPARE(changed.count(), 1);
    // The edit value of the selected column is the uid of the link row, which lets the test tell
    // one link from another.
    const QString first = responsible.index(office, ContextModel::SelectedColumn).data(Qt::EditRole).toString();
    QVERIFY(!first.isEmpty());
    QCOMPARE(f.count("select count(*) from aiitemcontext where itemuid = 't1' and type = 'R'"), 1);
    // The link put in by the fixture left no log entry, so the one INSERT counted here comes from
    // the tick.
    QCOMPARE(f.count("select count(*) from aisynclog where changetype = 'INSERT' and tablename = 'aiitemcontext'"), 1);

    // Unticking keeps the link row and marks it as deleted; the next tick then writes a new row
    // under a new uid and does not revive the old one.
    responsible.switchSelectionOnItem(office);
    QVERIFY(!responsible.index(office, 0).data(ContextModel::IsSelectedRole).toBool());
    responsible.switchSelectionOnItem(office);
    const QString second = responsible.index(office, ContextModel::SelectedColumn).data(Qt::EditRole).toString();
    QVERIFY(second != first);
    QCOMPARE(f.count("select count(*) from aiitemcontext where type = 'R' and deleted_flag = 1"), 1);
    QCOMPARE(f.count("select count(*) from aiitemcontext where type = 'R' and (deleted_flag = 0 or deleted_flag is null)"), 1);
    // One entry for each of the three switches: tick, untick and tick again.
    QCOMPARE(f.count("select count(*) from aisynclog where tablename = 'aiitemcontext'"), 3);
    // A model built afresh must pick the live link, although a deleted one for the same task,
    // context and letter is still in the table.
    const ContextModel reread(f.db, QStringLiteral("t1"), QStringLiteral("R"));
    QCOMPARE(reread.index(office, ContextModel::SelectedColumn).data(Qt::EditRole).toString(), second);

    // A row beyond the end is ignored: the signal count stays at the three real switches.
    responsible.switchSelectionOnItem(99);
    QCOMPARE(changed.count(), 3);
}

void TestContextModel::projectPickerUsesProjectLinks()
{
    QFETCH(QString, engine);
    TaskFixture f(engine);
    addContextTree(f);
    ContextModel owners(f.db, QStringLiteral("p1"), QStringLiteral("O"), nullptr, ContextModel::ProjectSelection);
    RecordingDispatcher cloud;
    // Must be set before the switch, since the request is recorded while the link is written.
    owners.setSyncController(&cloud);
    owners.switchSelectionOnItem(0);
    const QString link = owners.index(0, ContextModel::SelectedColumn).data(Qt::EditRole).toString();
    // The request names the change, the table and the uid of the new link, the same uid that the
    // model shows.
    QCOMPARE(cloud.requests, QStringList{QStringLiteral("INSERT|aiprojectcontext|") + link});
    QCOMPARE(f.count("select count(*) from aiprojectcontext where projectuid = 'p1' and type = 'O' "
                     "and contextuid = 'c-home'"), 1);
    QCOMPARE(f.count("select count(*) from aiitemcontext"), 0);
    // Links by context uid and needs no row number. It writes to the same table as a click, which
    // gives the second log entry.
    owners.assignContextToSelectedTask(QStringLiteral("c-office"));
    QCOMPARE(f.count("select count(*) from aiprojectcontext where contextuid = 'c-office'"), 1);
    QCOMPARE(f.count("select count(*) from aisynclog where tablename = 'aiprojectcontext'"), 2);
}

// The list of a shared project the user may only read: its ticks show,
// and neither a click, a name typed and entered, nor a link asked for by
// uid writes a row.
void TestContextModel::aReadOnlyProjectsListChangesNoLink()
{
    TaskFixture f(TestDatabase::sqlite());
    addContextTree(f);
    // One live owner link is there from the start, so the test can try both removing a link and
    // adding one.
    f.insert(QStringLiteral("aiprojectcontext"), {{"uid", "l-owner"}, {"projectuid", "p1"}, {"contextuid", "c-office"},
                                                  {"type", "O"}, {"deleted_flag", 0}});
    ContextModel owners(f.db, QStringLiteral("p1"), QStringLiteral("O"), nullptr, ContextModel::ProjectSelection);
    owners.setLinksReadOnly(true);
    const int office = rowOf(owners, "Office");
    QVERIFY(owners.index(office, 0).data(ContextModel::IsSelectedRole).toBool());
    QSignalSpy changed(&owners, &QAbstractItemModel::dataChanged);

    // Office is ticked, so this click would remove its link; the next one, on Home, would add a
    // link.
    owners.switchSelectionOnItem(office);
    owners.switchSelectionOnItem(rowOf(owners, "Home"));
    // The empty return value tells the caller that no context was created.
    QCOMPARE(owners.appendContext(QStringLiteral("Typed")), QString());
    owners.assignContextToSelectedTask(QStringLiteral("c-home"));

    QVERIFY(owners.index(office, 0).data(ContextModel::IsSelectedRole).toBool());
    QCOMPARE(changed.count(), 0);
    // The one live link left is the one the fixture put in. The two counts below also rule out a
    // new context and a log entry.
    QCOMPARE(f.count("select count(*) from aiprojectcontext where (deleted_flag = 0 or deleted_flag is null)"), 1);
    QCOMPARE(f.count("select count(*) from aicontexts where subject = 'Typed'"), 0);
    QCOMPARE(f.count("select count(*) from aisynclog"), 0);
}

void TestContextModel::quickAddLeavesNothingBehind()
{
    QFETCH(QString, engine);
    TaskFixture f(engine);
    addContextTree(f);
    // The placeholder stands in for the uid of a task that does not exist yet. Its links are
    // stored under "QUICK ADD TEMP".
    ContextModel model(f.db, ContextModel::quickAddPlaceholder(), QString());
    model.switchSelectionOnItem(0);
    QVERIFY(model.index(0, 0).data(ContextModel::IsSelectedRole).toBool());
    QCOMPARE(f.count("select count(*) from aiitemcontext where itemuid = 'QUICK ADD TEMP'"), 1);
    model.switchSelectionOnItem(0);
    QVERIFY(!model.index(0, 0).data(ContextModel::IsSelectedRole).toBool());
    // Counts without looking at deleted_flag: for the placeholder, unticking removes the row
    // itself, where a real task would keep it marked as deleted.
    QCOMPARE(f.count("select count(*) from aiitemcontext"), 0);
    model.assignContextToSelectedTask(QStringLiteral("c-office"));
    // Row 1 is Garden, so together with Office there are two temporary links for the clean-up to
    // remove.
    model.switchSelectionOnItem(1);
    QCOMPARE(f.count("select count(*) from aiitemcontext"), 2);
    model.removeQuickAddTemps();
    QCOMPARE(f.count("select count(*) from aiitemcontext"), 0);
    // Neither ticking nor clean-up may be logged for the placeholder, or temporary links would
    // show up in the change log.
    QCOMPARE(f.count("select count(*) from aisynclog"), 0);
}

void TestContextModel::parentSelectionStartsWithTopLevel()
{
    QFETCH(QString, engine);
    TaskFixture f(engine);
    addContextTree(f);
    // A trap: the model is built with an empty item uid, and this link has an empty project uid.
    // If the parent list looked up links, Home would be ticked.
    f.insert(QStringLiteral("aiprojectcontext"), {{"uid", "l1"}, {"projectuid", ""}, {"contextuid", "c-home"},
                                                  {"deleted_flag", 0}});
    const ContextModel model(f.db, QString(), QString(), nullptr, ContextModel::ParentSelection);
    QCOMPARE(outlineOf(model), (QStringList{"Top Level", "Home", "  Garden", "    Shed", "  Kitchen", "Office"}));
    // The added first row has an empty uid, the same value that a context without a parent holds
    // in super_uid.
    QCOMPARE(model.index(0, 0).data(ContextModel::UidRole).toString(), QString());
}

void TestContextModel::checkboxPictureFollowsState()
{
    TaskFixture f(TestDatabase::sqlite());
    addContextTree(f);
    ContextModel model(f.db, QStringLiteral("t1"), QString());
    model.switchSelectionOnItem(0);
    // The test harness runs at scale 1: no "@2x".
    const auto path = [&](int row) { return model.index(row, 0).data(ContextModel::IsSelectedImagePathRole).toString(); };
    QCOMPARE(path(0), QStringLiteral("qrc:/Elements/png/CheckBox2WhiteChecked16px.png"));
    // Applies to the next read without building a new model. Row 1 was never ticked, so it gives
    // the dark unchecked picture.
    model.setDisplayDarkCheckboxes(true);
    QCOMPARE(path(1), QStringLiteral("qrc:/Elements/png/CheckBox2DarkUnchecked16px.png"));
}

void TestContextModel::contextsAreCreatedRenamedAndRemoved()
{
    QFETCH(QString, engine);
    TaskFixture f(engine);
    addContextTree(f);
    ContextModel model(f.db, QStringLiteral("t1"), QString());
    // Without arguments the new context is called "untitled" and sits at the top level. The
    // returned uid is the key for finding its row.
    const QString created = model.appendContext();
    QVERIFY(!created.isEmpty());
    QCOMPARE(f.count(QStringLiteral("select count(*) from aicontexts where subject = 'untitled' and super_uid = '' "
                                    "and uid = '%1'").arg(created)), 1);
    const QString child = model.appendContext(QStringLiteral("Desk"), QStringLiteral("c-office"));
    QCOMPARE(f.count(QStringLiteral("select count(*) from aicontexts where super_uid = 'c-office' and uid = '%1'").arg(child)), 1);
    // Both new contexts are in the table, but the model still shows the five rows it was built
    // with: appending does not read the list again.
    QCOMPARE(model.rowCount(), 5);

    const QModelIndex office = model.index(rowOf(model, "Office"), 0);
    QVERIFY(model.setData(office, QStringLiteral("Work")));
    QCOMPARE(office.data().toString(), QStringLiteral("Work"));
    QCOMPARE(f.count("select count(*) from aicontexts where subject = 'Work'"), 1);

    QVERIFY(model.removeRows(0, 1));
    // Removing Home takes out that row alone. Garden moves up to first place and keeps its indent,
    // since levels are not worked out anew.
    QCOMPARE(outlineOf(model).first(), QStringLiteral("  Garden"));
    // The count helper is used here to read a single number, the flag itself, which shows that the
    // row was marked and not deleted.
    QCOMPARE(f.count("select deleted_flag from aicontexts where uid = 'c-home'"), 1);
    // Two contexts created, one renamed and one removed make four entries.
    QCOMPARE(f.count("select count(*) from aisynclog where tablename = 'aicontexts'"), 4);
}

QTEST_MAIN(TestContextModel)
#include "tst_contextmodel.moc"
