// The Google Tasks import in the real main window under Xvfb: the import
// command opens the window on the sign-in page of the stand-in of Google's
// services, and the import ends on the completion page with the lists in
// the library. Pictures of the window are kept under artefacts/google.

#include "app/sharedglcontext.h"
#include "app/webenginestart.h"
#include "data/library/projectlistmodel.h"
#include "integration/google/kdgoogletasksimportmanager.h"
#include "integration/google/signinbrowser.h"
#include "tests/app/livefixture.h"
#include "tests/integration/googlefixture.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

class TestGoogleTasksLive : public QObject
{
    Q_OBJECT

private:
    // The window as it is on the screen: the web view draws itself there.
    static bool keepPicture(const QWidget *window, const QString &name)
    {
        const QRect frame = window->frameGeometry();
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
            .save(artefact(name));
    }

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void theImportCommandSignsInAndFillsTheLibrary()
    {
        QVERIFY(startOnNewDatabase({}));
        GoogleFixture::Service google;
        QVERIFY(google.isReady());
        QVERIFY(google.control().googleSetUp({{QStringLiteral("lists"), GoogleFixture::workAndHome()},
                                              {QStringLiteral("signIn"), QStringLiteral("title")}}));
        MainWindowHarness harness(mainDocument());
        QVERIFY(settledContainer(harness));
        AIActionMapWidget *scene = harness.controller.sceneController();
        scene->importPickerSelectionChanged(QStringLiteral("IMPORT_GOOGLE_TASKS"));
        KDGoogleTasksImportManager *window = harness.controller.googleTasksImportManager();
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(google.requests(QStringLiteral("auth")).size(), 1, CloudStandIn::kWaitMs);
        QVERIFY(window->signInBrowser());
        QCOMPARE(window->signInBrowser()->url().path(), QStringLiteral("/o/oauth2/auth"));
        QTRY_COMPARE_WITH_TIMEOUT(window->shownPage(), KDGoogleTasksImportManager::CompletionPage, 30000);
        QTest::qWait(500);
        QVERIFY(keepPicture(window, QStringLiteral("google-completed.png")));
        const QString root =
            scalar(QStringLiteral("select uid from aiprojects where name = 'Google Tasks Import'")).toString();
        QVERIFY(!root.isEmpty());
        // The window's reload put the new projects into the library.
        QTRY_VERIFY_WITH_TIMEOUT(scene->projectModel()->indexForUID(root).isValid(), 10000);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiitems where aiprojects_uid in (select uid from "
                                       "aiprojects where super_uid = ?)"),
                        {root})
                     .toInt(),
                 5);
        window->hide();
    }
};

int main(int argc, char **argv)
{
    WebEngineStart::start();
    QApplication app(argc, argv);
    SharedGlContext sharedContext;
    sharedContext.begin();
    sharedContext.finish();
    TestGoogleTasksLive test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_googletaskslive.moc"
