// The task rows of a list in the real main window under Xvfb, with the real
// main window, list and scene controllers over a fixture database, at the
// interface scales 1 and 1.5: the rows show; a real double click opens the
// title for editing in place, typed text and Return store the new name
// with one change-log row and Escape stores nothing; a click on a check box
// completes the task with its change-log row; a row dragged by the pointer
// over the lower half of another shows the line marker there and, dropped,
// becomes that task's subtask with one change-log row. The platform's drag
// loop is stood in for by one that carries the row's drag data over the
// task area as a drag does. The chips and headers of a list: a click on a
// context chip opens that context's list, the due chip opens Next Steps on
// its day, the project chip opens the project from there and is inert
// inside it, and the recently-completed header folds and unfolds its rows;
// pictures of the compact and the expanded layout. In an outline list: a
// right click on a row selects it and opens the task menu, whose entry
// writes its change with a change-log row; the fold button hides the
// subtask rows and brings them back; the pointer over a row shows its grip.
// Pictures are kept under
// artefacts/rows; no by-name look-up of the scene controller may miss.

#include "data/values/kdhelper.h"
#include "platform/menupresenter.h"
#include "platform/scriptedmenupresenter.h"
#include "tests/app/carrieddrag.h"
#include "tests/app/livefixture.h"
#include "tests/support/pointereventsender.h"
#include "tests/support/tracecapture.h"
#include "tests/views/scenestage.h"
#include "views/items/dragstarter.h"

#include <QDrag>
#include <QMenu>
#include <QPointer>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
// The tests find this project and the one below by uid, not by name: both are stored under the
// name "Garden". Every test function starts on a new database, so the two are not stored side by
// side.
const QString kProject = QStringLiteral("LIVE-ROWS");

const QString kChipsProject = QStringLiteral("LIVE-CHIPS");

// A task due today with a context and a note, and a completed one.
bool addChipTasks()
{
    // Ten o'clock today whatever the hour of the run, so the due chip's test can tell the due time
    // from the start of its day, 00:00.
    const QString due = KDHelper::dateTimeToSQLString(QDateTime(QDate::currentDate(), QTime(10, 0)));
    // An hour in the past, so that CHIP-2 counts as recently completed and belongs under the
    // header that the folding test clicks.
    const QString done = KDHelper::dateTimeToSQLString(QDateTime::currentDateTime().addSecs(-3600));
    // The chain stops at the first insert that fails and returns false. The project and the
    // context are stored before the rows that refer to them by uid.
    return execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                     {kChipsProject, QStringLiteral("Garden")})
           && execBound(QStringLiteral("insert into aicontexts (uid, subject) values (?, ?)"),
                        {QStringLiteral("C-PHONE"), QStringLiteral("Phone")})
           && execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, end_dt, comment) "
                                       "values (?, ?, ?, ?, ?)"),
                        {QStringLiteral("CHIP-1"), QStringLiteral("Call the nursery"), kChipsProject, due,
                         QStringLiteral("Ask for the climbing roses and when they can deliver them, and whether "
                                        "they take the old pots back.")})
           && execBound(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, deleted_flag) "
                                       "values (?, ?, ?, 0)"),
                        {QStringLiteral("CHIP-1@PHONE"), QStringLiteral("CHIP-1"), QStringLiteral("C-PHONE")})
           && execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, completed_dt) values (?, ?, ?, ?)"),
                        {QStringLiteral("CHIP-2"), QStringLiteral("Buy compost"), kChipsProject, done});
}

// The chip of a holder in a row's info strip.
QQuickItem *stripChip(QQuickItem *row, const char *holder)
{
    // The object name belongs to a loader in the row, and the chip itself is what the loader's
    // "item" property holds. A null row, a missing loader and a loader without an item all give
    // null, so callers can pass a look-up's result straight in and check once.
    auto *loader = row ? row->findChild<QQuickItem *>(QLatin1String(holder)) : nullptr;
    return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
}

bool addTasks()
{
    bool ok = execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                        {kProject, QStringLiteral("Garden")});
    // The position decides the uid: "Buy seeds" becomes ROW-1, "Dig the beds" ROW-2 and "Water the
    // garden" ROW-3. The tests compare these names literally, so a new order here needs new
    // expectations there.
    const QStringList names{QStringLiteral("Buy seeds"), QStringLiteral("Dig the beds"),
                            QStringLiteral("Water the garden")};
    for (int i = 0; ok && i < names.size(); ++i)
        ok = execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                       {QStringLiteral("ROW-%1").arg(i + 1), names.at(i), kProject});
    return ok;
}

// A point inside the item, in the X server's coordinates.
QPoint screenPoint(QQuickItem *item, QPointF at)
{
    // The point is given in the item's own coordinates and rounded to whole pixels, since the
    // pointer is moved by the X server and not by events sent to the window.
    return item->mapToGlobal(at).toPoint();
}

const QString kOutline = QStringLiteral("LIVE-OUTLINE");

// A task with two subtasks and a task below them.
bool addOutline()
{
    bool ok = execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                        {kOutline, QStringLiteral("Orchard")});
    // Uid, name and parent's uid of each task, with an empty parent for a top-level one. OUT-1
    // stands before its subtasks, so a parent is stored before the rows naming it in super_uid.
    const QList<QStringList> tasks{{QStringLiteral("OUT-1"), QStringLiteral("Plan the orchard"), QString()},
                                   {QStringLiteral("OUT-1A"), QStringLiteral("Order the trees"),
                                    QStringLiteral("OUT-1")},
                                   {QStringLiteral("OUT-1B"), QStringLiteral("Mark the rows"), QStringLiteral("OUT-1")},
                                   {QStringLiteral("OUT-2"), QStringLiteral("Buy a ladder"), QString()}};
    for (const QStringList &task : tasks) {
        // An invalid QVariant binds as SQL NULL; binding the empty string instead would store a
        // parent uid that is not NULL.
        const QVariant parent = task.at(2).isEmpty() ? QVariant() : QVariant(task.at(2));
        // With ok tested first, a failed insert makes the remaining rounds of the loop do nothing
        // and the result stays false.
        ok = ok
             && execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, super_uid) values (?, ?, ?, ?)"),
                          {task.at(0), task.at(1), kOutline, parent});
    }
    return ok;
}

// Shows the real menu where the controller asks, keeps a picture of the
// screen with it open, then picks the entry at the end of the path.
class PicturedMenu : public MenuPresenter
{
public:
    // The path holds the entry texts from the outer menu inwards, such as "Item Type" and then
    // "Flagged"; the picture is the file the screen is saved to.
    PicturedMenu(QStringList path, QString picture)
        : m_path(std::move(path))
        , m_picture(std::move(picture))
    {
    }

    // Stands where the menu would otherwise block until the user chooses. The returned action is
    // what the caller gets as the user's choice.
    QAction *exec(QMenu *menu, const QPoint &screenPos) override
    {
        // popup() returns at once, unlike QMenu::exec(), which would hold the code here until
        // somebody closed the menu. The window handle used next is there once the menu has been
        // shown.
        menu->popup(screenPos);
        shown = QTest::qWaitForWindowExposed(menu->windowHandle());
        QTest::qWait(150);
        // Window 0 means the whole screen. The menu is a window of its own, so grabbing the main
        // window as the other tests do would leave it out.
        pictured = QGuiApplication::primaryScreen()->grabWindow(0).save(m_picture);
        menu->hide();
        picked = ScriptedMenuPresenter::pick(menu, m_path);
        return ScriptedMenuPresenter::entry(menu, m_path);
    }

    // Written by exec() and read by the test afterwards. They stay false when no menu was asked
    // for, so waiting for picked also proves that the click reached the presenter.
    bool shown = false;
    bool pictured = false;
    bool picked = false;

private:
    QStringList m_path;
    QString m_picture;
};

// The container of the harness's window with the keys, once the project's
// list shows down to the row of lastUID; null if a step did not come in time.
QQuickItem *focusedList(MainWindowHarness &harness, const QString &project, const QString &lastUID)
{
    QQuickItem *root = focusedContainer(harness);
    if (!root)
        return nullptr;
    AIActionMapWidget *scene = harness.controller.sceneController();
    // Opening the project's list and the arrival of its rows are separate steps, so the wait for
    // lastUID follows only a successful opening and has 10 seconds of its own.
    const bool shown = showProjectList(harness, project)
                       && QTest::qWaitFor([scene, &lastUID] { return scene->nodeForUID(lastUID) != nullptr; }, 10000);
    return shown ? root : nullptr;
}

}

// Drives the task rows with real pointer and key input. Each test function stores its settings and
// tasks in a new database, then makes the main window on it and runs private helpers that each
// check one behaviour. Helpers sharing a list run in a fixed order, because one leaves the tasks,
// the open list or the selection as the next expects. Rows are replaced when the list is rebuilt,
// so helpers look them up again by uid after such a step.
class TestRowsLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }
    void cleanup()
    {
        DragStarter::setInstance(nullptr);
        MenuPresenter::setInstance(nullptr);
    }

    void rowsOfAList_data()
    {
        // The first column is the value stored as the setting, the second the label for the
        // picture names. They differ: the stored 0 goes with "1" and the stored 1 with "1.5".
        QTest::addColumn<int>("scaleSetting");
        QTest::addColumn<QString>("scale");
        QTest::newRow("1") << 0 << QStringLiteral("1");
        QTest::newRow("1.5") << 1 << QStringLiteral("1.5");
    }

    void rowsOfAList()
    {
        QFETCH(int, scaleSetting);
        QFETCH(QString, scale);
        // Settings and tasks are in the database before the harness makes the window, so the first
        // build of the list already uses this scale and finds the rows.
        QVERIFY(startOnNewDatabase({{QStringLiteral("appUIScaleFactorSource"), 1},
                                    {QStringLiteral("appUIScaleFactor"), scaleSetting},
                                    {QStringLiteral("itemDefaultEditor"), 0}}));
        QVERIFY(addTasks());

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedList(harness, kProject, QStringLiteral("ROW-3"));
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        SceneTrace lookups;

        // The order matters. The rows are checked while ROW-1 is still called "Buy seeds"; then
        // ROW-1 is renamed, ROW-2 is edited without effect, ROW-1 becomes a subtask of ROW-2, and
        // ROW-3, untouched until then, is completed.
        rowsShow(window, scene, scale);
        doubleClickTypeAndReturnStoresTheName(scene);
        escapeStoresNothing(scene);
        aRowDroppedBelowAnotherBecomesItsSubtask(window, root, scene, scale);
        theCheckBoxCompletesTheTask(window, scene, scale);

        // One check at the end covers the look-ups of all the steps above; the misses are joined
        // so that a failure lists every one of them.
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    void chipsAndHeadersOfAList()
    {
        QVERIFY(startOnNewDatabase({{QStringLiteral("appUIScaleFactorSource"), 1},
                                    {QStringLiteral("appUIScaleFactor"), 0}}));
        QVERIFY(addChipTasks());
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = shownContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())}));
        AIActionMapWidget *scene = harness.controller.sceneController();
        SceneTrace lookups;
        QVERIFY(showGarden(harness));

        // This helper ends in the compact layout it began with, and the next leaves the header
        // folded or unfolded as it found it, so the chip tests start from the same list.
        picturesOfBothLayouts(window, scene);
        theRecentlyCompletedHeaderFoldsAndUnfolds(scene);
        // Ends in the list of the context, which is why the project's list is opened again before
        // the due chip is clicked.
        aContextChipOpensItsList(harness);
        QVERIFY(showGarden(harness));
        theDueChipOpensNextStepsOnItsDay(harness);
        // Must follow the due chip's test: it needs the list of Next Steps, where the project chip
        // can be clicked. In the project's own list the same chip is inert.
        theProjectChipOpensTheProjectAndIsInertThere(harness);

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // Taking a list apart writes no script error, its rows, chips, cards
    // and lanes going: the window closed as the user quits and then freed,
    // the test's window freed with the list in it, a rebuild retiring the
    // rows and their chips, and the window freed with the board shown.
    void takingTheListApartWritesNoScriptError_data()
    {
        QTest::addColumn<QString>("path");
        // "test window" has no branch of its own in the test: it goes straight to freeing the
        // harness, the step with which the other three end as well.
        QTest::newRow("exit") << QStringLiteral("exit");
        QTest::newRow("test window") << QStringLiteral("test window");
        QTest::newRow("rebuild") << QStringLiteral("rebuild");
        QTest::newRow("board shown") << QStringLiteral("board shown");
    }

    void takingTheListApartWritesNoScriptError()
    {
        QFETCH(QString, path);
        QVERIFY(startOnNewDatabase({{QStringLiteral("appUIScaleFactorSource"), 1},
                                    {QStringLiteral("appUIScaleFactor"), 0}}));
        QVERIFY(addChipTasks());
        // Held by pointer so that the window can be freed in the middle of the test, while
        // messages are still being captured.
        auto harness = std::make_unique<MainWindowHarness>(mainDocument());
        QQuickItem *root = shownContainer(*harness);
        QVERIFY(root);
        QVERIFY(showGarden(*harness));
        AIActionMapWidget *scene = harness->controller.sceneController();
        // The context chip can come later than its row. Waiting for it makes sure that a chip is
        // among the things taken apart.
        QTRY_COMPARE(scene->nodeForUID(QStringLiteral("CHIP-1"))->property("contextPillCount").toInt(), 1);

        // Declared outside the block because the capture ends with it, while the messages are
        // judged afterwards.
        QStringList written;
        {
            const TraceCapture capture(false);
            if (path == QLatin1String("exit")) {
                // Closing hides the window but does not free it, as the visibility check after the
                // loop relies on; it goes later, with the harness.
                QQuickWindow *window = root->window();
                window->close();
                // Quitting ends every event loop started after it: the
                // application's own loop takes the quit, once.
                QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
                QCoreApplication::exec();
                QVERIFY(!window->isVisible());
            } else if (path == QLatin1String("rebuild")) {
                // The QPointer turns null when the old row is really deleted. Waiting for that and
                // for a row under the same uid tells a finished replacement from a list that has
                // merely hidden or detached the old row.
                QPointer<QQuickItem> before = scene->nodeForUID(QStringLiteral("CHIP-1"));
                scene->reloadTaskmap(true);
                QTRY_VERIFY(!before && scene->nodeForUID(QStringLiteral("CHIP-1")));
                // Replaced rows are freed over time and not all at once; the count at 0 means that
                // the last of them went while the capture was running.
                QTRY_COMPARE(scene->rowsLeftToFree(), 0);
            } else if (path == QLatin1String("board shown")) {
                scene->viewAsKanban();
                // Lanes alone could still be empty, so the card of CHIP-1 is awaited too: the
                // board is then freed with both lanes and a card in it.
                QTRY_VERIFY(!scene->swimLanes().isEmpty() && scene->nodeForUID(QStringLiteral("CHIP-1")));
            }
            // Gives deferred deletions and late binding updates time to write their messages
            // before the window goes.
            QTest::qWait(100);
            // Freed before the messages are read and inside the capture's block; one step later,
            // errors written by the destruction itself would go unnoticed.
            harness.reset();
            written = TraceCapture::messages();
        }
        // Only messages holding "TypeError" fail the test; other output written during the
        // teardown is let through.
        const QStringList errors = written.filter(QStringLiteral("TypeError"));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
    }

    void markersOfAnOutline()
    {
        QVERIFY(startOnNewDatabase({{QStringLiteral("appUIScaleFactorSource"), 1},
                                    {QStringLiteral("appUIScaleFactor"), 0}}));
        QVERIFY(addOutline());

        MainWindowHarness harness(mainDocument());
        // OUT-2 is the last task in the outline, so its row is the one to wait for.
        QQuickItem *root = focusedList(harness, kOutline, QStringLiteral("OUT-2"));
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        SceneTrace lookups;

        // Comes first because it expects OUT-2 to be unselected. The fold test then puts the
        // subtasks back, and the grip test uses the rows of OUT-2 and OUT-1.
        aRightClickSelectsAndItsMenuWrites(scene);
        theFoldButtonHidesAndBringsBackTheSubtasks(window, scene);
        theGripShowsUnderThePointer(window, scene);

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

private:
    // The task's row once the list has stopped rebuilding: a click must not
    // land while a deferred rebuild replaces the row under the pointer.
    QQuickItem *settledRow(AIActionMapWidget *scene, const QString &uid)
    {
        // A row counts as settled when the same item still stands under the uid 300 ms later. If a
        // rebuild frees it meanwhile, the pointer turns null and the next round takes the new row.
        // After 20 rounds, about 6 seconds, the result is null. A plain pointer could match a new
        // row made at the old address.
        QPointer<QQuickItem> seen;
        for (int tries = 0; tries < 20; ++tries) {
            seen = scene->nodeForUID(uid);
            QTest::qWait(300);
            if (seen && scene->nodeForUID(uid) == seen)
                return seen;
        }
        return nullptr;
    }

    bool showGarden(MainWindowHarness &harness)
    {
        AIActionMapWidget *scene = harness.controller.sceneController();
        // Waits for CHIP-1 and not for CHIP-2, as the completed task has no row while its section
        // is folded.
        return showProjectList(harness, kChipsProject)
               && QTest::qWaitFor([scene] { return scene->nodeForUID(QStringLiteral("CHIP-1")); }, 10000);
    }

    void picturesOfBothLayouts(QQuickWindow *window, AIActionMapWidget *scene)
    {
        QQuickItem *task = scene->nodeForUID(QStringLiteral("CHIP-1"));
        QTRY_COMPARE(task->property("contextPillCount").toInt(), 1);
        QVERIFY(stripChip(task, "dueDatePillRect") && stripChip(task, "projectPillRect"));
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("chips-compact.png"))));

        QVERIFY(showLayout(scene, 3));
        // The layout change rebuilt the list, so the row found before it may be gone and must not
        // be used for the note.
        task = scene->nodeForUID(QStringLiteral("CHIP-1"));
        auto *note = task->findChild<QQuickItem *>(QStringLiteral("note"));
        QVERIFY(note && note->isVisible());
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("chips-expanded.png"))));
        // Back to no preview lines, the layout in which the later steps click their chips.
        QVERIFY(showLayout(scene, 0));
    }

    // The list rebuilt with that many lines of note preview.
    bool showLayout(AIActionMapWidget *scene, int lines)
    {
        scene->setNumberOfPreviewLines(lines);
        scene->reloadTaskmap(true);
        // During the rebuild there may be no row for the uid, hence the null test. The row's own
        // line count shows that the new layout has reached it, which the setter's return does not.
        return QTest::qWaitFor([scene, lines] {
            QQuickItem *task = scene->nodeForUID(QStringLiteral("CHIP-1"));
            return task && task->property("numberOfPreviewLines").toInt() == lines;
        }, 5000);
    }

    void theRecentlyCompletedHeaderFoldsAndUnfolds(AIActionMapWidget *scene)
    {
        // Looked up anew at each call, since folding rebuilds the list and an item kept from
        // before the click could be freed.
        auto sectionChip = [scene] {
            QQuickItem *header = scene->nodeForUID(QStringLiteral("INTERNAL RECENTLY COMPLETED"));
            return header ? header->findChild<QQuickItem *>(QStringLiteral("recentlyCompletedSectionFrame")) : nullptr;
        };
        auto shown = [scene] { return scene->nodeForUID(QStringLiteral("CHIP-2")) != nullptr; };
        QVERIFY(sectionChip());
        // The test does not assume how the section starts. If CHIP-2 is shown at first, the first
        // click must hide it and the second bring it back; if it is hidden, the other way round.
        const bool shownAtFirst = shown();
        QVERIFY(clickOn(sectionChip()));
        QTRY_VERIFY_WITH_TIMEOUT(shown() != shownAtFirst, 5000);
        // The header can be missing for a moment while the list is rebuilt, so the second click
        // waits until it is back.
        QTRY_VERIFY(sectionChip());
        QTest::qWait(100);
        QVERIFY(clickOn(sectionChip()));
        QTRY_VERIFY_WITH_TIMEOUT(shown() == shownAtFirst, 5000);
    }

    void aContextChipOpensItsList(MainWindowHarness &harness)
    {
        AIActionMapWidget *scene = harness.controller.sceneController();
        // The header's test has just rebuilt the list, so the row must have settled before its
        // chip is clicked.
        QQuickItem *task = settledRow(scene, QStringLiteral("CHIP-1"));
        QVERIFY(task);
        // A context chip carries the uid of its context as its object name, unlike the due and
        // project chips, which are reached through a named loader.
        QQuickItem *phone = task->findChild<QQuickItem *>(QStringLiteral("C-PHONE"));
        QVERIFY(phone && phone->isVisible());
        QVERIFY(clickOn(phone));
        // In a context's list the scene's project uid holds the context's uid, so the load flag is
        // compared as well to tell the kind of list.
        QTRY_COMPARE_WITH_TIMEOUT(scene->currentProjectUID(), QStringLiteral("C-PHONE"), 5000);
        QCOMPARE(harness.controller.listController()->loadflag(), ListKind::Context);
    }

    void theDueChipOpensNextStepsOnItsDay(MainWindowHarness &harness)
    {
        AIActionMapWidget *scene = harness.controller.sceneController();
        // A row that never settles comes back null and passes through stripChip as null, so the
        // one check below covers both the row and the chip.
        QQuickItem *due = stripChip(settledRow(scene, QStringLiteral("CHIP-1")), "dueDatePillRect");
        QVERIFY(due);
        QVERIFY(clickOn(due));
        QTRY_COMPARE_WITH_TIMEOUT(scene->currentProjectUID(), QStringLiteral("INTERNAL REVIEW NEXT STEPS"), 5000);
        // CHIP-1 is due at 10:00 today, but the list is filtered from 00:00 of that day: the chip
        // passes on the day and not the time.
        QCOMPARE(harness.controller.listController()->startFilter(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    }

    void theProjectChipOpensTheProjectAndIsInertThere(MainWindowHarness &harness)
    {
        AIActionMapWidget *scene = harness.controller.sceneController();
        QQuickItem *project = stripChip(settledRow(scene, QStringLiteral("CHIP-1")), "projectPillRect");
        QVERIFY(project && project->property("pillActionEnabled").toBool());
        QVERIFY(clickOn(project));
        QTRY_COMPARE_WITH_TIMEOUT(scene->currentProjectUID(), kChipsProject, 5000);

        // Opening the project built new rows. The chip clicked above belonged to the Next Steps
        // list, so the one for the second click is fetched from the new row.
        project = stripChip(settledRow(scene, QStringLiteral("CHIP-1")), "projectPillRect");
        QVERIFY(project && !project->property("pillActionEnabled").toBool());
        QVERIFY(clickOn(project));
        // The expected result is that nothing happens, which no condition can announce. A fixed
        // pause gives a wrongly opened list the time to show.
        QTest::qWait(200);
        QCOMPARE(scene->currentProjectUID(), kChipsProject);
        QVERIFY(scene->nodeForUID(QStringLiteral("CHIP-1")));
    }

    QQuickItem *row(AIActionMapWidget *scene, const char *uid)
    {
        QQuickItem *found = scene->nodeForUID(QLatin1String(uid));
        // The warning names the missing uid, which the failed check in the caller would not tell.
        if (!found)
            qWarning("no row %s", uid);
        return found;
    }

    // The row must not be null; callers check it first or have just seen it in the list.
    QQuickItem *titleField(QQuickItem *row) { return row->findChild<QQuickItem *>(QStringLiteral("itemTitleInput")); }

    void rowsShow(QQuickWindow *window, AIActionMapWidget *scene, const QString &scale)
    {
        for (const char *uid : {"ROW-1", "ROW-2", "ROW-3"}) {
            QQuickItem *shown = row(scene, uid);
            QVERIFY(shown && shown->isVisible() && shown->height() > 0);
            QVERIFY(titleField(shown)->isVisible());
        }
        QCOMPARE(titleField(row(scene, "ROW-1"))->property("text").toString(), QStringLiteral("Buy seeds"));
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("rows-%1.png").arg(scale))));
    }

    // A real double click on the row's title, away from its controls.
    bool doubleClickTitle(QQuickItem *shown)
    {
        QQuickItem *title = titleField(shown);
        // Aimed at the middle of the title so that small shifts in the layout do not move the
        // clicks onto a neighbouring control. The 80 ms between the clicks are well within Qt's
        // usual double click interval.
        const QPoint at = screenPoint(title, QPointF(title->width() / 2, title->height() / 2));
        return pointerTo(at)
               && xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                           QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    }

    bool type(const QString &text)
    {
        // The keys go through the X server to whatever has the focus, so the title must already be
        // in editing when this is called.
        return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
    }

    void doubleClickTypeAndReturnStoresTheName(AIActionMapWidget *scene)
    {
        QQuickItem *shown = row(scene, "ROW-1");
        // Counted before the edit and compared as a difference, so entries already logged for the
        // task do not matter.
        const int changes = taskChangeRows(QStringLiteral("ROW-1"));
        QVERIFY(doubleClickTitle(shown));
        QTRY_VERIFY(shown->property("isEditing").toBool());
        // Moves the cursor behind the existing text and drops a selection, so that " today" is
        // appended to "Buy seeds" and replaces nothing.
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("End")}));
        QVERIFY(type(QStringLiteral(" today")));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_COMPARE(taskColumn(QStringLiteral("name"), QStringLiteral("ROW-1")), QStringLiteral("Buy seeds today"));
        QCOMPARE(taskChangeRows(QStringLiteral("ROW-1")), changes + 1);
        // Storing the name can rebuild the list, so the row is fetched again before its state is
        // read.
        shown = row(scene, "ROW-1");
        QTRY_VERIFY(!shown->property("isEditing").toBool());
        QCOMPARE(titleField(shown)->property("text").toString(), QStringLiteral("Buy seeds today"));
    }

    void escapeStoresNothing(AIActionMapWidget *scene)
    {
        QQuickItem *shown = row(scene, "ROW-2");
        const int changes = taskChangeRows(QStringLiteral("ROW-2"));
        QVERIFY(doubleClickTitle(shown));
        QTRY_VERIFY(shown->property("isEditing").toBool());
        QVERIFY(type(QStringLiteral("xyz")));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_VERIFY(!shown->property("isEditing").toBool());
        // A write that came late would be missed by checking at once; the pause lets it arrive
        // before the name and the count are compared.
        QTest::qWait(100);
        QCOMPARE(taskColumn(QStringLiteral("name"), QStringLiteral("ROW-2")), QStringLiteral("Dig the beds"));
        QCOMPARE(taskChangeRows(QStringLiteral("ROW-2")), changes);
        QCOMPARE(titleField(shown)->property("text").toString(), QStringLiteral("Dig the beds"));
    }

    // The pointer presses on ROW-1 and moves; the drag it starts is carried
    // to the lower half of ROW-2, pictured there and dropped.
    void aRowDroppedBelowAnotherBecomesItsSubtask(QQuickWindow *window, QQuickItem *root, AIActionMapWidget *scene,
                                                  const QString &scale)
    {
        QQuickItem *dragged = row(scene, "ROW-1");
        QQuickItem *target = row(scene, "ROW-2");
        QQuickItem *dropArea = namedItem(root, "mapDropArea");
        QVERIFY(dragged && target && dropArea);
        const int changes = taskChangeRows(QStringLiteral("ROW-1"));
        // The callback only notes what it sees: QVERIFY returns without a value and cannot be used
        // in a function returning bool. The checks follow once the drag is over.
        bool carried = false;
        bool markerShown = false;
        // Runs when the real press and pull below make the row start its drag, and takes the place
        // of the platform's drag loop. It captures locals by reference, so this helper must not
        // return before the drag has been carried.
        DragStarter::setInstance(new CarriedDrag([&](const QVariantMap &formats) {
            carried = true;
            // Both points are in the drop area's coordinates, because the events are sent to that
            // item. In a target row 40 high they lie 10 and 30 below its top: the drag enters over
            // the upper half and the move has to bring the marker to the lower one.
            const QPointF above = target->mapToItem(dropArea, QPointF(target->width() / 2, target->height() * 0.25));
            const QPointF below = target->mapToItem(dropArea, QPointF(target->width() / 2, target->height() * 0.75));
            PointerEventSender sender;
            // A refused enter or move ends the drag without a drop; markerShown then stays false
            // and the check after the drag reports it.
            if (!sender.dragEnter(dropArea, above.x(), above.y(), formats)
                || !sender.dragMove(dropArea, below.x(), below.y()))
                return false;
            QTest::qWait(100);
            auto *line = target->findChild<QQuickItem *>(QStringLiteral("dragOverMarkerFrameBelow"));
            // Segment 2 is the value expected over the lower half. The line must be visible too,
            // since the properties alone would not show that the marker is drawn.
            markerShown = target->property("showDragOverMarker").toBool()
                          && target->property("showDragOverMarkerInSegment").toInt() == 2 && line
                          && line->isVisible();
            window->grabWindow().save(artefact(QStringLiteral("rows-%1-drag.png").arg(scale)));
            return sender.drop(dropArea, below.x(), below.y());
        }));
        const QPoint from = screenPoint(dragged, QPointF(dragged->width() * 0.6, dragged->height() / 2));
        QVERIFY(pressAndPullDown(from));
        QTRY_VERIFY(carried);
        // The carried drag leaves the real mouse button pressed. It is released before the marker
        // is checked, so a failure there does not leave it held down for later clicks.
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QVERIFY2(markerShown, "no line marker below the target mid-drag");

        QTRY_COMPARE(taskColumn(QStringLiteral("super_uid"), QStringLiteral("ROW-1")), QStringLiteral("ROW-2"));
        QCOMPARE(taskChangeRows(QStringLiteral("ROW-1")), changes + 1);
        // Level 2 is a task directly below a top-level one. The row is looked up inside the
        // condition because the move rebuilds the list and it may be missing for a moment.
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(QStringLiteral("ROW-1"))
                                     && scene->nodeForUID(QStringLiteral("ROW-1"))->property("_itemLevel").toInt() == 2,
                                 5000);
    }

    void aRightClickSelectsAndItsMenuWrites(AIActionMapWidget *scene)
    {
        QQuickItem *shown = row(scene, "OUT-2");
        QVERIFY(shown);
        // Makes the later check meaningful: the selection can then only come from the right click.
        QVERIFY(!shown->property("isSelected").toBool());
        const int changes = taskChangeRows(QStringLiteral("OUT-2"));
        auto *menu = new PicturedMenu({QStringLiteral("Item Type"), QStringLiteral("Flagged")},
                                      artefact(QStringLiteral("rows-context-menu.png")));
        // Set before the click, so that the menu opened by it already comes to this presenter.
        MenuPresenter::setInstance(menu);
        QVERIFY(pointerTo(screenPoint(shown, QPointF(shown->width() * 0.5, shown->height() / 2))));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
        QTRY_VERIFY(menu->picked);
        QVERIFY(menu->shown);
        QVERIFY(menu->pictured);
        QTRY_VERIFY(row(scene, "OUT-2")->property("isSelected").toBool());
        QTRY_COMPARE(taskColumn(QStringLiteral("flagged"), QStringLiteral("OUT-2")).toInt(), 1);
        QCOMPARE(taskChangeRows(QStringLiteral("OUT-2")), changes + 1);
    }

    // The rows below the folded task move up by the subtasks' rows and back.
    void theFoldButtonHidesAndBringsBackTheSubtasks(QQuickWindow *window, AIActionMapWidget *scene)
    {
        // A missing row gives -1, a value that the checks below can tell from a real position.
        auto yOf = [scene](const char *uid) {
            QQuickItem *node = scene->nodeForUID(QLatin1String(uid));
            return node ? node->y() : -1.0;
        };
        auto fold = [scene] {
            QQuickItem *node = scene->nodeForUID(QStringLiteral("OUT-1"));
            return node ? node->findChild<QQuickItem *>(QStringLiteral("expandCollapseIndicator")) : nullptr;
        };
        // Where OUT-2 stands with both subtasks shown. With rows 40 high from the top of the list
        // it would be 120, then 40 once OUT-1A and OUT-1B are hidden, and 120 again at the end.
        const qreal below = yOf("OUT-2");
        QVERIFY(row(scene, "OUT-1A") && row(scene, "OUT-1B"));
        QVERIFY(yOf("OUT-1B") < below);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("rows-unfolded.png"))));
        QVERIFY(fold() && fold()->isVisible());
        QVERIFY(clickOn(fold()));
        QTRY_VERIFY(!scene->nodeForUID(QStringLiteral("OUT-1A")) && !scene->nodeForUID(QStringLiteral("OUT-1B")));
        // The test against 0 rules out the -1 of a missing row, which would otherwise pass as a
        // position further up.
        QTRY_VERIFY(yOf("OUT-2") > 0 && yOf("OUT-2") < below);
        QVERIFY(row(scene, "OUT-1")->property("itemIsCollapsed").toBool());
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("rows-folded.png"))));

        QVERIFY(clickOn(fold()));
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(QStringLiteral("OUT-1A"))
                                     && scene->nodeForUID(QStringLiteral("OUT-1B")), 5000);
        // The position must come back exactly, so no gap or leftover row may remain from the
        // folding.
        QTRY_COMPARE(yOf("OUT-2"), below);
        QVERIFY(!row(scene, "OUT-1")->property("itemIsCollapsed").toBool());
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("rows-unfolded-again.png"))));
    }

    void theGripShowsUnderThePointer(QQuickWindow *window, AIActionMapWidget *scene)
    {
        QQuickItem *shown = row(scene, "OUT-2");
        QVERIFY(pointerTo(screenPoint(shown, QPointF(shown->width() * 0.4, shown->height() / 2))));
        QQuickItem *grip = nullptr;
        // Looked up inside the wait, as the grip may not exist until the pointer is over the row.
        QTRY_VERIFY((grip = shown->findChild<QQuickItem *>(QStringLiteral("dragHandleIndicator_")))
                    && grip->isVisible());
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("rows-grip.png"))));
        // Moving on to another row, rather than out of the window, shows that the grip follows the
        // pointer and does not stay on the row it left.
        QQuickItem *other = row(scene, "OUT-1");
        QVERIFY(pointerTo(screenPoint(other, QPointF(other->width() * 0.4, other->height() / 2))));
        QTRY_VERIFY(!grip->isVisible());
    }

    void theCheckBoxCompletesTheTask(QQuickWindow *window, AIActionMapWidget *scene, const QString &scale)
    {
        QQuickItem *shown = row(scene, "ROW-3");
        QVERIFY(shown);
        // The row's column is empty until the click, so any completion time stored means success;
        // the difference in the count then shows that one change was logged for it.
        const int changes = taskChangeRows(QStringLiteral("ROW-3"));
        QVERIFY(clickOn(shown->findChild<QQuickItem *>(QStringLiteral("itemCompletedButton"))));
        QTRY_VERIFY(!taskColumn(QStringLiteral("completed_dt"), QStringLiteral("ROW-3")).isEmpty());
        QCOMPARE(taskChangeRows(QStringLiteral("ROW-3")), changes + 1);
        QTest::qWait(150);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("rows-%1-after.png").arg(scale))));
    }
};

QTEST_MAIN(TestRowsLive)
#include "tst_rowslive.moc"
