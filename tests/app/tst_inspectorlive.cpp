// The task inspector in the real main window under Xvfb, with the real
// main window and scene controllers over a fixture database whose task has
// dates, contexts, people, a note, attachments, subtasks, progress entries
// and a protection level: pictures of it light and dark kept under
// artefacts/inspector; its title edited by real clicks and keys sent by
// xdotool, stored with one change-log row by Return and by choosing
// another task, and not by Escape, and kept through a scene reset;
// the check circle completing the task; a task of a read-only shared
// project writing nothing; and a click on the circle after a list switch
// has freed the task's model changing no task. With in-place picking, a
// day of the next month clicked in the timeline's calendar and Set store
// the start date at 09:00 local time (also in a zone five and a half hours
// ahead of UTC) and Remove clears it, a people pill's click removes its role, a role button opens the people
// picker with the triangle under it drawn in the divider colour, and
// another project chosen in place moves the task and its subtask; with
// pop-up picking a role button opens the container's context picker; a
// progress entry made with the slider, a typed comment and the add button,
// and the protection level set on the row's tumbler; the subtask list adds
// a subtask from typed text and ticks one done, the attachment menus add a
// web link and delete an attachment through the answered dialogs, and the
// progress history lists the task's entries. On a touch platform a wheel
// turn over a row scrolls the rows and a sideways drag over it slides the
// inspector out.
// No by-name look-up of the scene controller may miss during the run.
//
// The first rows on a task of their own: priority, task type and colour
// stored by real clicks with one change-log row each, other tasks and an
// occurrence of a repeating task selected without a write, the review
// date through the in-place picker and the host's pop-over, a chip's
// remove click, the note typed in its window and cleared from the row.
// The repeat pattern: each click in the pop-over stored at once with one
// change row (a cycle switch that unticks the day waits for the day), its
// description shown in the row, Remove storing none; in place, Set storing
// a change and an unchanged Set writing nothing.

#include "data/values/kdhelper.h"
#include "platform/scripteddialogservice.h"
#include "tests/app/deckfixture.h"
#include "tests/app/livefixture.h"
#include "tests/views/scenestage.h"
#include "views/aicommentinspector.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>
#include <cmath>
#include <ctime>
#include <functional>

namespace {
const QString kProject = QStringLiteral("LIVE-INSPECTOR");
const QString kShared = QStringLiteral("LIVE-SHARED");
const QString kOther = QStringLiteral("LIVE-OTHER");
const QString kRich = QStringLiteral("INSP-RICH");
const QString kPlain = QStringLiteral("INSP-PLAIN");
const QString kReadOnly = QStringLiteral("INSP-READONLY");

bool insertRows(const QString &sql, const QList<QVariantList> &rows)
{
    for (const QVariantList &row : rows) {
        if (!execBound(sql, row))
            return false;
    }
    return true;
}

QString stored(int days, int hour)
{
    return QDateTime(QDate::currentDate().addDays(days), QTime(hour, 0)).toUTC().toString(
        QStringLiteral("yyyy-MM-dd HH:mm:ss +0000"));
}

bool addFixture()
{
    return insertRows(QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag) values "
                                     "(?, ?, ?, ?)"),
                      {{kProject, QStringLiteral("Print shop"), QString(), QString()},
                       {kShared, QStringLiteral("Shared plans"), QStringLiteral("owner"), QStringLiteral("0")},
                       {kOther, QStringLiteral("Elsewhere"), QString(), QString()}})
        && insertRows(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, review_dt, start_dt, end_dt, "
                                     "duration, comment, protectionlevel, progresspercent, super_uid) "
                                     "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {{kRich, QStringLiteral("Call the printer"), kProject, stored(-1, 9), stored(-1, 8),
                        stored(3, 17), 90, QStringLiteral("<p>Ask for <b>matte</b> paper</p>"), 2, 40, QString()},
                       {kPlain, QStringLiteral("Order toner"), kProject, QVariant(), QVariant(), QVariant(), 0,
                        QString(), 0, 0, QString()},
                       {QStringLiteral("INSP-SUB"), QStringLiteral("Find the number"), kProject, QVariant(),
                        QVariant(), QVariant(), 0, QString(), 0, 0, kRich},
                       {kReadOnly, QStringLiteral("Shared step"), kShared, QVariant(), QVariant(), QVariant(), 0,
                        QString(), 0, 0, QString()},
                       {QStringLiteral("INSP-ELSEWHERE"), QStringLiteral("Unrelated"), kOther, QVariant(),
                        QVariant(), QVariant(), 0, QString(), 0, 0, QString()}})
        && insertRows(QStringLiteral("insert into aicontexts (uid, subject, type) values (?, ?, ?)"),
                      {{QStringLiteral("CTX-OFFICE"), QStringLiteral("Office"), QStringLiteral("C")},
                       {QStringLiteral("CTX-ANN"), QStringLiteral("Ann"), QStringLiteral("P")}})
        && insertRows(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, ?, ?, ?)"),
                      {{QStringLiteral("IC-1"), kRich, QStringLiteral("CTX-OFFICE"), QString()},
                       {QStringLiteral("IC-2"), kRich, QStringLiteral("CTX-ANN"), QStringLiteral("R")},
                       {QStringLiteral("IC-3"), kRich, QStringLiteral("CTX-ANN"), QStringLiteral("I")}})
        && insertRows(QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type) values (?, ?, ?, ?)"),
                      {{QStringLiteral("AT-1"), kRich, QStringLiteral("https://printer.example/offer"),
                        QStringLiteral("URL")},
                       {QStringLiteral("AT-2"), kRich, QStringLiteral("file:///tmp/quote.png"), QStringLiteral("FILE")}})
        && insertRows(QStringLiteral("insert into aiitemprogress (uid, itemuid, processedby, results, progresspercent, "
                                     "entrydts) values (?, ?, ?, ?, ?, ?)"),
                      {{QStringLiteral("PR-1"), kRich, QStringLiteral("Ann"), QStringLiteral("Called"), 10,
                        stored(-2, 10)},
                       {QStringLiteral("PR-2"), kRich, QString(), QStringLiteral("Offer in"), 40, stored(-1, 10)}});
}

const QString kRowsProject = QStringLiteral("LIVE-ROWS");
const QString kRowsTask = QStringLiteral("ROWS-TASK");
const QString kRowsOther = QStringLiteral("ROWS-OTHER");
const QString kRowsDaily = QStringLiteral("ROWS-DAILY");
const QString kSevenMinutes = QStringLiteral("INSP-SEVEN");

bool addRowsFixture()
{
    return insertRows(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                      {{kRowsProject, QStringLiteral("Rows")}})
        && insertRows(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, consulted, comment, delegatedto, "
                                     "repeat, start_dt) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                      // A plain note: the saved one is rich text.
                      {{kRowsTask, QStringLiteral("Plan the fair"), kRowsProject, 0, QStringLiteral("Old"), QString(),
                        QString(), QVariant()},
                       {kRowsOther, QStringLiteral("Book the hall"), kRowsProject, 4, QString(), QString(), QString(),
                        QVariant()},
                       {kRowsDaily, QStringLiteral("Water the plants"), kRowsProject, 6, QString(), QString(),
                        QStringLiteral("d01"), stored(-3, 7)}})
        && insertRows(QStringLiteral("insert into aicontexts (uid, subject, type) values (?, ?, ?)"),
                      {{QStringLiteral("CTX-HALL"), QStringLiteral("Hall"), QStringLiteral("C")},
                       {QStringLiteral("CTX-PHONE"), QStringLiteral("Phone"), QStringLiteral("C")}})
        && insertRows(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type) values (?, ?, ?, ?)"),
                      {{QStringLiteral("ROWS-IC-1"), kRowsTask, QStringLiteral("CTX-HALL"), QString()},
                       {QStringLiteral("ROWS-IC-2"), kRowsTask, QStringLiteral("CTX-PHONE"), QString()}});
}

// The rich task's lane in its project.
bool addLane()
{
    return execBound(QStringLiteral("insert into aikanbanstreams (uid, name, ASSOC_TYPE, ASSOC_TARGET, deleted_flag) "
                                    "values (?, ?, 'P', ?, 0)"),
                     {QStringLiteral("LANE-PROOFS"), QStringLiteral("Proofs"), kProject})
        && execBound(QStringLiteral("update aiitems set kanban_uid=? where uid=?"), {QStringLiteral("LANE-PROOFS"), kRich});
}

QString column(const QString &name, const QString &uid)
{
    return scalar(QStringLiteral("select coalesce(%1, '') from aiitems where uid=?").arg(name), {uid}).toString();
}

int changeRows()
{
    return scalar(QStringLiteral("select count(*) from aisynclog")).toInt();
}

int changeRows(const QString &uid)
{
    return scalar(QStringLiteral("select count(*) from aisynclog where tablename='aiitems' and uid=?"), {uid})
        .toInt();
}

enum PickerStyle { PopOvers, InPlace };

// A new database holding the tasks, on which the window starts with the
// inspector shown; in place, its pickers open inside its rows. A Universal
// password lets a task take a protection level.
bool startWithTheInspector(bool (*addTasks)(), PickerStyle pickers = PopOvers)
{
    QVariantMap settings{{QStringLiteral("itemUIShowInspectorOnStartup"), 1}};
    if (pickers == InPlace)
        settings.insert(QStringLiteral("itemValueSelectionUIStyle"), 1);
    if (!startOnNewDatabase(settings))
        return false;
    PreferencesHandler().setPasswordForLevel(QStringLiteral("fixture"), 99);
    return addTasks();
}

bool typeText(const QString &text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

bool key(const char *name)
{
    return xdotool({QStringLiteral("key"), QLatin1String(name)});
}

// Asia/Kolkata (UTC+5:30) until the guard goes: taken before the window is
// made, it holds for the window's whole life.
auto inKolkata()
{
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Asia/Kolkata");
    tzset();
    return qScopeGuard([zone] {
        qputenv("TZ", zone);
        tzset();
    });
}
}

class TestInspectorLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void inspectorOfATask()
    {
        QVERIFY(startWithTheInspector(addFixture));

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = showFixtureProject(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        SceneTrace lookups;

        QQuickItem *inspector = select(scene, root, kRich);
        QVERIFY(inspector);
        theTaskShowsLightAndDark(window, scene, inspector);
        typingAndReturnStoresTheTitle(inspector);
        typingAndEscapeStoresNothing(inspector);
        typedTextSurvivesASceneReset(scene, root, inspector);
        typingThenAnotherTaskStoresTheTitleOnce(scene, inspector);
        theCheckCircleCompletesTheTask(scene, root, inspector);
        aReadOnlyTaskWritesNothing(harness, scene, root, inspector);
        aClickAfterTheListWasFreedChangesNoTask(harness, scene, root, inspector);

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // Its review dates are picked and stored five and a half hours ahead
    // of UTC.
    void firstRowsOfATask()
    {
        const auto zone = inKolkata();
        QVERIFY(startWithTheInspector(addRowsFixture));

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedContainer(harness);
        QVERIFY(root);
        AIActionMapWidget *scene = harness.controller.sceneController();
        QVERIFY(showProjectList(harness, kRowsProject));
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(kRowsOther), 10000);
        SceneTrace lookups;

        QQuickItem *inspector = select(scene, root, kRowsTask);
        QVERIFY(inspector);
        theChoicesAreStoredWithOneChangeRowEach(inspector);
        selectingOtherTasksWritesNothing(harness, scene, root, inspector);
        QCOMPARE(select(scene, root, kRowsTask), inspector);
        theInPlaceReviewPickerStoresAUTCDate(scene, inspector);
        thePopOverReviewPickerOpensBesideTheRow(scene, root, inspector);
        aChipsRemoveClickDeletesItsAssignment(inspector);
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("inspector-first-rows.png"))));
        theNoteWindowStoresTypedText(harness, inspector);
        theClearButtonEmptiesTheNote(inspector);

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // Where the review date turns on wheels: the clock shows them in place
    // of the field tiles, and a real click on Set stores the chosen local
    // moment in UTC.
    void theReviewWheelsStoreTheChosenMoment()
    {
        const auto zone = inKolkata();
        QVERIFY(startWithTheInspector(addRowsFixture, InPlace));
        qputenv("TOLLIBAR_PLATFORM_OS", "osx");
        const auto restore = qScopeGuard([] { qunsetenv("TOLLIBAR_PLATFORM_OS"); });

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedContainer(harness);
        QVERIFY(root);
        AIActionMapWidget *scene = harness.controller.sceneController();
        QVERIFY(showProjectList(harness, kRowsProject));
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(kRowsOther), 10000);
        QQuickItem *inspector = select(scene, root, kRowsTask);
        QVERIFY(inspector);
        QQuickItem *row = part(inspector, "extInspectorReviewDate");
        QVERIFY(clickOn(part(inspector, "extInspectorReviewDatePicker")));
        QTRY_VERIFY(row->property("inPlacePickerVisible").toBool());
        QQuickItem *wheels = part(inspector, "extInspectorReviewDateInPlaceTumblerPicker");
        QTRY_VERIFY(wheels->isVisible());
        QVERIFY(!part(inspector, "extInspectorReviewDateInPlacePicker")->isVisible());
        const int today = wheels->property("todayIndex").toInt();
        QQuickItem *days = part(wheels, "dateTumblerColumn");
        QTRY_COMPARE(days->property("count").toInt(), 1400);
        QCOMPARE(days->property("currentIndex").toInt(), today + 1);
        const int rows = changeRows(kRowsTask);

        QVERIFY(scrollTo(inspector, row));
        // Three days ahead at 10:03, from tomorrow at 9:00.
        QVERIFY(turnWheel(days, 2));
        QVERIFY(turnWheel(part(wheels, "hourTumblerColumn"), 1));
        QVERIFY(turnWheel(part(wheels, "minunteTumblerColumn"), 3));
        QVERIFY(nextFrame(wheels->window()));
        QVERIFY(wheels->window()->grabWindow().save(artefact(QStringLiteral("inspector-review-wheels.png"))));
        QVERIFY(clickOn(part(wheels, "setButton")));
        QTRY_VERIFY(!row->property("inPlacePickerVisible").toBool());

        const QDateTime chosen(QDate::currentDate().addDays(3), QTime(10, 3));
        QTRY_COMPARE(column(QStringLiteral("review_dt"), kRowsTask),
                     chosen.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000")));
        QCOMPARE(changeRows(kRowsTask), rows + 1);
    }

    // The timeline, people and project rows picking in place, and the
    // people row's pop-up picker with the setting 0.
    void inPlacePickersOfATask()
    {
        QVERIFY(startWithTheInspector(addFixture, InPlace));
        QVERIFY(addLane());

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = showFixtureProject(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        SceneTrace lookups;

        QQuickItem *inspector = downSelectsTheTask(scene, root);
        QVERIFY(inspector);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("inspector-inplace.png"))));
        aDayChosenInPlaceStoresTheStartDate(window, inspector);
        aPillClickRemovesItsRole(inspector);
        theRoleButtonsTriangleIsDrawnUnderIt(window, inspector);
        anotherProjectChosenInPlaceMovesTheTask(window, inspector);
        thePopUpSettingOpensTheContainersContextPicker(scene, root, inspector);

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // With the in-place pickers: a progress entry made with the slider, a
    // typed comment and the add button, then the protection level set on
    // the row's tumbler, which takes the task out of the locked list.
    void progressAndProtectionRows()
    {
        QVERIFY(startWithTheInspector(addFixture, InPlace));

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        QVERIFY(showProjectList(harness, kProject));
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(kPlain), 10000);
        SceneTrace lookups;

        QQuickItem *inspector = select(scene, root, kPlain);
        QVERIFY(inspector);
        QVERIFY(inspector->property("useInPlacePickers").toBool());
        anEntryIsAddedAndShownFirst(window, inspector);
        theTumblerSetsLevelThree(harness, window, scene, inspector);

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    void rowsInPlace()
    {
        QVERIFY(startWithTheInspector(addFixture, InPlace));
        auto *dialogs = new ScriptedDialogService;
        DialogService::setInstance(dialogs);

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = showFixtureProject(harness);
        QVERIFY(root);
        SceneTrace lookups;
        QQuickItem *inspector = select(harness.controller.sceneController(), root, kRich);
        QVERIFY(inspector);
        QVERIFY(inspector->property("useInPlacePickers").toBool());

        theSubtaskListAddsAndTicks(root->window(), inspector);
        aWebLinkIsAddedAndAnAttachmentDeleted(inspector, dialogs);
        theHistoryShowsItsEntries(root->window(), inspector);
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
        DialogService::setInstance(nullptr);
    }

    // On a touch platform, where a swipe slides the inspector out: a real
    // wheel turn over a row scrolls the rows without a swipe, and a real
    // drag sideways past the threshold over the same row collapses the
    // side bar. Last, as it leaves the inspector slid out.
    void aSwipeOverARowSlidesTheInspectorOut()
    {
        QVERIFY(startWithTheInspector(addFixture, InPlace));
        qputenv("TOLLIBAR_PLATFORM_OS", "android");
        const auto restore = qScopeGuard([] { qunsetenv("TOLLIBAR_PLATFORM_OS"); });

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = showFixtureProject(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        SceneTrace lookups;
        QQuickItem *inspector = select(harness.controller.sceneController(), root, kRich);
        QVERIFY(inspector);
        QQuickItem *bar = part(root, "mapSideBarRight");
        QTRY_COMPARE(bar->state(), QStringLiteral("expanded"));
        // On a touch platform the library lies over the task area and
        // holds presses elsewhere until it is put away.
        QQuickItem *dock = part(root, "projectDock_");
        harness.controller.sceneController()->setProjectDockVisible(false);
        QTRY_VERIFY(!dock->isVisible());

        aWheelTurnOverARowScrollsTheRows(window, inspector);
        QCOMPARE(bar->state(), QStringLiteral("expanded"));

        QQuickItem *area = part(inspector, "extInspectorRACILabelMouseArea");
        QVERIFY(scrollTo(inspector, part(inspector, "extInspectorRACI")));
        // Left of the role buttons, over the row's caption.
        const QPoint from = area->mapToGlobal(QPointF(area->width() / 3, area->height() / 2)).toPoint();
        const int threshold = area->property("dragThreshold").toInt();
        QList<QPoint> moves;
        for (int dx = 8; dx < threshold + 16; dx += 8)
            moves << from + QPoint(dx, 0);
        QVERIFY(dragThrough(from, moves));
        QTRY_COMPARE(bar->state(), QStringLiteral("collapsed"));
        QTRY_COMPARE(bar->width(), 32 * root->property("pixelScaleFactor").toDouble());
        QTRY_VERIFY(!inspector->isVisible());
        QCOMPARE(rawAppSettings().value(QStringLiteral("SideBarInspectorVisible")).toBool(), false);
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("inspector-swiped-out.png"))));

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // The duration row: with pop-overs its picker opens left of the
    // inspector, stores the wheels' duration with one change-log row and
    // removes it as 0; a task of 7 minutes keeps them through an unchanged
    // Set; in place, the hour tile opens its list under it.
    void durationPickersOfATask()
    {
        QVERIFY(startWithTheInspector(addFixture));
        QVERIFY(execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, duration) values (?, ?, ?, ?)"),
                          {kSevenMinutes, QStringLiteral("Sign the form"), kProject, 7}));

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = showFixtureProject(harness);
        QVERIFY(root);
        AIActionMapWidget *scene = harness.controller.sceneController();
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(kSevenMinutes), 10000);
        SceneTrace lookups;

        QQuickItem *inspector = select(scene, root, kPlain);
        QVERIFY(inspector);
        QVERIFY(!inspector->property("useInPlacePickers").toBool());
        thePopOverStoresAndRemovesTheDuration(root, inspector);
        QCOMPARE(select(scene, root, kSevenMinutes), inspector);
        anUnchangedSetKeepsSevenMinutes(root, inspector);
        theHourTileOpensItsListUnderIt(scene, inspector);

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // The repeat pattern set by real clicks in the pop-over, each stored at
    // once, then with the in-place editor's Set.
    void repeatOfATask()
    {
        QVERIFY(startWithTheInspector(addRowsFixture));

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = shownTaskInInspector(harness, kRowsProject, kRowsTask);
        QVERIFY(root);
        AIActionMapWidget *scene = harness.controller.sceneController();
        // The pop-over hangs 48 units above the review row and the editor
        // opens below it: at this scale both fit a window of the screen's
        // height only.
        QQuickWindow *window = root->window();
        window->resize(window->width(), window->screen()->size().height());
        QTRY_COMPARE(root->height(), qreal(window->height()));
        SceneTrace lookups;

        QQuickItem *inspector = inspectorOf(root);
        QVERIFY(inspector);
        eachRepeatPopOverClickIsStored(scene, root, inspector);
        theInPlaceRepeatSetStoresOnlyAChange(scene, inspector);

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // Five and a half hours ahead of UTC the calendar's day is stored at
    // 09:00 there, 03:30 UTC.
    void theCalendarStoresNineOClockLocalTime()
    {
        const auto zone = inKolkata();
        QVERIFY(startWithTheInspector(addFixture, InPlace));

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = showFixtureProject(harness);
        QVERIFY(root);
        SceneTrace lookups;
        QQuickItem *inspector = select(harness.controller.sceneController(), root, kRich);
        QVERIFY(inspector);
        QVERIFY(inspector->property("useInPlacePickers").toBool());
        // The stored text the picker's day must give here.
        QCOMPARE(QDateTime(QDate::currentDate(), QTime(9, 0)).toUTC().time(), QTime(3, 30));
        aDayChosenInPlaceStoresTheStartDate(root->window(), inspector);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // A task's note typed by real keys, a word selected and made bold on
    // TEXT, a title on START and given a family from the picker: in the
    // main window's own panel, stored by its Done, and in the note window,
    // stored by a click in the main window; with one change row each time,
    // on each engine.
    void aNoteIsFormattedAndStored_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("inPlace");
        for (const QString &engine : TestDatabase::engines()) {
            QTest::addRow("%s, in place", qPrintable(engine)) << engine << true;
            QTest::addRow("%s, note window", qPrintable(engine)) << engine << false;
        }
    }
    void aNoteIsFormattedAndStored()
    {
        QFETCH(QString, engine);
        QFETCH(bool, inPlace);
        QVERIFY(startOnNewDatabase(engine, {{QStringLiteral("itemUIShowInspectorOnStartup"), 1},
                                            {QStringLiteral("displayCommentEditorInplace"), inPlace}}));
        QVERIFY(addRowsFixture());
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = shownTaskInInspector(harness, kRowsProject, kRowsTask);
        QVERIFY(root);
        const int changesBefore = changeRows(kRowsTask);

        QVERIFY(clickWhenSettled(inspectorOf(root), "extInspectorNotePicker"));
        QQuickWindow *window = root->window();
        if (!inPlace) {
            QTRY_VERIFY(harness.controller.commentInspector(kRowsTask));
            window = harness.controller.commentInspector(kRowsTask);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QVERIFY(focusWindow(window));
        }
        QString family;
        formatTheNote(window, &family,
                      inPlace ? QStringLiteral("inspector-note-in-place.png")
                              : QStringLiteral("inspector-note-window-formatted.png"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(changeRows(kRowsTask), changesBefore);
        QQuickItem *note = inPlace ? inPlaceNote(harness) : root;
        QVERIFY(note);
        QVERIFY(clickOn(namedItem(note, inPlace ? "titlebarCloseFrame" : "ribbonButtonStartTab")));
        // Xvfb runs no window manager to hand the keyboard to the clicked
        // window: the test does what one would.
        if (!inPlace)
            QVERIFY(focusWindow(root->window()));
        theNoteHoldsTheFormatting(family, changesBefore);
    }

    // The note window opened from the inspector takes the keyboard at once,
    // new or opened again from behind the main window: an "x" typed goes
    // into the note and completes no task.
    void theNoteWindowTakesTheKeyboard_data()
    {
        QTest::addColumn<bool>("again");
        QTest::newRow("a new note window") << false;
        QTest::newRow("the note window opened again") << true;
    }

    void theNoteWindowTakesTheKeyboard()
    {
        QFETCH(bool, again);
        QVERIFY(startOnNewDatabase({{QStringLiteral("itemUIShowInspectorOnStartup"), 1}}));
        QVERIFY(addRowsFixture());
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = shownTaskInInspector(harness, kRowsProject, kRowsTask);
        QVERIFY(root);
        QVERIFY(clickWhenSettled(inspectorOf(root), "extInspectorNotePicker"));
        QTRY_VERIFY(harness.controller.commentInspector(kRowsTask));
        AICommentInspector *window = harness.controller.commentInspector(kRowsTask);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (again) {
            QTRY_VERIFY(window->isActive());
            QVERIFY(focusWindow(root->window()));
            QVERIFY(clickWhenSettled(inspectorOf(root), "extInspectorNotePicker"));
        }

        QTRY_VERIFY(window->isActive());
        QQuickItem *text = window->rootObject()->findChild<QQuickItem *>(QStringLiteral("textArea"));
        QVERIFY(text);
        QTRY_VERIFY(text->hasActiveFocus());
        QVERIFY(typeText(QStringLiteral("x marks")));
        QTRY_VERIFY(text->property("text").toString().contains(QLatin1String("x marks")));
        QCOMPARE(column(QStringLiteral("completed_dt"), kRowsTask), QString());
        window->hide();
        QTRY_VERIFY(column(QStringLiteral("comment"), kRowsTask).contains(QLatin1String("x marks")));
    }

private:
    // The inspector's pickers turned in place or to pop-overs by the setting
    // and a load; false when the inspector did not follow.
    bool usePickers(AIActionMapWidget *scene, QQuickItem *inspector, PickerStyle style)
    {
        PreferencesHandler::storeSetting(QStringLiteral("itemValueSelectionUIStyle"), style == InPlace ? 1 : 0);
        scene->loadInspectorValues();
        return QTest::qWaitFor(
            [inspector, style] { return inspector->property("useInPlacePickers").toBool() == (style == InPlace); });
    }

    // In the window's note editor: " then print" typed at the end, "print"
    // selected, made bold, a title and given the picker's first family.
    void formatTheNote(QQuickWindow *window, QString *family, const QString &picture)
    {
        QQuickItem *text = nullptr;
        QTRY_VERIFY((text = shownItem(window->contentItem(), "textArea")) && text->isVisible());
        QQuickItem *editor = text;
        while (editor && !editor->property("ribbonBarEnabled").isValid())
            editor = editor->parentItem();
        QVERIFY(editor);
        QQuickItem *ribbon = namedItem(editor, "ribbonBarForNotes");
        QVERIFY(clickWhenSettled([text] { return text; }));
        QTRY_VERIFY(text->hasActiveFocus());
        QVERIFY(key("ctrl+End"));
        QVERIFY(typeText(QStringLiteral(" then print")));
        QVERIFY(key("ctrl+shift+Left"));
        QTRY_COMPARE(text->property("selectedText").toString(), QStringLiteral("print"));

        QVERIFY(clickOn(namedItem(editor, "ribbonButtonTextTab")));
        QVERIFY(clickOnButton(editor, "Bold"));
        QTRY_VERIFY(ribbon->property("selectionIsBold").toBool());
        QVERIFY(clickOn(namedItem(editor, "ribbonButtonStartTab")));
        QVERIFY(clickOnButton(editor, "Title"));
        QTRY_VERIFY(ribbon->property("selectionIsQuickTitle").toBool());
        QVERIFY(clickOn(namedItem(editor, "ribbonButtonTextTab")));
        QVERIFY(clickWhenSettled(editor, "ribbonButtonFontFamily"));
        QQuickItem *picker = namedItem(editor, "fontFamilyPicker");
        QTRY_VERIFY(picker->isVisible());
        const QStringList families = picker->property("model").toStringList();
        QVERIFY(!families.isEmpty());
        QVERIFY(clickWhenSettled([picker] { return pickerRow(picker, "pickerFontFamilyRows_", 0); }));
        QTRY_VERIFY(!picker->isVisible());
        QTRY_COMPARE(ribbon->property("selectionFontFamily").toString(), families.first());
        *family = families.first();
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(picture)));
    }

    // The stored note: "print" in the title size, bold and the family,
    // written with one change row.
    void theNoteHoldsTheFormatting(const QString &family, int changesBefore)
    {
        QTRY_VERIFY(column(QStringLiteral("comment"), kRowsTask).contains(QLatin1String("then")));
        const QString note = column(QStringLiteral("comment"), kRowsTask);
        const QRegularExpression printed(QStringLiteral("<span style=\"([^\"]*)\">print</span>"));
        const QString style = printed.match(note).captured(1);
        QVERIFY2(style.contains(QLatin1String("font-size:16pt")) && style.contains(QLatin1String("font-weight:"))
                     && style.contains(family),
                 qPrintable(note));
        QCOMPARE(column(QStringLiteral("delegatedto"), kRowsTask), QStringLiteral("1"));
        QCOMPARE(changeRows(kRowsTask), changesBefore + 1);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aisynclog where tablename='aiitems' and uid=? "
                                       "and changetype='UPDATE'"), {kRowsTask}).toInt(), 1);
    }

    // The note document the main window shows in place.
    QQuickItem *inPlaceNote(const MainWindowHarness &harness)
    {
        auto *host = harness.root->findChild<QObject *>(QStringLiteral("applicationCommentInspector_"));
        return host ? host->property("item").value<QQuickItem *>() : nullptr;
    }

    // A real click on the shown ribbon button of that label.
    bool clickOnButton(QQuickItem *root, const QString &label)
    {
        std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *item) -> QQuickItem * {
            if (item->isVisible() && item->property("label").toString() == label
                && item->property("iconSource").isValid())
                return item;
            for (QQuickItem *child : item->childItems()) {
                if (QQuickItem *found = child->isVisible() ? find(child) : nullptr)
                    return found;
            }
            return nullptr;
        };
        return clickWhenSettled([&] { return find(root); });
    }
    QQuickItem *part(QQuickItem *root, const char *name) { return namedItem(root, name); }

    // The focused window's container with the fixture project's list shown;
    // null if either did not come. The protected task shows once its level
    // is unlocked.
    QQuickItem *showFixtureProject(MainWindowHarness &harness)
    {
        QQuickItem *root = focusedContainer(harness);
        if (!root)
            return nullptr;
        harness.controller.listController()->setAuthenticationLevel(5, false);
        AIActionMapWidget *scene = harness.controller.sceneController();
        const bool shown = showProjectList(harness, kProject)
                           && QTest::qWaitFor([scene] { return scene->nodeForUID(kPlain) != nullptr; }, 10000);
        return shown ? root : nullptr;
    }

    QQuickItem *select(AIActionMapWidget *scene, QQuickItem *root, const QString &uid)
    {
        return selectForInspector(scene, root, uid);
    }

    bool clickWhenSettled(const std::function<QQuickItem *()> &find) { return ::clickWhenSettled(find); }

    bool clickWhenSettled(QQuickItem *root, const char *name)
    {
        return clickWhenSettled([root, name] { return namedItem(root, name); });
    }

    // The line of the open subtask list that shows this name; null when none.
    QQuickItem *subtaskLine(QQuickItem *list, const QString &name)
    {
        const int lines = part(list, "pickerSubtasksList_")->property("count").toInt();
        for (int i = 0; i < lines; ++i) {
            QQuickItem *line = pickerRow(list, "pickerSubtasksList_", i);
            if (line && part(line, "nameTextElement")->property("text").toString() == name)
                return line;
        }
        return nullptr;
    }

    void theSubtaskListAddsAndTicks(QQuickWindow *window, QQuickItem *inspector)
    {
        QVERIFY(scrollTo(inspector, part(inspector, "extInspectorSubtasks")));
        QVERIFY(clickWhenSettled(inspector, "extInspectorSubtasksPicker"));
        QQuickItem *list = part(inspector, "extInspectorSubtasksInPlacePickerSelector");
        QTRY_VERIFY(part(inspector, "extInspectorSubtasks")->property("inPlacePickerVisible").toBool());
        QVERIFY(scrollTo(inspector, part(inspector, "extInspectorSubtasks")));
        QTRY_VERIFY(subtaskLine(list, QStringLiteral("Find the number")));
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("inspector-subtasks.png"))));

        QVERIFY(clickWhenSettled(list, "filterTextInput"));
        QVERIFY(typeText(QStringLiteral("Ask for samples")));
        QVERIFY(key("Return"));
        const QString added = QStringLiteral("select coalesce(max(uid), '') from aiitems where name=? and super_uid=? "
                                             "and aiprojects_uid=?");
        const QVariantList values{QStringLiteral("Ask for samples"), kRich, kProject};
        QTRY_VERIFY(!scalar(added, values).toString().isEmpty());
        QCOMPARE(changeRows(scalar(added, values).toString()), 1);
        QTRY_VERIFY(subtaskLine(list, QStringLiteral("Ask for samples")));

        QVERIFY(clickWhenSettled([&] { return subtaskLine(list, QStringLiteral("Find the number")); }));
        QTRY_VERIFY(!column(QStringLiteral("completed_dt"), QStringLiteral("INSP-SUB")).isEmpty());
        const QRegularExpression ticked(QStringLiteral("(Dark|White)Checked"));
        QTRY_VERIFY(part(subtaskLine(list, QStringLiteral("Find the number")), "triangleOpenImage")
                        ->property("source").toString().contains(ticked));
    }

    // The "..." of the list's first line, the current one, when that line
    // shows the file.
    QQuickItem *fileOptions(QQuickItem *list)
    {
        QQuickItem *first = pickerRow(list, "attachmentGrid_", 0);
        if (!first || part(first, "attachmentKind_")->property("text").toString() != QLatin1String("FILE"))
            return nullptr;
        QQuickItem *options = part(first, "attachmentOptions_");
        return options->isVisible() ? options : nullptr;
    }

    QQuickItem *menuRow(QQuickItem *menu, int index)
    {
        return pickerRow(menu, "pickerForActionListRows_", index);
    }

    void aWebLinkIsAddedAndAnAttachmentDeleted(QQuickItem *inspector, ScriptedDialogService *dialogs)
    {
        QVERIFY(scrollTo(inspector, part(inspector, "extInspectorAttachments")));
        QVERIFY(clickWhenSettled(inspector, "extInspectorAttachmentAddPicker"));
        QQuickItem *addMenu = part(inspector, "addAttachmentActionPicker");
        QTRY_VERIFY(addMenu->isVisible() && menuRow(addMenu, 1));
        dialogs->inputAnswers.enqueue({1, QStringLiteral("https://samples.example/list")});
        QVERIFY(clickWhenSettled([&] { return menuRow(addMenu, 1); }));
        const QString links = QStringLiteral("select count(*) from aiattachments where itemuid=? and att_type=? "
                                             "and link=?");
        QTRY_COMPARE(scalar(links, {kRich, QStringLiteral("URL"), QStringLiteral("https://samples.example/list")})
                         .toInt(), 1);
        QCOMPARE(dialogs->inputPresets, QStringList{QStringLiteral("http://")});
        QVERIFY(!addMenu->isVisible());

        // The list opens with its first line, the file, current.
        QVERIFY(clickWhenSettled(inspector, "extInspectorAttachmentPicker"));
        QQuickItem *list = part(inspector, "extInspectorAttachmentsInPlacePickerTumbler");
        QTRY_VERIFY(part(inspector, "extInspectorAttachments")->property("inPlacePickerVisible").toBool());
        QVERIFY(scrollTo(inspector, part(inspector, "extInspectorAttachments")));
        QTRY_COMPARE(part(list, "attachmentGrid_")->property("count").toInt(), 3);
        QTRY_VERIFY(fileOptions(list));
        QVERIFY(clickWhenSettled([&] { return fileOptions(list); }));
        QQuickItem *options = part(inspector, "attachmentOptionsActionPicker");
        QTRY_VERIFY(options->isVisible() && menuRow(options, 4));
        dialogs->messageAnswers.enqueue(1);
        QVERIFY(clickWhenSettled([&] { return menuRow(options, 4); }));
        QTRY_COMPARE(scalar(QStringLiteral("select count(*) from aiattachments where uid='AT-2'")).toInt(), 0);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aisynclog where tablename='aiattachments' and uid='AT-2'"))
                     .toInt(), 1);
        QCOMPARE(dialogs->shownMessages.size(), 1);
    }

    static bool entriesStacked(QQuickItem *history)
    {
        qreal bottom = 0;
        for (QQuickItem *entry : history->childItems()) {
            if (entry->inherits("QQuickRepeater"))
                continue;
            if (!qFuzzyCompare(entry->y() + 1, bottom + 1))
                return false;
            bottom += entry->height();
        }
        return true;
    }

    void theHistoryShowsItsEntries(QQuickWindow *window, QQuickItem *inspector)
    {
        QQuickItem *history = part(inspector, "extInspectorProgressHistoryColumn");
        QTRY_COMPARE(part(history, "visualProgressRepeater")->property("count").toInt(), 2);
        // Entries get their texts once the view comes near them.
        QQuickItem *scroll = part(inspector, "extInspectorScrollView");
        scroll->setProperty("contentY", qMax(0.0, scroll->property("contentHeight").toDouble() - scroll->height()));
        QStringList percents;
        QStringList processors;
        for (QQuickItem *entry : history->childItems()) {
            if (!entry->inherits("QQuickRepeater") && entry->height() <= 0)
                QFAIL("an entry takes no room");
            if (entry->inherits("QQuickRepeater"))
                continue;
            percents << part(entry, "extInspectorLastProgressPercent")->property("text").toString();
            processors << part(entry, "extInspectorLastProgressProcessedBy")->property("text").toString();
        }
        QCOMPARE(percents, (QStringList{QStringLiteral("40%"), QStringLiteral("10%")}));
        QCOMPARE(processors, (QStringList{QString(), QStringLiteral("by Ann")}));
        // Entries come in with the column's add transition: the picture waits
        // until they lie one under the other.
        QTRY_VERIFY(entriesStacked(history));
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("inspector-history.png"))));
    }

    void theTaskShowsLightAndDark(QQuickWindow *window, AIActionMapWidget *scene, QQuickItem *inspector)
    {
        QCOMPARE(inspectorTitle(inspector), QStringLiteral("Call the printer"));
        QCOMPARE(part(inspector, "extInspectorAttachmentsLabel")->property("text").toString(),
                 QStringLiteral("2 Attachments"));
        QCOMPARE(part(inspector, "extInspectorSubtasksLabel")->property("text").toString(), QStringLiteral("Subtasks"));
        QCOMPARE(part(inspector, "extInspectorTimeline")->property("timelineEntries").toInt(), 4);
        QCOMPARE(part(inspector, "extInspectorRACI")->property("raciLines").toInt(), 2);
        QCOMPARE(inspector->property("contextPillCount").toInt(), 1);
        QCOMPARE(part(inspector, "extInspectorNotePreview")->property("text").toString(),
                 QStringLiteral("Ask for matte paper"));
        QVERIFY(part(inspector, "extInspectorSecurityLabel")->property("text").toString().startsWith("L2: "));
        QCOMPARE(part(inspector, "extInspectorProjectLabel")->property("text").toString(), QStringLiteral("Print shop"));
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("inspector-light.png"))));

        PreferencesHandler::storeSetting(QStringLiteral("itemInspectorUIStyle"), 5);
        scene->loadInspectorUIStyle();
        QTRY_VERIFY(inspector->property("inspectorDarkUIStyle").toBool());
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("inspector-dark.png"))));
        PreferencesHandler::storeSetting(QStringLiteral("itemInspectorUIStyle"), 1);
        scene->loadInspectorUIStyle();
        QTRY_VERIFY(!inspector->property("inspectorDarkUIStyle").toBool());
    }

    void typingAndReturnStoresTheTitle(QQuickItem *inspector)
    {
        const int rows = changeRows(kRich);
        QVERIFY(clickInspectorTitle(inspector));
        QVERIFY(key("End"));
        QVERIFY(typeText(QStringLiteral(" today")));
        QVERIFY(key("Return"));
        QTRY_COMPARE(column(QStringLiteral("name"), kRich), QStringLiteral("Call the printer today"));
        QCOMPARE(changeRows(kRich), rows + 1);
        QTRY_VERIFY(!inspector->property("isEditing").toBool());
        QTRY_COMPARE(inspector->property("itemTitle").toString(), QStringLiteral("Call the printer today"));
    }

    void typingAndEscapeStoresNothing(QQuickItem *inspector)
    {
        const int rows = changeRows();
        QVERIFY(clickInspectorTitle(inspector));
        QVERIFY(typeText(QStringLiteral("Scrap")));
        QVERIFY(key("Escape"));
        QTRY_VERIFY(!inspector->property("isEditing").toBool());
        QTest::qWait(50);
        QCOMPARE(inspectorTitle(inspector), QStringLiteral("Call the printer today"));
        QCOMPARE(column(QStringLiteral("name"), kRich), QStringLiteral("Call the printer today"));
        QCOMPARE(changeRows(), rows);
    }

    // Every scene reset loads the inspector's style; an unchanged look
    // leaves the rows, and the title being typed, alone.
    void typedTextSurvivesASceneReset(AIActionMapWidget *scene, QQuickItem *root, QQuickItem *inspector)
    {
        QVERIFY(clickInspectorTitle(inspector));
        QVERIFY(typeText(QStringLiteral("Keep")));
        scene->resetSceneView();
        QTest::qWait(50);
        QCOMPARE(inspectorTitle(inspector), QStringLiteral("Keep"));
        QVERIFY(key("Escape"));
        QTRY_COMPARE(inspectorTitle(inspector), QStringLiteral("Call the printer today"));
        // The reset begins a rebuild: the rows come back with it, and the
        // rebuilt list has no selection of its own.
        scene->reloadTaskmap(false);
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(kPlain), 10000);
        QCOMPARE(select(scene, root, kRich), inspector);
    }

    void typingThenAnotherTaskStoresTheTitleOnce(AIActionMapWidget *scene, QQuickItem *inspector)
    {
        const int rows = changeRows();
        QVERIFY(clickInspectorTitle(inspector));
        QVERIFY(key("End"));
        QVERIFY(typeText(QStringLiteral(" now")));
        QTRY_COMPARE(inspectorTitle(inspector), QStringLiteral("Call the printer today now"));
        // A real click on the other task's row during the edit; the step
        // before made the rows anew a moment ago.
        QTRY_VERIFY(scene->nodeForUID(kPlain));
        QVERIFY(clickOn(scene->nodeForUID(kPlain)));
        QTRY_COMPARE(scene->currentUID(), kPlain);
        QTRY_COMPARE(inspector->property("itemUID").toString(), kPlain);
        QTRY_COMPARE(column(QStringLiteral("name"), kRich), QStringLiteral("Call the printer today now"));
        QTest::qWait(50);
        QCOMPARE(changeRows(), rows + 1);
        QCOMPARE(column(QStringLiteral("name"), kPlain), QStringLiteral("Order toner"));
        QCOMPARE(inspectorTitle(inspector), QStringLiteral("Order toner"));
    }

    void theCheckCircleCompletesTheTask(AIActionMapWidget *scene, QQuickItem *root, QQuickItem *inspector)
    {
        QCOMPARE(select(scene, root, kPlain), inspector);
        const int rows = changeRows(kPlain);
        QVERIFY(clickOn(part(inspector, "itemCompletedMouseArea")));
        QTRY_VERIFY(!column(QStringLiteral("completed_dt"), kPlain).isEmpty());
        QCOMPARE(changeRows(kPlain), rows + 1);
    }

    void aReadOnlyTaskWritesNothing(MainWindowHarness &harness, AIActionMapWidget *scene, QQuickItem *root,
                                    QQuickItem *inspector)
    {
        QVERIFY(showProjectList(harness, kShared));
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(kReadOnly), 10000);
        QCOMPARE(select(scene, root, kReadOnly), inspector);
        QVERIFY(inspector->property("itemIsReadOnly").toBool());
        const int rows = changeRows();
        QQuickItem *preview = part(inspector, "textPreview");
        QVERIFY(clickOn(preview));
        QVERIFY(typeText(QStringLiteral("x")));
        QVERIFY(key("Return"));
        QVERIFY(clickOn(part(inspector, "itemCompletedMouseArea")));
        QTest::qWait(100);
        QVERIFY(!inspector->property("isEditing").toBool());
        QCOMPARE(column(QStringLiteral("name"), kReadOnly), QStringLiteral("Shared step"));
        QCOMPARE(column(QStringLiteral("completed_dt"), kReadOnly), QString());
        QCOMPARE(changeRows(), rows);
    }

    // The inspector keeps showing a task of a list that is no longer shown
    // when the new list has no single selection.
    void aClickAfterTheListWasFreedChangesNoTask(MainWindowHarness &harness, AIActionMapWidget *scene,
                                                 QQuickItem *root, QQuickItem *inspector)
    {
        QVERIFY(showProjectList(harness, kProject));
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(kRich), 10000);
        QCOMPARE(select(scene, root, kRich), inspector);
        QVERIFY(showProjectList(harness, kOther));
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(QStringLiteral("INSP-ELSEWHERE")), 10000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(inspector->property("itemUID").toString(), kRich);
        root->findChild<QQuickItem *>(QStringLiteral("sbrInspectorLoader_"))->setVisible(true);
        QTRY_VERIFY(inspector->isVisible());
        const QString completed = scalar(QStringLiteral("select group_concat(uid || ':' || coalesce(completed_dt, ''))"
                                                        " from aiitems")).toString();
        const int rows = changeRows();

        QVERIFY(clickOn(part(inspector, "itemCompletedMouseArea")));
        QTest::qWait(100);
        QCOMPARE(scalar(QStringLiteral("select group_concat(uid || ':' || coalesce(completed_dt, '')) from aiitems"))
                     .toString(),
                 completed);
        QCOMPARE(changeRows(), rows);
    }

    // A top-level row of the list that stands for one date of the task's series.
    QModelIndex occurrenceOf(ActionModel *model, const QString &uid)
    {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, ActionModel::UIDColumn);
            if (index.data().toString() == uid
                && !index.sibling(row, ActionModel::RepeatDateColumn).data().toString().isEmpty())
                return index;
        }
        return QModelIndex();
    }

    // A real click on a part the rows' repeaters made.
    bool clickShown(QQuickItem *root, const char *name)
    {
        QQuickItem *item = shownItem(root, name);
        return item && clickOn(item);
    }

    void theChoicesAreStoredWithOneChangeRowEach(QQuickItem *inspector)
    {
        const struct {
            const char *row;
            const char *part;
            const char *column;
            const char *value;
        } choices[] = {{"extInspectorPriorityPicker", "priorityButton3", "priority", "3"},
                       {"extInspectorAIDPicker", "segment2", "task_type", "2"},
                       {"extInspectorMarkerColorPicker", "colorBlock5", "consulted", "5"}};
        for (const auto &choice : choices) {
            const int rows = changeRows(kRowsTask);
            QVERIFY2(clickShown(part(inspector, choice.row), choice.part), choice.part);
            QTRY_COMPARE(column(QLatin1String(choice.column), kRowsTask), QLatin1String(choice.value));
            QTest::qWait(100);
            QCOMPARE(changeRows(kRowsTask), rows + 1);
        }
        QQuickItem *stored = shownItem(part(inspector, "extInspectorAIDPicker"), "segment2");
        QVERIFY(stored);
        QCOMPARE(stored->property("color").value<QColor>(), QColor("#4d9adf"));
    }

    // Each load of another colour reaches the colour row; none may write.
    void selectingOtherTasksWritesNothing(MainWindowHarness &harness, AIActionMapWidget *scene, QQuickItem *root,
                                          QQuickItem *inspector)
    {
        const int rows = changeRows();
        const int tasks = scalar(QStringLiteral("select count(*) from aiitems")).toInt();
        QCOMPARE(select(scene, root, kRowsOther), inspector);
        QCOMPARE(inspector->property("itemBackgroundColor").toInt(), 4);
        QCOMPARE(select(scene, root, kRowsTask), inspector);
        // Today's list holds today's occurrence of the daily task.
        harness.controller.goToUID(QStringLiteral("INTERNAL REVIEW TODAY"));
        QTRY_VERIFY_WITH_TIMEOUT(occurrenceOf(scene->model(), kRowsDaily).isValid(), 10000);
        const QModelIndex occurrence = occurrenceOf(scene->model(), kRowsDaily);
        scene->changeSelectionByIndex(QString(), occurrence, 0, QString(), nullptr);
        QTRY_COMPARE(inspector->property("itemUID").toString(), kRowsDaily);
        QTRY_COMPARE(inspector->property("itemBackgroundColor").toInt(), 6);
        QTest::qWait(100);
        QCOMPARE(changeRows(), rows);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiitems")).toInt(), tasks);
        QVERIFY(showProjectList(harness, kRowsProject));
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(kRowsOther), 10000);
    }

    // The hour tile opens its list below the time row and a second click
    // closes it; the picker's own Set sends the chosen date, then reports it.
    void theInPlaceReviewPickerStoresAUTCDate(AIActionMapWidget *scene, QQuickItem *inspector)
    {
        QVERIFY(usePickers(scene, inspector, InPlace));
        QQuickItem *row = part(inspector, "extInspectorReviewDate");
        QVERIFY(clickOn(part(inspector, "extInspectorReviewDatePicker")));
        QTRY_VERIFY(row->property("inPlacePickerVisible").toBool());
        QQuickItem *picker = part(inspector, "extInspectorReviewDateInPlacePicker");
        QVERIFY(picker->isVisible());
        const int rows = changeRows(kRowsTask);

        const QRectF under = sceneRect(picker);
        QVERIFY(under.top() >= sceneRect(part(inspector, "extInspectorReviewDatePicker")).bottom());
        QVERIFY(under.top() < sceneRect(row).bottom());

        QQuickItem *list = part(inspector, "genericPicker_");
        QVERIFY(clickOn(part(picker, "timeSelectorHour")));
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(list->property("pickerType").toString(), QStringLiteral("hour"));
        QVERIFY(sceneRect(list).left() <= sceneRect(part(picker, "timeSelectorHour")).right());
        QVERIFY(nextFrame(picker->window()));
        QVERIFY(picker->window()->grabWindow().save(artefact(QStringLiteral("inspector-review-hour-list.png"))));
        QVERIFY(clickOn(part(picker, "timeSelectorHour")));
        QTRY_VERIFY(!list->isVisible());

        // 14:30 on 15 March 2024, picked from the lists in Asia/Kolkata.
        QVERIFY(pickFromList(inspector, picker, "dateSelectorYear", QStringLiteral("2024")));
        QVERIFY(pickFromList(inspector, picker, "dateSelectorMonth", 2));
        QVERIFY(pickFromList(inspector, picker, "dateSelectorDay", QStringLiteral("15")));
        if (picker->property("hasAMPM").toBool()) {
            QVERIFY(pickFromList(inspector, picker, "timeSelectorAMPM", 1));
            QVERIFY(pickFromList(inspector, picker, "timeSelectorHour", QStringLiteral("02")));
        } else {
            QVERIFY(pickFromList(inspector, picker, "timeSelectorHour", QStringLiteral("14")));
        }
        QVERIFY(pickFromList(inspector, picker, "timeSelectorMinutes", QStringLiteral("30")));
        QCOMPARE(picker->property("hour").toInt(), 14);
        QVERIFY(nextFrame(picker->window()));
        QVERIFY(picker->window()->grabWindow().save(artefact(QStringLiteral("inspector-review-picked.png"))));
        QCOMPARE(changeRows(kRowsTask), rows);
        QVERIFY(clickOn(part(picker, "setButton")));
        QTRY_VERIFY(!row->property("inPlacePickerVisible").toBool());

        QTRY_COMPARE(column(QStringLiteral("review_dt"), kRowsTask), QStringLiteral("2024-03-15 09:00:00 +0000"));
        QCOMPARE(changeRows(kRowsTask), rows + 1);
        QTRY_VERIFY(!inspector->property("itemReviewDTS").toString().isEmpty());

        // Clear, from the picker opened again, takes the date away.
        QVERIFY(clickOn(part(inspector, "extInspectorReviewDatePicker")));
        QTRY_VERIFY(row->property("inPlacePickerVisible").toBool());
        QVERIFY(clickOn(part(picker, "clearButton")));
        QTRY_VERIFY(column(QStringLiteral("review_dt"), kRowsTask).isEmpty());
        QCOMPARE(changeRows(kRowsTask), rows + 2);
    }

    // A field tile's list opened by a real click and the row of that text
    // (or index) clicked at the top of the list's view; true once it closed.
    bool pickFromList(QQuickItem *inspector, QQuickItem *picker, const char *tile, const QString &text)
    {
        if (!clickOn(part(picker, tile)))
            return false;
        QQuickItem *list = part(inspector, "genericPicker_");
        if (!QTest::qWaitFor([list] { return list->isVisible(); }))
            return false;
        QVariant model = list->property("model");
        if (model.userType() == qMetaTypeId<QJSValue>())
            model = model.value<QJSValue>().toVariant();
        const int row = model.toStringList().indexOf(text);
        return row >= 0 && clickListRow(list, row);
    }

    bool pickFromList(QQuickItem *inspector, QQuickItem *picker, const char *tile, int row)
    {
        if (!clickOn(part(picker, tile)))
            return false;
        QQuickItem *list = part(inspector, "genericPicker_");
        return QTest::qWaitFor([list] { return list->isVisible(); }) && clickListRow(list, row);
    }

    bool clickListRow(QQuickItem *list, int row)
    {
        QQuickItem *rows = part(list, "pickerForStringListRows_");
        QMetaObject::invokeMethod(rows, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0 /* Beginning */));
        return clickWhenSettled([list, row] { return pickerRow(list, "pickerForStringListRows_", row); })
            && QTest::qWaitFor([list] { return !list->isVisible(); });
    }

    // A wheel turned by a real drag upwards of that many rows, held still
    // before the release so that it does not fling on.
    bool turnWheel(QQuickItem *wheel, int steps)
    {
        const int from = wheel->property("currentIndex").toInt();
        const qreal rowHeight = wheel->height() / wheel->property("visibleItemCount").toInt();
        const QPoint start = wheel->mapToGlobal(QPointF(wheel->width() / 2, wheel->height() / 2 + rowHeight)).toPoint();
        if (!pointerTo(start) || !xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}))
            return false;
        const int moves = 4 * steps;
        for (int move = 1; move <= moves; ++move) {
            if (!pointerTo(QPoint(start.x(), start.y() - qRound(rowHeight * steps * move / moves))))
                return false;
            QTest::qWait(30);
        }
        QTest::qWait(400);
        if (!xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}))
            return false;
        return QTest::qWaitFor([wheel, from, steps] { return wheel->property("currentIndex").toInt() == from + steps; });
    }

    void thePopOverReviewPickerOpensBesideTheRow(AIActionMapWidget *scene, QQuickItem *root, QQuickItem *inspector)
    {
        QVERIFY(usePickers(scene, inspector, PopOvers));
        QQuickItem *button = part(inspector, "extInspectorReviewDatePicker");
        QVERIFY(clickOn(button));
        QQuickItem *picker = part(root, "taskReviewPicker");
        QTRY_VERIFY(picker->isVisible());
        QVERIFY(!part(inspector, "extInspectorReviewDate")->property("inPlacePickerVisible").toBool());
        const QRectF beside = sceneRect(picker);
        const QByteArray where = QStringLiteral("picker %1,%2 %3x%4, button %5,%6").arg(beside.x()).arg(beside.y())
                                     .arg(beside.width()).arg(beside.height()).arg(sceneRect(button).x())
                                     .arg(sceneRect(button).y()).toLatin1();
        QVERIFY2(beside.right() <= sceneRect(button).left(), where.constData());
        QVERIFY2(beside.top() <= sceneRect(button).bottom() && beside.bottom() >= sceneRect(button).top(),
                 where.constData());
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("inspector-review-popover.png"))));
        QMetaObject::invokeMethod(root, "hideAllPicker");
        QTRY_VERIFY(!picker->isVisible());
    }

    void aChipsRemoveClickDeletesItsAssignment(QQuickItem *inspector)
    {
        QCOMPARE(inspector->property("contextPillCount").toInt(), 2);
        QQuickItem *chips = part(inspector, "extInspectorContextPillRect");
        QStringList order;
        QQuickItem *phone = nullptr;
        for (QQuickItem *chip : chips->childItems()) {
            if (!chip->isVisible())
                continue;
            order << chip->property("pillSubject").toString();
            if (chip->property("pillUID").toString() == QLatin1String("CTX-PHONE"))
                phone = chip;
        }
        QCOMPARE(order, (QStringList{QStringLiteral("Hall"), QStringLiteral("Phone")}));
        QVERIFY(phone);
        const QPoint at = phone->mapToGlobal(QPointF(phone->width() / 2, phone->height() / 2)).toPoint();
        QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())}));
        QVERIFY(clickAt(at));
        QTRY_COMPARE(scalar(QStringLiteral("select deleted_flag from aiitemcontext where uid='ROWS-IC-2'")).toInt(), 1);
        QCOMPARE(scalar(QStringLiteral("select coalesce(deleted_flag, 0) from aiitemcontext where uid='ROWS-IC-1'"))
                     .toInt(),
                 0);
        QTRY_COMPARE(inspector->property("contextPillCount").toInt(), 1);
    }

    void theNoteWindowStoresTypedText(MainWindowHarness &harness, QQuickItem *inspector)
    {
        QVERIFY(clickOn(part(inspector, "extInspectorNotePicker")));
        QTRY_VERIFY(harness.controller.commentInspector(kRowsTask));
        AICommentInspector *window = harness.controller.commentInspector(kRowsTask);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(focusWindow(window));
        QQuickItem *text = window->rootObject()->findChild<QQuickItem *>(QStringLiteral("textArea"));
        QVERIFY(text);
        QVERIFY(clickOn(text));
        QTRY_VERIFY(text->hasActiveFocus());
        QVERIFY(key("ctrl+End"));
        QVERIFY(typeText(QStringLiteral(" and new")));
        QTRY_VERIFY(text->property("text").toString().contains(QLatin1String("Old and new")));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("inspector-note-window.png"))));
        window->hide();
        QTRY_VERIFY(column(QStringLiteral("comment"), kRowsTask).contains(QLatin1String("Old and new")));
        QCOMPARE(column(QStringLiteral("delegatedto"), kRowsTask), QStringLiteral("1"));
        QTRY_VERIFY(part(inspector, "extInspectorNotePreview")->property("text").toString()
                        == QLatin1String("Old and new"));
    }

    void theClearButtonEmptiesTheNote(QQuickItem *inspector)
    {
        auto *dialogs = new ScriptedDialogService;
        dialogs->messageAnswers.enqueue(DialogService::Confirm);
        DialogService::setInstance(dialogs);
        QVERIFY(clickOn(part(inspector, "extInspectorNoteClearPicker")));
        QTRY_COMPARE(column(QStringLiteral("comment"), kRowsTask), QString());
        QCOMPARE(dialogs->shownMessages.size(), 1);
        QCOMPARE(dialogs->shownMessages.first().confirmButton, QStringLiteral("Clear comment"));
        QCOMPARE(column(QStringLiteral("delegatedto"), kRowsTask), QStringLiteral("1"));
        QTRY_VERIFY(!part(inspector, "extInspectorNoteClearPicker")->isVisible());
        DialogService::setInstance(nullptr);
    }

    // The task before the rich one selected, then a real Down key.
    QQuickItem *downSelectsTheTask(AIActionMapWidget *scene, QQuickItem *root)
    {
        QQuickItem *inspector = select(scene, root, kPlain);
        if (!inspector || !key("Down")
            || !QTest::qWaitFor([inspector] { return inspector->property("itemUID").toString() == kRich; }, 5000)) {
            qWarning() << "Down selected" << scene->currentUID();
            return nullptr;
        }
        const bool loaded = QTest::qWaitFor([inspector] {
            return inspector->property("itemKanbanName").toString() == QLatin1String("Proofs")
                && inspector->property("raci_R_PillCount").toInt() == 1
                && inspector->property("useInPlacePickers").toBool();
        }, 5000);
        return loaded ? inspector : nullptr;
    }

    // The start button opens the calendar on the stored day; the next
    // month's arrow, its 10th and Set store that day at 09:00 local time
    // with one change row, and Remove clears the date with another.
    void aDayChosenInPlaceStoresTheStartDate(QQuickWindow *window, QQuickItem *inspector)
    {
        QQuickItem *timeline = part(inspector, "extInspectorTimeline");
        QVERIFY(scrollTo(inspector, timeline));
        QVERIFY(clickOn(part(inspector, "extInspectorStartDatePicker")));
        QTRY_VERIFY(timeline->property("inPlacePickerVisible").toBool());
        QCOMPARE(timeline->property("inPlacePickerActive").toInt(), 0);
        QQuickItem *calendar = part(inspector, "extInspectorTimelineInPlacePickerCalendar");
        QTRY_VERIFY(calendar->isVisible());
        QVERIFY(scrollTo(inspector, timeline));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("inspector-inplace-calendar.png"))));

        const int rows = changeRows(kRich);
        const QDate next = QDate::currentDate().addDays(-1).addMonths(1);
        const QDate day(next.year(), next.month(), 10);
        QVERIFY(clickWhenSettled(calendar, "nextMonth"));
        QTRY_COMPARE(part(calendar, "dateText")->property("text").toString(),
                     QLocale(QLocale::English, QLocale::UnitedStates).standaloneMonthName(day.month())
                         + QLatin1Char(' ') + QString::number(day.year()));
        QVERIFY(clickWhenSettled([calendar] { return calendarDayCell(calendar, 10); }));
        QVERIFY(clickWhenSettled(calendar, "setButton"));
        const QString nine = QDateTime(day, QTime(9, 0)).toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss +0000"));
        QTRY_COMPARE(column(QStringLiteral("start_dt"), kRich), nine);
        QCOMPARE(changeRows(kRich), rows + 1);
        QCOMPARE(scalar(QStringLiteral("select changetype from aisynclog where tablename='aiitems' and uid=? "
                                       "order by id desc"), {kRich}).toString(), QStringLiteral("UPDATE"));
        QTRY_VERIFY(!timeline->property("inPlacePickerVisible").toBool());
        QTRY_COMPARE(part(inspector, "extInspectorTimelineStartPreviewLabel")->property("text").toString(),
                     QStringLiteral("Start: ") + QLocale().toString(day, QLocale::ShortFormat));

        QVERIFY(scrollTo(inspector, timeline));
        QVERIFY(clickOn(part(inspector, "extInspectorStartDatePicker")));
        QTRY_VERIFY(calendar->isVisible());
        QVERIFY(clickWhenSettled(calendar, "removeButton"));
        QTRY_VERIFY(scalar(QStringLiteral("select start_dt from aiitems where uid=?"), {kRich}).isNull());
        QCOMPARE(changeRows(kRich), rows + 2);
        QTRY_VERIFY(!timeline->property("inPlacePickerVisible").toBool());
    }

    // The pill is looked for once the row is in view: each load of the
    // inspector makes the pills anew.
    void aPillClickRemovesItsRole(QQuickItem *inspector)
    {
        QVERIFY(scrollTo(inspector, part(inspector, "extInspectorRACI")));
        QQuickItem *pills = part(inspector, "extInspectorRACI_R_PillRect");
        QPointer<QQuickItem> pill;
        QTRY_VERIFY((pill = pills->findChild<QQuickItem *>(QStringLiteral("CTX-ANN"))) && pill->isVisible());
        QVERIFY(clickOn(pill));
        QTRY_COMPARE(scalar(QStringLiteral("select deleted_flag from aiitemcontext where uid='IC-2'")).toInt(), 1);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aisynclog where tablename='aiitemcontext'")).toInt(), 1);
        QCOMPARE(scalar(QStringLiteral("select coalesce(deleted_flag, 0) from aiitemcontext where uid='IC-3'")).toInt(),
                 0);
        QTRY_COMPARE(part(inspector, "extInspectorRACI")->property("raciLines").toInt(), 1);
    }

    // The "C" button opens the people picker in place with the triangle
    // under it, filled and stroked in the divider colour; a second click
    // closes the picker again.
    void theRoleButtonsTriangleIsDrawnUnderIt(QQuickWindow *window, QQuickItem *inspector)
    {
        QQuickItem *people = part(inspector, "extInspectorRACI");
        QQuickItem *button = part(inspector, "extInspectorRACI_C_Picker");
        QQuickItem *triangle = part(inspector, "extInspectorRACIMarker");
        QVERIFY(scrollTo(inspector, people));
        QVERIFY(clickOn(button));
        QTRY_VERIFY(people->property("inPlacePickerVisible").toBool());
        QCOMPARE(people->property("inPlacePickerActive").toInt(), 2);
        QVERIFY(scrollTo(inspector, people));
        QTRY_VERIFY(triangle->isVisible());
        const qreal middle = std::ceil(triangle->width() / 2);
        // A little below the tip, and as far down beside it, at the left
        // edge of the canvas, where the triangle is narrower than that.
        const QPointF inside(middle, triangle->height() / 2);
        const QPointF beside(1, triangle->height() / 2);
        const QColor divider = inspector->property("divisionLineColor").value<QColor>();
        QImage picture;
        QTRY_VERIFY(nextFrame(window)
                    && nearColour(pixelAt(picture = window->grabWindow(), triangle, inside), divider));
        const QColor outside = pixelAt(picture, triangle, beside);
        QVERIFY2(!nearColour(outside, divider), qPrintable(outside.name()));
        QVERIFY(picture.save(artefact(QStringLiteral("inspector-inplace-people-triangle.png"))));
        QVERIFY(clickOn(button));
        QTRY_VERIFY(!people->property("inPlacePickerVisible").toBool());
        QVERIFY(!triangle->isVisible());
    }

    // The row's own mouse area lets a turn without a sideways part go on
    // to the rows' view, which scrolls down and back up again.
    void aWheelTurnOverARowScrollsTheRows(QQuickWindow *window, QQuickItem *inspector)
    {
        QQuickItem *details = part(inspector, "extInspectorScrollView");
        // The people row amid the view, with room to scroll either way; the
        // column places its rows when it draws.
        QQuickItem *people = part(inspector, "extInspectorRACI");
        QVERIFY(nextFrame(window));
        const qreal end = details->property("contentHeight").toReal() - details->height();
        const qreal middle = people->y() - (details->height() - people->height()) / 2;
        QVERIFY2(middle > 0 && middle < end, qPrintable(QStringLiteral("%1 of %2").arg(middle).arg(end)));
        details->setProperty("contentY", middle);
        QVERIFY(nextFrame(window));
        QQuickItem *area = part(inspector, "extInspectorRACILabelMouseArea");
        const QPointF over(area->width() / 3, area->height() / 2);
        QVERIFY(sceneRect(details).contains(area->mapToScene(over)));
        QVERIFY(pointerTo(area->mapToGlobal(over).toPoint()));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("5")}));
        QTRY_VERIFY(details->property("contentY").toReal() > middle);
        QTRY_VERIFY(!details->property("moving").toBool());
        const qreal down = details->property("contentY").toReal();
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("inspector-wheel-scrolled.png"))));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("4")}));
        QTRY_VERIFY(details->property("contentY").toReal() < down);
        QTRY_VERIFY(!details->property("moving").toBool());
    }

    void anotherProjectChosenInPlaceMovesTheTask(QQuickWindow *window, QQuickItem *inspector)
    {
        QQuickItem *project = part(inspector, "extInspectorProject");
        QVERIFY(scrollTo(inspector, project));
        QVERIFY(clickOn(part(inspector, "extInspectorProjectPicker")));
        QTRY_VERIFY(project->property("inPlacePickerVisible").toBool());
        QQuickItem *picker = part(inspector, "extInspectorProjectInPlacePickerSelector");
        QTRY_VERIFY(picker->property("projectModel").value<QAbstractItemModel *>());
        const int index = rowOf(picker->property("projectModel").value<QAbstractItemModel *>(), kOther);
        QVERIFY(index >= 0);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = pickerRow(picker, "pickerProjectInlineList", index)));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("inspector-inplace-project.png"))));
        const int rows = changeRows(kRich);
        QVERIFY(clickOn(row));
        QTRY_COMPARE(column(QStringLiteral("aiprojects_uid"), kRich), kOther);
        QTRY_COMPARE(column(QStringLiteral("aiprojects_uid"), QStringLiteral("INSP-SUB")), kOther);
        QTRY_COMPARE(inspector->property("itemProjectName").toString(), QStringLiteral("Elsewhere"));
        QTest::qWait(100);
        QCOMPARE(changeRows(kRich), rows + 1);
        QVERIFY(project->property("inPlacePickerVisible").toBool());
    }

    void thePopUpSettingOpensTheContainersContextPicker(AIActionMapWidget *scene, QQuickItem *root,
                                                        QQuickItem *inspector)
    {
        QVERIFY(usePickers(scene, inspector, PopOvers));
        QCOMPARE(part(inspector, "extInspectorProject")->property("inPlacePickerVisible").toBool(), false);
        QQuickItem *contexts = part(root, "taskContextPicker");
        QVERIFY(!contexts->isVisible());
        QVERIFY(scrollTo(inspector, part(inspector, "extInspectorRACI")));
        // The inspector may still be scrolling to the row under load.
        QVERIFY(clickWhenSettled(inspector, "extInspectorRACI_C_Picker"));
        QTRY_VERIFY(contexts->isVisible());
        QCOMPARE(contexts->property("contextType").toString(), QStringLiteral("C"));
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("inspector-popup-people.png"))));
    }

    // The details scrolled as far as they go toward the row at the top, and
    // drawn so, as the desktop leaves the row and its open list to the
    // user to scroll into view. The rows are read once drawn: the column places rows that
    // changed height only when it next draws.
    bool scrollTo(QQuickItem *inspector, QQuickItem *row)
    {
        if (!nextFrame(inspector->window()))
            return false;
        QQuickItem *details = part(inspector, "extInspectorScrollView");
        const qreal end = details->property("contentHeight").toReal() - details->height();
        details->setProperty("contentY", std::max<qreal>(0, std::min(row->y(), end)));
        return nextFrame(inspector->window());
    }

    void anEntryIsAddedAndShownFirst(QQuickWindow *window, QQuickItem *inspector)
    {
        QQuickItem *row = part(inspector, "extInspectorProgressInput");
        scrollDetailsTo(inspector, row);
        QQuickItem *slider = part(inspector, "extInsptectorProgressSlider");
        QQuickItem *segment = visualItem(slider, "segment5");
        QVERIFY(segment);
        QVERIFY(clickOn(segment));
        QTRY_COMPARE(slider->property("value").toInt(), 50);
        QCOMPARE(part(inspector, "extInsptectorProgressSliderLabel")->property("text").toString(),
                 QStringLiteral("50%"));
        QVERIFY(clickOn(part(inspector, "extInspectorProgressNotePreview")));
        QVERIFY(typeText(QStringLiteral("Toner ordered")));
        QTRY_COMPARE(part(inspector, "extInspectorProgressNotePreview")->property("text").toString(),
                     QStringLiteral("Toner ordered"));
        QVERIFY(clickOn(part(inspector, "extInspectorProgressAddButton")));

        QTRY_COMPARE(scalar(QStringLiteral("select count(*) from aiitemprogress where itemuid=?"), {kPlain}).toInt(),
                     1);
        QCOMPARE(scalar(QStringLiteral("select results || '|' || progresspercent from aiitemprogress "
                                       "where itemuid=?"), {kPlain}).toString(),
                 QStringLiteral("Toner ordered|50"));
        QTRY_COMPARE(column(QStringLiteral("progresspercent"), kPlain), QStringLiteral("50"));
        const QString entry = scalar(QStringLiteral("select uid from aiitemprogress where itemuid=?"), {kPlain})
                                  .toString();
        QQuickItem *history = part(inspector, "extInspectorProgressHistoryColumn");
        QTRY_COMPARE(historySteps(history).value(0), entry);
        QCOMPARE(historySteps(history).size(), 1);
        QCOMPARE(part(inspector, "extInspectorProgressNotePreview")->property("text").toString(), QString());
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("inspector-progress-added.png"))));
    }

    void theTumblerSetsLevelThree(MainWindowHarness &harness, QQuickWindow *window, AIActionMapWidget *scene,
                                  QQuickItem *inspector)
    {
        QQuickItem *row = part(inspector, "extInspectorSecurity");
        scrollDetailsTo(inspector, row);
        const int rows = changeRows(kPlain);
        QVERIFY(clickOn(part(inspector, "extInspectorSecurityPicker")));
        QTRY_VERIFY(row->property("inPlacePickerVisible").toBool());
        QQuickItem *area = part(inspector, "extInspectorSecurityInPlacePicker");
        QVERIFY(nextFrame(window));
        scrollDetailsTo(inspector, row, true);
        QQuickItem *tumbler = part(area, "securityTumblerColumn");
        QTRY_COMPARE(tumbler->property("currentIndex").toInt(), 0);
        // A click on a row makes it current; the row of level 3 comes into
        // reach once level 2 is current.
        QVERIFY(clickWheelRows(tumbler, {2, 3}));
        QQuickItem *levelThree = visualItem(tumbler, "securityRow3");
        QTRY_VERIFY(qAbs(levelThree->property("displacement").toReal()) < 0.01);
        QTRY_COMPARE(levelThree->property("opacity").toReal(), 1.0);
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("inspector-protection-open.png"))));
        QVERIFY(clickOn(visualItem(area, "securitySetButton")));

        QTRY_COMPARE(column(QStringLiteral("protectionlevel"), kPlain), QStringLiteral("3"));
        QTest::qWait(100);
        QCOMPARE(changeRows(kPlain), rows + 1);
        QVERIFY(!row->property("inPlacePickerVisible").toBool());
        // The list, locked at level 0, lets the task go at once, and shown
        // anew leaves it out.
        QTRY_VERIFY(!scene->nodeForUID(kPlain));
        QVERIFY(showProjectList(harness, kProject));
        QTRY_VERIFY_WITH_TIMEOUT(!scene->nodeForUID(kPlain), 10000);
    }

    // The step uids of the history's cells, top first.
    QStringList historySteps(QQuickItem *history)
    {
        QList<QQuickItem *> cells;
        for (QQuickItem *child : history->childItems()) {
            if (child->property("stepUID").isValid())
                cells << child;
        }
        std::stable_sort(cells.begin(), cells.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        QStringList steps;
        for (QQuickItem *cell : cells)
            steps << cell->property("stepUID").toString();
        return steps;
    }

    // The duration pop-over shown from the row's button, its wheels settled.
    QQuickItem *openDurationPopOver(QQuickItem *root, QQuickItem *inspector)
    {
        if (!scrollTo(inspector, part(inspector, "extInspectorTimeline"))
            || !clickOn(part(inspector, "extInspectorDurationPicker")))
            return nullptr;
        QQuickItem *picker = part(root, "taskDurationPicker");
        if (!QTest::qWaitFor([picker] { return picker->isVisible(); }, 5000) || !nextFrame(root->window()))
            return nullptr;
        return picker;
    }

    // A wheel turned down to this row by real clicks on the row below its
    // current one, each once the wheel has come to rest.
    bool clickWheelDownTo(QQuickItem *wheel, int row)
    {
        auto resting = [wheel] {
            auto *current = wheel->property("currentItem").value<QQuickItem *>();
            return current && qAbs(current->property("displacement").toReal()) < 0.01;
        };
        while (wheel->property("currentIndex").toInt() < row) {
            const int from = wheel->property("currentIndex").toInt();
            const qreal rowHeight = wheel->height() / wheel->property("visibleItemCount").toInt();
            if (!QTest::qWaitFor(resting, 5000) || !nextFrame(wheel->window()))
                return false;
            if (!clickAt(wheel->mapToGlobal(QPointF(wheel->width() / 2, wheel->height() / 2 + rowHeight)).toPoint())
                || !QTest::qWaitFor([wheel, from] { return wheel->property("currentIndex").toInt() == from + 1; },
                                    5000))
                return false;
        }
        return QTest::qWaitFor(resting, 5000);
    }

    void thePopOverStoresAndRemovesTheDuration(QQuickItem *root, QQuickItem *inspector)
    {
        QQuickItem *picker = openDurationPopOver(root, inspector);
        QVERIFY(picker);
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("inspector-duration-popover.png"))));
        // Its pointer reaches 6 units into the side bar.
        const double scale = root->property("pixelScaleFactor").toDouble();
        const QRectF left = sceneRect(picker);
        const QByteArray where = QStringLiteral("picker %1..%2, inspector from %3").arg(left.left()).arg(left.right())
                                     .arg(sceneRect(inspector).left()).toLatin1();
        QVERIFY2(left.right() <= sceneRect(inspector).left() + 6 * scale && left.left() < sceneRect(inspector).left(),
                 where.constData());
        QQuickItem *remove = part(picker, "removeLabel");
        QVERIFY(!remove->isVisible());
        const int rows = changeRows(kPlain);
        const QString updates = QStringLiteral("select count(*) from aisynclog where tablename='aiitems' and uid=? "
                                               "and changetype='UPDATE'");
        const int updatesBefore = scalar(updates, {kPlain}).toInt();

        QVERIFY(clickWheelDownTo(part(picker, "hourTumblerColumn"), 1));
        QVERIFY(clickWheelDownTo(part(picker, "minunteTumblerColumn"), 6));
        QCOMPARE(changeRows(kPlain), rows);
        QVERIFY(clickOn(part(picker, "setLabel")));
        QTRY_COMPARE(column(QStringLiteral("duration"), kPlain), QStringLiteral("90"));
        QTRY_COMPARE(inspector->property("itemDurationInMinutes").toInt(), 90);
        QCOMPARE(changeRows(kPlain), rows + 1);
        QCOMPARE(scalar(updates, {kPlain}).toInt(), updatesBefore + 1);
        QTRY_VERIFY(remove->isVisible());
        QVERIFY(picker->isVisible());

        QVERIFY(clickOn(remove));
        QTRY_COMPARE(column(QStringLiteral("duration"), kPlain), QStringLiteral("0"));
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiitems where uid=? and duration is null"), {kPlain})
                     .toInt(), 0);
        QTRY_VERIFY(!remove->isVisible());
        QMetaObject::invokeMethod(root, "hideAllPicker");
        QTRY_VERIFY(!picker->isVisible());
    }

    static int updateRows(const QString &uid)
    {
        return scalar(QStringLiteral("select count(*) from aisynclog where tablename='aiitems' and uid=? "
                                     "and changetype='UPDATE'"),
                      {uid})
            .toInt();
    }

    // A real click on cell or row index of the repeat editor's grid or list
    // of that name, brought into view first.
    bool clickRepeatChoice(QQuickItem *editor, const char *view, int index)
    {
        auto *list = editor->findChild<QQuickItem *>(QLatin1String(view));
        if (!list)
            return false;
        if (list->inherits("QQuickListView"))
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 4 /* Contain */));
        return clickWhenSettled([editor, view, index] { return pickerRow(editor, view, index); });
    }

    // Each click stores its pattern with one change row; unticking the last
    // weekday, or a cycle switch that leaves no day ticked, stores nothing
    // until the day.
    void eachRepeatPopOverClickIsStored(AIActionMapWidget *scene, QQuickItem *root, QQuickItem *inspector)
    {
        QVERIFY(usePickers(scene, inspector, PopOvers));
        QVERIFY(clickWhenSettled(inspector, "extInspectorRepeatPicker"));
        QQuickItem *picker = part(root, "taskRepeatPicker");
        QTRY_VERIFY(picker->isVisible());
        QVERIFY2(sceneRect(picker).bottom() <= root->window()->height(), "the pop-over's footer is in the window");
        QVERIFY(nextFrame(root->window()));
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("inspector-repeat-popover.png"))));
        QQuickItem *editor = part(picker, "kdqmlrepeatdatepicker");

        const struct {
            const char *view;
            int index;
            const char *stored;
        } clicks[] = {{"segmentGrid", 2, "w01:1000000"},
                      {">", 0, "w02:1000000"},
                      {"treeView", 0, nullptr},
                      {"treeView", 1, "w02:0100000"},
                      {"treeView", 5, "w02:0100010"},
                      {"segmentGrid", 3, "m02:1:00"},
                      {"segmentGridMonthlyCycle", 0, nullptr},
                      {"treeViewMonthly", 14, "m02:0:14"}};
        for (const auto &step : clicks) {
            const int rows = updateRows(kRowsTask);
            const QString before = column(QStringLiteral("repeat"), kRowsTask);
            if (qstrcmp(step.view, ">") == 0)
                QVERIFY(clickWhenSettled(editor, "repeatDaySpecifierButtonRightControl"));
            else
                QVERIFY2(clickRepeatChoice(editor, step.view, step.index), step.view);
            const QString expected = step.stored ? QLatin1String(step.stored) : before;
            QTRY_COMPARE(column(QStringLiteral("repeat"), kRowsTask), expected);
            QTest::qWait(100);
            QCOMPARE(updateRows(kRowsTask), rows + (step.stored ? 1 : 0));
            QCOMPARE(column(QStringLiteral("repeat"), kRowsTask), expected);
            if (qstrcmp(step.stored ? step.stored : "", "w02:0100010") == 0) {
                QQuickItem *preview = part(inspector, "extInspectorReviewDateRepeatPreviewLabel");
                QTRY_COMPARE(preview->property("text").toString(),
                             QStringLiteral("Repeat: ") + KDHelper::readableRepeatPattern(expected));
                QVERIFY(preview->isVisible());
            }
        }

        QQuickItem *remove = part(picker, "removeLabel");
        QVERIFY(remove->isVisible());
        const int rows = updateRows(kRowsTask);
        QVERIFY(clickWhenSettled(picker, "removeLabelArea"));
        QTRY_COMPARE(scalar(QStringLiteral("select count(*) from aiitems where uid=? and repeat is null"), {kRowsTask})
                         .toInt(),
                     1);
        QCOMPARE(updateRows(kRowsTask), rows + 1);
        QTRY_VERIFY(!remove->isVisible());
        QTRY_VERIFY(!part(inspector, "extInspectorReviewDateRepeatPreviewLabel")->isVisible());
        QMetaObject::invokeMethod(root, "hideAllPicker");
        QTRY_VERIFY(!picker->isVisible());
    }

    void anUnchangedSetKeepsSevenMinutes(QQuickItem *root, QQuickItem *inspector)
    {
        QTRY_COMPARE(inspector->property("itemDurationInMinutes").toInt(), 7);
        QQuickItem *picker = openDurationPopOver(root, inspector);
        QVERIFY(picker);
        QCOMPARE(part(picker, "minunteTumblerColumn")->property("currentIndex").toInt(), 1);
        QVERIFY(clickOn(part(picker, "setLabel")));
        QTest::qWait(200);
        QCOMPARE(column(QStringLiteral("duration"), kSevenMinutes), QStringLiteral("7"));
        QCOMPARE(inspector->property("itemDurationInMinutes").toInt(), 7);
        QMetaObject::invokeMethod(root, "hideAllPicker");
        QTRY_VERIFY(!picker->isVisible());
    }

    void theHourTileOpensItsListUnderIt(AIActionMapWidget *scene, QQuickItem *inspector)
    {
        QVERIFY(usePickers(scene, inspector, InPlace));
        QQuickItem *row = part(inspector, "extInspectorTimeline");
        QVERIFY(scrollTo(inspector, row));
        QVERIFY(clickOn(part(inspector, "extInspectorDurationPicker")));
        QTRY_VERIFY(row->property("inPlacePickerVisible").toBool());
        QQuickItem *selector = part(inspector, "extInspectorDurationInPlacePickerSelector");
        QTRY_VERIFY(selector->isVisible());
        QVERIFY(scrollTo(inspector, row));
        QQuickItem *tile = part(selector, "dateSelectorMonth");
        QCOMPARE(part(selector, "dateSelectorYear")->property("mainLabel").toString(), QStringLiteral("05"));
        QQuickItem *list = part(inspector, "durationGenericPicker_");
        QVERIFY(clickOn(tile));
        QTRY_VERIFY(list->isVisible());
        QCOMPARE(list->property("pickerType").toString(), QStringLiteral("hours"));
        QVERIFY(nextFrame(inspector->window()));
        const QRectF under = sceneRect(list);
        const QRectF above = sceneRect(tile);
        const QByteArray where = QStringLiteral("list %1,%2 %3x%4, tile %5,%6 %7x%8").arg(under.x()).arg(under.y())
                                     .arg(under.width()).arg(under.height()).arg(above.x()).arg(above.y())
                                     .arg(above.width()).arg(above.height()).toLatin1();
        QVERIFY(inspector->window()->grabWindow().save(artefact(QStringLiteral("inspector-duration-hour-list.png"))));
        // Its pointer reaches up to the tile's bottom edge.
        QVERIFY2(under.top() > above.center().y() && under.bottom() > above.bottom() + 100, where.constData());
        QVERIFY2(under.left() < above.right() && under.right() > above.left(), where.constData());
        QVERIFY(clickOn(tile));
        QTRY_VERIFY(!list->isVisible());
    }

    // Set stores what the editor shows; opened again on it, an unchanged
    // Set writes no row.
    void theInPlaceRepeatSetStoresOnlyAChange(AIActionMapWidget *scene, QQuickItem *inspector)
    {
        QVERIFY(usePickers(scene, inspector, InPlace));
        QQuickItem *row = part(inspector, "extInspectorReviewDate");
        QQuickItem *editor = part(inspector, "extInspectorRepeatInPlacePicker");
        const int rows = updateRows(kRowsTask);

        QVERIFY(clickWhenSettled(inspector, "extInspectorRepeatPicker"));
        QTRY_VERIFY(editor->isVisible());
        QVERIFY(clickRepeatChoice(editor, "segmentGrid", 1));
        QVERIFY(clickWhenSettled(editor, "repeatDaySpecifierButtonRightControl"));
        QTRY_COMPARE(editor->property("dtsRepeatChanged").toString(), QStringLiteral("d02"));
        QVERIFY(nextFrame(editor->window()));
        QVERIFY(editor->window()->grabWindow().save(artefact(QStringLiteral("inspector-repeat-inplace.png"))));
        QCOMPARE(updateRows(kRowsTask), rows);
        QVERIFY(clickWhenSettled(editor, "repeatSetButtonArea"));
        QTRY_VERIFY(!row->property("inPlacePickerVisible").toBool());
        QTRY_COMPARE(column(QStringLiteral("repeat"), kRowsTask), QStringLiteral("d02"));
        QCOMPARE(updateRows(kRowsTask), rows + 1);

        QVERIFY(clickWhenSettled(inspector, "extInspectorRepeatPicker"));
        QTRY_VERIFY(editor->isVisible());
        QCOMPARE(editor->property("repeaterTypeSegmentSelected").toInt(), 1);
        QVERIFY(clickWhenSettled(editor, "repeatSetButtonArea"));
        QTRY_VERIFY(!row->property("inPlacePickerVisible").toBool());
        QTest::qWait(200);
        QCOMPARE(updateRows(kRowsTask), rows + 1);
        QCOMPARE(column(QStringLiteral("repeat"), kRowsTask), QStringLiteral("d02"));
    }
};

QTEST_MAIN(TestInspectorLive)

#include "tst_inspectorlive.moc"
