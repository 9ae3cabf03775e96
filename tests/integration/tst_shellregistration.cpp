// The document type and URL scheme registered with the shell: the values
// and their order, an extension another program owns, a moved program,
// failures; and the desktop's own files as the desktop's tools read them.

#include "integration/kdwinsupport.h"
#include "integration/shellregistrationjob.h"
#include "platform/recordingshellregistrar.h"
#include "platform/scripteddialogservice.h"
#include "platform/xdgshellregistrar.h"

#include <QtTest>

#include <sys/stat.h>

namespace {

using Write = RecordingShellRegistrar::Write;

// This path is only written into the registration. The one test that launches the program builds a
// script for it.
const QString kExe = QStringLiteral("/opt/tollibar/bin/tollibar");

// Quotes inside the text are left unescaped. execLineQuotesTheProgram feeds such a path in this
// way and expects execLine to find the program's name whole.
QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The first call accounts for five values and the second for four; the counts and slices in the
// tests below rely on that split. The third writes none and adds an atom instead.
void registerAsTheProgramDoes(KDWinSupport &support)
{
    support.registerFileType(QStringLiteral("Tollibar.Document"), QStringLiteral("Tollibar Database Document"),
                             QStringLiteral(".tdb"), 0, false, KDWinSupport::Open);
    support.registerURLProtocol(QStringLiteral("tollibar"), QStringLiteral("URL:Tollibar Protocol Handler"), 0, false,
                                KDWinSupport::Open);
    support.enableDDEService();
}

// Order matters, since tests cut this list by index. Entries 0 to 4 come from registerFileType,
// with the extension's own keys at 3 and 4, and 5 to 8 from registerURLProtocol. NullFile and URL
// Protocol are value names whose data is empty; in the Windows registry their presence is what
// counts.
QVector<Write> nineValues(const QString &exe)
{
    const QString icon = quoted(exe) + QStringLiteral(",0");
    // The quotes around %1 keep a document path with blanks together as one argument.
    const QString open = quoted(exe) + QStringLiteral(" \"%1\"");
    return {{"Tollibar.Document", "", "Tollibar Database Document"},
            {"Tollibar.Document\\DefaultIcon", "", icon},
            {"Tollibar.Document\\shell\\Open\\command", "", open},
            {".tdb", "", "Tollibar.Document"},
            {".tdb\\ShellNew", "NullFile", ""},
            {"tollibar", "", "URL:Tollibar Protocol Handler"},
            {"tollibar", "URL Protocol", ""},
            {"tollibar\\DefaultIcon", "", icon},
            {"tollibar\\shell\\Open\\command", "", open}};
}

struct Run
{
    // Stays -1 when the program does not start, runs past the time limit or crashes, so a
    // comparison with 0 covers those cases too.
    int exitCode = -1;
    QString output;
};

// Blocks until the program ends, for at most 30 seconds. A desktop name goes into the child's
// environment alone, so the test process and later runs do not see it.
Run run(const QString &program, const QStringList &arguments, const QString &desktop = QString())
{
    QProcess process;
    if (!desktop.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), desktop);
        process.setProcessEnvironment(environment);
    }
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(30000))
        return result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()).trimmed();
    return result;
}

// A missing file reads as empty text, which lets desktopToolsFindTheProgram poll for a record that
// is not written yet.
QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Creates the folders on the way. A failed open marks the test as failed but returns from this
// function alone, and the caller carries on. The file is closed on return, so tools started
// afterwards read the full content.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}

Q_DECLARE_METATYPE(QVector<Write>)

class TestShellRegistration : public QObject
{
    Q_OBJECT

private:
    // KDWinSupport reaches the registrar through the global instance, so this must come before any
    // registering call. The returned pointer is for setting up failures and reading the writes
    // until cleanup resets the instance.
    RecordingShellRegistrar *recording()
    {
        auto *registrar = new RecordingShellRegistrar;
        ShellRegistrar::setInstance(registrar);
        return registrar;
    }

    ScriptedDialogService *m_dialogs = nullptr;

private slots:
    void init()
    {
        m_dialogs = new ScriptedDialogService;
        DialogService::setInstance(m_dialogs);
    }

    void cleanup()
    {
        ShellRegistrar::setInstance(nullptr);
        DialogService::setInstance(nullptr);
    }

    void cleanProfileGetsTheNineValuesInOrder()
    {
        RecordingShellRegistrar *registrar = recording();
        KDWinSupport support;
        support.setExecutablePath(kExe);
        registerAsTheProgramDoes(support);
        QCOMPARE(registrar->writes, nineValues(kExe));
        QVERIFY(m_dialogs->shownMessages.isEmpty());
    }

    void extensionOwnerDecidesItsKeys_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<bool>("written");
        QTest::newRow("nobody") << QString() << true;
        QTest::newRow("ourselves") << QStringLiteral("Tollibar.Document") << true;
        QTest::newRow("another program") << QStringLiteral("Other.Database") << false;
    }

    void extensionOwnerDecidesItsKeys()
    {
        QFETCH(QString, owner);
        QFETCH(bool, written);
        RecordingShellRegistrar *registrar = recording();
        registrar->classDefaults.insert(QStringLiteral(".tdb"), owner);
        KDWinSupport support;
        support.setExecutablePath(kExe);
        registerAsTheProgramDoes(support);
        QVector<Write> expected = nineValues(kExe);
        // Takes out entries 3 and 4, the two .tdb keys; the document type and the scheme are
        // written all the same, seven values in all.
        if (!written)
            expected.remove(3, 2);
        QCOMPARE(registrar->writes, expected);
        QVERIFY(m_dialogs->shownMessages.isEmpty());
    }

    void movedProgramRewritesIconAndCommand()
    {
        RecordingShellRegistrar *registrar = recording();
        KDWinSupport before;
        before.setExecutablePath(kExe);
        registerAsTheProgramDoes(before);
        // Cleared so that the comparison sees the second run alone. It writes all nine values
        // again, not just the icons and commands.
        registrar->writes.clear();
        KDWinSupport after;
        after.setExecutablePath(QStringLiteral("/home/me/Apps/tollibar"));
        registerAsTheProgramDoes(after);
        QCOMPARE(registrar->writes, nineValues(QStringLiteral("/home/me/Apps/tollibar")));
    }

    // A failed write ends its own call with one warning; the next call runs.
    void failureStopsItsCall_data()
    {
        QTest::addColumn<QString>("failingKey");
        QTest::addColumn<bool>("keyFails");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("writes");
        // Both rows end at 5 writes by different routes. Here the file type call stops after its
        // first value and the scheme adds its 4. In the next row the file type writes all 5 and
        // the scheme fails at its first value.
        QTest::newRow("key of the icon") << QStringLiteral("Tollibar.Document\\DefaultIcon") << true
                                         << QStringLiteral("Access is denied.") << 1 + 4;
        QTest::newRow("value of the scheme")
            << QStringLiteral("tollibar") << false
            << QStringLiteral("registration database update failed for key 'Software\\Classes\\tollibar'.") << 5;
    }

    void failureStopsItsCall()
    {
        QFETCH(QString, failingKey);
        QFETCH(bool, keyFails);
        QFETCH(QString, text);
        QFETCH(int, writes);
        RecordingShellRegistrar *registrar = recording();
        (keyFails ? registrar->failingKeys : registrar->failingValues) << failingKey;
        KDWinSupport support;
        support.setExecutablePath(kExe);
        registerAsTheProgramDoes(support);
        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().windowTitle, QStringLiteral("Error in setting Registry values"));
        QCOMPARE(m_dialogs->shownMessages.first().text, text);
        QCOMPARE(registrar->writes.size(), writes);
    }

    void commandSetWithDdeKeys()
    {
        RecordingShellRegistrar *registrar = recording();
        KDWinSupport support;
        support.setExecutablePath(kExe);
        // Icon index 2 ends up in the icon value, and the DDE flag adds three ddeexec keys to
        // every command. That makes 2 values for the type, 4 for each of the 3 commands and 2 for
        // the extension, 16 in all.
        support.registerFileType(QStringLiteral("Doc"), QStringLiteral("A document"), QStringLiteral(".doc1"), 2,
                                 true, KDWinSupport::Open | KDWinSupport::New | KDWinSupport::Print);
        QStringList keys;
        // The value name is dropped here, so the NullFile entry shows up as .doc1\ShellNew with
        // nothing after the equals sign.
        for (const Write &write : registrar->writes)
            keys << write.key + QLatin1Char('=') + write.data;
        const QString exe = quoted(kExe);
        const QString atom = support.appAtomName();
        QCOMPARE(keys, (QStringList{"Doc=A document", "Doc\\DefaultIcon=" + exe + ",2",
                                    "Doc\\shell\\Open\\command=" + exe + " \"%1\"",
                                    "Doc\\shell\\Open\\ddeexec=[open(\"%1\")]",
                                    "Doc\\shell\\Open\\ddeexec\\application=" + atom, "Doc\\shell\\Open\\ddeexec\\topic=",
                                    "Doc\\shell\\New\\command=" + exe + " -new \"%1\"",
                                    "Doc\\shell\\New\\ddeexec=[new(\"%1\")]",
                                    "Doc\\shell\\New\\ddeexec\\application=" + atom, "Doc\\shell\\New\\ddeexec\\topic=",
                                    "Doc\\shell\\Print\\command=" + exe + " -print \"%1\"",
                                    "Doc\\shell\\Print\\ddeexec=[print(\"%1\")]",
                                    "Doc\\shell\\Print\\ddeexec\\application=" + atom,
                                    "Doc\\shell\\Print\\ddeexec\\topic=", ".doc1=Doc", ".doc1\\ShellNew="}));
    }

    void ddeAtomsAreAddedOnce()
    {
        RecordingShellRegistrar *registrar = recording();
        KDWinSupport support;
        support.enableDDEService();
        support.enableDDEService();
        QCOMPARE(registrar->atoms, QStringList{QStringLiteral("tst_shellregistration")});
    }

    // Reserved characters are quoted and escaped by the desktop entry
    // rules, then escaped once more as a string value.
    void execLineQuotesTheProgram_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/tollibar" << "/usr/bin/tollibar %u";
        QTest::newRow("blank") << "/opt/my apps/tollibar" << "\"/opt/my apps/tollibar\" %u";
        // Each quote or dollar sign gets one backslash from the quoting rule, and the string rule
        // doubles it, so two backslashes stand before it in the file. The apostrophe needs the
        // surrounding quotes but no backslash.
        QTest::newRow("quote and dollar") << "/opt/it's \"$HOME\"/t" << "\"/opt/it's \\\\\"\\\\$HOME\\\\\"/t\" %u";
        // A backslash in the path becomes two by quoting and four by the string rule.
        QTest::newRow("backquote and backslash") << "/opt/a`b\\c" << "\"/opt/a\\\\`b\\\\\\\\c\" %u";
        // A percent sign starts a field code in an Exec line, so a literal one is doubled; it
        // calls for no quotes.
        QTest::newRow("percent") << "/opt/100%/t" << "/opt/100%%/t %u";
    }

    void execLineQuotesTheProgram()
    {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        QCOMPARE(XdgShellRegistrar::execLine(quoted(program) + QStringLiteral(" \"%1\"")), exec);
    }

    // The program's files, as xdg-mime, desktop-file-validate and gio read
    // them; the program path is a recording script in an awkward folder.
    void desktopToolsFindTheProgram()
    {
        for (const char *tool : {"xdg-mime", "desktop-file-validate", "update-mime-database", "gio"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                QSKIP("the desktop's tools are not installed");
        }
        QTemporaryDir root;
        // The folder name holds a blank, an apostrophe, quotes, a dollar sign and backquotes, so
        // the launch below succeeds only if a real reader can undo the escaping of the Exec line.
        const QString folder = root.filePath(QStringLiteral("my apps/it's \"$HOME\" `x`"));
        const QString script = folder + QStringLiteral("/tollibar");
        // Kept outside the awkward folder, because the script puts this path between single
        // quotes, which an apostrophe would end.
        const QString record = root.filePath(QStringLiteral("arguments"));
        writeFile(script, QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n")
                              .arg(record).toUtf8());
        // writeFile gives no execute permission, and without it the launch would fail.
        QFile::setPermissions(script, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        auto *registrar = new XdgShellRegistrar;
        ShellRegistrar::setInstance(registrar);
        KDWinSupport support;
        support.setExecutablePath(script);
        registerAsTheProgramDoes(support);
        QVERIFY(m_dialogs->shownMessages.isEmpty());

        QCOMPARE(run("xdg-mime", {"query", "default", "x-scheme-handler/tollibar"}).output,
                 QStringLiteral("tollibar.desktop"));
        const QString document = root.filePath(QStringLiteral("list.tdb"));
        // The content starts like an SQLite database, so our type has to come from the .tdb
        // pattern.
        writeFile(document, "SQLite format 3");
        // Without a desktop, xdg-mime asks file(1), which knows no patterns.
        QCOMPARE(run("xdg-mime", {"query", "filetype", document}, QStringLiteral("GNOME")).output,
                 QStringLiteral("application/x-tollibar-document"));
        const Run validated = run("desktop-file-validate", {registrar->desktopFilePath()});
        QVERIFY2(validated.exitCode == 0 && validated.output.isEmpty(), qPrintable(validated.output));

        const QString link = QStringLiteral("tollibar:///add?name=Milk");
        QCOMPARE(run("gio", {"launch", registrar->desktopFilePath(), link}).exitCode, 0);
        // gio may return before the script has written its record, so this polls for up to 10
        // seconds. One line holding the whole link proves that it arrived as a single argument.
        QTRY_COMPARE_WITH_TIMEOUT(readAll(record), link + QLatin1Char('\n'), 10000);
    }

    // Another program's default and every other line stay; a later start
    // writes no file.
    void secondStartWritesNothingAndKeepsOtherDefaults()
    {
        XdgShellRegistrar probe;
        const QString defaults = probe.defaultsPath();
        // The scheme already has another program's default, while the document type has none, so
        // the registration must leave the first and add the second.
        writeFile(defaults, "[Added Associations]\ntext/plain=editor.desktop;\n\n[Default Applications]\n"
                            "x-scheme-handler/tollibar=other.desktop;\nimage/png=viewer.desktop;\n");
        ShellRegistrar::setInstance(new XdgShellRegistrar);
        KDWinSupport first;
        first.setExecutablePath(kExe);
        registerAsTheProgramDoes(first);
        const QString text = readAll(defaults);
        QVERIFY2(text.contains(QLatin1String("x-scheme-handler/tollibar=other.desktop;\n")), qPrintable(text));
        QVERIFY(!text.contains(QLatin1String("x-scheme-handler/tollibar=tollibar.desktop")));
        QVERIFY(text.contains(QLatin1String("application/x-tollibar-document=tollibar.desktop;\n")));
        QVERIFY(text.startsWith(QLatin1String("[Added Associations]\ntext/plain=editor.desktop;\n")));
        QVERIFY(text.contains(QLatin1String("image/png=viewer.desktop;\n")));

        // An old date on the files makes any later rewrite show up in the modification time, even
        // one with the same content.
        const QDateTime long_ago(QDate(2001, 1, 1), QTime(12, 0), Qt::UTC);
        const QStringList files{probe.desktopFilePath(), probe.mimePackagePath(), defaults};
        for (const QString &path : files) {
            QFile file(path);
            // setFileTime needs an open file, and ReadWrite opens it without emptying it.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(long_ago, QFileDevice::FileModificationTime));
        }
        // Fresh registrar and support objects, as in a new process: whatever stops the writing
        // must come from the files and not from these objects' memory.
        ShellRegistrar::setInstance(new XdgShellRegistrar);
        KDWinSupport second;
        second.setExecutablePath(kExe);
        registerAsTheProgramDoes(second);
        for (const QString &path : files)
            QCOMPARE(QFileInfo(path).lastModified().toUTC(), long_ago);
    }

    // A pattern another type claims keeps it: our type is written without it.
    void patternOfAnotherTypeIsLeftAlone()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
            QSKIP("update-mime-database is not installed");
        XdgShellRegistrar probe;
        const QString data = QFileInfo(probe.desktopFilePath()).absolutePath() + QStringLiteral("/..");
        writeFile(data + QStringLiteral("/mime/packages/other.xml"),
                  "<?xml version=\"1.0\"?>\n<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">"
                  "<mime-type type=\"application/x-other-db\"><glob pattern=\"*.tdb\"/></mime-type></mime-info>\n");
        QCOMPARE(run("update-mime-database", {data + QStringLiteral("/mime")}).exitCode, 0);
        ShellRegistrar::setInstance(new XdgShellRegistrar);
        KDWinSupport support;
        support.setExecutablePath(kExe);
        registerAsTheProgramDoes(support);
        const QString package = readAll(probe.mimePackagePath());
        QVERIFY(package.contains(QLatin1String("application/x-tollibar-document")));
        QVERIFY(!package.contains(QLatin1String("*.tdb")));
        QVERIFY(m_dialogs->shownMessages.isEmpty());
    }

    // A data folder that cannot hold the files: one warning per call, and
    // the program goes on.
    void unwritableDataFolderWarns()
    {
        QTemporaryDir root;
        // A plain file in the folder's place makes creating anything below it fail whatever the
        // permissions are, even for root.
        const QString blocked = root.filePath(QStringLiteral("data"));
        writeFile(blocked, "a file where the folder should be");
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", blocked.toUtf8());
        ShellRegistrar::setInstance(new XdgShellRegistrar);
        KDWinSupport support;
        support.setExecutablePath(kExe);
        registerAsTheProgramDoes(support);
        // Restored before the checks, because a failing QCOMPARE leaves the function and later
        // tests would inherit the blocked folder.
        qputenv("XDG_DATA_HOME", saved);
        // One from the file type and one from the scheme; enableDDEService adds none.
        QCOMPARE(m_dialogs->shownMessages.size(), 2);
        QCOMPARE(m_dialogs->shownMessages.first().windowTitle, QStringLiteral("Error in setting Registry values"));
        QVERIFY(!m_dialogs->shownMessages.first().text.isEmpty());
    }

    // The program's registration on a thread of its own writes what the
    // call on this thread writes, shows nothing from there, and hands its
    // warnings back.
    void registrationOnItsOwnThreadWritesTheSameValues()
    {
        RecordingShellRegistrar *registrar = recording();
        ShellRegistrationJob job;
        job.setExecutablePath(kExe);
        QSignalSpy finished(&job, &ShellRegistrationJob::finished);
        job.start();
        QVERIFY(job.hasStarted());
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().toStringList(), QStringList());
        QCOMPARE(registrar->writes, nineValues(kExe));
        // One commit for the file type and one for the scheme.
        QCOMPARE(registrar->commits, 2);
        QVERIFY(m_dialogs->shownMessages.isEmpty());
    }

    void registrationOnItsOwnThreadHandsBackItsWarnings()
    {
        RecordingShellRegistrar *registrar = recording();
        registrar->failCommit = true;
        ShellRegistrationJob job;
        job.setExecutablePath(kExe);
        QSignalSpy finished(&job, &ShellRegistrationJob::finished);
        job.start();
        QVERIFY(finished.wait());
        QCOMPARE(finished.first().first().toStringList(),
                 QStringList({QStringLiteral("No space left on device."), QStringLiteral("No space left on device.")}));
        QVERIFY(m_dialogs->shownMessages.isEmpty());
        // A second start registers nothing again.
        job.start();
        QCOMPARE(registrar->commits, 2);
    }

    // A program that ends before its first frame still registers: the
    // wait starts nothing twice and gives the warnings itself.
    void waitingForTheRegistrationGivesItsWarnings()
    {
        RecordingShellRegistrar *registrar = recording();
        registrar->failingKeys << QStringLiteral("tollibar");
        ShellRegistrationJob job;
        job.setExecutablePath(kExe);
        // Waiting before start gives no warnings and starts nothing; the writes compared below
        // come from the one start after it.
        QCOMPARE(job.waitForFinished(), QStringList());
        QSignalSpy finished(&job, &ShellRegistrationJob::finished);
        job.start();
        QCOMPARE(job.waitForFinished(), QStringList{QStringLiteral("Access is denied.")});
        QVERIFY(!job.isRunning());
        // The scheme's first key fails, so the five file type values are all that is written.
        QCOMPARE(registrar->writes, nineValues(kExe).mid(0, 5));
        // Gives a queued finished signal the chance to arrive. None may come, since the wait
        // already returned the warnings and they would be reported twice.
        QCoreApplication::processEvents();
        QVERIFY(finished.isEmpty());
    }

    // The desktop's files as the thread leaves them.
    void registrationOnItsOwnThreadWritesTheDesktopFiles()
    {
        // patternOfAnotherTypeIsLeftAlone leaves a foreign claim on the .tdb pattern in the usual
        // data folder, where ours would be left out; this test therefore uses a folder of its own.
        QTemporaryDir root;
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toUtf8());
        auto *registrar = new XdgShellRegistrar;
        ShellRegistrar::setInstance(registrar);
        ShellRegistrationJob job;
        job.setExecutablePath(kExe);
        job.start();
        const QStringList warnings = job.waitForFinished();
        // Read while the variable still points to the test's folder, and before the checks that
        // may leave the function.
        const QString desktopFile = readAll(registrar->desktopFilePath());
        const QString package = readAll(registrar->mimePackagePath());
        qputenv("XDG_DATA_HOME", saved);
        QCOMPARE(warnings, QStringList());
        QVERIFY2(desktopFile.contains(QStringLiteral("MimeType=application/x-tollibar-document;x-scheme-handler/tollibar;")),
                 qPrintable(desktopFile));
        QVERIFY2(package.contains(QStringLiteral("<glob pattern=\"*.tdb\"/>")), qPrintable(package));
    }
};

QTEST_MAIN(TestShellRegistration)
#include "tst_shellregistration.moc"
