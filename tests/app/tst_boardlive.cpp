// The kanban board in the real main window under Xvfb, with the real main
// window, list and scene controllers over a fixture database: the project's
// lanes stand side by side in the task area between the backlog and the
// add-list lane, a card dropped into another lane is stored there, and a
// picture of the board is kept under artefacts/board. The scene tests'
// lane and card documents stand in for the board's own. No by-name
// look-up of the scene controller may miss while the board is shown.

#include "app/fontsubstitutions.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "platform/documenttrace.h"
#include "tests/app/appfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/views/scenestage.h"
#include "views/dock/aiactiondockwidget.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QtTest>

namespace {
const QString kBoard = QStringLiteral("LIVE BOARD");

// Three lanes in order; three cards in the first, one in the second and
// one in the backlog.
bool addBoard()
{
    bool ok = execBound("insert into aiprojects (uid, name) values (?, ?)", {kBoard, "Live board"});
    const QStringList lanes{"Todo", "Doing", "Done"};
    for (int i = 0; ok && i < lanes.size(); ++i) {
        ok = execBound("insert into aikanbanstreams (uid, name, ASSOC_TYPE, ASSOC_TARGET, color, deleted_flag) "
                  "values (?, ?, 'P', ?, ?, 0)",
                  {"LANE-" + lanes.at(i), lanes.at(i), kBoard, i + 1})
            && execBound("insert into aikanbanstreamsorting (uid, ASSOC_TYPE, aikanbanstreams_uid, "
                    "aikanbanstreams_super_uid, ASSOC_TARGET, sorting) values (?, 'L', ?, '', ?, ?)",
                    {"L-" + lanes.at(i), "LANE-" + lanes.at(i), kBoard, i});
    }
    const QList<QStringList> cards{{"CARD-1", "LANE-Todo"}, {"CARD-2", "LANE-Todo"}, {"CARD-3", "LANE-Todo"},
                                   {"CARD-4", "LANE-Doing"}, {"CARD-5", ""}};
    for (int i = 0; ok && i < cards.size(); ++i) {
        const QString lane = cards.at(i).at(1);
        ok = execBound("insert into aiitems (uid, name, aiprojects_uid, kanban_uid) values (?, ?, ?, ?)",
                  {cards.at(i).at(0), "Card " + QString::number(i + 1), kBoard,
                   lane.isEmpty() ? QVariant(QVariant::String) : QVariant(lane)});
    }
    return ok;
}
}

class TestBoardLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void theBoardShowsInTheTaskArea()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addBoard());

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = shownContainer(harness);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        AIActionMapWidget *scene = harness.controller.sceneController();

        SceneTrace lookups;
        QVERIFY(showProjectList(harness, kBoard));
        scene->viewAsKanban();
        QTRY_COMPARE_WITH_TIMEOUT(scene->swimLanes().size(), 5, 5000);
        QStringList labels;
        for (const QQuickItem *lane : scene->swimLanes())
            labels << lane->property("label").toString();
        QCOMPARE(labels, QStringList({"Backlog", "Todo", "Doing", "Done", "Add List"}));

        // The lanes start at the task area's left edge, below its top.
        QQuickItem *taskArea = root->findChild<QQuickItem *>(QStringLiteral("mapScrollView"));
        QVERIFY(taskArea);
        const QRectF area = taskArea->mapRectToScene(QRectF(0, 0, taskArea->width(), taskArea->height()));
        const QQuickItem *backlog = scene->swimLanes().first();
        const QRectF first = backlog->mapRectToScene(QRectF(0, 0, backlog->width(), backlog->height()));
        QVERIFY2(area.contains(first.topLeft()), qPrintable(QStringLiteral("%1,%2 outside %3,%4 %5x%6")
                                                               .arg(first.x()).arg(first.y()).arg(area.x())
                                                               .arg(area.y()).arg(area.width()).arg(area.height())));
        QQuickItem *card = scene->nodeInSwimLaneForUID("LANE-Todo", "CARD-1");
        QVERIFY(card);
        QVERIFY(card->isVisible());
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("board.png"))));

        // Card 1 dropped into Doing above card 4, in board coordinates.
        const QQuickItem *doing = scene->kanbanSwimLaneForSwimLaneUID("LANE-Doing");
        auto *marker = new QQuickItem;
        marker->setParent(card);
        const QQuickItem *topBar = root->findChild<QQuickItem *>(QStringLiteral("mapExtTopBar"));
        QVERIFY(topBar);
        const int top = int(doing->y() + topBar->y() + topBar->height()) + scene->topMapInset() + 48;
        scene->dropItemOnKanban(int(doing->x() + doing->width() / 2) + scene->leftMapInset(), top, marker, "CARD-1",
                                kBoard);
        QTRY_COMPARE(scalar("select kanban_uid from aiitems where uid=?", {"CARD-1"}).toString(),
                     QStringLiteral("LANE-Doing"));
        QTRY_VERIFY(scene->nodeInSwimLaneForUID("LANE-Doing", "CARD-1"));
        QCOMPARE(scalar("select ASSOC_TARGET from aikanbanstreamsorting where ASSOC_TYPE='K' and "
                        "aikanbanstreams_uid=? and sorting=0",
                        {"LANE-Doing"})
                     .toString(),
                 QStringLiteral("CARD-1"));
        QTest::qWait(100);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("board-after-drop.png"))));
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }
};

QTEST_MAIN(TestBoardLive)
#include "tst_boardlive.moc"
