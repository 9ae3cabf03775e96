// The picture of the main window: a PNG the size of the window, written
// only under a plain file name into a folder that exists.

#include "app/mainwindowqmlintegrated.h"
#include "app/qmltypes.h"
#include "tests/app/appfixture.h"
#include "tests/app/mainwindowharness.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

class TestMainWindowScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTypes::registerAll(); }

    void init() { resetStoresPastFirstRun(); }

    void pictureOfTheWindow()
    {
        MainWindowHarness s;
        QTRY_VERIFY(s.finished());
        auto *window = qobject_cast<QQuickWindow *>(s.root);
        QVERIFY(window);
        window->resize(640, 400);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTemporaryDir dir;

        s.controller.saveScreenshot(QStringLiteral("window"), dir.path());
        const QImage picture(dir.filePath(QStringLiteral("window.png")));
        QCOMPARE(picture.size(), window->size() * window->devicePixelRatio());

        s.controller.saveScreenshot(QStringLiteral("../outside"), dir.path());
        s.controller.saveScreenshot(QStringLiteral("nofolder"), dir.filePath(QStringLiteral("missing")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"window.png"});
        QVERIFY(!QFileInfo::exists(QDir(dir.path()).absoluteFilePath(QStringLiteral("../outside.png"))));
    }

    // Without a folder nothing is written, not even at the file system root.
    void emptyPathWritesNothing()
    {
        MainWindowHarness s;
        QTRY_VERIFY(s.finished());
        const QString name = QStringLiteral("tollibar-screenshot-%1").arg(QCoreApplication::applicationPid());
        s.controller.saveScreenshot(name);
        QVERIFY(!QFileInfo::exists(QStringLiteral("/") + name + QStringLiteral(".png")));
    }
};

QTEST_MAIN(TestMainWindowScreenshot)
#include "tst_mainwindowscreenshot.moc"
