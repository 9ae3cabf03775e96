// The guided tour in the real main window under Xvfb over a new database,
// with its waits shortened: six pictures in the tour folder in the order of
// the stops, each of the window's size, the sample template project, three
// new tasks of which two are completed, the theme and the window geometry.
// The pictures are kept under artefacts/tour.

#include "app/fontsubstitutions.h"
#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "platform/scripteddialogservice.h"
#include "tests/app/appfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/support/urlrecorder.h"

#include <QImage>
#include <QQuickWindow>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

namespace {
// Returns the first column of each row as text. A failed query gives the database's error text as
// the only entry, so a comparison prints the cause and not just an empty list.
QStringList values(const QString &sql)
{
    QSqlQuery query(KDDBHelper::masterDatabase());
    QStringList result;
    if (!query.exec(sql))
        return {query.lastError().text()};
    while (query.next())
        result << query.value(0).toString();
    return result;
}
}

// The folder name is checked on its own with fixed times. The tour itself runs once from start to
// end, and everything it leaves behind is then checked in a single test: folder, pictures, window,
// opened URL, tasks, projects and settings.
class TestMainWindowTour : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        FontSubstitutions::install();
        QmlTypes::registerAll();
        // The setter is static, so the shorter wait holds for each controller built later in this
        // process.
        MainWindowQMLIntegrated::setWaitSecond(40);
    }

    // An empty language stands for English and still gets a suffix, so no folder name ends with
    // the time alone.
    void tourFolderName_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("english") << "" << "_en";
        QTest::newRow("german") << "de" << "_de";
    }

    // Two runs in the same second share the folder; the next second has
    // its own.
    void tourFolderName()
    {
        QFETCH(QString, language);
        QFETCH(QString, suffix);
        // The start lies 10 ms into its second. Adding 980 ms gives 990 ms, still 01-02-03, while
        // adding 990 ms reaches 1000 ms and so the folder of 01-02-04.
        const QDateTime first(QDate(2026, 12, 18), QTime(1, 2, 3, 10));
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(MainWindowQMLIntegrated::tourFolder(first, language),
                 documents + QStringLiteral("/tour_2026-12-18_01-02-03") + suffix);
        QCOMPARE(MainWindowQMLIntegrated::tourFolder(first.addMSecs(980), language),
                 MainWindowQMLIntegrated::tourFolder(first, language));
        QVERIFY(MainWindowQMLIntegrated::tourFolder(first.addMSecs(990), language)
                != MainWindowQMLIntegrated::tourFolder(first, language));
    }

    void tourOnANewDatabase()
    {
        QVERIFY(startOnNewDatabase({}));
        MainWindowHarness harness(mainDocument());
        // The tour takes pictures of the window, so it has to be exposed before the tour begins.
        QQuickWindow *window = exposedWindow(harness);
        QVERIFY(window);
        // Records file URLs from here on; it has to exist before the tour, which opens its folder.
        UrlRecorder folders(QStringLiteral("file"));
        // A question during the tour answers cancel instead of waiting.
        auto *dialogs = new ScriptedDialogService();
        DialogService::setInstance(dialogs);
        // A new database may already hold projects, so the later check compares with this list and
        // not with zero.
        const QStringList projectsBefore = values(QStringLiteral("select uid from aiprojects"));

        // Returns only when the tour is over, so the checks below need no further waiting.
        harness.controller.runTourRequested();

        const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        const QStringList tours = documents.entryList({QStringLiteral("tour_*")}, QDir::Dirs);
        // Exactly one folder may match, which also requires that no earlier tour folder is left in
        // the documents location.
        QCOMPARE(tours.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^tour_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d_en$"))
                     .match(tours.first())
                     .hasMatch(),
                 qPrintable(tours.first()));
        const QDir folder(documents.filePath(tours.first()));
        // Sorting by time puts the newest first, and Reversed turns that round, so the list
        // follows the order in which the pictures were written. The numbers in the names do not:
        // 05 comes first, then 01.
        const QStringList pictures = folder.entryList(QDir::Files, QDir::Time | QDir::Reversed);
        QCOMPARE(pictures, (QStringList{"05_ProjectFromTemplate.png", "01_TaskTree.png", "06_TaskInspector.png",
                                        "03_KanbanView.png", "08_NextSteps.png", "08_NextSteps_Calendar.png"}));
        QCOMPARE(window->size(), QSize(1440, 900));
        QCOMPARE(window->position(), QPoint(200, 200));
        for (const QString &name : pictures) {
            const QImage picture(folder.filePath(name));
            // Pictures are measured in device pixels: at a ratio of 2, a window of 1440 x 900
            // gives 2880 x 1800.
            QCOMPARE(picture.size(), window->size() * window->devicePixelRatio());
            picture.save(artefact(name));
        }
        // Comparing the whole list also shows that the folder was opened only once and no other
        // file URL with it.
        QCOMPARE(folders.opened, QList<QUrl>{QUrl::fromLocalFile(folder.path())});

        // The comparison with null yields 1 or 0, so "Pick up Beamer|1" is a completed task.
        // Ordering by id gives the order in which the rows were added.
        QCOMPARE(values(QStringLiteral("select name || '|' || (completed_dt is not null) from aiitems where name in "
                                       "('Pick up Beamer', 'Meeting with the Team', 'Prepare Tax Review') order by id")),
                 (QStringList{"Pick up Beamer|1", "Meeting with the Team|1", "Prepare Tax Review|0"}));
        QVERIFY(values(QStringLiteral("select uid from aiprojects")).size() > projectsBefore.size());
        QCOMPARE(PreferencesHandler::settingValue(QStringLiteral("defaultThemeAppliedForVersion")).toInt(), 5);
        QCOMPARE(PreferencesHandler::settingValue(QStringLiteral("displayUIBackgroundColorCode5Selection")).toString(),
                 QStringLiteral("#ffffff"));
        QCOMPARE(PreferencesHandler::settingValue(QStringLiteral("kanbanViewNodeStyle")).toInt(), 2);
        // The scripted service answers by itself, so a message during the tour would not stop it.
        // This check makes such a message visible.
        QVERIFY(dialogs->shownMessages.isEmpty());
        // The pointer in dialogs is not used after this reset, which is why its messages are
        // checked first.
        DialogService::setInstance(nullptr);
    }
};

QTEST_MAIN(TestMainWindowTour)
#include "tst_mainwindowtour.moc"
