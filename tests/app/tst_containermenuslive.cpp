// The container's menus in the real main window under Xvfb, with the real
// main window, list and scene controllers over a fixture database: the
// ribbon's sort menu, opened by a real click on "Auto Sort" and pointing at
// it, and the top bar's view style menu, opened by a real click on its
// button, open with the controller's rows, and real clicks on "Alphabet"
// and "Kanban" re-sort the project's tasks and turn its view into the
// board, which the top bar's button then names. Each menu is a white box
// in a dark border without a pointer, and the row under the real pointer
// shows the hover fill. A lane's menu opens with its colour row and writes
// nothing; a colour clicked in it is stored for the lane with one change-log
// row. A project named with markup shows in the scope menu as typed, and
// nothing fetches the picture it names. Pictures with the menus open are
// kept under artefacts/popovers. No by-name look-up of the scene
// controller may miss on the way. A menu opened the moment the window shows,
// before the pickers made after its first frame, opens; the list and field
// pickers are there after that frame, and the library counts that wait for
// it are then those of the database. The moment the window shows, the
// Inbox's rows have the list's width, the library trees hold their rows,
// and over the plain wallpaper the glass waits for the first frame.

#include "data/library/projectlistmodel.h"
#include "data/tasks/speciallists.h"
#include "tests/app/appfixture.h"
#include "tests/app/deckfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/support/standinserver.h"
#include "tests/views/scenestage.h"
#include "views/dock/aiactiondockwidget.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <functional>

namespace {

const UnsortedProject kProject{QStringLiteral("MENU PROJECT")};
const QString kBoard = QStringLiteral("LIVE-BOARD");
const QString kLane = QStringLiteral("LANE-Todo");

// A project with a lane of colour 1, shown as a board.
bool addBoard()
{
    return execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"), {kBoard, "Live board"})
        && execBound(QStringLiteral("insert into aikanbanstreams (uid, name, ASSOC_TYPE, ASSOC_TARGET, color, "
                                    "deleted_flag) values (?, 'Todo', 'P', ?, 1, 0)"),
                     {kLane, kBoard})
        && execBound(QStringLiteral("insert into aikanbanstreamsorting (uid, ASSOC_TYPE, aikanbanstreams_uid, "
                                    "aikanbanstreams_super_uid, ASSOC_TARGET, sorting) "
                                    "values ('L-Todo', 'L', ?, '', ?, 0)"),
                     {kLane, kBoard});
}

int laneChangeRows()
{
    return scalar(QStringLiteral("select count(*) from aisynclog where tablename='aikanbanstreams' and uid=?"), {kLane})
        .toInt();
}

bool dark(const QColor &colour)
{
    return colour.lightness() < 128;
}

// The frame's canvas reaches the screen a frame or more after it shows:
// its lower edge is white once it is drawn.
bool painted(QQuickWindow *window, QQuickItem *menu)
{
    const QPointF low(menu->width() / 2, menu->height() - 3);
    return QTest::qWaitFor([&] { return nearColour(pixelAt(window->grabWindow(), menu, low), Qt::white); }, 5000);
}

}

class TestContainerMenusLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void sortAndViewStyleMenus()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(kProject.add(QStringLiteral("Menu project")));
        MainWindowHarness harness(mainDocument());
        QQuickWindow *window = exposedWindow(harness);
        QVERIFY(window);
        AIActionMapWidget *scene = harness.controller.sceneController();
        AIActionDockWidget *list = harness.controller.listController();
        QQuickItem *root = mapLayoutItem(window);
        QVERIFY(scene && list && root);
        QTRY_VERIFY(namedItem(root, "sbrInspectorLoader_")->property("item").value<QQuickItem *>());
        SceneTrace lookups;
        list->reloadItemsBySelection(kProject.uid, ListKind::Project, 0, 0, QString(),
                                     AIActionMapWidget::KD_GroupingStyle_Ungrouped);
        QTRY_COMPARE(scene->currentProjectUID(), kProject.uid);
        QTRY_VERIFY_WITH_TIMEOUT(!kProject.topDown(scene).isEmpty(), 10000);
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())}));
        QTRY_VERIFY(window->isActive());
        const QStringList alphabetical{QStringLiteral("Apple"), QStringLiteral("Banana"), QStringLiteral("Cherry")};
        QVERIFY(kProject.topDown(scene) != alphabetical);

        // The ribbon's "Auto Sort" opens the sort menu, pointing at the
        // button's middle; it lists the controller's orders and "Alphabet"
        // re-sorts the project's tasks.
        QQuickItem *sortButton = namedItem(root, "ribbonButtonSortTasks");
        QVERIFY(sortButton && sortButton->isVisible());
        chooseFromMenu(window, root, [sortButton] { return clickOn(sortButton); }, "ribbonSortPicker",
                       "pickerForStringListRows_", 4, "menus-sort.png");
        if (QTest::currentTestFailed())
            return;
        const QPointF middle = sortButton->mapToItem(root, QPointF(sortButton->width() / 2, 0));
        QCOMPARE(namedItem(root, "ribbonSortPicker")->property("pointToX").toReal(), middle.x());
        QTRY_COMPARE(scene->itemSortOrder(), 4);
        QTRY_VERIFY_WITH_TIMEOUT(kProject.topDown(scene) == alphabetical, 10000);

        // A real click on the top bar's view style button opens its menu;
        // "Kanban" turns the list into the board and relabels the button.
        QQuickItem *styleButton = namedItem(root, "mapExtTopBarViewStyleButton_");
        QQuickItem *styleLabel = namedItem(root, "mapExtTopBarViewStyle_");
        QVERIFY(styleButton && styleButton->isVisible());
        QVERIFY(styleLabel->property("text").toString() != QLatin1String("Kanban"));
        chooseFromMenu(window, root, [styleButton] { return clickOn(styleButton); }, "actionBarViewStylePicker",
                       "pickerForActionListRows_", 3, "menus-viewstyle.png");
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(scene->mapStyle(), ViewStyle::Kanban, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!scene->swimLanes().isEmpty(), 10000);
        QTRY_COMPARE(styleLabel->property("text").toString(), QStringLiteral("Kanban"));
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("menus-kanban.png"))));

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    void menuAtOnceAndCountsAfterTheFirstFrame()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(kProject.add(QStringLiteral("Menu project")));
        QVERIFY(execBound(QStringLiteral("insert into aicontexts (uid, subject) values ('CTX', 'Calls')")));
        QVERIFY(execBound(QStringLiteral("update aiitems set completed_dt=? where uid=?"),
                          {QStringLiteral("2024-01-02 10:00:00"), kProject.taskUID(QStringLiteral("Apple"))}));
        QVERIFY(execBound(QStringLiteral("update aiitems set deleted_flag=1 where uid=?"),
                          {kProject.taskUID(QStringLiteral("Banana"))}));
        QVERIFY(execBound(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid) values (?, ?, 'CTX')"),
                          {QStringLiteral("LINK"), kProject.taskUID(QStringLiteral("Cherry"))}));
        MainWindowHarness harness(mainDocument());
        auto *shownWindow = qobject_cast<QQuickWindow *>(harness.root);
        QVERIFY(shownWindow);
        // The moment the start-up shows the window, before any frame.
        bool madeBefore = true;
        bool shown = false;
        QMetaObject::Connection opener = connect(shownWindow, &QWindow::visibleChanged, this, [&](bool visible) {
            QQuickItem *root = mapLayoutItem(shownWindow);
            if (!visible || !root)
                return;
            madeBefore = root->findChild<QQuickItem *>(QStringLiteral("actionBarViewStylePicker")) != nullptr
                         || root->findChild<QQuickItem *>(QStringLiteral("taskDurationPicker")) != nullptr;
            QMetaObject::invokeMethod(root, "showActionBarViewStylePicker");
            auto *picker = root->findChild<QQuickItem *>(QStringLiteral("actionBarViewStylePicker"));
            shown = picker && picker->isVisible();
        });
        QQuickWindow *window = exposedWindow(harness);
        disconnect(opener);
        QVERIFY(window);
        QVERIFY(!madeBefore);
        QVERIFY(shown);
        QQuickItem *root = mapLayoutItem(window);
        for (const char *name : {"ribbonSortPicker", "scopeBarPicker", "manageCloudPicker", "taskDurationPicker",
                                 "taskProjectPicker"})
            QVERIFY2(namedItem(root, name) && !namedItem(root, name)->isVisible(), name);

        AIActionMapWidget *scene = harness.controller.sceneController();
        QVERIFY(!scene->projectModel()->owesSlowCounts() && !scene->contextModel()->owesSlowCounts());
        const auto count = [](ProjectListModel *tree, const QString &uid) {
            const QModelIndex row = tree->indexForUID(uid);
            return row.sibling(row.row(), ProjectListModel::CountColumn).data().toString();
        };
        QCOMPARE(count(scene->projectModel(), SpecialLists::GlobalCompleted), QStringLiteral("1"));
        QCOMPARE(count(scene->projectModel(), SpecialLists::GlobalDeleted), QStringLiteral("1"));
        QCOMPARE(count(scene->contextModel(), QStringLiteral("CTX")), QStringLiteral("1"));
    }

    void firstViewAndLibraryTheMomentTheWindowShows()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addInboxTasks({QStringLiteral("INBOX-1"), QStringLiteral("INBOX-2")}));
        QVERIFY(kProject.add(QStringLiteral("Menu project")));
        MainWindowHarness harness(mainDocument());
        auto *shownWindow = qobject_cast<QQuickWindow *>(harness.root);
        QVERIFY(shownWindow);
        AIActionMapWidget *scene = harness.controller.sceneController();
        qreal rowWidth = -1;
        QString inboxCount;
        bool projectRow = false;
        bool loadOwed = true;
        bool glassHeldBack = false;
        bool blurShown = true;
        QMetaObject::Connection watcher = connect(shownWindow, &QWindow::visibleChanged, this, [&](bool visible) {
            QQuickItem *root = mapLayoutItem(shownWindow);
            QQuickItem *row = scene->nodeForUID(QStringLiteral("INBOX-1"));
            if (!visible || !root || !row)
                return;
            rowWidth = row->width();
            inboxCount = libraryCount(harness.controller, SpecialLists::GlobalInbox);
            projectRow = scene->projectModel()->indexForUID(kProject.uid).isValid();
            loadOwed = scene->focusModel()->owesLoad() || scene->projectModel()->owesLoad()
                       || scene->contextModel()->owesLoad();
            glassHeldBack = root->property("frozenGlassHeldBack").toBool();
            blurShown = namedItem(root, "mapExtRibbonBarBackgroundBlur_")->isVisible();
        });
        QQuickWindow *window = exposedWindow(harness);
        disconnect(watcher);
        QVERIFY(window);
        QQuickItem *row = scene->nodeForUID(QStringLiteral("INBOX-1"));
        QVERIFY(row);
        // Laid out at the window's size before it showed, not stretched
        // from nothing after its first frame.
        QVERIFY(rowWidth > 0);
        QCOMPARE(rowWidth, row->width());
        QCOMPARE(inboxCount, QStringLiteral("2"));
        QVERIFY(projectRow);
        QVERIFY(!loadOwed);
        QVERIFY(glassHeldBack);
        QVERIFY(!blurShown);
        QQuickItem *root = mapLayoutItem(window);
        QVERIFY(!root->property("frozenGlassHeldBack").toBool());
        QVERIFY(namedItem(root, "mapExtRibbonBarBackgroundBlur_")->isVisible());
    }

    // The lane's menu shows its colour row with the stored colour, and
    // opening it writes nothing; a swatch stores its colour for the lane
    // with one change-log row.
    void laneMenuWritesOnlyAChosenColour()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addBoard());
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        harness.controller.listController()->reloadItemsBySelection(kBoard, ListKind::Project, 0, 0, QString(),
                                                                    AIActionMapWidget::KD_GroupingStyle_Ungrouped);
        QTRY_COMPARE(scene->currentProjectUID(), kBoard);
        scene->viewAsKanban();
        QTRY_VERIFY_WITH_TIMEOUT(scene->kanbanSwimLaneForSwimLaneUID(kLane), 10000);
        SceneTrace lookups;
        const int changesBefore = laneChangeRows();

        scene->kanbanShowOptionsForSwimLane(kLane);
        QQuickItem *menu = namedItem(root, "swimlaneActionPicker");
        QTRY_VERIFY(menu->isVisible());
        QQuickItem *colours = nullptr;
        QTRY_VERIFY((colours = pickerRow(menu, "pickerForActionListRows_", 2)) != nullptr);
        QQuickItem *swatch = shownItem(colours, "colorBlock7");
        QVERIFY(swatch);
        QVERIFY(painted(window, menu));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("lane-menu.png"))));
        QCOMPARE(laneChangeRows(), changesBefore);
        QCOMPARE(scalar(QStringLiteral("select color from aikanbanstreams where uid = ?"), {kLane}).toInt(), 1);

        QVERIFY(clickOn(swatch));
        QTRY_COMPARE(scalar(QStringLiteral("select color from aikanbanstreams where uid = ?"), {kLane}).toInt(), 7);
        QVERIFY(!menu->isVisible());
        QCOMPARE(laneChangeRows(), changesBefore + 1);
        QCOMPARE(scene->kanbanSwimLaneForSwimLaneUID(kLane)->property("backgroundColorId").toInt(), 7);
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // A name that arrived by sync with markup in it is a name: the scope
    // menu shows it as typed and fetches no picture it names.
    void aNameWithMarkupShowsAsTyped()
    {
        StandInServer server;
        const QString name = QStringLiteral("<b>Plans</b> <img src=\"%1/p.png\"> &amp; more").arg(server.baseUrl());
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(execBound(QStringLiteral("insert into aiprojects (uid, name) values ('MARKUP', ?)"), {name}));
        QVERIFY(execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values ('MARKUP-1', "
                                         "'Plan it', 'MARKUP')")));
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        harness.controller.goToUID(QStringLiteral("INTERNAL REVIEW EVERYTHING"));
        QTRY_VERIFY_WITH_TIMEOUT((scene->setCurrentFilterSelector(0), scene->currentViewProjectNameList().contains(name)),
                                 10000);
        QVERIFY(QMetaObject::invokeMethod(namedItem(root, "mapExtScopeBar"), "showScopePicker"));
        QQuickItem *menu = namedItem(root, "scopeBarPicker");
        QTRY_VERIFY(menu->isVisible());
        const int index = scene->scopePickerList().indexOf(name);
        QVERIFY(index > 0);
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = pickerRow(menu, "pickerForStringListRows_", index)) != nullptr);
        QQuickItem *label = shownItem(row, "buttonLabelText");
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), name);
        QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(painted(window, menu));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("scope-menu-markup.png"))));
        QTest::qWait(200);
        QVERIFY2(server.log.isEmpty(), qPrintable(server.log.join(QLatin1String("\n"))));
    }

private:
    // A white box in a dark border, straight along the edge that a pointer
    // would break, here the top one at the anchor.
    void looksLikeAMenu(QQuickWindow *window, QQuickItem *picker, QQuickItem *row)
    {
        QVERIFY(painted(window, picker));
        const QImage shot = window->grabWindow();
        const qreal middle = picker->height() / 2;
        const QColor left = pixelAt(shot, picker, {0.5, middle});
        const QColor right = pixelAt(shot, picker, {picker->width() - 0.5, middle});
        QVERIFY2(dark(left) && dark(right), qPrintable(left.name() + QLatin1Char(' ') + right.name()));
        const QColor inside = pixelAt(shot, row, {row->width() - 2, row->height() / 2});
        QVERIFY2(nearColour(inside, Qt::white), qPrintable(inside.name()));
        const qreal anchor = picker->property("pointToX").toReal() - picker->x();
        const QColor top = pixelAt(shot, picker, {qBound(1.0, anchor, picker->width() - 1), 0.5});
        QVERIFY2(dark(top), qPrintable(top.name()));
    }

    // Opens the menu, keeps a picture of it open and clicks the row
    // through the X server; the menu closes.
    void chooseFromMenu(QQuickWindow *window, QQuickItem *root, const std::function<bool()> &open,
                        const char *pickerName, const char *rowsName, int row, const char *picture)
    {
        QVERIFY(open());
        QQuickItem *picker = namedItem(root, pickerName);
        QTRY_VERIFY(picker->isVisible());
        QVERIFY(namedItem(root, "pickerBackgroundOverlay")->isVisible());
        // The rows of a new list are made at the next layout.
        QQuickItem *chosen = nullptr;
        QTRY_VERIFY((chosen = pickerRow(picker, rowsName, row)) != nullptr);
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QLatin1String(picture))));
        looksLikeAMenu(window, picker, chosen);
        QQuickItem *button = shownItem(chosen, "_pickerButton");
        if (!button)
            button = chosen;
        // Clear of the label and of the scroll bar at the right end.
        const QPointF free(button->width() * 0.8, button->height() / 2);
        QVERIFY(pointerTo(button->mapToGlobal(free).toPoint()));
        QTRY_VERIFY(button->property("mouseOver").toBool());
        QVERIFY(nextFrame(window));
        const QImage hovered = window->grabWindow();
        QVERIFY(hovered.save(artefact(QString::fromLatin1(picture).replace(QLatin1String(".png"),
                                                                            QLatin1String("-hovered.png")))));
        const QColor fill = pixelAt(hovered, button, free);
        QVERIFY2(nearColour(fill, QColor(QStringLiteral("#3fa3ff"))), qPrintable(fill.name()));
        QVERIFY(clickOn(chosen));
        QTRY_VERIFY(!picker->isVisible());
    }
};

QTEST_MAIN(TestContainerMenusLive)
#include "tst_containermenuslive.moc"
