// Database file locations, the open and create dialogs, backups, the
// template language and the note text helpers.

#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/db/preferencesdbhandlerlocal.h"
#include "data/values/localehelper.h"
#include "platform/dialogservice.h"
#include "platform/scripteddialogservice.h"
#include "platform/secretstore.h"
#include "tests/support/filerights.h"
#include "tests/support/testdatabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <cstdio>

namespace {

// The same key names the password in the secret store and, for the legacy case, in the settings
// file.
const QString kPasswordKey = QStringLiteral("prefDBLoginPassword");
// Set for a child run of this program that only prints the template language.
const char kPrintLanguageVariable[] = "TOLLIBAR_PRINT_TEMPLATE_LANGUAGE";

// Every call makes a new object, but QSettings objects with the same organization and application
// names share their data within a process, so a value set through one is seen at once through
// another.
QSettings appSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

// The default database and the default backup folder both lie below this folder. init() removes it
// together with its parent, so a test can tell from its existence whether the tested call created
// it.
QString documentsFolder()
{
    return QDir::homePath() + QStringLiteral("/Documents/TollibarMe");
}

QString defaultDatabaseFile()
{
    return documentsFolder() + QStringLiteral("/tollibarme.tdb");
}

QString defaultBackupFolder()
{
    return documentsFolder() + QStringLiteral("/Backup");
}

// A missing or unreadable file gives the same empty array as an empty file, so a comparison proves
// something only when the expected bytes are not empty.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly empties an existing file first, so this also serves to replace content.
// The result is true only if all bytes were accepted.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives one string per row with the fields joined by a bar, such as "-1|GLOBAL INBOX"; a NULL
// field reads as empty text. A failed query gives a single "error: ..." entry, so a comparison
// fails with the database's message instead of an empty list.
QStringList rows(QSqlDatabase db, const QString &sql)
{
    QStringList values;
    QSqlQuery query(db);
    if (!query.exec(sql))
        return {QStringLiteral("error: ") + query.lastError().text()};
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << query.value(i).toString();
        values << fields.join(QLatin1Char('|'));
    }
    return values;
}

// A snapshot of keys and values, so that comparing two of them also finds keys that were added or
// removed.
QMap<QString, QVariant> allSettings()
{
    QSettings settings = appSettings();
    QMap<QString, QVariant> values;
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// Settings as a user of the database-server option has them.
void useServerOption()
{
    QSettings settings = appSettings();
    settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 1);
    settings.setValue(QStringLiteral("prefDBServerAddress"), QStringLiteral("db.example.org:5433"));
    settings.setValue(QStringLiteral("prefDBDatabaseName"), QStringLiteral("tasks"));
    settings.setValue(QStringLiteral("prefDBLoginUser"), QStringLiteral("alice"));
    // The password goes to the secret store, so allSettings() does not cover it and tests have to
    // check it separately.
    SecretStore::instance()->write(kPasswordKey, QStringLiteral("server-secret"));
}

// Must match the name that backupDatabase() gives, to the letter. A backup made at 13:05:09 ends
// in "13-05-09.tdb"; the name is no finer than a second, so two backups within one second want the
// same name.
QString backupName(const QDateTime &when)
{
    return QStringLiteral("TollibarMe Backup ") + when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"))
           + QStringLiteral(".tdb");
}

// A folder that does not exist gives an empty list, the same as an empty folder.
QStringList backupsIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

}

// Qt Test calls init() and cleanup() around every data row, so each row starts with empty
// settings, no stored password, no Documents folder and a temporary folder of its own. Tests
// prepare their state through the settings and the secret store, call the helper, and then read
// back files, settings and tables.
class TestDbFiles : public QObject
{
    Q_OBJECT

private:
    // The returned pointer lets a test queue file answers beforehand and read the titles of the
    // shown dialogs afterwards. init() and cleanup() take the service out again, so it does not
    // reach the next test.
    ScriptedDialogService *installScriptedDialogs()
    {
        auto *service = new ScriptedDialogService;
        DialogService::setInstance(service);
        return service;
    }

    // A database file with something in it to back up.
    QString makeSourceFile(const QByteArray &content = QByteArray("database bytes"))
    {
        const QString path = m_dir->filePath(QStringLiteral("source.tdb"));
        writeFile(path, content);
        // The setting makes this file the database in use, which is what backupDatabase() copies.
        // The selection setting stays absent after init(), so the server option is not in play.
        appSettings().setValue(QStringLiteral("prefDBDatabaseName"), path);
        return path;
    }

    // Replaced before each row; resetting the pointer deletes the former temporary folder with
    // everything in it.
    QScopedPointer<QTemporaryDir> m_dir;

private slots:
    void init()
    {
        QSettings settings = appSettings();
        settings.clear();
        // Writes the cleared settings out now, so that a child process, which reads them from
        // storage, does not find values of an earlier test.
        settings.sync();
        SecretStore::instance()->remove(kPasswordKey);
        QDir(QDir::homePath() + QStringLiteral("/Documents")).removeRecursively();
        m_dir.reset(new QTemporaryDir);
        DialogService::setInstance(nullptr);
    }

    void cleanup()
    {
        // createDatabaseWithPath() leaves its connection open under the name SETUP, and the
        // web-link test opens MASTER. Both are dropped by name, so that a failed test does not
        // hand its connection to the next one.
        TestDatabase::dropConnection(QStringLiteral("SETUP"));
        TestDatabase::dropConnection(QStringLiteral("MASTER"));
        TestDatabase::closeAll();
        DialogService::setInstance(nullptr);
    }

    // --- locations ---

    void activeDatabaseFile_data()
    {
        QTest::addColumn<QString>("configured"); // "none", "existing" or "deleted"
        QTest::addColumn<bool>("createIfNotExists");
        QTest::addColumn<bool>("expectDefault");

        // Only a chosen file that exists is used. With no setting, or with a setting whose file is
        // gone, the default path comes back whatever the create flag says.
        QTest::newRow("none, create") << "none" << true << true;
        QTest::newRow("none, no create") << "none" << false << true;
        QTest::newRow("existing file") << "existing" << true << false;
        QTest::newRow("deleted file, create") << "deleted" << true << true;
        QTest::newRow("deleted file, no create") << "deleted" << false << true;
    }
    void activeDatabaseFile()
    {
        QFETCH(QString, configured);
        QFETCH(bool, createIfNotExists);
        QFETCH(bool, expectDefault);

        const QString path = m_dir->filePath(QStringLiteral("chosen.tdb"));
        // The "deleted" rows set the path but write no file there; to the helper that looks the
        // same as a file removed later.
        if (configured != QLatin1String("none"))
            appSettings().setValue(QStringLiteral("prefDBDatabaseName"), path);
        if (configured == QLatin1String("existing"))
            QVERIFY(writeFile(path, "x"));

        QCOMPARE(KDDBHelper::pathForActiveDatabaseFile(createIfNotExists), expectDefault ? defaultDatabaseFile() : path);
        // Only the folder is ever created, never the file.
        QCOMPARE(QFileInfo(documentsFolder()).isDir(), expectDefault && createIfNotExists);
        QVERIFY(!QFileInfo::exists(defaultDatabaseFile()));
        // Falling back must not overwrite the user's choice, so a file that returns, say on a
        // drive mounted again, is found under the old setting.
        if (configured != QLatin1String("none"))
            QCOMPARE(appSettings().value(QStringLiteral("prefDBDatabaseName")).toString(), path);
    }

    // --- dialogs ---

    void cancelledDialogChangesNothing_data()
    {
        QTest::addColumn<bool>("create");
        QTest::newRow("open") << false;
        QTest::newRow("create") << true;
    }
    void cancelledDialogChangesNothing()
    {
        QFETCH(bool, create);
        useServerOption();
        const QMap<QString, QVariant> before = allSettings();
        // No answer is queued, and the scripted service treats that as a cancelled dialog. The
        // count of titles below shows that the dialog was really asked for, once.
        ScriptedDialogService *dialogs = installScriptedDialogs();

        const QString result = create ? KDDBHelper::createDatabaseFile() : KDDBHelper::selectDatabaseFile();

        QVERIFY(result.isEmpty());
        QCOMPARE(dialogs->fileDialogTitles.size(), 1);
        // Comparing the whole snapshot catches a change to any key, not just to the database
        // settings.
        QCOMPARE(allSettings(), before);
        QCOMPARE(SecretStore::instance()->read(kPasswordKey), QStringLiteral("server-secret"));
        QVERIFY(!QFileInfo::exists(documentsFolder()));
    }

    void chosenFileReplacesServerOption_data()
    {
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("title");
        QTest::newRow("open") << false << QStringLiteral("Open Tollibar Database");
        QTest::newRow("create") << true << QStringLiteral("Create Tollibar Database");
    }
    void chosenFileReplacesServerOption()
    {
        QFETCH(bool, create);
        QFETCH(QString, title);
        useServerOption();
        // An older version may have left the password in the settings file.
        appSettings().setValue(kPasswordKey, QStringLiteral("legacy-secret"));
        const QString path = m_dir->filePath(QStringLiteral("chosen.tdb"));
        ScriptedDialogService *dialogs = installScriptedDialogs();
        // Queued before the call, because the dialog takes its answer while the helper is running.
        dialogs->fileAnswers << path;

        const QString result = create ? KDDBHelper::createDatabaseFile() : KDDBHelper::selectDatabaseFile();

        QCOMPARE(result, path);
        QCOMPARE(dialogs->fileDialogTitles, QStringList{title});
        QSettings settings = appSettings();
        QCOMPARE(settings.value(QStringLiteral("prefDBDatabaseSelection")).toInt(), 0);
        // An absent key and an empty value both read as empty text, so either way of clearing the
        // server address passes.
        QCOMPARE(settings.value(QStringLiteral("prefDBServerAddress")).toString(), QString());
        QCOMPARE(settings.value(QStringLiteral("prefDBDatabaseName")).toString(), path);
        QCOMPARE(settings.value(QStringLiteral("prefDBLoginUser")).toString(), QString());
        // Stricter than for the other settings: the key itself must be gone, not merely hold an
        // empty value.
        QVERIFY(!settings.contains(kPasswordKey));
        // A null string means that there is no entry; an empty password left in the store would be
        // empty but not null, and would fail.
        QVERIFY(SecretStore::instance()->read(kPasswordKey).isNull());
        // Choosing only records the file; creating also builds it.
        QCOMPARE(QFileInfo::exists(path), create);
    }

    void createdFileHoldsTablesAndBuiltInRows()
    {
        const QString path = m_dir->filePath(QStringLiteral("new.tdb"));
        installScriptedDialogs()->fileAnswers << path;
        QCOMPARE(KDDBHelper::createDatabaseFile(), path);

        // The false keeps Qt from opening the connection here. The test reads through the
        // connection that creation left behind, and if that one were closed, rows() would return
        // its error entry.
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("SETUP"), false);
        QCOMPARE(rows(db, QStringLiteral("SELECT value FROM aiconfig WHERE ckey = 'database.tables.version'")),
                 QStringList{QStringLiteral("7")});
        // The new file must be readable and writable for its owner alone.
        QCOMPARE(FileRights::of(path), FileRights::ownerOnlyFile);
        QCOMPARE(rows(db, QStringLiteral("SELECT id, uid FROM aiprojects ORDER BY id")),
                 (QStringList{QStringLiteral("-1|GLOBAL INBOX"), QStringLiteral("65534|GLOBAL COMPLETED"),
                              QStringLiteral("65535|GLOBAL DELETED")}));
    }

    void creatingOverAnExistingDatabaseKeepsItsRows()
    {
        const QString path = m_dir->filePath(QStringLiteral("kept.tdb"));
        const QString projects = QStringLiteral("SELECT uid, name FROM aiprojects ORDER BY uid");
        QVERIFY(PreferencesDBHandlerLocal().createDatabaseWithPath(path));
        QStringList before;
        {
            // The scope lets go of the handle and its queries before the second creation sets up
            // the SETUP connection again.
            QSqlDatabase db = QSqlDatabase::database(QStringLiteral("SETUP"), false);
            // One built-in row is removed and one own row added, so the list before holds GLOBAL
            // COMPLETED, GLOBAL INBOX and P1. A second creation that refilled the built-in rows
            // would bring GLOBAL DELETED back, and one that started afresh would lose P1.
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("DELETE FROM aiprojects WHERE id = 65535")));
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("INSERT INTO aiprojects (uid, name) VALUES ('P1', 'Mine')")));
            before = rows(db, projects);
        }

        QVERIFY(PreferencesDBHandlerLocal().createDatabaseWithPath(path));

        // The connection is looked up anew, since the second creation may have replaced it.
        QCOMPARE(rows(QSqlDatabase::database(QStringLiteral("SETUP"), false), projects), before);
    }

    void creatingOverAFileThatIsNoDatabaseLeavesIt_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The contents come ever closer to a real database: plain text, a single byte, and the
        // first 13 characters of the 16-byte string that opens every SQLite file.
        QTest::newRow("letter") << QByteArray("Dear Sir or Madam,\nthis is no database.\n");
        QTest::newRow("one byte") << QByteArray("x");
        QTest::newRow("header cut short") << QByteArray("SQLite format");
    }
    void creatingOverAFileThatIsNoDatabaseLeavesIt()
    {
        QFETCH(QByteArray, content);
        const QString path = m_dir->filePath(QStringLiteral("letter.tdb"));
        QVERIFY(writeFile(path, content));

        QVERIFY(!PreferencesDBHandlerLocal().createDatabaseWithPath(path));
        // None of the contents is empty, so this also fails if the file was deleted or truncated.
        QCOMPARE(fileBytes(path), content);
    }

    // --- backups ---

    void backupIsNamedByItsTimeAndCopiesTheFile()
    {
        const QString source = makeSourceFile();
        // A copy of the user's tasks is for the user alone, whatever the
        // rights of the database.
        QVERIFY(QFile::setPermissions(source, FileRights::ownerOnlyFile | QFile::ReadGroup | QFile::ReadOther));
        appSettings().setValue(QStringLiteral("prefBackupPath"), m_dir->path() + QStringLiteral("/backups"));
        // The folder has to exist beforehand, because a configured folder that is missing makes
        // the backup go to the default one.
        QDir().mkpath(m_dir->path() + QStringLiteral("/backups"));

        QVERIFY(KDDBHelper::backupDatabase());

        const QStringList backups = backupsIn(m_dir->path() + QStringLiteral("/backups"));
        QCOMPARE(backups.size(), 1);
        // Kept in UTC, whatever the interface language; shown in the language of the day.
        const QString stored = appSettings().value(QStringLiteral("lastBackup")).toString();
        QVERIFY2(stored.endsWith(QLatin1Char('Z')), qPrintable(stored));
        // Turns the stored UTC text back into a moment, from which the expected file name can be
        // built.
        const QDateTime lastBackup = LocaleHelper::momentOfStoredText(stored);
        QVERIFY(lastBackup.isValid());
        // The name and the setting must come from one reading of the clock. Two readings could
        // fall on either side of a full second, and then the setting would name a file that does
        // not exist.
        QCOMPARE(backups.first(), backupName(lastBackup));
        const QString backup = m_dir->path() + QStringLiteral("/backups/") + backups.first();
        QCOMPARE(fileBytes(backup), fileBytes(source));
        QCOMPARE(FileRights::of(backup), FileRights::ownerOnlyFile);
        // Listing hidden files as well shows that the copy left no temporary file beside the
        // backup.
        QCOMPARE(QDir(m_dir->path() + QStringLiteral("/backups")).entryList(QDir::Files | QDir::Hidden),
                 backups);
    }

    void secondBackupInTheSameSecondFails()
    {
        // No backup path is set, so both attempts go to the default folder.
        const QString source = makeSourceFile("first state");
        QVERIFY(KDDBHelper::backupDatabase());
        const QString firstLastBackup = appSettings().value(QStringLiteral("lastBackup")).toString();
        const QDateTime first = LocaleHelper::momentOfStoredText(firstLastBackup);
        // Whatever second the next backup falls in already has its file.
        for (int s = 1; s <= 60; ++s)
            QVERIFY(writeFile(defaultBackupFolder() + QLatin1Char('/') + backupName(first.addSecs(s)), "later"));
        // The source changes between the two attempts, so a first backup that was overwritten
        // would show the wrong content below.
        QVERIFY(writeFile(source, "second state"));

        // The real backup holds the first second and the files above hold the next 60, so the
        // attempt meets a taken name as long as it comes within a minute. It must fail rather than
        // overwrite that file.
        QVERIFY(!KDDBHelper::backupDatabase());

        // A failed backup must not move the time of the last good one.
        QCOMPARE(appSettings().value(QStringLiteral("lastBackup")).toString(), firstLastBackup);
        QCOMPARE(fileBytes(defaultBackupFolder() + QLatin1Char('/') + backupName(first)), QByteArray("first state"));
    }

    void backupFolderFallsBackToDefault_data()
    {
        QTest::addColumn<QString>("configured"); // "none", "empty", "deleted" or "file"
        QTest::newRow("not set") << "none";
        QTest::newRow("empty") << "empty";
        QTest::newRow("deleted folder") << "deleted";
        QTest::newRow("a file, not a folder") << "file";
    }
    void backupFolderFallsBackToDefault()
    {
        QFETCH(QString, configured);
        makeSourceFile();
        // Stays empty for "none" and "empty". These differ only in whether the key is written
        // below: absent in the one case, present without a value in the other.
        QString folder;
        if (configured == QLatin1String("deleted"))
            folder = m_dir->filePath(QStringLiteral("gone"));
        if (configured == QLatin1String("file")) {
            // The path exists but cannot hold files, so a mere check for existence would not be
            // enough to choose it.
            folder = m_dir->filePath(QStringLiteral("plain-file"));
            QVERIFY(writeFile(folder, "x"));
        }
        if (configured != QLatin1String("none"))
            appSettings().setValue(QStringLiteral("prefBackupPath"), folder);

        QVERIFY(KDDBHelper::backupDatabase());

        QCOMPARE(backupsIn(defaultBackupFolder()).size(), 1);
        // The call had to create both folders, as init() removed them, and each must be open to
        // its owner alone.
        QCOMPARE(FileRights::of(documentsFolder()), FileRights::ownerOnlyFolder);
        QCOMPARE(FileRights::of(defaultBackupFolder()), FileRights::ownerOnlyFolder);
        // The fallback serves this one backup; the configured path stays as the user set it.
        if (configured != QLatin1String("none"))
            QCOMPARE(appSettings().value(QStringLiteral("prefBackupPath")).toString(), folder);
    }

    void backupWithoutADatabaseFileFails_data()
    {
        QTest::addColumn<bool>("serverOption");
        QTest::newRow("no file") << false;
        QTest::newRow("server option") << true;
    }
    void backupWithoutADatabaseFileFails()
    {
        QFETCH(bool, serverOption);
        // Without the server option there is neither a setting nor a file at the default path, so
        // there is nothing to copy. With it, a copy of the default file would look like a backup
        // while leaving out the user's real tasks.
        if (serverOption) {
            useServerOption();
            // A default file exists, but it is not the database in use.
            QDir().mkpath(documentsFolder());
            QVERIFY(writeFile(defaultDatabaseFile(), "x"));
        }
        QVERIFY(!KDDBHelper::backupDatabase());
        // The key must not appear at all, or the program could show a backup that never took
        // place.
        QVERIFY(!appSettings().contains(QStringLiteral("lastBackup")));
        QVERIFY(backupsIn(defaultBackupFolder()).isEmpty());
    }

    // --- template language ---

    void templateLanguageFromSetting_data()
    {
        QTest::addColumn<int>("appLanguage");
        QTest::addColumn<QString>("expected");
        // The stored numbers 1, 2 and 3 stand for English, German and French, and numbers outside
        // the known ones give English. The value 0 is left to the next test, since its result
        // depends on the system.
        QTest::newRow("English") << 1 << "en";
        QTest::newRow("German") << 2 << "de";
        QTest::newRow("French") << 3 << "fr";
        QTest::newRow("unknown 4") << 4 << "en";
        QTest::newRow("unknown -1") << -1 << "en";
    }
    void templateLanguageFromSetting()
    {
        QFETCH(int, appLanguage);
        QFETCH(QString, expected);
        appSettings().setValue(QStringLiteral("appLanguage"), appLanguage);
        QCOMPARE(KDDBHelper::currentTemplateLanguage(), expected);
    }

    // The system language is read once per process, so each row runs a
    // child of this program under its own locale.
    void templateLanguageFollowsTheSystem_data()
    {
        QTest::addColumn<QString>("locale");
        // An invalid variant leaves the key out of the settings, which is not the same as storing
        // 0; both have to follow the system.
        QTest::addColumn<QVariant>("appLanguage"); // invalid: not set
        QTest::addColumn<QString>("expected");
        QTest::newRow("German system") << "de_DE.UTF-8" << QVariant(0) << "de";
        QTest::newRow("Swiss German system") << "de_CH.UTF-8" << QVariant(0) << "de";
        QTest::newRow("French system") << "fr_FR.UTF-8" << QVariant(0) << "fr";
        // The system language counts only if there are templates for it; Spanish and the C locale
        // end up with English.
        QTest::newRow("Spanish system") << "es_ES.UTF-8" << QVariant(0) << "en";
        QTest::newRow("C locale") << "C.UTF-8" << QVariant(0) << "en";
        QTest::newRow("German system, setting absent") << "de_DE.UTF-8" << QVariant() << "de";
        // An explicit choice wins over the locale of the system.
        QTest::newRow("German system, English chosen") << "de_DE.UTF-8" << QVariant(1) << "en";
    }
    void templateLanguageFollowsTheSystem()
    {
        QFETCH(QString, locale);
        QFETCH(QVariant, appLanguage);
        QFETCH(QString, expected);
        // The child reads the settings from storage. The temporary QSettings object writes its
        // change out when it is destroyed at the end of the statement, before the child starts.
        if (appLanguage.isValid())
            appSettings().setValue(QStringLiteral("appLanguage"), appLanguage);

        QProcess child;
        // Starts from a copy of the parent's environment, so the child keeps the same home folder
        // and with it the same settings.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL overrides LANG and the single LC_ variables, so a locale set on the machine
        // running the test does not show through.
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("LANG"), locale);
        environment.insert(QString::fromLatin1(kPrintLanguageVariable), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        // The wait has to succeed first; before that, the exit code and the output say nothing
        // about the run.
        QVERIFY2(child.waitForFinished(), qPrintable(child.errorString()));
        QCOMPARE(child.exitCode(), 0);
        // Trimming removes the line end that the child prints after the language.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), expected);
    }

    // --- note text ---

    void textToHTML_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("ampersand") << "Tom & Jerry" << "Tom &amp; Jerry";
        QTest::newRow("angle brackets") << "<b>bold</b>" << "&lt;b&gt;bold&lt;/b&gt;";
        // Every line break becomes a tag, the last one included.
        QTest::newRow("line breaks") << "one\ntwo\n" << "one<br />two<br />";
        // The ampersand has to be replaced before the angle brackets. The other way round, "<"
        // would first become "&lt;" and then "&amp;lt;", and the reader would see the entity
        // instead of the sign.
        QTest::newRow("entity-like text escaped once") << "&lt; & <" << "&amp;lt; &amp; &lt;";
        QTest::newRow("all together") << "a < b & c\nd" << "a &lt; b &amp; c<br />d";
        QTest::newRow("quotes kept") << "say \"hi\" it's" << "say \"hi\" it's";
    }
    void textToHTML()
    {
        QFETCH(QString, text);
        QFETCH(QString, html);
        QCOMPARE(KDDBHelper::textToHTML(text), html);
    }

    void flattenHTML_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("removeLineBreaks");
        QTest::addColumn<QString>("text");
        // Without line-break removal the paragraphs are parted by one newline, and with it by one
        // space, so the words do not run together.
        const QString twoParagraphs = QStringLiteral("<html><body><p>First part</p><p>Second part</p></body></html>");
        QTest::newRow("paragraphs kept") << twoParagraphs << false << "First part\nSecond part";
        QTest::newRow("paragraphs joined") << twoParagraphs << true << "First part Second part";
        QTest::newRow("br joined") << "one<br/>two" << true << "one two";
        QTest::newRow("br kept") << "one<br/>two" << false << "one\ntwo";
        QTest::newRow("entities decoded") << "<p>a &lt; b &amp;&amp; c</p>" << false << "a < b && c";
        // The breaks inside the paragraph turn into spaces first and are then trimmed off along
        // with the others.
        QTest::newRow("outer space trimmed") << "<p>  <br/>middle<br/>  </p>" << true << "middle";
        QTest::newRow("empty") << "" << true << "";
    }
    void flattenHTML()
    {
        QFETCH(QString, html);
        QFETCH(bool, removeLineBreaks);
        QFETCH(QString, text);
        QCOMPARE(KDDBHelper::flattenHTML(html, removeLineBreaks), text);
    }

    // Plain notes take a short cut; each must read as the rich-text reader
    // reads it.
    void plainNotesReadAsTheRichTextReaderReadsThem_data()
    {
        QTest::addColumn<QString>("note");
        QTest::newRow("sentence") << "Notes for item 5. Follow up on point 3 with the team.";
        QTest::newRow("double spaces") << "one.  Two   three";
        QTest::newRow("outer spaces") << "   padded   ";
        // Nothing but spaces must come out as empty text.
        QTest::newRow("only spaces") << "    ";
        QTest::newRow("quotes and signs") << "say \"hi\" it's 100% #1; a/b\\c @x ~y";
        QTest::newRow("accents and symbols") << QString::fromUtf8("Grüße, café, 5 € and ½");
        QTest::newRow("emoji") << QString::fromUtf8("done \U0001F600 ok");
        // The mark joins the space before it into one visible character, so this space is not an
        // ordinary one to collapse or trim.
        QTest::newRow("combining mark after space") << QString::fromUtf8("a \u0301b");
        QTest::newRow("tab") << "a\tb";
        // Mixes a bare line feed with a carriage return and line feed pair; in HTML both are mere
        // white space, not a line break.
        QTest::newRow("line break") << "a\nb\r\nc";
        QTest::newRow("lines of a mail") << "\r\nDear Ann,\r\n\r\n  the offer\tstands.\n\n\rBye\r\n";
        QTest::newRow("lone carriage returns") << "a\r\rb\r";
        QTest::newRow("no-break space") << QString::fromUtf8("a\u00a0 b");
        QTest::newRow("line separator") << QString::fromUtf8("a\u2028b");
        QTest::newRow("zero width space") << QString::fromUtf8("a\u200bb");
        QTest::newRow("object replacement") << QString::fromUtf8("a\ufffcb");
        // This and the following rows hold characters with a meaning in HTML, where handling the
        // note as plain text could give a different result from the reader.
        QTest::newRow("entity") << "a &amp; b";
        QTest::newRow("tag") << "a <b>c</b>";
        QTest::newRow("comment start") << "<!-- hidden";
        QTest::newRow("greater than") << "a > b";
        // A seeded mix of everything above.
        const QVector<uint> alphabet = QString::fromUtf8(" aZ09.,;:!?'\"()-#%@€üé\t\n\r\u00a0\u200b\u0301\U0001F600<>&").toUcs4();
        // A fixed seed and a generator written out here give the same 300 notes in every run, so a
        // failing "mix 57" can be run again by name. The unsigned type makes the overflow wrap in
        // a defined way. The seed runs on from row to row, so a change to the alphabet or the
        // lengths changes the later notes too.
        quint32 seed = 20240501;
        for (int i = 0; i < 300; ++i) {
            QVector<uint> picked;
            // Lengths run from 0 to 23 and start over, so rows 0, 24, 48 and so on test the empty
            // note.
            for (int j = 0; j < i % 24; ++j) {
                seed = seed * 1103515245u + 12345u;
                // The low bits of such a generator repeat after a short cycle, so the upper 16 are
                // used. The alphabet is held as whole code points, which keeps the emoji from
                // being picked as half a surrogate pair.
                picked << alphabet.at(int((seed >> 16) % uint(alphabet.size())));
            }
            QTest::addRow("mix %d", i) << QString::fromUcs4(picked.constData(), picked.size());
        }
    }
    void plainNotesReadAsTheRichTextReaderReadsThem()
    {
        QFETCH(QString, note);
        for (const bool removeLineBreaks : {false, true}) {
            // Qt's own rich-text reader supplies the expected text, so the rows need no results
            // written by hand.
            QTextDocument document;
            document.setHtml(note);
            QString expected = document.toPlainText();
            if (removeLineBreaks) {
                // A newline becomes a space while a carriage return just disappears, so a pair of
                // the two leaves one space and not two.
                expected.replace(QLatin1Char('\n'), QLatin1Char(' '));
                expected.remove(QLatin1Char('\r'));
            }
            // flattenHTML() trims its result in both modes, so the reader's text is trimmed as
            // well before comparing.
            QCOMPARE(KDDBHelper::flattenHTML(note, removeLineBreaks), expected.trimmed());
        }
    }

    void plainNoteSurvivesTheRoundTrip()
    {
        // The note has single spaces and none at its ends or beside its line breaks. HTML
        // collapses runs of white space, so a note with double spaces would not come back
        // unchanged.
        const QString note = QStringLiteral("Call Smith & Sons <urgent>\nabout \"the offer\"\nThanks");
        QCOMPARE(KDDBHelper::flattenHTML(KDDBHelper::textToHTML(note), false), note);
    }

    // --- web-link attachment ---

    // The link reaches the cloud: its change-log row comes with its
    // push-queue row.
    void webLinkBecomesAttachmentWithChangeLog_data() { addEngineRows(); }
    void webLinkBecomesAttachmentWithChangeLog()
    {
        QFETCH(QString, engine);
        // addWebAttachmentToUID() takes no database argument and finds its connection by name, so
        // the test database has to be opened as MASTER.
        QSqlDatabase db = TestDatabase::openEmpty(engine, QStringLiteral("MASTER"));
        QVERIFY(DBHandler().createSQLiteTablesOnConnection(db));
        // The quotes, the bracket and the dashes would break or change a statement with the link
        // pasted into its text; bound as a value, the link comes back unchanged. It holds no bar,
        // so splitting the row below is unambiguous.
        const QString url = QStringLiteral("https://example.org/?q=it's&x='1');--");

        QVERIFY(KDDBHelper::addWebAttachmentToUID(url, QStringLiteral("TASK-1")));

        const QStringList attachments =
            rows(db, QStringLiteral("SELECT uid, itemuid, link, att_type FROM aiattachments"));
        QCOMPARE(attachments.size(), 1);
        // The uid is made up during the call and cannot be known beforehand. It is checked for not
        // being empty and then used to match the row in the log and the one in the queue.
        const QStringList fields = attachments.first().split(QLatin1Char('|'));
        QVERIFY(!fields.at(0).isEmpty());
        QCOMPARE(attachments.first(), fields.at(0) + QStringLiteral("|TASK-1|") + url + QStringLiteral("|URL"));
        QCOMPARE(rows(db, QStringLiteral("SELECT uid, changetype, tablename FROM aisynclog")),
                 QStringList{fields.at(0) + QStringLiteral("|INSERT|aiattachments")});
        QCOMPARE(rows(db, QStringLiteral("SELECT uid, action, tablename FROM aisyncdispatch")),
                 QStringList{fields.at(0) + QStringLiteral("|INSERT|aiattachments")});
        // Without its queue row the link is not kept either.
        QVERIFY(KDDBHelper::runSQLOnDatabase(QStringLiteral("drop table aisyncdispatch"), db));
        // With the queue table gone the call must fail and undo its other inserts as well: the
        // attachment of TASK-1 and its single log row stay the only ones.
        QVERIFY(!KDDBHelper::addWebAttachmentToUID(url, QStringLiteral("TASK-2")));
        QCOMPARE(rows(db, QStringLiteral("SELECT itemuid FROM aiattachments")), QStringList{"TASK-1"});
        QCOMPARE(rows(db, QStringLiteral("SELECT count(*) FROM aisynclog")), QStringList{"1"});
    }
};

// A child run only prints the template language under its own locale.
int main(int argc, char *argv[])
{
    // Checked before any test is set up, because the parent compares the child's whole output and
    // one line of test report would spoil it.
    if (qEnvironmentVariableIsSet(kPrintLanguageVariable)) {
        QCoreApplication app(argc, argv);
        std::printf("%s\n", qPrintable(KDDBHelper::currentTemplateLanguage()));
        return 0;
    }
    // The tests use QTextDocument, whose fonts need a GUI application; the child above manages
    // with QCoreApplication.
    QApplication app(argc, argv);
    TestDbFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dbfiles.moc"
