// What the ribbon and the File backstage create at start-up: 70 tab and
// small buttons and 10 backstage entries, made in an offscreen window as a
// new window's engine makes them (the documents compiled on the way) and
// then again in an engine that knows them. Paid once per window; it grows
// with the number of buttons, not with the database. Goal: under 20 ms.
// The same for the ribbon document itself, its tab row and the six panels
// of its action bar, fitted to the window's width.

#include "app/qmltypes.h"
#include "bench/heavylists.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

namespace {

// Ten tabs with the row's icon buttons, sixty panel buttons of which every
// other one has an icon and every fifth a drop marker, and ten entries of
// the backstage's column, a back button first.
const char kButtons[] = R"(
import QtQuick 2.10
import "qrc:/QMLUI/Map"
Item {
    width: 1600
    height: 800
    Row {
        Repeater {
            model: 10
            RibbonBarTabButton {
                text: index < 6 ? "TAB " + index : ""
                isSelected: index === 1
                strokeButton: index === 1
                showLibraryButton: index === 6
                toggleRibbonButton: index === 7
                searchButton: index === 8
                settingsButton: index === 9
            }
        }
    }
    Flow {
        y: 32
        width: parent.width
        Repeater {
            model: 60
            RibbonBarSmallButton {
                label: "Command " + index
                iconSource: index % 2 ? "qrc:/Elements/png/Share_win20px.png" : ""
                showDropMenuButton: index % 5 === 0
            }
        }
    }
    Column {
        y: 400
        width: 320
        Repeater {
            model: 10
            RibbonBarBackstageButton {
                width: 320
                text: index ? "Entry " + index : "BACK"
                backButton: index === 0
            }
        }
    }
}
)";

// The ribbon as the main container hosts it, with the sidebar's and the
// scope bar's values it reads.
const char kRibbon[] = R"(
import QtQuick 2.10
import "qrc:/QMLUI/Map"
Item {
    width: 1600
    height: 800
    Item { id: menu_content_; property int uiStyle: 0 }
    Item { id: mapExtScopeBar; property int fontRenderType: Text.QtRendering }
    RibbonBar { width: parent.width; optimizeForTouch: false }
}
)";

struct Stage
{
    QQuickWindow window;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQmlComponent> component;
    const char *document;

    explicit Stage(const char *source)
        : document(source)
    {
        window.resize(1600, 800);
        window.show();
    }

    void newEngine()
    {
        component.reset();
        engine.reset(new QQmlEngine);
        QmlTypes::publishContext(engine.get());
        component.reset(new QQmlComponent(engine.get()));
        component->setData(document, QUrl(QStringLiteral("qrc:/bench/RibbonKit.qml")));
    }

    // The buttons made, placed and laid out in the window.
    QQuickItem *create()
    {
        auto *root = qobject_cast<QQuickItem *>(component->create());
        if (!root)
            return nullptr;
        root->setParentItem(window.contentItem());
        window.contentItem()->polish();
        QCoreApplication::processEvents();
        return root;
    }
};

// One timed creation; the buttons are freed untimed. False on an error.
bool timeOneCreation(benchmark::State &state, Stage &stage)
{
    std::unique_ptr<QQuickItem> root(stage.create());
    if (!root) {
        state.SkipWithError(qPrintable(stage.component->errorString()));
        return false;
    }
    state.PauseTiming();
    root.reset();
    state.ResumeTiming();
    return true;
}

// Each turn in an engine of its own, which compiles the documents again.
void inANewEngine(benchmark::State &state, const char *document)
{
    Stage stage(document);
    for (auto _ : state) {
        state.PauseTiming();
        stage.newEngine();
        state.ResumeTiming();
        if (!timeOneCreation(state, stage))
            break;
    }
}

// Each turn in an engine that has made the documents once already.
void again(benchmark::State &state, const char *document)
{
    Stage stage(document);
    stage.newEngine();
    delete stage.create();
    for (auto _ : state) {
        if (!timeOneCreation(state, stage))
            break;
    }
}

void BM_RibbonKitInANewEngine(benchmark::State &state) { inANewEngine(state, kButtons); }
void BM_RibbonKitAgain(benchmark::State &state) { again(state, kButtons); }
void BM_RibbonBarInANewEngine(benchmark::State &state) { inANewEngine(state, kRibbon); }
void BM_RibbonBarAgain(benchmark::State &state) { again(state, kRibbon); }
BENCHMARK(BM_RibbonKitInANewEngine)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RibbonKitAgain)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_RibbonBarInANewEngine)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RibbonBarAgain)->Unit(benchmark::kMillisecond)->Iterations(50);

}

int main(int argc, char **argv)
{
    return HeavyLists::runGuiBenchmarks(argc, argv, [] { QmlTypes::registerAll(); });
}
