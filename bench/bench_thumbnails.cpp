// Card thumbnails on the heavy user's database (bench/heavydb.h, 50,000
// tasks) with three more projects of 2,000 open tasks each, shown as kanban
// boards of the program's own cards and lanes in the stub window (all cards
// in the backlog): in one, 300 tasks have a 512 x 512 photograph-like
// thumbnail, in another one that compresses as a page. The
// rebuilds differ by the thumbnails' loading (budget: under 100 ms added to
// the build); so do the first builds by a new controller, which has no
// thumbnail address of an earlier build at hand. A build gives the
// thumbnails of the cards in and near the view before it returns (the
// counter "thumbnails"); a scroll step of the lane by one view's height
// gives those of the cards it brings near. The last figure reloads the
// thumbnails of all 2,000 cards of the board, one card at a time, as a
// card's own reload does.
//
// A web page made a task's thumbnail: from the request to the stored PNG,
// through the real page view on the web engine, against a page of the
// loopback stand-in server, with the stub window shown (a hidden window
// draws nothing to grab). The first request of the process also starts the
// engine ("Cold", one request); the later ones find it running ("Warm",
// budget: under 2 s). The view waits 500 ms after the load for the page's
// first frames. Run as root with QTWEBENGINE_DISABLE_SANDBOX=1: the engine
// does not start as root with its sandbox on.

#include "bench/boardstage.h"
#include "bench/heavylists.h"
#include "bench/eventwait.h"
#include "data/db/kddbhelper.h"
#include "tests/support/standinserver.h"
#include "tests/views/scenestage.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSettings>
#include <QtWebEngine/qtwebengineglobal.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
const QString kWithThumbnails = QStringLiteral("BENCH THUMBNAILS");
const QString kWithout = QStringLiteral("BENCH PLAIN");
const int kCards = 2000;
const int kThumbnails = 300;

const QString kWithSmoothThumbnails = QStringLiteral("BENCH SMOOTH THUMBNAILS");

// A photograph-like picture: a gradient with soft shapes and grain, so that
// it compresses no better than a real one would; without the grain, a
// picture that compresses as a rendered page does.
QByteArray thumbnailPNG(bool grain)
{
    QImage picture(512, 512, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 512);
    sky.setColorAt(0, QColor(0x5a, 0x8f, 0xc8));
    sky.setColorAt(1, QColor(0xe8, 0xd2, 0xa0));
    painter.fillRect(picture.rect(), sky);
    QRandomGenerator rng(HeavyLists::kSeed);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        painter.setBrush(QColor::fromHsv(int(rng.bounded(360)), 120, 200, 120));
        painter.drawEllipse(QPoint(int(rng.bounded(512)), int(rng.bounded(512))), 10 + int(rng.bounded(60)),
                            10 + int(rng.bounded(60)));
    }
    painter.end();
    for (int y = 0; grain && y < 512; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < 512; ++x) {
            const int grain = int(rng.bounded(9)) - 4;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + grain, 255), qBound(0, qGreen(p) + grain, 255),
                           qBound(0, qBlue(p) + grain, 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

bool addProject(QSqlDatabase db, const QString &project, int thumbnails, bool grain = true)
{
    const QByteArray stored = thumbnailPNG(grain).toBase64();
    bool ok = BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                  {project, project});
    for (int card = 0; ok && card < kCards; ++card) {
        const QString task = project + QStringLiteral(" CARD %1").arg(card);
        ok = BenchDatabase::addTask(db, task, project, QString());
        // Every sixth card up to the count, spread over the board.
        if (ok && card % 6 == 0 && card / 6 < thumbnails) {
            ok = BenchDatabase::exec(db, QStringLiteral("insert into aiattachments (uid, itemuid, link, att_type, "
                                                        "attachment) values (?, ?, 'Thumbnail', 'Thumbnail', ?)"),
                                     {task + QStringLiteral(" T"), task, stored});
        }
    }
    return ok;
}

bool fill(QSqlDatabase db)
{
    if (!HeavyLists::fillHeavyUser(db) || !db.transaction())
        return false;
    const bool ok = addProject(db, kWithThumbnails, kThumbnails) && addProject(db, kWithout, 0)
                    && addProject(db, kWithSmoothThumbnails, kThumbnails, false);
    return ok ? db.commit() : (db.rollback(), false);
}

ActionModel *boardList(const QString &project)
{
    static std::map<QString, std::unique_ptr<ActionModel>> models;
    std::unique_ptr<ActionModel> &model = models[project];
    if (!model)
        model = BoardStage::taskList(BenchDatabase::master(QStringLiteral("heavythumbnails.tdb"), fill), project);
    return model.get();
}

std::unique_ptr<SceneStage> boardStage(const QString &project)
{
    return BoardStage::shown(project, boardList(project));
}

QList<QQuickItem *> cardsOf(const AIActionMapWidget &controller)
{
    QList<QQuickItem *> cards;
    for (const QQuickItem *lane : controller.swimLanes())
        cards << lane->findChild<QQuickItem *>(QStringLiteral("swimLaneContent_"))->childItems();
    return cards;
}

int thumbnailsShown(const AIActionMapWidget &controller)
{
    int pictures = 0;
    for (const QQuickItem *card : cardsOf(controller))
        pictures += card->property("thumbnailImageSource").toString().isEmpty() ? 0 : 1;
    return pictures;
}

void BM_BoardRebuild(benchmark::State &state, const QString &project)
{
    std::unique_ptr<SceneStage> stage = boardStage(project);
    AIActionMapWidget &controller = *stage->controller;
    BoardStage::timeRebuilds(state, controller);
    state.counters["cards"] = cardsOf(controller).size();
    state.counters["thumbnails"] = thumbnailsShown(controller);
}

// Each iteration builds the board with a new controller; making and
// retiring the controller go outside the timing.
void BM_BoardFirstBuild(benchmark::State &state, const QString &project)
{
    int pictures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<SceneStage> stage = BoardStage::staged(project, boardList(project));
        state.ResumeTiming();
        stage->controller->reloadKanbanBoard(false);
        state.PauseTiming();
        pictures = thumbnailsShown(*stage->controller);
        stage.reset();
        state.ResumeTiming();
    }
    state.counters["thumbnails"] = pictures;
}

double firstBuildMs(const QString &project)
{
    std::unique_ptr<SceneStage> stage = BoardStage::staged(project, boardList(project));
    QElapsedTimer timer;
    timer.start();
    stage->controller->reloadKanbanBoard(false);
    return double(timer.nsecsElapsed()) / 1e6;
}

// A first build without thumbnails and one with, one right after the
// other: on a machine busy with other work, their difference within a pair
// is what loading the thumbnails adds (the counters: its median and
// range); the time is that of the build with thumbnails.
void BM_BoardFirstBuildPair(benchmark::State &state, const QString &project)
{
    std::vector<double> added;
    for (auto _ : state) {
        const double plain = firstBuildMs(kWithout);
        const double shown = firstBuildMs(project);
        state.SetIterationTime(shown / 1000);
        added.push_back(shown - plain);
    }
    std::sort(added.begin(), added.end());
    state.counters["addedMs"] = added.at(added.size() / 2);
    state.counters["addedMinMs"] = added.front();
    state.counters["addedMaxMs"] = added.back();
}

// Each iteration scrolls the backlog down by the view's height, bringing
// the cards of one more view near, after a first build whose later cards
// are all made.
void BM_BoardScrollStep(benchmark::State &state)
{
    std::unique_ptr<SceneStage> stage = boardStage(kWithThumbnails);
    AIActionMapWidget &controller = *stage->controller;
    controller.nodes();
    QQuickItem *content = controller.swimLanes().first()->findChild<QQuickItem *>(QStringLiteral("swimLaneContent_"));
    const double step = stage->item(QStringLiteral("mapScrollView"))->property("viewportHeight").toDouble();
    const int before = thumbnailsShown(controller);
    double offset = 0;
    for (auto _ : state) {
        offset += step;
        content->setProperty("kanbanSwimLaneContentY", offset);
    }
    state.counters["step"] = step;
    state.counters["thumbnailsPerStep"] = double(thumbnailsShown(controller) - before) / double(state.iterations());
}

void BM_ThumbnailsOfAllCards(benchmark::State &state)
{
    std::unique_ptr<SceneStage> stage = boardStage(kWithThumbnails);
    AIActionMapWidget &controller = *stage->controller;
    // The cards a build makes after its first view.
    controller.nodes();
    const QList<QQuickItem *> cards = cardsOf(controller);
    for (auto _ : state) {
        for (QQuickItem *card : cards) {
            card->setProperty("thumbnailImageSource", QString());
            controller.loadThumbnailForTaskUIDInNode(card, card->property("itemUID").toString());
        }
    }
    state.counters["cards"] = cards.size();
    state.counters["storedBytes"] = double(thumbnailPNG(true).size());
    state.counters["smoothBytes"] = double(thumbnailPNG(false).size());
}

// The shown stub window on the plain board with its first card current,
// whose one web link names the stand-in server's page.
struct PageThumbnailStage
{
    StandInServer server;
    std::unique_ptr<SceneStage> stage = BoardStage::shown(kWithout, boardList(kWithout));
    const QString task = kWithout + QStringLiteral(" CARD 0");
    QString attachment;

    PageThumbnailStage()
    {
        server.body = "<html><body style='margin:0;background:#e02020'><h1>Beach house</h1></body></html>";
        stage->window->setProperty("visible", true);
        QSqlDatabase db = KDDBHelper::masterDatabase();
        const QString link = server.baseUrl() + QStringLiteral("/page");
        if (!BenchDatabase::exec(db, QStringLiteral("delete from aiattachments where itemuid=? and att_type='URL'"),
                                 {task})
            || !stage->controller->model()->addURLAttachmentToUID(link, task))
            qFatal("the web link was not stored");
        QSqlQuery query(db);
        query.prepare(QStringLiteral("select uid from aiattachments where itemuid=? and att_type='URL'"));
        query.addBindValue(task);
        if (!query.exec() || !query.next())
            qFatal("the web link was not found");
        attachment = query.value(0).toString();
        stage->controller->selectItemByUID(task, false);
        if (stage->controller->currentUID() != task)
            qFatal("the card did not become current");
    }

    int pageViews() const
    {
        int views = 0;
        for (const QQuickItem *child : stage->item(QStringLiteral("mapContainer"))->childItems())
            views += child->property("saveAsThumbnailForTaskUID").isValid() ? 1 : 0;
        return views;
    }

    // One request, until its picture is stored and its view gone.
    void makeThumbnail()
    {
        ActionModel *model = stage->controller->model();
        model->removeThumbnailForTaskUID(task);
        stage->controller->setAttachmentAsThumbnailForCurrentTask(attachment);
        if (!waitFor([&] { return !model->getThumbnailBase64ForTaskUID(task).isEmpty() && pageViews() == 0; },
                     60000))
            qFatal("no thumbnail was stored");
    }
};

PageThumbnailStage &pageThumbnailStage()
{
    static PageThumbnailStage *shared = new PageThumbnailStage();
    return *shared;
}

void BM_WebPageThumbnail(benchmark::State &state, bool cold)
{
    static bool engineStarted = false;
    PageThumbnailStage &page = pageThumbnailStage();
    if (!cold && !engineStarted)
        page.makeThumbnail();
    for (auto _ : state)
        page.makeThumbnail();
    engineStarted = true;
    state.counters["requests"] = double(page.server.log.count(QStringLiteral("GET /page")));
}

BENCHMARK_CAPTURE(BM_BoardRebuild, WithoutThumbnails, kWithout)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_BoardRebuild, WithThumbnails, kWithThumbnails)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_BoardRebuild, WithSmoothThumbnails, kWithSmoothThumbnails)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_BoardFirstBuild, WithoutThumbnails, kWithout)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_BoardFirstBuild, WithThumbnails, kWithThumbnails)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_BoardFirstBuild, WithSmoothThumbnails, kWithSmoothThumbnails)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_BoardFirstBuildPair, WithThumbnails, kWithThumbnails)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(9);
BENCHMARK_CAPTURE(BM_BoardFirstBuildPair, WithSmoothThumbnails, kWithSmoothThumbnails)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(9);
BENCHMARK(BM_BoardScrollStep)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ThumbnailsOfAllCards)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_WebPageThumbnail, Cold, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_WebPageThumbnail, Warm, false)->Unit(benchmark::kMillisecond)->Iterations(10);

void warmUp()
{
    boardList(kWithThumbnails);
}
}

int main(int argc, char **argv)
{
    // The web engine starts before the application object, as in the program.
    QtWebEngine::initialize();
    return HeavyLists::runGuiBenchmarks(argc, argv, warmUp);
}
