// The kanban board on the heavy user's database (bench/heavydb.h, 50,000
// tasks) with one more project of four lanes of 500 open cards each, all
// in their stored order, shown by the program's own cards in the stub
// window and lanes: the whole board's rebuild (2,000 cards; budget 500 ms,
// as for any scene build), also until its first frame is drawn (budget
// 500 ms); a card dropped from one 500-card lane into the middle of
// another (about 1,000 order rows deleted and written again with their
// change-log rows; budget 100 ms), also until the rebuilt board is drawn
// (a figure); the card layout of one pointer move of a card drag over a
// 500-card lane (budget 2 ms), and one real drag step: a pointer move
// over the card's held drag until the gap is laid out and the frame drawn
// (budget 16 ms); and the lanes laid out around the gap of one pointer
// move of a lane drag (budget 16 ms).

#include "bench/boardstage.h"
#include "bench/eventwait.h"
#include "bench/heavylists.h"
#include "data/tasks/actionmodel.h"
#include "tests/views/scenestage.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStyleHints>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
const QString kBoard = QStringLiteral("BENCH BOARD");
const int kLanes = 4;
const int kCardsPerLane = 500;
// The seed of the other heavy-user benchmarks.

QString laneUID(int lane)
{
    return QStringLiteral("BENCH LANE %1").arg(lane);
}

bool addBoard(QSqlDatabase db)
{
    if (!db.transaction())
        return false;
    bool ok = BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                  {kBoard, QStringLiteral("Board")});
    for (int lane = 0; ok && lane < kLanes; ++lane) {
        const QString uid = laneUID(lane);
        ok = BenchDatabase::exec(db, QStringLiteral("insert into aikanbanstreams (uid, name, ASSOC_TYPE, ASSOC_TARGET, "
                                                    "deleted_flag) values (?, ?, 'P', ?, 0)"),
                                 {uid, uid, kBoard})
            && BenchDatabase::exec(db, QStringLiteral("insert into aikanbanstreamsorting (uid, ASSOC_TYPE, "
                                                      "aikanbanstreams_uid, aikanbanstreams_super_uid, ASSOC_TARGET, "
                                                      "sorting) values (?, 'L', ?, '', ?, ?)"),
                                   {uid + QStringLiteral(" L"), uid, kBoard, lane});
        for (int card = 0; ok && card < kCardsPerLane; ++card) {
            const QString task = QStringLiteral("BENCH CARD %1-%2").arg(lane).arg(card);
            ok = BenchDatabase::addTask(db, task, kBoard, QString())
                && BenchDatabase::exec(db, QStringLiteral("update aiitems set kanban_uid=? where uid=?"), {uid, task})
                && BenchDatabase::exec(db, QStringLiteral("insert into aikanbanstreamsorting (uid, ASSOC_TYPE, "
                                                          "aikanbanstreams_uid, aikanbanstreams_super_uid, "
                                                          "ASSOC_TARGET, sorting) values (?, 'K', ?, '', ?, ?)"),
                                       {task + QStringLiteral(" K"), uid, task, card});
        }
    }
    return ok ? db.commit() : (db.rollback(), false);
}

bool fill(QSqlDatabase db)
{
    return HeavyLists::fillHeavyUser(db) && addBoard(db);
}

QSqlDatabase boardDatabase()
{
    return BenchDatabase::master(QStringLiteral("heavyboard.tdb"), fill);
}

ActionModel *boardList()
{
    static const std::unique_ptr<ActionModel> model = BoardStage::taskList(boardDatabase(), kBoard);
    return model.get();
}

std::unique_ptr<SceneStage> boardStage()
{
    return BoardStage::shown(kBoard, boardList());
}

// The board's cards in their lanes and order, and the change log, as
// stored when made; put back (and the list read again) when it goes, so
// the drops of one run leave the next the board they found.
class StoredBoard
{
public:
    StoredBoard()
    {
        m_logEnd = lastId(QStringLiteral("select coalesce(max(id), 0) from aisynclog"));
        m_dispatchEnd = lastId(QStringLiteral("select coalesce(max(id), 0) from aisyncdispatch"));
        exec(QStringLiteral("drop table if exists temp.stored_board_orders"));
        exec(QStringLiteral("drop table if exists temp.stored_board_cards"));
        exec(QStringLiteral("create temp table stored_board_orders as select * from aikanbanstreamsorting where "
                            "ASSOC_TYPE='K' and ASSOC_TARGET in (select uid from aiitems where aiprojects_uid=?)"),
             {kBoard});
        exec(QStringLiteral("create temp table stored_board_cards as select uid, kanban_uid from aiitems "
                            "where aiprojects_uid=?"),
             {kBoard});
    }

    ~StoredBoard()
    {
        QSqlDatabase db = boardDatabase();
        db.transaction();
        exec(QStringLiteral("delete from aikanbanstreamsorting where ASSOC_TYPE='K' and ASSOC_TARGET in "
                            "(select uid from aiitems where aiprojects_uid=?)"),
             {kBoard});
        exec(QStringLiteral("insert into aikanbanstreamsorting select * from temp.stored_board_orders"));
        exec(QStringLiteral("update aiitems set kanban_uid=(select c.kanban_uid from temp.stored_board_cards c "
                            "where c.uid=aiitems.uid) where aiprojects_uid=?"),
             {kBoard});
        exec(QStringLiteral("delete from aisynclog where id > ?"), {m_logEnd});
        exec(QStringLiteral("delete from aisyncdispatch where id > ?"), {m_dispatchEnd});
        db.commit();
        boardList()->reloadItems();
    }

    StoredBoard(const StoredBoard &) = delete;
    StoredBoard &operator=(const StoredBoard &) = delete;

private:
    static void exec(const QString &sql, const QVariantList &values = {})
    {
        if (!BenchDatabase::exec(boardDatabase(), sql, values))
            qFatal("the stored board could not be kept or put back");
    }

    static qint64 lastId(const QString &sql)
    {
        QSqlQuery query(boardDatabase());
        return query.exec(sql) && query.next() ? query.value(0).toLongLong() : 0;
    }

    qint64 m_logEnd = 0;
    qint64 m_dispatchEnd = 0;
};

int cards(const AIActionMapWidget &controller)
{
    int count = 0;
    for (const QQuickItem *lane : controller.swimLanes())
        count += lane->findChild<QQuickItem *>(QStringLiteral("swimLaneContent_"))->childItems().size();
    return count;
}

void BM_KanbanBoardRebuild(benchmark::State &state)
{
    std::unique_ptr<SceneStage> stage = boardStage();
    AIActionMapWidget &controller = *stage->controller;
    BoardStage::timeRebuilds(state, controller);
    state.counters["lanes"] = controller.swimLanes().size();
    state.counters["cards"] = cards(controller);
}

// The first card of the first lane dropped into the middle of the second;
// the board is not rebuilt between drops, so each one writes both lanes
// again in full. Each run (each repetition) starts from the same board.
void BM_KanbanCardMovedBetweenLanes(benchmark::State &state)
{
    const StoredBoard stored;
    std::unique_ptr<SceneStage> stage = boardStage();
    AIActionMapWidget &controller = *stage->controller;
    QQuickItem *card = controller.nodeInSwimLaneForUID(laneUID(0), QStringLiteral("BENCH CARD 0-0"));
    QQuickItem *target = controller.kanbanSwimLaneForSwimLaneUID(laneUID(1));
    QQuickItem *targetCard = controller.nodeInSwimLaneForUID(laneUID(1), QStringLiteral("BENCH CARD 1-250"));
    if (!card || !target || !targetCard)
        qFatal("board not built");
    auto *marker = new QQuickItem;
    marker->setParent(card);
    const int x = int(target->x() + target->width() / 2);
    const int y = int(targetCard->y() + 60);
    for (auto _ : state)
        controller.dropItemOnKanban(x, y, marker, QString(), QString());
    QSqlQuery rows(boardDatabase());
    rows.exec(QStringLiteral("select count(*) from aikanbanstreamsorting where ASSOC_TYPE='K' and "
                             "aikanbanstreams_uid in ('BENCH LANE 0', 'BENCH LANE 1')"));
    state.counters["orderRows"] = rows.next() ? rows.value(0).toInt() : -1;
}

// One pointer move of a card drag: the card's own 500-card lane and the
// 500-card lane under the pointer stacked again, the gap moving down.
void BM_KanbanCardLayoutPerPointerMove(benchmark::State &state)
{
    std::unique_ptr<SceneStage> stage = boardStage();
    AIActionMapWidget &controller = *stage->controller;
    // The moves' card stays in the third lane whatever ran before.
    QQuickItem *card = controller.nodeInSwimLaneForUID(laneUID(2), QStringLiteral("BENCH CARD 2-0"));
    const QQuickItem *target = controller.kanbanSwimLaneForSwimLaneUID(laneUID(3));
    if (!card || !target)
        qFatal("board not built");
    controller.dragStartForKanbanNode(QStringLiteral("BENCH CARD 2-0"));
    const int x = int(target->x() + target->width() / 2);
    int y = 0;
    for (auto _ : state) {
        controller.layoutKanbanSwimLaneForNode(card, true, x, y);
        y = (y + 37) % 20000;
    }
    controller.dragStopForKanbanNode();
}

// One pointer move of a lane drag: the first lane's gap stepping across the
// board, the other lanes laid out around it.
void BM_KanbanLaneDragStep(benchmark::State &state)
{
    std::unique_ptr<SceneStage> stage = boardStage();
    AIActionMapWidget &controller = *stage->controller;
    QQuickItem *lane = controller.kanbanSwimLaneForSwimLaneUID(laneUID(0));
    if (!lane)
        qFatal("board not built");
    controller.dragStartForKanbanSwimLane(laneUID(0));
    const int width = int(controller.swimLanes().last()->x());
    int x = 0;
    for (auto _ : state) {
        controller.layoutKanbanSwimLaneForSwimLane(lane, true, x, 40);
        x = (x + 37) % width;
    }
    controller.dragStopForKanbanSwimLane();
    state.counters["lanes"] = controller.swimLanes().size();
}

// The stub window shown, so that the board is really drawn.
QQuickWindow *shownWindow(SceneStage &stage)
{
    auto *window = qobject_cast<QQuickWindow *>(stage.window.get());
    if (!window)
        qFatal("no window");
    window->setVisible(true);
    waitFor([window] { return window->isExposed(); });
    return window;
}

bool drawn(QQuickWindow *window)
{
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    window->update();
    return frames.wait(10000);
}

void BM_KanbanBoardBuiltAndDrawn(benchmark::State &state)
{
    std::unique_ptr<SceneStage> stage = boardStage();
    AIActionMapWidget &controller = *stage->controller;
    QQuickWindow *window = shownWindow(*stage);
    drawn(window);
    for (auto _ : state) {
        controller.reloadKanbanBoard(true);
        if (!drawn(window)) {
            state.SkipWithError("the board was not drawn");
            break;
        }
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["cards"] = cards(controller);
}

// The first lane's top card dropped into the middle of the second lane
// and back, each drop timed until the board it rebuilds is drawn.
void BM_KanbanCardDropUntilDrawn(benchmark::State &state)
{
    std::unique_ptr<SceneStage> stage = boardStage();
    AIActionMapWidget &controller = *stage->controller;
    QQuickWindow *window = shownWindow(*stage);
    drawn(window);
    // The drops before may have left the card in either lane.
    const QString dragged = QStringLiteral("BENCH CARD 0-0");
    int from = controller.nodeInSwimLaneForUID(laneUID(0), dragged) ? 0 : 1;
    for (auto _ : state) {
        state.PauseTiming();
        const int to = 1 - from;
        QQuickItem *card = controller.nodeInSwimLaneForUID(laneUID(from), dragged);
        QQuickItem *target = controller.kanbanSwimLaneForSwimLaneUID(laneUID(to));
        QQuickItem *middle = controller.nodeInSwimLaneForUID(laneUID(to), QStringLiteral("BENCH CARD %1-250").arg(to));
        if (!card || !target || !middle) {
            state.SkipWithError("board not built");
            break;
        }
        auto *marker = new QQuickItem;
        marker->setParent(card);
        const QQuickItem *before = controller.swimLanes().value(0);
        const int x = int(target->x() + target->width() / 2);
        const int y = int(middle->y() + 60);
        state.ResumeTiming();
        controller.dropItemOnKanban(x, y, marker, QString(), QString());
        if (!waitFor([&] { return controller.swimLanes().value(0) != before; }) || !drawn(window)) {
            state.SkipWithError("the board was not rebuilt and drawn");
            break;
        }
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        from = to;
        state.ResumeTiming();
    }
}

void send(QQuickWindow *window, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, at, button, held, Qt::NoModifier);
    QGuiApplication::sendEvent(window, &event);
}

// A card of the third lane held until it may be dragged, then dragged over
// the fourth lane: each step moves the pointer 37 pixels down the lane,
// timed until the lanes have made room and the frame is drawn.
void BM_KanbanDragStep(benchmark::State &state)
{
    std::unique_ptr<SceneStage> stage = boardStage();
    AIActionMapWidget &controller = *stage->controller;
    QQuickWindow *window = shownWindow(*stage);
    drawn(window);
    QQuickItem *card = controller.nodeInSwimLaneForUID(laneUID(2), QStringLiteral("BENCH CARD 2-0"));
    const QQuickItem *target = controller.kanbanSwimLaneForSwimLaneUID(laneUID(3));
    if (!card || !target)
        qFatal("board not built");
    // The board's late cards made and the list the stage first built freed,
    // both in slices, before anything is timed.
    controller.nodes();
    handleEventsFor(3000);
    const QPointF press = card->mapToScene(QPointF(card->width() / 3, 12));
    send(window, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    handleEventsFor(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 100);
    const QPointF laneTop = target->mapToScene(QPointF(target->width() / 2, 80));
    for (int step = 1; step <= 4; ++step)
        send(window, QEvent::MouseMove, press + (laneTop - press) * step / 4, Qt::NoButton, Qt::LeftButton);
    if (!card->property("inDragOperation").toBool()) {
        state.SkipWithError("no drag began");
        send(window, QEvent::MouseButtonRelease, laneTop, Qt::LeftButton, Qt::NoButton);
        return;
    }
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    int offset = 0;
    for (auto _ : state) {
        offset = (offset + 37) % 600;
        frames.clear();
        QElapsedTimer clock;
        clock.start();
        send(window, QEvent::MouseMove, laneTop + QPointF(0, offset), Qt::NoButton, Qt::LeftButton);
        if (!frames.wait(1000)) {
            state.SkipWithError("no frame was drawn");
            break;
        }
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
    }
    send(window, QEvent::MouseButtonRelease, laneTop + QPointF(0, offset), Qt::LeftButton, Qt::NoButton);
}

BENCHMARK(BM_KanbanBoardRebuild)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_KanbanCardMovedBetweenLanes)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_KanbanCardLayoutPerPointerMove)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_KanbanLaneDragStep)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_KanbanBoardBuiltAndDrawn)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_KanbanCardDropUntilDrawn)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_KanbanDragStep)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

void warmUp()
{
    boardList();
}
}

int main(int argc, char **argv)
{
    return HeavyLists::runGuiBenchmarks(argc, argv, warmUp);
}
