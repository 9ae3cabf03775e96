// The inspectors' segment pickers and panel rows in the real main window with the real
// controllers on the heavy user's database (bench/heavydb.h, seed 7) plus
// a project of one task. Run under Xvfb with the xcb platform, so that
// frames are really drawn:
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb build/bench/bench_segmentpickers
//
// A real click on another segment of the inspector's type row, until the
// task's type column holds the new value and the frame with the moved
// highlight is drawn: under 100 ms. Every click picks the segment after
// the selected one, so each one changes the value. storedMs is the part
// until the value was read back from the database.
//
// 500 instances of one picker document (Arg: 1 to 5 segments, the inline
// button, 8 and 6 segments in two rows, the run status picker, the traffic
// light, the four-tab selector, a tab row of three tabs) made in a window
// of their own in the main window's engine, with its registered types and
// context, until the first frame showing them is drawn: under 500 ms per
// document. The engine has made the document once before the timed turns;
// firstMs is that first making, the document's compilation included. A
// document the program does not ship is skipped.
//
// 2,000 information rows of a panel, labelled with the database's project
// names, made in a column until the first frame showing them is drawn:
// under 500 ms, the budget of a 2,000-row build. firstMs as above.
//
// A tab row of 50 tabs given another width, until the frame with the tabs
// laid out anew is drawn: under 16 ms of the main thread's CPU time, the
// time reported (cpuMs); drawnMs is the wall time until that frame, the
// wait for the window's next frame included.

#include "app/preferenceshandler.h"
#include "bench/benchdatabase.h"
#include "bench/heavydb.h"
#include "bench/realmainwindow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQuickItem>
#include <QSqlQuery>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {
const QString kProject = QStringLiteral("BENCH SEGMENTS PROJECT");
const QString kTask = QStringLiteral("BENCH SEGMENTS TASK");

bool fill(QSqlDatabase db)
{
    return HeavyUserDatabase::generate(db, HeavyUserDatabase::kHeavyUserSeed)
           && BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                  {kProject, QStringLiteral("Segments project")})
           && BenchDatabase::addTask(db, kTask, kProject, QString())
           && BenchDatabase::exec(db, QStringLiteral("update aiitems set task_type=0 where uid=?"), {kTask});
}

struct Window : RealMainWindow
{
    QQuickItem *part(const char *name) const
    {
        QQuickItem *shown = inspector();
        return shown ? shown->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
    }
};

// Made at the first use and kept to the end of the process: the window
// outlives the application object.
Window &window()
{
    static Window *shared = nullptr;
    if (!shared) {
        BenchDatabase::master(QStringLiteral("segmentpickers.tdb"), fill);
        shared = new Window();
    }
    return *shared;
}

int storedType()
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER")));
    query.prepare(QStringLiteral("select task_type from aiitems where uid=?"));
    query.addBindValue(kTask);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

QQuickItem *segment(QQuickItem *picker, int index)
{
    return shownItem(picker, QStringLiteral("segment%1").arg(index));
}

// The inspector's rows scrolled so that the picker's row lies inside them.
bool inView(Window &w, QQuickItem *picker)
{
    QQuickItem *rows = w.part("extInspectorScrollView");
    QQuickItem *row = w.part("extInspectorAID");
    if (!rows || !row)
        return false;
    const QRectF shown = rows->mapRectToScene(QRectF(0, 0, rows->width(), rows->height()));
    if (!shown.contains(picker->mapRectToScene(QRectF(0, 0, picker->width(), picker->height())))) {
        rows->setProperty("contentY", row->y());
        w.nextFrame();
    }
    return shown.contains(picker->mapRectToScene(QRectF(0, 0, picker->width(), picker->height())));
}

void BM_TypeSegmentClickUntilDrawn(benchmark::State &state)
{
    Window &w = window();
    if (!w.showInInspector(kProject, kTask)) {
        state.SkipWithError("the inspector did not show the task");
        return;
    }
    QQuickItem *picker = w.part("extInspectorAIDPicker");
    if (!picker || !segment(picker, 2) || !inView(w, picker)) {
        state.SkipWithError("the type row is not shown");
        return;
    }
    // Clicks come as the window system's events, at the segment's middle.
    w.window->requestActivate();
    waitFor([&w] { return w.window->isActive(); }, 2000);
    QVector<double> stored;
    QVector<double> drawn;
    int changes = 0;
    for (auto _ : state) {
        const int before = picker->property("segmentSelected").toInt();
        const int next = (before + 1) % 3;
        QQuickItem *target = segment(picker, next);
        const QPoint at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        // The highlight follows the selection the inspector writes back
        // when the controller reloads it after the write.
        const QColor unselected = target->property("color").value<QColor>();
        const auto highlighted = [target, unselected] { return target->property("color").value<QColor>() != unselected; };
        QElapsedTimer clock;
        clock.start();
        RealMainWindow::FrameWatch watch(w.window, clock, highlighted);
        QTest::mouseClick(w.window, Qt::LeftButton, Qt::NoModifier, at);
        if (!waitFor(highlighted) || storedType() != next) {
            state.SkipWithError("the new type was not stored and shown");
            break;
        }
        const qint64 storedAt = clock.elapsed();
        const qint64 drawnAt = watch.drawnAt();
        if (drawnAt < 0) {
            state.SkipWithError("the moved highlight was not drawn");
            break;
        }
        state.SetIterationTime(double(std::max(storedAt, drawnAt)) / 1000);
        stored << double(storedAt);
        drawn << double(drawnAt);
        ++changes;
        state.PauseTiming();
        w.nextFrame();
        state.ResumeTiming();
    }
    state.counters["storedMs"] = medianOf(stored);
    state.counters["drawnMs"] = medianOf(drawn);
    state.counters["changes"] = changes;
}

const int kInstances = 500;

// A document of the program and how one instance of it stands in the grid.
// shared is made once beside the instances (a model they all show).
struct Member
{
    const char *document;
    const char *instance;
    const char *shared;
};

// The pickers that size themselves from their parent's width fill an item
// of their own; the two-row ones are as high as their two rows.
const Member kMembers[] = {
    {"MapExtInspectorInlinePicker1Element", "MapExtInspectorInlinePicker1Element { width: 120 }", ""},
    {"MapExtInspectorInlinePicker2Elements", "MapExtInspectorInlinePicker2Elements { width: 120 }", ""},
    {"MapExtInspectorInlinePicker3Elements", "MapExtInspectorInlinePicker3Elements { width: 120 }", ""},
    {"MapExtInspectorInlinePicker4Elements", "MapExtInspectorInlinePicker4Elements { width: 120 }", ""},
    {"MapExtInspectorInlinePicker5Elements", "MapExtInspectorInlinePicker5Elements { width: 120 }", ""},
    {"MapExtInspectorInlineButton", "MapExtInspectorInlineButton { width: 120 }", ""},
    {"MapExtInspectorInlinePicker8Elements", "MapExtInspectorInlinePicker8Elements { width: 120 }", ""},
    {"MapExtInspectorInlinePicker6Elements", "MapExtInspectorInlinePicker6Elements { width: 120 }", ""},
    {"MapExtInspectorStatusPicker",
     "Item { width: 120; height: 24; MapExtInspectorStatusPicker { anchors.fill: parent } }", ""},
    {"MapExtInspectorTrafficLightPicker", "MapExtInspectorTrafficLightPicker { width: 120; height: 24 }", ""},
    {"MapExtInspector4TabSelector",
     "Item { width: 120; height: 24; MapExtInspector4TabSelector { anchors.fill: parent } }", ""},
    {"MapExtInspectorInlineTabs", "MapExtInspectorInlineTabs { width: 120; height: 24; model: tabLabels }",
     "ListModel {\n"
     "        id: tabLabels\n"
     "        ListElement { label: \"Notes\" }\n"
     "        ListElement { label: \"Files\" }\n"
     "        ListElement { label: \"Links\" }\n"
     "    }"},
};
const int kMemberCount = int(sizeof kMembers / sizeof *kMembers);

// The instances side by side in rows of 16; the two-row pickers run past
// the window's lower edge, where the scene graph still holds and draws
// them.
QByteArray instancesOf(const Member &member)
{
    return QByteArrayLiteral("import QtQuick 2.10\n"
                             "import \"qrc:/QMLUI/Map\"\n"
                             "Grid {\n"
                             "    columns: 16\n"
                             "    ")
           + member.shared
           + "\n"
             "    Repeater {\n"
             "        model: "
           + QByteArray::number(kInstances) + "\n        " + member.instance
           + "\n"
             "    }\n"
             "}\n";
}

// A window of its own in the main window's engine, with its registered
// types and context, showing what a document made.
struct Stage
{
    QQuickWindow window;
    QQmlComponent component;

    Stage(QQmlEngine *engine, const QByteArray &document)
        : component(engine)
    {
        window.resize(1920, 1000);
        window.show();
        component.setData(document, QUrl(QStringLiteral("qrc:/bench/SegmentPickers.qml")));
    }

    // The document made and placed in the window; the time on clock when
    // the first frame with it is drawn, -1 when none is.
    qint64 createUntilDrawn(std::unique_ptr<QQuickItem> &made, const QElapsedTimer &clock)
    {
        made.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!made)
            return -1;
        made->setParentItem(window.contentItem());
        RealMainWindow::FrameWatch watch(&window, clock, [] { return true; });
        return watch.drawnAt();
    }

    // What was made freed and the empty window drawn.
    void clear(std::unique_ptr<QQuickItem> &made)
    {
        made.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        window.update();
        frames.wait(1000);
    }
};

// Makes what the document makes in a window of its own, until the frame
// showing it is drawn, as often as the state asks; counted is what the
// items made are counted as (the Repeater stands beside them).
void timeMaking(benchmark::State &state, const QByteArray &document, const char *counted)
{
    Window &w = window();
    Stage stage(&w.engine, document);
    if (!waitFor([&stage] { return stage.window.isExposed(); })) {
        state.SkipWithError("the window did not show");
        return;
    }
    std::unique_ptr<QQuickItem> made;
    QElapsedTimer clock;
    clock.start();
    const qint64 first = stage.createUntilDrawn(made, clock);
    if (first < 0) {
        state.SkipWithError(qPrintable(stage.component.errorString()));
        return;
    }
    const int shown = made->childItems().size() - 1;
    stage.clear(made);
    QVector<double> turns;
    for (auto _ : state) {
        clock.start();
        const qint64 drawn = stage.createUntilDrawn(made, clock);
        if (drawn < 0) {
            state.SkipWithError("what the document makes was not made or not drawn");
            break;
        }
        state.SetIterationTime(double(drawn) / 1000);
        turns << double(drawn);
        state.PauseTiming();
        stage.clear(made);
        state.ResumeTiming();
    }
    state.counters["firstMs"] = double(first);
    state.counters["medianMs"] = medianOf(turns);
    state.counters[counted] = shown;
}

void BM_Create500Instances(benchmark::State &state)
{
    const Member &member = kMembers[state.range(0)];
    state.SetLabel(member.document);
    if (!shipsMapDocument(state, member.document))
        return;
    timeMaking(state, instancesOf(member), "instances");
}

const int kTabs = 50;

// One tab row over a model of kTabs labels.
QByteArray tabRowOf()
{
    QByteArray labels;
    for (int tab = 0; tab < kTabs; ++tab)
        labels += "            ListElement { label: \"Tab " + QByteArray::number(tab + 1) + "\" }\n";
    return QByteArrayLiteral("import QtQuick 2.10\n"
                             "import \"qrc:/QMLUI/Map\"\n"
                             "MapExtInspectorInlineTabs {\n"
                             "    width: 1000\n"
                             "    height: 24\n"
                             "    model: ListModel {\n")
           + labels
           + "    }\n"
             "}\n";
}

void BM_InlineTabsRelayoutUntilDrawn(benchmark::State &state)
{
    if (!shipsMapDocument(state, "MapExtInspectorInlineTabs"))
        return;
    Window &w = window();
    Stage stage(&w.engine, tabRowOf());
    std::unique_ptr<QQuickItem> row;
    QElapsedTimer clock;
    clock.start();
    if (!waitFor([&stage] { return stage.window.isExposed(); }) || stage.createUntilDrawn(row, clock) < 0) {
        state.SkipWithError(qPrintable(stage.component.errorString()));
        return;
    }
    QQuickItem *last = shownItem(row.get(), QStringLiteral("segment_%1").arg(kTabs - 1));
    if (!last) {
        state.SkipWithError("the row shows no last tab");
        return;
    }
    // Each turn gives the row the other width; the last tab moves with it.
    const int widths[] = {1400, 1000};
    QVector<double> cpu;
    QVector<double> drawn;
    int turn = 0;
    for (auto _ : state) {
        const int width = widths[turn++ % 2];
        const qreal lastX = qreal((width / kTabs) * (kTabs - 1));
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            &stage.window, [&row, width] { row->setWidth(width); }, [last, lastX] { return last->x() == lastX; });
        if (!RealMainWindow::timeStep(state, cost, "the new layout was not drawn", cpu, drawn))
            break;
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
    state.counters["lastTabX"] = last->x();
}

const int kPanelRows = 2000;

// The project names, over and over until there are kPanelRows of them.
QByteArray panelLabels()
{
    QStringList names;
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER")));
    query.exec(QStringLiteral("select name from aiprojects order by name"));
    while (query.next())
        names << query.value(0).toString();
    QJsonArray labels;
    for (int row = 0; !names.isEmpty() && row < kPanelRows; ++row)
        labels.append(names.at(row % names.size()));
    return QJsonDocument(labels).toJson(QJsonDocument::Compact);
}

QByteArray panelOf(const QByteArray &labels)
{
    return QByteArrayLiteral("import QtQuick 2.10\n"
                             "import \"qrc:/QMLUI/Map\"\n"
                             "Column {\n"
                             "    width: 400\n"
                             "    Repeater {\n"
                             "        model: ")
           + labels
           + "\n"
             "        PanelSectionInfo { label: modelData }\n"
             "    }\n"
             "}\n";
}

void BM_Create2000PanelRows(benchmark::State &state)
{
    if (!shipsMapDocument(state, "PanelSectionInfo"))
        return;
    // The database is the window's: it opens with it.
    window();
    const QByteArray labels = panelLabels();
    if (labels == "[]") {
        state.SkipWithError("the database holds no projects");
        return;
    }
    timeMaking(state, panelOf(labels), "rows");
}

BENCHMARK(BM_TypeSegmentClickUntilDrawn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(BM_Create500Instances)
    ->ArgName("member")
    ->DenseRange(0, kMemberCount - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);
BENCHMARK(BM_InlineTabsRelayoutUntilDrawn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(60);
BENCHMARK(BM_Create2000PanelRows)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
}

int main(int argc, char **argv)
{
    // Frames are drawn on the X server (Xvfb) unless the caller names a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return runRealWindowBenchmarks(argc, argv, [] {
        PreferencesHandler::storeSetting(QStringLiteral("itemUIShowInspectorOnStartup"), 1);
    });
}
