// The top bar in the real main window under Xvfb, with the real main
// window, list and scene controllers over a fixture database. Each kind of
// list gets its title, icon, menu dots, the menu a title click opens and
// its menu buttons in their places; the Inbox, a project, a read-only
// joined project and Next Actions with its span are pictured at scale 1
// and 1.5 in a light and a dark top bar style; real clicks open a
// project's menu from its title, show and hide the My Day window, walk the
// view history, re-sort a project from the sort button's menu and narrow
// a search typed into the ribbon through the search options; a long list
// rolls the band up as it scrolls. Pictures are kept under artefacts/topbar.
// No by-name look-up of the scene controller may miss on the way.

#include "app/startupglobals.h"
#include "data/tasks/speciallists.h"
#include "tests/app/appfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/views/scenestage.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const QString kOwn = QStringLiteral("TOPBAR-OWN");
const QString kShared = QStringLiteral("TOPBAR-SHARED");
const QString kJoined = QStringLiteral("TOPBAR-JOINED");
const QString kContext = QStringLiteral("TOPBAR-CONTEXT");
const UnsortedProject kSorted{QStringLiteral("TOPBAR-SORTED")};
const char *const kTitleSignals[] = {"projectSettingsClicked", "contextSettingsClicked", "dashboardSettingsClicked",
                                     "optionsMenuClicked"};
const char *const kMenuButtons[] = {"mapExtTopBarViewFilterButton_", "mapExtTopBarViewStyleButton_",
                                    "mapExtTopBarGroupStyleButton_", "mapExtTopBarColumnStyleButton_"};

// An own flagged project, a project the user shares with others, a meeting
// the user joined as a team member (read-only) and a context of people.
bool addFixtureLists()
{
    return execBound(QStringLiteral("insert into aiprojects (uid, name, flagged) values (?, ?, '1')"),
                     {kOwn, QStringLiteral("Garden shed")})
           && execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                        {kShared, QStringLiteral("Street party")})
           && execBound(QStringLiteral("insert into aisyncmembers (uid, accessuid, accesstype, deleted_flag) "
                                       "values ('TOPBAR-M1', ?, 'PROJECT', 0)"),
                        {kShared})
           && execBound(QStringLiteral("insert into aiprojects (uid, name, category, informonprogress, publish_flag) "
                                       "values (?, ?, '2', 'owner', '0')"),
                        {kJoined, QStringLiteral("Club meeting")})
           && execBound(QStringLiteral("insert into aisyncmembers (uid, accessuid, accesstype, deleted_flag) "
                                       "values ('TOPBAR-M2', ?, 'PROJECT;0', 0)"),
                        {kJoined})
           && execBound(QStringLiteral("insert into aicontexts (uid, subject, type) values (?, ?, 1)"),
                        {kContext, QStringLiteral("Anna")});
}

// Inbox tasks named "Needle" for every Eisenhower value, review state
// (overdue, later, none) and completion: 24 of them.
bool addSearchFixture()
{
    const QVariant reviews[] = {QStringLiteral("2020-01-06 09:00:00 +0000"),
                                QStringLiteral("2099-01-06 09:00:00 +0000"), QVariant(QVariant::String)};
    const QVariant completions[] = {QVariant(QVariant::String), QStringLiteral("2024-05-02 10:00:00 +0000")};
    int n = 0;
    for (int flags = 0; flags < 4; ++flags) {
        for (const QVariant &review : reviews) {
            for (const QVariant &completed : completions) {
                const QString uid = QStringLiteral("TOPBAR-NEEDLE-%1").arg(n, 2, 10, QLatin1Char('0'));
                if (!execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, flagged, review_dt, "
                                              "completed_dt) values (?, ?, 'GLOBAL INBOX', ?, ?, ?)"),
                               {uid, QStringLiteral("Needle %1").arg(n), flags, review, completed}))
                    return false;
                ++n;
            }
        }
    }
    return true;
}

QStringList fixtureUIDs(const QString &condition)
{
    QSqlQuery query(KDDBHelper::masterDatabase());
    query.exec(QStringLiteral("select uid from aiitems where uid like 'TOPBAR-NEEDLE-%' and ") + condition
               + QStringLiteral(" order by uid"));
    QStringList uids;
    while (query.next())
        uids << query.value(0).toString();
    return uids;
}

// The search fixture's tasks the scene shows, in uid order.
QStringList shownNeedles(const AIActionMapWidget *scene)
{
    QStringList uids = fixtureUIDs(QStringLiteral("1 = 1"));
    const auto hidden = [scene](const QString &uid) { return !scene->nodeForUID(uid); };
    uids.erase(std::remove_if(uids.begin(), uids.end(), hidden), uids.end());
    return uids;
}

// Empty while the shown menu buttons stand 2 + 4 + 2 apart and the last
// one 4 + 2 from the band's right edge; else what is out of place.
QString menuRowFault(QQuickItem *topBar, const QList<QQuickItem *> &shown)
{
    QQuickItem *area = namedItem(topBar, "mapExtTopBarCollapsibleArea");
    const qreal scale = topBar->property("pixelScaleFactor").toReal();
    qreal right = area->width() - 6 * scale;
    for (int i = shown.size() - 1; i >= 0; --i) {
        const qreal x = shown.at(i)->mapToItem(area, QPointF(0, 0)).x();
        const qreal end = x + shown.at(i)->width();
        if (qAbs(end - right) > 0.01)
            return shown.at(i)->objectName() + QStringLiteral(" ends at %1, not %2").arg(end).arg(right);
        right = x - 8 * scale;
    }
    return QString();
}

// Scale setting 0 is 1, 1 is 1.5; top bar style 1 is light, 2 dark.
bool startWith(int scaleSetting, int style)
{
    return startOnNewDatabase({{QStringLiteral("appUIScaleFactorSource"), 1},
                               {QStringLiteral("appUIScaleFactor"), scaleSetting},
                               {QStringLiteral("topBarUIStyle"), style}})
           && addFixtureLists();
}

struct Window
{
    std::unique_ptr<MainWindowHarness> harness = std::make_unique<MainWindowHarness>(mainDocument());
    QQuickWindow *window = exposedWindow(*harness);
    QQuickItem *root = settledContainer(*harness);
    QQuickItem *topBar = root ? namedItem(root, "mapExtTopBar") : nullptr;

    bool ready() const { return window && root && topBar; }
    AIActionMapWidget *scene() const { return harness->controller.sceneController(); }
    QQuickItem *item(const char *name) const { return namedItem(root, name); }
    QString text(const char *name) const { return item(name)->property("text").toString(); }

    // The list as the library opens it: "P", "S" (joined) or "C".
    bool show(const QString &type, const QString &uid)
    {
        harness->controller.projectSelectionChanged(type, uid);
        AIActionMapWidget *controller = scene();
        return QTest::qWaitFor([controller, &uid] { return controller->currentProjectUID() == uid; }, 5000);
    }

    // For the real clicks and keys through the X server.
    bool focus() const
    {
        return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())});
    }

    bool save(const QString &name)
    {
        QTest::qWait(50);
        return window->grabWindow().save(artefact(name));
    }
};

QPoint sceneCentre(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

bool settingsFileHas(const QByteArray &line)
{
    return settingsFileBytes().contains(line);
}

}

class TestTopBarLive : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Window> m_kinds;

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    // Through the real initTopBar and resetSceneView: what each kind of
    // list shows and which menu its title opens.
    void listKinds_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<bool>("dots");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("picker");
        // The menu buttons shown: sort order, view style, grouping, columns.
        QTest::addColumn<QString>("buttons");
        QTest::newRow("Inbox") << "P" << SpecialLists::GlobalInbox << "Inbox" << "isbInbox" << true
                               << "optionsMenuClicked" << "P" << "SV--";
        QTest::newRow("Completed") << "P" << "GLOBAL COMPLETED" << "COMPLETED" << "ActionCheckboxTaskOn24" << false
                                   << "" << "" << "S---";
        QTest::newRow("review list") << "P" << "INTERNAL REVIEW FLAGGED" << "Flagged" << "isbReviewFlagged" << false
                                     << "" << "" << "S-G-";
        // Today opens as Next Actions on its date bar; Next Week, as itself,
        // has no icon of its own and keeps the icon's place empty.
        QTest::newRow("Today") << "P" << "INTERNAL REVIEW TODAY" << "Next Actions" << "isbReviewNextSteps" << false
                               << "" << "" << "S-G-";
        QTest::newRow("Next Week") << "P" << "INTERNAL REVIEW NEXT WEEK" << "Next Week" << "" << false << "" << ""
                                   << "S-G-";
        // A group of the library, no list of tasks: no title of its own.
        QTest::newRow("other internal list") << "P" << SpecialLists::InternalArchives << "" << "" << false << ""
                                             << "" << "S---";
        QTest::newRow("dashboard") << "P" << "INTERNAL PROJECT DASHBOARD" << "Project Dashboard" << "isbDashboard"
                                   << true << "dashboardSettingsClicked" << "D" << "---C";
        QTest::newRow("own project") << "P" << kOwn << "Garden shed" << "isbProjectFlagged" << true
                                     << "projectSettingsClicked" << "P" << "SV--";
        QTest::newRow("shared project") << "P" << kShared << "Street party" << "isbProject" << true
                                        << "projectSettingsClicked" << "P" << "SV--";
        QTest::newRow("team member") << "S" << kJoined << "Club meeting" << "isbProjectMeeting" << true
                                     << "optionsMenuClicked" << "P" << "SV--";
        QTest::newRow("context") << "C" << kContext << "Anna" << "isbContextPeople" << true
                                 << "contextSettingsClicked" << "C" << "S---";
    }

    void listKinds()
    {
        QFETCH(QString, type);
        QFETCH(QString, uid);
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QFETCH(bool, dots);
        QFETCH(QString, clicked);
        QFETCH(QString, picker);
        QFETCH(QString, buttons);
        if (!m_kinds) {
            QVERIFY(startWith(0, 1));
            m_kinds = std::make_unique<Window>();
        }
        Window &w = *m_kinds;
        QVERIFY(w.ready());
        SceneTrace lookups;
        QVERIFY(w.show(type, uid));
        QTRY_COMPARE(w.topBar->property("projectTitle").toString(), title);

        QCOMPARE(w.text("mapExtTopBarProjectTitle"), title);
        QQuickItem *image = w.item("mapExtTopBarProjectIcon");
        const QString path = icon.isEmpty() ? QString()
                                            : QStringLiteral("qrc:/IconSetScreenDark/Regular/png/%1.png").arg(icon);
        QCOMPARE(image->property("source").toUrl().toString(), path);
        QVERIFY(image->isVisible());
        if (!path.isEmpty())
            QTRY_COMPARE(image->property("status").toInt(), 1);
        // An empty icon keeps its place beside the title.
        QCOMPARE(w.item("mapExtTopBarProjectTitle")->x(), image->x() + image->width() + 4);
        // The ribbon's buttons carry markers of the same name.
        QCOMPARE(namedItem(w.topBar, "dropMenuIcon")->isVisible(), dots);

        QList<std::shared_ptr<QSignalSpy>> spies;
        for (const char *name : kTitleSignals)
            spies << std::make_shared<QSignalSpy>(w.topBar, (QByteArray("2") + name + "()").constData());
        QMetaObject::invokeMethod(w.root, "hideAllPicker");
        QTest::mouseClick(w.window, Qt::LeftButton, Qt::NoModifier, sceneCentre(w.item("mapExtTopBarProjectTitlePicker")));
        QStringList emitted;
        for (int i = 0; i < spies.size(); ++i) {
            if (!spies.at(i)->isEmpty())
                emitted << QLatin1String(kTitleSignals[i]);
        }
        QCOMPARE(emitted, clicked.isEmpty() ? QStringList() : QStringList{clicked});
        QQuickItem *menu = w.item("actionBarActionPicker");
        QCOMPARE(menu->isVisible(), !picker.isEmpty());
        if (!picker.isEmpty()) {
            QCOMPARE(menu->property("type").toString(), picker);
            QCOMPARE(menu->property("uid").toString(), uid);
            QVERIFY(!menu->property("model").toList().isEmpty());
        }
        QMetaObject::invokeMethod(w.root, "hideAllPicker");

        QString shownButtons;
        QList<QQuickItem *> shown;
        for (int i = 0; i < 4; ++i) {
            QQuickItem *button = namedItem(w.topBar, kMenuButtons[i]);
            shownButtons += QLatin1Char(button->isVisible() ? "SVGC"[i] : '-');
            if (button->isVisible())
                shown << button;
        }
        QCOMPARE(shownButtons, buttons);
        QTRY_COMPARE(menuRowFault(w.topBar, shown), QString());
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // The four lists pictured at each scale in each style.
    void listsInTheWindow_data()
    {
        QTest::addColumn<int>("scaleSetting");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("name");
        QTest::newRow("light at 1") << 0 << 1.0 << 1 << "light-1";
        QTest::newRow("dark at 1") << 0 << 1.0 << 2 << "dark-1";
        QTest::newRow("light at 1.5") << 1 << 1.5 << 1 << "light-1.5";
        QTest::newRow("dark at 1.5") << 1 << 1.5 << 2 << "dark-1.5";
    }

    void listsInTheWindow()
    {
        QFETCH(int, scaleSetting);
        QFETCH(double, scale);
        QFETCH(int, style);
        QFETCH(QString, name);
        m_kinds.reset();
        QVERIFY(startWith(scaleSetting, style));
        Window w;
        QVERIFY(w.ready());
        SceneTrace lookups;
        const bool light = style == 1;
        QCOMPARE(w.topBar->property("pixelScaleFactor").toDouble(), scale);
        QTRY_COMPARE(w.topBar->property("darkColorMode").toBool(), light);
        QCOMPARE(w.item("mapExtTopBarProjectTitle")->property("color").value<QColor>(),
                 QColor(light ? Qt::black : Qt::white));
        const QString tag = scale > 1 ? QStringLiteral("@2x") : QString();
        QCOMPARE(w.item("mapExtTopBarPickerMyDayImage")->property("source").toUrl().toString(),
                 QStringLiteral("qrc:Elements/png/ToolbarMyDayButton") + (light ? QString() : QStringLiteral("White"))
                     + QStringLiteral("20px") + tag + QStringLiteral(".png"));

        QTRY_COMPARE(w.text("mapExtTopBarProjectTitle"), QStringLiteral("Inbox"));
        QCOMPARE(w.text("mapExtTopBarProjectSubtitle"), QString());
        QVERIFY(w.save(QStringLiteral("inbox-%1.png").arg(name)));

        QVERIFY(w.show(QStringLiteral("P"), kOwn));
        QTRY_COMPARE(w.text("mapExtTopBarProjectTitle"), QStringLiteral("Garden shed"));
        const qreal projectHeight = w.topBar->property("implicitHeight").toReal();
        QCOMPARE(w.item("mapSideBarTop")->height(), projectHeight);
        QVERIFY(w.save(QStringLiteral("project-%1.png").arg(name)));

        // The joined meeting is read-only: the bar grows by 104 and the
        // subtitle says why.
        QVERIFY(w.show(QStringLiteral("S"), kJoined));
        QTRY_VERIFY(w.topBar->property("projectIsReadOnly").toBool());
        QCOMPARE(w.text("mapExtTopBarProjectSubtitle"), QStringLiteral("Team Member Access  (Read Only) "));
        QCOMPARE(w.topBar->property("implicitHeight").toReal(), projectHeight + int(104 * scale));
        QVERIFY(!w.topBar->property("__projectActionAvailable").toBool());
        QVERIFY(w.save(QStringLiteral("joined-readonly-%1.png").arg(name)));

        w.harness->controller.goToUID(SpecialLists::InternalReviewNextSteps);
        QTRY_COMPARE(w.text("mapExtTopBarProjectTitle"), QStringLiteral("Next Actions"));
        const QString span = w.topBar->property("displaySpanSubtitle").toString();
        QVERIFY(!span.isEmpty());
        QCOMPARE(w.text("mapExtTopBarProjectSubtitle"), span);
        QTRY_VERIFY(w.item("mapFilterBar")->isVisible());
        QVERIFY(w.save(QStringLiteral("nextactions-%1.png").arg(name)));
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // Real clicks through the X server.
    void titleMyDayAndHistoryButtons()
    {
        QVERIFY(startWith(0, 1));
        Window w;
        QVERIFY(w.ready());
        initMyDayView();
        SceneTrace lookups;
        QVERIFY(w.focus());

        // The project's title opens its menu under the dots.
        QVERIFY(w.show(QStringLiteral("P"), kOwn));
        QTRY_COMPARE(w.text("mapExtTopBarProjectTitle"), QStringLiteral("Garden shed"));
        QQuickItem *menu = w.item("actionBarActionPicker");
        QVERIFY(clickOn(w.item("mapExtTopBarProjectTitlePicker")));
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->property("type").toString(), QStringLiteral("P"));
        QCOMPARE(menu->property("uid").toString(), kOwn);
        const QPointF dots = w.topBar->mapToItem(w.root, QPointF(w.topBar->property("dropMenuInsetX").toReal(),
                                                                 w.topBar->property("dropMenuInsetY").toReal()));
        QCOMPARE(menu->property("pointToX").toReal(), dots.x());
        QVERIFY(w.save(QStringLiteral("title-menu.png")));
        QMetaObject::invokeMethod(w.root, "hideAllPicker");
        QTRY_VERIFY(!menu->isVisible());

        // My Day shows and hides, and the start-up setting follows.
        QQuickItem *myDay = w.item("mapExtTopBarPickerMyDay");
        QVERIFY(clickOn(myDay));
        QTRY_VERIFY(globalIsMyDayViewVisible());
        QTRY_VERIFY(settingsFileHas("restoreStateMyDayViewOnStartup=1"));
        QVERIFY(w.save(QStringLiteral("myday-shown.png")));
        QVERIFY(clickOn(myDay));
        QTRY_VERIFY(!globalIsMyDayViewVisible());
        QTRY_VERIFY(settingsFileHas("restoreStateMyDayViewOnStartup=0"));

        // After two lists, back shows the first and forward the second.
        w.harness->controller.goToUID(SpecialLists::InternalReviewNextSteps);
        QTRY_COMPARE(w.text("mapExtTopBarProjectTitle"), QStringLiteral("Next Actions"));
        QQuickItem *backImage = w.item("mapExtTopBarHistoryBackImage");
        QQuickItem *nextImage = w.item("mapExtTopBarHistoryNextImage");
        QCOMPARE(backImage->opacity(), 1.0);
        QCOMPARE(nextImage->opacity(), 0.42);
        QVERIFY(clickOn(w.item("mapExtTopBarHistoryBack")));
        QTRY_COMPARE(w.scene()->currentProjectUID(), kOwn);
        QTRY_COMPARE(w.text("mapExtTopBarProjectTitle"), QStringLiteral("Garden shed"));
        QTRY_COMPARE(nextImage->opacity(), 1.0);
        QVERIFY(w.save(QStringLiteral("history-back.png")));
        QVERIFY(clickOn(w.item("mapExtTopBarHistoryNext")));
        QTRY_COMPARE(w.scene()->currentProjectUID(), SpecialLists::InternalReviewNextSteps);
        QTRY_COMPARE(w.text("mapExtTopBarProjectTitle"), QStringLiteral("Next Actions"));
        QTRY_COMPARE(nextImage->opacity(), 0.42);
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // The sort button's menu hangs under the button with the current order
    // marked; "Alphabet" re-sorts the project and relabels the button.
    void sortButtonMenu()
    {
        QVERIFY(startWith(0, 1));
        QVERIFY(kSorted.add(QStringLiteral("Fruit")));
        Window w;
        QVERIFY(w.ready());
        SceneTrace lookups;
        QVERIFY(w.focus());
        QVERIFY(w.show(QStringLiteral("P"), kSorted.uid));
        QTRY_VERIFY_WITH_TIMEOUT(!kSorted.topDown(w.scene()).isEmpty(), 10000);
        const QStringList alphabetical{QStringLiteral("Apple"), QStringLiteral("Banana"), QStringLiteral("Cherry")};
        QVERIFY(kSorted.topDown(w.scene()) != alphabetical);
        QQuickItem *label = w.item("mapExtTopBarViewFilter_");
        const int order = w.scene()->itemSortOrder();
        QVERIFY(order != 4);
        const QStringList orders{QStringLiteral("Important"), QStringLiteral("Priority"), QStringLiteral("Most Recent"),
                                 QStringLiteral("Due Next"), QStringLiteral("Alphabet"), QStringLiteral("Manual")};
        QCOMPARE(label->property("text").toString(), orders.value(order));

        QQuickItem *button = w.item("mapExtTopBarViewFilterButton_");
        QQuickItem *picker = w.item("actionBarViewFilterPicker");
        QVERIFY(clickOn(button));
        QTRY_VERIFY(picker->isVisible());
        // The centre of its lower edge, in whole pixels of the bar.
        const QPointF bottom = button->mapToItem(w.topBar, QPointF(0, button->height()));
        const QPointF anchor = w.topBar->mapToItem(
            w.root, QPointF(std::floor(bottom.x() + std::floor(button->width() / 2)), std::floor(bottom.y())));
        QCOMPARE(picker->property("pointToX").toReal(), anchor.x());
        QCOMPARE(picker->property("pointToY").toReal(), anchor.y());
        QVariant marked;
        QVERIFY(QMetaObject::invokeMethod(picker, "isSelected", Q_RETURN_ARG(QVariant, marked),
                                          Q_ARG(QVariant, order)));
        QVERIFY(marked.toBool());
        QQuickItem *alphabet = nullptr;
        QTRY_VERIFY((alphabet = pickerRow(picker, "pickerForActionListRows_", 4)) != nullptr);
        QVERIFY(w.save(QStringLiteral("sort-menu.png")));
        QVERIFY(clickOn(alphabet));
        QTRY_VERIFY(!picker->isVisible());
        QTRY_COMPARE(w.scene()->itemSortOrder(), 4);
        QTRY_VERIFY_WITH_TIMEOUT(kSorted.topDown(w.scene()) == alphabetical, 10000);
        QTRY_COMPARE(label->property("text").toString(), QStringLiteral("Alphabet"));
        QVERIFY(w.save(QStringLiteral("sorted-alphabet.png")));
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // A search typed into the ribbon brings the options up; each real
    // click narrows the rebuilt list as the controller reads the options.
    void searchOptionsNarrowTheSearch()
    {
        QVERIFY(startWith(0, 1));
        QVERIFY(addSearchFixture());
        Window w;
        QVERIFY(w.ready());
        SceneTrace lookups;
        AIActionMapWidget *scene = w.scene();
        QVERIFY(w.focus());
        QQuickItem *panel = w.item("mapExtTopBarSearchOptionsHeader");
        QVERIFY(!panel->isVisible());
        QVERIFY(clickOn(w.item("searchFieldFrame")));
        QTRY_VERIFY(w.item("searchFieldInputDesktop")->hasActiveFocus());
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"),
                         QStringLiteral("Needle")}));
        QTRY_VERIFY(panel->isVisible());
        QVERIFY(!w.item("mapExtTopBarHeader")->isVisible());
        const QStringList all = fixtureUIDs(QStringLiteral("1 = 1"));
        QCOMPARE(all.size(), 24);

        // The limit is on at first: 15 of the 24.
        QTRY_COMPARE_WITH_TIMEOUT(shownNeedles(scene).size(), 15, 10000);
        QCOMPARE(scene->searchFilterLimitRows(), 15);
        const QMap<QString, int> none{{QStringLiteral("searchFilterForCompleted"), -1},
                                      {QStringLiteral("searchFilterForEisenhower"), -1},
                                      {QStringLiteral("searchFilterForReviewDate"), -1}};
        QCOMPARE(scene->searchFilters(), none);
        QVERIFY(w.save(QStringLiteral("search-limit.png")));
        QVERIFY(clickOn(w.item("filterLimit_")));
        QTRY_COMPARE_WITH_TIMEOUT(shownNeedles(scene), all, 10000);
        QCOMPARE(scene->searchFilterLimitRows(), -1);

        // Urgent and important: flags 3 exactly.
        QQuickItem *eisenhower = w.item("filterForEisenhowerOptions_");
        QVERIFY(clickOn(visualItem(eisenhower, "segment3")));
        QTRY_COMPARE_WITH_TIMEOUT(shownNeedles(scene), fixtureUIDs(QStringLiteral("flagged = 3")), 10000);
        QMap<QString, int> urgentAndImportant = none;
        urgentAndImportant[QStringLiteral("searchFilterForEisenhower")] = 3;
        QCOMPARE(scene->searchFilters(), urgentAndImportant);
        QVERIFY(w.save(QStringLiteral("search-urgent-important.png")));

        // That row off by its label, then the tasks without a review date.
        QVERIFY(clickOn(w.item("filterForEisenhower_Label")));
        QTRY_COMPARE_WITH_TIMEOUT(shownNeedles(scene), all, 10000);
        QVERIFY(clickOn(visualItem(w.item("filterForReviewDateOptions_"), "segment2")));
        QTRY_COMPARE_WITH_TIMEOUT(shownNeedles(scene), fixtureUIDs(QStringLiteral("coalesce(review_dt, '') = ''")),
                                  10000);
        QMap<QString, int> noDate = none;
        noDate[QStringLiteral("searchFilterForReviewDate")] = 2;
        QCOMPARE(scene->searchFilters(), noDate);

        // The limit on again leaves the 8 undated tasks; without the review
        // row it keeps 15 of the 24.
        const QStringList undated = shownNeedles(scene);
        QVERIFY(clickOn(w.item("filterLimit_")));
        QTRY_COMPARE(scene->searchFilterLimitRows(), 15);
        QTest::qWait(200);
        QCOMPARE(shownNeedles(scene), undated);
        QVERIFY(clickOn(w.item("filterForReviewDate_Label")));
        QTRY_COMPARE_WITH_TIMEOUT(shownNeedles(scene).size(), 15, 10000);
        QVERIFY(w.save(QStringLiteral("search-options.png")));
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    // The inspector of the desktop layout is docked and keeps the band
    // whole; undocked, as on small screens, the band rolls up with the list.
    void longListRollsTheBandUp()
    {
        QVERIFY(startWith(0, 1));
        QStringList uids;
        for (int i = 0; i < 80; ++i)
            uids << QStringLiteral("TOPBAR-TASK-%1").arg(i, 2, 10, QLatin1Char('0'));
        QVERIFY(addInboxTasks(uids));
        Window w;
        QVERIFY(w.ready());
        SceneTrace lookups;
        // The list holds them all, made near the view or not.
        QTRY_VERIFY_WITH_TIMEOUT(w.scene()->rows().count() > uids.size() && !w.scene()->nodes().isEmpty(), 10000);
        QVERIFY(!w.topBar->property("autoCollapseEnabled").toBool());
        w.root->setProperty("taskDetailsInspectorIsDocked", false);
        QVERIFY(w.topBar->property("autoCollapseEnabled").toBool());
        QQuickItem *flickable = w.item("flickableItem");
        const int band = w.topBar->property("collapsibleAreaHeight").toInt();
        QTRY_COMPARE(flickable->property("contentY").toInt(), -band);
        QCOMPARE(w.topBar->property("collapsibleAreaAdjust").toInt(), 0);

        // A real turn of the wheel over the list.
        const QPoint over = w.item("mapScrollView")->mapToGlobal(QPointF(200, 200)).toPoint();
        QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(over.x()),
                         QString::number(over.y()), QStringLiteral("click"), QStringLiteral("5")}));
        QTRY_VERIFY(w.topBar->property("collapsibleAreaAdjust").toInt() > 0);

        flickable->setProperty("contentY", -band + band / 2);
        QCOMPARE(w.topBar->property("collapsibleAreaAdjust").toInt(), band / 2);
        QCOMPARE(w.item("mapSideBarTop")->height(), w.topBar->property("implicitHeight").toReal() - band / 2);
        QCOMPARE(w.item("mapExtTopBarCollapsibleAreaClip")->height(), qreal(band - band / 2));
        QVERIFY(w.save(QStringLiteral("rolling-half.png")));
        flickable->setProperty("contentY", 600);
        QCOMPARE(w.topBar->property("collapsibleAreaAdjust").toInt(), band);
        QCOMPARE(w.item("mapExtTopBarCollapsibleAreaClip")->height(), 0.0);
        QVERIFY(w.save(QStringLiteral("rolled-up.png")));
        flickable->setProperty("contentY", -band);
        QCOMPARE(w.topBar->property("collapsibleAreaAdjust").toInt(), 0);
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }
};

QTEST_MAIN(TestTopBarLive)
#include "tst_topbarlive.moc"
