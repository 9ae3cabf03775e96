// The protection, project and lane pickers in the real main window under
// Xvfb over a fixture database, driven by real clicks and keys sent by
// xdotool; pictures are kept under artefacts/pickers. With pop-up picking
// the protection popover, opened from the inspector's row, stores the
// level turned to on its wheel with Set and level 0 with Remove, one
// change-log row each; the project popover makes a project of typed text
// and Return and moves the task with its subtask to another project; in
// both picking styles the lane list makes a lane of the project from typed
// text and Return, and a click on a lane moves the task into it with one
// change-log row. The subtasks popover makes, completes and reopens a
// subtask of the task. The context popover, opened from the contexts row,
// makes a context of typed text and Return linked to the task and removes
// the link on a click, each with its change-log rows; opened from the
// responsible row it is titled for the role.

#include "tests/app/dialogfixture.h"
#include "tests/app/livefixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <functional>

namespace {
const QString kProject = QStringLiteral("PICK-PROJECT");
const QString kTask = QStringLiteral("PICK-TASK");

const QString kOtherProject = QStringLiteral("PICK-WAREHOUSE");
const QString kSubtask = QStringLiteral("PICK-SUBTASK");

bool addFixture()
{
    return execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?), (?, ?)"),
                     {kProject, QStringLiteral("Print shop"), kOtherProject, QStringLiteral("Warehouse")})
        && execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, protectionlevel) "
                                    "values (?, ?, ?, 0)"),
                     {kTask, QStringLiteral("Order toner"), kProject})
        && execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, super_uid) values (?, ?, ?, ?)"),
                     {kSubtask, QStringLiteral("Compare prices"), kProject, kTask});
}

// The items named so below item in the visual tree.
int itemsNamed(const QQuickItem *item, const QString &name)
{
    int count = 0;
    for (const QQuickItem *child : item->childItems())
        count += (child->objectName() == name ? 1 : 0) + itemsNamed(child, name);
    return count;
}

// The items anywhere in the window, overlays included, named so.
int itemsNamed(QQuickWindow *window, const QString &name)
{
    QQuickItem *top = window->contentItem();
    while (top->parentItem())
        top = top->parentItem();
    return (top->objectName() == name ? 1 : 0) + itemsNamed(top, name);
}

// A new database holding the fixture, with the inspector shown at the
// start and this picking style (0 pop-up, 1 in place). The levels need a
// password before a task takes one: a Universal one is set unless a
// password of that level (-1: none at all) is asked for.
bool startOnFixture(int pickingStyle, const std::function<bool()> &fixture = addFixture, int passwordLevel = 99)
{
    if (!startOnNewDatabase({{QStringLiteral("itemUIShowInspectorOnStartup"), 1},
                             {QStringLiteral("itemValueSelectionUIStyle"), pickingStyle}}))
        return false;
    if (passwordLevel >= 0)
        PreferencesHandler().setPasswordForLevel(QStringLiteral("fixture"), passwordLevel);
    return fixture();
}

// A project of tasks in one list: "A" alone, or "Task 1" … "Task 40" with
// "Task 6" shown, rows above and below it.
struct TaskList
{
    int count = 1;

    QString uid(int i) const { return QStringLiteral("PICK-LIST-%1").arg(i, 2, 10, QLatin1Char('0')); }
    QString name(int i) const { return count == 1 ? QStringLiteral("A") : QStringLiteral("Task %1").arg(i + 1); }
    int shownIndex() const { return qMin(5, count - 1); }
    QString shown() const { return uid(shownIndex()); }

    bool add() const
    {
        bool ok = execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                            {kProject, QStringLiteral("Print shop")});
        for (int i = 0; ok && i < count; ++i)
            ok = execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, protectionlevel) "
                                          "values (?, ?, ?, 0)"),
                           {uid(i), name(i), kProject});
        return ok;
    }

    // The tasks other than the shown one whose name changed or that have
    // change-log rows.
    QStringList othersTouched() const
    {
        QStringList touched;
        for (int i = 0; i < count; ++i) {
            if (uid(i) != shown() && (taskColumn(QStringLiteral("name"), uid(i)) != name(i) || taskChangeRows(uid(i))))
                touched << uid(i);
        }
        return touched;
    }
};

bool key(const char *name)
{
    return xdotool({QStringLiteral("key"), QLatin1String(name)});
}

// The focused window's container with the fixture task selected and
// shown by the inspector; null if any of it did not come. The list is
// unlocked, so that a task given a level stays in it.
QQuickItem *shownFixtureTask(MainWindowHarness &harness)
{
    if (!focusedContainer(harness))
        return nullptr;
    harness.controller.listController()->setAuthenticationLevel(5, false);
    return shownTaskInInspector(harness, kProject, kTask);
}

// The main window over a new fixture database in that picking style, with
// the fixture task selected and shown by the inspector; root is null if
// any of it did not come.
struct FixtureWindow
{
    explicit FixtureWindow(int pickingStyle, int passwordLevel = 99)
        : started(startOnFixture(pickingStyle, addFixture, passwordLevel))
        , harness(mainDocument())
        , root(started ? shownFixtureTask(harness) : nullptr)
        , window(root ? root->window() : nullptr)
        , inspector(root ? inspectorOf(root) : nullptr)
    {
    }

    // The task list's, shown with the list at that protection level.
    FixtureWindow(const TaskList &tasks, int level)
        : started(startOnFixture(0, [&tasks] { return tasks.add(); }))
        , harness(mainDocument())
        , root(started && focusedContainer(harness) ? shownAtLevel(tasks.shown(), level) : nullptr)
        , window(root ? root->window() : nullptr)
        , inspector(root ? inspectorOf(root) : nullptr)
    {
    }

    // Selected by a real click on its row, which so holds the keys, as a
    // user's click leaves them.
    QQuickItem *shownAtLevel(const QString &task, int level)
    {
        harness.controller.listController()->setAuthenticationLevel(level, false);
        QQuickItem *container = shownTaskInInspector(harness, kProject, task);
        AIActionMapWidget *scene = harness.controller.sceneController();
        QQuickItem *row = container ? scene->nodeForUID(task) : nullptr;
        if (!row || !clickAt(row->mapToGlobal(QPointF(row->width() * 0.75, row->height() / 2)).toPoint())
            || !QTest::qWaitFor([row] { return row->hasActiveFocus(); }, 5000))
            return nullptr;
        return container;
    }

    AIActionMapWidget *scene() const { return harness.controller.sceneController(); }

    bool started;
    MainWindowHarness harness;
    QQuickItem *root;
    QQuickWindow *window;
    QQuickItem *inspector;
};

// One step of a user at an open pop-over: "weekly" and "every" click the
// repeat editor's Weekly and its interval box, "key K" and "type T" send
// keys through the X server.
bool popoverStep(QQuickItem *popover, const QString &step)
{
    const QString argument = step.section(QLatin1Char(' '), 1);
    if (step == QLatin1String("weekly"))
        return clickOn(pickerRow(popover, "segmentGrid", 2));
    if (step == QLatin1String("every"))
        return clickOn(namedItem(popover, "repeatDaySpecifierInputNumberRect"));
    if (step.startsWith(QLatin1String("key ")))
        return xdotool({QStringLiteral("key"), argument});
    if (step.startsWith(QLatin1String("type ")))
        return typeText(argument);
    return false;
}
}

class TestPickersLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void theProtectionPopoverSetsAndRemovesTheLevel()
    {
        const FixtureWindow w(0);
        QVERIFY(w.root);
        QVERIFY(!w.inspector->property("useInPlacePickers").toBool());

        QQuickItem *row = namedItem(w.inspector, "extInspectorSecurity");
        scrollDetailsTo(w.inspector, row);
        QQuickItem *popover = namedItem(w.root, "taskProtectionPicker");
        QVERIFY(popover);
        QVERIFY(!popover->isVisible());
        QVERIFY(clickOn(namedItem(w.inspector, "extInspectorSecurityPicker")));
        QTRY_VERIFY(popover->isVisible());
        QVERIFY(!row->property("inPlacePickerVisible").toBool());
        QQuickItem *tumbler = namedItem(popover, "securityTumblerColumn");
        QTRY_COMPARE(tumbler->property("currentIndex").toInt(), 0);
        // A click on a row makes it current and brings the next into reach.
        QVERIFY(clickWheelRows(tumbler, {1, 2, 3}));
        QQuickItem *levelThree = visualItem(tumbler, "securityRow3");
        QCOMPARE(levelThree->property("text").toString(), QStringLiteral("L3: Confidential"));
        QTRY_VERIFY(qAbs(levelThree->property("displacement").toReal()) < 0.01);
        QVERIFY(nextFrame(w.window));
        QVERIFY(w.window->grabWindow().save(artefact(QStringLiteral("pickers-protection-popover.png"))));

        const int rows = taskChangeRows(kTask);
        QVERIFY(clickOn(namedItem(popover, "setLabel")));
        QTRY_COMPARE(taskColumn(QStringLiteral("protectionlevel"), kTask), QStringLiteral("3"));
        QTest::qWait(100);
        QCOMPARE(taskChangeRows(kTask), rows + 1);
        QVERIFY(popover->isVisible());

        QVERIFY(clickOn(namedItem(popover, "removeLabel")));
        QTRY_COMPARE(taskColumn(QStringLiteral("protectionlevel"), kTask), QStringLiteral("0"));
        QTest::qWait(100);
        QCOMPARE(taskChangeRows(kTask), rows + 2);
    }

    // A level no password opens is not given to the task: the user is told
    // so and offered the security settings, which show the Security panel.
    void aLevelNoPasswordOpensIsRefused_data()
    {
        QTest::addColumn<int>("passwordLevel");
        QTest::addColumn<bool>("toTheSettings");
        QTest::newRow("no password, to the settings") << -1 << true;
        QTest::newRow("only a lower level's, cancelled") << 1 << false;
    }

    void aLevelNoPasswordOpensIsRefused()
    {
        QFETCH(int, passwordLevel);
        QFETCH(bool, toTheSettings);
        const FixtureWindow w(0, passwordLevel);
        QVERIFY(w.root);
        scrollDetailsTo(w.inspector, namedItem(w.inspector, "extInspectorSecurity"));
        QVERIFY(clickOn(namedItem(w.inspector, "extInspectorSecurityPicker")));
        QQuickItem *popover = namedItem(w.root, "taskProtectionPicker");
        QTRY_VERIFY(popover->isVisible());
        QVERIFY(clickWheelRows(namedItem(popover, "securityTumblerColumn"), {1, 2}));
        QObject *dialog = dialogNamed(w.harness, "messageDialog_");
        QVERIFY(dialog);
        QString asked;
        WhenShown user([dialog] { return dialog; }, [&](QObject *shown, QQuickWindow *window) {
            asked = shown->property("text").toString();
            window->grabWindow().save(artefact(QStringLiteral("pickers-level-without-password.png")));
            clickOn(partOf(shown, toTheSettings ? "confirmButton" : "cancelButton"));
        });
        const int rows = taskChangeRows(kTask);

        QVERIFY(clickOn(namedItem(popover, "setLabel")));

        QTRY_VERIFY_WITH_TIMEOUT(user.acted && !dialog->property("visible").toBool(), 20000);
        QCOMPARE(asked, QStringLiteral("No password unlocks L2: Restricted"));
        QVERIFY(!popover->isVisible());
        QCOMPARE(taskColumn(QStringLiteral("protectionlevel"), kTask), QStringLiteral("0"));
        QCOMPARE(taskChangeRows(kTask), rows);
        QVERIFY(w.scene()->nodeForUID(kTask));
        QQuickItem *loader = namedItem(w.root, "mapExtRibbonBackstageLoader_");
        if (!toTheSettings) {
            QTest::qWait(300);
            QVERIFY(!loader->isVisible());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(loader->isVisible() && loader->property("item").value<QQuickItem *>(), 20000);
        auto *settings = loader->property("item").value<QQuickItem *>()->property("sectionSettings").value<QQuickItem *>();
        QVERIFY(settings);
        QTRY_COMPARE(shownSettingsPanels(settings), QStringLiteral("settingsPanelSecurity_"));
    }

    // A list that hides tasks by their level says how many at the foot of
    // the task area; its Authorize opens the unlock panel, and the password
    // typed there brings the tasks into the list and takes the line away.
    void aListTellsWhatItHidesAndAuthorizeShowsIt()
    {
        const TaskList list{3};
        QVERIFY(startOnFixture(0, [&list] {
            return list.add()
                && execBound(QStringLiteral("update aiitems set protectionlevel=2 where uid in (?, ?)"),
                             {list.uid(0), list.uid(1)});
        }));
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedContainer(harness);
        QVERIFY(root);
        AIActionMapWidget *scene = harness.controller.sceneController();
        QVERIFY(showProjectList(harness, kProject));
        QTRY_VERIFY(scene->nodeForUID(list.uid(2)));
        QVERIFY(!scene->nodeForUID(list.uid(0)));
        QQuickItem *notice = namedItem(root, "protectionNotice");
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(namedItem(notice, "protectionNoticeText")->property("text").toString(),
                 QStringLiteral("2 tasks hidden by protection \u2014"));
        QVERIFY(nextFrame(root->window()));
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("pickers-hidden-by-protection.png"))));

        QVERIFY(clickOn(namedItem(notice, "protectionNoticeAuthorize")));
        QQuickItem *panel = namedItem(root, "authorizePicker");
        QTRY_VERIFY(panel->isVisible());
        QVERIFY(nextFrame(root->window()));
        QVERIFY(clickOn(namedItem(panel, "inputPasswordTextField")));
        QVERIFY(typeText(QStringLiteral("fixture")));
        QVERIFY(key("Return"));

        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(list.uid(0)) && scene->nodeForUID(list.uid(1)), 10000);
        QTRY_VERIFY(!notice->isVisible());
        QCOMPARE(root->property("hiddenByProtection").toInt(), 0);
    }

    // An open pop-over owns the keyboard: the list behind it takes no key,
    // its choices go to the task it was opened for, and Escape closes it
    // unless a filter field takes it to clear its text.
    void aPopoverOwnsTheKeys_data()
    {
        QTest::addColumn<QString>("popover");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("repeat");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("shown");
        const QString weekly = QStringLiteral("w01:1000000");
        QTest::newRow("Ctrl+A and digits in the interval box")
            << "repeat" << 1 << QStringList{"weekly", "every", "key ctrl+a", "type 42", "key Return"} << weekly
            << "" << true;
        QTest::newRow("Ctrl+A on a long list") << "repeat" << 40 << QStringList{"key ctrl+a", "weekly"} << weekly
                                               << "" << true;
        QTest::newRow("Down on a long list") << "repeat" << 40 << QStringList{"key Down", "weekly"} << weekly << ""
                                             << true;
        QTest::newRow("Escape") << "repeat" << 40 << QStringList{"key Escape"} << "" << "" << false;
        QTest::newRow("typed at once into the context filter")
            << "context" << 40 << QStringList{"type Home"} << "" << "Home" << true;
        QTest::newRow("Escape in the context filter")
            << "context" << 1 << QStringList{"type Home", "key Escape"} << "" << "" << true;
    }

    void aPopoverOwnsTheKeys()
    {
        QFETCH(QString, popover);
        QFETCH(int, tasks);
        QFETCH(QStringList, steps);
        QFETCH(QString, repeat);
        QFETCH(QString, filter);
        QFETCH(bool, shown);
        const TaskList list{tasks};
        const FixtureWindow w(list, 5);
        QVERIFY(w.root);
        const QString task = list.shown();
        const bool repeats = popover == QLatin1String("repeat");

        const char *row = repeats ? "extInspectorReviewDate" : "extInspectorContext";
        scrollDetailsTo(w.inspector, namedItem(w.inspector, row));
        QVERIFY(clickOn(namedItem(w.inspector, repeats ? "extInspectorRepeatDefaultMouseArea"
                                                        : "extInspectorContextDefaultPicker")));
        QQuickItem *frame = namedItem(w.root, repeats ? "taskRepeatPicker" : "taskContextPicker");
        QTRY_VERIFY(frame->isVisible());
        QVERIFY(nextFrame(w.window));
        const int rows = taskChangeRows(task);
        for (const QString &step : steps)
            QVERIFY2(popoverStep(frame, step), qPrintable(step));
        QTest::qWait(300);

        QCOMPARE(taskColumn(QStringLiteral("name"), task), list.name(list.shownIndex()));
        QCOMPARE(taskColumn(QStringLiteral("repeat"), task), repeat);
        QCOMPARE(taskColumn(QStringLiteral("completed_dt"), task), QString());
        QCOMPARE(taskChangeRows(task), rows + (repeat.isEmpty() ? 0 : 1));
        QCOMPARE(list.othersTouched(), QStringList());
        QCOMPARE(w.scene()->currentUID(), task);
        QVERIFY(!w.scene()->isEditing());
        QCOMPARE(frame->isVisible(), shown);
        if (!repeats)
            QCOMPARE(namedItem(frame, "pickerContextInlinePicker_")->property("text").toString(), filter);
        if (!shown) {
            // Closed, the pop-over gives the keys back to the list.
            QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Down")}));
            QTRY_COMPARE(w.scene()->currentUID(), list.uid(list.shownIndex() + 1));
        }
    }

    // Escape closes every pop-over of the task's fields once no field
    // inside it has text to clear.
    void escapeClosesEveryPopover_data()
    {
        QTest::addColumn<QString>("popover");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("opener");
        QTest::newRow("context") << "taskContextPicker" << "extInspectorContext" << "extInspectorContextDefaultPicker";
        QTest::newRow("responsible") << "taskContextPicker" << "extInspectorRACI" << "extInspectorRACI_R_Picker";
        QTest::newRow("repeat") << "taskRepeatPicker" << "extInspectorReviewDate"
                                << "extInspectorRepeatDefaultMouseArea";
        QTest::newRow("protection") << "taskProtectionPicker" << "extInspectorSecurity"
                                    << "extInspectorSecurityPicker";
        QTest::newRow("project") << "taskProjectPicker" << "extInspectorProject" << "extInspectorProjectPicker";
    }

    void escapeClosesEveryPopover()
    {
        QFETCH(QString, popover);
        QFETCH(QString, row);
        QFETCH(QString, opener);
        const TaskList list{3};
        const FixtureWindow w(list, 5);
        QVERIFY(w.root);
        scrollDetailsTo(w.inspector, namedItem(w.inspector, qPrintable(row)));
        QVERIFY(clickOn(namedItem(w.inspector, qPrintable(opener))));
        QQuickItem *frame = namedItem(w.root, qPrintable(popover));
        QTRY_VERIFY(frame->isVisible());
        QVERIFY(nextFrame(w.window));
        QVERIFY(key("Escape"));
        QTRY_VERIFY(!frame->isVisible());
        // The keys are the list's again.
        QVERIFY(key("Up"));
        QTRY_COMPARE(w.scene()->currentUID(), list.uid(list.shownIndex() - 1));
        QCOMPARE(list.othersTouched(), QStringList());
    }

    // A click on another row while a pop-over is open closes it and selects
    // that row, which the inspector then shows; the pop-over wrote nothing
    // to either task.
    void aClickOutsideClosesThePopoverAndActsBeneath_data()
    {
        QTest::addColumn<QString>("popover");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("opener");
        QTest::newRow("context") << "taskContextPicker" << "extInspectorContext" << "extInspectorContextDefaultPicker";
        QTest::newRow("protection") << "taskProtectionPicker" << "extInspectorSecurity"
                                    << "extInspectorSecurityPicker";
    }

    void aClickOutsideClosesThePopoverAndActsBeneath()
    {
        QFETCH(QString, popover);
        QFETCH(QString, row);
        QFETCH(QString, opener);
        const TaskList list{3};
        const FixtureWindow w(list, 5);
        QVERIFY(w.root);
        scrollDetailsTo(w.inspector, namedItem(w.inspector, qPrintable(row)));
        QVERIFY(clickOn(namedItem(w.inspector, qPrintable(opener))));
        QQuickItem *frame = namedItem(w.root, qPrintable(popover));
        QTRY_VERIFY(frame->isVisible());
        QVERIFY(nextFrame(w.window));
        const QString other = list.uid(0);
        QQuickItem *otherRow = w.scene()->nodeForUID(other);
        QVERIFY(otherRow);
        QVERIFY(clickAt(otherRow->mapToGlobal(QPointF(otherRow->width() * 0.75, otherRow->height() / 2)).toPoint()));
        QTRY_VERIFY(!frame->isVisible());
        QTRY_COMPARE(w.scene()->currentUID(), other);
        QTRY_COMPARE(w.inspector->property("itemUID").toString(), other);
        QCOMPARE(taskChangeRows(other), 0);
        QCOMPARE(taskChangeRows(list.shown()), 0);
        // The keys went with the click: the next one reaches the row clicked.
        QVERIFY(key("Down"));
        QTRY_COMPARE(w.scene()->currentUID(), list.uid(1));
    }

    // A task whose new level is above the list's leaves the list, and its
    // pop-over closes with it.
    void aPopoverClosesWhenItsTaskLeavesTheList()
    {
        const TaskList list{3};
        const FixtureWindow w(list, 0);
        QVERIFY(w.root);
        scrollDetailsTo(w.inspector, namedItem(w.inspector, "extInspectorSecurity"));
        QVERIFY(clickOn(namedItem(w.inspector, "extInspectorSecurityPicker")));
        QQuickItem *popover = namedItem(w.root, "taskProtectionPicker");
        QTRY_VERIFY(popover->isVisible());
        QVERIFY(clickWheelRows(namedItem(popover, "securityTumblerColumn"), {1}));
        QVERIFY(clickOn(namedItem(popover, "setLabel")));
        QTRY_COMPARE(taskColumn(QStringLiteral("protectionlevel"), list.shown()), QStringLiteral("1"));
        QTRY_VERIFY(!w.scene()->nodeForUID(list.shown()));
        QTRY_VERIFY(!popover->isVisible());
    }

    // At the window's default size the protection row scrolled to the
    // inspector's foot opens a pop-over that ends inside the window, its
    // pointer at the row, and its Set stores the level.
    void theProtectionPopoverOfALowRowOpensWhole()
    {
        const FixtureWindow w(0);
        QVERIFY(w.root);
        QVERIFY(xdotool({QStringLiteral("windowsize"), QString::number(w.window->winId()), QStringLiteral("1480"),
                         QStringLiteral("880")}));
        QTRY_COMPARE_WITH_TIMEOUT(w.window->size(), QSize(1480, 880), 10000);
        QQuickItem *row = namedItem(w.inspector, "extInspectorSecurity");
        scrollDetailsTo(w.inspector, row, true);
        QVERIFY(clickOn(namedItem(w.inspector, "extInspectorSecurityPicker")));
        QQuickItem *popover = namedItem(w.root, "taskProtectionPicker");
        QTRY_VERIFY(popover->isVisible());
        QVERIFY(nextFrame(w.window));
        QVERIFY(w.window->grabWindow().save(artefact(QStringLiteral("pickers-protection-low-row.png"))));

        const QRectF shown = sceneRect(popover);
        QVERIFY2(shown.top() >= 0 && shown.bottom() <= w.window->height(),
                 qPrintable(QStringLiteral("%1 to %2").arg(shown.top()).arg(shown.bottom())));
        const qreal pointer = popover->mapToScene(QPointF(0, popover->property("pointToY").toReal() - popover->y())).y();
        const QRectF line = sceneRect(row);
        QVERIFY(pointer > line.top() && pointer < line.bottom());

        const int rows = taskChangeRows(kTask);
        QVERIFY(clickWheelRows(namedItem(popover, "securityTumblerColumn"), {1, 2}));
        QVERIFY(clickOn(namedItem(popover, "setLabel")));
        QTRY_COMPARE(taskColumn(QStringLiteral("protectionlevel"), kTask), QStringLiteral("2"));
        QTest::qWait(100);
        QCOMPARE(taskChangeRows(kTask), rows + 1);
    }

    void theLaneListMakesAndSetsALane_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("pop-up") << 0;
        QTest::newRow("in place") << 1;
    }

    void theLaneListMakesAndSetsALane()
    {
        QFETCH(int, style);
        const FixtureWindow w(style);
        QVERIFY(w.root);
        QCOMPARE(w.inspector->property("useInPlacePickers").toBool(), style == 1);

        QQuickItem *row = namedItem(w.inspector, "extInspectorKanban");
        scrollDetailsTo(w.inspector, row);
        QVERIFY(clickOn(namedItem(w.inspector, "extInspectorKanbanPicker")));
        QQuickItem *popover = namedItem(w.root, "taskKanbanPicker");
        QQuickItem *picker = nullptr;
        if (style == 0) {
            QTRY_VERIFY(popover->isVisible());
            picker = namedItem(popover, "pickerKanbanInlinePicker_");
            QCOMPARE(itemsNamed(w.window, QStringLiteral("pickerKanbanInlinePicker_")), 1);
        } else {
            QTRY_VERIFY(row->property("inPlacePickerVisible").toBool());
            picker = namedItem(w.inspector, "extInspectorKanbanInPlacePickerSelector");
            QVERIFY(nextFrame(w.window));
            scrollDetailsTo(w.inspector, row, true);
        }
        QVERIFY(clickOn(namedItem(picker, "filterTextInput")));
        QVERIFY(typeText(QStringLiteral("Proofs")));
        QTRY_COMPARE(picker->property("text").toString(), QStringLiteral("Proofs"));
        QVERIFY(key("Return"));

        const QString lanes = QStringLiteral("select %1 from aikanbanstreams where name='Proofs'");
        QTRY_COMPARE(scalar(lanes.arg(QStringLiteral("count(*)"))).toInt(), 1);
        QCOMPARE(scalar(lanes.arg(QStringLiteral("ASSOC_TYPE"))).toString(), QStringLiteral("P"));
        QCOMPARE(scalar(lanes.arg(QStringLiteral("ASSOC_TARGET"))).toString(), kProject);
        const QString lane = scalar(lanes.arg(QStringLiteral("uid"))).toString();
        QTRY_COMPARE(picker->property("text").toString(), QString());

        QQuickItem *laneRow = nullptr;
        QTRY_VERIFY((laneRow = laneRowOf(picker, lane)));
        QVERIFY(nextFrame(w.window));
        QVERIFY(w.window->grabWindow().save(artefact(style == 0 ? QStringLiteral("pickers-lane-popover.png")
                                                              : QStringLiteral("pickers-inplace-lane.png"))));
        const int rows = taskChangeRows(kTask);
        QVERIFY(clickOn(laneRow));
        QTRY_COMPARE(taskColumn(QStringLiteral("kanban_uid"), kTask), lane);
        QTest::qWait(100);
        QCOMPARE(taskChangeRows(kTask), rows + 1);
        if (style == 0)
            QTRY_VERIFY(!popover->isVisible());
    }

    void theProjectPopoverMakesProjectsAndMovesTheTask()
    {
        const FixtureWindow w(0);
        QVERIFY(w.root);

        scrollDetailsTo(w.inspector, namedItem(w.inspector, "extInspectorProject"));
        QQuickItem *popover = namedItem(w.root, "taskProjectPicker");
        QVERIFY(!popover->isVisible());
        QVERIFY(clickOn(namedItem(w.inspector, "extInspectorProjectPicker")));
        QTRY_VERIFY(popover->isVisible());
        QCOMPARE(itemsNamed(w.window, QStringLiteral("PickerProjectInlinePicker_")), 1);
        QQuickItem *picker = namedItem(popover, "PickerProjectInlinePicker_");
        auto listed = [picker] {
            auto *model = picker->property("projectModel").value<QAbstractItemModel *>();
            return model ? model->rowCount() : -1;
        };
        QTRY_VERIFY(rowOfProject(picker, kOtherProject) >= 0);
        const int everyRow = listed();

        // Return makes a project of the typed name and picks nothing.
        QVERIFY(clickOn(namedItem(picker, "filterTextInput")));
        QVERIFY(typeText(QStringLiteral("Beta")));
        QTRY_COMPARE(picker->property("text").toString(), QStringLiteral("Beta"));
        QVERIFY(key("Return"));
        const QString beta = QStringLiteral("select %1 from aiprojects where name='Beta'");
        QTRY_COMPARE(scalar(beta.arg(QStringLiteral("count(*)"))).toInt(), 1);
        const QString betaUID = scalar(beta.arg(QStringLiteral("uid"))).toString();
        QCOMPARE(scalar(QStringLiteral("select count(*) from aisynclog where tablename='aiprojects' and uid=? "
                                       "and changetype='INSERT'"),
                        {betaUID})
                     .toInt(),
                 1);
        QTRY_COMPARE(picker->property("text").toString(), QString());
        QVERIFY(popover->isVisible());
        QCOMPARE(taskColumn(QStringLiteral("aiprojects_uid"), kTask), kProject);

        // Typing narrows the list.
        QVERIFY(typeText(QStringLiteral("Ware")));
        QTRY_VERIFY(listed() > 0 && listed() <= everyRow && rowOfProject(picker, kProject) < 0);
        QVERIFY(rowOfProject(picker, kOtherProject) >= 0);
        QVERIFY(nextFrame(w.window));
        QVERIFY(w.window->grabWindow().save(artefact(QStringLiteral("pickers-project-popover.png"))));

        // Another project closes the popover and moves the task with its subtask.
        const int taskRows = taskChangeRows(kTask);
        const int subtaskRows = taskChangeRows(kSubtask);
        QQuickItem *other = pickerRow(picker, "pickerProjectInlineList", rowOfProject(picker, kOtherProject));
        QVERIFY(clickOn(other));
        QTRY_VERIFY(!popover->isVisible());
        // The move itself runs a moment later.
        QTRY_COMPARE(taskColumn(QStringLiteral("aiprojects_uid"), kTask), kOtherProject);
        QCOMPARE(taskColumn(QStringLiteral("aiprojects_uid"), kSubtask), kOtherProject);
        QTest::qWait(100);
        QCOMPARE(taskChangeRows(kTask), taskRows + 1);
        QCOMPARE(taskChangeRows(kSubtask), subtaskRows + 1);
    }

    // The popover's list makes a subtask of the task from typed text and
    // Return, and a click on its row completes it and a second reopens it,
    // the popover staying open; no other object of the window bears the
    // name the controller looks the list up by.
    void theSubtasksPopoverMakesCompletesAndReopensASubtask()
    {
        const FixtureWindow w(0);
        QVERIFY(w.root);
        QQuickWindow *window = w.window;
        QQuickItem *inspector = w.inspector;

        QQuickItem *row = namedItem(inspector, "extInspectorSubtasks");
        scrollDetailsTo(inspector, row);
        QVERIFY(clickOn(namedItem(inspector, "extInspectorSubtasksPicker")));
        QQuickItem *popover = namedItem(w.root, "taskSubtasksPicker");
        QVERIFY(popover);
        QTRY_VERIFY(popover->isVisible());
        QVERIFY(!row->property("inPlacePickerVisible").toBool());
        for (const char *name : {"pickerSubtasksInlinePicker_", "extInspectorSubtasksInPlacePickerSelector"})
            QCOMPARE(itemsNamed(window, QLatin1String(name)), 1);
        QQuickItem *picker = namedItem(popover, "pickerSubtasksInlinePicker_");
        QCOMPARE(picker->property("itemUID").toString(), kTask);
        QVERIFY(nextFrame(window));
        QVERIFY(clickOn(namedItem(picker, "filterTextInput")));
        QVERIFY(typeText(QStringLiteral("Call back")));
        QTRY_COMPARE(picker->property("text").toString(), QStringLiteral("Call back"));
        QVERIFY(key("Return"));

        const QString made = QStringLiteral("select %1 from aiitems where name='Call back'");
        QTRY_COMPARE(scalar(made.arg(QStringLiteral("count(*)"))).toInt(), 1);
        QCOMPARE(scalar(made.arg(QStringLiteral("super_uid"))).toString(), kTask);
        QCOMPARE(scalar(made.arg(QStringLiteral("aiprojects_uid"))).toString(), kProject);
        const QString subtask = scalar(made.arg(QStringLiteral("uid"))).toString();
        QTRY_COMPARE(picker->property("text").toString(), QString());

        QQuickItem *subtaskRow = nullptr;
        QTRY_VERIFY((subtaskRow = subtaskRowOf(picker, subtask)));
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("pickers-subtasks-popover.png"))));
        QVERIFY(clickOn(subtaskRow));
        QTRY_VERIFY(!taskColumn(QStringLiteral("completed_dt"), subtask).isEmpty());
        QTRY_VERIFY((subtaskRow = subtaskRowOf(picker, subtask))
                    && subtaskRow->findChild<QQuickItem *>(QStringLiteral("triangleOpenImage"))
                           ->property("source").toString().contains(QLatin1String("CheckBox2DarkChecked16px")));
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("pickers-subtasks-completed.png"))));
        QVERIFY(clickOn(subtaskRow));
        QTRY_VERIFY(taskColumn(QStringLiteral("completed_dt"), subtask).isEmpty());
        QVERIFY(popover->isVisible());
    }

    // With pop-up picking the contexts row opens the context popover:
    // "Home" and Return make a context linked to the task, a click on it
    // removes the link, and the popover stays open; the responsible row
    // opens it titled for its role.
    void theContextPopoverMakesAndRemovesALink()
    {
        const FixtureWindow w(0);
        QVERIFY(w.root);
        QVERIFY(!w.inspector->property("useInPlacePickers").toBool());
        // The controller finds the popover's list by this name.
        QCOMPARE(itemsNamed(w.window, QStringLiteral("pickerContextInlinePicker_")), 1);

        QQuickItem *popover = namedItem(w.root, "taskContextPicker");
        QVERIFY(popover);
        QVERIFY(!popover->isVisible());
        scrollDetailsTo(w.inspector, namedItem(w.inspector, "extInspectorContext"));
        QVERIFY(clickOn(namedItem(w.inspector, "extInspectorContextDefaultPicker")));
        QTRY_VERIFY(popover->isVisible());
        QCOMPARE(popover->property("contextType").toString(), QString());
        QQuickItem *picker = namedItem(popover, "pickerContextInlinePicker_");
        QVERIFY(nextFrame(w.window));
        QVERIFY(w.window->grabWindow().save(artefact(QStringLiteral("pickers-context-popover.png"))));

        const QString logged = QStringLiteral("select count(*) from aisynclog where changetype=? and "
                                              "tablename in ('aicontexts', 'aiitemcontext')");
        const int inserts = scalar(logged, {QStringLiteral("INSERT")}).toInt();
        QVERIFY(clickOn(namedItem(picker, "filterTextInput")));
        QVERIFY(typeText(QStringLiteral("Home")));
        QTRY_COMPARE(picker->property("text").toString(), QStringLiteral("Home"));
        QVERIFY(key("Return"));
        const QString contexts = QStringLiteral("select %1 from aicontexts where subject='Home'");
        QTRY_COMPARE(scalar(contexts.arg(QStringLiteral("count(*)"))).toInt(), 1);
        const QString context = scalar(contexts.arg(QStringLiteral("uid"))).toString();
        const QString links = QStringLiteral("select %1 from aiitemcontext where itemuid=? and contextuid=?");
        QTRY_COMPARE(scalar(links.arg(QStringLiteral("count(*)")), {kTask, context}).toInt(), 1);
        QTRY_COMPARE(picker->property("text").toString(), QString());
        QCOMPARE(scalar(logged, {QStringLiteral("INSERT")}).toInt(), inserts + 2);

        QQuickItem *contextRow = nullptr;
        QTRY_VERIFY((contextRow = contextRowOf(picker, context)));
        QVERIFY(nextFrame(w.window));
        const int updates = scalar(logged, {QStringLiteral("UPDATE")}).toInt();
        QVERIFY(clickOn(contextRow));
        QTRY_COMPARE(scalar(links.arg(QStringLiteral("deleted_flag")), {kTask, context}).toInt(), 1);
        QTest::qWait(100);
        QCOMPARE(scalar(logged, {QStringLiteral("UPDATE")}).toInt(), updates + 1);
        QCOMPARE(scalar(links.arg(QStringLiteral("count(*)")), {kTask, context}).toInt(), 1);
        QVERIFY(popover->isVisible());

        QVERIFY(QMetaObject::invokeMethod(w.root, "hideAllPicker"));
        QTRY_VERIFY(!popover->isVisible());
        scrollDetailsTo(w.inspector, namedItem(w.inspector, "extInspectorRACI"));
        QVERIFY(clickOn(namedItem(w.inspector, "extInspectorRACI_R_Picker")));
        QTRY_VERIFY(popover->isVisible());
        QCOMPARE(picker->property("contextType").toString(), QStringLiteral("R"));
        QCOMPARE(namedItem(popover, "popoverTitleText_")->property("text").toString(),
                 QStringLiteral("SET RESPONSIBLE"));
        QVERIFY(nextFrame(w.window));
        QVERIFY(w.window->grabWindow().save(artefact(QStringLiteral("pickers-context-popover-responsible.png"))));
    }

private:
    int rowOfProject(QQuickItem *picker, const QString &uid)
    {
        auto *model = picker->property("projectModel").value<QAbstractItemModel *>();
        return model ? rowOf(model, uid) : -1;
    }

    // The subtask's row in the popover's list once made; null before.
    QQuickItem *subtaskRowOf(QQuickItem *picker, const QString &uid)
    {
        auto *model = picker->property("subtasksModel").value<QAbstractItemModel *>();
        const int index = model ? rowOf(model, uid) : -1;
        return index < 0 ? nullptr : pickerRow(picker, "pickerSubtasksList_", index);
    }

    // The lane's row in the list once made; null before.
    QQuickItem *laneRowOf(QQuickItem *picker, const QString &lane)
    {
        auto *model = picker->property("kanbanModel").value<QAbstractItemModel *>();
        const int index = model ? rowOf(model, lane) : -1;
        return index < 0 ? nullptr : pickerRow(picker, "pickerKanbanInlineList", index);
    }

    // The context's row in a context list once made; null before.
    QQuickItem *contextRowOf(QQuickItem *picker, const QString &context)
    {
        auto *model = picker->property("contextModel").value<QAbstractItemModel *>();
        const int index = model ? rowOf(model, context) : -1;
        return index < 0 ? nullptr : pickerRow(picker, "pickerContextInlineList", index);
    }
};

QTEST_MAIN(TestPickersLive)

#include "tst_pickerslive.moc"
