// The Task View, Library and Review settings panels in the real main
// window under Xvfb, reached as a user does (the library's settings
// button, Settings, the section) with real clicks sent by xdotool: "Dark"
// for the top bar turns it dark at once, "Small" tabs change the library
// deck at once, and "Disabled" for due dates takes a task due today off the
// Next Actions list shown. Pictures are kept under
// artefacts/settings-panels.

#include "app/preferenceshandler.h"
#include "data/values/kdhelper.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "views/map/aiactionmapwidget.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
const QString kNextActions = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const QString kDueToday = QStringLiteral("LIVE-PANELS-DUE");

QQuickItem *child(QQuickItem *root, const char *name)
{
    return root ? root->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
}

int setting(const char *key)
{
    return PreferencesHandler::settingValue(QLatin1String(key), -1).toInt();
}

// Due today, up for review only in forty days: on Next Actions' Today only
// while due dates count.
bool addTaskDueToday()
{
    const QDate today = QDate::currentDate();
    return execBound(
        QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, end_dt, review_dt) values (?, ?, ?, ?, ?)"),
        {kDueToday, kDueToday, QStringLiteral("GLOBAL INBOX"),
         KDHelper::dateTimeToSQLString(QDateTime(today, QTime(17, 0))),
         KDHelper::dateTimeToSQLString(QDateTime(today.addDays(40), QTime(10, 0)))});
}

bool listed(AIActionMapWidget *scene)
{
    return scene->model() && scene->model()->indexForUID(kDueToday).isValid();
}
}

class TestSettingsViewLive : public QObject
{
    Q_OBJECT

private:
    QQuickItem *m_root = nullptr;
    QQuickItem *m_settings = nullptr;

    // Settings, then that section's panel, slid in whole.
    QQuickItem *openSection(const char *button, const char *panelName)
    {
        if (!clickOn(visualItem(m_settings, button)))
            return nullptr;
        QQuickItem *panel = child(m_settings, panelName);
        if (!panel || !QTest::qWaitFor([panel] { return panel->isVisible() && panel->x() == 0.0; }, 5000))
            return nullptr;
        return panel;
    }

    bool leave(QQuickItem *panel)
    {
        return clickOn(child(panel, "ribbonBackstageBackButton"))
               && QTest::qWaitFor([this] { return m_settings->property("selectedButton").toInt() == 0; }, 5000);
    }

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void panelsFromTheBackstage()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addTaskDueToday());
        MainWindowHarness harness(mainDocument());
        m_root = focusedContainer(harness);
        QVERIFY(m_root);
        AIActionMapWidget *scene = harness.controller.sceneController();
        QQuickItem *deck = shownLibraryDeck(harness);
        QVERIFY(deck);
        QCOMPARE(deck->property("uiTabSize").toInt(), 1);
        harness.controller.projectSelectionChanged(QStringLiteral("P"), kNextActions);
        QTRY_VERIFY_WITH_TIMEOUT(listed(scene), 5000);

        QQuickItem *loader = child(m_root, "mapExtRibbonBackstageLoader_");
        QTRY_VERIFY_WITH_TIMEOUT(loader->property("item").value<QQuickItem *>(), 20000);
        auto *backstage = loader->property("item").value<QQuickItem *>();
        QVERIFY(clickOn(child(m_root, "settings_button_")));
        QTRY_VERIFY(loader->isVisible());
        m_settings = backstage->property("sectionSettings").value<QQuickItem *>();
        QVERIFY(clickOn(child(backstage, "ribbonBackstageSettingsButton")));
        QTRY_VERIFY(m_settings->isVisible());
        QTRY_COMPARE(m_settings->property("x").toDouble(), 0.0);

        // Task View: the top bar turns dark at the click.
        QQuickItem *topBar = child(m_root, "mapExtTopBar");
        QVERIFY(topBar);
        // The bar draws light colours on a dark style.
        QVERIFY(topBar->property("darkColorMode").toBool());
        QQuickItem *panel = openSection("settingsMenuTasklistButton", "settingsPanelTasklist_");
        QVERIFY(panel);
        QVERIFY(m_root->window()->grabWindow().save(artefact(QStringLiteral("taskview-open.png"))));
        QVERIFY(clickWhenSettled(
            [panel] { return settingsSegment(settingsRow(panel, "SettingsOptionTasklistTopBarUIStyle"), 5); }));
        QTRY_COMPARE(setting("topBarUIStyle"), 5);
        QVERIFY(!topBar->property("darkColorMode").toBool());
        QVERIFY(leave(panel));

        // Library: small tabs in the deck at the click.
        panel = openSection("settingsMenuLibraryButton", "settingsPanelLibrary_");
        QVERIFY(panel);
        QVERIFY(clickWhenSettled([panel] { return settingsSegment(settingsRow(panel, "SettingsOptionLibraryUITabSize"), 0); }));
        QTRY_COMPARE(setting("displayLibraryUITabSize5Selection"), 0);
        QCOMPARE(deck->property("uiTabSize").toInt(), 0);
        QVERIFY(m_root->window()->grabWindow().save(artefact(QStringLiteral("library-small-tabs.png"))));
        QVERIFY(leave(panel));

        // Review: due dates no longer count; the list shown is read again.
        panel = openSection("settingsMenuReviewButton", "settingsPanelReview_");
        QVERIFY(panel);
        QVERIFY(m_root->window()->grabWindow().save(artefact(QStringLiteral("review-open.png"))));
        QVERIFY(clickWhenSettled(
            [panel] { return settingsSegment(settingsRow(panel, "SettingsOptionNextActionsIncludeTimelineDueDate"), 0); }));
        QTRY_COMPARE(setting("reviewScopeOnDueDate"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!listed(scene), 5000);
        QCOMPARE(scene->currentProjectUID(), kNextActions);
        QVERIFY(m_root->window()->grabWindow().save(artefact(QStringLiteral("review-due-disabled.png"))));
    }
};

QTEST_MAIN(TestSettingsViewLive)
#include "tst_settingsviewlive.moc"
