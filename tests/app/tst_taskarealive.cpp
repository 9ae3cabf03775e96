// The task area's pointer input in the real main window under Xvfb, with
// the real main window, list and scene controllers over a fixture
// database: a task of another project dropped on a project's list moves
// into that project with its change-log row, a local file dropped from
// another program becomes a task of the list, and real double clicks on
// empty space redraw the list at 70 % and back at 100 %. Pictures during a
// drag and at 70 % are kept under artefacts/taskarea. No by-name look-up of
// the scene controller may miss.

#include "tests/app/livefixture.h"
#include "tests/support/pointereventsender.h"
#include "tests/views/scenestage.h"

#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The two project uids the tests run on. The first one starts with two tasks and is the list on
// screen, the second starts with one task, which the drop takes away.
const QString kShown = QStringLiteral("LIVE-SHOWN");
const QString kOther = QStringLiteral("LIVE-OTHER");

// Fills the fresh database with both projects and the tasks named "Live task 1" to "Live task 3".
// The loop condition carries `ok`, so the first insert that fails ends the filling and its false
// reaches the caller.
bool addProjects()
{
    bool ok = execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?), (?, ?)"),
                        {kShown, QStringLiteral("Shown project"), kOther, QStringLiteral("Other project")});
    const QList<QStringList> tasks{{"SHOWN-1", kShown}, {"SHOWN-2", kShown}, {"OTHER-1", kOther}};
    for (int i = 0; ok && i < tasks.size(); ++i)
        ok = execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                       {tasks.at(i).at(0), QStringLiteral("Live task ") + QString::number(i + 1), tasks.at(i).at(1)});
    return ok;
}

int tasksOf(const QString &project)
{
    return scalar(QStringLiteral("select count(*) from aiitems where aiprojects_uid=?"), {project}).toInt();
}

// Callers compare this count before and after an action, so a test depends on its growth and not
// on an exact number of log rows.
int changeRowsFor(const QString &uid)
{
    return scalar(QStringLiteral("select count(*) from aisynclog where tablename='aiitems' and uid=?"), {uid})
        .toInt();
}

// A point of empty space in the task area, in the map container's
// coordinates: below the rows, in the visible part.
QPointF emptySpace(AIActionMapWidget *scene, QQuickItem *map, QQuickItem *scrollView)
{
    // Each row's lower edge is mapped into the container before comparing, since rows may sit in
    // different parents and be scaled. With no rows the value stays 0 and the point is measured
    // from the container's top.
    qreal bottom = 0;
    for (QQuickItem *node : scene->nodes())
        bottom = qMax(bottom, node->mapRectToItem(map, QRectF(0, 0, node->width(), node->height())).bottom());
    const QRectF visible = scrollView->mapRectToItem(map, QRectF(0, 0, scrollView->width(), scrollView->height()));
    // With rows ending at 200 and the visible part at 700 this gives 260. With rows ending at 600
    // the lower limit wins and gives 620. The point is below the rows only while they end higher
    // than 80 above the visible edge, so the fixture list must stay short.
    return QPointF(visible.left() + visible.width() / 3, qMin(bottom + 60, visible.bottom() - 80));
}

// Moves the real pointer, so the item's point is turned into whole screen pixels first. The move
// waits until the pointer has arrived, then two clicks follow 60 ms apart, close enough to count
// as one double click.
bool doubleClickAt(QQuickItem *item, QPointF at)
{
    const QPoint global = item->mapToGlobal(at).toPoint();
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                    QString::number(global.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
                    QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("1")});
}
}

// Only the private slots are run by Qt Test. The plain private methods below are steps called by
// the one test, and they share its window and database.
class TestTaskAreaLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    // The order of the three steps matters: the file step expects the task moved in by the first
    // one, and the zoom step starts from an unscaled list. A failed check inside a step returns
    // from that step only, so the following steps still run.
    void dropsAndZoomOnTheShownList()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addProjects());

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = shownContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();
        QVERIFY(showProjectList(harness, kShown));
        // SHOWN-2 is the row the first step drops on, so nothing goes on until the list has built
        // it.
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(QStringLiteral("SHOWN-2")), 10000);

        // Lives through all three steps, so the misses read at the end cover the drops and the
        // zoom as well.
        SceneTrace lookups;
        QQuickItem *map = namedItem(root, "mapContainer");
        QQuickItem *dropArea = namedItem(root, "mapDropArea");
        QQuickItem *scrollView = namedItem(root, "mapScrollView");
        QVERIFY(map && dropArea && scrollView);
        QVERIFY(dropArea->isVisible());

        taskOfAnotherProjectMovesIn(window, scene, map, dropArea);
        localFileBecomesATask(scene, map, dropArea, scrollView);
        doubleClicksToggleTheZoom(window, root, scene, map, scrollView);

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

private:
    // Dropped onto a row of the list, as the row decides the project.
    void taskOfAnotherProjectMovesIn(QQuickWindow *window, AIActionMapWidget *scene, QQuickItem *map,
                                     QQuickItem *dropArea)
    {
        QQuickItem *row = scene->nodeForUID(QStringLiteral("SHOWN-2"));
        const QPointF at = row->mapToItem(map, QPointF(row->width() / 2, row->height() / 2));
        // The dragged data names the task and the project it comes from, under the keys a drag
        // inside the program is expected to carry.
        const QVariantMap task{{QStringLiteral("vantorelle/aiitems_id"), QStringLiteral("OTHER-1")},
                               {QStringLiteral("vantorelle/drag/source/aiprojects_uid"), kOther}};
        const int changesBefore = changeRowsFor(QStringLiteral("OTHER-1"));
        PointerEventSender sender;
        QVERIFY(sender.dragEnter(dropArea, at.x(), at.y(), task));
        // A move away by 20 and back gives the drop area real movement, and the last move ends
        // exactly where the drop happens.
        QVERIFY(sender.dragMove(dropArea, at.x(), at.y() - 20));
        QVERIFY(sender.dragMove(dropArea, at.x(), at.y()));
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("taskarea-during-drag.png"))));
        QVERIFY(sender.drop(dropArea, at.x(), at.y()));

        // The result is polled because it may arrive after the drop call has returned. Project,
        // change-log row and list row are waited for one after the other.
        QTRY_COMPARE(scalar(QStringLiteral("select aiprojects_uid from aiitems where uid=?"), {"OTHER-1"}).toString(),
                     kShown);
        QTRY_VERIFY(changeRowsFor(QStringLiteral("OTHER-1")) > changesBefore);
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(QStringLiteral("OTHER-1")), 5000);
        // The other project had a single task, so zero here shows that the task was moved and not
        // copied.
        QCOMPARE(tasksOf(kOther), 0);
    }

    void localFileBecomesATask(AIActionMapWidget *scene, QQuickItem *map, QQuickItem *dropArea,
                               QQuickItem *scrollView)
    {
        // The folder is deleted with this object, so it has to live until the new task has been
        // found.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Quarterly report.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("numbers\n");
        file.close();
        // Normally 3 at this point, the two first tasks and the one moved in before, so the drop
        // must lead to 4.
        const int before = tasksOf(kShown);
        const QPointF at = emptySpace(scene, map, scrollView);
        PointerEventSender sender;
        QVERIFY(sender.dragAndDrop(dropArea, at,
                                   {{QStringLiteral("text/uri-list"),
                                     QUrl::fromLocalFile(path).toString() + QStringLiteral("\r\n")}}));
        QTRY_COMPARE(tasksOf(kShown), before + 1);
        // Leaves out the three known uids, so the one name left belongs to the new task, whose uid
        // the test can't know beforehand.
        QVERIFY(scalar(QStringLiteral("select name from aiitems where aiprojects_uid=? and uid not like 'SHOWN-%' "
                                      "and uid<>'OTHER-1'"),
                       {kShown})
                    .toString()
                    .contains(QStringLiteral("Quarterly report")));
    }

    void doubleClicksToggleTheZoom(QQuickWindow *window, QQuickItem *root, AIActionMapWidget *scene,
                                   QQuickItem *map, QQuickItem *scrollView)
    {
        // A double click toggles, so 0.7 can be expected next only if the list starts at exactly
        // 1.0.
        QCOMPARE(scene->scaleFactor(), 1.0);
        QQuickItem *label = namedItem(root, "floatingZoomButtonLabel_");
        QVERIFY(label);
        redrawnAfterDoubleClick(root, scene, map, scrollView, 0.7);
        QCOMPARE(label->property("text").toString(), QStringLiteral("70%"));
        QVERIFY(label->isVisible());
        // Gives the window time to paint the new rows before the picture is taken.
        QTest::qWait(150);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("taskarea-70.png"))));

        redrawnAfterDoubleClick(root, scene, map, scrollView, 1.0);
        QCOMPARE(label->property("text").toString(), QStringLiteral("100%"));
    }

    // The list is built again, its rows new, at the factor the scene
    // controller holds.
    void redrawnAfterDoubleClick(QQuickItem *root, AIActionMapWidget *scene, QQuickItem *map,
                                 QQuickItem *scrollView, double factor)
    {
        // A guarded pointer turns null when the old row is deleted. A new row built at the same
        // address is therefore not mistaken for the old one in the last check.
        QPointer<QQuickItem> before = scene->nodeForUID(QStringLiteral("SHOWN-1"));
        QVERIFY(before);
        // The empty point is worked out anew on every call, since the rows end at a different
        // height after a change of scale.
        QVERIFY(doubleClickAt(map, emptySpace(scene, map, scrollView)));
        QTRY_COMPARE(scene->scaleFactor(), factor);
        QTRY_COMPARE(root->property("uiScaleFactor").toDouble(), factor);
        // The row may be absent for a moment while the list is rebuilt, so the check asks first
        // that it exists and then that it is another object.
        QTRY_VERIFY(scene->nodeForUID(QStringLiteral("SHOWN-1"))
                    && scene->nodeForUID(QStringLiteral("SHOWN-1")) != before.data());
    }
};

QTEST_MAIN(TestTaskAreaLive)
#include "tst_taskarealive.moc"
