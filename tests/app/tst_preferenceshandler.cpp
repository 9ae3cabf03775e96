/*
 * Checks a preferences object by storing settings through it and reading them back by another way:
 * a second instance, raw access to the settings, the bytes of the file or a new process. The
 * init() function runs ahead of the tests and installs a scripted dialog service, so a test has to
 * queue its answers before the call that opens a dialog. File addresses meant for the desktop end
 * up in a recorder, where the reveal tests look for them. The program has a second role: started
 * with the print argument it writes one setting and exits, and the proxy password test launches
 * its own executable that way. Functions ending in _data supply the rows for the test named before
 * that ending.
 */
#include "app/preferenceshandler.h"
#include "app/startupglobals.h"
#include "data/values/kdhelper.h"
#include "platform/filesecretstore.h"
#include "platform/scripteddialogservice.h"
#include "platform/secretstore.h"
#include "tests/app/appfixture.h"
#include "tests/support/testdatabase.h"

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>
#include <QtTest>

namespace {

// Shared by the tests for secrets, which expect the value of this key in the secret store and
// never in the settings file.
const QString kProxyPasswordKey = QStringLiteral("networkManualProxyConnectionPassword");

// Every file below the folder that holds the text, the secret store's own
// file excepted.
QStringList filesContaining(const QString &folder, const QByteArray &text)
{
    QStringList hits;
    // Without the Hidden flag the iterator would leave out dot files, and a secret written to one
    // would go unnoticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The store's own file is where a secret belongs, so it would be a false hit. Both paths
        // are made absolute before comparing, so a relative spelling of one of them does not
        // defeat the match.
        if (QFileInfo(path).absoluteFilePath() == QFileInfo(FileSecretStore::defaultPath()).absoluteFilePath())
            continue;
        QFile file(path);
        // A file that cannot be opened adds no hit. The search runs over the raw bytes, so the
        // kind of file does not matter.
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            hits << path;
    }
    return hits;
}

}

// Captures the addresses the program hands to the desktop.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // In order of arrival. The recorder lives as long as the test object, so init() has to empty
    // this list or a row would count addresses from the row before.
    QList<QUrl> opened;
public slots:
    // Qt calls this by the name given to setUrlHandler(), so it has to stay a slot taking one
    // QUrl. A new name here must be changed there as well.
    void open(const QUrl &url) { opened << url; }
};

class TestPreferencesHandler : public QObject
{
    Q_OBJECT

private:
    // Set anew by init(). Tests use it to queue answers beforehand and to look at the requests
    // that were shown afterwards.
    ScriptedDialogService *m_dialogs = nullptr;
    UrlRecorder m_urls;

private slots:
    // From here until cleanupTestCase() opening a file address calls m_urls.open() and starts no
    // file manager. Other schemes keep their normal handling.
    void initTestCase() { QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "open"); }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    // Qt Test calls this before each test function and also before each data row, so answers left
    // in a queue or addresses recorded by one row do not reach the next.
    void init()
    {
        resetAppStores();
        m_dialogs = new ScriptedDialogService;
        DialogService::setInstance(m_dialogs);
        m_urls.opened.clear();
    }

    // --- settings access ---

    void intReadsConvertLikeVariants_data()
    {
        // An invalid variant stands for a key that is not in the settings at all.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("defaultValue");
        QTest::addColumn<int>("expected");
        QTest::newRow("absent gives the default") << QVariant() << 7 << 7;
        QTest::newRow("stored integer") << QVariant(42) << 7 << 42;
        QTest::newRow("stored number text") << QVariant(QStringLiteral("12")) << 7 << 12;
        // The default is for a missing key only. Text that is no number goes through the variant's
        // conversion, so "abc" with the default 7 gives 0 and not 7.
        QTest::newRow("stored non-number gives 0") << QVariant(QStringLiteral("abc")) << 7 << 0;
    }

    void intReadsConvertLikeVariants()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, defaultValue);
        QFETCH(int, expected);
        // Storing an invalid variant would still create the key, so the row for the absent key
        // must not write.
        if (stored.isValid())
            rawAppSettings().setValue(QStringLiteral("itemDefaultEditor"), stored);
        QCOMPARE(PreferencesHandler().getIntFromSettings(QStringLiteral("itemDefaultEditor"), defaultValue), expected);
    }

    void intReadWithoutDefaultGivesZero()
    {
        // Starts at -1 so that the expected 0 can only have come from the call.
        int result = -1;
        // Called by name with the key alone, as a QML document can do it. This works only while
        // the method is known to the meta-object system and its second argument has a default.
        QVERIFY(QMetaObject::invokeMethod(globalPreferencesHandler(), "getIntFromSettings",
                                          Q_RETURN_ARG(int, result), Q_ARG(QString, QStringLiteral("missingKey"))));
        QCOMPARE(result, 0);
    }

    void writesAreOnDiskAndSeenByAnotherInstance()
    {
        // Still alive while the checks below run, so the values cannot have reached the file
        // merely because the writer was destroyed.
        PreferencesHandler writer;
        writer.setIntForSettings(QStringLiteral("appIconBadge"), 3);
        writer.setStringForSettings(QStringLiteral("displayUIBackgroundColorCode5Selection"), QStringLiteral("#427afb"));

        QCOMPARE(PreferencesHandler().getIntFromSettings(QStringLiteral("appIconBadge")), 3);
        QCOMPARE(PreferencesHandler().getStringFromSettings(QStringLiteral("displayUIBackgroundColorCode5Selection")),
                 QStringLiteral("#427afb"));
        // The file's bytes are read as well because QSettings objects for one file share their
        // values within a process. A second instance alone would not prove that anything was
        // written to disk.
        const QByteArray onDisk = settingsFileBytes();
        QVERIFY2(onDisk.contains("appIconBadge=3"), onDisk.constData());
        QVERIFY2(onDisk.contains("#427afb"), onDisk.constData());
    }

    void settingsFileAndFolderArePrivate_data()
    {
        QTest::addColumn<bool>("createdBeforeByOtherCode");
        QTest::newRow("first write creates the file") << false;
        QTest::newRow("file left readable by others") << true;
    }

    void settingsFileAndFolderArePrivate()
    {
        QFETCH(bool, createdBeforeByOtherCode);
        const QString path = PreferencesHandler::settingsFilePath();
        // Removes a file left from earlier, so that in the first row the handler's own write has
        // to create it.
        QFile::remove(path);
        if (createdBeforeByOtherCode) {
            // The temporary settings object writes its file when it is destroyed at the end of
            // this statement. The file therefore exists when the next line opens it to group and
            // others.
            rawAppSettings().setValue(QStringLiteral("lastBackup"), QStringLiteral("x"));
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
        PreferencesHandler handler;
        handler.setIntForSettings(QStringLiteral("appLanguage"), 2);
        // The second write has to keep the permissions too, since writing settings may replace the
        // file with a new one. The last check expects 3, the later value.
        handler.setIntForSettings(QStringLiteral("appLanguage"), 3);

        // Owner bits and the group and other bits; the user bits mirror the owner's.
        const int ownerGroupOther = 0x7077;
        // Read and write for the owner alone is 0600 in Unix terms. The folder also needs the
        // owner's execute bit, 0700, because a folder without it cannot be entered.
        QCOMPARE(int(QFile::permissions(path) & ownerGroupOther), int(QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(int(QFile::permissions(QFileInfo(path).absolutePath()) & ownerGroupOther),
                 int(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(handler.getIntFromSettings(QStringLiteral("appLanguage")), 3);
    }

    void colorNames_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("expected");
        QTest::newRow("white") << QColor(Qt::white) << "#ffffff";
        QTest::newRow("black") << QColor(Qt::black) << "#000000";
        // In hexadecimal 66, 122 and 251 are 42, 7a and fb. The alpha of 40 leaves no trace, since
        // the name has just six digits.
        QTest::newRow("alpha is dropped") << QColor(66, 122, 251, 40) << "#427afb";
    }

    void colorNames()
    {
        QFETCH(QColor, color);
        QFETCH(QString, expected);
        QCOMPARE(PreferencesHandler().colorNameFromColor(color), expected);
    }

    // --- secrets ---

    void proxyPasswordStaysOutOfTheSettingsYetSurvivesTheProcess()
    {
        // Distinctive enough that a hit in some file cannot be chance.
        const QByteArray secret("proxy-Secret-4711");
        globalPreferencesHandler()->setStringForSettings(kProxyPasswordKey, QString::fromLatin1(secret));

        for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            const QString folder = QString::fromLocal8Bit(qgetenv(variable));
            // An unset variable would leave no folder worth searching, so it fails the test where
            // an empty result would have passed it.
            QVERIFY(!folder.isEmpty());
            const QStringList hits = filesContaining(folder, secret);
            QVERIFY2(hits.isEmpty(), qPrintable(hits.join(QLatin1Char(' '))));
        }
        // The key is checked besides the value, because an entry holding the password in another
        // form would escape the search for its text.
        QVERIFY(!rawAppSettings().contains(kProxyPasswordKey));

        QProcess reader;
        // Starts this same program with the arguments that main() answers. The child inherits the
        // environment and so finds the same stores, but nothing that this process merely holds in
        // memory.
        reader.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-setting"), kProxyPasswordKey});
        QVERIFY(reader.waitForFinished(30000));
        QCOMPARE(reader.exitCode(), 0);
        // An exact comparison: main() prints no line end, and any other output on the standard
        // channel would make it fail.
        QCOMPARE(reader.readAllStandardOutput(), secret);
    }

    void plainSecretMovesToTheSecretStoreOnFirstRead_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("proxy password") << kProxyPasswordKey;
        QTest::newRow("server password") << QStringLiteral("prefDBLoginPassword");
    }

    void plainSecretMovesToTheSecretStoreOnFirstRead()
    {
        QFETCH(QString, key);
        {
            // The inner block destroys this object before the handler reads, which puts the plain
            // value on disk. The checks below then concern an entry that really was in the file.
            QSettings settings = rawAppSettings();
            settings.setValue(key, QStringLiteral("left-over"));
        }
        // This read does two things: it returns the plain value and moves it. Afterwards the key
        // and its text must be gone from the settings file and the store must hold the value.
        QCOMPARE(PreferencesHandler().getStringFromSettings(key), QStringLiteral("left-over"));
        QVERIFY(!rawAppSettings().contains(key));
        QVERIFY(!settingsFileBytes().contains("left-over"));
        QCOMPARE(SecretStore::instance()->read(key), QStringLiteral("left-over"));
        // The plain entry is gone by now, so the second read can draw only on the secret store.
        QCOMPARE(PreferencesHandler().getStringFromSettings(key), QStringLiteral("left-over"));
    }

    void emptySecretRemovesIt()
    {
        PreferencesHandler handler;
        handler.setStringForSettings(kProxyPasswordKey, QStringLiteral("first"));
        handler.setStringForSettings(kProxyPasswordKey, QString());
        // Stricter than isEmpty(): an entry kept with an empty text and returned as such would
        // fail here. Storing an empty secret has to remove the entry.
        QVERIFY(SecretStore::instance()->read(kProxyPasswordKey).isNull());
        // With the entry removed the caller's default applies again, just as for a key that was
        // never stored.
        QCOMPARE(handler.getStringFromSettings(kProxyPasswordKey, QStringLiteral("none")), QStringLiteral("none"));
    }

    // The scale settings are read once; a change through the handler is
    // seen by the next call, one that bypasses it is not.
    void aScaleChangeIsSeenByTheNextCall()
    {
        // Computed from the screen at hand, because the logical resolution differs between
        // machines and a fixed number would hold on some of them only.
        const double screen = KDHelper::scaleFactorForDpi(QGuiApplication::primaryScreen()->logicalDotsPerInch());
        PreferencesHandler handler;
        // Source 1 makes the stored factor count, so the 3 written next gives 3.0. Source 0 and an
        // absent source both give the factor of the screen.
        handler.setIntForSettings(QStringLiteral("appUIScaleFactorSource"), 1);
        handler.setIntForSettings(QStringLiteral("appUIScaleFactor"), 3);
        QCOMPARE(KDHelper::pixelScaleFactor(), 3.0);

        rawAppSettings().setValue(QStringLiteral("appUIScaleFactor"), 1);
        QCOMPARE(KDHelper::pixelScaleFactor(), 3.0);

        // Storing through the handler makes the settings be read again. The result is the new 2,
        // neither the kept 3 nor the 1 written past the handler.
        handler.setIntForSettings(QStringLiteral("appUIScaleFactor"), 2);
        QCOMPARE(KDHelper::pixelScaleFactor(), 2.0);
        handler.setIntForSettings(QStringLiteral("appUIScaleFactorSource"), 0);
        QCOMPARE(KDHelper::pixelScaleFactor(), screen);
        // The static functions must drop the kept value just as the member functions do. The
        // factor 2 is still stored, so switching the source back to 1 brings 2.0 again.
        PreferencesHandler::storeSetting(QStringLiteral("appUIScaleFactorSource"), 1);
        QCOMPARE(KDHelper::pixelScaleFactor(), 2.0);
        PreferencesHandler::removeSetting(QStringLiteral("appUIScaleFactorSource"));
        QCOMPARE(KDHelper::pixelScaleFactor(), screen);
    }

    // The font settings are read once as well; each key stored or removed
    // through the handler shows in the next font asked for.
    void aFontSettingChangeIsSeenByTheNextCall_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("font"); // the function read: family and pixel size
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("task style set") << "displayTaskStyleSet5" << QVariant(3) << "task"
                                        << "Segoe UI 12" << "Lucida Console 12";
        QTest::newRow("notes family") << "displayTaskNotesFontName2" << QVariant(QStringLiteral("Liberation Mono"))
                                      << "notes" << "Lucida Console 11" << "Liberation Mono 11";
        QTest::newRow("notes size") << "displayTaskNotesFontSize2" << QVariant(17) << "notes"
                                    << "Lucida Console 11" << "Lucida Console 17";
        QTest::newRow("header family") << "displayTaskSectionHeaderFontName2"
                                       << QVariant(QStringLiteral("DejaVu Serif")) << "header4"
                                       << "Open Sans 13" << "DejaVu Serif 13";
        QTest::newRow("header size") << "displayTaskSectionHeaderFontSize2" << QVariant(20) << "header4"
                                     << "Open Sans 13" << "Open Sans 20";
        // The only row that compares the style. Its font name ends in "italic", which makes the
        // test add the style to the text: bold before, italic once the flag value 2 is stored.
        QTest::newRow("header flags") << "displayTaskSectionHeaderFlag2" << QVariant(2) << "header4 italic"
                                      << "Open Sans 13 bold" << "Open Sans 13 italic";
    }

    void aFontSettingChangeIsSeenByTheNextCall()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, font);
        QFETCH(QString, before);
        QFETCH(QString, after);
        // The header rows expect the fonts of style set 4, for instance Open Sans 13 as the
        // starting point, so the set is stored before the first font is asked for.
        if (font.startsWith(QLatin1String("header")))
            PreferencesHandler::storeSetting(QStringLiteral("displayTaskStyleSet5"), 4);
        // Asks for the font anew at each call, so the text shows what a caller would get at that
        // moment. A family "DejaVu Serif" with pixel size 13 becomes "DejaVu Serif 13".
        const auto described = [&font] {
            // The task font is asked for with a size of 12. The other two get -1, which leaves the
            // size to the settings, so storing 17 turns the notes font from 11 to 17.
            const QFont shown = font == QLatin1String("task") ? KDHelper::singleTaskFontWithSize(12)
                              : font == QLatin1String("notes") ? KDHelper::notesFontWithSize(-1)
                                                               : KDHelper::sectionHeaderFontWithSize(-1);
            QString text = shown.family() + QLatin1Char(' ') + QString::number(shown.pixelSize());
            // The other rows leave the style out, so the header family and size rows compare "Open
            // Sans 13" although that font is bold. Italic is tested first and wins over bold.
            if (font.endsWith(QLatin1String("italic")))
                text += shown.italic() ? QStringLiteral(" italic") : shown.bold() ? QStringLiteral(" bold") : QString();
            return text;
        };
        // More than a check of the starting value: this read makes the settings be kept, and
        // without it the next comparison could not show that storing renews them.
        QCOMPARE(described(), before);
        PreferencesHandler::storeSetting(key, value);
        QCOMPARE(described(), after);
        // Past the handler the kept value stays until the handler is told.
        rawAppSettings().remove(key);
        QCOMPARE(described(), after);
        // The key has already left the file, so what brings the first font back is the renewed
        // reading that this call causes, not a change on disk.
        PreferencesHandler::removeSetting(key);
        QCOMPARE(described(), before);
    }

    // --- relays ---

    void relaysEmitTheirOneSignal_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("signal");
        QTest::newRow("display") << "defaultDisplaySettingsChanged" << "displaySettingsChanged";
        QTest::newRow("inspector") << "defaultInspectorSettingsChanged" << "inspectorSettingsChanged";
        QTest::newRow("task list") << "defaultTaskListSettingsChanged" << "taskListSettingsChanged";
        QTest::newRow("review") << "defaultReviewSettingsChanged" << "reviewSettingsChanged";
        QTest::newRow("calendar sidebar") << "defaultCalSidebarSettingsChanged" << "calSidebarSettingsChanged";
        QTest::newRow("network") << "defaultNetworkSettingsChanged" << "networkSettingsChanged";
        QTest::newRow("wifi") << "defaultWiFiSettingsChanged" << "wifiSettingsChanged";
        QTest::newRow("icon") << "defaultIconSettingsChanged" << "iconSettingsChanged";
        QTest::newRow("quick add") << "defaultQuickAddSettingsChanged" << "quickAddSettingsChanged";
        QTest::newRow("notification") << "defaultNotificationSettingsChanged" << "notificationSettingsChanged";
        QTest::newRow("drop frame") << "defaultDropFrameSettingsChanged" << "dropFrameSettingsChanged";
        QTest::newRow("database") << "defaultDatabaseChanged" << "databasePreferencesChanged";
        QTest::newRow("full push") << "defaultFullPushSyncWithCloudRequested" << "fullPushSyncWithCloudRequested";
        QTest::newRow("sync now") << "defaultSyncWithCloudRequested" << "syncNowWithCloudRequested";
        QTest::newRow("hide") << "hidePreferences" << "hidePreferencesRequested";
    }

    void relaysEmitTheirOneSignal()
    {
        QFETCH(QString, slot);
        QFETCH(QString, signal);
        PreferencesHandler handler;
        SignalLog log(&handler);
        // The slot is found by its name and called without arguments, as a document would do it.
        // An unknown name makes the call return false.
        QVERIFY(QMetaObject::invokeMethod(&handler, slot.toLatin1().constData()));
        // The whole list is compared, so a second signal or a repeated one fails the row as much
        // as a missing one.
        QCOMPARE(log.names, QStringList{signal});
    }

    void relaysPassTheirArguments()
    {
        PreferencesHandler handler;
        QSignalSpy partner(&handler, &PreferencesHandler::resetSyncWithPartnerRequested);
        QSignalSpy merge(&handler, &PreferencesHandler::reloadPrivateSyncConnectionRequested);
        QSignalSpy print(&handler, &PreferencesHandler::printCurrentList);
        QSignalSpy language(&handler, &PreferencesHandler::languageSettingsChanged);

        handler.defaultResetSyncWithPartnerRequested(QStringLiteral("PARTNER-1"));
        handler.defaultReloadPrivateSyncConnectionRequested(2);
        handler.printNow(1, 12, 3, true);
        handler.updateAppLanguageSelection(3);

        QCOMPARE(partner.takeFirst(), QVariantList{QStringLiteral("PARTNER-1")});
        QCOMPARE(merge.takeFirst(), QVariantList{2});
        // The three numbers differ, so two arguments in swapped places would show. The extra
        // parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(print.takeFirst(), (QVariantList{1, 12, 3, true}));
        QCOMPARE(language.count(), 1);
    }

    // --- confirmed requests ---

    void confirmedRequests_data()
    {
        QTest::addColumn<QString>("slot");
        // Going by the rows, 1 confirms, 0 cancels and 2 is the info button. Only 1 may let a
        // request go ahead.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("confirmButton");
        QTest::addColumn<QStringList>("expected");
        const QString wipe = QStringLiteral("Reset Database");
        const QString tour = QStringLiteral("Reset Database and create Tour");
        const QString cleanUp = QStringLiteral("Clean Up Database");
        QTest::newRow("clean up confirmed") << "defaultVacuumDatabaseRequested" << 1 << cleanUp << "Clean Up"
                                            << QStringList{"cleanUpDatabaseRequested"};
        QTest::newRow("clean up cancelled") << "defaultVacuumDatabaseRequested" << 0 << cleanUp << "Clean Up"
                                            << QStringList();
        // The signals are compared in order. A plain reset sends its request first and hides the
        // preferences after it, while the reset with tour hides them first, then resets and then
        // runs the tour.
        QTest::newRow("reset confirmed") << "defaultResetAllTablesRequested" << 1 << wipe << "Reset"
                                         << QStringList{"resetAllTablesRequested", "hidePreferencesRequested"};
        // The request shows no info button, yet its answer is tried: a test for "not cancelled" in
        // the handler would wrongly wipe the database here.
        QTest::newRow("reset answered info") << "defaultResetAllTablesRequested" << 2 << wipe << "Reset"
                                             << QStringList();
        QTest::newRow("reset with tour confirmed")
                << "defaultResetAllTablesAndCreateTourRequested" << 1 << tour << "Reset"
                << QStringList{"hidePreferencesRequested", "resetAllTablesRequested", "runTourRequested"};
        QTest::newRow("reset with tour cancelled")
                << "defaultResetAllTablesAndCreateTourRequested" << 0 << tour << "Reset" << QStringList();
    }

    void confirmedRequests()
    {
        QFETCH(QString, slot);
        QFETCH(int, answer);
        QFETCH(QString, title);
        QFETCH(QString, confirmButton);
        QFETCH(QStringList, expected);
        PreferencesHandler handler;
        SignalLog log(&handler);
        // Queued ahead of the call, since the scripted service needs its answer at the moment the
        // dialog is shown.
        m_dialogs->messageAnswers.enqueue(answer);

        QVERIFY(QMetaObject::invokeMethod(&handler, slot.toLatin1().constData()));
        // The slot has to return before any dialog appears. The dialog comes once the event loop
        // runs, which the waiting comparison below makes happen.
        QVERIFY2(m_dialogs->shownMessages.isEmpty(), "the dialog must not run inside the document's call");
        QTRY_COMPARE(m_dialogs->shownMessages.size(), 1);

        const MessageDialogRequest shown = m_dialogs->shownMessages.first();
        QCOMPARE(shown.windowTitle, title);
        QCOMPARE(shown.text, title);
        QVERIFY(shown.informativeText.endsWith(QStringLiteral("This action cannot be undone.")) ||
                shown.informativeText.endsWith(QStringLiteral("once it is started.")));
        QVERIFY(shown.detailedText.isEmpty());
        QVERIFY(shown.infoButton.isEmpty());
        QCOMPARE(shown.cancelButton, QStringLiteral("Cancel"));
        QCOMPARE(shown.confirmButton, confirmButton);
        // There is no further wait, so the signals must have been sent by the time the shown
        // dialog has been counted.
        QCOMPARE(log.names, expected);
    }

    // --- database files ---

    void chosenDatabaseFileIsSignalled_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("open cancelled") << "selectDatabaseFile" << true;
        QTest::newRow("open chosen") << "selectDatabaseFile" << false;
        QTest::newRow("create cancelled") << "createDatabaseFile" << true;
        QTest::newRow("create chosen") << "createDatabaseFile" << false;
    }

    void chosenDatabaseFileIsSignalled()
    {
        QFETCH(QString, operation);
        QFETCH(bool, cancelled);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("chosen.tdb"));
        // Opening needs a file that exists. It is made by a handler of its own, so nothing that
        // handler signals reaches the spy set up below.
        if (operation == QLatin1String("selectDatabaseFile"))
            PreferencesHandler().createDatabaseWithPath(path);
        // An empty path is how a cancelled file dialog answers.
        m_dialogs->fileAnswers.enqueue(cancelled ? QString() : path);

        PreferencesHandler handler;
        QSignalSpy changed(&handler, &PreferencesHandler::databasePreferencesChanged);
        QVERIFY(QMetaObject::invokeMethod(&handler, operation.toLatin1().constData()));
        // Counted right after the call: unlike the confirmations, the file dialog runs within it.
        // A chosen file is signalled exactly once, whether it was opened or created.
        QCOMPARE(changed.count(), cancelled ? 0 : 1);
        QCOMPARE(m_dialogs->fileDialogTitles.size(), 1);
    }

    void revealOpensAnExistingFolder()
    {
        QTemporaryDir folder;
        const QString database = folder.filePath(QStringLiteral("tasks.tdb"));
        PreferencesHandler handler;
        handler.createDatabaseWithPath(database);
        QVERIFY(QFileInfo(database).isFile());
        handler.setStringForSettings(QStringLiteral("prefDBDatabaseName"), database);
        handler.setStringForSettings(QStringLiteral("prefBackupPath"), folder.path());

        handler.revealDatabaseFile();
        handler.revealBackupPath();

        // A file is revealed by opening the folder that holds it, so the database and the backup
        // path lead to the same address, recorded twice.
        const QUrl expected = QUrl::fromLocalFile(QFileInfo(folder.path()).absoluteFilePath());
        QCOMPARE(m_urls.opened, (QList<QUrl>{expected, expected}));
        QVERIFY(m_dialogs->shownMessages.isEmpty());
    }

    // The line names the database in use: a file by its path, a server by
    // its address, database and user, never by its password. A server's
    // database has no folder to show and no file to copy.
    void databaseInUseIsNamedWithoutItsPassword_data() { addEngineRows(); }

    void databaseInUseIsNamedWithoutItsPassword()
    {
        QFETCH(QString, engine);
        QTemporaryDir folder;
        // The settings are written from the connection that was opened, so the handler describes
        // the same database that the checks below ask for its name, host and user.
        QSqlDatabase db = TestDatabase::openEmpty(engine);
        TestDatabase::writeSettingsFor(engine, db);
        PreferencesHandler handler;
        handler.setStringForSettings(QStringLiteral("prefBackupPath"), folder.path());

        // These calls are the same for every engine and the differences are judged afterwards.
        // With a server, revealing and backing up must do nothing: no address, no message, no file
        // and no time of a last backup.
        const QString shown = handler.pathForActiveDatabaseFile();
        handler.revealDatabaseFile();
        handler.backupDatabase();

        if (engine == TestDatabase::sqlite()) {
            QCOMPARE(shown, db.databaseName());
            QCOMPARE(m_urls.opened, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(shown).absolutePath())});
            QVERIFY(!handler.getStringFromSettings(QStringLiteral("lastBackup")).isEmpty());
        } else {
            // Database and user are put in by one call, so a database name containing "%4" would
            // not be taken for a placeholder.
            QCOMPARE(shown, QStringLiteral("Server: %1:%2, database: %3, user: %4")
                                .arg(db.hostName()).arg(db.port()).arg(db.databaseName(), db.userName()));
            // Any text contains the empty one, so the second half means something only once the
            // password is known to be set.
            QVERIFY(!db.password().isEmpty() && !shown.contains(db.password()));
            QVERIFY(m_urls.opened.isEmpty());
            QVERIFY(m_dialogs->shownMessages.isEmpty());
            QVERIFY(handler.getStringFromSettings(QStringLiteral("lastBackup")).isEmpty());
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
        }
        TestDatabase::closeAll();
    }

    void missingBackupFolderIsReportedAndNotCreated()
    {
        PreferencesHandler handler;
        const QString missing = QDir::temp().filePath(QStringLiteral("no-such-backups"));
        handler.setStringForSettings(QStringLiteral("prefBackupPath"), missing);

        handler.revealBackupPath();

        QVERIFY(m_urls.opened.isEmpty());
        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().text, QStringLiteral("Backup Folder does not exist"));
        QCOMPARE(m_dialogs->shownMessages.first().confirmButton, QStringLiteral("Close"));
        // Asking to see the folder must not create it as a side effect.
        QVERIFY(!QFileInfo::exists(missing));
    }

    // --- calendar filter ---

    void calendarListIsEmptyAndCountedOnTheTarget()
    {
        QObject target;
        // The target is a plain object with a dynamic property. The 5 is a stale count that has to
        // become 0 even though the list has nothing to show.
        target.setProperty("calFilterModelItems", 5);
        PreferencesHandler handler;
        QVERIFY(handler.calendarList(&target).isEmpty());
        QCOMPARE(target.property("calFilterModelItems").toInt(), 0);
        // The target is optional, so the call must also work when there is no object to write the
        // count to.
        QVERIFY(handler.calendarList().isEmpty());
    }

    void displayCalendarEditsTheEnabledList_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("add") << QStringList{"a"} << "b" << true << QStringList{"a", "b"};
        // Enabling a calendar that is already listed neither adds it twice nor moves it to the
        // end.
        QTest::newRow("already present") << QStringList{"a", "b"} << "a" << true << QStringList{"a", "b"};
        // Every occurrence goes: "a", "b", "a" without "a" leaves "b".
        QTest::newRow("remove duplicates") << QStringList{"a", "b", "a"} << "a" << false << QStringList{"b"};
        QTest::newRow("remove absent") << QStringList{"b"} << "a" << false << QStringList{"b"};
    }

    void displayCalendarEditsTheEnabledList()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, identifier);
        QFETCH(bool, enabled);
        QFETCH(QStringList, after);
        KDHelper::writeEnabledCalendarIdentifiers(before);
        PreferencesHandler handler;
        QSignalSpy sidebar(&handler, &PreferencesHandler::calSidebarSettingsChanged);
        handler.setDisplayCalendar(identifier, enabled);
        QCOMPARE(KDHelper::readEnabledCalendarIdentifiers(), after);
        // Changing the list announces nothing by itself. The signal comes from the relay slot
        // defaultCalSidebarSettingsChanged(), so a caller that wants the sidebar to follow has to
        // use that too.
        QCOMPARE(sidebar.count(), 0);
    }
};

// With "--print-setting KEY" the program prints one setting as the
// preferences object reads it, so a test can check what a new process sees.
int main(int argc, char *argv[])
{
    // Needed in both roles and made before any preferences object. The main function is written
    // out because the print argument has to be handled before Qt Test reads the command line.
    QGuiApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--print-setting") == 0) {
        // The temporary stream flushes when it is destroyed at the end of the statement. No line
        // end is added, so the reader gets exactly the value.
        QTextStream(stdout) << PreferencesHandler().getStringFromSettings(QString::fromUtf8(argv[2]));
        return 0;
    }
    TestPreferencesHandler test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preferenceshandler.moc"
