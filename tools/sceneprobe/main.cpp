// sceneprobe FILE.tdb --list UID [--type N] [--style N] [--scale S]
//            [--viewport WxH] [--rows N] [--select UID] [--documents program]
//            [--call slot[:arg,arg…]]… [--edit UID:field:value]…
//            [--tiles UID,UID…] [--picker list[:arg,arg…]]…
//
// Opens the database, builds the task model of the list (type: the model's
// load flag, 0 a project), sets the scene controller up on the stub main
// window, shows the list, runs the calls in order, waits for the deferred
// work and prints JSON: measures, scaleFactor, mapStyle, nodes (name,
// geometry, contract properties), lines, calls (of the stub window),
// signals (of the controller), misses (items or functions not found), the
// map's size, the collapsed keys and the selection. --rows caps the model
// at its row limit. --select clicks the task before the calls, so the key
// and edit slots have a current task; --edit types a value into a field of
// a task's row (a title edit is "UID:name:text") after the calls.
// --tiles stores the dashboard's tiles before the list is shown; panels
// lists the dashboard panels or matrix quadrants with their charts; each
// --picker asks a picker list slot for its rows ("label/action/option").
// --documents program makes the nodes from the node documents the program
// ships (the list row) instead of their stubs.

#include "data/tasks/actionmodel.h"
#include "tests/app/appfixture.h"
#include "tests/views/scenestage.h"
#include "views/kdgraphicslineitem.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlAbstractUrlInterceptor>
#include <QSettings>
#include <QSqlDatabase>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

const char *const kContract[] = {
    "itemUID", "itemProjectUID", "itemType", "itemTitle", "itemIsReadOnly", "itemCompleted", "itemFlag",
    "itemPriority", "itemReviewDTS", "itemReviewDayIndex", "itemStartDTS", "itemEndDTS", "itemDuration",
    "itemRepeatReviewIcon", "itemHasChildren", "itemIsCollapsed", "isSelected", "_itemLevel", "visible",
    "mapStyle", "pixelScaleFactor", "currentProjectType", "calls",
};

// Document values (arrays of a node's script) as plain values.
QJsonValue jsonValue(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<QJSValue>())
        return QJsonValue::fromVariant(value.value<QJSValue>().toVariant());
    return QJsonValue::fromVariant(value);
}

QJsonObject nodeJson(const QQuickItem *node)
{
    QJsonObject properties;
    for (const char *name : kContract)
        properties.insert(QLatin1String(name), jsonValue(node->property(name)));
    return {{"name", node->objectName()},
            {"x", node->x()},
            {"y", node->y()},
            {"width", node->width()},
            {"height", node->height()},
            {"properties", properties}};
}

QJsonObject chartJson(const QQuickItem *panel)
{
    const QQuickItem *content = panel->findChild<QQuickItem *>(QStringLiteral("dashboardContent_"));
    if (!content || content->childItems().isEmpty())
        return {};
    // Above the frame's own selection area, where the frame has one.
    const QQuickItem *chart = content->childItems().last();
    QJsonObject values;
    for (const char *name : {"openTasks", "completedTasks", "deletedTasks", "targetTimespanOpenTasks",
                             "targetTimespanCompletedTasks", "targetTimespanDeletedTasks", "label", "xValueCount",
                             "xLabel", "xDueTasks", "xCompletedTasks"})
        values.insert(QLatin1String(name), jsonValue(chart->property(name)));
    return values;
}

QJsonArray panelsJson(const AIActionMapWidget &c)
{
    QJsonArray panels;
    for (const QQuickItem *panel : c.panels()) {
        QJsonObject values{{"x", panel->x()}, {"y", panel->y()}, {"width", panel->width()},
                           {"height", panel->height()}};
        for (const char *name : {"uid", "loadflag", "label", "shortLabel", "sublabel", "maxEntries", "isSelected"})
            values.insert(QLatin1String(name), jsonValue(panel->property(name)));
        const QJsonObject chart = chartJson(panel);
        if (!chart.isEmpty())
            values.insert(QStringLiteral("chart"), chart);
        panels.append(values);
    }
    return panels;
}

// The rows of a picker list slot taking up to two texts.
QJsonArray pickerJson(AIActionMapWidget &c, const QString &request)
{
    const QByteArray slot = request.section(':', 0, 0).toLatin1();
    const QStringList args = request.contains(':') ? request.section(':', 1).split(',') : QStringList();
    QList<QObject *> entries;
    bool asked = false;
    if (args.isEmpty())
        asked = QMetaObject::invokeMethod(&c, slot.constData(), Q_RETURN_ARG(QList<QObject *>, entries));
    else if (args.size() == 1)
        asked = QMetaObject::invokeMethod(&c, slot.constData(), Q_RETURN_ARG(QList<QObject *>, entries),
                                          Q_ARG(QString, args.at(0)));
    else
        asked = QMetaObject::invokeMethod(&c, slot.constData(), Q_RETURN_ARG(QList<QObject *>, entries),
                                          Q_ARG(QString, args.at(0)), Q_ARG(QString, args.at(1)));
    QJsonArray rows;
    if (!asked)
        rows.append(QStringLiteral("<no such list>"));
    for (QObject *entry : entries) {
        rows.append(entry->property("label").toString() + '/' + entry->property("action").toString() + '/'
                    + entry->property("option").toString());
        delete entry;
    }
    return rows;
}

QJsonObject measuresJson(const AIActionMapWidget &c)
{
    return {{"itemWidth", c.itemWidth()},         {"itemHeight", c.itemHeight()},
            {"itemSpacingX", c.itemSpacingX()},   {"itemSpacingY", c.itemSpacingY()},
            {"listIndent", c.listIndent()},       {"listRowSpacing", c.listRowSpacing()},
            {"wbsIndent", c.wbsIndent()},         {"wbsRowSpacing", c.wbsRowSpacing()},
            {"laneWidth", c.laneWidth()},         {"laneSpacing", c.laneSpacing()},
            {"laneInnerSpacing", c.laneInnerSpacing()}, {"laneCardInset", c.laneCardInset()}};
}

void waitForDeferredWork()
{
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
}

// The stubs of the list row, the diagram node, the card, the calendar
// preview, the panel frames, the lane, the completion chart and the
// connector in place of the documents the program ships.
class StubRows : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type != QmlFile || url.scheme() != QLatin1String("qrc"))
            return url;
        for (const char *name : {"ItemViewTree.qml", "ItemViewBasic.qml", "ItemViewKanban.qml", "ItemCalendarPreview.qml",
                                 "DashboardFrame.qml", "MatrixFrame.qml", "KanbanSwimLaneFrame.qml",
                                 "DashboardGraphCompletion.qml", "ConnectionViewBasic.qml"}) {
            if (url.path() == QLatin1String("/QMLUI/Map/") + QLatin1String(name))
                return QUrl(QStringLiteral("qrc:/scenestubs/") + QLatin1String(name));
        }
        return url;
    }
};

int fail(const QString &message)
{
    std::fprintf(stderr, "sceneprobe: %s\n", qPrintable(message));
    return 1;
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The application takes -style for itself: read the arguments first.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument("database", "the .tdb file");
    parser.addOption({"list", "uid of the list", "uid"});
    parser.addOption({"type", "load flag of its model (0 project, 1 context, 2 other lists)", "n", "0"});
    parser.addOption({"style", "view style 0 to 6", "n"});
    parser.addOption({"scale", "scene scale", "s"});
    parser.addOption({"viewport", "visible size of the task area", "WxH"});
    parser.addOption({"rows", "the model's row limit", "n", "-1"});
    parser.addOption({"call", "a controller slot with comma-separated arguments", "slot[:args]"});
    parser.addOption({"select", "the task clicked before the calls", "uid"});
    parser.addOption({"edit", "a field edit of a task's row", "uid:field:value"});
    parser.addOption({"tiles", "the dashboard's tiles, comma-separated", "uids"});
    parser.addOption({"picker", "a picker list slot with comma-separated arguments", "slot[:args]"});
    parser.addOption({"documents", "the node documents: stubs, or the program's where it ships them", "set",
                      "stubs"});
    parser.addHelpOption();
    parser.process(arguments);
    if (parser.positionalArguments().size() != 1 || !parser.isSet("list"))
        parser.showHelp(2);

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MASTER"));
        db.setDatabaseName(parser.positionalArguments().first());
        if (!db.open())
            return fail(QStringLiteral("cannot open ") + db.databaseName());
    }
    SceneTrace trace;
    StubRows stubRows;
    SceneStage stage;
    if (parser.value("documents") != QLatin1String("program"))
        stage.engine.setUrlInterceptor(&stubRows);
    const QString error = stage.load();
    if (!error.isEmpty())
        return fail(error);
    AIActionMapWidget &controller = *stage.controller;
    SignalLog signalLog(&controller);

    if (parser.isSet("viewport")) {
        const QStringList size = parser.value("viewport").split('x');
        QQuickItem *scrollView = stage.item(QStringLiteral("mapScrollView"));
        scrollView->setProperty("viewportWidth", size.value(0).toInt());
        scrollView->setProperty("viewportHeight", size.value(1).toInt());
    }
    if (parser.isSet("style"))
        controller.setMapStyle(ViewStyle(parser.value("style").toInt()), true);
    if (parser.isSet("scale"))
        controller.setScaleFactor(parser.value("scale").toDouble());

    if (parser.isSet("tiles"))
        storeDashboardTiles(parser.value("tiles").split(',', Qt::SkipEmptyParts));
    const QString list = parser.value("list");
    const ListKind loadflag = ListKind(parser.value("type").toInt());
    // Every protection level open and the tasks of sub-projects in place.
    ListModelRequest request;
    request.list = list;
    request.loadflag = loadflag;
    request.authenticationLevel = 99;
    request.inPlaceSubfolders = 3;
    request.limitRows = parser.value("rows").toInt();
    const std::unique_ptr<ActionModel> model(request.build(QSqlDatabase::database(QStringLiteral("MASTER"))));
    controller.setCurrentProjectUID(list, loadflag);
    controller.setReadOnly(false);
    controller.setModel(model.get());
    if (parser.isSet("select"))
        controller.changeSelectionByIndex(QString(), model->indexForUID(parser.value("select")), 0);

    for (const QString &call : parser.values("call")) {
        const QString slot = call.section(':', 0, 0);
        QVariantList args;
        if (call.contains(':')) {
            for (const QString &arg : call.section(':', 1).split(','))
                args << arg;
        }
        controller.invokeOnItem(&controller, slot.toLatin1().constData(), args);
    }
    for (const QString &edit : parser.values("edit")) {
        const QModelIndex row = model->indexForUID(edit.section(':', 0, 0));
        controller.dataChangedByIndex(row, QString(), edit.section(':', 1, 1), edit.section(':', 2));
    }
    waitForDeferredWork();
    QJsonObject pickers;
    for (const QString &request : parser.values("picker"))
        pickers.insert(request, pickerJson(controller, request));

    QJsonArray nodes;
    for (const QQuickItem *node : controller.nodes())
        nodes.append(nodeJson(node));
    QJsonArray lines;
    for (const QQuickItem *line : controller.connections())
        lines.append(QJsonObject{{"x", line->x()}, {"y", line->y()}, {"width", line->width()},
                                 {"height", line->height()}, {"lineStyle", line->property("lineStyle").toInt()}});
    const QJsonObject out{{"measures", measuresJson(controller)},
                          {"scaleFactor", controller.scaleFactor()},
                          {"mapStyle", int(controller.mapStyle())},
                          {"nodes", nodes},
                          {"panels", panelsJson(controller)},
                          {"pickers", pickers},
                          {"lines", lines},
                          {"map", QJsonObject{{"width", stage.item("mapContainer")->width()},
                                              {"height", stage.item("mapContainer")->height()}}},
                          {"mapMaxY", controller.mapMaxY()},
                          {"collapsed", QJsonArray::fromStringList(controller.collapsedItems())},
                          {"selectionCount", controller.selectionCount()},
                          {"currentUID", controller.currentUID()},
                          {"calls", QJsonArray::fromStringList(stage.calls())},
                          {"signals", QJsonArray::fromStringList(signalLog.names)},
                          {"misses", QJsonArray::fromStringList(trace.misses())}};
    std::fputs(QJsonDocument(out).toJson().constData(), stdout);
    controller.setModel(nullptr);
    return 0;
}

