// The task inspector's contexts and note rows in the real main window with
// the real controllers on the heavy-user database (bench/heavydb.h: 300
// contexts) plus a project of three tasks: one with 40 context links, one
// with a note of 200 KB and a plain one. Run under Xvfb with the xcb
// platform, so that frames are really drawn.
//
// Loading the task with 40 contexts into the open inspector (the values,
// the rows and the 40 chips) until the frame is drawn: under 100 ms.
// Opening the in-place context list over the 300 contexts, from the "@"
// button until the list's view holds every row of its model and the frame
// is drawn: under 100 ms. Loading the task with the 200 KB note, whose
// preview is the note flattened to plain text, until the frame is drawn:
// under 100 ms. Opening a task's 100 KB note of the database's notes from
// the note row into the note editor the main window shows in place, until
// the frame with the note's first screen is drawn: under 100 ms.

#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "bench/benchdatabase.h"
#include "bench/heavydb.h"
#include "bench/heavylists.h"
#include "bench/realmainwindow.h"
#include "data/db/kddbhelper.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {
const quint32 kSeed = 20240501;
const QString kProject = QStringLiteral("BENCH ROWS PROJECT");
const QString kContexts = QStringLiteral("BENCH ROWS CONTEXTS");
const QString kNote = QStringLiteral("BENCH ROWS NOTE");
const QString kPlain = QStringLiteral("BENCH ROWS PLAIN");
const QString kOpenedNote = QStringLiteral("BENCH ROWS OPENED NOTE");

// Paragraphs of formatted text up to 200 KB.
QString largeNote()
{
    QString note;
    for (int i = 0; note.size() < 200 * 1024; ++i)
        note += QStringLiteral("<p>Paragraph %1 with <b>bold</b> and <i>italic</i> words of a long note.</p>").arg(i);
    return note;
}

bool fill(QSqlDatabase db)
{
    if (!HeavyUserDatabase::generate(db, kSeed) || !db.transaction())
        return false;
    bool ok = BenchDatabase::exec(db, QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                                  {kProject, QStringLiteral("Rows project")});
    for (const QString &uid : {kContexts, kNote, kPlain, kOpenedNote})
        ok = ok && BenchDatabase::addTask(db, uid, kProject, QString());
    ok = ok && BenchDatabase::exec(db, QStringLiteral("update aiitems set comment=?, delegatedto='1' where uid=?"),
                                   {largeNote(), kNote})
         && BenchDatabase::exec(db, QStringLiteral("update aiitems set comment=?, delegatedto='1' where uid=?"),
                                {BenchDatabase::richNotesUpTo(db, 100 * 1024), kOpenedNote});
    QSqlQuery contexts(db);
    ok = ok && contexts.exec(QStringLiteral("select uid from aicontexts order by uid limit 40"));
    for (int i = 0; ok && contexts.next(); ++i) {
        ok = BenchDatabase::exec(db, QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, type) "
                                                    "values (?, ?, ?, '')"),
                                 {QStringLiteral("BENCH ROWS LINK %1").arg(i), kContexts, contexts.value(0)});
    }
    return db.commit() && ok;
}

struct Window : RealMainWindow
{
    QQuickItem *inspector = nullptr;

    Window()
    {
        showProject(kProject, 4);
        QMetaObject::invokeMethod(item("mapLayoutItem"), "preloadInspector");
        QMetaObject::invokeMethod(item("mapLayoutItem"), "showSideBarRight");
        QQuickItem *loader = item("sbrInspectorLoader_");
        if (!waitFor([&] { return loader->property("item").value<QQuickItem *>(); }))
            qFatal("the inspector was not made");
        inspector = loader->property("item").value<QQuickItem *>();
    }

    QQuickItem *part(const char *name) const { return inspector->findChild<QQuickItem *>(QLatin1String(name)); }

    bool shows(const QString &uid)
    {
        scene()->selectItemByUID(uid, false);
        return waitFor([&] { return inspector->isVisible() && inspector->property("itemUID").toString() == uid; });
    }
};

// Kept to the end of the process: the window outlives the application object.
Window &window()
{
    static Window *shared = new Window();
    return *shared;
}

// Each turn loads the shown task into the inspector again, as the
// controller does after every change, until the frame is drawn.
void loadIntoTheInspector(benchmark::State &state, const QString &uid)
{
    Window &w = window();
    if (!w.shows(uid)) {
        state.SkipWithError("the inspector did not show the task");
        return;
    }
    for (auto _ : state) {
        w.scene()->loadInspectorValues();
        if (!w.nextFrame()) {
            state.SkipWithError("no frame was drawn");
            break;
        }
    }
}

void BM_LoadTaskWith40Contexts(benchmark::State &state)
{
    loadIntoTheInspector(state, kContexts);
    Window &w = window();
    state.counters["chips"] = w.inspector->property("contextPillCount").toInt();
    int shown = 0;
    for (const QQuickItem *chip : w.part("extInspectorContextPillRect")->childItems())
        shown += chip->isVisible() ? 1 : 0;
    state.counters["shown_chips"] = shown;
}

void BM_PreviewLargeNote(benchmark::State &state)
{
    loadIntoTheInspector(state, kNote);
    Window &w = window();
    state.counters["note_kb"] = w.inspector->property("itemNote").toString().size() / 1024;
    state.counters["preview_kb"] = w.part("extInspectorNotePreview")->property("text").toString().size() / 1024;
    // The controller's share: the note flattened once.
    QElapsedTimer flatten;
    flatten.start();
    KDDBHelper::flattenHTML(w.inspector->property("itemNote").toString(), true);
    state.counters["flatten_ms"] = flatten.nsecsElapsed() / 1e6;
}

// Each turn closes the list, then times the "@" button until the list's
// view holds every row of the controller's model of every context and the
// frame is drawn.
void BM_OpenInPlaceContextList(benchmark::State &state)
{
    Window &w = window();
    PreferencesHandler::storeSetting(QStringLiteral("itemValueSelectionUIStyle"), 1);
    if (!w.shows(kPlain)) {
        state.SkipWithError("the inspector did not show the task");
        return;
    }
    w.scene()->loadInspectorValues();
    QQuickItem *row = w.part("extInspectorContext");
    QQuickItem *selector = w.part("extInspectorContextInPlacePickerSelector");
    QQuickItem *list = selector->findChild<QQuickItem *>(QStringLiteral("pickerContextInlineList"));
    if (!list) {
        state.SkipWithError("the in-place context list has no rows");
        return;
    }
    // Every row of the model in the list's view.
    auto rows = [selector, list] {
        auto *model = qobject_cast<QAbstractItemModel *>(selector->property("contextModel").value<QObject *>());
        return model && list->property("count").toInt() == model->rowCount() ? model->rowCount() : 0;
    };
    for (auto _ : state) {
        state.PauseTiming();
        QMetaObject::invokeMethod(w.inspector, "hideContextInPlacePicker");
        selector->setProperty("contextModel", QVariant());
        w.nextFrame();
        state.ResumeTiming();
        QMetaObject::invokeMethod(row, "requestPicker");
        if (!waitFor([&] { return row->property("inPlacePickerVisible").toBool() && rows() > 0; })
            || !w.nextFrame()) {
            state.SkipWithError("the list did not open with every context");
            break;
        }
    }
    state.counters["contexts"] = rows();
    PreferencesHandler::storeSetting(QStringLiteral("itemValueSelectionUIStyle"), 0);
}

// The note editor the main window shows in place of a note window, once it
// holds the note's text; null before.
QQuickItem *noteInPlace(const QQuickItem *panel)
{
    auto *editor = panel->property("item").value<QQuickItem *>();
    auto *text = editor ? editor->findChild<QQuickItem *>(QStringLiteral("textArea")) : nullptr;
    return text && text->property("length").toInt() > 0 ? editor : nullptr;
}

// Each turn opens the note from the inspector's note row, as its button
// does, until the frame that shows the note in the main window's panel is
// drawn (cpuMs the main thread's share, drawnMs the frame's time; the
// editor takes a long note in a screen at a time, settledMs until the
// whole note is in); the panel is taken down again untimed.
void BM_NoteOpenedUntilDrawn(benchmark::State &state)
{
    Window &w = window();
    PreferencesHandler::storeSetting(QStringLiteral("displayCommentEditorInplace"), true);
    if (!w.shows(kOpenedNote)) {
        state.SkipWithError("the inspector did not show the task");
        return;
    }
    QQuickItem *row = w.part("extInspectorNote");
    QQuickItem *panel = w.item("applicationCommentInspector_");
    QVector<double> cpu;
    QVector<double> drawn;
    QVector<double> settled;
    for (auto _ : state) {
        QElapsedTimer opened;
        opened.start();
        const RealMainWindow::StepCost cost = RealMainWindow::costUntilDrawn(
            w.window, [row] { QMetaObject::invokeMethod(row, "openNote"); },
            [panel] { return noteInPlace(panel) != nullptr; });
        if (!RealMainWindow::timeStep(state, cost, "the opened note was not drawn", cpu, drawn))
            break;
        state.PauseTiming();
        waitFor([panel] { return !noteInPlace(panel)->findChild<QObject *>(QStringLiteral("commentField"))
                                        ->property("noteLoading").toBool(); });
        settled << double(opened.elapsed());
        w.controller.unloadAppCommentInspector();
        waitFor([panel] { return !panel->property("item").value<QQuickItem *>(); });
        w.nextFrame();
        state.ResumeTiming();
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
    state.counters["settledMs"] = medianOf(settled);
    state.counters["note_kb"] = w.inspector->property("itemNote").toString().size() / 1024;
    PreferencesHandler::storeSetting(QStringLiteral("displayCommentEditorInplace"), false);
}
}

BENCHMARK(BM_LoadTaskWith40Contexts)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_OpenInPlaceContextList)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_PreviewLargeNote)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_NoteOpenedUntilDrawn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void warmUp()
{
    BenchDatabase::master(QStringLiteral("inspectorrows.tdb"), fill);
    window();
}

int main(int argc, char **argv)
{
    // Frames are drawn on the X server (Xvfb) unless the caller names a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return runRealWindowBenchmarks(argc, argv, warmUp);
}
