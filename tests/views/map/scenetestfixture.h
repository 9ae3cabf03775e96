#pragma once

// A task database, the scene controller on the stub main window, and what
// the run leaves behind: QML warnings and the controller's trace of items
// and functions it did not find.

#include "tests/data/actionmodelfixture.h"
#include "data/values/kdhelper.h"
#include "tests/support/qmlwarningguard.h"
#include "tests/views/scenestage.h"

#include <QSettings>
#include <QtTest>

// One property of each picker entry, the entries released.
inline QStringList entryValues(const QList<QObject *> &entries, const char *property)
{
    QStringList values;
    for (QObject *entry : entries) {
        values << entry->property(property).toString();
        delete entry;
    }
    return values;
}

inline QSettings sceneSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

// An empty settings store with the interface scale fixed at 1.
inline void resetSceneSettings(int uiScaleFactor = 0)
{
    QSettings settings = sceneSettings();
    settings.clear();
    settings.setValue(QStringLiteral("appUIScaleFactorSource"), 1);
    settings.setValue(QStringLiteral("appUIScaleFactor"), uiScaleFactor);
    settings.sync();
    KDHelper::refreshPixelScaleFactor();
}

// The calls of the stub window that begin with prefix.
// Lets the deferred twins and rebuilds run and the retired items go. Each
// wait ends with a pass over the events: on a loaded machine the wait can
// sleep past its end before a due timer ran.
inline void settleScene(int ms)
{
    for (int step = 0; step < 3; ++step) {
        QTest::qWait(ms / 3 + 1);
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The rows a build makes in slices after its first view, all made.
inline bool waitForLateRows(const AIActionMapWidget &controller)
{
    return QTest::qWaitFor([&controller] { return !controller.buildIsPending(); }, 20000);
}

inline QStringList callsStartingWith(const QStringList &calls, const QString &prefix)
{
    QStringList found;
    for (const QString &call : calls) {
        if (call.startsWith(prefix))
            found << call;
    }
    return found;
}

inline QStringList nodeCalls(const QObject *node)
{
    return node->property("calls").toStringList();
}

struct SceneTest
{
    explicit SceneTest(bool finishStartup = true, const QString &engine = TestDatabase::sqlite())
        : tasks(engine)
    {
        guard.watch(&stage.engine);
        loadError = stage.load(finishStartup);
    }

    AIActionMapWidget &controller() { return *stage.controller; }

    // A model of the list, kept alive by the fixture.
    ActionModel *model(const ListModelRequest &options)
    {
        models.push_back(modelOf(options, tasks.db));
        return models.back().get();
    }

    // The list as the list controller shows it: recorded, then handed over.
    ActionModel *show(const QString &uid, ListKind type, const ListModelRequest &options)
    {
        controller().setCurrentProjectUID(uid, type);
        ActionModel *shown = model(options);
        controller().setModel(shown);
        return shown;
    }

    TaskFixture tasks;
    SceneTrace trace;
    SceneStage stage;
    QmlWarningGuard guard;
    QString loadError;
    std::vector<std::unique_ptr<ActionModel>> models;
};
