#pragma once

// The live window tests: the program's document set-up, a new database in
// place of the previous one, values read back from it, the folder their
// pictures are kept in (TOLLIBAR_ARTEFACTS_DIR), and the library deck of
// the shown window with its rows.

#include "app/fontsubstitutions.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "app/startupglobals.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/tasks/actionmodel.h"
#include "platform/documenttrace.h"
#include "tests/app/appfixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/support/testdatabase.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/kdmydayhandler.h"
#include "views/map/aiactionmapwidget.h"

#include <QColor>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QThread>
#include <QVariantMap>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>

inline QtMessageHandler &earlierMessageHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

// A warning of Qt's SQL layer or of one of its drivers: they name their
// class first.
inline bool isSqlWarning(const QString &message)
{
    for (const char *prefix : {"QSql", "QSQLite", "QPSQL"}) {
        if (message.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

// Set while a test takes the database away on purpose: the program's own
// reports of the refused statements are then expected.
inline bool &sqlWarningsExpected()
{
    static bool expected = false;
    return expected;
}

class ExpectedSqlWarnings
{
public:
    ExpectedSqlWarnings() { sqlWarningsExpected() = true; }
    ~ExpectedSqlWarnings() { sqlWarningsExpected() = false; }
    ExpectedSqlWarnings(const ExpectedSqlWarnings &) = delete;
    ExpectedSqlWarnings &operator=(const ExpectedSqlWarnings &) = delete;
};

// A script's TypeError in a document, on a live item or on one being taken
// apart, and a warning of Qt's SQL layer fail the test function they come
// in; the line is written as before.
inline void failOnScriptOrSqlWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (earlierMessageHandler())
        earlierMessageHandler()(type, context, message);
    if (type != QtWarningMsg || !QTest::currentTestFunction()
        || QThread::currentThread() != QCoreApplication::instance()->thread())
        return;
    if (message.contains(QLatin1String("TypeError:")))
        QTest::qFail(qPrintable(QStringLiteral("a document wrote ") + message), __FILE__, __LINE__);
    else if (isSqlWarning(message) && !sqlWarningsExpected())
        QTest::qFail(qPrintable(QStringLiteral("the SQL layer wrote ") + message), __FILE__, __LINE__);
}

// Once a test program, from its initTestCase (where Qt Test's own message
// handler is in place): the fonts, types and document rules of the program,
// and no script error or SQL warning let pass.
inline void setUpLiveDocuments()
{
    FontSubstitutions::install();
    QmlTypes::registerAll();
    DocumentTrace::applyRules(QString());
    static bool watching = false;
    if (!std::exchange(watching, true))
        earlierMessageHandler() = qInstallMessageHandler(failOnScriptOrSqlWarning);
}

// The main database closed and its file removed. No handle to it is kept,
// so its connection can be made anew without one still in use.
inline void removeMasterDatabase()
{
    // The My Day window outlives each test's main window, and its list
    // holds the database.
    if (globalMyDayView())
        globalMyDayHandler()->releaseTaskModel();
    QSqlDatabase previous = KDDBHelper::masterDatabase();
    if (!previous.isOpen())
        return;
    const QString file = previous.databaseName();
    previous.close();
    QFile::remove(file);
}

// Fresh settings with these values and a new database in place of the
// previous one.
inline bool startOnNewDatabase(const QVariantMap &settings)
{
    resetAppStores();
    removeMasterDatabase();
    PreferencesHandler::storeSetting(QStringLiteral("firstRunDialog5Disabled"), QStringLiteral("1"));
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        PreferencesHandler::storeSetting(it.key(), it.value());
    return DBHandler().createAndOpenMasterDBConnection();
}

// As above on a new database of that engine (TestDatabase), named in the
// settings as a user gives it.
inline bool startOnNewDatabase(const QString &engine, const QVariantMap &settings)
{
    if (!TestDatabase::isPostgres(engine))
        return startOnNewDatabase(settings);
    resetAppStores();
    removeMasterDatabase();
    PreferencesHandler::storeSetting(QStringLiteral("firstRunDialog5Disabled"), QStringLiteral("1"));
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        PreferencesHandler::storeSetting(it.key(), it.value());
    QSqlDatabase server = TestDatabase::openEmpty(engine, QStringLiteral("LIVESERVER"));
    TestDatabase::writeSettingsFor(engine, server);
    server.close();
    return DBHandler().createAndOpenMasterDBConnection();
}

inline QString artefact(const QString &name)
{
    QDir().mkpath(QStringLiteral(TOLLIBAR_ARTEFACTS_DIR));
    return QStringLiteral(TOLLIBAR_ARTEFACTS_DIR "/") + name;
}

// A bound statement on the main database.
inline bool execBound(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(KDDBHelper::masterDatabase());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

// The first value of a bound statement on the main database; invalid
// without a row.
inline QVariant scalar(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(KDDBHelper::masterDatabase());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return QVariant();
    return query.value(0);
}

// One column of a task (a column name the test writes itself).
inline QString taskColumn(const QString &name, const QString &uid)
{
    return scalar(QStringLiteral("select %1 from aiitems where uid=?").arg(name), {uid}).toString();
}

// The change-log rows of a task.
inline int taskChangeRows(const QString &uid)
{
    return scalar(QStringLiteral("select count(*) from aisynclog where tablename='aiitems' and uid=?"), {uid}).toInt();
}

// The uids a bound statement selects, in the order given; those outside it
// are left out.
inline QStringList selectedInOrder(const QString &sql, const QVariantList &values, const QStringList &order)
{
    QSqlQuery query(KDDBHelper::masterDatabase());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    QStringList found;
    if (query.exec()) {
        while (query.next())
            found << query.value(0).toString();
    }
    QStringList ordered;
    for (const QString &uid : order) {
        if (found.contains(uid))
            ordered << uid;
    }
    return ordered;
}

// The names of the tasks the list shows, top down, each subtask after its
// parent.
inline QStringList shownNames(const QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    QStringList names;
    for (int row = 0; model && row < model->rowCount(parent); ++row) {
        names << model->index(row, ActionModel::NameColumn, parent).data(Qt::EditRole).toString();
        names << shownNames(model, model->index(row, 0, parent));
    }
    return names;
}

// The program's own window document.
inline QUrl mainDocument()
{
    return QUrl(QStringLiteral("qrc:///QMLUI/mainWindows.qml"));
}

// The harness's window once shown and exposed, with the work that waits
// for its first frame done; null if it did not show in time.
inline QQuickWindow *exposedWindow(const MainWindowHarness &harness)
{
    auto *window = qobject_cast<QQuickWindow *>(harness.root);
    const MainWindowQMLIntegrated *controller = &harness.controller;
    if (!window || !QTest::qWaitFor([window] { return window->isVisible(); }, 20000)
        || !QTest::qWaitForWindowExposed(window)
        || !QTest::qWaitFor([controller] { return !controller->firstFrameWorkPending(); }, 20000))
        return nullptr;
    return window;
}

// The container's root item in the window.
inline QQuickItem *mapLayoutItem(const QQuickWindow *window)
{
    return window ? window->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem")) : nullptr;
}

// The container's root item once the window shows it and the scene
// controller has finished starting up; null if either did not come in time.
inline QQuickItem *settledContainer(const MainWindowHarness &harness)
{
    QQuickItem *root = mapLayoutItem(exposedWindow(harness));
    AIActionMapWidget *scene = harness.controller.sceneController();
    if (!root || !QTest::qWaitFor([scene] { return !scene->isStartingUp(); }, 20000))
        return nullptr;
    return root;
}

// The container of the harness's window once the window shows and its task
// inspector, made shortly after the start, is there; null otherwise.
inline QQuickItem *shownContainer(const MainWindowHarness &harness)
{
    QQuickItem *root = mapLayoutItem(exposedWindow(harness));
    auto *loader = root ? root->findChild<QQuickItem *>(QStringLiteral("sbrInspectorLoader_")) : nullptr;
    if (!loader || !QTest::qWaitFor([loader] { return loader->property("item").value<QQuickItem *>(); }, 5000))
        return nullptr;
    return root;
}

// The project's tasks as an ungrouped list; false if the scene does not
// show it in time.
inline bool showProjectList(MainWindowHarness &harness, const QString &project)
{
    harness.controller.listController()->reloadItemsBySelection(project, ListKind::Project, 0, 0, QString(),
                                                                AIActionMapWidget::KD_GroupingStyle_Ungrouped);
    AIActionMapWidget *scene = harness.controller.sceneController();
    return QTest::qWaitFor([scene, &project] { return scene->currentProjectUID() == project; }, 5000);
}

// Inbox tasks named "Fixture task " and the uid's last character.
inline bool addInboxTasks(const QStringList &uids)
{
    for (const QString &uid : uids) {
        if (!execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                       {uid, QStringLiteral("Fixture task ") + uid.right(1), QStringLiteral("GLOBAL INBOX")}))
            return false;
    }
    return true;
}

// A project of three tasks named out of alphabetical order, for the sort
// tests; tasks tied on every key of a sort come in the order of their
// uids, which is this one.
struct UnsortedProject
{
    QString uid;
    QStringList names{QStringLiteral("Cherry"), QStringLiteral("Apple"), QStringLiteral("Banana")};

    QString taskUID(const QString &name) const { return uid + QStringLiteral("-TASK-%1").arg(names.indexOf(name)); }

    bool add(const QString &projectName) const
    {
        bool ok = execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"), {uid, projectName});
        for (const QString &name : names) {
            ok = ok && execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                                 {taskUID(name), name, uid});
        }
        return ok;
    }

    // The names from the top of the list down; empty until all show.
    QStringList topDown(const AIActionMapWidget *scene) const
    {
        QStringList shown = names;
        for (const QString &name : shown) {
            if (!scene->nodeForUID(taskUID(name)))
                return {};
        }
        std::sort(shown.begin(), shown.end(), [this, scene](const QString &a, const QString &b) {
            return scene->nodeForUID(taskUID(a))->y() < scene->nodeForUID(taskUID(b))->y();
        });
        return shown;
    }
};

inline QRectF sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// A named item below root; a miss is a failed look-up in the log.
inline QQuickItem *namedItem(QQuickItem *root, const char *name)
{
    auto *item = root->findChild<QQuickItem *>(QLatin1String(name));
    if (!item)
        qWarning("no item %s", name);
    return item;
}

// A named item below root through the visual children, which also reach
// the items of repeaters; null without one.
inline QQuickItem *visualItem(QQuickItem *root, const char *name)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == QLatin1String(name))
            return child;
        if (QQuickItem *found = visualItem(child, name))
            return found;
    }
    return nullptr;
}

// A settings panel's option row made from that document; null without one.
inline QQuickItem *settingsRow(QQuickItem *panel, const char *document)
{
    const QList<QQuickItem *> rows = panel->findChildren<QQuickItem *>(QStringLiteral("settingsMenuOption"));
    for (QQuickItem *row : rows) {
        if (QLatin1String(row->metaObject()->className()).startsWith(QLatin1String(document) + QLatin1Char('_')))
            return row;
    }
    qWarning("no row %s", document);
    return nullptr;
}

// The click area of a segment of an option row's picker; null without one.
inline QQuickItem *settingsSegment(QQuickItem *row, int index)
{
    auto *picker = row ? row->property("control").value<QQuickItem *>() : nullptr;
    return picker ? visualItem(picker, qPrintable(QStringLiteral("segment%1MouseArea").arg(index))) : nullptr;
}

// Row index of a picker's list, once made; null before.
inline QQuickItem *pickerRow(QQuickItem *picker, const char *rowsName, int index)
{
    auto *rows = picker->findChild<QQuickItem *>(QLatin1String(rowsName));
    QQuickItem *row = nullptr;
    if (rows)
        QMetaObject::invokeMethod(rows, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    return row;
}

// The cell of a date picker's grid showing that day of the shown month;
// null without one.
inline QQuickItem *calendarDayCell(QQuickItem *calendar, int day)
{
    QQuickItem *grid = calendar->findChild<QQuickItem *>(QStringLiteral("grid"));
    QQuickItem *cells = grid ? grid->property("contentItem").value<QQuickItem *>() : nullptr;
    for (QQuickItem *cell : cells ? cells->childItems() : QList<QQuickItem *>()) {
        QQuickItem *number = cell->property("isToday").isValid()
                                 ? cell->findChild<QQuickItem *>(QStringLiteral("dayNumber"))
                                 : nullptr;
        if (number && number->property("text").toString() == QString::number(day) && number->opacity() == 1)
            return cell;
    }
    return nullptr;
}

// Real key presses and clicks through the X server.
inline bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// The pointer moved through the X server. xdotool's synchronous move waits
// for a motion that never comes when the pointer already rests there.
inline bool pointerTo(QPoint at)
{
    if (QCursor::pos() == at)
        return true;
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                    QString::number(at.y())});
}

// The pointer put out of the way at the screen's far corner, without
// --sync, which waits for a motion that never comes when the pointer is
// there already.
inline bool pointerAway()
{
    const bool moved = xdotool({QStringLiteral("mousemove"), QStringLiteral("1900"), QStringLiteral("1060")});
    QTest::qWait(50);
    return moved;
}

// The left button's "mousedown", "mouseup" or "click" through the X server.
inline bool mouseButton(const char *action)
{
    return xdotool({QLatin1String(action), QStringLiteral("1")});
}

// `over` under `colour` of that alpha, as the scene graph blends them.
inline QColor blended(const QColor &colour, qreal alpha, const QColor &over)
{
    auto mix = [alpha](int top, int bottom) { return qRound(top * alpha + bottom * (1 - alpha)); };
    return QColor(mix(colour.red(), over.red()), mix(colour.green(), over.green()), mix(colour.blue(), over.blue()));
}

// A drawn colour within the renderer's rounding of the expected one.
inline bool nearColour(const QColor &actual, const QColor &expected)
{
    return qAbs(actual.red() - expected.red()) <= 3 && qAbs(actual.green() - expected.green()) <= 3
           && qAbs(actual.blue() - expected.blue()) <= 3;
}

// The left button pressed at from and the pointer pulled down past the
// drag threshold: a row's drag begins.
inline bool pressAndPullDown(QPoint from)
{
    return pointerTo(from) && xdotool({QStringLiteral("mousedown"), QStringLiteral("1")})
           && pointerTo(from + QPoint(0, 6)) && pointerTo(from + QPoint(0, 16));
}

// The window given the keyboard through the X server.
inline bool focusWindow(QQuickWindow *window)
{
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())})
           && QTest::qWaitFor([window] { return window->isActive(); }, 5000);
}

// The container of the harness's window, as shownContainer gives it, once
// the window is focused through the X server, so that real keys reach it;
// null otherwise.
inline QQuickItem *focusedContainer(const MainWindowHarness &harness)
{
    QQuickItem *root = shownContainer(harness);
    QQuickWindow *window = root ? root->window() : nullptr;
    return window && focusWindow(window) ? root : nullptr;
}

// A real click at a point of the screen. xdotool's synchronous move waits
// for a motion that never comes when the pointer already rests there, so
// that move is left out.
inline bool clickAt(const QPoint &at)
{
    if (QCursor::pos() == at)
        return xdotool({QStringLiteral("click"), QStringLiteral("1")});
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                    QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
}

// A real click at a point of the screen with a modifier key held ("ctrl",
// "shift"; none when empty).
inline bool clickWithModifier(const QPoint &at, const QString &modifier)
{
    QStringList click;
    if (!modifier.isEmpty())
        click << QStringLiteral("keydown") << modifier;
    click << QStringLiteral("click") << QStringLiteral("1");
    if (!modifier.isEmpty())
        click << QStringLiteral("keyup") << modifier;
    return pointerTo(at) && xdotool(click);
}

// A real click at the middle of the item.
inline bool clickOn(QQuickItem *item)
{
    return clickAt(item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// The protection wheel's rows of these levels clicked one after the other,
// each once it has turned into reach and the click made it current; false
// at the first that did not.
inline bool clickWheelRows(QQuickItem *tumbler, std::initializer_list<int> levels)
{
    for (int level : levels) {
        const QByteArray name = "securityRow" + QByteArray::number(level);
        QQuickItem *row = visualItem(tumbler, name.constData());
        const qreal reach = qAbs(level - tumbler->property("currentIndex").toInt()) + 0.01;
        auto current = [tumbler, level] { return tumbler->property("currentIndex").toInt() == level; };
        if (!row || !QTest::qWaitFor([row, reach] {
                return row->isVisible() && qAbs(row->property("displacement").toReal()) < reach;
            }, 5000))
            return false;
        QTest::qWait(300);
        if (!clickOn(row) || !QTest::qWaitFor(current, 5000))
            return false;
    }
    return true;
}

// The row of a model whose uid role holds uid; -1 without one.
inline int rowOf(const QAbstractItemModel *model, const QString &uid)
{
    const int role = model->roleNames().key("uid");
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(role).toString() == uid)
            return row;
    }
    return -1;
}

// The inspector's rows scrolled so that the item stands at the top, or
// with its bottom at the bottom. Rows a fill has just shown or hidden are
// laid out at the next frame, so the place is worked out again until it
// holds.
inline void scrollDetailsTo(QQuickItem *inspector, QQuickItem *item, bool bottom = false)
{
    QQuickItem *view = namedItem(inspector, "extInspectorScrollView");
    QQuickItem *content = namedItem(inspector, "extInspectorTaskDetailsScrollArea");
    for (int turn = 0; turn < 10; ++turn) {
        const qreal most = qMax(0.0, content->height() - view->height());
        const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
        const qreal wanted = qBound(0.0, bottom ? top + item->height() - view->height() : top, most);
        if (turn > 0 && qFuzzyCompare(view->property("contentY").toReal() + 1, wanted + 1))
            return;
        view->setProperty("contentY", wanted);
        QTest::qWait(50);
    }
}

// A named item among the visual children, made by repeaters and lists too.
inline QQuickItem *shownItem(QQuickItem *root, const char *name)
{
    if (root->objectName() == QLatin1String(name))
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = shownItem(child, name))
            return found;
    }
    return nullptr;
}

// Projects of these names, with uids DECK-P-00, DECK-P-01 …
inline bool addLibraryProjects(const QStringList &names)
{
    for (int i = 0; i < names.size(); ++i) {
        if (!execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                       {QStringLiteral("DECK-P-%1").arg(i, 2, 10, QLatin1Char('0')), names.at(i)}))
            return false;
    }
    return true;
}

// The names of a library list's rows that are no section headings, in order.
inline QStringList libraryRowNames(QQuickItem *list)
{
    auto *model = list->property("model").value<QAbstractItemModel *>();
    QStringList names;
    if (!model)
        return names;
    const QHash<int, QByteArray> roles = model->roleNames();
    const int name = roles.key("name");
    const int level = roles.key("level");
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data(level).toInt() != -2)
            names << index.data(name).toString();
    }
    return names;
}

// The next frame the window draws; false if none came in time.
inline bool nextFrame(QQuickWindow *window)
{
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    window->update();
    return frames.wait(2000);
}

// The library deck in the shown dock, once the controller has applied the
// library settings; null if it did not come in time.
inline QQuickItem *shownLibraryDeck(MainWindowHarness &harness)
{
    QQuickItem *root = settledContainer(harness);
    if (!root)
        return nullptr;
    harness.controller.sceneController()->setProjectDockVisible(true);
    QQuickItem *deck = namedItem(root, "menu_content_");
    if (!deck || !QTest::qWaitFor([deck] { return deck->isVisible() && deck->width() > 0; }, 5000)
        || !nextFrame(qobject_cast<QQuickWindow *>(harness.root)))
        return nullptr;
    return deck;
}

// The task inspector of the container root.
inline QQuickItem *inspectorOf(QQuickItem *root)
{
    return namedItem(root, "sbrInspectorLoader_")->property("item").value<QQuickItem *>();
}

// The task selected as a click on its row selects it, until the inspector
// shows it; null if it did not.
inline QQuickItem *selectForInspector(AIActionMapWidget *scene, QQuickItem *root, const QString &uid)
{
    // A list just shown may still be rebuilt once, dropping the selection.
    const bool selected = QTest::qWaitFor([&] {
        if (scene->currentUID() != uid)
            scene->selectItemByUID(uid, false);
        return scene->currentUID() == uid;
    }, 5000);
    QQuickItem *inspector = inspectorOf(root);
    if (!selected || !inspector || !QTest::qWaitFor([&] { return inspector->property("itemUID").toString() == uid
                                                  && inspector->isVisible(); }, 5000)) {
        qWarning() << "the inspector shows" << (inspector ? inspector->property("itemUID") : QVariant())
                   << "selected" << scene->currentUID();
        return nullptr;
    }
    return inspector;
}

// A real click on the item find gives once it keeps its place: a task
// just loaded still lays out its rows, and a reloaded list makes its
// lines anew, so the item is looked up again at every step.
inline bool clickWhenSettled(const std::function<QQuickItem *()> &find)
{
    QPointF last(-1, -1);
    for (int wait = 0; wait < 30; ++wait) {
        QTest::qWait(100);
        QQuickItem *item = find();
        if (!item)
            continue;
        const QPointF now = item->mapToGlobal(QPointF(0, 0));
        if (now == last)
            return clickOn(item);
        last = now;
    }
    return false;
}

// The title the task inspector's field shows.
inline QString inspectorTitle(QQuickItem *inspector)
{
    return namedItem(inspector, "itemTitleInput")->property("text").toString();
}

// A real click on the inspector's title, until it edits.
inline bool clickInspectorTitle(QQuickItem *inspector)
{
    QQuickItem *preview = namedItem(inspector, "textPreview");
    return clickAt(preview->mapToGlobal(QPointF(8, preview->height() / 2)).toPoint())
        && QTest::qWaitFor([inspector] { return inspector->property("isEditing").toBool(); }, 3000);
}

// The focused window's container with that task of the project selected
// and shown by the inspector; null if any of it did not come.
inline QQuickItem *shownTaskInInspector(MainWindowHarness &harness, const QString &project, const QString &task)
{
    QQuickItem *root = focusedContainer(harness);
    AIActionMapWidget *scene = harness.controller.sceneController();
    if (!root || !showProjectList(harness, project)
        || !QTest::qWaitFor([scene, &task] { return scene->nodeForUID(task) != nullptr; }, 10000))
        return nullptr;
    return selectForInspector(scene, root, task) ? root : nullptr;
}
