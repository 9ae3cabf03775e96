// The Storage settings panel in the real main window under Xvfb, reached
// as a user does (the library's settings button, Settings, Storage) with
// real clicks sent by xdotool, over a database with an orphan subtask and
// a loop of parents: "Backup Now" makes a copy the sqlite3 program reads
// with the same tasks, "Clean Up" repairs both and leaves the file no
// larger, "Create..." switches to a new whole file shown on the location
// line, and "Reset" leaves the built-in rows and the configuration and
// closes the backstage. The questions are answered by a script. Pictures
// are kept under artefacts/settings-storage.

#include "app/apptranslation.h"
#include "data/db/kddbhelper.h"
#include "data/library/projectlistmodel.h"
#include "data/pickers/contextmodel.h"
#include "data/values/localehelper.h"
#include "sync/aicloudlogininspectorhandler.h"
#include "sync/sharing/membermodel.h"
#include "platform/scripteddialogservice.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"

#include <QFileInfo>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

QQuickItem *child(QQuickItem *root, const char *name)
{
    return root ? root->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
}

QString count(const QString &sql)
{
    QSqlQuery query(KDDBHelper::masterDatabase());
    return query.exec(sql) && query.next() ? query.value(0).toString() : QStringLiteral("unread");
}

// What the sqlite3 program counts in a file.
QString countInFile(const QString &file, const QString &sql)
{
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {file, sql});
    if (!sqlite.waitForFinished(10000))
        return QStringLiteral("no answer");
    return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
}

bool addBrokenTree()
{
    const QStringList tasks{"LIVE-ORPHAN>gone", "LIVE-LOOP-A>LIVE-LOOP-B", "LIVE-LOOP-B>LIVE-LOOP-A", "LIVE-TOP"};
    for (const QString &task : tasks) {
        const QString uid = task.section(QLatin1Char('>'), 0, 0);
        const QString super = task.section(QLatin1Char('>'), 1);
        if (!execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, super_uid) values (?, ?, ?, ?)"),
                       {uid, uid, QStringLiteral("GLOBAL INBOX"), super.isEmpty() ? QVariant(QVariant::String) : super}))
            return false;
    }
    return true;
}

}

// File, Settings, Storage: each slides in over the one before.
void openStoragePanel(QQuickItem *root, QQuickItem **panel)
{
    QQuickItem *loader = child(root, "mapExtRibbonBackstageLoader_");
    QVERIFY(loader);
    QTRY_VERIFY_WITH_TIMEOUT(loader->property("item").value<QQuickItem *>(), 20000);
    auto *backstage = loader->property("item").value<QQuickItem *>();
    QVERIFY(clickOn(child(root, "settings_button_")));
    QTRY_VERIFY(loader->isVisible());
    auto *settings = backstage->property("sectionSettings").value<QQuickItem *>();
    QVERIFY(clickOn(child(backstage, "ribbonBackstageSettingsButton")));
    QTRY_VERIFY(settings->isVisible());
    QTRY_COMPARE(settings->property("x").toDouble(), 0.0);
    QVERIFY(clickOn(visualItem(settings, "settingsMenuStorageButton")));
    QQuickItem *shown = child(settings, "settingsPanelStorage_");
    QVERIFY(shown);
    QTRY_VERIFY(shown->isVisible());
    QTRY_COMPARE(shown->property("x").toDouble(), 0.0);
    *panel = shown;
}

class TestSettingsStorageLive : public QObject
{
    Q_OBJECT

    // After a switch, each part reads the new file: the Inbox, a project,
    // the library, My Day, a picker made before, search and the sharing
    // panel. A warning of the SQL layer on the way fails the test.
    void useEveryPartOnTheNewFile(MainWindowHarness &harness, ContextModel &picker)
    {
        AIActionMapWidget *scene = harness.controller.sceneController();
        QVERIFY(execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                          {QStringLiteral("LIVE-PROJECT"), QStringLiteral("Moved in")}));
        QVERIFY(execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                          {QStringLiteral("LIVE-PROJECT-TASK"), QStringLiteral("Planted"), QStringLiteral("LIVE-PROJECT")}));
        QVERIFY(execBound(QStringLiteral("insert into aicontexts (uid, subject) values (?, ?)"),
                          {QStringLiteral("LIVE-CONTEXT"), QStringLiteral("Garden")}));

        QVERIFY(showProjectList(harness, QStringLiteral("GLOBAL INBOX")));
        QTRY_VERIFY(scene->nodeForUID(QStringLiteral("LIVE-NEW")));
        QVERIFY(showProjectList(harness, QStringLiteral("LIVE-PROJECT")));
        QTRY_VERIFY(scene->nodeForUID(QStringLiteral("LIVE-PROJECT-TASK")));

        harness.controller.reloadAfterSync();
        QTRY_VERIFY(scene->projectModel() && rowOf(scene->projectModel(), QStringLiteral("LIVE-PROJECT")) >= 0);
        if (globalMyDayHandler())
            globalMyDayHandler()->reloadModelRequested();

        // The picker made before writes through the connection it holds,
        // into the new file.
        const QString made = picker.appendContext(QStringLiteral("Made by the earlier picker"));
        QVERIFY(!made.isEmpty());
        QCOMPARE(count(QStringLiteral("select count(*) from aicontexts where uid = '%1'").arg(made)), QStringLiteral("1"));
        ContextModel fresh(KDDBHelper::masterDatabase(), QStringLiteral("LIVE-TOP"), QStringLiteral("C"));
        QVERIFY(rowOf(&fresh, QStringLiteral("LIVE-CONTEXT")) >= 0);

        QVERIFY(showProjectList(harness, QStringLiteral("GLOBAL INBOX")));
        scene->setSearchText(QStringLiteral("In the new"));
        scene->startSearch();
        QTRY_VERIFY(scene->nodeForUID(QStringLiteral("LIVE-NEW")));
        scene->setSearchText(QString());
        scene->deactivateSearch();

        scene->cloudLoginHandler()->setCurrentSelection(QStringLiteral("LIVE-PROJECT"), MemberModel::Project);
        MemberModel *members = scene->cloudLoginHandler()->memberModel();
        QVERIFY(!members || members->rowCount() == 0);
    }

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void cleanup() { DialogService::setInstance(nullptr); }

    void storagePanelFromTheBackstage()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
            QSKIP("the sqlite3 program is not installed");
        QTemporaryDir backups;
        QVERIFY(startOnNewDatabase({{QStringLiteral("prefBackupPath"), backups.path()}}));
        QVERIFY(addBrokenTree());
        auto *dialogs = new ScriptedDialogService;
        DialogService::setInstance(dialogs);
        const QString file = KDDBHelper::masterDatabase().databaseName();

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedContainer(harness);
        QVERIFY(root);
        QQuickItem *panel = nullptr;
        openStoragePanel(root, &panel);
        QVERIFY(panel);
        QQuickItem *location = child(settingsRow(panel, "SettingsOptionStorageDatabaseLocation"), "settingsLabelTitle");
        QCOMPARE(location->property("text").toString(), file);
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("storage-open.png"))));

        // Backup Now: a copy with the same tasks, its time on the line.
        QQuickItem *lastBackup = child(settingsRow(panel, "SettingsOptionStorageLastBackup"), "settingsLabelTitle");
        QCOMPARE(lastBackup->property("text").toString(), QStringLiteral("Last Backup: Never"));
        QVERIFY(clickWhenSettled([&] { return visualItem(panel, "backupNowButton"); }));
        QTRY_VERIFY(!PreferencesHandler::settingValue(QStringLiteral("lastBackup")).toString().isEmpty());
        const QString stored = PreferencesHandler::settingValue(QStringLiteral("lastBackup")).toString();
        QCOMPARE(lastBackup->property("text").toString(),
                 QStringLiteral("Last Backup: ") + LocaleHelper().textDateToLocaleDateTime(stored));
        const QStringList copies = QDir(backups.path()).entryList(QDir::Files);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(countInFile(backups.filePath(copies.first()), QStringLiteral("select count(*) from aiitems")),
                 count(QStringLiteral("select count(*) from aiitems")));
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("storage-backup.png"))));

        // Clean Up, confirmed: both at the top level, the file no larger.
        const qint64 sizeBefore = QFileInfo(file).size();
        dialogs->messageAnswers.enqueue(DialogService::Confirm);
        QVERIFY(clickOn(visualItem(settingsRow(panel, "SettingsOptionStorageVacuumDatabase"), "actionButton")));
        QTRY_COMPARE(dialogs->shownMessages.size(), 1);
        QCOMPARE(dialogs->shownMessages.last().windowTitle, QStringLiteral("Clean Up Database"));
        QTRY_COMPARE(count(QStringLiteral("select count(*) from aiitems where uid in ('LIVE-ORPHAN', 'LIVE-LOOP-A', "
                                          "'LIVE-LOOP-B') and super_uid is null")),
                     QStringLiteral("2"));
        QVERIFY2(QFileInfo(file).size() <= sizeBefore, qPrintable(QString::number(QFileInfo(file).size())));
        QVERIFY(panel->isVisible());

        // Create...: a new file, whole, in use and on the line; the old
        // file keeps its tasks.
        const QString created = backups.filePath(QStringLiteral("created.tdb"));
        dialogs->fileAnswers.enqueue(created);
        // Parts that hold the connection from before: an open picker's
        // list and the sharing panel's member list.
        AIActionMapWidget *scene = harness.controller.sceneController();
        ContextModel picker(KDDBHelper::masterDatabase(), QStringLiteral("LIVE-TOP"), QStringLiteral("C"), nullptr,
                            ContextModel::TaskSelection);
        scene->cloudLoginHandler()->setCurrentSelection(QStringLiteral("GLOBAL INBOX"), MemberModel::Project);
        QVERIFY(clickOn(visualItem(panel, "createDatabaseButton")));
        QTRY_COMPARE(KDDBHelper::masterDatabase().databaseName(), created);
        QTRY_COMPARE(location->property("text").toString(), created);
        QCOMPARE(count(QStringLiteral("select count(*) from aiitems")), QStringLiteral("0"));
        QCOMPARE(countInFile(file, QStringLiteral("select count(*) from aiitems")), QStringLiteral("4"));
        QVERIFY(execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                          {QStringLiteral("LIVE-NEW"), QStringLiteral("In the new file"), QStringLiteral("GLOBAL INBOX")}));
        QCOMPARE(countInFile(created, QStringLiteral("select count(*) from aiitems")), QStringLiteral("1"));
        useEveryPartOnTheNewFile(harness, picker);
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("storage-created.png"))));

        // Reset, confirmed: the built-in rows and the configuration stay,
        // the backstage closes.
        const QString configRows = count(QStringLiteral("select count(*) from aiconfig"));
        dialogs->messageAnswers.enqueue(DialogService::Confirm);
        QVERIFY(clickOn(visualItem(settingsRow(panel, "SettingsOptionStorageResetDatabase"), "actionButton")));
        QTRY_COMPARE(dialogs->shownMessages.size(), 2);
        QTRY_VERIFY(!child(root, "mapExtRibbonBackstageLoader_")->isVisible());
        QCOMPARE(count(QStringLiteral("select count(*) from aiitems")), QStringLiteral("0"));
        QCOMPARE(count(QStringLiteral("select count(*) from aiprojects where uid in ('GLOBAL INBOX', "
                                      "'GLOBAL COMPLETED', 'GLOBAL DELETED')")),
                 QStringLiteral("3"));
        QCOMPARE(count(QStringLiteral("select count(*) from aiconfig")), configRows);
        QVERIFY(configRows.toInt() > 0);
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("storage-reset.png"))));
    }

    // In German the line says when in German dates and stays inside its
    // row: no part runs past either edge.
    void germanLastBackupFitsItsRow()
    {
        QVERIFY(startOnNewDatabase({{QStringLiteral("lastBackup"), QStringLiteral("Mon Dec 28 10:00:00 2026")}}));
        QCOMPARE(AppTranslation::install(*QCoreApplication::instance(), 2, QLocale(QStringLiteral("en_US"))),
                 QStringLiteral("de"));
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedContainer(harness);
        QVERIFY(root);
        QQuickItem *panel = nullptr;
        openStoragePanel(root, &panel);
        QVERIFY(panel);
        QQuickItem *line = child(settingsRow(panel, "SettingsOptionStorageLastBackup"), "settingsLabelTitle");
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("storage-german.png"))));
        const QString text = line->property("text").toString();
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
        QLocale::setDefault(QLocale::c());
        QCOMPARE(text, QStringLiteral("Letzte Sicherung: 28.12.26 10:00"));
        QVERIFY2(line->property("contentWidth").toDouble() <= line->width() + 1,
                 qPrintable(QString::number(line->property("contentWidth").toDouble()) + " > "
                            + QString::number(line->width())));
        const QRectF inRoot = line->mapRectToItem(root, QRectF(0, 0, line->width(), line->height()));
        QVERIFY(inRoot.left() >= 0 && inRoot.right() <= root->width());
    }
};

QTEST_MAIN(TestSettingsStorageLive)
#include "tst_settingsstoragelive.moc"
