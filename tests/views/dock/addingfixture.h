/*
 * Turns what the list controller emits into text lines that a test can compare in one go, and
 * builds the input that triggers it: drag data, drop events and a current row. StagedListTest adds
 * a real QML engine and stub window to the plain list fixture, so tasks get scene nodes. A test
 * typically creates the stage, checks loadError, attaches a recorder, acts, and waits for the
 * model if the action schedules a reload. The free functions then read the outcome back from the
 * database.
 */
#pragma once

// What the adding and drop tests share: the list controller's signals as
// readable lines, a drop event over crafted drag data, and the list
// controller with its scene on the stub main window.

#include "app/kdglobalshandler.h"
#include "app/qmltypes.h"
#include "tests/support/qmlwarningguard.h"
#include "tests/views/dock/listcontrollerfixture.h"
#include "views/undoredoobject.h"

#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

// The list controller's signals with their values, in order; a uid given
// to lines() reads as "NEW".
class EmittedSignals
{
public:
    // The connections end with the list, not with this recorder, and their lambdas hold its
    // address. The recorder therefore has to live as long as the list can still emit.
    explicit EmittedSignals(AIActionDockWidget *list)
    {
        using L = AIActionDockWidget;
        QObject::connect(list, qOverload<const QString &, const QString &>(&L::itemCountInListChanged), list,
                         [this](const QString &uid, const QString &project) {
                             m_lines << QStringLiteral("count(%1,%2)").arg(uid, project);
                         });
        QObject::connect(list, &L::itemCountForContextUIDChanged, list,
                         [this](const QString &context) { m_lines << QStringLiteral("context(%1)").arg(context); });
        QObject::connect(list, qOverload<const QModelIndex &, bool, bool>(&L::itemSelectionChanged), list,
                         [this](const QModelIndex &row, bool single, bool edit) {
                             // The index may point at any column, so the uid is fetched from the
                             // uid column of the same row. An invalid index gives an empty uid;
                             // selecting T1 alone without editing reads "selection(T1,1,0)".
                             const QString uid = row.sibling(row.row(), ActionModel::UIDColumn).data().toString();
                             m_lines << QStringLiteral("selection(%1,%2,%3)").arg(uid).arg(single).arg(edit);
                         });
        QObject::connect(list, &L::deactivateFirstRun, list, [this] { m_lines << QStringLiteral("firstRun"); });
        QObject::connect(list, &L::itemDateChanged, list, [this] { m_lines << QStringLiteral("dateChanged"); });
        QObject::connect(list, &L::actionModelInvalidated, list, [this] { m_lines << QStringLiteral("invalidated"); });
        QObject::connect(list, &L::undoableActionTriggered, list, [this](UndoRedoObject *record) {
            // Kept beside the text line so a test can go on to use the record itself.
            records << record;
            m_lines << QStringLiteral("undo(%1,%2)").arg(int(record->action())).arg(record->uid());
        });
    }

    // Generated uids differ from run to run, so the new one is replaced wherever it occurs: with
    // "ab12" given, "count(ab12,P1)" reads "count(NEW,P1)". The stored lines stay as they were.
    QStringList lines(const QString &newUID = QString()) const
    {
        if (newUID.isEmpty())
            return m_lines;
        QStringList named;
        for (QString line : m_lines)
            named << line.replace(newUID, QStringLiteral("NEW"));
        return named;
    }
    void clear() { m_lines.clear(); records.clear(); }

    // Pointers only: clear() forgets the records without deleting them.
    QList<UndoRedoObject *> records;

private:
    QStringList m_lines;
};

// Drag data from the given formats and texts.
inline std::unique_ptr<QMimeData> dragData(const QList<QPair<QString, QByteArray>> &formats)
{
    auto mime = std::make_unique<QMimeData>();
    for (const auto &format : formats)
        mime->setData(format.first, format.second);
    return mime;
}

// The event keeps only the pointer to the drag data, so mime has to outlive it. Copy, move and
// link are all offered, which leaves the choice to the drop handler.
inline std::unique_ptr<QDropEvent> dropAt(const QMimeData *mime, QPoint pos = QPoint(),
                                          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return std::make_unique<QDropEvent>(QPointF(pos), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, mime,
                                        Qt::LeftButton,
                                        modifiers);
}

// The row of uid becomes the current one.
inline void makeCurrent(ListControllerTest &t, const QString &uid)
{
    const QModelIndex row = t.list->model()->indexForUID(uid, QString());
    // Replaces the earlier selection and selects the whole row, not just one cell.
    t.scene().selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect
                                                         | QItemSelectionModel::Rows);
}

inline QString taskField(ListControllerTest &t, const QString &uid, const QString &column)
{
    return t.tasks.taskField(uid, column).toString();
}

// The uids of the tasks of that name.
inline QStringList tasksNamed(ListControllerTest &t, const QString &name)
{
    // Empty if there is none; several uids mean that the name was added more than once.
    return t.tasks.rows(QStringLiteral("select uid from aiitems where name=?"), {name});
}

// Waits for the reload a bar or a drop schedules.
inline bool waitForModel(ListControllerTest &t)
{
    // The spy counts only signals sent from here on. Call this straight after the action, before
    // the event loop runs, or the reload may already be over and the wait ends after a second with
    // false.
    QSignalSpy models(t.list, &AIActionDockWidget::actionModelChanged);
    return models.wait(1000);
}

inline QString newestTaskUID(TaskFixture &tasks)
{
    // Newest by SQLite's rowid, that is by insertion and not by any date. An empty table gives an
    // empty string.
    const QStringList uids = tasks.rows(QStringLiteral("select uid from aiitems order by rowid desc limit 1"));
    return uids.value(0);
}

// The list controller with its scene on the stub main window, so rows
// have nodes that drops can land on.
struct StagedListTest : ListControllerTest
{
    // The base has already built the list and set up its scene with the bar stubs and no engine.
    // This constructor sets the scene up again with a real engine and window.
    explicit StagedListTest(const QString &databaseEngine = TestDatabase::sqlite())
        : ListControllerTest(databaseEngine)
        , globals(new KDGlobalsHandler(&engine))
    {
        QmlTypes::registerAll();
        // Has to be set before the window is created, because its bindings look the name up while
        // loading.
        engine.rootContext()->setContextProperty(QStringLiteral("kdGlobalsHandler"), globals);
        // Watches before the component loads, so that warnings from loading are caught too.
        guard.watch(&engine);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/scenestubs/SceneMainWindow.qml")));
        window.reset(component.create());
        // A failed load leaves the scene without the stub window and keeps the reason in
        // loadError, so tests should check that first.
        if (!window) {
            loadError = component.errorString();
            return;
        }
        scene().initSceneView(&engine, window.get());
        scene().startupFinised();
    }

    ~StagedListTest()
    {
        // The list goes while the window and engine its scene uses still exist; leaving it to the
        // base destructor would be too late, as this struct's members are gone by then.
        delete list;
        list = nullptr;
        qDeleteAll(owner.children());
        window.reset();
        // Carries out pending deleteLater() calls now, while the engine is still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QQuickItem *node(const QString &uid) { return scene().nodeForUID(uid); }
    QStringList windowCalls() const { return window->property("calls").toStringList(); }

    // Declared before globals, which takes it as parent in the constructor, and before window,
    // which therefore is destroyed first.
    QQmlEngine engine;
    KDGlobalsHandler *globals;
    QmlWarningGuard guard;
    std::unique_ptr<QObject> window;
    QString loadError;
};
