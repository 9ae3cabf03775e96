// The quick-add window in real windows under Xvfb, on the stand-in
// document of windowstubs.qrc, with the list controller over a real
// database: where the window opens and points, adding through the list
// controller with ticked contexts and the clear operation reporting back,
// the empty-title dialog, dates while loading, the popover's list add
// without a receiver, hiding and the popover's deactivation. Pictures go
// to artefacts/quickadd in the build folder.

#include "data/pickers/contextmodel.h"
#include "platform/dialogservice.h"
#include "platform/scripteddialogservice.h"
#include "platform/windowcompositing.h"
#include "tests/views/dock/listcontrollerfixture.h"
#include "tests/views/sidewindowtest.h"
#include "views/aiquickaddinspector.h"
#include "views/aicommentinspectorhandler.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Drives the quick-add window through its public calls and the items of its document, then reads
// the outcome from the database, the settings, the document's properties and signal spies.
// QuickAddTest joins the window to the list controller, so one add request runs through the
// window, the controller and the tables before the test looks. Saved settings have to be stored
// before the fixture is built, because the window already has its place when its constructor
// returns. Showing, moving and activating finish later in the window system, which is why those
// checks retry or wait.
QString artefact(const QString &name)
{
    QDir().mkpath(QStringLiteral(TOLLIBAR_ARTEFACTS_DIR));
    return QStringLiteral(TOLLIBAR_ARTEFACTS_DIR "/") + name;
}

// The available area leaves out what panels and docks reserve, so its top left corner need not be
// (0, 0).
QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The list controller on the Garden project and a quick-add window wired to
// it the way the main window wires its two.
struct QuickAddTest : ListControllerTest
{
    // The controller receives tasks from both styles, but lists only from the stand-alone window.
    explicit QuickAddTest(int style = AIQuickAddInspector::StandAloneStyle)
    {
        choose(QStringLiteral("P1"));
        window = std::make_unique<AIQuickAddInspector>(style);
        // The window and the controller work on the same model, so project names read from either
        // agree.
        window->setModel(list->model());
        QObject::connect(window.get(), &AIQuickAddInspector::quickAddTask, list, &AIActionDockWidget::addNewQuickTask);
        if (style == AIQuickAddInspector::StandAloneStyle)
            QObject::connect(window.get(), &AIQuickAddInspector::quickAddList, list,
                             &AIActionDockWidget::addNewQuickList);
        // Placed clear of the spots where the tests open the quick-add window, and hidden until a
        // test shows it to take the activation.
        other.resize(200, 100);
        other.setPosition(1500, 900);
    }

    // Gives null when the document has no object of that name; text() and setText() use the result
    // directly, so they need a name that exists.
    QObject *item(const char *name) const { return window->rootObject()->findChild<QObject *>(name); }
    QString text(const char *name) const { return item(name)->property("text").toString(); }
    void setText(const char *name, const QString &value) { item(name)->setProperty("text", value); }
    // Sorting by UID makes the joined text independent of the order of ticking, for example
    // "C1,C3". A null deleted_flag counts as not deleted.
    QString contextsOf(const QString &uid) const
    {
        return tasks.rows(QStringLiteral("select contextuid from aiitemcontext where itemuid=? and coalesce(deleted_flag, 0)=0 "
                                         "order by contextuid"),
                          {uid})
            .join(QLatin1Char(','));
    }
    // Contexts ticked before the task exists are linked to this placeholder instead of a real task
    // UID. The count ignores deleted_flag, so 0 means that the rows are really gone and not just
    // marked.
    int placeholderLinks() const
    {
        return tasks.count("select count(*) from aiitemcontext where itemuid='QUICK ADD TEMP'");
    }

    // Destroyed before the base class part, so the window goes while list and tasks are still
    // there.
    std::unique_ptr<AIQuickAddInspector> window;
    QWindow other;
};
}

class TestAIQuickAddInspector : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each data row as well, not just once for each test function.
    void init() { startSideWindowTest(); }
    void cleanup() { endSideWindowTest(); }

    // Each coordinate on its own: the default whenever the window would
    // not lie inside the available area along it.
    void startPositionKeepsTheWindowInside_data()
    {
        QTest::addColumn<QPoint>("saved");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("expected");
        const QRect area(0, 0, 1920, 1040);
        QTest::newRow("inside") << QPoint(300, 200) << area << QPoint(300, 200);
        // The window is 500 wide: 1500 + 500 = 2000 passes the edge at 1920, so x falls back to 80
        // while y keeps its saved 200. In the next row 1420 + 500 is exactly 1920, which still
        // counts as inside.
        QTest::newRow("x beyond the right edge") << QPoint(1500, 200) << area << QPoint(80, 200);
        QTest::newRow("x just fits") << QPoint(1420, 200) << area << QPoint(1420, 200);
        QTest::newRow("negative x") << QPoint(-40, 200) << area << QPoint(80, 200);
        // 700 + 470 = 1170 lies below the bottom at 1040, so only y takes its default.
        QTest::newRow("y below the bottom") << QPoint(300, 700) << area << QPoint(300, 120);
        QTest::newRow("negative y") << QPoint(300, -1) << area << QPoint(300, 120);
        // The default is returned as it is and not moved into the area: 80 lies left of this
        // area's 1920, yet it is the expected x.
        QTest::newRow("area not at the origin") << QPoint(10, 10) << QRect(1920, 30, 1280, 1000)
                                                 << QPoint(80, 120);
        // The test is against the area's own edges, not against zero: 2000 + 500 = 2500 stays
        // within 3200, and 40 + 470 = 510 within 1030.
        QTest::newRow("inside a second screen") << QPoint(2000, 40) << QRect(1920, 30, 1280, 1000)
                                                 << QPoint(2000, 40);
    }
    void startPositionKeepsTheWindowInside()
    {
        QFETCH(QPoint, saved);
        QFETCH(QRect, area);
        QFETCH(QPoint, expected);
        // Size, area and default are all passed in, so these rows do not depend on the real
        // screen.
        QCOMPARE(AIQuickAddInspector::startPosition(saved, QSize(500, 470), area, QPoint(80, 120)), expected);
    }

    void savedPositionIsUsedOnlyWhenInside_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("saved") << 300 << 200 << QPoint(300, 200);
        QTest::newRow("x beyond the right edge") << 5000 << 200 << QPoint(80, 200);
        QTest::newRow("negative x") << -300 << 200 << QPoint(80, 200);
        QTest::newRow("y beyond the lower edge") << 300 << 5000 << QPoint(300, 120);
    }
    void savedPositionIsUsedOnlyWhenInside()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QPoint, expected);
        // Must come before the fixture, whose window takes its position from these values during
        // construction.
        storeSettings({{"QuickAddInspector/x", x}, {"QuickAddInspector/y", y}});
        QuickAddTest t;
        QCOMPARE(t.window->size(), QSize(500, 470));
        QCOMPARE(t.window->position(), expected);
        QVERIFY(!t.window->isVisible());

        // The popover starts at the origin whatever was saved.
        AIQuickAddInspector popover(AIQuickAddInspector::PopoverStyle);
        QCOMPARE(popover.position(), available().topLeft());
        QCOMPARE(popover.color(), QColor(QStringLiteral("#444444")));
    }

    void buildsItsDocumentWithItsOwnHandlers()
    {
        QuickAddTest t;
        QQmlContext *context = t.window->rootContext();
        // The window itself answers under two names, while comments go to a separate handler that
        // shares the same root object. The casts give QCOMPARE the same pointer type on both
        // sides.
        QCOMPARE(context->contextProperty("QtHandler").value<QObject *>(), static_cast<QObject *>(t.window.get()));
        QCOMPARE(context->contextProperty("QtWindowHandler").value<QObject *>(),
                 static_cast<QObject *>(t.window.get()));
        QCOMPARE(context->contextProperty("QtCommentHandler").value<QObject *>(),
                 static_cast<QObject *>(t.window->commentHandler()));
        QCOMPARE(t.window->commentHandler()->rootObject(), static_cast<QObject *>(t.window->rootObject()));
        // The flag is the text "0" or "1" and not a bool; it becomes "1" while the window is
        // active.
        QCOMPARE(context->contextProperty("qtWindowGotFocus").toString(), QStringLiteral("0"));
        QCOMPARE(context->contextProperty("qtItemType").toString(), QStringLiteral("T"));
        QCOMPARE(context->contextProperty("qtInputTitle").toString(), QStringLiteral("Quick Add Window"));
        QVERIFY(t.window->flags() & Qt::FramelessWindowHint);
        // Xvfb runs no compositing manager: the window is opaque in the
        // document's ground, where a clear window would show black.
        QVERIFY(!WindowCompositing::showsTranslucentWindows());
        QVERIFY(!t.window->isTranslucent());
        // An unset alpha size is reported as -1, so both -1 and 0 mean that no alpha channel was
        // asked for.
        QVERIFY(t.window->format().alphaBufferSize() <= 0);
        QCOMPARE(t.window->color(), QColor(Qt::black));
        QTRY_COMPARE(t.window->rootObjectWidth(), 500);
    }

    void leftoverPlaceholdersGoAtConstruction()
    {
        QuickAddTest first;
        first.tasks.linkContext(QStringLiteral("QUICK ADD TEMP"), QStringLiteral("C1"));
        QCOMPARE(first.placeholderLinks(), 1);
        // The placeholder rows live in the shared table, not in a window, so building a second
        // window removes the link although the first one still exists.
        AIQuickAddInspector second(AIQuickAddInspector::StandAloneStyle);
        QCOMPARE(first.placeholderLinks(), 0);
    }

    void showingTheStandAloneWindowForAList()
    {
        QuickAddTest t;
        QSignalSpy starting(t.window.get(), &AIQuickAddInspector::loadItemStarting);
        t.window->showForProject(QStringLiteral("P2"), false, 0, 0, false);
        QCOMPARE(starting.count(), 1);
        QCOMPARE(t.window->projectUID(), QStringLiteral("P2"));
        QCOMPARE(t.text("projectTitle_"), QStringLiteral("House"));
        // The later call shows the window after 50 ms, so 80 ms is long enough for a delayed show
        // to have happened. This call loads the project's title and leaves the window hidden.
        QTest::qWait(80);
        QVERIFY(!t.window->isVisible());

        t.window->showForProject(QStringLiteral("GLOBAL INBOX"), true, 0, 0, false);
        QVERIFY(!t.window->isVisible()); // 50 ms later
        QTRY_VERIFY(t.window->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(t.window.get()));
        QCOMPARE(t.window->rootContext()->contextProperty("qtWindowGotFocus").toString(), QStringLiteral("1"));
        QVERIFY(t.item("titleInput_")->property("activeFocus").toBool());
        // The keys are sent to the window and reach the title only because that input holds the
        // focus, which is why the focus is checked first.
        for (const char c : QByteArray("Buy milk"))
            QTest::keyClick(t.window.get(), c);
        QCOMPARE(t.text("titleInput_"), QStringLiteral("Buy milk"));
        QTest::qWait(50);
        QVERIFY(t.window->grabWindow().save(artefact("quick-add-window.png")));

        // Another window takes the focus: the stand-alone window stays.
        t.other.show();
        t.other.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&t.other));
        QCOMPARE(t.window->rootContext()->contextProperty("qtWindowGotFocus").toString(), QStringLiteral("0"));
        QVERIFY(t.window->isVisible());

        // The start call sets the grab point and later moves are measured from it: (40, 30) less
        // (10, 10) shifts the window by (30, 20). The move to the grab point itself comes before
        // the position is read, so it adds nothing to the difference.
        t.window->startMoveTrigger(10, 10);
        t.window->moveTrigger(10, 10);
        const QPoint before = t.window->position();
        t.window->moveTrigger(40, 30);
        QTRY_COMPARE(t.window->position(), before + QPoint(30, 20));
        // Hiding the stand-alone window stores its place at once, so the settings below already
        // hold the dragged position.
        t.window->hide();
        QVERIFY(!t.window->isVisible());
        QCOMPARE(rawSettings().value("QuickAddInspector/x").toInt(), t.window->x());
        QCOMPARE(rawSettings().value("QuickAddInspector/y").toInt(), t.window->y());
    }

    // Near the right edge the popover keeps 16 scaled pixels of distance
    // and its handle still points at the button; elsewhere it is centred.
    void popoverPointsAtItsButton_data()
    {
        QTest::addColumn<int>("scaleSetting");
        QTest::addColumn<int>("fromRightEdge");
        QTest::addColumn<bool>("pushedIn");
        QTest::newRow("middle") << 0 << 900 << false;
        // On a 1920 pixel wide screen the button is at 1890. A centred popover of 500 would end at
        // 2140, so it has to be pushed in.
        QTest::newRow("near the right edge") << 0 << 30 << true;
        QTest::newRow("near the right edge, s = 1.5") << 1 << 30 << true;
    }
    void popoverPointsAtItsButton()
    {
        QFETCH(int, scaleSetting);
        QFETCH(int, fromRightEdge);
        QFETCH(bool, pushedIn);
        storeSettings({{"appUIScaleFactor", scaleSetting}});
        // The setting is a choice and not the factor: here 0 stands for 1.0 and 1 for 1.5.
        const double s = scaleSetting == 1 ? 1.5 : 1.0;
        QuickAddTest t(AIQuickAddInspector::PopoverStyle);
        const QRect screen = QGuiApplication::screens().first()->geometry();
        // QRect::right() is the last pixel inside the rectangle, so 1 is added to get the edge
        // itself.
        const int pointToX = screen.right() + 1 - fromRightEdge;
        QSignalSpy starting(t.window.get(), &AIQuickAddInspector::loadItemStarting);

        t.window->showForProject(QStringLiteral("GLOBAL INBOX"), true, pointToX, 60, true);

        const int width = t.window->width();
        // With a width of 500 and a scale of 1 on a 1920 pixel screen, the pushed-in x is 1920 -
        // 500 - 16 = 1404. At 1.5 the distance grows to 24, and the width is read from the window,
        // so one formula serves all rows.
        const int expectedX = pushedIn ? int(screen.right() + 1 - width - 16 * s) : pointToX - width / 2;
        QCOMPARE(t.window->position(), QPoint(expectedX, 60));
        QQuickItem *root = t.window->rootObject();
        QVERIFY(root->property("pickerShowHandle").toBool());
        // The handle's place is relative to the popover's left edge. For a button at 1890 and a
        // popover at 1404 it is 486; for a centred popover it is half the width.
        QCOMPARE(root->property("pickerPointToX").toInt(), pointToX - expectedX);
        QCOMPARE(t.text("projectTitle_"), t.list->model()->getProjectNameForProjectUID("GLOBAL INBOX", true));
        QTRY_VERIFY(t.window->isVisible());
        QVERIFY(t.window->isPopover());
        // One row alone takes the picture, as the others would write over the same file name.
        if (!pushedIn)
            QVERIFY(t.window->grabWindow().save(artefact("quick-add-popover.png")));
    }

    void aPopoverNearTheLeftEdgeStaysOnScreen()
    {
        const QRect screen(0, 0, 1920, 1080);
        // The pair is the popover's x and the handle's offset inside it. Centred on 900 with a
        // width of 500, these are 900 - 250 = 650 and 250.
        QCOMPARE(AIQuickAddInspector::popoverPlacement(900, 500, screen, 16), qMakePair(650, 250));
        // Centred it would reach 2150, so it stops at 1920 - 500 - 16 = 1404 and the handle moves
        // to 1900 - 1404 = 496.
        QCOMPARE(AIQuickAddInspector::popoverPlacement(1900, 500, screen, 16), qMakePair(1404, 496));
        // Centred it would begin at -150, so x becomes the distance of 16 and the handle sits at
        // 100 - 16 = 84.
        QCOMPARE(AIQuickAddInspector::popoverPlacement(100, 500, screen, 16), qMakePair(16, 84));
    }

    // Clicking another window hides the popover; the stand-alone window's
    // saved place stays as it was.
    void popoverHidesWhenItLosesTheActivation()
    {
        storeSettings({{"QuickAddInspector/x", 300}, {"QuickAddInspector/y", 200}});
        QuickAddTest t(AIQuickAddInspector::PopoverStyle);
        t.window->showForProject(QStringLiteral("GLOBAL INBOX"), true, 900, 60, true);
        QTRY_VERIFY(t.window->isVisible());
        // The popover has to be active first, since it is the loss of the activation that hides
        // it.
        t.window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(t.window.get()));
        t.other.show();
        t.other.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&t.other));
        QTRY_VERIFY(!t.window->isVisible());
        // The popover stood at y 60 and around 900, so an unchanged 300 and 200 show that its
        // hiding wrote nothing.
        QCOMPARE(rawSettings().value("QuickAddInspector/x").toInt(), 300);
        QCOMPARE(rawSettings().value("QuickAddInspector/y").toInt(), 200);
    }

    void emptyTitleAsksAndAddsNothing()
    {
        QuickAddTest t;
        // The cast holds only while the scripted service is the installed instance. It records
        // each request, so the test can read the dialog's texts without anyone pressing a button.
        auto *dialogs = static_cast<ScriptedDialogService *>(DialogService::instance());
        QSignalSpy added(t.window.get(), &AIQuickAddInspector::quickAddTask);
        t.setText("noteInput_", QStringLiteral("kept note"));
        t.window->quickAddTaskRequested(QString(), QStringLiteral("kept note"));
        QCOMPARE(added.count(), 0);
        QCOMPARE(dialogs->shownMessages.size(), 1);
        const MessageDialogRequest &shown = dialogs->shownMessages.first();
        QCOMPARE(shown.windowTitle, QStringLiteral("Empty Task Title"));
        QCOMPARE(shown.text, QStringLiteral("Empty Task Title"));
        QCOMPARE(shown.informativeText,
                 QStringLiteral("Please enter a task title. Quick Add will not create tasks with empty titles."));
        QCOMPARE(shown.detailedText, QString());
        QCOMPARE(shown.infoButton, QString());
        QCOMPARE(shown.cancelButton, QString());
        QCOMPARE(shown.confirmButton, QStringLiteral("Close"));
        // A refused task must not clear the inputs, or the user would lose the note while
        // correcting the title.
        QCOMPARE(t.text("noteInput_"), QStringLiteral("kept note"));

        // Spaces are a title.
        t.window->quickAddTaskRequested(QStringLiteral("  "), QString());
        QCOMPARE(added.count(), 1);
        // The title is the signal's second argument and arrives untrimmed.
        QCOMPARE(added.first().at(1).toString(), QStringLiteral("  "));
    }

    void dateChangesWhileLoadingAreIgnored()
    {
        QuickAddTest t;
        t.window->dateChanged(QStringLiteral("start_dt"), QStringLiteral("2026-03-01 08:00:00 +0000"));
        // loadItemStarting is emitted inside showForProject, so this change arrives in the middle
        // of loading. The date set before the load has to survive, and the one from 2030 must not
        // appear.
        QObject::connect(t.window.get(), &AIQuickAddInspector::loadItemStarting, t.window.get(), [&t] {
            t.window->dateChanged(QStringLiteral("start_dt"), QStringLiteral("2030-01-01 08:00:00 +0000"));
        });
        t.window->showForProject(QStringLiteral("P2"), false, 0, 0, false);
        QCOMPARE(t.window->pendingStartDate(), QStringLiteral("2026-03-01 08:00:00 +0000"));
        QCOMPARE(t.window->rootObject()->property("itemSQLDTS").toString(),
                 QStringLiteral("2026-03-01 08:00:00 +0000"));
        t.window->dateChanged(QStringLiteral("end_dt"), QStringLiteral("2026-03-02 08:00:00 +0000"), true);
        t.window->dateChanged(QStringLiteral("name"), QStringLiteral("ignored"));
        QCOMPARE(t.window->pendingEndDate(), QStringLiteral("2026-03-02 08:00:00 +0000"));
        // A field that is not one of the dates leaves the pending end date alone, yet its text
        // still reaches the document. The property therefore holds the last value passed on, which
        // need not be a date.
        QCOMPARE(t.window->rootObject()->property("itemSQLDTS").toString(), QStringLiteral("ignored"));
    }

    // The task gets both ticked contexts; the clear operation reports back
    // and leaves no placeholder link and no date for the next task.
    void quickTaskTakesItsTickedContexts()
    {
        QuickAddTest t;
        // The contexts must be in the database before the picker's model is built, or it would
        // have no rows for them.
        t.tasks.addContext(QStringLiteral("C2"), QStringLiteral("Errands"));
        t.tasks.addContext(QStringLiteral("C3"), QStringLiteral("Office"));
        t.window->showForProject(QStringLiteral("P2"), false, 0, 0, false);
        t.window->resetContextModelForSelector(QStringLiteral("contextPicker_"));
        auto *picker = qobject_cast<ContextModel *>(t.item("contextPicker_")->property("contextModel").value<QObject *>());
        QVERIFY(picker);
        QStringList rows;
        // Rows are looked up by UID, so the test does not depend on the order in which the model
        // lists its contexts.
        for (int row = 0; row < picker->rowCount(); ++row)
            rows << picker->index(row, ContextModel::UIDColumn).data(Qt::EditRole).toString();
        picker->switchSelectionOnItem(rows.indexOf(QStringLiteral("C1")));
        picker->switchSelectionOnItem(rows.indexOf(QStringLiteral("C3")));
        // Each tick is written to the database straight away, under the placeholder, because the
        // task has no UID yet.
        QCOMPARE(t.placeholderLinks(), 2);
        t.window->dateChanged(QStringLiteral("review_dt"), QStringLiteral("2026-03-05 09:00:00 +0000"));
        t.setText("titleInput_", QStringLiteral("Fix the roof"));
        t.setText("noteInput_", QStringLiteral("before winter"));

        // Emits the input's accepted signal, as the Return key does. The checks below read without
        // waiting, so the whole chain, from the request through the insert to the clear operation,
        // has to finish within this call.
        QMetaObject::invokeMethod(t.item("titleInput_"), "accepted");

        // The UID is made during the add, so the title is the way to find the task. value(0)
        // yields an empty string when there is no row, and the next check catches that.
        const QString uid = t.tasks.rows("select uid from aiitems where name='Fix the roof'").value(0);
        QVERIFY(!uid.isEmpty());
        QCOMPARE(t.tasks.taskField(uid, "aiprojects_uid").toString(), QStringLiteral("P2"));
        QCOMPARE(t.tasks.taskField(uid, "comment").toString(), QStringLiteral("before winter"));
        QCOMPARE(t.tasks.taskField(uid, "review_dt").toString(), QStringLiteral("2026-03-05 09:00:00 +0000"));
        QCOMPARE(t.contextsOf(uid), QStringLiteral("C1,C3"));
        QCOMPARE(t.placeholderLinks(), 0);
        QCOMPARE(t.text("titleInput_"), QString());
        QCOMPARE(t.window->pendingReviewDate(), QString());

        // A fresh picker model replaces the last one.
        QPointer<QObject> first = picker;
        t.window->filterDisplayContentBy(QStringLiteral("contextPicker_"), QString(), QStringLiteral("Off"));
        // An object released by deleteLater() lives until its event is handled, so these events
        // are delivered by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        auto *filtered = qobject_cast<ContextModel *>(t.item("contextPicker_")->property("contextModel").value<QObject *>());
        QVERIFY(filtered);
        // There is no result to compare: the call only has to return when the document has no
        // picker of that name.
        t.window->resetContextModelForSelector(QStringLiteral("noSuchPicker_"));
    }

    void listsAreClearedOnlyWhenReceived()
    {
        QuickAddTest t;
        t.setText("listInput_", QStringLiteral("one\ntwo"));
        // Each line becomes its own task, hence two rows. The input empties because the controller
        // received the list and reported back.
        t.window->quickAddRequested(QStringLiteral("one\ntwo"));
        QCOMPARE(t.tasks.count("select count(*) from aiitems where name in ('one', 'two')"), 2);
        QCOMPARE(t.text("listInput_"), QString());

        // The popover's list add has no receiver: the text stays.
        AIQuickAddInspector popover(AIQuickAddInspector::PopoverStyle);
        QObject::connect(&popover, &AIQuickAddInspector::quickAddTask, t.list, &AIActionDockWidget::addNewQuickTask);
        // item() searches the fixture's own window, so the popover's document is searched
        // directly.
        QObject *input = popover.rootObject()->findChild<QObject *>("listInput_");
        input->setProperty("text", QStringLiteral("three"));
        popover.quickAddRequested(QStringLiteral("three"));
        QCOMPARE(input->property("text").toString(), QStringLiteral("three"));
        QCOMPARE(t.tasks.count("select count(*) from aiitems where name = 'three'"), 0);
    }

private:
    // QSettings cannot be copied. Returning it by value works because the object is built directly
    // in the caller, so this has to stay a single return expression and not a named local.
    static QSettings rawSettings() { return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")); }
};

QTEST_MAIN(TestAIQuickAddInspector)
#include "tst_aiquickaddinspector.moc"
