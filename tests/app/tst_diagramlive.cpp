// The nodes of the mind map and the work breakdown in the real main window
// under Xvfb, with the real controllers over a fixture database, the
// pointer driven through the window and the keys typed by xdotool: a node
// dragged by the pointer onto another shows the target highlight mid-drag
// and becomes that task's subtask with one change-log row; Escape mid-drag
// writes nothing; the expand button hides and shows the children; a double
// click, typed text and Return store the new name with its change-log row.
// The work breakdown shows its footers by default. Pictures are kept under
// artefacts/diagram; no by-name look-up of the scene controller may miss.

#include "tests/app/livefixture.h"
#include "tests/views/scenestage.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
const QString kProject = QStringLiteral("LIVE-DIAGRAM");

bool addTasks()
{
    bool ok = execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                        {kProject, QStringLiteral("Garden")});
    const QStringList names{QStringLiteral("Buy seeds"), QStringLiteral("Dig the beds"), QStringLiteral("Water"),
                            QStringLiteral("Fill the can")};
    for (int i = 0; ok && i < names.size(); ++i)
        ok = execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, super_uid) values (?, ?, ?, ?)"),
                       {QStringLiteral("NODE-%1").arg(i + 1), names.at(i), kProject,
                        i == 3 ? QStringLiteral("NODE-3") : QString()});
    return ok;
}

// The left part of an item in its window, away from the tags at its right.
QPoint leftPartOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 5, item->height() / 2)).toPoint();
}

QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Moves the held pointer in steps, as a hand does, so every step is a move.
void pointerAlong(QQuickWindow *window, QPoint from, QPoint to, int steps)
{
    for (int i = 1; i <= steps; ++i) {
        QTest::mouseMove(window, from + (to - from) * i / steps);
        QTest::qWait(20);
    }
}
}

class TestDiagramLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void diagramNodes_data()
    {
        QTest::addColumn<bool>("breakdown");
        QTest::addColumn<QString>("name");
        QTest::newRow("mind map") << false << QStringLiteral("mindmap");
        QTest::newRow("work breakdown") << true << QStringLiteral("wbs");
    }

    void diagramNodes()
    {
        QFETCH(bool, breakdown);
        QFETCH(QString, name);
        QVERIFY(startOnNewDatabase({{QStringLiteral("itemDefaultEditor"), 0}}));
        QVERIFY(addTasks());

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = shownContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        QVERIFY(focusWindow(window));
        AIActionMapWidget *scene = harness.controller.sceneController();
        QVERIFY(showProjectList(harness, kProject));
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(QStringLiteral("NODE-4")), 10000);
        if (breakdown)
            scene->viewAsWBS(1.0);
        else
            scene->viewAsMindMap(1.0);
        // The diagram's nodes carry a drag frame; the list's rows do not.
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(QStringLiteral("NODE-4"))
                                     && scene->nodeForUID(QStringLiteral("NODE-4"))
                                            ->findChild<QQuickItem *>(QStringLiteral("itemViewDragFrame")),
                                 10000);
        // The docked task inspector would cover the diagram's right part.
        scene->hideTaskInspector();
        QTest::qWait(300);
        SceneTrace lookups;

        QCOMPARE(part(node(scene, "NODE-1"), "taskFooterSection")->isVisible(), breakdown);
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("diagram-%1.png").arg(name))));

        escapeMidDragWritesNothing(scene);
        aNodeDroppedOnAnotherBecomesItsSubtask(scene, name);
        theExpandButtonHidesAndShowsTheChildren(scene);
        doubleClickTypeAndReturnStoresTheName(scene);

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

private:
    QQuickItem *node(AIActionMapWidget *scene, const char *uid)
    {
        QQuickItem *found = scene->nodeForUID(QLatin1String(uid));
        if (!found)
            qWarning("no node %s", uid);
        return found;
    }

    QQuickItem *part(QQuickItem *item, const char *name)
    {
        auto *found = item ? item->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
        if (!found)
            qWarning("no part %s", name);
        return found;
    }

    void aNodeDroppedOnAnotherBecomesItsSubtask(AIActionMapWidget *scene, const QString &name)
    {
        QQuickItem *dragged = node(scene, "NODE-1");
        QQuickItem *target = node(scene, "NODE-2");
        QVERIFY(dragged && target);
        const int changes = taskChangeRows(QStringLiteral("NODE-1"));
        QQuickWindow *window = dragged->window();
        const QPoint from = leftPartOf(dragged);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        pointerAlong(window, from, leftPartOf(target), 12);
        QTRY_VERIFY(dragged->property("inDragOperation").toBool());
        QTRY_VERIFY(target->property("showDragOverMarker").toBool());
        QVERIFY(part(target, "dragOverMarkerFrame")->isVisible());
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("diagram-%1-drag.png").arg(name))));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, leftPartOf(target));

        QTRY_COMPARE(taskColumn(QStringLiteral("super_uid"), QStringLiteral("NODE-1")), QStringLiteral("NODE-2"));
        QCOMPARE(taskChangeRows(QStringLiteral("NODE-1")), changes + 1);
    }

    void escapeMidDragWritesNothing(AIActionMapWidget *scene)
    {
        QQuickItem *dragged = node(scene, "NODE-2");
        QQuickItem *target = node(scene, "NODE-1");
        QVERIFY(dragged && target);
        const int changes = taskChangeRows(QStringLiteral("NODE-2"));
        QQuickWindow *window = dragged->window();
        const QPoint from = leftPartOf(dragged);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        pointerAlong(window, from, leftPartOf(target), 12);
        QTRY_VERIFY(dragged->property("inDragOperation").toBool());
        scene->keysEscapePressed();
        QTRY_VERIFY(!dragged->property("inDragOperation").toBool());
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, leftPartOf(target));
        QTest::qWait(200);
        QCOMPARE(taskColumn(QStringLiteral("super_uid"), QStringLiteral("NODE-2")), QString());
        QCOMPARE(taskChangeRows(QStringLiteral("NODE-2")), changes);
    }

    void theExpandButtonHidesAndShowsTheChildren(AIActionMapWidget *scene)
    {
        auto childShown = [&] {
            QQuickItem *child = scene->nodeForUID(QStringLiteral("NODE-4"));
            return child && child->isVisible();
        };
        QVERIFY(childShown());
        QTest::mouseClick(node(scene, "NODE-3")->window(), Qt::LeftButton, Qt::NoModifier,
                          centreOf(part(node(scene, "NODE-3"), "expandCollapseIndicator")));
        QTRY_VERIFY(!childShown());
        QTRY_VERIFY(node(scene, "NODE-3")->property("itemIsCollapsed").toBool());
        QTest::mouseClick(node(scene, "NODE-3")->window(), Qt::LeftButton, Qt::NoModifier,
                          centreOf(part(node(scene, "NODE-3"), "expandCollapseIndicator")));
        QTRY_VERIFY(childShown());
    }

    void doubleClickTypeAndReturnStoresTheName(AIActionMapWidget *scene)
    {
        // The unfold before rebuilds the map: wait until no rebuild replaces
        // the node under the pointer.
        QPointer<QQuickItem> shown;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                // Guarded: a rebuild during the wait frees the node.
                const QPointer<QQuickItem> before = node(scene, "NODE-3");
                QTest::qWait(200);
                shown = before;
                return before && node(scene, "NODE-3") == before.data();
            }(),
            10000);
        const int changes = taskChangeRows(QStringLiteral("NODE-3"));
        QTest::mouseDClick(shown->window(), Qt::LeftButton, Qt::NoModifier, leftPartOf(part(shown, "itemTitleInput")));
        QTRY_VERIFY(shown->property("isEditing").toBool());
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("End")}));
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                         QStringLiteral(" daily")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_COMPARE(taskColumn(QStringLiteral("name"), QStringLiteral("NODE-3")), QStringLiteral("Water daily"));
        QCOMPARE(taskChangeRows(QStringLiteral("NODE-3")), changes + 1);
    }
};

QTEST_MAIN(TestDiagramLive)
#include "tst_diagramlive.moc"
