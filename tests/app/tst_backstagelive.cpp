// The File backstage in the real main window under Xvfb, with the real
// controllers and real clicks sent by xdotool: the library's settings button
// opens it at the right edge, its sections slide over the panel, Settings
// lists its sections and General slides in over them, its badge row storing
// "Overdue", and the back buttons return step by step; the scene
// controller's preferences open Settings on the panel asked for and the
// main window controller's the settings window; the rating prompt comes up
// with five stars preset, in the real rating dialog too, the support page
// goes to the desktop over https, and the back button, a click beside the
// panel and the Back key each close it. Nothing of this writes to the
// database. Pictures are kept under artefacts/backstage.
//
// Then a user's print, about and calendar settings: To Printer with
// Tasklist, Small and None printed hands those choices on to the print
// manager, whose PDF (the print dialog answered by a script) holds the
// shown list's titles and none of their notes; About this App
// shows the product and the Xvfb screen; the Integration panel's Disabled
// and Enabled are stored and read back. Pictures under artefacts/print,
// artefacts/about and artefacts/settings-integration.

#include "app/modernsettingsdialog.h"
#include "integration/print/scriptedprintdialogpresenter.h"
#include "platform/scripteddialogservice.h"
#include "tests/app/dialogfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/integration/printfixture.h"
#include "tests/support/urlrecorder.h"
#include "tests/views/scenestage.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <algorithm>

namespace {

QQuickItem *child(QQuickItem *root, const char *name)
{
    return root ? root->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
}

// A project of three tasks, each with a note of two lines.
bool addNotedProject()
{
    bool ok = execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"), {"NOTED", "Noted"});
    for (int number = 1; number <= 3; ++number)
        ok = ok && execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, comment) values (?, ?, ?, ?)"),
                             {QStringLiteral("NOTED-%1").arg(number), QStringLiteral("Noted task %1").arg(number), "NOTED",
                              QStringLiteral("A note line\nand a second note line")});
    return ok;
}

// The documents' trace lines written while it lives, the scene
// controller's look-ups still going to the SceneTrace outside it.
class DocumentLines
{
public:
    DocumentLines()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tollibar.scene.debug=true\ntollibar.container.debug=true"));
        lines().clear();
        previous() = qInstallMessageHandler(&DocumentLines::handle);
    }
    ~DocumentLines()
    {
        qInstallMessageHandler(previous());
        QLoggingCategory::setFilterRules(QStringLiteral("tollibar.scene.debug=true"));
    }
    int count(const QString &text) const
    {
        return int(std::count_if(lines().cbegin(), lines().cend(), [&text](const QString &line) {
            return line.contains(text);
        }));
    }

private:
    static QStringList &lines()
    {
        static QStringList written;
        return written;
    }
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (context.category && qstrcmp(context.category, "tollibar.container") == 0) {
            lines() << message;
            return;
        }
        previous()(type, context, message);
    }
};

// The backstage opened at its information menu, whose "Rate this App" is
// clicked; the menu in info. False at the first step that did not come.
bool rateThisApp(AIActionMapWidget *scene, QQuickItem *loader, QQuickItem *backstage, QQuickItem **info = nullptr)
{
    scene->showBackstage();
    auto *menu = backstage->property("sectionInfo").value<QQuickItem *>();
    if (info)
        *info = menu;
    // The backstage slides in: its buttons are clicked once they keep their
    // place, and a busy machine gets the waits the other steps have.
    if (!QTest::qWaitFor([loader] { return loader->isVisible(); }, 20000)) {
        qWarning("the backstage did not show");
        return false;
    }
    if (!clickWhenSettled([backstage] { return child(backstage, "ribbonBackstageAboutButton"); })
        || !QTest::qWaitFor([menu] { return menu->isVisible() && menu->property("x").toDouble() == 0.0; }, 20000)) {
        qWarning("About did not open its menu");
        return false;
    }
    if (!clickWhenSettled([menu] { return child(menu, "infoMenuRateButton"); })) {
        qWarning("the Rate button did not settle");
        return false;
    }
    return true;
}

// A picture of the window kept in a folder of the artefacts beside the
// backstage's own.
bool keep(QQuickItem *root, const QString &folder, const QString &name)
{
    const QString path = QStringLiteral(TOLLIBAR_ARTEFACTS_DIR "/../") + folder;
    QDir().mkpath(path);
    return root->window()->grabWindow().save(path + QLatin1Char('/') + name);
}

// The backstage shown again, on its list, and one of its sections chosen
// by its button; the section's menu once it stands.
QQuickItem *openSection(AIActionMapWidget *scene, QQuickItem *loader, QQuickItem *backstage, const char *button,
                        const char *section)
{
    scene->showBackstage();
    auto *menu = backstage->property(section).value<QQuickItem *>();
    if (!QTest::qWaitFor([loader] { return loader->isVisible(); }, 20000)) {
        qWarning("the backstage did not show");
        return nullptr;
    }
    if (!clickWhenSettled([backstage, button] { return child(backstage, button); })) {
        qWarning("%s did not settle", button);
        return nullptr;
    }
    if (!QTest::qWaitFor([menu] { return menu->isVisible() && menu->property("x").toDouble() == 0.0; }, 20000)) {
        qWarning("%s stayed at %g, shown %d, selected %d", section, menu->property("x").toDouble(), menu->isVisible(),
                 backstage->property("selectedButton").toInt());
        return nullptr;
    }
    return menu;
}

// What the backstage's actions could have written.
QVariantList databaseRows()
{
    return {scalar(QStringLiteral("select count(*) from aisynclog")),
            scalar(QStringLiteral("select count(*) from aiitems")),
            scalar(QStringLiteral("select count(*) from aiprojects"))};
}

}

class TestBackstageLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void backstageFromOpenToClose()
    {
        QVERIFY(startOnNewDatabase({}));
        auto *dialogs = new ScriptedDialogService;
        DialogService::setInstance(dialogs);
        UrlRecorder pages(QStringLiteral("https"));

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedContainer(harness);
        QVERIFY(root);
        AIActionMapWidget *scene = harness.controller.sceneController();
        QQuickItem *loader = child(root, "mapExtRibbonBackstageLoader_");
        QVERIFY(loader);
        QTRY_VERIFY_WITH_TIMEOUT(loader->property("item").value<QQuickItem *>(), 20000);
        auto *backstage = loader->property("item").value<QQuickItem *>();
        SceneTrace lookups;
        const QVariantList before = databaseRows();

        // The library's settings button, at the right edge.
        QQuickItem *settingsButton = child(root, "settings_button_");
        QVERIFY(settingsButton && settingsButton->isVisible());
        QVERIFY(clickOn(settingsButton));
        QTRY_VERIFY(loader->isVisible());
        QQuickItem *panel = child(backstage, "ribbonBackstageBackground");
        const double scale = root->property("pixelScaleFactor").toDouble();
        QCOMPARE(panel->width(), qMin(320 * scale, root->width()));
        QCOMPARE(panel->mapToItem(root, QPointF(panel->width(), 0)).x(), root->width());
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("backstage-open.png"))));

        // Settings: its list of sections alone, over the panel; General
        // slides in over the list.
        auto *settings = backstage->property("sectionSettings").value<QQuickItem *>();
        QVERIFY(clickOn(child(backstage, "ribbonBackstageSettingsButton")));
        QTRY_VERIFY(settings->isVisible());
        QTRY_COMPARE(settings->property("x").toDouble(), 0.0);
        QCOMPARE(settings->width(), panel->width());
        QVERIFY(!child(settings, "ribbonBackstageActionArea")->isVisible());
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("backstage-settings.png"))));
        QVERIFY(clickOn(visualItem(settings, "settingsMenuGeneralButton")));
        QQuickItem *general = child(settings, "settingsPanelGeneral_");
        QTRY_VERIFY(general->isVisible());
        QTRY_COMPARE(general->property("x").toDouble(), 0.0);
        QCOMPARE(general->width(), settings->width());
        QCOMPARE(shownSettingsPanels(settings), QStringLiteral("settingsPanelGeneral_"));

        // "Overdue" for the badge, stored.
        QQuickItem *badge = settingsRow(general, "SettingsOptionAppIconBadge");
        QVERIFY(clickOn(settingsSegment(badge, 2)));
        QTRY_COMPARE(PreferencesHandler::settingValue(QStringLiteral("appIconBadge"), -1).toInt(), 2);
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("backstage-settings-general.png"))));

        // Back, a step at a time: to the list, then to the backstage's own.
        QVERIFY(clickOn(child(general, "ribbonBackstageBackButton")));
        QTRY_COMPARE(settings->property("selectedButton").toInt(), 0);
        QVERIFY(!general->isVisible());
        QCOMPARE(backstage->property("selectedButton").toInt(), 3);
        QVERIFY(clickOn(child(child(settings, "ribbonBackstageButtonBar"), "ribbonBackstageBackButton")));
        QTRY_COMPARE(backstage->property("selectedButton").toInt(), 0);
        QVERIFY(loader->isVisible());

        // The back button closes it.
        QVERIFY(clickOn(child(child(backstage, "ribbonBackstageButtonBar"), "ribbonBackstageBackButton")));
        QTRY_VERIFY(!loader->isVisible());

        // The preferences at a section: Settings opens on that panel
        // itself; closed by the Back key.
        scene->showPreferences(QStringLiteral("NETWORK"));
        QTRY_VERIFY(loader->isVisible());
        QTRY_COMPARE(backstage->property("selectedButton").toInt(), 3);
        QCOMPARE(shownSettingsPanels(settings), QStringLiteral("settingsPanelNetwork_"));
        QQuickItem *network = child(settings, "settingsPanelNetwork_");
        QTRY_COMPARE(network->property("x").toDouble(), 0.0);
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("backstage-settings-network.png"))));
        {
            // The calendar settings' reload reaches the shown settings once.
            DocumentLines written;
            scene->reloadBackstageSettingsForCalendar();
            QCOMPARE(written.count(QStringLiteral("SettingsPanelIntegration reloadSettings")), 1);
        }
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("XF86Back")}));
        QTRY_VERIFY(!loader->isVisible());
        // Hidden in the narrow layout, the section slid out unseen.
        QTRY_COMPARE(backstage->property("selectedButton").toInt(), 0);
        QTRY_COMPARE(settings->property("selectedButton").toInt(), 0);
        {
            DocumentLines written;
            scene->reloadBackstageSettingsForCalendar();
            QCOMPARE(written.count(QStringLiteral("SettingsPanelIntegration reloadSettings")), 0);
        }

        // About: the rating prompt with five stars, the backstage stays.
        QQuickItem *info = nullptr;
        QVERIFY(rateThisApp(scene, loader, backstage, &info));
        QTRY_COMPARE(dialogs->shownRatings.size(), 1);
        QCOMPARE(dialogs->shownRatings.first().initialRating, 5);
        QVERIFY(loader->isVisible());

        // Support: back to the list, then the https page to the desktop.
        QVERIFY(clickOn(child(info, "infoMenuSupportButton")));
        QTRY_COMPARE(pages.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.kandrovell.example/support.php"))});
        QTRY_COMPARE(backstage->property("selectedButton").toInt(), 0);
        QVERIFY(loader->isVisible());

        // Print, To Printer: the print panel over the menu.
        auto *print = backstage->property("sectionPrint").value<QQuickItem *>();
        QVERIFY(clickOn(child(backstage, "ribbonBackstagePrintButton")));
        QTRY_VERIFY(print->isVisible());
        QTRY_COMPARE(print->property("x").toDouble(), 0.0);
        QVERIFY(clickOn(child(print, "printMenuToPrinterButton")));
        QQuickItem *printPanel = child(print, "settingsMenuGeneral");
        QTRY_VERIFY(printPanel->isVisible());
        QTRY_COMPARE(printPanel->property("x").toDouble(), 0.0);
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("backstage-print.png"))));

        // A click beside the panel closes it.
        QVERIFY(clickAt(root->mapToGlobal(QPointF(10, root->height() / 2)).toPoint()));
        QTRY_VERIFY(!loader->isVisible());

        // The main window controller's preferences: the settings window,
        // at the section asked for; an empty one keeps it.
        harness.controller.showPreferences(QStringLiteral("SECURITY"));
        ModernSettingsDialog *window = harness.controller.settingsDialog();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(shownSettingsPanels(window), QStringLiteral("settingsPanelSecurity_"));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("settings-window-security.png"))));
        harness.controller.showPreferences(QString());
        QCOMPARE(shownSettingsPanels(window), QStringLiteral("settingsPanelSecurity_"));
        harness.controller.hidePreferences();
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(!loader->isVisible());

        QCOMPARE(databaseRows(), before);
        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

    void printAboutAndCalendarSettings()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addNotedProject());
        DialogService::setInstance(new ScriptedDialogService);
        QTemporaryDir pdfDir;
        auto *printDialogs = new ScriptedPrintDialogPresenter;
        printDialogs->pdfPath = pdfDir.filePath(QStringLiteral("print-now.pdf"));
        PrintDialogPresenter::setInstance(printDialogs);
        const auto restorePrintDialog = qScopeGuard([] { PrintDialogPresenter::setInstance(nullptr); });
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedContainer(harness);
        QVERIFY(root);
        QVERIFY(showProjectList(harness, QStringLiteral("NOTED")));
        AIActionMapWidget *scene = harness.controller.sceneController();
        QQuickItem *loader = child(root, "mapExtRibbonBackstageLoader_");
        QTRY_VERIFY_WITH_TIMEOUT(loader->property("item").value<QQuickItem *>(), 20000);
        auto *backstage = loader->property("item").value<QQuickItem *>();
        QSignalSpy printed(globalPreferencesHandler(), &PreferencesHandler::printCurrentList);
        const QVariantList before = databaseRows();

        // File, Print, To Printer: Tasklist, Small, None, Print Now.
        QQuickItem *print = openSection(scene, loader, backstage, "ribbonBackstagePrintButton", "sectionPrint");
        QVERIFY(print);
        QVERIFY(clickOn(child(print, "printMenuToPrinterButton")));
        QQuickItem *panel = child(print, "settingsMenuGeneral");
        QTRY_VERIFY(panel->isVisible());
        QTRY_COMPARE(panel->property("x").toDouble(), 0.0);
        QVERIFY(clickOn(settingsSegment(settingsRow(panel, "ToPrinterOptionListTypeSelector"), 1)));
        QQuickItem *fontSize = settingsRow(panel, "ToPrinterOptionFontSize");
        QTRY_VERIFY(fontSize->isVisible());
        QVERIFY(clickWhenSettled([fontSize] { return settingsSegment(fontSize, 2); }));
        QQuickItem *noteSize = settingsRow(panel, "ToPrinterOptionNoteSize");
        QVERIFY(clickWhenSettled([noteSize] { return settingsSegment(noteSize, 3); }));
        QVERIFY(clickWhenSettled([panel] { return visualItem(panel, "printNowButton"); }));
        QTRY_COMPARE(printed.size(), 1);
        QCOMPARE(printed.first(), (QVariantList{1, 2, 3, false}));
        // The print manager took the request: the system print dialog
        // opened unattached, and the PDF printed has titles, no notes.
        QCOMPARE(printDialogs->requests.size(), 1);
        QCOMPARE(printDialogs->requests.first().parent, nullptr);
        const QString printedText = PrintFixture::text(printDialogs->pdfPath);
        for (int number : {1, 2, 3})
            QVERIFY2(printedText.contains(QStringLiteral("Noted task %1").arg(number)), qPrintable(printedText));
        QVERIFY2(!printedText.contains(QStringLiteral("note line")), qPrintable(printedText));
        QVERIFY(keep(root, QStringLiteral("print"), QStringLiteral("to-printer-tasklist.png")));
        QVERIFY(panel->isVisible());

        // Back to the backstage's list, a step at a time, then About this
        // App: the product, and the screen Xvfb gives.
        QVERIFY(clickOn(child(panel, "ribbonBackstagePanelBackButton")));
        QTRY_COMPARE(print->property("selectedButton").toInt(), 0);
        QVERIFY(clickOn(child(child(print, "ribbonBackstageButtonBar"), "ribbonBackstageBackButton")));
        QTRY_COMPARE(backstage->property("selectedButton").toInt(), 0);
        QQuickItem *info = openSection(scene, loader, backstage, "ribbonBackstageAboutButton", "sectionInfo");
        QVERIFY(info);
        QVERIFY(clickOn(child(info, "infoMenuAboutThisAppButton")));
        QQuickItem *about = child(info, "infoPanelAbout");
        QTRY_VERIFY(about->isVisible());
        QTRY_COMPARE(about->property("x").toDouble(), 0.0);
        const auto line = [about](const char *name) {
            return child(child(about, name), "settingsLabelTitle")->property("text").toString();
        };
        QCOMPARE(child(about, "infoAboutAppName")->property("text").toString(), QStringLiteral("Tollibar:Me 4"));
        QCOMPARE(child(about, "infoAboutVersion")->property("text").toString(), QStringLiteral("TollibarMe 4.9.54.0"));
        QVERIFY2(line("infoAboutDimensions").startsWith(QStringLiteral("Dimensions 1080 (")), qPrintable(line("infoAboutDimensions")));
        QVERIFY2(line("infoAboutDimensions").contains(QStringLiteral(") x  1920 (")), qPrintable(line("infoAboutDimensions")));
        QCOMPARE(line("infoAboutOrientation"), QStringLiteral("Orientation 2"));
        QVERIFY(keep(root, QStringLiteral("about"), QStringLiteral("about-this-app.png")));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("XF86Back")}));
        QTRY_VERIFY(!loader->isVisible());

        // File, Settings, Integration: Disabled, then Enabled, each stored
        // and shown.
        scene->showPreferences(QStringLiteral("INTEGRATION"));
        QTRY_VERIFY(loader->isVisible());
        auto *settings = backstage->property("sectionSettings").value<QQuickItem *>();
        QTRY_COMPARE(shownSettingsPanels(settings), QStringLiteral("_settingsPanelIntegration"));
        QQuickItem *integration = child(settings, "_settingsPanelIntegration");
        QTRY_COMPARE(integration->property("x").toDouble(), 0.0);
        QQuickItem *access = settingsRow(integration, "SettingsOptionIntegratonCalPreviewEnabled");
        auto *picker = access->property("control").value<QQuickItem *>();
        for (int choice : {0, 1}) {
            QVERIFY(clickWhenSettled([access, choice] { return settingsSegment(access, choice); }));
            QTRY_COMPARE(PreferencesHandler::settingValue(QStringLiteral("calsidebarScopeSelection"), -1).toInt(), choice);
            QCOMPARE(picker->property("segmentSelected").toInt(), choice);
            QVERIFY(keep(root, QStringLiteral("settings-integration"),
                         choice == 0 ? QStringLiteral("disabled.png") : QStringLiteral("enabled.png")));
        }
        QCOMPARE(databaseRows(), before);
    }

    // "Rate this App" opens the program's own rating dialog with five
    // stars; Escape sends and writes nothing.
    void rateThisAppOpensTheRatingDialog()
    {
        QVERIFY(startOnNewDatabase({}));
        DialogService::setInstance(nullptr);
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedContainer(harness);
        QVERIFY(root);
        QQuickItem *loader = child(root, "mapExtRibbonBackstageLoader_");
        QTRY_VERIFY_WITH_TIMEOUT(loader->property("item").value<QQuickItem *>(), 20000);
        auto *backstage = loader->property("item").value<QQuickItem *>();
        QTRY_VERIFY(dialogNamed(harness, "ratingInputDialog_"));
        QObject *dialog = dialogNamed(harness, "ratingInputDialog_");
        const QVariantList before = databaseRows();
        QVariantList shown;
        WhenShown user([dialog] { return dialog; }, [&shown](QObject *asked, QQuickWindow *window) {
            shown = {asked->property("currentRating"), partOf(asked, "confirmButton")->property("text")};
            window->grabWindow().save(artefact(QStringLiteral("backstage-rating-dialog.png")));
            pressKey("Escape");
        });

        QVERIFY(rateThisApp(harness.controller.sceneController(), loader, backstage));

        QTRY_VERIFY_WITH_TIMEOUT(user.acted && !dialog->property("visible").toBool(), 20000);
        QCOMPARE(shown, (QVariantList{5, QStringLiteral("Rate")}));
        QCOMPARE(databaseRows(), before);
    }
};

QTEST_MAIN(TestBackstageLive)
#include "tst_backstagelive.moc"
