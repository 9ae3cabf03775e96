// The side windows on the heavy-user database (bench/heavydb.h, 50,000
// tasks) plus one project of 3,000 tasks:
// - saving a task note from a note window over the big project's list:
//   the cached edit compared by uid, the note and its rich-text flag in one
//   logged write, and the editor reloaded from the written row;
// - the My Day panel's model of the Today and of the Overdue tab built
//   and handed to the panel (the stand-in documents of the tests);
// - the note editor alone in a window of its own: a 100 KB note of the
//   database's notes loaded until the frame is drawn, the ribbon's refresh
//   after a caret move, and the editor made with 500 font families. The
//   note opened in the main window's own panel is bench_inspectorrows'
//   BM_NoteOpenedUntilDrawn: here the panel's document is the tests'
//   stand-in.

#include "bench/benchdatabase.h"
#include "bench/benchrun.h"
#include "bench/heavylists.h"
#include "data/tasks/actionmodel.h"
#include "app/qmltypes.h"
#include "views/aicommentinspector.h"
#include "views/aicommentinspectorhandler.h"
#include "views/kdmydayhandler.h"

#include <QApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using HeavyLists::kBigProject;

void dropReleased()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_SaveTaskNote(benchmark::State &state)
{
    QObject owner;
    auto *list = new AIActionDockWidget(HeavyLists::database(), &owner);
    HeavyLists::choose(*list, kBigProject);
    dropReleased();
    const QString uid = list->model()->index(10, ActionModel::UIDColumn).data(Qt::EditRole).toString();
    AICommentInspector window;
    window.setModel(list->model());
    window.showForTask(uid, false);
    int edit = 0;
    for (auto _ : state) {
        window.cachedCommentChanged(uid, QStringLiteral("<p>note %1</p>").arg(++edit));
        window.saveCachedUpdate();
    }
    state.counters["rows"] = list->model()->rowCount();
}

void BM_MyDayModel(benchmark::State &state, int tab)
{
    HeavyLists::database();
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/myday/QMLUI/MyDay/KDMyDayOverlay.qml")));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
    KDMyDayHandler handler;
    handler.setRootObject(root.get());
    root->findChild<QQuickItem *>(QStringLiteral("taskPanel_"))->setProperty("selectedTab", tab);
    for (auto _ : state) {
        handler.updateModelForMyDay();
        state.PauseTiming();
        dropReleased();
        state.ResumeTiming();
    }
    state.counters["rows"] = handler.taskModel()->rowCount();
}

}

BENCHMARK(BM_SaveTaskNote)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MyDayModel, Today, int(KDMyDayHandler::TodayTab))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MyDayModel, Overdue, int(KDMyDayHandler::OverdueTab))->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    BenchRun::isolate("offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    qRegisterMetaType<ActionModel *>();
    QmlTypes::registerAll();
    HeavyLists::database();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

namespace {

// The note editor in a window of its own with the window's formatting
// handler, as the note window holds it.
struct NoteEditorWindow
{
    QQmlEngine engine;
    AICommentInspectorHandler handler;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> editor;

    NoteEditorWindow()
    {
        QmlTypes::publishContext(&engine);
        engine.rootContext()->setContextProperty(QStringLiteral("QtCommentHandler"), &handler);
        window.resize(800, 600);
        window.show();
    }

    QQuickItem *make()
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/HTMLEditorItem.qml")));
        editor.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!editor) {
            qFatal("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        editor->setParentItem(window.contentItem());
        return editor.get();
    }

    void load(const QString &note)
    {
        editor->setProperty("_isLoading", true);
        editor->setProperty("text", note);
        editor->setProperty("_isLoading", false);
    }
};

void BM_NoteEditorAloneUntilDrawn(benchmark::State &state)
{
    NoteEditorWindow w;
    w.make();
    const QString note = BenchDatabase::richNotesUpTo(HeavyLists::database(), 100 * 1024);
    for (auto _ : state) {
        w.load(note);
        w.window.grabWindow();
        state.PauseTiming();
        w.load(QString());
        w.window.grabWindow();
        state.ResumeTiming();
    }
    state.counters["bytes"] = note.size();
}

void BM_NoteRibbonRefreshAfterACaretMove(benchmark::State &state)
{
    NoteEditorWindow w;
    QQuickItem *editor = w.make();
    w.load(BenchDatabase::richNotesUpTo(HeavyLists::database(), 20 * 1024));
    QObject *text = editor->findChild<QObject *>(QStringLiteral("textArea"));
    const int length = text->property("length").toInt();
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        text->setProperty("cursorPosition", (++step * 7919) % length);
        state.ResumeTiming();
        QMetaObject::invokeMethod(editor, "updateRibbonUIForSelection");
    }
}

void BM_NoteEditorMadeWithFamilies(benchmark::State &state)
{
    NoteEditorWindow w;
    QStringList families;
    for (int i = 0; i < state.range(0); ++i)
        families << QStringLiteral("Family %1").arg(i, 3, 10, QLatin1Char('0'));
    w.handler.setFontFamilyList(families);
    for (auto _ : state) {
        w.make();
        state.PauseTiming();
        w.editor.reset();
        dropReleased();
        state.ResumeTiming();
    }
}

}

BENCHMARK(BM_NoteEditorAloneUntilDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoteRibbonRefreshAfterACaretMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoteEditorMadeWithFamilies)->Arg(500)->Unit(benchmark::kMillisecond);
