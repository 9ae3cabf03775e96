// The windowed dialogs of the real main window with the real controllers
// on the heavy-user database (bench/heavydb.h, 50,000 tasks) plus a
// project of 2,000 open tasks and an empty one. Run under Xvfb with the
// xcb platform, so that the dialogs' own windows are really drawn:
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb build/bench/bench_dialogs
//
// A question of the dialog helper (execDialogForApplication) over the
// 2,000-task list (Arg 1) and the empty one (Arg 0), the window's dialogs
// made and shown before: from the call until the dialog's window has drawn
// its first frame, under 100 ms each; cpuMs is the main thread's share.
// The question is then answered as cancelled, untimed.
//
// The first question of a window whose dialogs are not made yet, as when
// it is asked before the window's first frame: the same span, the making
// of the three dialogs included; a figure, no goal.
//
// The rating dialog's first showing in a window whose dialogs are made but
// never shown (execRatingInputForApplication, as the rating prompt asks):
// until its window's first frame, under 100 ms.

#include "bench/heavylists.h"
#include "bench/realmainwindow.h"
#include "views/kdqmlhelper.h"
#include "views/map/documentnames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>

namespace {

const QString kDialogProject = QStringLiteral("BENCH DIALOG PROJECT");
const QString kEmptyProject = QStringLiteral("BENCH EMPTY PROJECT");
const int kProjectTasks = 2000;

bool fill(QSqlDatabase db)
{
    if (!HeavyUserDatabase::generate(db, HeavyLists::kSeed) || !db.transaction())
        return false;
    const QString project = QStringLiteral("insert into aiprojects (uid, name) values (?, ?)");
    bool ok = BenchDatabase::exec(db, project, {kDialogProject, QStringLiteral("Dialog project")})
        && BenchDatabase::exec(db, project, {kEmptyProject, QStringLiteral("Empty project")});
    for (int i = 0; ok && i < kProjectTasks; ++i)
        ok = BenchDatabase::addTask(db, QStringLiteral("BENCH DIALOG TASK %1").arg(i, 4, 10, QLatin1Char('0')),
                                    kDialogProject, QString());
    return db.commit() && ok && BenchDatabase::readyForReads(db);
}

// Notes when a dialog's window, other than the main window, draws its
// first frame after being shown: it sees the window's expose before the
// window handles it, so the frame drawn on the expose is counted too.
class DialogFrameWatch : public QObject
{
public:
    DialogFrameWatch(QQuickWindow *mainWindow, QElapsedTimer clock)
        : m_mainWindow(mainWindow)
        , m_clock(clock)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~DialogFrameWatch() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        QObject::disconnect(m_swapped);
    }

    // Called once the frame is drawn, on the main thread.
    std::function<void()> onDrawn;
    qint64 drawnAt = -1;
    double cpuAtFrame = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QQuickWindow *>(watched);
        if (event->type() == QEvent::Expose && window && window != m_mainWindow && window->isExposed()
            && !m_swapped) {
            m_swapped = QObject::connect(window, &QQuickWindow::frameSwapped, this, [this] {
                if (drawnAt >= 0)
                    return;
                drawnAt = m_clock.elapsed();
                // The render thread's, when frames are drawn on one.
                QTimer::singleShot(0, this, [this] {
                    cpuAtFrame = threadCpuSeconds();
                    onDrawn();
                });
            }, Qt::DirectConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QQuickWindow *m_mainWindow;
    QElapsedTimer m_clock;
    QMetaObject::Connection m_swapped;
};

struct Window : RealMainWindow
{
    QObject *dialog(const char *name) const { return window->property(name).value<QObject *>(); }

    // Every dialog of the window shown once and answered, so that the
    // questions after it find them made.
    void showEveryDialogOnce()
    {
        for (const char *name : {"messageDialog_", "textInputDialog_", "ratingInputDialog_"}) {
            QMetaObject::invokeMethod(window, "makeDialogs");
            QObject *shown = dialog(name);
            QMetaObject::invokeMethod(shown, "open");
            waitFor([shown] {
                auto *content = shown->property("contentItem").value<QQuickItem *>();
                return content && content->window() && content->window()->isExposed();
            });
            QMetaObject::invokeMethod(shown, "close");
        }
    }

    // The dialogs dropped, as before the window's first frame: the loader
    // that made their document lets it go.
    void dropDialogs()
    {
        QMetaObject::invokeMethod(window, "makeDialogs");
        auto *set = qobject_cast<QQuickItem *>(dialog("messageDialog_")->parent());
        set->parentItem()->setProperty("source", QString());
        for (const char *name : {"messageDialog_", "textInputDialog_", "ratingInputDialog_"})
            window->setProperty(name, QVariant::fromValue<QObject *>(nullptr));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Made anew, never shown.
    void remakeDialogs()
    {
        dropDialogs();
        QMetaObject::invokeMethod(window, "makeDialogs");
    }
};

Window &window()
{
    static Window *shared = new Window();
    return *shared;
}

// Asks through the helper until the dialog's window is drawn; the dialog
// is then rejected, as a user's Escape would. Adds the main thread's CPU
// time and the frame's time to the samples; false when no frame came.
bool timeQuestion(Window &w, const std::function<void(KDQMLHelper &)> &ask, QVector<double> &cpu,
                  QVector<double> &drawn)
{
    KDQMLHelper helper;
    QElapsedTimer clock;
    clock.start();
    const double cpuBefore = threadCpuSeconds();
    DialogFrameWatch watch(w.window, clock);
    bool answered = false;
    watch.onDrawn = [&answered, &w] {
        answered = true;
        for (const char *name : {"messageDialog_", "textInputDialog_", "ratingInputDialog_"}) {
            QObject *dialog = w.dialog(name);
            if (dialog && dialog->property("visible").toBool())
                QMetaObject::invokeMethod(dialog, "reject");
        }
    };
    // Ends a question that never drew.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &helper, [&helper] {
        for (const char *slot : {"dialogCancelButtonClicked", "inputCancelButtonClicked",
                                 "ratingInputCancelButtonClicked"})
            QMetaObject::invokeMethod(&helper, slot);
    });
    guard.start(scaledTimeout(5000));
    ask(helper);
    if (!answered || watch.drawnAt < 0)
        return false;
    cpu << (watch.cpuAtFrame - cpuBefore) * 1000;
    drawn << double(watch.drawnAt);
    return true;
}

void askMessage(KDQMLHelper &helper)
{
    helper.execDialogForApplication(QStringLiteral("Empty Trash"), QStringLiteral("Empty Trash"),
                                    QStringLiteral("Do you really want to empty the Trash? This action cannot be "
                                                   "undone.<br><br>All items will be removed."),
                                    QString(), QString(), QStringLiteral("Cancel"), QStringLiteral("Empty Trash"));
}

void askRating(KDQMLHelper &helper)
{
    helper.execRatingInputForApplication(QStringLiteral("Rate 4.9"), QStringLiteral("Rate 4.9"),
                                         QStringLiteral("Review (Optional)"), QString(),
                                         QStringLiteral("Email for Reply (Optional)"), QString(), QString(),
                                         QStringLiteral("Cancel"), QStringLiteral("Send Rating"),
                                         QStringLiteral("Please rate this version in the store as well."), 5);
}

void report(benchmark::State &state, const QVector<double> &cpu, const QVector<double> &drawn)
{
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
}

void BM_QuestionUntilDrawn(benchmark::State &state)
{
    Window &w = window();
    w.showProject(state.range(0) ? kDialogProject : kEmptyProject, state.range(0) ? kProjectTasks : 0);
    w.showEveryDialogOnce();
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        if (!timeQuestion(w, askMessage, cpu, drawn)) {
            state.SkipWithError("the dialog was not drawn");
            break;
        }
        state.SetIterationTime(drawn.last() / 1000);
        state.PauseTiming();
        w.nextFrame();
        state.ResumeTiming();
    }
    report(state, cpu, drawn);
    state.counters["rows"] = w.listRows();
}

// Each turn on dialogs dropped (made) or made anew and never shown
// (!made), until the question's dialog is drawn.
void timeFreshDialogs(benchmark::State &state, bool made, void (*ask)(KDQMLHelper &))
{
    Window &w = window();
    w.showProject(kDialogProject, kProjectTasks);
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        state.PauseTiming();
        if (made)
            w.remakeDialogs();
        else
            w.dropDialogs();
        w.nextFrame();
        state.ResumeTiming();
        if (!timeQuestion(w, ask, cpu, drawn)) {
            state.SkipWithError("the dialog was not drawn");
            break;
        }
        state.SetIterationTime(drawn.last() / 1000);
    }
    report(state, cpu, drawn);
}

void BM_FirstQuestionMakesTheDialogs(benchmark::State &state)
{
    timeFreshDialogs(state, false, askMessage);
}

void BM_RatingDialogFirstShown(benchmark::State &state)
{
    timeFreshDialogs(state, true, askRating);
}

BENCHMARK(BM_QuestionUntilDrawn)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FirstQuestionMakesTheDialogs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RatingDialogFirstShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    return runRealWindowBenchmarks(argc, argv, [] {
        BenchDatabase::master(QStringLiteral("dialogs.tdb"), fill);
        window();
    });
}
