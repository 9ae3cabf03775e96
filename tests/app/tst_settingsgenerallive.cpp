// The General settings panel in the real main window under Xvfb, reached
// as a user does (the library's settings button, Settings, General) with
// real clicks and wheel turns sent by xdotool: "Overdue" for the badge is
// stored and the taskbar gets the overdue count, "Manual" with a factor
// shows the restart hint and the next window runs at that scale (the
// shown one keeps its own), and a language chosen by hand is the one the
// next start reads. Pictures are kept under artefacts/settings-general.

#include "app/kdglobalshandler.h"
#include "data/values/kdhelper.h"
#include "platform/recordingtaskbarsurface.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"

#include <QLocale>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {

QQuickItem *child(QQuickItem *root, const char *name)
{
    return root ? root->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
}

// The section label of the panel showing that text.
QQuickItem *labelOf(QQuickItem *panel, const QString &text)
{
    const QList<QQuickItem *> rows = panel->findChildren<QQuickItem *>(QStringLiteral("settingsMenuOption"));
    for (QQuickItem *row : rows) {
        if (row->property("label").toString() == text)
            return row;
    }
    return nullptr;
}

// The panel's rows turned by the wheel, over the panel, until the item
// stands whole in their view; false if it did not come. A row just shown
// takes its place in the column at the next frame.
bool wheelIntoView(QQuickItem *panel, QQuickItem *item)
{
    QQuickItem *view = panel->findChild<QQuickItem *>(QStringLiteral("settingsMenuScrollview"));
    const QRectF shown = sceneRect(view);
    for (int turn = 0; turn < 20; ++turn) {
        if (!nextFrame(panel->window()))
            return false;
        if (shown.contains(sceneRect(item)))
            return true;
        const bool down = sceneRect(item).bottom() > shown.bottom();
        if (!pointerTo(view->mapToGlobal(QPointF(view->width() / 2, view->height() / 2)).toPoint())
            || !xdotool({QStringLiteral("click"), down ? QStringLiteral("5") : QStringLiteral("4")}))
            return false;
        QTest::qWait(200);
    }
    return shown.contains(sceneRect(item));
}

int setting(const char *key)
{
    return PreferencesHandler::settingValue(QLatin1String(key), -1).toInt();
}

// Tasks due for review two and one days ago, and one today.
bool addReviewTasks()
{
    const QDate today = QDate::currentDate();
    int n = 0;
    for (int offset : {-2, -1, 0}) {
        const QString uid = QStringLiteral("LIVE-GENERAL-%1").arg(n++);
        if (!execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, review_dt) values (?, ?, ?, ?)"),
                       {uid, uid, QStringLiteral("GLOBAL INBOX"),
                        KDHelper::dateTimeToSQLString(QDateTime(today.addDays(offset), QTime(10, 0)))}))
            return false;
    }
    return true;
}

}

class TestSettingsGeneralLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void cleanup() { TaskbarSurface::setInstance(nullptr); }

    void generalPanelFromTheBackstage()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addReviewTasks());
        auto *surface = new RecordingTaskbarSurface();
        TaskbarSurface::setInstance(surface);
        {
            MainWindowHarness harness(mainDocument());
            QQuickItem *root = focusedContainer(harness);
            QVERIFY(root);
            QQuickItem *loader = child(root, "mapExtRibbonBackstageLoader_");
            QTRY_VERIFY_WITH_TIMEOUT(loader->property("item").value<QQuickItem *>(), 20000);
            auto *backstage = loader->property("item").value<QQuickItem *>();

            // File, Settings, General: each slides in over the one before.
            QVERIFY(clickOn(child(root, "settings_button_")));
            QTRY_VERIFY(loader->isVisible());
            auto *settings = backstage->property("sectionSettings").value<QQuickItem *>();
            QVERIFY(clickOn(child(backstage, "ribbonBackstageSettingsButton")));
            QTRY_VERIFY(settings->isVisible());
            QTRY_COMPARE(settings->property("x").toDouble(), 0.0);
            QVERIFY(clickOn(visualItem(settings, "settingsMenuGeneralButton")));
            auto *panel = settings->property("panelGeneral").value<QQuickItem *>();
            QTRY_VERIFY(panel->isVisible());
            QTRY_COMPARE(panel->property("x").toDouble(), 0.0);
            QCOMPARE(panel->width(), settings->width());
            QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("general-open.png"))));

            // The badge: stored, and the taskbar shows the overdue count.
            QQuickItem *badge = settingsRow(panel, "SettingsOptionAppIconBadge");
            QVERIFY(badge && badge->isVisible());
            surface->counts.clear();
            QVERIFY(clickOn(settingsSegment(badge, 2)));
            QTRY_COMPARE(setting("appIconBadge"), 2);
            QTRY_COMPARE(surface->counts, QList<int>{2});
            QCOMPARE(badge->property("control").value<QQuickItem *>()->property("segmentSelected").toInt(), 2);

            // A factor by hand, other than the screen's, with the hint to
            // restart; the shown window keeps its own.
            const double screenScale = root->property("pixelScaleFactor").toDouble();
            QVERIFY(screenScale != 2.0);
            QQuickItem *scaleFactor = settingsRow(panel, "SettingsOptionUIScalingSelection");
            QVERIFY(!scaleFactor->isVisible());
            QVERIFY(clickOn(settingsSegment(settingsRow(panel, "SettingsOptionUIScalingEnabled"), 1)));
            QTRY_VERIFY(scaleFactor->isVisible());
            QVERIFY(clickWhenSettled([&] { return settingsSegment(scaleFactor, 2); }));
            QTRY_COMPARE(setting("appUIScaleFactor"), 2);
            QCOMPARE(setting("appUIScaleFactorSource"), 1);
            QCOMPARE(root->property("pixelScaleFactor").toDouble(), screenScale);
            QQuickItem *scaleHint = labelOf(panel, QStringLiteral("Restart for scaling changes to take effect."));
            QTRY_VERIFY(scaleHint && scaleHint->isVisible());

            // A language by hand.
            QQuickItem *language = settingsRow(panel, "SettingsOptionLanguageSelection");
            QQuickItem *languageSource = settingsRow(panel, "SettingsOptionLanguageSelectionEnabled");
            QVERIFY(wheelIntoView(panel, languageSource));
            QVERIFY(clickOn(settingsSegment(languageSource, 1)));
            QTRY_VERIFY(language->isVisible());
            QCOMPARE(setting("appLanguage"), 1);
            QVERIFY(wheelIntoView(panel, language));
            QVERIFY(clickWhenSettled([&] { return settingsSegment(language, 1); }));
            QTRY_COMPARE(setting("appLanguage"), 2);
            QVERIFY(labelOf(panel, QStringLiteral("Restart for language changes to take effect."))->isVisible());
            QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("general-chosen.png"))));

            // Back: the panel slides out and the section list shows again.
            QVERIFY(clickOn(child(panel, "ribbonBackstageBackButton")));
            QTRY_COMPARE(settings->property("selectedButton").toInt(), 0);
            QVERIFY(!panel->isVisible());
        }

        // The next start: the window at the stored scale, German read.
        MainWindowHarness restarted(mainDocument());
        QQuickItem *root = shownContainer(restarted);
        QVERIFY(root);
        QCOMPARE(root->property("pixelScaleFactor").toDouble(), 2.0);
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("restarted-at-2.png"))));
        QCOMPARE(activeLanguageForSetting(setting("appLanguage"), QLocale::system()), QStringLiteral("de"));
    }
};

QTEST_MAIN(TestSettingsGeneralLive)
#include "tst_settingsgenerallive.moc"
