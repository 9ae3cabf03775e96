#pragma once

// The scene controller on the stub main window (scenestubs.qrc): the stage
// of the scene tests, the scene probe and the scene benchmark. The node
// documents are the stubs, or the program's own where a target links them.

#include "app/kdglobalshandler.h"
#include "app/qmltypes.h"
#include "views/kdqmlhelper.h"
#include "views/map/aiactionmapwidget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QStringList>

#include <memory>

// The dashboard's tiles as the settings store them.
inline void storeDashboardTiles(const QStringList &tiles)
{
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    settings.remove(QStringLiteral("projectDashboardTiles"));
    settings.beginWriteArray(QStringLiteral("projectDashboardTiles"), tiles.size());
    for (int i = 0; i < tiles.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("dashboardTile"), tiles.at(i));
    }
    settings.endArray();
    settings.setValue(QStringLiteral("projectDashboardTileCount"), tiles.size());
}

// The dashboard's tiles as stored, in order.
inline QStringList storedDashboardTiles()
{
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    QStringList tiles;
    const int size = settings.beginReadArray(QStringLiteral("projectDashboardTiles"));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        tiles << settings.value(QStringLiteral("dashboardTile")).toString();
    }
    settings.endArray();
    return tiles;
}

class SceneStage
{
public:
    SceneStage()
        : globals(new KDGlobalsHandler(&engine))
    {
        QmlTypes::registerAll();
        KDQMLHelper::publishDocumentValues(&engine);
        engine.rootContext()->setContextProperty(QStringLiteral("kdGlobalsHandler"), globals);
    }

    // The nodes are retired as a rebuild retires them, and gone, before
    // the window that holds them goes.
    ~SceneStage()
    {
        if (controller)
            controller->resetSceneView();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        controller.reset();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Loads the stub window and sets the controller up on it, as the main
    // window does at the end of its start-up. Empty on success.
    QString load(bool finishStartup = true)
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/scenestubs/SceneMainWindow.qml")));
        window.reset(component.create());
        if (!window)
            return component.errorString();
        controller = std::make_unique<AIActionMapWidget>();
        controller->initSceneView(&engine, window.get());
        if (finishStartup)
            controller->startupFinised();
        return QString();
    }

    // Runs the display passes asked for until one has told the side bar a
    // count; false when none comes within 10 s.
    bool runDisplaySync() const
    {
        QQuickItem *sideBar = item(QStringLiteral("mapSideBarRight"));
        QElapsedTimer waited;
        waited.start();
        while (sideBar && sideBar->property("selectionCount").toInt() < 0 && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const bool shown = sideBar && sideBar->property("selectionCount").toInt() >= 0;
        if (sideBar)
            sideBar->setProperty("selectionCount", -1);
        return shown;
    }

    QStringList calls() const { return window->property("calls").toStringList(); }
    void clearCalls() { window->setProperty("calls", QVariantList()); }
    QQuickItem *item(const QString &name) const { return window->findChild<QQuickItem *>(name); }

    QQmlEngine engine;
    KDGlobalsHandler *globals;
    std::unique_ptr<QObject> window;
    std::unique_ptr<AIActionMapWidget> controller;
};

// The controller's trace lines (items and functions it did not find),
// collected while an instance lives.
class SceneTrace
{
public:
    SceneTrace()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tollibar.scene.debug=true"));
        lines().clear();
        // Nested instances share one handler: only the outermost keeps
        // and restores the one before, so no handler ever chains to itself.
        if (depth()++ == 0)
            previous() = qInstallMessageHandler(&SceneTrace::handle);
    }

    ~SceneTrace()
    {
        if (--depth() > 0)
            return;
        qInstallMessageHandler(previous());
        QLoggingCategory::setFilterRules(QString());
    }

    QStringList misses() const { return lines(); }
    void clear() { lines().clear(); }

private:
    static QStringList &lines()
    {
        static QStringList collected;
        return collected;
    }

    static int &depth()
    {
        static int instances = 0;
        return instances;
    }

    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (context.category && qstrcmp(context.category, "tollibar.scene") == 0) {
            lines() << message;
            return;
        }
        if (previous())
            previous()(type, context, message);
    }
};
