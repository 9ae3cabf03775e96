// Two real programs under Xvfb, each its own user, signed in to one cloud
// stand-in account: a task typed in one reaches the other's database
// through its push and the other's pull, and the other's list after its
// reload. The screen with the second program's window raised is grabbed
// into artefacts/windows.

#include "tests/app/programprocess.h"
#include "tests/support/cloudstandin.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

const QString kTitle = QStringLiteral("Typed in the first window");

// The program's visible window, looked for until it shows or the program ends.
QString windowOf(Start &start)
{
    QDeadlineTimer deadline(kWait);
    do {
        QByteArray found;
        if (xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                     QString::number(start.process().processId())},
                    &found))
            return QString::fromLatin1(found).section(QLatin1Char('\n'), 0, 0).trimmed();
        QThread::msleep(100);
    } while (!deadline.hasExpired() && start.process().state() == QProcess::Running);
    return QString();
}

// The names of the tasks with that name in the user's database.
int tasksNamed(const FreshUser &user, const QString &name)
{
    int count = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(user.databaseFile());
        QSqlQuery query(db);
        if (db.open() && query.prepare(QStringLiteral("select count(*) from aiitems where name = ?"))) {
            query.addBindValue(name);
            if (query.exec() && query.next())
                count = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    return count;
}

void signIn(const FreshUser &user, const CloudStandIn &standIn, const QString &device)
{
    user.preset({{"prefPrivateCloudServer", standIn.server(false)},
                 {"prefPrivateCloudAccessUID", device},
                 {"prefPrivateCloudUseSSL", 0},
                 {"prefPrivateCloudToken", CloudStandIn::kToken}});
}

}

class TestCloudSyncLive : public QObject
{
    Q_OBJECT

private slots:
    void typedTaskReachesTheOtherProgram()
    {
        CloudStandIn standIn;
        QVERIFY(standIn.isRunning());
        FreshUser first;
        FreshUser second;
        signIn(first, standIn, QStringLiteral("first device"));
        signIn(second, standIn, QStringLiteral("second device"));
        Start a(first, "report");
        Start b(second, "report");
        QVERIFY(a.waitForTheMainWindow());
        QVERIFY(b.waitForTheMainWindow());
        const QString window = windowOf(a);
        QVERIFY(!window.isEmpty());

        // The add button, at the foot of the list beside the details.
        QByteArray geometry;
        QVERIFY(xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}, &geometry));
        const auto value = [&](const char *key) {
            for (const QByteArray &line : geometry.split('\n')) {
                if (line.startsWith(key))
                    return line.mid(int(qstrlen(key)) + 1).toInt();
            }
            return 0;
        };
        // The window may take the click before its list does: the add is
        // tried again, at most three times.
        for (int attempt = 0; attempt < 3 && tasksNamed(first, kTitle) == 0; ++attempt) {
            // Both windows share the screen: the click goes to the one on top.
            QVERIFY(xdotool({QStringLiteral("windowraise"), window}));
            QThread::msleep(500);
            QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                             QString::number(value("WIDTH") - 517), QString::number(value("HEIGHT") - 67),
                             QStringLiteral("click"), QStringLiteral("1")}));
            QThread::msleep(1500);
            QVERIFY(typeIn(window, kTitle));
            QVERIFY(pressKeysIn(window, {QStringLiteral("Return")}));
            QTest::qWaitFor([&] { return tasksNamed(first, kTitle) > 0; }, 10000);
        }
        QVERIFY(tasksNamed(first, kTitle) > 0);
        // A check every 10 s, a pull step every 200 ms.
        QTRY_COMPARE_WITH_TIMEOUT(tasksNamed(second, kTitle), tasksNamed(first, kTitle), kWait);

        const QString shown = windowOf(b);
        QVERIFY(!shown.isEmpty());
        QDir().mkpath(QStringLiteral(TOLLIBAR_ARTEFACTS_DIR));
        const QString picture = QStringLiteral(TOLLIBAR_ARTEFACTS_DIR "/cloudsync-second.png");
        // The screen, with the second window raised: a grab of the window
        // alone comes out black on Xvfb.
        QVERIFY(xdotool({QStringLiteral("windowraise"), shown}));
        QThread::msleep(1000);
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        QVERIFY(screen->grabWindow(0).save(picture));
        QVERIFY(QFileInfo(picture).size() > 0);
    }
};

QTEST_MAIN(TestCloudSyncLive)
#include "tst_cloudsynclive.moc"
