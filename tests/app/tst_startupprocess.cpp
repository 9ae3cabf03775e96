// The real program started as a process for a fresh user, under Xvfb: the
// first start, a first start that finds no compiled documents in its cache
// folder, later starts while it runs, a start after it was killed, a
// listener of another user where a start looks for the running instance,
// the shutdown and a database that cannot be opened. The program reports
// its first frame on the standard output when TOLLIBAR_FIRST_FRAME is set.

#include "data/db/dbhandler.h"
#include "platform/temporarycopyfolder.h"

#include <QtTest>

#include "tests/app/mapwatcher.h"
#include "tests/app/programprocess.h"
#include "tests/support/filerights.h"
#include "tests/support/loopbackservices.h"
#include "tests/support/otheruserlistener.h"
#include "tests/support/privatepgserver.h"
#include "tests/support/shippeddocuments.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QTcpServer>

#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Scale 1, so the window geometry is the one of a plain full-HD screen.
const QVariantMap kScaleOne{{"appUIScaleFactorSource", 1}, {"appUIScaleFactor", 0}};

// The user's settings name the database on the server, the password given
// once in the settings file.
void presetServer(const FreshUser &user, const PrivatePgServer &server, const QString &database)
{
    user.preset({{"prefDBDatabaseSelection", 1},
                 {"prefDBServerAddress", QStringLiteral("%1:%2").arg(server.host()).arg(server.port())},
                 {"prefDBDatabaseName", database},
                 {"prefDBLoginUser", server.user()},
                 {"prefDBLoginPassword", server.password()}});
}

QString schemaVersion(const QString &databaseFile)
{
    QString version;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(databaseFile);
        if (db.open())
            version = DBHandler().getConfigValue(db, QStringLiteral("database.tables.version"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    return version;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A database at the user's default place whose Inbox holds three tasks.
bool writeDatabaseWithInboxTasks(const QString &file)
{
    bool ok = QDir().mkpath(QFileInfo(file).absolutePath());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(file);
        DBHandler handler;
        ok = ok && db.open() && handler.createSQLiteTablesOnConnection(db) && handler.preloadTablesOnConnection(db);
        for (const char *name : {"Buy stamps", "Call the plumber", "Draft the talk"}) {
            QSqlQuery insert(db);
            ok = ok && insert.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"));
            insert.addBindValue(QUuid::createUuid().toString());
            insert.addBindValue(QLatin1String(name));
            insert.addBindValue(QStringLiteral("GLOBAL INBOX"));
            ok = ok && insert.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    return ok && QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The files the engine would write into the cache folder for documents of
// the program's own resources, as it names them: the digest of the
// document's resource path.
QStringList ownDocumentsCompiledInto(const QString &cacheFolder)
{
    QSet<QString> own;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.startsWith(QLatin1String(":/qt-project.org/")))
            own << QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex());
    }
    QStringList found;
    for (const QFileInfo &file : QDir(cacheFolder + QStringLiteral("/qmlcache")).entryInfoList(QDir::Files)) {
        if (own.contains(file.baseName()))
            found << file.fileName();
    }
    return found;
}

// What a start writes on the standard error of its own, and all it writes
// there while nobody turns traces on.
QString ownLines()
{
    return QStringLiteral("starting kandrovell main...\n"
                          "INSTANTIATE DATABASE AND OPEN CONNECTION\n"
                          "INSTANTIATE DATABASE AND OPEN CONNECTION.\n");
}

// The moment a probe line "<name> <ms since the epoch>" of the output
// gives; -1 without that line.
qint64 probeMoment(const QString &output, const char *name)
{
    const QRegularExpression line(QStringLiteral("(?:^|\n)%1 (\\d+)").arg(QLatin1String(name)));
    const QRegularExpressionMatch match = line.match(output);
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// A folder in the machine's /tmp, short as socket paths must be; shared
// gives it the rights of /tmp itself.
QString shortFolder(QTemporaryDir &dir, bool shared)
{
    if (!dir.isValid() || (shared && ::chmod(QFile::encodeName(dir.path()).constData(), 01777) != 0))
        return QString();
    return dir.path();
}
}


// One value of a query on the program's database, through the sqlite3 tool.
QString sqliteValue(const QString &databaseFile, const QString &query)
{
    QProcess process;
    // The program may be writing as the shell reads: wait for its lock
    // rather than read nothing.
    process.start(QStringLiteral("sqlite3"), {QStringLiteral("-cmd"), QStringLiteral(".timeout 5000"), databaseFile, query});
    if (!process.waitForFinished(kWait))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The Inbox tasks with that name, and the log and queue rows of the first.
struct InboxTask
{
    int count = 0;
    int logRows = 0;
    int queueRows = 0;
};

InboxTask inboxTask(const QString &databaseFile, const QString &nameTest)
{
    const QString where = QStringLiteral(" from aiitems where aiprojects_uid = 'GLOBAL INBOX' and ") + nameTest;
    InboxTask task;
    task.count = sqliteValue(databaseFile, QStringLiteral("select count(*)") + where).toInt();
    const QString uid = sqliteValue(databaseFile, QStringLiteral("select uid") + where + QStringLiteral(" limit 1"));
    if (uid.isEmpty())
        return task;
    task.logRows = sqliteValue(databaseFile, QStringLiteral("select count(*) from aisynclog where uid = '%1'").arg(uid))
                       .toInt();
    task.queueRows =
        sqliteValue(databaseFile, QStringLiteral("select count(*) from aisyncdispatch where uid = '%1'").arg(uid))
            .toInt();
    return task;
}

bool waitForInboxTasks(const QString &databaseFile, const QString &nameTest, int count)
{
    QDeadlineTimer deadline(kWait);
    while (inboxTask(databaseFile, nameTest).count < count && !deadline.hasExpired())
        QThread::msleep(200);
    return inboxTask(databaseFile, nameTest).count == count;
}

// The programs started for that user but not by the test, as xdg-open
// starts them.
QList<pid_t> programsOf(const FreshUser &user)
{
    QList<pid_t> found;
    const QByteArray home = "HOME=" + QFile::encodeName(user.path("home"));
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        if (!number || QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget()
                           != QFileInfo(QStringLiteral(TOLLIBAR_EXECUTABLE)).canonicalFilePath())
            continue;
        if (fileBytes(QStringLiteral("/proc/%1/environ").arg(pid)).split('\0').contains(home))
            found << pid;
    }
    return found;
}

// What a fresh user's start has mapped at its main window's first frame;
// empty when no window was shown.
QByteArray mapsAtTheFirstFrame()
{
    FreshUser user;
    user.preset(kScaleOne);
    Start start(user, "report");
    if (!start.waitForTheMainWindow()) {
        qWarning("%s", qPrintable(start.errors()));
        return QByteArray();
    }
    return fileBytes(QStringLiteral("/proc/%1/maps").arg(start.process().processId()));
}

// Without a desktop, the opener waits for the program it starts.
std::unique_ptr<QProcess> xdgOpen(const FreshUser &user, const QString &link)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(user.environment("report"));
    process->start(QStringLiteral("xdg-open"), {link});
    process->waitForStarted(kWait);
    return process;
}

class TestStartupProcess : public QObject
{
    Q_OBJECT

private slots:
    void firstStartCreatesDatabaseAndShowsTheWindow()
    {
        FreshUser user;
        user.preset(kScaleOne);
        QDir().mkpath(QStringLiteral(TOLLIBAR_ARTEFACTS_DIR));
        user.grabFirstFrameTo = QStringLiteral(TOLLIBAR_ARTEFACTS_DIR "/program-first-start.png");
        QFile::remove(user.grabFirstFrameTo);
        Start start(user, "close");

        QVERIFY(start.finish());
        QCOMPARE(start.process().exitCode(), 0);
        // The first frame already shows the container, not the bare window.
        const QImage firstFrame(user.grabFirstFrameTo);
        QCOMPARE(firstFrame.size(), QSize(1480, 880));
        QVERIFY(firstFrame.pixelColor(740, 440) != QColor(QStringLiteral("#252525")));
        QVERIFY2(start.errors().startsWith(QLatin1String("starting kandrovell main...\n")), qPrintable(start.errors()));
        QVERIFY2(start.output().contains(QLatin1String(" title=Tollibar:Me 4 geometry=120,100,1480,880\n")),
                 qPrintable(start.output()));
        // The splash tells its own first frame, drawn before the main window's.
        const qint64 splashFrame = probeMoment(start.output(), "splash-first-frame");
        QVERIFY2(splashFrame > 0, qPrintable(start.output()));
        QVERIFY2(splashFrame <= probeMoment(start.output(), "first-frame"), qPrintable(start.output()));

        QVERIFY(QFile::exists(user.databaseFile()));
        // For this user alone, whatever the umask gives other files.
        QCOMPARE(FileRights::of(user.databaseFile()), FileRights::ownerOnlyFile);
        QCOMPARE(FileRights::of(QFileInfo(user.databaseFile()).absolutePath()), FileRights::ownerOnlyFolder);
        QCOMPARE(schemaVersion(user.databaseFile()), QStringLiteral("7"));
        QCOMPARE(user.setting("UUID").toString().size(), 38);
        QCOMPARE(user.setting("firstRunDTS").toDate(), QDate::currentDate());
        QCOMPARE(user.setting("appOpenCounter").toInt(), 1);
        QCOMPARE(user.setting("lastOpenedVersion").toString(), QStringLiteral("TollibarMe 4.9"));
        QCOMPARE(user.setting("currentVersionOpenCounter").toInt(), 1);
        QCOMPARE(user.setting("defaultThemeAppliedForVersion").toInt(), 5);
        // Closing kept the window's size.
        QCOMPARE(user.setting("MainWindow/width").toInt(), 1480);
        QCOMPARE(user.setting("MainWindow/height").toInt(), 880);
    }

    // The documents come compiled with the program: a first start on an
    // empty cache folder compiles none of them, and its first frame shows
    // the Inbox's rows as the next start's does. Only the rows are compared:
    // on a busy machine the inspector preloaded 200 ms after the finishing
    // step may already stand beside them when the frame is grabbed.
    void firstStartOnAnEmptyCacheCompilesNoDocument()
    {
        const QRect rows(280, 150, 840, 300);
        QVERIFY(ShippedDocuments::urls().contains(QStringLiteral("qrc:/QMLUI/mainWindows.qml")));
        FreshUser user;
        user.preset(kScaleOne);
        QVERIFY(writeDatabaseWithInboxTasks(user.databaseFile()));
        QDir().mkpath(QStringLiteral(TOLLIBAR_ARTEFACTS_DIR));
        const QString cache = user.path("cache") + QStringLiteral("/kandrovell/TollibarMe");
        QVERIFY(!QFileInfo::exists(cache));
        QImage frames[2];
        for (QImage &frame : frames) {
            user.grabFirstFrameTo = QStringLiteral(TOLLIBAR_ARTEFACTS_DIR "/inbox-start-%1.png").arg(&frame - frames);
            QFile::remove(user.grabFirstFrameTo);
            Start start(user, "close");
            QVERIFY2(start.finish(), qPrintable(start.errors()));
            QCOMPARE(start.process().exitCode(), 0);
            QImage grabbed(user.grabFirstFrameTo);
            QCOMPARE(grabbed.size(), QSize(1480, 880));
            frame = grabbed.copy(rows);
            QCOMPARE(ownDocumentsCompiledInto(cache), QStringList());
        }
        QCOMPARE(frames[1], frames[0]);

        // The rows are what sets that frame apart from an empty Inbox's.
        FreshUser empty;
        empty.preset(kScaleOne);
        empty.grabFirstFrameTo = QStringLiteral(TOLLIBAR_ARTEFACTS_DIR "/inbox-start-empty.png");
        QFile::remove(empty.grabFirstFrameTo);
        Start start(empty, "close");
        QVERIFY2(start.finish(), qPrintable(start.errors()));
        QVERIFY(QImage(empty.grabFirstFrameTo).copy(rows) != frames[0]);
    }

    // The server's client library and what it pulls in (ssl, ldap, sasl)
    // cost a start on the file database time and memory before its first
    // frame: the server driver loads them when a server is chosen.
    void aFileDatabaseStartLoadsNoServerLibrary()
    {
        const QByteArray maps = mapsAtTheFirstFrame();
        QVERIFY(maps.contains("libQt5Sql"));
        for (const char *library : {"/libpq.so", "/libldap", "/libsasl2"})
            QVERIFY2(!maps.contains(library), library);
    }

    // The web engine and its widgets hold some 15 MiB: the sign-in view
    // and the link thumbnails open them when they are first used.
    void aStartMapsNoWebEngine()
    {
        const QByteArray maps = mapsAtTheFirstFrame();
        QVERIFY(maps.contains("libQt5Quick"));
        for (const char *library : {"/libQt5WebEngine", "/libtollibar_webview", "/QtWebEngine/"})
            QVERIFY2(!maps.contains(library), library);
    }

    // From the moment it is mapped the main window shows at least the
    // theme's ground, also before its first frame: never a black window.
    void mainWindowIsNeverBlackFromItsMapping()
    {
        MapWatcher screen;
        QVERIFY(screen.isValid());
        FreshUser user;
        user.preset(kScaleOne);
        Start start(user, "report");

        const QRegularExpression firstFrameLine = Start::mainWindowFrameLine();
        xcb_window_t mainWindow = XCB_WINDOW_NONE;
        int captures = 0;
        int capturesAfterFirstFrame = 0;
        QDeadlineTimer deadline(kWait);
        while (capturesAfterFirstFrame < 3 && !deadline.hasExpired()
               && start.process().state() == QProcess::Running) {
            for (xcb_window_t window : screen.takeMapped(mainWindow == XCB_WINDOW_NONE ? 50 : 0)) {
                if (screen.size(window) == QSize(1480, 880))
                    mainWindow = window;
            }
            if (mainWindow == XCB_WINDOW_NONE)
                continue;
            start.process().waitForReadyRead(0);
            const bool drawn = start.output().contains(firstFrameLine);
            const QImage shown = screen.capture(mainWindow);
            QVERIFY(!shown.isNull());
            ++captures;
            if (MapWatcher::isAllBlack(shown)) {
                QDir().mkpath(QStringLiteral(TOLLIBAR_ARTEFACTS_DIR));
                shown.save(QStringLiteral(TOLLIBAR_ARTEFACTS_DIR "/main-window-black.png"));
                QFAIL(qPrintable(QStringLiteral("capture %1 (%2) is black").arg(captures).arg(
                    drawn ? QStringLiteral("after the first frame") : QStringLiteral("before the first frame"))));
            }
            // The fresh user's theme has a white ground, as the task area.
            QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::white));
            if (drawn)
                ++capturesAfterFirstFrame;
        }
        QVERIFY2(mainWindow != XCB_WINDOW_NONE, qPrintable(start.errors()));
        QCOMPARE(capturesAfterFirstFrame, 3);
        qInfo("%d captures, %d of them before the first frame", captures, captures - capturesAfterFirstFrame);
    }

    void everyWindowVariantShowsItsContainer_data()
    {
        QTest::addColumn<QString>("document");
        QTest::newRow("desktop") << "mainWindows.qml";
        QTest::newRow("touch") << "main.qml";
        QTest::newRow("runtime") << "mainWindowsRT.qml";
        QTest::newRow("macos") << "mainOSX.qml";
    }

    void everyWindowVariantShowsItsContainer()
    {
        QFETCH(QString, document);
        FreshUser user;
        user.preset(kScaleOne);
        user.mainDocument = document;
        QDir().mkpath(QStringLiteral(TOLLIBAR_ARTEFACTS_DIR));
        user.grabFirstFrameTo = QStringLiteral(TOLLIBAR_ARTEFACTS_DIR "/variant-") + document.section('.', 0, 0)
                                + QStringLiteral(".png");
        QFile::remove(user.grabFirstFrameTo);
        Start start(user, "close");

        QVERIFY2(start.finish(), qPrintable(start.errors()));
        QCOMPARE(start.process().exitCode(), 0);
        QVERIFY2(start.output().contains(QLatin1String(" title=Tollibar:Me 4 ")), qPrintable(start.output()));
        const QImage firstFrame(user.grabFirstFrameTo);
        QVERIFY(!firstFrame.isNull());
        // The container's task area shows its plain ground over the window colour.
        QCOMPARE(firstFrame.pixelColor(firstFrame.width() / 2, firstFrame.height() / 2), QColor(Qt::white));
        // Closing ran the shutdown, which keeps the window's size.
        QVERIFY(user.setting("MainWindow/width").toInt() > 0);
    }

    // Up to its first frame a start writes its own three lines and nothing
    // else; the documents' trace lines come back when the user's logging
    // rules switch their category on.
    void startPrintsOnlyItsOwnLines_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("traced");
        QTest::newRow("desktop") << QString() << QString() << QString();
        QTest::newRow("touch") << "main.qml" << QString() << QString();
        QTest::newRow("desktop, trace on") << QString() << "tollibar.container.debug=true"
                                           << "tollibar.container: mainWindows completed";
        QTest::newRow("touch, trace on") << "main.qml" << "tollibar.container.debug=true"
                                         << "tollibar.container: main completed";
    }

    void startPrintsOnlyItsOwnLines()
    {
        QFETCH(QString, document);
        QFETCH(QString, rules);
        QFETCH(QString, traced);
        FreshUser user;
        user.mainDocument = document;
        user.loggingRules = rules;
        Start start(user, "close");

        QVERIFY2(start.finish(), qPrintable(start.errors()));
        QCOMPARE(start.process().exitCode(), 0);
        const QString own = ownLines();
        if (traced.isEmpty()) {
            QCOMPARE(start.errors(), own);
        } else {
            QVERIFY2(start.errors().startsWith(own), qPrintable(start.errors()));
            QVERIFY2(start.errors().contains(traced), qPrintable(start.errors()));
        }
    }

    // Closing takes the documents apart before what they bind to: no
    // binding of the Inbox's rows or of My Day runs on a parent or model
    // already gone, and the terminal shows the start's own lines alone.
    void closingPrintsOnlyTheStartsOwnLines_data()
    {
        QTest::addColumn<QVariantMap>("settings");
        QTest::newRow("Inbox rows") << QVariantMap();
        QTest::newRow("Inbox rows, My Day open") << QVariantMap{{"restoreStateMyDayViewOnStartup", 1}};
    }

    void closingPrintsOnlyTheStartsOwnLines()
    {
        QFETCH(QVariantMap, settings);
        FreshUser user;
        user.preset(settings);
        QVERIFY(writeDatabaseWithInboxTasks(user.databaseFile()));
        Start start(user, "close");

        QVERIFY2(start.finish(), qPrintable(start.errors()));
        QCOMPARE(start.process().exitCode(), 0);
        QCOMPARE(start.errors(), ownLines());
    }

    // The password given once in the settings file goes to the secret
    // store; the start that makes the tables on an empty server database
    // and a later one on the same database print their own lines alone,
    // and no notice of the server's.
    void aServerDatabaseStartsQuietly()
    {
        if (qEnvironmentVariableIsEmpty("TOLLIBAR_TEST_PG_HOST"))
            QSKIP("no PostgreSQL server");
        PrivatePgServer server;
        QVERIFY(server.start());
        QVERIFY(server.createDatabase(QStringLiteral("planner")));
        FreshUser user;
        presetServer(user, server, QStringLiteral("planner"));
        const QString own = ownLines();
        for (const char *which : {"first", "later"}) {
            Start start(user, "close");
            QVERIFY2(start.finish(), which);
            QCOMPARE(start.process().exitCode(), 0);
            QCOMPARE(start.errors(), own);
        }
        QVERIFY(!user.setting("prefDBLoginPassword").isValid());
        QVERIFY(!QString::fromUtf8(fileBytes(user.settingsFile())).contains(server.password()));
        QCOMPARE(user.setting("prefDBDatabaseSelection").toInt(), 1);
    }

    // A title typed into a new task while the server was away, and the
    // program killed before it came back: the blank task its add stored is
    // gone after the next start, so no user of the server sees it.
    void aTitleLostToAKilledRunLeavesNoBlankTask()
    {
        if (qEnvironmentVariableIsEmpty("TOLLIBAR_TEST_PG_HOST"))
            QSKIP("no PostgreSQL server");
        PrivatePgServer server;
        QVERIFY(server.start());
        QVERIFY(server.createDatabase(QStringLiteral("outage")));
        FreshUser user;
        presetServer(user, server, QStringLiteral("outage"));
        const auto blankTasks = [&server] {
            int count = -1;
            {
                QSqlDatabase db = server.connect(QStringLiteral("BLANK-TASKS"), QStringLiteral("outage"));
                QSqlQuery query(db);
                if (db.open() && query.exec(QStringLiteral("select count(*) from aiitems where coalesce(name, '') = '' "
                                                           "and coalesce(deleted_flag, 0) = 0"))
                    && query.next())
                    count = query.value(0).toInt();
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("BLANK-TASKS"));
            return count;
        };
        {
            Start first(user, "report");
            QVERIFY2(first.waitForTheMainWindow(), qPrintable(first.errors()));
            const QString window = shownWindowNamed(first, QStringLiteral("Tollibar:Me 4"));
            QVERIFY(!window.isEmpty());
            QVERIFY(pressKeysIn(window, {QStringLiteral("ctrl+n")}));
            QTRY_COMPARE_WITH_TIMEOUT(blankTasks(), 1, 20000);
            QVERIFY(server.stop());
            QVERIFY(typeIn(window, QStringLiteral("Buy paint")));
            QVERIFY(pressKeysIn(window, {QStringLiteral("Return")}));
            QTRY_VERIFY_WITH_TIMEOUT(user.setting("untitledTasksLeft").isValid(), 20000);
            first.process().kill();
            QVERIFY(first.process().waitForFinished(kWait));
        }
        QVERIFY(server.start());
        QCOMPARE(blankTasks(), 1);
        Start next(user, "close");
        QVERIFY2(next.finish(), qPrintable(next.errors()));
        QCOMPARE(blankTasks(), 0);
        QVERIFY(!user.setting("untitledTasksLeft").isValid());
    }

    // A user who never opened My Day, whose introduction thus never ended
    // the first run: the window closed once opens where the close left it.
    void aWindowClosedOnceOpensWhereItWasLeft()
    {
        FreshUser user;
        user.preset(kScaleOne);
        QVERIFY(Start(user, "close").finish());
        QVERIFY(!user.setting("firstRunDialog5Disabled").isValid());
        // As a window moved and sized before its close leaves them.
        user.preset({{"MainWindow/x", 200}, {"MainWindow/y", 150}, {"MainWindow/width", 1200},
                     {"MainWindow/height", 700}});
        Start start(user, "close");
        QVERIFY(start.finish());
        QVERIFY2(start.output().contains(QLatin1String(" geometry=200,150,1200,700\n")), qPrintable(start.output()));
        QCOMPARE(user.setting("MainWindow/x").toInt(), 200);
        QCOMPARE(user.setting("MainWindow/width").toInt(), 1200);
    }

    void laterStartCountsAndKeepsTheFirstValues()
    {
        FreshUser user;
        QVERIFY(Start(user, "close").finish());
        const QString uuid = user.setting("UUID").toString();
        const QDate firstRun = user.setting("firstRunDTS").toDate();

        QVERIFY(Start(user, "close").finish());

        QCOMPARE(user.setting("UUID").toString(), uuid);
        QCOMPARE(user.setting("firstRunDTS").toDate(), firstRun);
        QCOMPARE(user.setting("appOpenCounter").toInt(), 2);
        QCOMPARE(user.setting("currentVersionOpenCounter").toInt(), 2);
    }

    void secondStartWithoutArgumentEndsAtOnce()
    {
        FreshUser user;
        Start first(user, "report");
        QVERIFY(first.waitForTheMainWindow());

        Start second(user, "report");
        QVERIFY(second.finish());
        QCOMPARE(second.process().exitCode(), 0);
        QVERIFY(!second.hasShownTheMainWindow());
        QVERIFY2(!second.errors().contains(QLatin1String("INSTANTIATE DATABASE")), qPrintable(second.errors()));
        QCOMPARE(first.process().state(), QProcess::Running);
    }

    void secondStartHandsItsArgumentOver()
    {
        FreshUser user;
        Start first(user, "report");
        QVERIFY(first.waitForTheMainWindow());
        const QString argument = QStringLiteral("tollibar:///add?name=Gr\u00fc\u00dfe \u20ac");

        Start second(user, "report", {argument});
        QVERIFY(second.finish());
        QCOMPARE(second.process().exitCode(), 0);
        QVERIFY(!second.hasShownTheMainWindow());
        QVERIFY2(first.waitForOutput(QStringLiteral("message-received ") + argument + QLatin1Char('\n')),
                 qPrintable(first.output()));
    }


    // The registration made at start-up leads the desktop's opener to the
    // program, whether it runs already or is started by the link.
    void desktopLinkReachesTheProgram_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("running") << true;
        QTest::newRow("not running") << false;
    }

    void desktopLinkReachesTheProgram()
    {
        QFETCH(bool, running);
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
            QSKIP("xdg-open or sqlite3 is not installed");
        FreshUser user;
        {
            Start registering(user, "close");
            QVERIFY(registering.finish());
        }
        std::unique_ptr<Start> first;
        if (running) {
            first.reset(new Start(user, "report"));
            QVERIFY(first->waitForTheMainWindow());
        }
        const std::unique_ptr<QProcess> opener = xdgOpen(user, QStringLiteral("tollibar:///add?name=Milk"));
        if (running)
            QVERIFY(opener->waitForFinished(kWait) && opener->exitCode() == 0);
        const QString milk = QStringLiteral("name = 'Milk'");
        QVERIFY(waitForInboxTasks(user.databaseFile(), milk, 1));
        const InboxTask task = inboxTask(user.databaseFile(), milk);
        QVERIFY(task.logRows >= 1);
        QCOMPARE(task.queueRows, 1);
        const QList<pid_t> started = programsOf(user);
        QCOMPARE(started.size(), 1);
        if (running)
            QVERIFY2(first->waitForOutput(QStringLiteral("message-received tollibar:///add?name=Milk\n")),
                     qPrintable(first->output()));
        for (const pid_t pid : started) {
            if (!first || pid != pid_t(first->process().processId()))
                ::kill(pid, SIGKILL);
        }
        opener->waitForFinished(kWait);
    }

    // Each argument once as this start's own and once handed to the
    // running instance: at most one Inbox task each time, named by the
    // plain decoded text, and the program keeps running.
    void hostileStartArguments_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("nameTest");
        QTest::addColumn<int>("tasks");
        QTest::newRow("long name") << QStringLiteral("tollibar:///add?name=") + QString(100 * 1024, QLatin1Char('x'))
                                   << QStringLiteral("name = '%1'").arg(QString(255, QLatin1Char('x'))) << 2;
        // A title is one line: its carriage return is a space.
        QTest::newRow("control characters") << QStringLiteral("tollibar:///add?name=a%01b%1Fc%0Dd%7F")
                                            << QStringLiteral("name = 'abc d'") << 2;
        QTest::newRow("line breaks and tabs") << QStringLiteral("tollibar:///add?name=Buy%0Amilk%09now%E2%80%A8!")
                                              << QStringLiteral("name = 'Buy milk now !'") << 2;
        QTest::newRow("zero byte") << QStringLiteral("tollibar:///add?name=nul%00byte")
                                   << QStringLiteral("name = 'nulbyte'") << 2;
        QTest::newRow("file scheme") << QStringLiteral("file:///etc/passwd") << QStringLiteral("1") << 0;
        QTest::newRow("script scheme") << QStringLiteral("javascript:alert(1)") << QStringLiteral("1") << 0;
        QTest::newRow("relative path") << QStringLiteral("../other.tdb") << QStringLiteral("1") << 0;
    }

    void hostileStartArguments()
    {
        QFETCH(QString, argument);
        QFETCH(QString, nameTest);
        QFETCH(int, tasks);
        if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
            QSKIP("sqlite3 is not installed");
        FreshUser user;
        Start first(user, "report", {argument});
        QVERIFY(first.waitForTheMainWindow());
        if (tasks > 0)
            QVERIFY(waitForInboxTasks(user.databaseFile(), nameTest, tasks / 2));
        {
            Start second(user, "report", {argument});
            QVERIFY(second.finish());
            QCOMPARE(second.process().exitCode(), 0);
        }
        QVERIFY(first.waitForOutput(QStringLiteral("message-received ")));
        QVERIFY(waitForInboxTasks(user.databaseFile(), nameTest, tasks));
        // Nothing else was added: the Inbox holds only what the links made.
        QCOMPARE(inboxTask(user.databaseFile(), QStringLiteral("1")).count, tasks);
        QCOMPARE(first.process().state(), QProcess::Running);
    }

    // A running instance that cannot answer still keeps a second one out.
    void busyInstanceKeepsASecondOneOut_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("no argument") << QStringList() << 0;
        QTest::newRow("argument not taken") << QStringList{QStringLiteral("tollibar:///add?name=x")} << 1;
    }

    void busyInstanceKeepsASecondOneOut()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        FreshUser user;
        Start first(user, "report");
        QVERIFY(first.waitForTheMainWindow());
        ::kill(pid_t(first.process().processId()), SIGSTOP);

        Start second(user, "report", arguments);
        QVERIFY(second.finish());
        ::kill(pid_t(first.process().processId()), SIGCONT);

        QCOMPARE(second.process().exitCode(), exitCode);
        QVERIFY(!second.hasShownTheMainWindow());
        QVERIFY2(!second.errors().contains(QLatin1String("INSTANTIATE DATABASE")), qPrintable(second.errors()));
        if (exitCode != 0)
            QVERIFY2(second.errors().contains(QLatin1String("already running but did not respond")),
                     qPrintable(second.errors()));
    }

    void startAfterTheInstanceWasKilledTakesOver()
    {
        FreshUser user;
        {
            Start first(user, "report");
            QVERIFY(first.waitForTheMainWindow());
            first.process().kill();
            QVERIFY(first.process().waitForFinished(kWait));
        }

        Start next(user, "report");
        QVERIFY2(next.waitForTheMainWindow(), qPrintable(next.errors()));
    }

    // Another user of the machine listens where a start looks for the
    // running instance: on the names of the start's socket in a shared
    // temporary folder (the plain one and in a folder of the start's name),
    // or in a runtime folder open to everyone. The start hands nothing over
    // and shows its own window.
    void otherUsersListenerGetsNothing_data()
    {
        QTest::addColumn<bool>("sharedRuntimeFolder");
        QTest::addColumn<QStringList>("arguments");
        const QStringList link{QStringLiteral("tollibar:///add?name=Secret plan")};
        QTest::newRow("shared temporary folder, link") << false << link;
        QTest::newRow("shared temporary folder, plain start") << false << QStringList();
        QTest::newRow("runtime folder open to others, link") << true << link;
    }

    void otherUsersListenerGetsNothing()
    {
        QFETCH(bool, sharedRuntimeFolder);
        QFETCH(QStringList, arguments);
        if (!OtherUserListener::unavailableReason().isEmpty())
            QSKIP(qPrintable(OtherUserListener::unavailableReason()));
        QTemporaryDir sharedDir(QStringLiteral("/tmp/tlb-XXXXXX"));
        QTemporaryDir ownDir(QStringLiteral("/tmp/tlb-XXXXXX"));
        const QString shared = shortFolder(sharedDir, true);
        QVERIFY(!shared.isEmpty() && !shortFolder(ownDir, false).isEmpty());
        FreshUser user;
        OtherUserListener plain;
        OtherUserListener inFolder;
        const QString appId = QStringLiteral("kandrovell-TollibarMe");
        const QString named = appId + QLatin1Char('-') + QString::number(::getuid());
        if (sharedRuntimeFolder) {
            user.runtimeFolder = shared;
            user.temporaryFolder = ownDir.path();
            QVERIFY(plain.start(shared, appId + QStringLiteral(".socket")));
        } else {
            user.runtimeFolder = QStringLiteral("-");
            user.temporaryFolder = shared;
            QVERIFY(plain.start(shared, named + QStringLiteral(".socket")));
            QVERIFY(inFolder.start(shared, named + QLatin1Char('/') + appId + QStringLiteral(".socket"), named));
        }

        Start start(user, "report", arguments);

        QVERIFY2(start.waitForTheMainWindow(), qPrintable(start.errors()));
        QCOMPARE(plain.stop() + inFolder.stop(), QByteArray());
        QVERIFY2(!start.output().contains(QLatin1String("message-received")), qPrintable(start.output()));
    }

    // Copies of opened attachments that a killed run left behind go at the
    // next start; a link among them is no folder of a run and stays, with
    // what it points at.
    void startRemovesCopiesAnEarlierRunLeftBehind()
    {
        FreshUser user;
        const QString copies = user.path("cache") + QStringLiteral("/kandrovell/TollibarMe");
        const QString elsewhere = user.path("home") + QStringLiteral("/kept");
        QVERIFY(QDir().mkpath(copies + QStringLiteral("/opened-Ab12Cd")) && QDir().mkpath(elsewhere));
        for (const QString &file : {copies + QStringLiteral("/opened-Ab12Cd/report.pdf"),
                                    elsewhere + QStringLiteral("/mine.txt"), copies + QStringLiteral("/other.txt")}) {
            QFile made(file);
            QVERIFY(made.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::link(elsewhere, copies + QStringLiteral("/opened-link")));

        QVERIFY(Start(user, "close").finish());

        QVERIFY(!QFileInfo::exists(copies + QStringLiteral("/opened-Ab12Cd")));
        QVERIFY(QFileInfo(copies + QStringLiteral("/opened-link")).isSymLink());
        QVERIFY(QFile::exists(copies + QStringLiteral("/other.txt")));
        QVERIFY(QFile::exists(elsewhere + QStringLiteral("/mine.txt")));
    }

    void closingBacksTheDatabaseUpWhenAsked()
    {
        FreshUser user;
        user.preset({{"prefBackupFrequencySelection", 1}});

        QVERIFY(Start(user, "close").finish());

        const QFileInfoList backups = QDir(user.backupFolder()).entryInfoList(QDir::Files);
        QCOMPARE(backups.size(), 1);
        QVERIFY(backups.first().fileName().startsWith(QLatin1String("TollibarMe Backup ")));
        QCOMPARE(fileBytes(backups.first().filePath()), fileBytes(user.databaseFile()));
    }

    // A database that cannot be opened is asked about in a window of its
    // own; Quit ends the start, having written nothing.
    void databaseThatCannotBeOpenedAsksAndQuitEnds_data()
    {
        QTest::addColumn<QVariantMap>("settings");
        QTest::newRow("server refuses") << refusingServerSettings();
        QTest::newRow("unknown engine") << QVariantMap{{"prefDBDatabaseSelection", 2}};
    }

    void databaseThatCannotBeOpenedAsksAndQuitEnds()
    {
        QFETCH(QVariantMap, settings);
        FreshUser user;
        user.preset(settings);
        Start start(user, "close");

        const QString dialog = shownWindowNamed(start, QStringLiteral("Database Not Accessible"));
        QVERIFY2(!dialog.isEmpty(), qPrintable(start.errors()));
        QVERIFY(pressKeysIn(dialog, {QStringLiteral("Escape")}));

        QVERIFY(start.finish());
        QVERIFY(start.process().exitCode() != 0);
        QVERIFY2(start.errors().contains(QLatin1String("Tollibar cannot open its database")), qPrintable(start.errors()));
        for (const char *key : {"prefDBDatabaseSelection", "prefDBDatabaseName", "prefDBServerAddress",
                                "prefDBLoginUser", "prefDBLoginPassword"})
            QVERIFY2(start.errors().contains(QLatin1String(key)), key);
        QVERIFY(!start.hasShownTheMainWindow());
        QVERIFY(!QFileInfo::exists(user.databaseFile()));
        for (const char *key : {"UUID", "firstRunDTS", "appOpenCounter", "defaultThemeAppliedForVersion", "MainWindow/width"})
            QVERIFY2(!user.setting(QLatin1String(key)).isValid(), key);
    }

    void selectInTheDialogOpensTheChosenFile()
    {
        FreshUser user;
        const QVariantMap refusing = refusingServerSettings();
        user.preset(refusing);
        const QString chosen = user.path("home") + QStringLiteral("/elsewhere.tdb");
        QFile empty(chosen);
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        Start start(user, "close");

        const QString dialog = shownWindowNamed(start, QStringLiteral("Database Not Accessible"));
        QVERIFY2(!dialog.isEmpty(), qPrintable(start.errors()));
        QVERIFY(pressKeysIn(dialog, {QStringLiteral("Return")}));
        const QString fileDialog = shownWindowNamed(start, QStringLiteral("Open Tollibar Database"));
        QVERIFY2(!fileDialog.isEmpty(), qPrintable(start.errors()));
        QVERIFY(typeIn(fileDialog, chosen));
        // A completion list the name brings up takes the first Return.
        for (int i = 0; i < 3 && !shownWindowNamed(start, QStringLiteral("Open Tollibar Database"), 500).isEmpty(); ++i)
            QVERIFY(pressKeysIn(fileDialog, {QStringLiteral("Return")}));

        QVERIFY2(start.finish(), qPrintable(start.errors()));
        QCOMPARE(start.process().exitCode(), 0);
        QVERIFY2(start.output().contains(QLatin1String(" title=Tollibar:Me 4 ")), qPrintable(start.errors()));
        QCOMPARE(user.setting("prefDBDatabaseSelection").toInt(), 0);
        QCOMPARE(user.setting("prefDBDatabaseName").toString(), chosen);
        QCOMPARE(user.setting("prefDBServerAddress").toString(),
                 refusing.value(QStringLiteral("prefDBServerAddress")).toString());
        QCOMPARE(user.setting("prefDBLoginUser").toString(), QStringLiteral("sm8"));
        QCOMPARE(schemaVersion(chosen), QStringLiteral("7"));
        QVERIFY(!QFileInfo::exists(user.databaseFile()));
    }

    // Two runs that cannot find each other, as when their socket folder is
    // refused, each keep copies of the attachments they opened: a start
    // removes only the folders of runs that ended.
    void startKeepsTheCopiesOfARunningInstance()
    {
        FreshUser user;
        user.runtimeFolder = QStringLiteral("-");
        const QString socketFolder =
            user.path("tmp") + QStringLiteral("/kandrovell-TollibarMe-") + QString::number(::getuid());
        QVERIFY(QDir().mkpath(socketFolder));
        QVERIFY(::chmod(QFile::encodeName(socketFolder).constData(), 0777) == 0);
        // This process stands for the running instance: its folder is found
        // where the program's is.
        const QByteArray cacheHome = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(user.path("cache")));
        const QString ended = folderOfAnEndedRun();
        const QString held = TemporaryCopyFolder::path();
        const bool made = !ended.isEmpty() && writeFile(held + QStringLiteral("/report.pdf"), "open");

        Start start(user, "close");
        const bool finished = start.finish();
        const bool heldKept = QFile::exists(held + QStringLiteral("/report.pdf"));
        TemporaryCopyFolder::remove();
        qputenv("XDG_CACHE_HOME", cacheHome);

        QVERIFY(made);
        QVERIFY2(finished, qPrintable(start.errors()));
        QVERIFY2(start.errors().contains(QLatin1String("this start runs on its own")), qPrintable(start.errors()));
        QVERIFY(heldKept);
        QVERIFY(!QFileInfo::exists(ended));
    }

private:
    // A loopback port nobody listens on: the connection is refused at once.
    static QVariantMap refusingServerSettings()
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost))
            return {};
        const QString address = QStringLiteral("127.0.0.1:") + QString::number(probe.serverPort());
        probe.close();
        return {{"prefDBDatabaseSelection", 1},
                {"prefDBServerAddress", address},
                {"prefDBDatabaseName", "tollibar"},
                {"prefDBLoginUser", "sm8"}};
    }

    // The folder a run made for its copies before it ended without
    // closing: made by a process of its own that then ends at once.
    static QString folderOfAnEndedRun()
    {
        const pid_t child = ::fork();
        if (child == 0) {
            const QString folder = TemporaryCopyFolder::path();
            ::_exit(!folder.isEmpty() && writeFile(folder + QStringLiteral("/old.pdf"), "old") ? 0 : 1);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return QString();
        const QDir parent(TemporaryCopyFolder::parentPath());
        const QStringList folders = parent.entryList({QStringLiteral("opened-*")}, QDir::Dirs);
        return folders.size() == 1 ? parent.filePath(folders.first()) : QString();
    }
};

QTEST_GUILESS_MAIN(TestStartupProcess)
#include "tst_startupprocess.moc"
