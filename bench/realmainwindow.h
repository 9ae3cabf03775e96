#pragma once

// The real main window on the program's own documents with the real
// controllers, for the benchmarks that wait for drawn frames.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "bench/eventwait.h"
#include <valgrind/valgrind.h>
#include "bench/heavylists.h"
#include "views/map/aiactionmapwidget.h"

#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QVariantMap>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <functional>
#include <memory>

// The middle of the timed samples; 0 when there are none.
inline double medianOf(QVector<double> samples)
{
    if (samples.isEmpty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() / 2);
}

// CPU seconds of the calling thread so far.
inline double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

// The item of that name under root in the scene; a Repeater's items are
// not its QObject children.
inline QQuickItem *shownItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = shownItem(child, name))
            return found;
    }
    return nullptr;
}

// Whether the program holds the document of that name among its map
// documents; if not, the run is stopped: a benchmark of a document not
// built yet is skipped.
inline bool shipsMapDocument(benchmark::State &state, const char *document)
{
    if (QFile::exists(QStringLiteral(":/QMLUI/Map/%1.qml").arg(QLatin1String(document))))
        return true;
    state.SkipWithError("the program has no such document");
    return false;
}

// Timed runs of a window's frames: reported as the longest gap of any run,
// the median of the frames drawn and the median of a time each run gives.
struct FrameGapSamples
{
    QVector<double> gaps;
    QVector<double> frames;
    QVector<double> times;

    void add(qint64 longestGap, int drawn, double time)
    {
        gaps << double(longestGap);
        frames << double(drawn);
        times << time;
    }

    void report(benchmark::State &state, const char *framesName, const char *timeName) const
    {
        if (gaps.isEmpty())
            return;
        state.counters["longestFrameGapMs"] = *std::max_element(gaps.cbegin(), gaps.cend());
        state.counters[framesName] = medianOf(frames);
        state.counters[timeName] = medianOf(times);
    }
};

// Shown on the MASTER database open at its making.
struct RealMainWindow
{
    MainWindowQMLIntegrated controller;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;

    // On the desktop window unless another of the program's window
    // documents is named.
    explicit RealMainWindow(const char *document = "mainWindows.qml")
    {
        controller.setEngine(&engine);
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &controller,
                         &MainWindowQMLIntegrated::mainQMLObjectCreated);
        QmlTypes::publishContext(&engine);
        engine.load(QUrl(QStringLiteral("qrc:///QMLUI/") + QLatin1String(document)));
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (!window || !waitFor([this] { return window->isExposed(); }))
            qFatal("the main window did not show");
    }

    AIActionMapWidget *scene() const { return controller.sceneController(); }

    QQuickItem *item(const char *name) const { return window->findChild<QQuickItem *>(QLatin1String(name)); }

    // The rows the shown list holds, made near the view or not (a diagram
    // or board holds those it made).
    int listedRows() const { return scene()->rows().isEmpty() ? scene()->nodes().size() : scene()->rows().count(); }

    // The project chosen in the library, until its list shows that many rows.
    void showProject(const QString &project, int rows)
    {
        controller.projectSelectionChanged(QStringLiteral("P"), project);
        if (!waitFor([this, rows] { return listedRows() >= rows; }, 60000))
            qFatal("the project's rows did not appear");
    }

    // The rows of the shown list's model, children included, without
    // finishing a list whose rows are still being made.
    int listRows(const QModelIndex &parent = QModelIndex()) const
    {
        const QAbstractItemModel *model = scene()->model();
        int rows = model ? model->rowCount(parent) : 0;
        for (int row = 0, count = rows; row < count; ++row)
            rows += listRows(model->index(row, 0, parent));
        return rows;
    }

    // The task inspector the right side bar loaded; null before.
    QQuickItem *inspector() const
    {
        QQuickItem *loader = item("sbrInspectorLoader_");
        return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    }

    // The project shown with the task, which has that many rows, in the
    // inspector at the right, until drawn.
    bool showInInspector(const QString &project, const QString &task, int rows = 1)
    {
        QMetaObject::invokeMethod(item("mapLayoutItem"), "preloadInspector");
        QMetaObject::invokeMethod(item("mapLayoutItem"), "showSideBarRight");
        showProject(project, rows);
        return waitFor([this, &task] {
            if (scene()->currentUID() != task)
                scene()->selectItemByUID(task, false);
            QQuickItem *shown = inspector();
            return shown && shown->isVisible() && shown->property("itemUID").toString() == task;
        }) && nextFrame();
    }

    bool nextFrame() { return nextFrameOf(window); }

    static bool nextFrameOf(QQuickWindow *window)
    {
        QSignalSpy frames(window, &QQuickWindow::frameSwapped);
        window->update();
        return frames.wait(RUNNING_ON_VALGRIND ? 40000 : 1000);
    }

    // Watches the window's frames from its making on: drawnAt() is the time
    // on clock when the first frame synchronised while shown() held was
    // swapped. shown() runs on the render thread while the main thread waits
    // for the synchronisation, so it may read the scene.
    class FrameWatch
    {
    public:
        FrameWatch(QQuickWindow *window, QElapsedTimer clock, std::function<bool()> shown)
            : m_window(window), m_frame(std::make_shared<Frame>())
        {
            auto frame = m_frame;
            m_synced = QObject::connect(window, &QQuickWindow::afterSynchronizing, [frame, shown] {
                if (!frame->synced && shown())
                    frame->synced = true;
            });
            m_swapped = QObject::connect(window, &QQuickWindow::frameSwapped, [frame, clock] {
                if (frame->synced && frame->drawnAt < 0) {
                    frame->drawnAt = clock.elapsed();
                    wakeMainThread();
                }
            });
        }
        ~FrameWatch()
        {
            QObject::disconnect(m_synced);
            QObject::disconnect(m_swapped);
        }
        FrameWatch(const FrameWatch &) = delete;
        FrameWatch &operator=(const FrameWatch &) = delete;

        // -1 when no such frame comes within a second, or a minute under
        // valgrind, whose frames take that long.
        qint64 drawnAt()
        {
            m_window->update();
            waitFor([this] { return m_frame->drawnAt >= 0; }, RUNNING_ON_VALGRIND ? 60000 : 1000);
            return m_frame->drawnAt;
        }

    private:
        struct Frame
        {
            std::atomic<bool> synced{false};
            std::atomic<qint64> drawnAt{-1};
        };
        QQuickWindow *m_window;
        std::shared_ptr<Frame> m_frame;
        QMetaObject::Connection m_synced;
        QMetaObject::Connection m_swapped;
    };

    // The main thread's CPU time of step() until the first frame in which
    // shown() holds is drawn, and that frame's time from the step's start
    // (-1 when none comes within a second).
    struct StepCost
    {
        double cpuMs = 0;
        qint64 drawnMs = -1;
    };
    static StepCost costUntilDrawn(QQuickWindow *window, const std::function<void()> &step,
                                   std::function<bool()> shown)
    {
        const double cpuBefore = threadCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        FrameWatch watch(window, clock, std::move(shown));
        step();
        const qint64 drawnAt = watch.drawnAt();
        return {(threadCpuSeconds() - cpuBefore) * 1000, drawnAt};
    }

    // The step's CPU time as the iteration's (byFrame: its frame's time),
    // kept with its frame's time; false, the run stopped with notDrawn,
    // when no frame showed it.
    static bool timeStep(benchmark::State &state, const StepCost &cost, const char *notDrawn, QVector<double> &cpu,
                         QVector<double> &drawn, bool byFrame = false)
    {
        if (cost.drawnMs < 0) {
            state.SkipWithError(notDrawn);
            return false;
        }
        state.SetIterationTime((byFrame ? double(cost.drawnMs) : cost.cpuMs) / 1000);
        cpu << cost.cpuMs;
        drawn << double(cost.drawnMs);
        return true;
    }

    void timeScrollSteps(benchmark::State &state, QQuickItem *list, qreal step)
    {
        timeScrollStepsIn(window, state, list, step);
    }

    // Scrolls the list of the window by step per turn until the frame at
    // the new place is drawn (cpuMs the main thread's share, drawnMs the
    // frame's time); at its end it goes back to the top, untimed.
    static void timeScrollStepsIn(QQuickWindow *window, benchmark::State &state, QQuickItem *list, qreal step)
    {
        QVector<double> cpu;
        QVector<double> drawn;
        for (auto _ : state) {
            const qreal bottom = list->property("contentHeight").toReal() - list->height();
            qreal y = list->property("contentY").toReal() + step;
            if (y > bottom) {
                state.PauseTiming();
                list->setProperty("contentY", 0);
                nextFrameOf(window);
                y = step;
                state.ResumeTiming();
            }
            const StepCost cost = costUntilDrawn(window, [list, y] { list->setProperty("contentY", y); },
                                                 [list, y] { return list->property("contentY").toReal() == y; });
            if (!timeStep(state, cost, "the scrolled list was not drawn", cpu, drawn))
                break;
        }
        state.counters["cpuMs"] = medianOf(cpu);
        state.counters["drawnMs"] = medianOf(drawn);
    }

    // A new item of component over the container, that wide and as high,
    // with those properties set before it is complete; null when the
    // document does not load.
    std::unique_ptr<QQuickItem> makeOver(QQmlComponent &component, qreal width, const QVariantMap &properties = {})
    {
        QQuickItem *host = item("mapLayoutItem");
        if (!component.isReady() || !host)
            return nullptr;
        std::unique_ptr<QQuickItem> made(qobject_cast<QQuickItem *>(component.beginCreate(engine.rootContext())));
        made->setParentItem(host);
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            made->setProperty(qPrintable(it.key()), it.value());
        made->setSize(QSizeF(width, host->height()));
        made->setZ(10000);
        component.completeCreate();
        return made;
    }

    // Each turn makes an item until the first frame showing it is drawn
    // (cpuMs the main thread's share, drawnMs the frame's time); it is
    // released untimed. The run stops when make() gives none.
    void timeMaking(benchmark::State &state, const std::function<std::unique_ptr<QQuickItem>()> &make)
    {
        if (!make()) {
            state.SkipWithError("the document did not load");
            return;
        }
        nextFrame();
        QVector<double> cpu;
        QVector<double> drawn;
        for (auto _ : state) {
            std::unique_ptr<QQuickItem> made;
            const StepCost cost = costUntilDrawn(
                window, [&] { made = make(); }, [&made] { return made && made->isVisible(); });
            if (!timeStep(state, cost, "the new item was not drawn", cpu, drawn))
                break;
            state.PauseTiming();
            made.reset();
            nextFrame();
            state.ResumeTiming();
        }
        state.counters["cpuMs"] = medianOf(cpu);
        state.counters["drawnMs"] = medianOf(drawn);
    }

    // The time on clock when the window shows the first frame synchronised
    // after this call, read on the render thread: what the main thread does
    // after the frame is not counted. -1 when none comes within a second.
    qint64 nextFrameDrawnAt(QElapsedTimer clock)
    {
        FrameWatch watch(window, clock, [] { return true; });
        return watch.drawnAt();
    }
};

// A run of benchmarks in the real main window: the program's QML types and
// no first-run dialog, then the benchmark's own warm-up; on the platform
// unless QT_QPA_PLATFORM names another.
// One window of that kind for every run of the program, shown once on the
// heavy user's database.
template <typename Window>
Window &heavyUserWindow()
{
    static Window *shared = nullptr;
    if (!shared) {
        HeavyLists::database();
        shared = new Window();
    }
    return *shared;
}

inline int runRealWindowBenchmarks(int argc, char **argv, void (*warmUp)() = nullptr,
                                   const char *platform = "offscreen")
{
    static void (*benchWarmUp)() = nullptr;
    benchWarmUp = warmUp;
    return HeavyLists::runGuiBenchmarks(
        argc, argv,
        [] {
            QmlTypes::registerAll();
            PreferencesHandler::storeSetting(QStringLiteral("firstRunDialog5Disabled"), QStringLiteral("1"));
            if (benchWarmUp)
                benchWarmUp();
        },
        platform);
}
