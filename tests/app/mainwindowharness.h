#pragma once

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "data/library/projectlistmodel.h"
#include "tests/app/appfixture.h"
#include "views/map/aiactionmapwidget.h"

#include <QModelIndex>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QUrl>
#include <QVariantMap>

// The settings panels a settings host's document shows (the settings
// window's or the backstage's page), by name; empty for none.
inline QString shownSettingsPanels(QQuickItem *host)
{
    auto *stack = host ? host->findChild<QQuickItem *>(QStringLiteral("settingsPanelStack_")) : nullptr;
    if (!stack)
        return QStringLiteral("no panels");
    QStringList shown;
    for (QQuickItem *panel : stack->childItems()) {
        if (panel->isVisible())
            shown << panel->objectName();
    }
    return shown.join(QLatin1Char(','));
}

inline QString shownSettingsPanels(QQuickView *window)
{
    return shownSettingsPanels(window ? window->rootObject() : nullptr);
}

// The main window controller on one of the test window documents
// (tests/app/qml), wired as the start-up wires them.
struct MainWindowHarness
{
    MainWindowQMLIntegrated controller;
    QQmlApplicationEngine engine;
    QObject *root = nullptr;

    explicit MainWindowHarness(const char *document = "RecordingMainWindow.qml")
        : MainWindowHarness(QUrl::fromLocalFile(QStringLiteral(TEST_QML_DIR "/") + QLatin1String(document)))
    {
    }

    // Any window document, the program's own among them.
    explicit MainWindowHarness(const QUrl &document)
    {
        controller.setEngine(&engine);
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &controller,
                         &MainWindowQMLIntegrated::mainQMLObjectCreated);
        QmlTypes::publishContext(&engine);
        engine.load(document);
        root = engine.rootObjects().value(0);
    }

    // As at the program's end: a note still being edited is stored while
    // the documents stand; the scene's items go before the engine frees
    // the window.
    ~MainWindowHarness()
    {
        controller.releaseDocuments();
        qDeleteAll(settingsRows);
    }

    // A row document of the settings panels, made in this window's engine
    // and kept until the harness goes; null when it does not load.
    QObject *makeSettingsRow(const char *document)
    {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/QMLUI/Map/Settings/") + QLatin1String(document)
                                              + QStringLiteral(".qml")));
        QObject *row = component.create();
        if (!row)
            qWarning() << component.errorString();
        else
            settingsRows.append(row);
        return row;
    }

    QList<QObject *> settingsRows;

    MainWindowHarness(const MainWindowHarness &) = delete;
    MainWindowHarness &operator=(const MainWindowHarness &) = delete;

    bool finished() const { return root && root->property("visible").toBool(); }

    // The row marked in the container's library deck.
    void markLibraryRow(const QString &uid)
    {
        controller.sceneController()->sceneRootItem()->findChild<QObject *>(QStringLiteral("menu_content_"))
            ->setProperty("selectedUID", uid);
    }

    // A named item of the scene with the properties a document would give it.
    QQuickItem *addSceneItem(const char *name, const QVariantMap &properties)
    {
        auto *item = new QQuickItem();
        item->setObjectName(QLatin1String(name));
        item->setParent(controller.sceneController()->sceneRootItem());
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            item->setProperty(qPrintable(it.key()), it.value());
        return item;
    }

    // A view item of the task map for the row, as a build gives it; the
    // item outlives the scene's lists.
    QQuickItem *addTaskNode(const QModelIndex &row)
    {
        auto *node = new QQuickItem();
        node->setProperty("itemModelIndex", QVariant::fromValue(row));
        controller.sceneController()->appendNode(node);
        return node;
    }

    // A task inspector that records the calls of its editors in `calls` as
    // "name(arguments)"; whether it edits and what text is selected in it.
    QQuickItem *addRecordingInspector(bool editing, const QString &selected = QString())
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.10\n"
                          "Item {\n"
                          "  objectName: \"mapExtInspector\"\n"
                          "  property bool isEditing: false\n"
                          "  property string selected: \"\"\n"
                          "  property var calls: []\n"
                          "  function record(name, args) {\n"
                          "    calls = calls.concat([name + \"(\" + (args === undefined ? \"\" : args.join(\",\")) + \")\"]) }\n"
                          "  function hasSelectedText() { return selected.length > 0 }\n"
                          "  function selectedText() { return selected }\n"
                          "  function deleteSelectedText() { record(\"deleteSelectedText\"); selected = \"\" }\n"
                          "  function pasteText(text) { record(\"pasteText\", [text]) }\n"
                          "  function selectAll() { record(\"selectAll\") }\n"
                          "  function undo() { record(\"undo\") }\n"
                          "  function redo() { record(\"redo\") }\n"
                          "  function isUndoAvailable() { return true }\n"
                          "  function isRedoAvailable() { return false }\n"
                          "  function editTitle() { record(\"editTitle\") }\n"
                          "  function deactivateEdit() { record(\"deactivateEdit\") }\n"
                          "}\n",
                          QUrl());
        auto *inspector = qobject_cast<QQuickItem *>(component.create());
        if (!inspector)
            return nullptr;
        inspector->setProperty("isEditing", editing);
        inspector->setProperty("selected", selected);
        inspector->setParent(controller.sceneController()->sceneRootItem());
        return inspector;
    }
};

// Empty stores, as on a start after the first one.
inline void resetStoresPastFirstRun()
{
    resetAppStores();
    PreferencesHandler::storeSetting(QStringLiteral("firstRunDialog5Disabled"), QStringLiteral("1"));
}

// The counter a library row shows, from the focus or the project tree.
inline QString libraryCount(const MainWindowQMLIntegrated &controller, const QString &uid)
{
    for (ProjectListModel *library : {controller.sceneController()->focusModel(),
                                      controller.sceneController()->projectModel()}) {
        const QModelIndex row = library ? library->indexForUID(uid) : QModelIndex();
        if (row.isValid())
            return row.sibling(row.row(), ProjectListModel::CountColumn).data().toString();
    }
    return QStringLiteral("no row");
}
