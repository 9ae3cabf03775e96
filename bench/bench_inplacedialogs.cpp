// The dialogs the touch window draws inside itself, in the real touch
// window (main.qml) with the real controllers on the heavy-user database
// (bench/heavydb.h, 50,000 tasks) plus a project of 2,000 open tasks shown
// behind them.
//
// Each dialog's open() until the window's first frame showing it, the set
// made before: under 100 ms (Arg 0 message, 1 text input, 2 rating); cpuMs
// is the main thread's share, drawnMs the frame's time.
//
// The first question of a window whose dialogs are not made yet (prepare
// and show, as the helper asks): the same span, the making of the three
// dialogs included; a figure, no goal.
//
// One character typed into the rating dialog's review field that holds
// 20,000 characters: the step's own CPU time (the iteration's time,
// stepCpuMs) under 16 ms; cpuMs and drawnMs until its frame is drawn.
// panelResizes and behindResizes count how often the panel and the
// container behind it changed size over the run: typing must move neither.

#include "bench/heavylists.h"
#include "bench/realmainwindow.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

namespace {

const QString kProject = QStringLiteral("BENCH TOUCH DIALOG PROJECT");
const int kProjectTasks = 2000;
const char *const kDialogs[] = {"messageDialog_", "textInputDialog_", "ratingInputDialog_"};

bool fill(QSqlDatabase db)
{
    if (!HeavyUserDatabase::generate(db, HeavyLists::kSeed) || !db.transaction())
        return false;
    bool ok = BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                  {kProject, QStringLiteral("Touch dialog project")});
    for (int i = 0; ok && i < kProjectTasks; ++i)
        ok = BenchDatabase::addTask(db, QStringLiteral("BENCH TOUCH TASK %1").arg(i, 4, 10, QLatin1Char('0')),
                                    kProject, QString());
    return db.commit() && ok && BenchDatabase::readyForReads(db);
}

struct TouchWindow : RealMainWindow
{
    TouchWindow()
        : RealMainWindow("main.qml")
    {
        // The document gives no size of its own; the desktop window's default.
        window->resize(1480, 880);
        nextFrame();
        // The touch list makes its rows in steps; the model holds them all.
        controller.projectSelectionChanged(QStringLiteral("P"), kProject);
        if (!waitFor([this] { return listRows() >= kProjectTasks; }, 60000))
            qFatal("the project's rows did not appear");
    }

    QQuickItem *dialog(const char *name) const { return window->property(name).value<QQuickItem *>(); }

    void makeDialogs() { QMetaObject::invokeMethod(window, "makeDialogs"); }

    // The set let go by its loader, as before the first question.
    void dropDialogs()
    {
        makeDialogs();
        item("applicationDialogsLoader_")->setProperty("source", QString());
        for (const char *name : kDialogs)
            window->setProperty(name, QVariant::fromValue<QObject *>(nullptr));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void prepareAll()
    {
        QMetaObject::invokeMethod(window, "prepMessageDialog", Q_ARG(QVariant, "Empty Trash"),
                                  Q_ARG(QVariant, "Empty Trash"),
                                  Q_ARG(QVariant, "Do you really want to empty the Trash? This action cannot be "
                                                  "undone. All items will be removed."),
                                  Q_ARG(QVariant, QString()));
        QMetaObject::invokeMethod(window, "prepInputDialog", Q_ARG(QVariant, "Rename"), Q_ARG(QVariant, "New name"),
                                  Q_ARG(QVariant, "The list keeps its tasks."), Q_ARG(QVariant, QString()),
                                  Q_ARG(QVariant, "Groceries"));
        QMetaObject::invokeMethod(window, "prepRatingInputDialog", Q_ARG(QVariant, "Rate 4.9"),
                                  Q_ARG(QVariant, "Rate 4.9"), Q_ARG(QVariant, "Review (Optional)"),
                                  Q_ARG(QVariant, QString()), Q_ARG(QVariant, "Email for Reply (Optional)"),
                                  Q_ARG(QVariant, QString()), Q_ARG(QVariant, QString()), Q_ARG(QVariant, 5));
    }

    QQuickItem *behind() const { return item("mapLayoutItem"); }
};

TouchWindow &touchWindow()
{
    static TouchWindow *shared = new TouchWindow();
    return *shared;
}

bool shownAndVisible(QQuickItem *dialog)
{
    return dialog && dialog->isVisible();
}

void BM_InplaceDialogOpenUntilDrawn(benchmark::State &state)
{
    TouchWindow &w = touchWindow();
    w.makeDialogs();
    w.prepareAll();
    QQuickItem *dialog = w.dialog(kDialogs[state.range(0)]);
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        const auto cost = RealMainWindow::costUntilDrawn(
            w.window, [dialog] { QMetaObject::invokeMethod(dialog, "open"); },
            [dialog] { return shownAndVisible(dialog); });
        if (!RealMainWindow::timeStep(state, cost, "the dialog was not drawn", cpu, drawn, true))
            break;
        state.PauseTiming();
        QMetaObject::invokeMethod(dialog, "close");
        w.nextFrame();
        state.ResumeTiming();
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
}

void BM_FirstQuestionMakesTheSet(benchmark::State &state)
{
    TouchWindow &w = touchWindow();
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        state.PauseTiming();
        w.dropDialogs();
        w.nextFrame();
        state.ResumeTiming();
        const auto cost = RealMainWindow::costUntilDrawn(
            w.window,
            [&w] {
                w.prepareAll();
                QMetaObject::invokeMethod(w.window, "showMessageDialogWithButtons", Q_ARG(QVariant, QString()),
                                          Q_ARG(QVariant, "Cancel"), Q_ARG(QVariant, "Empty Trash"));
            },
            [&w] { return shownAndVisible(w.dialog("messageDialog_")); });
        if (!RealMainWindow::timeStep(state, cost, "the dialog was not drawn", cpu, drawn, true))
            break;
        state.PauseTiming();
        QMetaObject::invokeMethod(w.dialog("messageDialog_"), "close");
        state.ResumeTiming();
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
}

void BM_ReviewTypingStep(benchmark::State &state)
{
    TouchWindow &w = touchWindow();
    w.makeDialogs();
    w.prepareAll();
    QQuickItem *dialog = w.dialog("ratingInputDialog_");
    QMetaObject::invokeMethod(dialog, "open");
    QQuickItem *review = shownItem(dialog, QStringLiteral("dialogReviewInput"));
    // A long review of words, as a user writes one.
    review->setProperty("text", QStringLiteral("The lists load fast. ").repeated(1000).left(20000));
    review->setProperty("cursorPosition", 20000);
    review->forceActiveFocus();
    w.nextFrame();
    QQuickItem *panel = shownItem(dialog, QStringLiteral("dialogContentFrame_"));
    int panelResizes = 0;
    int behindResizes = 0;
    QObject::connect(panel, &QQuickItem::heightChanged, [&panelResizes] { ++panelResizes; });
    QQuickItem *list = w.behind();
    const auto resized = [&behindResizes] { ++behindResizes; };
    if (list) {
        QObject::connect(list, &QQuickItem::widthChanged, resized);
        QObject::connect(list, &QQuickItem::heightChanged, resized);
    }
    QVector<double> cpu;
    QVector<double> drawn;
    QVector<double> own;
    for (auto _ : state) {
        const int length = review->property("length").toInt();
        double stepMs = 0;
        const auto cost = RealMainWindow::costUntilDrawn(
            w.window,
            [&w, &stepMs] {
                const double before = threadCpuSeconds();
                QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                QCoreApplication::sendEvent(w.window, &press);
                QCoreApplication::sendEvent(w.window, &release);
                stepMs = (threadCpuSeconds() - before) * 1000;
            },
            [review, length] { return review->property("length").toInt() > length; });
        if (cost.drawnMs < 0) {
            state.SkipWithError("the typed character was not drawn");
            break;
        }
        // The goal is the step's own share; the frame is quoted beside it.
        state.SetIterationTime(stepMs / 1000);
        own << stepMs;
        cpu << cost.cpuMs;
        drawn << double(cost.drawnMs);
    }
    state.counters["stepCpuMs"] = medianOf(own);
    QMetaObject::invokeMethod(dialog, "close");
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
    state.counters["panelResizes"] = panelResizes;
    state.counters["behindResizes"] = list ? behindResizes : -1;
}

BENCHMARK(BM_InplaceDialogOpenUntilDrawn)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_FirstQuestionMakesTheSet)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ReviewTypingStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char **argv)
{
    return runRealWindowBenchmarks(argc, argv, [] {
        BenchDatabase::master(QStringLiteral("touchdialogs.tdb"), fill);
        touchWindow();
    });
}
