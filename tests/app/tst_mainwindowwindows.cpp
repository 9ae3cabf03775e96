// The settings and about windows in real windows under Xvfb with the real
// controllers over a real database: the section each request shows, sizes
// and limits at scale 1.5, what the documents are given, the backstage
// shortcuts, and the pages and mails the help and contact links open.
// Pictures of both windows are kept under artefacts/windows.

#include "app/aiaboutdialog.h"
#include "app/kdglobalshandler.h"
#include "app/mainwindowqmlintegrated.h"
#include "app/modernsettingsdialog.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "app/startupglobals.h"
#include "platform/serviceaddresses.h"
#include "tests/app/appfixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/data/actionmodelfixture.h"
#include "tests/support/qmlwarningguard.h"
#include "tests/support/urlrecorder.h"
#include "views/aicommentinspector.h"
#include "views/aiquickaddinspector.h"
#include "views/map/aiactionmapwidget.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QUrlQuery>
#include <QtTest>

namespace {
QString artefact(const QString &name)
{
    // mkpath creates missing parent directories and succeeds when the directory is already there,
    // so each caller can save a picture without preparing anything.
    QDir().mkpath(QStringLiteral(TOLLIBAR_ARTEFACTS_DIR));
    return QStringLiteral(TOLLIBAR_ARTEFACTS_DIR "/") + name;
}

// Stores a user-chosen scale for windows made afterwards. The text is not the factor itself:
// windowsAtScaleOneAndAHalf passes "1" and then finds a factor of 1.5 in both documents.
void useScale(const char *factor)
{
    PreferencesHandler::storeSetting(QStringLiteral("appUIScaleFactorSource"), 1);
    PreferencesHandler::storeSetting(QStringLiteral("appUIScaleFactor"), QString::fromLatin1(factor));
}

// A base class of its own so that the database can be listed before the harness in Started. Bases
// are built in that order and destroyed in reverse, so the database is open before the controllers
// exist and outlives them.
struct Database
{
    TaskFixture fixture{TestDatabase::sqlite()};
};

struct Started : Database, MainWindowHarness
{
    // Runs the event loop until the harness reports that start-up has finished, so that test
    // bodies do not race against it.
    Started() { QTRY_VERIFY(finished()); }

    // Empty when no panel is shown. The controller has a settings window only after a
    // showPreferences call, so call this after one.
    QString section() const { return shownSettingsPanels(controller.settingsDialog()); }
};
}

class TestMainWindowWindows : public QObject
{
    Q_OBJECT

private slots:
    // Type registration holds for the whole process, so once is enough, but it has to come before
    // the first document is loaded.
    void initTestCase() { QmlTypes::registerAll(); }

    // Runs before every test function and every data row, so a scale, page or mail address stored
    // by one does not reach the next.
    void init() { resetStoresPastFirstRun(); }

    // Started is a local of the test body, so its controllers and fixture are already destroyed
    // when the databases are closed here.
    void cleanup() { TestDatabase::closeAll(); }

    // Set-up shows "GENERAL"; a named section follows, an empty one keeps
    // what the window shows, "WIFI" shows the bare ground; hiding or
    // closing keeps the window and its document.
    void settingsWindowShowsTheRequestedSection()
    {
        Started s;
        // A window apart from the controller's, given neither a scene nor a preferences handler:
        // set-up alone has to choose the first section.
        ModernSettingsDialog window;
        window.setupUI();
        QCOMPARE(shownSettingsPanels(&window), QStringLiteral("settingsPanelGeneral_"));

        s.controller.showPreferences(QString());
        QCOMPARE(s.section(), QStringLiteral("settingsPanelGeneral_"));
        ModernSettingsDialog *shown = s.controller.settingsDialog();
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->title(), QStringLiteral("Preferences"));
        s.controller.showPreferences(QStringLiteral("SECURITY"));
        QCOMPARE(s.section(), QStringLiteral("settingsPanelSecurity_"));
        // The empty request comes after "SECURITY" on purpose: right after set-up it could not
        // tell keeping the section from falling back to the general one.
        s.controller.showPreferences(QString());
        QCOMPARE(s.section(), QStringLiteral("settingsPanelSecurity_"));
        s.controller.showPreferences(QStringLiteral("WIFI"));
        QCOMPARE(s.section(), QString());
        // With no section shown, no button stays selected either; 0 stands for none.
        QCOMPARE(shown->rootObject()->property("selectedButton").toInt(), 0);

        // Kept to compare after the window has been hidden and closed: the same pointer at the end
        // means the document was not loaded again.
        QQuickItem *document = shown->rootObject();
        s.controller.hidePreferences();
        QVERIFY(!shown->isVisible());
        s.controller.showPreferences(QStringLiteral("NETWORK"));
        QCOMPARE(s.controller.settingsDialog(), shown);
        QVERIFY(shown->isVisible());
        QCOMPARE(s.section(), QStringLiteral("settingsPanelNetwork_"));
        // close() takes another path than hidePreferences(), through a close event, so it is tried
        // separately. The empty request that follows must find the network section still selected.
        shown->close();
        QVERIFY(!shown->isVisible());
        s.controller.showPreferences(QString());
        QVERIFY(shown->isVisible());
        QCOMPARE(shown->rootObject(), document);
        QCOMPARE(s.section(), QStringLiteral("settingsPanelNetwork_"));
    }

    // Here the named request is the first one, so set-up and selection happen in one call. The
    // general section that set-up picks must not win over the requested one.
    void firstRequestForASectionOpensThere()
    {
        Started s;
        s.controller.showPreferences(QStringLiteral("SECURITY"));
        QCOMPARE(s.section(), QStringLiteral("settingsPanelSecurity_"));
    }

    void sectionSlotsName_data()
    {
        // Slots are given by name and invoked through the meta-object. The panel names do not
        // follow from the slot names: "Display" shows the library panel, "Style" the task list
        // panel, and the integration panel has its underscore in front. An empty panel means that
        // none is shown.
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("panel");
        QTest::newRow("generic") << "toolbarDialogSelectedGeneric" << "settingsPanelGeneral_";
        QTest::newRow("display") << "toolbarDialogSelectedDisplay" << "settingsPanelLibrary_";
        QTest::newRow("style") << "toolbarDialogSelectedStyle" << "settingsPanelTasklist_";
        QTest::newRow("integration") << "toolbarDialogSelectedIntegration" << "_settingsPanelIntegration";
        QTest::newRow("review") << "toolbarDialogSelectedReview" << "settingsPanelReview_";
        QTest::newRow("storage") << "toolbarDialogSelectedStorage" << "settingsPanelStorage_";
        QTest::newRow("network") << "toolbarDialogSelectedNetwork" << "settingsPanelNetwork_";
        QTest::newRow("wifi: no section") << "toolbarDialogSelectedWiFi" << "";
        QTest::newRow("security") << "toolbarDialogSelectedSecurity" << "settingsPanelSecurity_";
    }

    void sectionSlotsName()
    {
        QFETCH(QString, slot);
        QFETCH(QString, panel);
        ModernSettingsDialog window;
        window.setupUI();
        // From another section, so that each slot changes what is shown.
        const bool storage = panel == QLatin1String("settingsPanelStorage_");
        // For the "network" row the window goes from storage to network; for the "storage" row it
        // starts at network instead, as starting at storage would let a slot that does nothing
        // pass.
        window.selectSection(storage ? QStringLiteral("NETWORK") : QStringLiteral("STORAGE"));
        // invokeMethod returns false when no invokable method has that name, so a renamed slot
        // fails here and not at the comparison below.
        QVERIFY(QMetaObject::invokeMethod(&window, qPrintable(slot)));
        QCOMPARE(shownSettingsPanels(&window), panel);
    }

    // Without a document a section change is only traced.
    void sectionWithoutDocumentChangesNothing()
    {
        // setupUI is left out deliberately, so there is no root object to pass the section to. The
        // call must neither fail on that nor load a document by itself.
        ModernSettingsDialog window;
        window.setCurrentSection(QStringLiteral("WIFI"));
        QVERIFY(!window.rootObject());
    }

    void windowsAtScaleOneAndAHalf()
    {
        // Has to come before Started, so that the controllers and windows are made with the scale
        // already stored.
        useScale("1");
        Started s;
        s.controller.showPreferences(QString());
        ModernSettingsDialog *settings = s.controller.settingsDialog();
        // At factor 1 these sizes are 640 x 480, at least 500 wide, and at most 780 x 680. The
        // minimum height of 427 is not a multiple of 1.5, so it also pins down how the scaled
        // value is rounded.
        QCOMPARE(settings->size(), QSize(960, 720));
        QCOMPARE(settings->minimumSize(), QSize(750, 427));
        QCOMPARE(settings->maximumSize(), QSize(1170, 1020));
        QCOMPARE(settings->rootContext()->contextProperty("qtPixelScaleFactor").toDouble(), 1.5);

        s.controller.about();
        AIAboutDialog *about = s.controller.aboutDialog();
        // The window must be exposed before it is grabbed further down, or there may be no
        // rendered content to save.
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QCOMPARE(about->size(), QSize(750, 427));
        // Minimum and maximum equal the size, which keeps the user from resizing the window.
        QCOMPARE(about->minimumSize(), QSize(750, 427));
        QCOMPARE(about->maximumSize(), QSize(750, 427));
        QVERIFY(about->flags().testFlag(Qt::Dialog));
        QVERIFY(about->flags().testFlag(Qt::WindowStaysOnTopHint));
        // The document has to take the same rounded height as its window; a different rounding
        // would leave a gap or cut off the bottom row.
        QCOMPARE(about->rootObject()->property("height").toInt(), 427);
        QCOMPARE(about->rootObject()->property("pixelScaleFactor").toDouble(), 1.5);
        QCOMPARE(about->title(), QStringLiteral("About"));
        about->grabWindow().save(artefact(QStringLiteral("about-1.5.png")));
    }

    void documentsGetTheirControllers()
    {
        Started s;
        s.controller.showPreferences(QString());
        s.controller.about();
        QQmlContext *settings = s.controller.settingsDialog()->rootContext();
        QQmlContext *about = s.controller.aboutDialog()->rootContext();
        AIActionMapWidget *scene = s.controller.sceneController();
        // Both documents look these names up in their root context, so each window must be given
        // the same objects the main window works with, not copies of its own.
        for (QQmlContext *context : {settings, about}) {
            QCOMPARE(context->contextProperty("QtHandler").value<QObject *>(), scene);
            QCOMPARE(context->contextProperty("kdGlobalsHandler").value<QObject *>(),
                     static_cast<QObject *>(globalKDGlobalsHandler()));
        }
        QCOMPARE(settings->contextProperty("QtPreferencesHandler").value<QObject *>(),
                 static_cast<QObject *>(globalPreferencesHandler()));
        // contextProperty gives an invalid QVariant for a name that was never set, so this tells
        // "not given" from "given as null".
        QVERIFY(!about->contextProperty("QtPreferencesHandler").isValid());

        AIAboutDialog *window = s.controller.aboutDialog();
        // Closing must not destroy the window: the next about() shows the same object again, with
        // the context checked above.
        window->close();
        s.controller.about();
        QCOMPARE(s.controller.aboutDialog(), window);
        QVERIFY(window->isVisible());
    }

    // The documents of every window branch on the platform name as the main
    // window's do.
    void everyWindowShowsItsDocumentsThePlatformName()
    {
        Started s;
        // Set only after the main window has started, so that just the windows made below see it.
        // They have to be made and set up before it is unset.
        qputenv("TOLLIBAR_PLATFORM_OS", "osx");
        ModernSettingsDialog settings;
        settings.setMapWidget(s.controller.sceneController());
        settings.setPreferencesHandler(globalPreferencesHandler());
        settings.setupUI();
        AIAboutDialog about;
        about.setMapWidget(s.controller.sceneController());
        about.setupUI();
        // The two inspectors get no setupUI call; constructing them must be enough to set the
        // property.
        AICommentInspector note;
        AIQuickAddInspector quickAdd(0);
        // Unset before the first check, because a failing QVERIFY2 returns at once and would leave
        // the variable set for the tests that follow.
        qunsetenv("TOLLIBAR_PLATFORM_OS");
        const QList<QPair<const char *, QQuickView *>> windows = {
            {"settings", &settings}, {"about", &about}, {"note", &note}, {"quick add", &quickAdd}};
        for (const auto &window : windows)
            QVERIFY2(window.second->rootContext()->contextProperty(QStringLiteral("kdPlatformOS"))
                         == QStringLiteral("osx"),
                     window.first);
    }

    void documentsLoadWithoutWarnings()
    {
        Started s;
        QmlWarningGuard guard;
        ModernSettingsDialog settings;
        // Watching starts before setupUI, since warnings raised while the document loads would be
        // missed otherwise. The guard is declared before both windows and so outlives them.
        guard.watch(settings.engine());
        settings.setMapWidget(s.controller.sceneController());
        settings.setPreferencesHandler(globalPreferencesHandler());
        settings.setupUI();
        settings.show();
        AIAboutDialog about;
        guard.watch(about.engine());
        about.setMapWidget(s.controller.sceneController());
        about.setupUI();
        about.show();
        // Waiting for exposure lets warnings that come up only when the windows are shown reach
        // the guard before it is asked.
        QVERIFY(QTest::qWaitForWindowExposed(&settings));
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QVERIFY2(guard.isClean(), qPrintable(guard.warnings().join('\n')));
        QCOMPARE(settings.status(), QQuickView::Ready);
        QCOMPARE(about.status(), QQuickView::Ready);
        settings.grabWindow().save(artefact(QStringLiteral("settings.png")));
        about.grabWindow().save(artefact(QStringLiteral("about.png")));
    }

    // The shortcuts open the backstage pages, not the separate window.
    void backstageShortcuts_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("section");
        QTest::newRow("cloud") << "showCloudSyncPreferences" << "NETWORK";
        QTest::newRow("calendar") << "showCalendarPreferences" << "INTEGRATION";
    }

    void backstageShortcuts()
    {
        QFETCH(QString, slot);
        QFETCH(QString, section);
        Started s;
        // The section is read from the scene controller, which holds the backstage, while a null
        // settings window shows that the separate one was never made.
        QVERIFY(QMetaObject::invokeMethod(&s.controller, qPrintable(slot)));
        QCOMPARE(s.controller.sceneController()->preferencesSection(), section);
        QVERIFY(!s.controller.settingsDialog());
    }

    void pagesComeFromTheSettings_data()
    {
        // The service names the stored setting that can replace the page. Some slots share one:
        // "manual" and "support" use the same service and page, as do "web" and "cloud".
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("page");
        const QString site = QStringLiteral("https://www.kandrovell.example/tollibar/");
        QTest::newRow("manual") << "showOnlineManual" << "support" << site + "support/";
        QTest::newRow("support") << "showOnlineSupportSystem" << "support" << site + "support/";
        QTest::newRow("store") << "openAppStoreToRateTollibar" << "store" << "https://store.kandrovell.example/tollibar/";
        QTest::newRow("windows") << "openInfoTollibarForWindows" << "infoWindows" << site + "windows/";
        QTest::newRow("mac") << "openInfoTollibarForMac" << "infoMac" << site + "mac/";
        QTest::newRow("ios") << "openInfoTollibarForIOS" << "infoIOS" << site + "ios/";
        QTest::newRow("web") << "openInfoTollibarForWeb" << "infoWeb" << site + "web/";
        QTest::newRow("cloud") << "openCloud" << "infoWeb" << site + "web/";
    }

    // The https default, then the page the settings name.
    void pagesComeFromTheSettings()
    {
        QFETCH(QString, slot);
        QFETCH(QString, service);
        QFETCH(QString, page);
        Started s;
        // Records the https pages the slots open, so that the test can compare them in order.
        UrlRecorder pages(QStringLiteral("https"));
        QVERIFY(QMetaObject::invokeMethod(&s.controller, qPrintable(slot)));
        // Stored between two calls on the same controller, so the address has to be looked up at
        // each call. For the "mac" row the list holds the default page ending in "mac/", then the
        // stored one ending in "infoMac".
        PreferencesHandler::storeSetting(ServiceAddresses::settingsKey(service),
                                         QStringLiteral("https://pages.test/") + service);
        QVERIFY(QMetaObject::invokeMethod(&s.controller, qPrintable(slot)));
        // Comparing the whole list also catches a slot that opens a page twice or not at all.
        QCOMPARE(pages.opened, (QList<QUrl>{QUrl(page), QUrl(QStringLiteral("https://pages.test/") + service)}));
    }

    void mailsToTheMaker()
    {
        Started s;
        UrlRecorder mails(QStringLiteral("mailto"));
        // Only the contact mail uses this address; the recommendation further down has to ignore
        // it.
        PreferencesHandler::storeSetting(ServiceAddresses::settingsKey(QStringLiteral("supportMail")),
                                         QStringLiteral("help@maker.test"));
        s.controller.openEmailToContactUs();
        s.controller.openEmailToRecommendUs();
        QCOMPARE(mails.opened.size(), 2);

        const QUrl contact = mails.opened.at(0);
        // A mailto address has no host: the recipient is its path.
        QCOMPARE(contact.path(), QStringLiteral("help@maker.test"));
        const QUrlQuery contactQuery(contact);
        // Decoded fully, so that spaces and line breaks, percent-encoded in the address, compare
        // as plain text. The body's line breaks are CR LF, the form mailto bodies use.
        QCOMPARE(contactQuery.queryItemValue("subject", QUrl::FullyDecoded),
                 QStringLiteral("Tollibar for Windows Support Request"));
        QCOMPARE(contactQuery.queryItemValue("body", QUrl::FullyDecoded),
                 QStringLiteral("Hi Tollibar Support Team,\r\n\r\nI have some questions/comments about Tollibar:\r\n\r\n"));

        const QUrl recommend = mails.opened.at(1);
        // No recipient: the user picks whom to recommend the program to in the mail program.
        QCOMPARE(recommend.path(), QString());
        const QUrlQuery recommendQuery(recommend);
        QCOMPARE(recommendQuery.queryItemValue("subject", QUrl::FullyDecoded),
                 QStringLiteral("Try Kandrovell to manage your tasks!"));
        const QString body = recommendQuery.queryItemValue("body", QUrl::FullyDecoded);
        QVERIFY(body.contains(QStringLiteral("iPhone, iPad, Windows and Mac")));
        // Trimmed first, so line breaks after the closing link do not matter.
        QVERIFY(body.trimmed().endsWith(QStringLiteral("https://www.kandrovell.example/")));
    }
};

// The class is defined in this source file, so the moc output is included below; without it the
// meta-object code would be missing and the program would not link.
QTEST_MAIN(TestMainWindowWindows)
#include "tst_mainwindowwindows.moc"
