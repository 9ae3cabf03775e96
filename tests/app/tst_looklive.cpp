// The look of the task area in the real main window under Xvfb, with the
// real main window and scene controllers over a new database: the bar
// styles and wallpaper the settings choose, a tiled wallpaper, a picture
// attached through the scripted file dialog that becomes the card's
// thumbnail on the board, and a tool tip under the top bar. Pictures are
// kept under artefacts/look.

#include "platform/scripteddialogservice.h"
#include "tests/app/mainwindowharness.h"
#include "tests/app/livefixture.h"

#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kProject = QStringLiteral("LOOK-PROJECT");

bool startWithAProject()
{
    return startOnNewDatabase({{QStringLiteral("appUIScaleFactorSource"), 1},
                               {QStringLiteral("appUIScaleFactor"), 0},
                               {QStringLiteral("topBarUIStyle"), 5},
                               {QStringLiteral("actionBarUIStyle"), 2},
                               {QStringLiteral("dateTimeSelectorUIStyle"), 4},
                               {QStringLiteral("displayUIBackgroundImageIntegrated5Selection"), QStringLiteral("Sea 1")}})
           && execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                        {kProject, QStringLiteral("Holiday")})
           && execBound(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, deleted_flag) "
                                       "values (?, ?, ?, 0)"),
                        {QStringLiteral("LOOK-TASK"), kProject, QStringLiteral("Pick a beach")});
}

QString writePicture(const QString &path)
{
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(QColor(0x2a, 0x7a, 0xb8));
    QPainter painter(&picture);
    painter.fillRect(0, 200, 400, 100, QColor(0xe8, 0xd2, 0x9a));
    painter.end();
    return picture.save(path, "PNG") ? path : QString();
}
}

class TestLookLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }
    void cleanup() { DialogService::setInstance(nullptr); }

    void lookInTheRealWindow()
    {
        QVERIFY(startWithAProject());
        auto *dialogs = new ScriptedDialogService;
        DialogService::setInstance(dialogs);

        MainWindowHarness harness(mainDocument());
        QQuickWindow *window = exposedWindow(harness);
        QVERIFY(window);
        AIActionMapWidget *scene = harness.controller.sceneController();
        QTRY_VERIFY_WITH_TIMEOUT(!scene->isStartingUp(), 20000);
        QQuickItem *root = mapLayoutItem(window);
        QVERIFY(root);

        // The bars as the settings give them.
        QCOMPARE(root->property("topBarDarkUIStyle").toBool(), true);
        QCOMPARE(root->property("topBarSolidBackgroundColor_").toInt(), 1);
        QCOMPARE(root->property("actionBarDarkUIStyle").toBool(), true);
        QCOMPARE(root->property("actionBarSolidBackgroundColor_").toInt(), 0);
        QCOMPARE(root->property("filterBarDarkUIStyle").toBool(), false);
        QCOMPARE(root->property("filterBarSolidBackgroundColor_").toInt(), 1);

        // The wallpaper of the settings, drawn whole.
        auto *image = root->findChild<QQuickItem *>(QStringLiteral("contentAreaBackgroundImage"));
        QVERIFY(image);
        QTRY_COMPARE(image->property("status").toInt(), 1);
        QVERIFY(image->isVisible());
        QVERIFY(image->property("source").toString().endsWith(QLatin1String("sea01@2x.jpg")));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("look-sea.png"))));

        scene->setBackgroundFromIntegratedImage(QStringLiteral("Paper"));
        QTRY_COMPARE(image->property("status").toInt(), 1);
        QCOMPARE(image->property("fillMode").toInt(), 3); // tiled
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("look-paper.png"))));

        // A picture attached through the file dialog becomes the card's
        // thumbnail on the board.
        QTemporaryDir dir;
        const QString path = writePicture(dir.filePath(QStringLiteral("beach #1 100%.png")));
        QVERIFY(!path.isEmpty());
        scene->goToProject(kProject);
        QTRY_COMPARE(scene->currentListUID(), kProject);
        dialogs->fileAnswers.enqueue(path);
        scene->addAttachmentToItem(QStringLiteral("LOOK-TASK"));
        QCOMPARE(dialogs->shownMessages.size(), 0);
        QCOMPARE(scalar(QStringLiteral("select link from aiattachments where itemuid=? and att_type='FILE'"),
                        {QStringLiteral("LOOK-TASK")})
                     .toString(),
                 QStringLiteral("beach #1 100%.png"));
        scene->viewAsKanban();
        QTRY_VERIFY(!scene->swimLanes().isEmpty());
        QQuickItem *card = nullptr;
        QTRY_VERIFY((card = scene->nodeInSwimLaneForUID(QStringLiteral("INTERNAL SWIMLANE BACKLOG"),
                                                         QStringLiteral("LOOK-TASK")))
                    != nullptr);
        QVERIFY(card->property("thumbnailImageSource").toString().startsWith(QLatin1String("data:image/png;base64,")));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("look-board.png"))));

        // The tip under the top bar, in a picture of the whole screen.
        scene->showHeaderToolTip(40, 4, QStringLiteral("Holiday: 1 task"));
        QTest::qWait(300);
        QVERIFY(window->screen()->grabWindow(0).save(artefact(QStringLiteral("look-tooltip.png"))));
        scene->hideToolTip();
    }
};

QTEST_MAIN(TestLookLive)
#include "tst_looklive.moc"
