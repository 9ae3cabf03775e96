// The library context menu over the real library trees: what each kind of
// row offers, the marks of a project's type and status, and what the
// entries store in the project or context row.

#include "platform/scriptedmenupresenter.h"
#include "tests/data/projectlistfixture.h"
#include "views/dock/aiprojectdockcontextmenuproxy.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

namespace {

using MenuPtr = std::unique_ptr<QMenu>;
using Proxy = AIProjectDockContextMenuProxy;

// These titles are compared as exact text and in this order, and each row of the menu table
// expects them as one unbroken run, so a renamed or moved entry shows up in all of those rows at
// once.
const QStringList kAddEntries = {"Add Project", "Add Project from Template...", "Add Context"};

QStringList composition(QMenu *menu)
{
    return ScriptedMenuPresenter::composition(menu);
}

// Gives null both when the title is missing and when the entry opens no submenu, which lets a test
// assert that a submenu is absent.
QMenu *submenu(QMenu *menu, const QString &title)
{
    QAction *entry = ScriptedMenuPresenter::entry(menu, {title});
    return entry ? entry->menu() : nullptr;
}

QStringList checkedEntries(QMenu *menu)
{
    return ScriptedMenuPresenter::checkedEntries(menu);
}

// The path names the entries from the top level down, for example "Status" and then "Yellow".
// Callers wrap the result in QVERIFY, so a path that leads nowhere ends the test before any stored
// value is compared.
bool pick(QMenu *menu, const QStringList &path)
{
    return ScriptedMenuPresenter::pick(menu, path);
}

struct LibraryTest
{
    // P1 starts with a value other than the default in each column the menu edits, while P2 leaves
    // them unset, so one fixture serves both the marks of stored values and the marks of empty
    // ones. The viewsettings value 35 is 32 plus colour marker 3.
    LibraryTest()
        : fx(TestDatabase::sqlite())
    {
        addProjectWith(fx, "P1", "Garden", {{"category", "1"}, {"flagged", "1"}, {"status", "2"}, {"runstatus", "3"},
                                            {"viewsettings", 35}});
        addProjectWith(fx, "P2", "House", {});
        fx.addContext("C1", "Phone");
        fx.addJoinedProject("J");
    }

    // Reads the column straight from the database, so the tests see what was stored and not what
    // the model holds. A column name cannot be bound as a parameter and is put into the text,
    // while the uid is bound. The result is text, so numbers are compared as strings.
    QString projectField(const QString &uid, const QString &field) const
    {
        return TestDatabase::scalar(fx.db, QStringLiteral("select %1 from aiprojects where uid=?").arg(field), {uid})
            .toString();
    }

    // Each call replaces the model, which ends the one an earlier menu was built over, so finish
    // with one menu before asking for the next. The caller owns the menu returned, and the proxy
    // remembers the uid it was opened on.
    MenuPtr menuFor(int tree, const QString &uid)
    {
        model = libraryModel(fx.db, tree);
        proxy.setModel(model.get());
        return MenuPtr(proxy.createContextMenuForUID(uid));
    }

    // Members are destroyed in reverse order: the proxy goes first, then the model it points to,
    // and the database that the model reads goes last. Keep this order when adding members.
    TaskFixture fx;
    std::unique_ptr<ProjectListModel> model;
    Proxy proxy;
};

} // namespace

// Checks the library menu from the stored row to the entry and back. A test builds a LibraryTest,
// lets menuFor put a tree model behind the proxy and make the menu, then either compares titles
// and marks or picks an entry by its path. The effects are read in three places: the column in the
// database, the rows added to the change log and the signals of the proxy. Each test and each data
// row has its own fixture, so no edit carries over to the next.
class TestLibraryContextMenu : public QObject
{
    Q_OBJECT

private slots:
    void menuOffersWhatTheRowKindAllows_data()
    {
        QTest::addColumn<int>("tree");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QStringList>("expected");
        // The shorter menu for a uid that can be inspected but not edited here: no renaming, type,
        // status, colour or deletion.
        const QStringList addThenProperties = kAddEntries + QStringList{"-", "Properties..."};
        QTest::newRow("completed") << int(ProjectListModel::ProjectTree) << "GLOBAL COMPLETED"
                                   << kAddEntries + QStringList{"-", "&Move all Completed to Trash"};
        QTest::newRow("trash") << int(ProjectListModel::ProjectTree) << "GLOBAL DELETED"
                               << kAddEntries + QStringList{"-", "&Empty Trash"};
        QTest::newRow("inbox") << int(ProjectListModel::FocusTree) << "GLOBAL INBOX" << kAddEntries;
        QTest::newRow("next actions") << int(ProjectListModel::FocusTree) << "INTERNAL REVIEW NEXT STEPS"
                                      << kAddEntries;
        QTest::newRow("everything") << int(ProjectListModel::FocusTree) << "INTERNAL REVIEW EVERYTHING"
                                    << kAddEntries;
        QTest::newRow("joined shared project") << int(ProjectListModel::FocusTree) << "J" << addThenProperties;
        // A uid that the tree does not know still gets "Properties...", unlike the empty uid
        // below, which gets the add entries alone.
        QTest::newRow("uid without a row") << int(ProjectListModel::ProjectTree) << "GONE" << addThenProperties;
        QTest::newRow("empty uid") << int(ProjectListModel::ProjectTree) << "" << kAddEntries;
        // In these lists "-" stands for a separator and a trailing "<>" for an entry that opens a
        // submenu.
        QTest::newRow("project")
            << int(ProjectListModel::ProjectTree) << "P1"
            << QStringList{"Rename", "-"} + kAddEntries
                   + QStringList{"-", "Folder Type <>", "Status <>", "Color Marker <>", "-", "&Delete Project", "-",
                                 "Properties..."};
        // A context has neither type nor status, so of the three submenus of a project only the
        // colours remain.
        QTest::newRow("context") << int(ProjectListModel::ContextTree) << "C1"
                                 << QStringList{"Rename", "-", "Color Marker <>", "-"} + kAddEntries
                                        + QStringList{"-", "&Delete Context", "-", "Properties..."};
    }

    void menuOffersWhatTheRowKindAllows()
    {
        QFETCH(int, tree);
        QFETCH(QString, uid);
        QFETCH(QStringList, expected);
        LibraryTest t;
        MenuPtr menu = t.menuFor(tree, uid);
        QCOMPARE(composition(menu.get()), expected);
        // With no parent the menu belongs to the caller alone, so deleting it through MenuPtr
        // cannot clash with a parent deleting it too.
        QVERIFY(!menu->parent());
    }

    // A proxy without a model treats any uid like one without a row, so "Properties..." is offered
    // as well as the add entries.
    void withoutATreeOnlyTheAddEntries()
    {
        Proxy proxy;
        QCOMPARE(composition(MenuPtr(proxy.createContextMenuForUID("P1")).get()),
                 kAddEntries + QStringList({"-", "Properties..."}));
        // With no model the status setter stays silent, but the flag toggle still emits once. One
        // spy watches both calls, so its count goes from 0 to 1.
        QSignalSpy changed(&proxy, &Proxy::projectStatusChanged);
        proxy.setSelectedFolderStatusRed();
        QCOMPARE(changed.size(), 0);
        proxy.setSelectedFolderTypeToggleFlagging();
        QCOMPARE(changed.size(), 1);
    }

    void typeAndStatusMarks_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QStringList>("type");
        QTest::addColumn<QStringList>("status");
        // P1 stores flagged 1, category 1, status 2 and runstatus 3, which show as Flagged,
        // Folder, Red and Completed. The flag is marked independently of the type, so two entries
        // of one submenu can be checked together.
        QTest::newRow("set values") << "P1" << QStringList{"Flagged", "Folder"} << QStringList{"Red", "Completed"};
        // Unset columns read as the first choice of their group: Project, Green and Active, with
        // no flag.
        QTest::newRow("empty values") << "P2" << QStringList{"Project"} << QStringList{"Green", "Active"};
    }

    void typeAndStatusMarks()
    {
        QFETCH(QString, uid);
        QFETCH(QStringList, type);
        QFETCH(QStringList, status);
        LibraryTest t;
        MenuPtr menu = t.menuFor(ProjectListModel::ProjectTree, uid);
        QMenu *typeMenu = submenu(menu.get(), "Folder Type");
        QMenu *statusMenu = submenu(menu.get(), "Status");
        QCOMPARE(composition(typeMenu), QStringList({"Flagged", "-", "Project", "Folder", "Meeting"}));
        QCOMPARE(composition(statusMenu),
                 QStringList({"Red", "Yellow", "Green", "-", "Active", "On Hold", "Cancelled", "Completed"}));
        QCOMPARE(checkedEntries(typeMenu), type);
        QCOMPARE(checkedEntries(statusMenu), status);
        for (QMenu *sub : {typeMenu, statusMenu}) {
            // Entries that are not checked now must be checkable too, or their mark could not
            // appear once the value changes.
            for (QAction *entry : sub->actions())
                QVERIFY(entry->isSeparator() || entry->isCheckable());
        }
    }

    void typeAndStatusEntriesWriteTheirColumn_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // Each value differs from what P1 starts with (category 1, status 2, runstatus 3), so an
        // entry that stores nothing cannot pass.
        QTest::newRow("meeting") << QStringList{"Folder Type", "Meeting"} << "category" << "2";
        QTest::newRow("project") << QStringList{"Folder Type", "Project"} << "category" << "0";
        QTest::newRow("yellow") << QStringList{"Status", "Yellow"} << "status" << "1";
        QTest::newRow("on hold") << QStringList{"Status", "On Hold"} << "runstatus" << "1";
        QTest::newRow("cancelled") << QStringList{"Status", "Cancelled"} << "runstatus" << "2";
    }

    void typeAndStatusEntriesWriteTheirColumn()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, field);
        QFETCH(QString, value);
        LibraryTest t;
        MenuPtr menu = t.menuFor(ProjectListModel::ProjectTree, "P1");
        QSignalSpy changed(&t.proxy, &Proxy::projectStatusChanged);
        // Building the fixture may already have logged rows. Counting them first lets the check
        // below demand exactly one new row, made by the pick.
        const int logged = t.fx.logRows().size();
        QVERIFY(pick(menu.get(), path));
        QCOMPARE(t.projectField("P1", field), value);
        QCOMPARE(t.fx.logRows().mid(logged), QStringList({"UPDATE|aiprojects|P1"}));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toString(), QStringLiteral("P1"));
    }

    void flagToggle_data()
    {
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("0") << QVariant("0") << "1";
        QTest::newRow("empty") << QVariant("") << "1";
        // Only "1" counts as flagged. Any other value, such as 2 or an empty text, is toggled to 1
        // and not to 0.
        QTest::newRow("2") << QVariant("2") << "1";
        QTest::newRow("1") << QVariant("1") << "0";
    }

    void flagToggle()
    {
        QFETCH(QVariant, before);
        QFETCH(QString, after);
        LibraryTest t;
        // Written before menuFor, so that the model and the menu start from this value.
        TestDatabase::run(t.fx.db, "update aiprojects set flagged=? where uid=?", {before, "P2"});
        MenuPtr menu = t.menuFor(ProjectListModel::ProjectTree, "P2");
        QVERIFY(pick(menu.get(), {"Folder Type", "Flagged"}));
        QCOMPARE(t.projectField("P2", "flagged"), after);
    }

    void colourKeepsTheViewType_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("stored");
        // The marker replaces the low part of viewsettings and leaves the 32 alone: from 35, Blue
        // is marker 5 and gives 32 + 5 = 37, None gives 32 + 0 and Magenta 32 + 7 = 39.
        QTest::newRow("blue") << "Blue" << 37;
        QTest::newRow("none") << "None" << 32;
        QTest::newRow("magenta") << "Magenta" << 39;
    }

    void colourKeepsTheViewType()
    {
        QFETCH(QString, entry);
        QFETCH(int, stored);
        LibraryTest t;
        MenuPtr menu = t.menuFor(ProjectListModel::ProjectTree, "P1");
        // Marker 3 of viewsettings 35 is the current one: framed.
        QMenu *colors = submenu(menu.get(), "Color Marker");
        // The position of an entry is its marker number, with None at 0. Pixel (3, 3) lies on the
        // black frame of the current swatch and inside the plain colour of the others, so this
        // pair of checks tells framed from unframed.
        QCOMPARE(colors->actions().at(3)->icon().pixmap(32, 32).toImage().pixelColor(3, 3), QColor(Qt::black));
        QCOMPARE(colors->actions().at(5)->icon().pixmap(32, 32).toImage().pixelColor(3, 3), QColor("#56b1ff"));
        QSignalSpy changed(&t.proxy, &Proxy::projectStatusChanged);
        QVERIFY(pick(menu.get(), {"Color Marker", entry}));
        QCOMPARE(t.projectField("P1", "viewsettings").toInt(), stored);
        QCOMPARE(changed.size(), 1);
    }

    void contextColourLandsInTheContextRow()
    {
        LibraryTest t;
        // A context keeps its marker in the same way: 16 with Green, marker 4, becomes 20.
        TestDatabase::run(t.fx.db, "update aicontexts set viewsettings=16 where uid='C1'");
        MenuPtr menu = t.menuFor(ProjectListModel::ContextTree, "C1");
        QVERIFY(!submenu(menu.get(), "Folder Type") && !submenu(menu.get(), "Status"));
        QVERIFY(pick(menu.get(), {"Color Marker", "Green"}));
        QCOMPARE(TestDatabase::scalar(t.fx.db, "select viewsettings from aicontexts where uid='C1'").toInt(), 20);
        QCOMPARE(t.fx.logRows().last(), QStringLiteral("UPDATE|aicontexts|C1"));
    }

    // The row went away while the menu was open: nothing is stored, but
    // type, status and flag still announce the uid.
    void uidWithoutARowStillAnnounces()
    {
        LibraryTest t;
        MenuPtr menu = t.menuFor(ProjectListModel::ProjectTree, "P1");
        // The delete goes past the model, which would go on listing P1 until the reload below. The
        // menu must already exist by then, since one made afterwards would lack the entries to
        // pick.
        TestDatabase::run(t.fx.db, "delete from aiprojects where uid='P1'");
        t.model->fullReloadFromDB();
        QVERIFY(!t.model->indexForUID("P1").isValid());
        const int logged = t.fx.logRows().size();
        QSignalSpy changed(&t.proxy, &Proxy::projectStatusChanged);
        QVERIFY(pick(menu.get(), {"Folder Type", "Folder"}));
        QVERIFY(pick(menu.get(), {"Status", "Yellow"}));
        QVERIFY(pick(menu.get(), {"Status", "On Hold"}));
        QVERIFY(pick(menu.get(), {"Folder Type", "Flagged"}));
        QCOMPARE(changed.size(), 4);
        // A colour is announced only when there is a row to store it in, so the count stays at 4
        // after this pick.
        QVERIFY(pick(menu.get(), {"Color Marker", "Red"}));
        QCOMPARE(changed.size(), 4);
        QCOMPARE(t.fx.logRows().size(), logged);
    }

    void requestEntriesAskTheirReceivers()
    {
        LibraryTest t;
        MenuPtr project = t.menuFor(ProjectListModel::ProjectTree, "P1");
        QSignalSpy rename(&t.proxy, &Proxy::editCurrentItem);
        QSignalSpy add(&t.proxy, &Proxy::addProject);
        QSignalSpy fromTemplate(&t.proxy, &Proxy::addProjectFromTemplate);
        QSignalSpy context(&t.proxy, &Proxy::addContext);
        QSignalSpy remove(&t.proxy, &Proxy::delSelectedItem);
        QSignalSpy properties(&t.proxy, &Proxy::showInspector);
        // All six entries are picked from one menu before any count is checked, so a count of 1
        // also shows that no entry sets off the signal of another.
        for (const char *entry : {"Rename", "Add Project", "Add Project from Template...", "Add Context",
                                  "&Delete Project", "Properties..."})
            QVERIFY(pick(project.get(), {entry}));
        for (QSignalSpy *spy : {&rename, &add, &fromTemplate, &context, &remove, &properties})
            QCOMPARE(spy->size(), 1);
        // The row the menu was opened on, which a right click does not select.
        QCOMPARE(rename.first(), QVariantList{QStringLiteral("P1")});
        QCOMPARE(properties.first(), QVariantList{QStringLiteral("P1")});
        // Deletion passes "P" along with the uid, where the other two signals carry the uid alone.
        QCOMPARE(remove.first(), (QVariantList{QStringLiteral("P1"), QStringLiteral("P")}));

        QSignalSpy empty(&t.proxy, &Proxy::emptyTrash);
        QSignalSpy archive(&t.proxy, &Proxy::moveAllCompletedToTrash);
        // The temporary menu lives until the end of the whole statement, so it is still there
        // while pick runs. These calls replace the model, which is fine only because the first
        // menu is no longer used.
        QVERIFY(pick(t.menuFor(ProjectListModel::ProjectTree, "GLOBAL DELETED").get(), {"&Empty Trash"}));
        QVERIFY(pick(t.menuFor(ProjectListModel::ProjectTree, "GLOBAL COMPLETED").get(),
                     {"&Move all Completed to Trash"}));
        QCOMPARE(empty.size(), 1);
        QCOMPARE(archive.size(), 1);
    }
};

// Supplies main with the application object that menus need. The moc include has to follow because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestLibraryContextMenu)
#include "tst_librarycontextmenu.moc"
