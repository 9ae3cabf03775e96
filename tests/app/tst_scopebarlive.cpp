// The scope bar in the real main window under Xvfb, with the real main
// window, list and scene controllers over a fixture database. On the
// Everything list, real clicks on Contexts and on a context entry narrow
// the list to the tasks with a live link to that context, "None" to those
// without one and "All" restores every task; Projects and a project entry
// likewise, the marked entry following the controller after each rebuild.
// The side-bar toggles, shown for the test, reach the controller without a
// script error: the library toggle hides and shows the dock, the calendar
// toggle collapses and expands the right side bar. Pictures
// are kept under artefacts/scopebar.

#include "tests/app/livefixture.h"
#include "tests/support/tracecapture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

namespace {

const QString kEverything = QStringLiteral("INTERNAL REVIEW EVERYTHING");

struct FixtureTask
{
    QString uid;
    QString project;
    QString context;
    // A link removed from the task: it no longer counts.
    bool linkDeleted;
};

const QList<FixtureTask> kTasks{
    {QStringLiteral("SCOPE-T1"), QStringLiteral("SCOPE-P1"), QStringLiteral("SCOPE-C1"), false},
    {QStringLiteral("SCOPE-T2"), QStringLiteral("SCOPE-P1"), QStringLiteral("SCOPE-C2"), false},
    {QStringLiteral("SCOPE-T3"), QStringLiteral("SCOPE-P2"), QStringLiteral("SCOPE-C1"), true},
    {QStringLiteral("SCOPE-T4"), QStringLiteral("SCOPE-P2"), QString(), false},
    {QStringLiteral("SCOPE-T5"), QStringLiteral("GLOBAL INBOX"), QStringLiteral("SCOPE-C2"), false}};

bool addFixture()
{
    bool ok = execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?), (?, ?)"),
                        {QStringLiteral("SCOPE-P1"), QStringLiteral("Garden"), QStringLiteral("SCOPE-P2"),
                         QStringLiteral("House")});
    ok = ok && execBound(QStringLiteral("insert into aicontexts (uid, subject) values (?, ?), (?, ?)"),
                         {QStringLiteral("SCOPE-C1"), QStringLiteral("Phone"), QStringLiteral("SCOPE-C2"),
                          QStringLiteral("Errands")});
    for (const FixtureTask &task : kTasks) {
        ok = ok && execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                             {task.uid, QStringLiteral("Scoped ") + task.uid.right(2), task.project});
        if (!task.context.isEmpty())
            ok = ok && execBound(QStringLiteral("insert into aiitemcontext (uid, itemuid, contextuid, deleted_flag) "
                                                "values (?, ?, ?, ?)"),
                                 {task.uid + QStringLiteral("-LINK"), task.uid, task.context,
                                  task.linkDeleted ? 1 : 0});
    }
    return ok;
}

QStringList fixtureUIDs()
{
    QStringList uids;
    for (const FixtureTask &task : kTasks)
        uids << task.uid;
    return uids;
}

// The fixture tasks a bound statement selects, in the fixture's order.
QStringList selected(const QString &sql, const QVariantList &values = {})
{
    return selectedInOrder(sql, values, fixtureUIDs());
}

const char kLiveLinks[] = "select itemuid from aiitemcontext where coalesce(deleted_flag, 0) = 0";

QStringList linkedTo(const QString &context)
{
    return selected(QLatin1String(kLiveLinks) + QStringLiteral(" and contextuid = ?"), {context});
}

QStringList withoutLinks()
{
    return selected(QStringLiteral("select uid from aiitems where uid not in (") + QLatin1String(kLiveLinks)
                    + QStringLiteral(")"));
}

QStringList inProject(const QString &project)
{
    return selected(QStringLiteral("select uid from aiitems where aiprojects_uid = ?"), {project});
}

QStringList shown(AIActionMapWidget *scene)
{
    QStringList found;
    for (const QString &uid : fixtureUIDs()) {
        if (scene->model() && scene->model()->indexForUID(uid, QString()).isValid())
            found << uid;
    }
    return found;
}

// The entries of the scope row, in order.
QList<QQuickItem *> entries(QQuickItem *root)
{
    QQuickItem *row = namedItem(root, "scopeFieldSelectionRow");
    QList<QQuickItem *> items;
    for (QQuickItem *child : row ? row->childItems() : QList<QQuickItem *>()) {
        if (child->property("text").isValid())
            items << child;
    }
    return items;
}

QQuickItem *entryNamed(QQuickItem *root, const QString &name)
{
    for (QQuickItem *item : entries(root)) {
        if (item->property("text").toString() == name)
            return item;
    }
    return nullptr;
}

// The names of the marked entries.
QStringList markedEntries(QQuickItem *root)
{
    QStringList names;
    for (QQuickItem *item : entries(root)) {
        if (item->property("selected").toBool())
            names << item->property("text").toString();
    }
    return names;
}

}

class TestScopeBarLive : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindowHarness> harness;
    QQuickWindow *window = nullptr;
    QQuickItem *root = nullptr;
    AIActionMapWidget *scene = nullptr;

    bool picture(const char *name)
    {
        QTest::qWait(50);
        return window->grabWindow().save(artefact(QLatin1String(name) + QStringLiteral(".png")));
    }

    // A real click on the entry; the list is rebuilt with the entry marked.
    bool pick(const QString &name, const QStringList &marked)
    {
        // The row places new entries when the window next draws.
        QQuickItem *entry = entryNamed(root, name);
        if (!entry || !nextFrame(window) || !clickOn(entry))
            return false;
        return QTest::qWaitFor([this, marked] { return markedEntries(root) == marked; }, 5000);
    }

private slots:
    void initTestCase()
    {
        setUpLiveDocuments();
        QVERIFY(startOnNewDatabase({}) && addFixture());
        harness = std::make_unique<MainWindowHarness>(mainDocument());
        root = settledContainer(*harness);
        QVERIFY(root);
        window = exposedWindow(*harness);
        scene = harness->controller.sceneController();
        harness->controller.goToUID(kEverything);
        QTRY_VERIFY_WITH_TIMEOUT(scene->model() && scene->model()->currentProjectUID() == kEverything, 10000);
        QTRY_COMPARE(shown(scene), fixtureUIDs());
        QQuickItem *bar = namedItem(root, "mapExtScopeBar");
        QVERIFY(bar && bar->isVisible());
        QTRY_VERIFY(namedItem(root, "scopeFieldFrame")->isVisible());
    }

    void contextsNarrowTheList()
    {
        QVERIFY(clickOn(namedItem(root, "scopeSelectorButtonContexts")));
        QTRY_COMPARE(entries(root).size(), 4);
        QCOMPARE(scene->currentFilterSelector(), 1);
        QVERIFY(entryNamed(root, QStringLiteral("Phone")) && entryNamed(root, QStringLiteral("Errands")));
        QVERIFY(picture("scopebar-contexts"));

        QVERIFY(pick(QStringLiteral("Phone"), {QStringLiteral("Phone")}));
        QCOMPARE(linkedTo(QStringLiteral("SCOPE-C1")), QStringList{QStringLiteral("SCOPE-T1")});
        QTRY_COMPARE(shown(scene), linkedTo(QStringLiteral("SCOPE-C1")));
        QVERIFY(picture("scopebar-context-phone"));

        QVERIFY(pick(QStringLiteral("None"), {QStringLiteral("None")}));
        QCOMPARE(withoutLinks(), (QStringList{QStringLiteral("SCOPE-T3"), QStringLiteral("SCOPE-T4")}));
        QTRY_COMPARE(shown(scene), withoutLinks());

        QVERIFY(pick(QStringLiteral("All"), {}));
        QTRY_COMPARE(shown(scene), fixtureUIDs());
    }

    void projectsNarrowTheList()
    {
        QVERIFY(clickOn(namedItem(root, "scopeSelectorButtonProjects")));
        QTRY_VERIFY(entryNamed(root, QStringLiteral("Garden")));
        QCOMPARE(scene->currentFilterSelector(), 0);

        QVERIFY(pick(QStringLiteral("Garden"), {QStringLiteral("Garden")}));
        QTRY_COMPARE(shown(scene), inProject(QStringLiteral("SCOPE-P1")));
        QCOMPARE(shown(scene).size(), 2);
        QVERIFY(picture("scopebar-project-garden"));

        // The entries name the projects of the narrowed list.
        QTRY_COMPARE(entries(root).size(), 2);
        QVERIFY(pick(QStringLiteral("All"), {}));
        QTRY_COMPARE(shown(scene), fixtureUIDs());

        QVERIFY(pick(QStringLiteral("House"), {QStringLiteral("House")}));
        QTRY_COMPARE(shown(scene), inProject(QStringLiteral("SCOPE-P2")));
        QVERIFY(pick(QStringLiteral("All"), {}));
        QTRY_COMPARE(shown(scene), fixtureUIDs());
    }

    // The main window keeps both toggles hidden; shown, they work.
    void togglesReachTheController()
    {
        QQuickItem *bar = namedItem(root, "mapExtScopeBar");
        bar->setProperty("enableLibrarySidebarToggle", true);
        bar->setProperty("enableCalendarSidebarToggle", true);
        QQuickItem *left = namedItem(root, "leftSideBarToggleButton");
        QQuickItem *right = namedItem(root, "rightSideBarToggleButton");
        QTRY_VERIFY(left->isVisible() && right->isVisible());
        QVERIFY(nextFrame(window));
        QVERIFY(picture("scopebar-toggles"));

        const TraceCapture capture;
        const bool docked = scene->projectDockIsVisible();
        QVERIFY(clickOn(left));
        QTRY_COMPARE(scene->projectDockIsVisible(), !docked);
        QVERIFY(clickOn(namedItem(root, "leftSideBarToggleButton")));
        QTRY_COMPARE(scene->projectDockIsVisible(), docked);
        // The right toggle collapses and expands the task inspector's bar,
        // to its full width and back.
        QQuickItem *sideBar = namedItem(root, "mapSideBarRight");
        QVERIFY(sideBar);
        const QString shown = sideBar->property("state").toString();
        QVERIFY(shown == QLatin1String("expanded") || shown == QLatin1String("collapsed"));
        const QString other = shown == QLatin1String("expanded") ? QStringLiteral("collapsed")
                                                                 : QStringLiteral("expanded");
        const qreal width = sideBar->width();
        QVERIFY(clickOn(namedItem(root, "rightSideBarToggleButton")));
        QTRY_COMPARE(sideBar->property("state").toString(), other);
        QCOMPARE(scene->isInspectorExpanded(), other == QLatin1String("expanded"));
        QTRY_VERIFY(sideBar->width() != width);
        QVERIFY(picture("scopebar-right-toggled"));
        QVERIFY(clickOn(namedItem(root, "rightSideBarToggleButton")));
        QTRY_COMPARE(sideBar->property("state").toString(), shown);
        QTRY_COMPARE(sideBar->width(), width);
        const QStringList errors = TraceCapture::messages().filter(QStringLiteral("Error"));
        QCOMPARE(errors, QStringList());
    }

    void cleanupTestCase() { harness.reset(); }
};

QTEST_MAIN(TestScopeBarLive)
#include "tst_scopebarlive.moc"
