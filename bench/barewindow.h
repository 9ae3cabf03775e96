#pragma once

#include "app/mainwindowqmlintegrated.h"
#include "app/qmltypes.h"
#include "data/tasks/speciallists.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QQmlApplicationEngine>
#include <QUrl>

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
        controller.listController()->reloadItemsBySelection(SpecialLists::GlobalInbox, 0, 0, 0, QString(),
                                                            AIActionMapWidget::KD_GroupingStyles(0));
    }
};
