// The template browser and the in-window file browser in the real main
// window with the real controllers on the heavy-user database
// (bench/heavydb.h). Run under Xvfb with the xcb platform, so that frames
// are really drawn.
//
// The template browser opened as the library's menu opens it, until drawn:
// under 100 ms. 2,000 template files of the user's folder, listed and
// drawn as the folder changes: under 500 ms. The file browser shown in a
// folder of 500, 5,000 or 50,000 entries until the list is full and drawn:
// under 500 ms, with the rows made (rowsMade) the same at each size; the
// same until its first screen of rows is there and drawn: under 500 ms at
// 50,000 entries. One
// frame of the slide to the next folder and one scroll step of a list:
// under 16 ms. Create on a built-in template until the new project is in
// the library (the import and the library's reload): under 1 s.

#include "app/preferenceshandler.h"
#include "bench/heavylists.h"
#include "bench/realmainwindow.h"
#include "data/db/kddbhelper.h"
#include "data/library/projectlistmodel.h"
#include "platform/localfileurl.h"
#include "views/map/documentnames.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace MainWindow = MapDocuments::MainWindow;

// Empty files of those names in the folder, made with the system's calls:
// 50,000 of them should not take a minute.
bool makeEmptyFiles(const QString &folder, int count, const char *pattern)
{
    if (!QDir().mkpath(folder))
        return false;
    const QByteArray base = QFile::encodeName(folder) + '/';
    for (int i = 0; i < count; ++i) {
        const QByteArray path = base + QByteArray(pattern).replace("%1", QByteArray::number(i));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT, 0600);
        if (fd < 0 || ::close(fd) != 0)
            return false;
    }
    return true;
}

// The rows a list holds as items: those made near the view (a list puts
// its rows above its highlight).
int rowsMade(QQuickItem *list)
{
    auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    int rows = 0;
    for (QQuickItem *child : content ? content->childItems() : QList<QQuickItem *>()) {
        if (child->z() >= 1)
            ++rows;
    }
    return rows;
}

struct Window : RealMainWindow
{
    QTemporaryDir folders;
    QQuickItem *templates = nullptr;
    QQuickItem *files = nullptr;

    Window()
    {
        window->requestActivate();
        if (!waitFor([this] { return window->isActive(); }))
            qFatal("the main window did not become active");
    }

    QObject *root() const { return controller.rootObject(); }

    QString folder(const QString &name) const { return folders.filePath(name); }

    // The template browser as the library's menu opens it, shown.
    bool openTemplates()
    {
        QMetaObject::invokeMethod(scene(), "_addProjectFromTemplateOnMobile");
        templates = item("applicationTemplatePicker_");
        return templates && waitFor([this] { return templates->isVisible(); }) && nextFrame();
    }

    void closeTemplates()
    {
        if (templates)
            QMetaObject::invokeMethod(templates, "hide");
        nextFrame();
    }

    QQuickItem *templatePart(const char *name) const
    {
        return templates ? templates->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
    }

    // The file browser shown in that folder.
    QQuickItem *fileContent() const
    {
        QQuickItem *loader = files ? files->findChild<QQuickItem *>(QStringLiteral("fileBrowserLoader")) : nullptr;
        return loader ? loader->property("item").value<QQuickItem *>() : nullptr;
    }

    QQuickItem *fileList() const
    {
        QQuickItem *content = fileContent();
        return content ? content->property("view").value<QQuickItem *>() : nullptr;
    }

    void showFiles(const QString &path)
    {
        QMetaObject::invokeMethod(root(), "loadFilePicker");
        files = item("applicationFilePicker_");
        if (!files)
            qFatal("the main window loaded no file browser");
        files->setProperty("operationMode", QStringLiteral("ADDFILEPICKER"));
        files->setProperty("folder", LocalFileUrl::urlOf(path));
        QMetaObject::invokeMethod(files, "show");
    }

    bool filesListed(int count) const
    {
        QQuickItem *list = fileList();
        return list && list->property("count").toInt() == count;
    }

    // The shown list holds the rows that fill it, or all of the folder's.
    bool firstScreenListed(int count) const
    {
        QQuickItem *list = fileList();
        const qreal rowHeight = files ? files->property("itemHeight").toReal() : 0;
        if (!list || list->height() <= 0 || rowHeight <= 0)
            return false;
        const int screen = std::max(1, int(std::ceil(list->height() / rowHeight)));
        return list->property("count").toInt() >= std::min(count, screen);
    }

    // The time from the step's start until the first frame drawn once
    // listed() holds (the folder models read on a worker thread); -1 when
    // it never holds or no frame comes.
    qint64 listedAndDrawn(const std::function<void()> &step, const std::function<bool()> &listed)
    {
        QElapsedTimer clock;
        clock.start();
        step();
        return waitFor(listed, 60000) ? nextFrameDrawnAt(clock) : -1;
    }

    void closeFiles()
    {
        if (files)
            QMetaObject::invokeMethod(files, "selectFile", Q_ARG(QVariant, QString()));
        nextFrame();
    }
};

Window &shared()
{
    static Window *window = new Window();
    return *window;
}

void BM_TemplateBrowserShow(benchmark::State &state)
{
    Window &w = shared();
    // The main window loads the browser at its first opening, untimed.
    if (!w.openTemplates()) {
        state.SkipWithError("the template browser did not open");
        return;
    }
    w.closeTemplates();
    QVector<double> cpu;
    QVector<double> drawn;
    for (auto _ : state) {
        const auto cost = RealMainWindow::costUntilDrawn(
            w.window, [&w] { QMetaObject::invokeMethod(w.scene(), "_addProjectFromTemplateOnMobile"); },
            [&w] { return w.templates->isVisible(); });
        if (!RealMainWindow::timeStep(state, cost, "the template browser was not drawn", cpu, drawn))
            break;
        state.PauseTiming();
        w.closeTemplates();
        state.ResumeTiming();
    }
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
}

// Two folders of 2,000 template files each, shown in turn.
void BM_TemplateBrowserUserFolder(benchmark::State &state)
{
    Window &w = shared();
    const int count = int(state.range(0));
    const QStringList folders{w.folder(QStringLiteral("templates-a")), w.folder(QStringLiteral("templates-b"))};
    for (const QString &folder : folders) {
        if (!QFileInfo::exists(folder) && !makeEmptyFiles(folder, count, "Template %1.ttb")) {
            state.SkipWithError("no template files");
            return;
        }
    }
    if (!w.openTemplates()) {
        state.SkipWithError("the template browser did not open");
        return;
    }
    QQuickItem *list = w.templatePart("udfTemplatesListView");
    QQuickItem *tabs = w.templatePart("templateTypeSelectionBar");
    tabs->setProperty("selectedButton", 1);
    w.templates->setProperty("userDefinedTemplatesFolderExists", true);
    QVector<double> drawn;
    int turn = 0;
    for (auto _ : state) {
        const QString folder = folders.at(turn++ % 2);
        const qint64 drawnAt = w.listedAndDrawn(
            [&w, &folder] { w.templates->setProperty("userDefinedTemplatesFolder", folder); },
            [list, count] { return list->property("count").toInt() == count; });
        if (drawnAt < 0) {
            state.SkipWithError("the template files were not drawn");
            break;
        }
        state.SetIterationTime(drawnAt / 1000.0);
        drawn << double(drawnAt);
    }
    state.counters["drawnMs"] = medianOf(drawn);
    state.counters["rowsMade"] = rowsMade(list);
    w.closeTemplates();
}

// The run's folder of that many entries, made at its first use; empty,
// the run stopped, when it cannot be made.
QString folderOf(Window &w, benchmark::State &state, int count)
{
    const QString folder = w.folder(QStringLiteral("entries-%1").arg(count));
    if (QFileInfo::exists(folder) || makeEmptyFiles(folder, count, "entry %1.txt"))
        return folder;
    state.SkipWithError("no folder of entries");
    return QString();
}

// The file browser shown in that folder, once its entries are listed.
bool showFolderOf(Window &w, benchmark::State &state, int count)
{
    const QString folder = folderOf(w, state, count);
    if (folder.isEmpty())
        return false;
    w.showFiles(folder);
    if (waitFor([&w, count] { return w.filesListed(count); }, 60000))
        return true;
    state.SkipWithError("the folder was not listed");
    return false;
}

// The file browser shown in the run's folder until shown() holds and a
// frame is drawn, timed; each time the list is settled (the whole folder
// listed, so that no reading lingers into the next run) and closed.
void timeFolderShown(benchmark::State &state, const std::function<bool(Window &, int)> &shown)
{
    Window &w = shared();
    const int count = int(state.range(0));
    const QString folder = folderOf(w, state, count);
    if (folder.isEmpty())
        return;
    QVector<double> drawn;
    for (auto _ : state) {
        const qint64 drawnAt
            = w.listedAndDrawn([&w, &folder] { w.showFiles(folder); }, [&] { return shown(w, count); });
        if (drawnAt < 0) {
            state.SkipWithError("the folder was not shown and drawn");
            break;
        }
        state.SetIterationTime(drawnAt / 1000.0);
        drawn << double(drawnAt);
        state.PauseTiming();
        waitFor([&w, count] { return w.filesListed(count); }, 60000);
        w.nextFrame();
        state.counters["rowsMade"] = rowsMade(w.fileList());
        w.closeFiles();
        state.ResumeTiming();
    }
    state.counters["entries"] = count;
    state.counters["drawnMs"] = medianOf(drawn);
}

void BM_FileBrowserFolder(benchmark::State &state)
{
    timeFolderShown(state, [](Window &w, int count) { return w.filesListed(count); });
}

// Until the first screen of rows is there.
void BM_FileBrowserFirstScreen(benchmark::State &state)
{
    timeFolderShown(state, [](Window &w, int count) { return w.firstScreenListed(count); });
}

// One frame of the slide: both lists a step further, as the animation
// moves them.
void BM_FileBrowserSlideFrame(benchmark::State &state)
{
    Window &w = shared();
    if (!showFolderOf(w, state, 500))
        return;
    QQuickItem *content = w.fileContent();
    auto *view1 = content->findChild<QQuickItem *>(QStringLiteral("view1"));
    auto *view2 = content->findChild<QQuickItem *>(QStringLiteral("view2"));
    const qreal width = content->width();
    QVector<double> cpu;
    QVector<double> drawn;
    int frame = 0;
    for (auto _ : state) {
        // 15 frames of 250 ms at 60 per second.
        const qreal x = -width * ((frame++ % 15) + 1) / 16;
        const auto cost = RealMainWindow::costUntilDrawn(
            w.window,
            [view1, view2, x, width] {
                view1->setX(x);
                view2->setX(x + width);
            },
            [view1, x] { return view1->x() == x; });
        if (!RealMainWindow::timeStep(state, cost, "the slide was not drawn", cpu, drawn))
            break;
    }
    view1->setX(0);
    view2->setX(width);
    state.counters["cpuMs"] = medianOf(cpu);
    state.counters["drawnMs"] = medianOf(drawn);
    w.closeFiles();
}

void BM_FileBrowserScrollStep(benchmark::State &state)
{
    Window &w = shared();
    if (!showFolderOf(w, state, 5000))
        return;
    QQuickItem *list = w.fileList();
    w.timeScrollSteps(state, list, w.files->property("itemHeight").toReal());
    state.counters["rowsMade"] = rowsMade(list);
    w.closeFiles();
}

int projectsNamed(const QString &name)
{
    QSqlQuery query(KDDBHelper::masterDatabase());
    query.prepare(QStringLiteral("select count(*) from aiprojects where name=?"));
    query.addBindValue(name);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

QString newestProjectNamed(const QString &name)
{
    QSqlQuery query(KDDBHelper::masterDatabase());
    query.prepare(QStringLiteral("select uid from aiprojects where name=? order by rowid desc limit 1"));
    query.addBindValue(name);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

// "Moving" at the top level, until the library holds it; the copies are
// removed between the runs, untimed.
void BM_CreateFromBuiltInTemplate(benchmark::State &state)
{
    Window &w = shared();
    const QString name = QStringLiteral("Moving");
    const QString file = QStringLiteral("Moving_2017-06-07.ttb");
    w.scene()->selectLibraryTab(1);
    for (auto _ : state) {
        const int before = projectsNamed(name);
        w.scene()->importProjectFromIncludedTemplateRequested(file);
        QString made;
        const bool shown = waitFor([&] {
            if (made.isEmpty() && projectsNamed(name) > before)
                made = newestProjectNamed(name);
            return !made.isEmpty() && w.scene()->projectModel()->indexForUID(made).isValid();
        }, 30000);
        if (!shown) {
            state.SkipWithError("the new project did not show in the library");
            break;
        }
        state.PauseTiming();
        QSqlQuery remove(KDDBHelper::masterDatabase());
        remove.prepare(QStringLiteral("delete from aiitems where aiprojects_uid=?"));
        remove.addBindValue(made);
        remove.exec();
        remove.prepare(QStringLiteral("delete from aiprojects where uid=?"));
        remove.addBindValue(made);
        remove.exec();
        state.ResumeTiming();
    }
}

}

BENCHMARK(BM_TemplateBrowserShow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_TemplateBrowserUserFolder)->Arg(2000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_FileBrowserFolder)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK(BM_FileBrowserFirstScreen)
    ->Arg(500)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK(BM_FileBrowserSlideFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(60);
BENCHMARK(BM_FileBrowserScrollStep)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(100);
BENCHMARK(BM_CreateFromBuiltInTemplate)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    return runRealWindowBenchmarks(argc, argv, [] {
        HeavyLists::heavyUserDatabase(QStringLiteral("browsers.tdb"));
        shared();
    });
}
