// The library rows and section headings in the real main window under
// Xvfb with the real controllers, on a library with a red-light project,
// a shared, a joined, a completed and an empty one. The three tabs are
// pictured at scale 1 and 1.5, light and dark, and the red light over the
// selection is read from the picture; a real double click, typing and
// Return store a project's name with one logged change and the row shows
// it, Escape or an unchanged name store nothing; the archives heading
// closes and opens its rows; on a platform that swipes, a real drag to the
// left shows an empty project's Delete button and a click on it deletes
// the project. Beside the deck, the test host of the older rows over the
// real focus tree takes drops from another program: a task onto the Inbox
// row moves into the Inbox and a file there becomes a task, while another
// row changes nothing; the same task drop onto a project row of the deck
// goes to the deck's own drop area alone. A task row's touch drag onto a
// project row, the deck's or the row view's own, moves the task there, and
// so does a selection of three tasks dragged there; a drop no rule of the
// deck's row takes is refused. Pictures are kept under artefacts/deckrows.

#include "tests/app/appfixture.h"
#include "tests/app/carrieddrag.h"
#include "tests/app/deckfixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/app/olderrowshost.h"
#include "tests/support/pointereventsender.h"
#include "tests/support/tracecapture.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// The row tests' library: a red-light project with a task, a project the
// user shares, one joined from another user, a completed one and an empty
// one; the first four are in this order by name.
const QString kRoof = QStringLiteral("DECK-R-1");
const QString kParty = QStringLiteral("DECK-R-2");
const QString kClub = QStringLiteral("DECK-R-3");
const QString kFlat = QStringLiteral("DECK-R-4");
const QString kEmpty = QStringLiteral("DECK-R-5");

bool addRowFixture()
{
    return execBound(QStringLiteral("insert into aiprojects (uid, name, status) values (?, 'Roof', '2')"), {kRoof})
           && execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values ('DECK-T-R', 'Tiles', ?)"),
                        {kRoof})
           && execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, 'Street party')"), {kParty})
           && execBound(QStringLiteral("insert into aisyncmembers (uid, accessuid, accesstype, deleted_flag) "
                                       "values ('DECK-M-1', ?, 'PROJECT', 0)"),
                        {kParty})
           && execBound(QStringLiteral("insert into aiprojects (uid, name, informonprogress, publish_flag) "
                                       "values (?, 'Club meeting', 'owner', '0')"),
                        {kClub})
           && execBound(QStringLiteral("insert into aisyncmembers (uid, accessuid, accesstype, deleted_flag) "
                                       "values ('DECK-M-2', ?, 'PROJECT;0', 0)"),
                        {kClub})
           && execBound(QStringLiteral("insert into aiprojects (uid, name, runstatus) values (?, 'Old flat', 3)"),
                        {kFlat})
           && execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, 'Wood shed')"), {kEmpty})
           && addContexts({QStringLiteral("Desk"), QStringLiteral("Phone")});
}

// The row tests' scales: the setting's index and the scale it gives.
void addRowScales()
{
    QTest::addColumn<int>("scaleIndex");
    QTest::addColumn<double>("scale");
    QTest::newRow("S1") << 0 << 1.0;
    QTest::newRow("S1.5") << 1 << 1.5;
}

int changeLogRows(const QString &uid)
{
    return scalar(QStringLiteral("select count(*) from aisynclog where tablename = 'aiprojects' and uid = ?"), {uid})
        .toInt();
}

QString storedName(const QString &uid)
{
    return scalar(QStringLiteral("select name from aiprojects where uid = ?"), {uid}).toString();
}

// A real double click at the middle of the item.
bool doubleClickOn(QQuickItem *item)
{
    const QPoint at = item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                    QString::number(at.y()), QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                    QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
}

bool typeKeys(const QString &text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
}

bool pressKey(const char *key)
{
    return xdotool({QStringLiteral("key"), QLatin1String(key)});
}

// The focus rows the older host's drops go to, and the task they move.
const QString kInbox = QStringLiteral("GLOBAL INBOX");
const QString kNextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const QString kTiles = QStringLiteral("DECK-T-R");

int inboxTasks()
{
    return scalar(QStringLiteral("select count(*) from aiitems where aiprojects_uid = ?"), {kInbox}).toInt();
}

QVariantMap outsideTaskDrag()
{
    return {{QStringLiteral("vantorelle/aiitems_id"), kTiles},
            {QStringLiteral("vantorelle/drag/source/aiprojects_uid"), kRoof}};
}

QPointF middleOf(QQuickItem *item)
{
    return QPointF(item->width() / 2, item->height() / 2);
}

// The red-light project's tasks once two more join Tiles.
const QStringList kRoofTasks{kTiles, QStringLiteral("DECK-T-R2"), QStringLiteral("DECK-T-R3")};

bool addRoofTasks()
{
    return execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, 'Gutter', ?), "
                                    "(?, 'Chimney', ?)"),
                     {kRoofTasks.at(1), kRoof, kRoofTasks.at(2), kRoof});
}

// A real click on the task's row, with a modifier held unless none is given.
bool clickTaskRow(QQuickItem *row, const QString &modifier = QString())
{
    return clickWithModifier(row->mapToGlobal(QPointF(row->width() / 2, qMin(row->height() / 2, 12.0))).toPoint(),
                             modifier);
}

}

class TestDeckRowsLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    // The three tabs of the row fixture at scale 1 and 1.5, light and dark,
    // pictured; the selected red-light row shows its hatch over the
    // selection colour.
    void rowLooks_data() { addRowScales(); }

    void rowLooks()
    {
        QFETCH(int, scaleIndex);
        QFETCH(double, scale);
        RowsWindow rows(settingsFor(scaleIndex, 1, kLightStyle));
        QVERIFY(rows.deck);
        QCOMPARE(rows.deck->property("pixelScaleFactor").toDouble(), scale);
        QVERIFY(projectsTab(rows.harness));
        // The same empty point of the selected row, on the red light and on
        // a row without one.
        auto selectedPixel = [&rows](const QString &uid) {
            QQuickItem *row = shownRow(rows.harness, rows.deck, uid);
            if (!row || !clickOn(row)
                || !QTest::qWaitFor([&rows, &uid] { return rows.deck->property("selectedUID").toString() == uid; },
                                    5000)
                || !nextFrame(window(rows.harness)))
                return QColor();
            return pixelAt(window(rows.harness)->grabWindow(), row, QPointF(row->width() - 60, 2));
        };
        const QColor plain = selectedPixel(kParty);
        const QColor red = selectedPixel(kRoof);
        QVERIFY(plain.isValid() && red.isValid());
        QVERIFY2(red.red() - plain.red() >= 8 && red.blue() < plain.blue(),
                 qPrintable(colourText(red) + " over " + colourText(plain)));

        const QString suffix = QStringLiteral("-s%1").arg(scale);
        const char *tabs[] = {"FOCUS", "PROJECT", "CONTEXT"};
        for (int style : {kLightStyle, kDarkStyle}) {
            PreferencesHandler::storeSetting(QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), style);
            rows.harness.controller.sceneController()->setLibraryUIStyle(style);
            QTRY_COMPARE(rows.deck->property("uiStyle").toInt(), style == kDarkStyle ? 1 : 0);
            for (const char *tab : tabs) {
                QMetaObject::invokeMethod(rows.deck, "changeTabBarSelection", Q_ARG(QVariant, QLatin1String(tab)));
                QVERIFY(nextFrame(window(rows.harness)));
                const QString name = QStringLiteral("rows-%1%2-%3.png")
                                         .arg(QString::fromLatin1(tab).toLower(), suffix,
                                              style == kDarkStyle ? QStringLiteral("dark") : QStringLiteral("light"));
                QVERIFY(window(rows.harness)->grabWindow().save(artefact(name)));
            }
        }
        QVERIFY2(rows.guard.isClean(), qPrintable(rows.warnings()));
    }

    // A real double click on a project row, typing and Return store the
    // name with one logged change, and the row shows it; Escape, and Return
    // on the name unchanged, store and log nothing.
    void renameByDoubleClick_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Return") << QStringLiteral("Attic") << QStringLiteral("Return") << QStringLiteral("Attic");
        QTest::newRow("Escape") << QStringLiteral("Attic") << QStringLiteral("Escape") << QStringLiteral("Roof");
        QTest::newRow("unchanged") << QString() << QStringLiteral("Return") << QStringLiteral("Roof");
    }

    void renameByDoubleClick()
    {
        QFETCH(QString, typed);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        RowsWindow rows(settingsFor(0, 1, kLightStyle));
        QVERIFY(rows.deck && projectsTab(rows.harness));
        const int logged = changeLogRows(kRoof);
        QQuickItem *row = shownRow(rows.harness, rows.deck, kRoof);
        QVERIFY(row);
        QVERIFY(doubleClickOn(row));
        QObject *view = row->property("cell").value<QObject *>()->property("item").value<QObject *>();
        QTRY_VERIFY(view->property("isEditing").toBool());
        QQuickItem *input = shownItem(row, "menu_item_title_edit_");
        QTRY_VERIFY(input->hasActiveFocus());
        QCOMPARE(input->property("selectedText").toString(), QStringLiteral("Roof"));
        if (!typed.isEmpty())
            QVERIFY(typeKeys(typed));
        QTRY_COMPARE(input->property("text").toString(), typed.isEmpty() ? QStringLiteral("Roof") : typed);
        QVERIFY(window(rows.harness)->grabWindow().save(artefact(QStringLiteral("rows-rename-%1.png")
                                                                         .arg(QString::fromLatin1(QTest::currentDataTag())))));
        QVERIFY(pressKey(qPrintable(key)));

        QTRY_COMPARE(storedName(kRoof), stored);
        QTest::qWait(300);
        QCOMPARE(changeLogRows(kRoof) - logged, stored == QLatin1String("Roof") ? 0 : 1);
        // The reload made the row anew; it shows what is stored.
        QTRY_VERIFY(shownRow(rows.harness, rows.deck, kRoof));
        QQuickItem *title = shownItem(shownRow(rows.harness, rows.deck, kRoof), "menu_item_title_");
        QTRY_COMPARE(title->property("text").toString(), stored);
        QVERIFY(title->isVisible());
        QVERIFY2(rows.guard.isClean(), qPrintable(rows.warnings()));
    }

    // A real click on the archives heading's button takes Completed and
    // Trash away; the next brings them back.
    void archivesHeaderHidesAndShowsItsRows()
    {
        RowsWindow rows(settingsFor(0, 1, kLightStyle));
        QVERIFY(rows.deck && projectsTab(rows.harness));
        auto *list = rows.deck->property("menuGridView").value<QQuickItem *>();
        const QStringList archived{QStringLiteral("COMPLETED"), QStringLiteral("TRASH")};
        auto headerButton = [&rows]() {
            QQuickItem *header = shownRow(rows.harness, rows.deck, QStringLiteral("INTERNAL ARCHIVES"));
            return header ? shownItem(header, "menu_item_expandcollapse_") : nullptr;
        };
        QVERIFY(libraryRowNames(list).contains(archived.first()));
        QVERIFY(headerButton() && clickOn(headerButton()));
        QTRY_VERIFY(!libraryRowNames(list).contains(archived.first()) && !libraryRowNames(list).contains(archived.last()));
        QVERIFY(nextFrame(window(rows.harness)));
        QVERIFY(window(rows.harness)->grabWindow().save(artefact(QStringLiteral("rows-archives-closed.png"))));
        QTRY_VERIFY(headerButton());
        QVERIFY(clickOn(headerButton()));
        QTRY_VERIFY(libraryRowNames(list).contains(archived.first()) && libraryRowNames(list).contains(archived.last()));
        QVERIFY2(rows.guard.isClean(), qPrintable(rows.warnings()));
    }

    // On a platform that swipes (not the desktop ones, which drag rows from
    // anywhere), a real drag of an empty project to the left beyond 100
    // scaled pixels shows its Delete button, and a click on it deletes the
    // project.
    void swipeDeletesAnEmptyProject_data() { addRowScales(); }

    void swipeDeletesAnEmptyProject()
    {
        QFETCH(int, scaleIndex);
        QFETCH(double, scale);
        qputenv("TOLLIBAR_PLATFORM_OS", "linux");
        RowsWindow rows(settingsFor(scaleIndex, 1, kLightStyle));
        qunsetenv("TOLLIBAR_PLATFORM_OS");
        QVERIFY(rows.deck && projectsTab(rows.harness));
        QQuickItem *row = shownRow(rows.harness, rows.deck, kEmpty);
        QVERIFY(row);
        // Left of the drag strip at the row's right end.
        const QPoint start = row->mapToGlobal(QPointF(row->width() - 60 * scale, row->height() / 2)).toPoint();
        QList<QPoint> moves;
        for (int dx = 5; dx <= int(110 * scale); dx += 5)
            moves << start - QPoint(dx, 0);
        QVERIFY(dragThrough(start, moves));
        QQuickItem *button = shownItem(row, "swipe_button_");
        QTRY_VERIFY(button->isVisible());
        QTRY_COMPARE(row->property("showRightAccessoryButton").toBool(), true);
        QVERIFY(nextFrame(window(rows.harness)));
        QVERIFY(window(rows.harness)->grabWindow().save(
            artefact(QStringLiteral("rows-swipe-delete-s%1.png").arg(scale))));
        QVERIFY(clickOn(button));
        QTRY_COMPARE(scalar(QStringLiteral("select count(*) from aiprojects where uid = ? "
                                           "and (deleted_flag is null or deleted_flag = 0)"),
                            {kEmpty})
                         .toInt(),
                     0);
        QTRY_VERIFY(!libraryRowNames(rows.deck->property("menuGridView").value<QQuickItem *>())
                         .contains(QStringLiteral("Wood shed")));
        QVERIFY2(rows.guard.isClean(), qPrintable(rows.warnings()));
    }

    // The older rows list the real focus tree: the headings' fill follows
    // the `level` the host publishes, every row shows its entry's name, and
    // a real click on a focus row or on a flat row's name opens that list.
    void olderRowsListTheFocusTree()
    {
        OlderRowsWindow rows;
        QVERIFY(rows.host);
        ProjectListModel *focus = rows.harness.controller.sceneController()->focusModel();
        const int nameRole = focus->roleNames().key("name");
        const int levelRole = focus->roleNames().key("level");
        int checked = 0;
        for (int index = 0; index < focus->rowCount(); ++index) {
            QQuickItem *heading = olderRow(rows.host, "headerList", index);
            QQuickItem *flat = olderRow(rows.host, "gridFocusList", index);
            QQuickItem *row = olderRow(rows.host, "focusList", index);
            if (!heading || !flat || !row)
                continue;
            const QModelIndex entry = focus->index(index, 0);
            const QString name = entry.data(nameRole).toString();
            const bool isHeading = entry.data(levelRole).toInt() == -2;
            QCOMPARE(heading->property("color").value<QColor>().name(QColor::HexArgb),
                     isHeading ? QStringLiteral("#33ffffff") : QStringLiteral("#00000000"));
            QCOMPARE(shownItem(heading, "menu_section_title_")->property("text").toString(), name);
            QCOMPARE(shownItem(flat, "menu_item_title_")->property("text").toString(), name);
            QCOMPARE(shownItem(row, "menu_item_title_")->property("text").toString(), name);
            ++checked;
        }
        QVERIFY(checked > 5);
        QVERIFY(window(rows.harness)->grabWindow().save(artefact(QStringLiteral("older-rows-focus-tree.png"))));

        AIActionMapWidget *scene = rows.harness.controller.sceneController();
        QVERIFY(clickOn(rows.focusRow(kNextSteps)));
        QTRY_COMPARE(scene->currentProjectUID(), kNextSteps);
        QQuickItem *flatInbox = olderRow(rows.host, "gridFocusList", focus->indexForUID(kInbox).row());
        QVERIFY(clickOn(shownItem(flatInbox, "menu_item_title_")));
        QTRY_COMPARE(scene->currentProjectUID(), kInbox);
        QVERIFY2(rows.guard.isClean(), qPrintable(rows.warnings()));
    }

    // Drops from another program, with no drag item, onto the older focus
    // rows beside the deck: the Inbox row moves the task into the Inbox
    // with one logged change and makes a task of the file; the Next Steps row
    // takes the task drop but changes nothing and refuses the file. Only
    // the Inbox row shows the drag-over marker.
    void olderRowsTakeOutsideDrops_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("file");
        QTest::newRow("task onto the Inbox") << kInbox << false;
        QTest::newRow("task onto Next Steps") << kNextSteps << false;
        QTest::newRow("file onto the Inbox") << kInbox << true;
        QTest::newRow("file onto Next Steps") << kNextSteps << true;
    }

    void olderRowsTakeOutsideDrops()
    {
        QFETCH(QString, target);
        QFETCH(bool, file);
        OlderRowsWindow rows;
        QVERIFY(rows.host);
        QQuickItem *row = rows.focusRow(target);
        QVERIFY(row);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Minutes of the board.txt"));
        QFile written(path);
        QVERIFY(written.open(QIODevice::WriteOnly) && written.write("minutes\n") > 0);
        written.close();
        const QVariantMap formats
            = file ? QVariantMap{{QStringLiteral("text/uri-list"), QUrl::fromLocalFile(path).toString() + "\r\n"}}
                   : outsideTaskDrag();
        const bool inbox = target == kInbox;
        const int inboxBefore = inboxTasks();
        const int logged = taskChangeRows(kTiles);

        PointerEventSender sender;
        QVERIFY(sender.dragEnter(row, middleOf(row).x(), middleOf(row).y(), formats));
        QVERIFY(sender.dragMove(row, middleOf(row).x(), middleOf(row).y()));
        QCOMPARE(row->property("showDragOverMarker").toBool(), inbox);
        QVERIFY(nextFrame(window(rows.harness)));
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        QVERIFY(window(rows.harness)->grabWindow().save(artefact(QStringLiteral("older-rows-%1.png").arg(tag))));
        QCOMPARE(sender.drop(row, middleOf(row).x(), middleOf(row).y()), !file || inbox);
        QCOMPARE(row->property("showDragOverMarker").toBool(), false);

        if (!inbox) {
            // Past the controller's delays for a move and a hand-off.
            QTest::qWait(600);
            QCOMPARE(taskColumn(QStringLiteral("aiprojects_uid"), kTiles), kRoof);
            QCOMPARE(taskChangeRows(kTiles), logged);
            QCOMPARE(inboxTasks(), inboxBefore);
        } else if (file) {
            QTRY_COMPARE(inboxTasks(), inboxBefore + 1);
            QVERIFY(scalar(QStringLiteral("select count(*) from aiitems where aiprojects_uid = ? and name like ?"),
                           {kInbox, QStringLiteral("%Minutes of the board%")})
                        .toInt()
                    == 1);
        } else {
            QTRY_COMPARE(taskColumn(QStringLiteral("aiprojects_uid"), kTiles), kInbox);
            QTRY_COMPARE(taskChangeRows(kTiles) - logged, 1);
        }
        QVERIFY2(rows.guard.isClean(), qPrintable(rows.warnings()));
    }

    // The same helper's task drop onto a project row of the deck moves the
    // task through the deck's own drop area; the row's drop target, which
    // that area covers, writes none of its lines.
    void deckRowKeepsAnOutsideTaskDrop()
    {
        OlderRowsWindow rows;
        QVERIFY(rows.host && projectsTab(rows.harness));
        QQuickItem *row = shownRow(rows.harness, rows.deck, kParty);
        QVERIFY(row);
        QStringList lines;
        {
            const TraceCapture capture;
            DocumentTrace::applyRules();
            PointerEventSender sender;
            QVERIFY(sender.dragAndDrop(row, middleOf(row), outsideTaskDrag()));
            QTRY_COMPARE(taskColumn(QStringLiteral("aiprojects_uid"), kTiles), kParty);
            lines = TraceCapture::messages();
        }
        DocumentTrace::applyRules();
        QVERIFY2(!lines.filter(QStringLiteral("gridItemDropArea_")).isEmpty(), qPrintable(lines.join('\n')));
        QCOMPARE(lines.filter(QStringLiteral("mapDropArea")), QStringList());
        QCOMPARE(lines.filter(QStringLiteral("DROP IS NOT RECOGNIZED")), QStringList());
        QVERIFY(window(rows.harness)->grabWindow().save(artefact(QStringLiteral("older-rows-beside-the-deck.png"))));
        QVERIFY2(rows.guard.isClean(), qPrintable(rows.warnings()));
    }

    // A task row in the touch style held and dragged through the X server
    // onto a project's library row, the deck's or the row view's own drop
    // target beside it: the task moves into that project with one logged
    // change.
    void touchDragOfATaskRowMovesItIntoAProject_data()
    {
        QTest::addColumn<bool>("ownTarget");
        QTest::newRow("the deck's row") << false;
        QTest::newRow("the row view's own drop target") << true;
    }

    void touchDragOfATaskRowMovesItIntoAProject()
    {
        QFETCH(bool, ownTarget);
        RowsWindow rows(settingsFor(0, 1, kLightStyle));
        QVERIFY(rows.deck && projectsTab(rows.harness));
        QVERIFY(showProjectList(rows.harness, kRoof));
        AIActionMapWidget *scene = rows.harness.controller.sceneController();
        QTRY_VERIFY(!scene->reloadIsRunning() && !scene->buildIsPending()
                    && scene->nodeForIndex(scene->model()->indexForUID(kTiles, QString())));
        QQuickItem *task = scene->nodeForIndex(scene->model()->indexForUID(kTiles, QString()));
        task->setProperty("mobileDragStyle", true);
        QQuickItem *target = shownRow(rows.harness, rows.deck, kEmpty);
        if (ownTarget) {
            // Over the deck at the task's height: the drag goes sideways,
            // which the list does not take for a scroll.
            target = placeOlderRowsHost(rows.harness.engine, window(rows.harness),
                                        QUrl::fromLocalFile(QStringLiteral(TEST_QML_DIR "/LibraryProjectRowHost.qml")),
                                        QPointF(rows.deck->mapToScene(QPointF(0, 0)).x() + 20,
                                                task->mapToScene(QPointF(0, 0)).y()));
            QVERIFY(target);
            target->setProperty("uid", kEmpty);
            target->setProperty("name", QStringLiteral("Wood shed"));
        }
        QVERIFY(target);
        QVERIFY(nextFrame(window(rows.harness)));
        const int logged = taskChangeRows(kTiles);
        const QPoint from = task->mapToGlobal(QPointF(task->width() / 2, task->height() / 2)).toPoint();
        const QPoint to = target->mapToGlobal(middleOf(target)).toPoint();
        QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(from.x()),
                         QString::number(from.y()), QStringLiteral("mousedown"), QStringLiteral("1")}));
        QTRY_VERIFY(task->property("inLongPressOperation").toBool());
        for (int step = 1; step <= 20; ++step) {
            const QPoint at = from + (to - from) * step / 20;
            QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                             QString::number(at.y())}));
            QTest::qWait(40);
        }
        QTRY_VERIFY(task->property("inDragOperation").toBool());
        QVERIFY(nextFrame(window(rows.harness)));
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        QVERIFY(window(rows.harness)->grabWindow().save(artefact(QStringLiteral("rows-touch-drag-%1.png").arg(tag))));
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));

        QTRY_COMPARE(taskColumn(QStringLiteral("aiprojects_uid"), kTiles), kEmpty);
        // Past the controller's delays for a move and its reload.
        QTest::qWait(300);
        QCOMPARE(taskChangeRows(kTiles) - logged, 1);
        QVERIFY2(rows.guard.isClean(), qPrintable(rows.warnings()));
    }

    // The red-light project's three tasks selected by real clicks and
    // dragged by one of their rows onto another project's library row, the
    // deck's or the row view's own drop target: the drop is taken, each task
    // moves there with one logged change, and each list the move touched is
    // counted again once, the destination last.
    void aSelectionDroppedOnAProjectRowMovesThere_data()
    {
        QTest::addColumn<bool>("ownTarget");
        QTest::newRow("the deck's row") << false;
        QTest::newRow("the row view's own drop target") << true;
    }

    void aSelectionDroppedOnAProjectRowMovesThere()
    {
        QFETCH(bool, ownTarget);
        RowsWindow rows(settingsFor(0, 1, kLightStyle), addRoofTasks);
        QVERIFY(rows.deck && projectsTab(rows.harness) && focusWindow(window(rows.harness)));
        QVERIFY(showProjectList(rows.harness, kRoof));
        AIActionMapWidget *scene = rows.harness.controller.sceneController();
        QTRY_VERIFY(!scene->reloadIsRunning() && !scene->buildIsPending()
                    && std::all_of(kRoofTasks.cbegin(), kRoofTasks.cend(),
                                   [scene](const QString &uid) { return scene->nodeForUID(uid); }));
        QVERIFY(nextFrame(window(rows.harness)));
        QVERIFY(clickTaskRow(scene->nodeForUID(kRoofTasks.first())));
        QTRY_COMPARE(scene->currentUID(), kRoofTasks.first());
        for (const QString &uid : kRoofTasks.mid(1))
            QVERIFY(clickTaskRow(scene->nodeForUID(uid), QStringLiteral("ctrl")));
        QTRY_COMPARE(scene->selectionCount(), 3);

        QQuickItem *target = shownRow(rows.harness, rows.deck, kEmpty);
        if (ownTarget) {
            target = placeOlderRowsHost(rows.harness.engine, window(rows.harness),
                                        QUrl::fromLocalFile(QStringLiteral(TEST_QML_DIR "/LibraryProjectRowHost.qml")),
                                        rows.deck->mapToScene(QPointF(10, rows.deck->height() / 2)));
            QVERIFY(target);
            target->setProperty("uid", kEmpty);
            target->setProperty("name", QStringLiteral("Wood shed"));
        }
        QVERIFY(target && nextFrame(window(rows.harness)));
        QHash<QString, int> logged;
        for (const QString &uid : kRoofTasks)
            logged.insert(uid, taskChangeRows(uid));
        QSignalSpy counted(scene,
                           qOverload<const QString &, const QString &>(&AIActionMapWidget::itemCountInListChanged));
        bool carried = false;
        bool taken = false;
        DragStarter::setInstance(new CarriedDrag([&](const QVariantMap &formats) {
            carried = true;
            const QPointF at = middleOf(target);
            PointerEventSender sender;
            taken = sender.dragEnter(target, at.x(), at.y(), formats) && sender.dragMove(target, at.x(), at.y() + 2)
                    && sender.drop(target, at.x(), at.y() + 2);
            return taken;
        }));
        QQuickItem *dragged = scene->nodeForUID(kRoofTasks.last());
        const QPointF grip(dragged->width() * 0.6, dragged->height() / 2);
        QVERIFY(pressAndPullDown(dragged->mapToGlobal(grip).toPoint()));
        QTRY_VERIFY(carried);
        QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        DragStarter::setInstance(nullptr);

        QVERIFY(taken);
        for (const QString &uid : kRoofTasks) {
            QTRY_COMPARE(taskColumn(QStringLiteral("aiprojects_uid"), uid), kEmpty);
            QCOMPARE(taskChangeRows(uid) - logged.value(uid), 1);
        }
        // Past the controller's delays for a move and its reload.
        QTest::qWait(300);
        QStringList lists;
        for (const QList<QVariant> &count : qAsConst(counted))
            lists << count.at(1).toString();
        QCOMPARE(lists, (QStringList{kRoof, kEmpty}));
        QVERIFY2(rows.guard.isClean(), qPrintable(rows.warnings()));
    }

    // Drops from another program that no rule of the deck's row takes are
    // refused and change nothing: text onto a project, and a selection onto
    // Completed, which takes no tasks.
    void aDropNoRuleTakesIsRefused_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QVariantMap>("formats");
        QTest::newRow("text onto a project")
            << kParty << QVariantMap{{QStringLiteral("text/plain"), QStringLiteral("x")}};
        QTest::newRow("a selection onto Completed")
            << QStringLiteral("GLOBAL COMPLETED")
            << QVariantMap{{QStringLiteral("kd-uidcount"), QStringLiteral("1")}, {QStringLiteral("kd-uid-0"), kTiles}};
    }

    void aDropNoRuleTakesIsRefused()
    {
        QFETCH(QString, target);
        QFETCH(QVariantMap, formats);
        RowsWindow rows(settingsFor(0, 1, kLightStyle));
        QVERIFY(rows.deck && projectsTab(rows.harness));
        QQuickItem *row = shownRow(rows.harness, rows.deck, target);
        QVERIFY(row);
        const int logged = taskChangeRows(kTiles);
        const int tasks = scalar(QStringLiteral("select count(*) from aiitems")).toInt();
        PointerEventSender sender;
        QVERIFY(!sender.dragAndDrop(row, middleOf(row), formats));
        // Past the controller's delays for a move and a hand-off.
        QTest::qWait(600);
        QCOMPARE(taskColumn(QStringLiteral("aiprojects_uid"), kTiles), kRoof);
        QCOMPARE(taskChangeRows(kTiles), logged);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiitems")).toInt(), tasks);
        QVERIFY2(rows.guard.isClean(), qPrintable(rows.warnings()));
    }

private:
    // The real window on the row fixture, and what fill adds to it.
    struct RowsWindow : DeckWindow
    {
        explicit RowsWindow(const QVariantMap &settings, bool (*fill)() = nullptr)
            : DeckWindow(startOnNewDatabase(settings) && addRowFixture() && (!fill || fill()), shownDeck)
        {
        }
    };

    // The row fixture's window with the older rows' host at the deck's
    // right, over the real focus tree.
    struct OlderRowsWindow : RowsWindow
    {
        QQuickItem *host = nullptr;

        OlderRowsWindow()
            : RowsWindow(settingsFor(0, 1, kLightStyle))
        {
            if (!deck)
                return;
            host = placeOlderRowsHost(harness.engine, window(harness),
                                      QUrl::fromLocalFile(QStringLiteral(TEST_QML_DIR "/OlderLibraryRowsHost.qml")),
                                      deck->mapToScene(QPointF(deck->width(), 0)));
            if (host && !nextFrame(window(harness)))
                host = nullptr;
        }

        // The focus row of the uid, as laid out.
        QQuickItem *focusRow(const QString &uid)
        {
            const QModelIndex index = harness.controller.sceneController()->focusModel()->indexForUID(uid);
            return index.isValid() ? olderRow(host, "focusList", index.row()) : nullptr;
        }
    };
};

QTEST_MAIN(TestDeckRowsLive)
#include "tst_deckrowslive.moc"
