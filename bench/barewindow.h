#pragma once

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "bench/benchdatabase.h"
#include "bench/benchrun.h"
#include "bench/programwindows.h"
#include "data/tasks/speciallists.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include "platform/localzonecache.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

#include <benchmark/benchmark.h>

// The main window controller on the bare test window document
// (TOLLIBAR_BARE_WINDOW), finished and showing the Inbox as after start-up.
struct BareWindow
{
    MainWindowQMLIntegrated controller;
    QQmlApplicationEngine engine;

    BareWindow()
    {
        controller.setEngine(&engine);
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &controller,
                         &MainWindowQMLIntegrated::mainQMLObjectCreated);
        QmlTypes::publishContext(&engine);
        engine.load(QUrl::fromLocalFile(QStringLiteral(TOLLIBAR_BARE_WINDOW)));
        controller._finalizeStartup();
        controller.listController()->reloadItemsBySelection(SpecialLists::GlobalInbox, ListKind::Project, 0, 0,
                                                            QString(), AIActionMapWidget::KD_GroupingStyles(0));
    }

    // One window for the whole run, made on first use.
    static BareWindow &shared()
    {
        static BareWindow *window = new BareWindow();
        return *window;
    }

    // The run of a benchmark program: folders of its own, offscreen unless
    // QT_QPA_PLATFORM names another platform, the database file made by
    // fill, the window, then every benchmark.
    static int runBenchmarks(int argc, char **argv, const QString &file, bool (*fill)(QSqlDatabase))
    {
        benchmark::Initialize(&argc, argv);
        BenchRun::isolate();
        prepareWindowsAsTheProgramDoes();
        QApplication app(argc, argv);
        LocalZoneCache::install(&app);
        QmlTypes::registerAll();
        PreferencesHandler::storeSetting(QStringLiteral("firstRunDialog5Disabled"), QStringLiteral("1"));
        BenchDatabase::master(file, fill);
        shared();
        benchmark::RunSpecifiedBenchmarks();
        return 0;
    }
};
