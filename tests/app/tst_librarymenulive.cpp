// The library rows' context menu in the real main window under Xvfb: a
// real right click on a row other than the open list opens the menu for
// that row, and its Delete Project and Rename act on it, whether a project
// or the Inbox is open; the open list keeps its name, its rows and its
// selection. Its Properties... shows the settings of that row, not of the
// open list.

#include "platform/scriptedmenupresenter.h"
#include "tests/app/deckfixture.h"
#include "tests/app/dialogfixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {

const QString kInbox = QStringLiteral("GLOBAL INBOX");
// Two projects with a task each, so that deleting either asks first.
const QString kOpen = QStringLiteral("MENU-P-1");
const QString kClicked = QStringLiteral("MENU-P-2");

bool addMenuFixture()
{
    return execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, 'Garden'), (?, 'Kitchen')"),
                     {kOpen, kClicked})
        && execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values ('MENU-T-1', 'Dig', ?), "
                                    "('MENU-T-2', 'Paint', ?)"),
                     {kOpen, kClicked});
}

QString storedName(const QString &uid)
{
    return scalar(QStringLiteral("select name from aiprojects where uid = ?"), {uid}).toString();
}

bool isLive(const QString &uid)
{
    return scalar(QStringLiteral("select count(*) from aiprojects where uid = ? and coalesce(deleted_flag, 0) = 0"),
                  {uid})
               .toInt()
        == 1;
}

// A real right click at the middle of the row.
bool rightClickOn(QQuickItem *row)
{
    return pointerTo(row->mapToGlobal(QPointF(row->width() / 2, row->height() / 2)).toPoint())
        && xdotool({QStringLiteral("click"), QStringLiteral("3")});
}

struct MenuWindow : DeckWindow
{
    ScriptedMenuPresenter *menus = new ScriptedMenuPresenter;

    MenuWindow()
        : DeckWindow(startOnNewDatabase(settingsFor(0, 1, kLightStyle)) && addMenuFixture(),
                     [](MainWindowHarness &shown) { return projectsTab(shown); })
    {
        MenuPresenter::setInstance(menus);
    }
    ~MenuWindow() { MenuPresenter::setInstance(nullptr); }

    QString selectedUID() const { return deck->property("selectedUID").toString(); }

    // A real click on the row opens its list; the Inbox is open at start.
    bool open(const QString &uid)
    {
        if (uid == kInbox)
            return QTest::qWaitFor([this] { return selectedUID() == kInbox; }, 5000);
        QQuickItem *row = shownRow(harness, deck, uid);
        return row && clickOn(row) && QTest::qWaitFor([this, &uid] { return selectedUID() == uid; }, 5000);
    }

    // A real right click on the row, the entry at the path picked in the
    // menu it opens.
    bool pickOnRow(const QString &uid, const QStringList &path)
    {
        QQuickItem *row = shownRow(harness, deck, uid);
        menus->choices.enqueue(path);
        return row && rightClickOn(row) && QTest::qWaitFor([this] { return menus->choices.isEmpty(); }, 5000);
    }
};

}

class TestLibraryMenuLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void openLists_data()
    {
        QTest::addColumn<QString>("open");
        QTest::newRow("a project open") << kOpen;
        QTest::newRow("the Inbox open") << kInbox;
    }

    // The question names the right-clicked project, and Return deletes it
    // and it alone.
    void deleteProjectAsksForTheRightClickedRow_data() { openLists_data(); }

    void deleteProjectAsksForTheRightClickedRow()
    {
        QFETCH(QString, open);
        MenuWindow w;
        QVERIFY(w.deck && w.open(open));
        QTRY_VERIFY(dialogNamed(w.harness, "messageDialog_"));
        QObject *dialog = dialogNamed(w.harness, "messageDialog_");
        QString asked;
        WhenShown user([dialog] { return dialog; }, [&asked](QObject *, QQuickWindow *shown) {
            asked = shown->title();
            pressKey("Return");
        });

        QVERIFY(w.pickOnRow(kClicked, {QStringLiteral("&Delete Project")}));

        QTRY_VERIFY_WITH_TIMEOUT(user.acted, 10000);
        QCOMPARE(asked, QStringLiteral("Delete Project 'Kitchen'"));
        QTRY_VERIFY(!isLive(kClicked));
        QVERIFY(isLive(kOpen));
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiitems where aiprojects_uid = ? "
                                       "and coalesce(deleted_flag, 0) = 0"),
                        {kOpen})
                     .toInt(),
                 1);
        QVERIFY2(w.guard.isClean(), qPrintable(w.warnings()));
    }

    // The right-clicked row takes the typed name; the open list keeps its
    // own and stays selected.
    void renameEditsTheRightClickedRow_data() { openLists_data(); }

    void renameEditsTheRightClickedRow()
    {
        QFETCH(QString, open);
        MenuWindow w;
        QVERIFY(w.deck && w.open(open));
        QVERIFY(w.pickOnRow(kClicked, {QStringLiteral("Rename")}));

        QQuickItem *row = shownRow(w.harness, w.deck, kClicked);
        QVERIFY(row);
        QObject *view = row->property("cell").value<QObject *>()->property("item").value<QObject *>();
        QTRY_VERIFY(view->property("isEditing").toBool());
        QQuickItem *input = shownItem(row, "menu_item_title_edit_");
        QTRY_VERIFY(input && input->hasActiveFocus());
        QCOMPARE(input->property("selectedText").toString(), QStringLiteral("Kitchen"));
        QVERIFY(window(w.harness)->grabWindow().save(
            artefact(QStringLiteral("rename-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())))));
        QVERIFY(typeText(QStringLiteral("Pantry")));
        QVERIFY(pressKey("Return"));

        QTRY_COMPARE(storedName(kClicked), QStringLiteral("Pantry"));
        QCOMPARE(storedName(kOpen), QStringLiteral("Garden"));
        QCOMPARE(w.selectedUID(), open);
        QVERIFY2(w.guard.isClean(), qPrintable(w.warnings()));
    }

    // The settings shown are the right-clicked project's, whichever list
    // was open; its list opens with them, as a click on the row would.
    void propertiesShowsTheRightClickedRowsSettings_data() { openLists_data(); }

    void propertiesShowsTheRightClickedRowsSettings()
    {
        QFETCH(QString, open);
        MenuWindow w;
        QVERIFY(w.deck && w.open(open));
        QQuickItem *root = settledContainer(w.harness);
        QVERIFY(root);

        QVERIFY(w.pickOnRow(kClicked, {QStringLiteral("Properties...")}));

        QQuickItem *host = namedItem(root, "mapExtPSInspector");
        QTRY_VERIFY(host && host->isVisible());
        QQuickItem *details = namedItem(root, "mapExtPSInspectorDetails");
        QVERIFY(details);
        QTRY_COMPARE(details->property("projectUID").toString(), kClicked);
        QCOMPARE(details->property("projectTitle").toString(), QStringLiteral("Kitchen"));
        QCOMPARE(w.selectedUID(), kClicked);
        QCOMPARE(storedName(kOpen), QStringLiteral("Garden"));
        QVERIFY(window(w.harness)->grabWindow().save(
            artefact(QStringLiteral("properties-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())))));
        QVERIFY2(w.guard.isClean(), qPrintable(w.warnings()));
    }
};

QTEST_MAIN(TestLibraryMenuLive)
#include "tst_librarymenulive.moc"
