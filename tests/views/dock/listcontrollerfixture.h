/*
 * Builds a list controller over a small filled task database, with a few QML items standing in for
 * the bars its scene reads. The constructor runs in a fixed order: bars, rows, controller, then
 * the scene's link to the bars. Tests drive it through choose() and look at the result through
 * scene(), bar() and the task fixture. Settings are shared by the whole process rather than held
 * by the fixture, so a test that needs certain values stores them before creating it.
 */
#pragma once

// A small task database and the list controller over it, with the scene
// controller it owns; the settings store starts empty.

#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "tests/data/actionmodelfixture.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>

#include <memory>

// Adds to what is stored; keys not named in values keep their setting.
inline void storeSettings(const QVariantMap &values)
{
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
    // The scale factor is held outside the settings, so it has to be read again after a change.
    // QSettings objects for the same store share their values within a process, so the new ones
    // are already visible here.
    KDHelper::refreshPixelScaleFactor();
}

inline void clearSettings()
{
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    settings.clear();
    // Writes the removal out at once instead of leaving it to a later event loop run.
    settings.sync();
    KDHelper::refreshPixelScaleFactor();
}

// The bars the scene controller reads the filter bar's button, the search
// text and the search filters from; the ribbon keeps its search mode.
inline const char *listBarStubs()
{
    // Items are found by objectName, so these names have to match what the scene looks for. The
    // filter bar hands back the last selection given to showFilterBar() or
    // setFilterBarPickerSelection(), and -1 before that; hiding it changes nothing.
    return R"(import QtQuick 2.10
Item {
    Item {
        objectName: "mapLayoutItem"
        Item {
            objectName: "mapFilterBar"
            property int selection: -1
            function showFilterBar(preselection, animated) { selection = preselection }
            function hideFilterBar() {}
            function expandFilterBar(animated, dts) {}
            function setFilterBarPickerSelection(row) { selection = row }
            function filterBarPickerSelection() { return selection }
        }
        Item { objectName: "searchFieldInputDesktop"; property string text: "" }
        Item {
            objectName: "mapExtRibbonBar"
            property bool searchActive: false
            function activateSearch() { searchActive = true }
            function deactivateSearch() { searchActive = false }
        }
        Item {
            objectName: "mapExtTopBar"
            property bool filterForCompletedActive: false
            property bool filterForEisenhowerActive: false
            property bool filterForReviewDateActive: false
            property bool filterLimitActive: false
            property int filterForCompletedOption: 0
            property int filterForEisenhowerOption: 0
            property int filterForReviewDateOption: 0
            property int filterLimitRows: 0
        }
    }
})";
}

struct ListControllerTest
{
    explicit ListControllerTest(const QString &engine = TestDatabase::sqlite())
        : tasks(engine)
    {
        QQmlComponent component(&barEngine);
        component.setData(listBarStubs(), QUrl());
        bars.reset(component.create());
        // Rows go in before the controller exists, so it starts on a filled database. P1 holds T1
        // and T2, P2 holds T3, and only T1 has the context C1.
        tasks.addProject(QStringLiteral("P1"), QStringLiteral("Garden"));
        tasks.addProject(QStringLiteral("P2"), QStringLiteral("House"));
        tasks.addContext(QStringLiteral("C1"), QStringLiteral("Phone"));
        tasks.addTask(QStringLiteral("T1"), QStringLiteral("P1"));
        tasks.addTask(QStringLiteral("T2"), QStringLiteral("P1"));
        tasks.addTask(QStringLiteral("T3"), QStringLiteral("P2"));
        tasks.linkContext(QStringLiteral("T1"), QStringLiteral("C1"));
        // Lets QSignalSpy record signal arguments of this pointer type.
        qRegisterMetaType<ActionModel *>();
        list = new AIActionDockWidget(tasks.db, &owner);
        // No engine here, only the bars, so a test that needs nodes uses a fixture that sets the
        // scene up again with one.
        scene().initSceneView(nullptr, bars.get());
    }

    // Null for a name that listBarStubs() does not have.
    QQuickItem *bar(const QString &name) const { return bars->findChild<QQuickItem *>(name); }
    bool searchModeActive() const { return bar(QStringLiteral("mapExtRibbonBar"))->property("searchActive").toBool(); }

    AIActionMapWidget &scene() { return *list->mapWidget(); }

    // A library choice as the main window makes it.
    void choose(const QString &uid, ListKind loadflag = ListKind::Project, const QString &dateText = {})
    {
        // Keeps the scene's present sort order, while the grouping is the default for the chosen
        // uid.
        list->reloadItemsBySelection(uid, loadflag, 0, scene().itemSortOrder(), dateText,
                                     AIActionDockWidget::defaultGroupingStyleForProject(uid));
    }

    // Gone after the list controller and its scene.
    QQmlEngine barEngine;
    std::unique_ptr<QObject> bars;
    TaskFixture tasks;
    // Declared after tasks and bars, so it is destroyed before them and takes the controllers
    // along while the database is still open.
    QObject owner;  // parent of the list and the scene controller, as the main window is
    // Owned by owner. A test that deletes it earlier must set it to null and not call scene()
    // afterwards.
    AIActionDockWidget *list = nullptr;
};
