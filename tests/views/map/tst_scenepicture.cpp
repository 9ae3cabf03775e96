// A picture of the window saved as PNG and handed to the desktop, on a
// real window (the pixels matter).

#include "tests/views/map/scenetestfixture.h"

#include <QDesktopServices>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>

namespace {
// Receives the addresses the program hands to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // Must stay a slot taking one QUrl, since setUrlHandler looks it up by the name "open".
    void open(const QUrl &url) { opened << url; }
};
}

class TestScenePicture : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetSceneSettings(); }

    void theWindowPictureIsAPngOpenedByItsOwnPath()
    {
        SceneTest t;
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        QTemporaryDir dir;
        // In a URL "#" starts a fragment and "%" an escape, so a path pasted in unencoded would be
        // cut off at "map ".
        const QString path = dir.filePath(QStringLiteral("map #1 100%.png"));
        auto *window = qobject_cast<QQuickWindow *>(t.stage.window.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(200);

        t.controller().grabWindowToFile(path);
        // The folder does not exist, so this save cannot succeed; the one-entry list expected
        // below proves that nothing was opened for it.
        t.controller().grabWindowToFile(dir.filePath(QStringLiteral("missing/folder.png")));
        // Unset before the checks, because a failing QCOMPARE returns at once and would leave the
        // handler pointing at the destroyed local catcher. Both grabs must therefore have reported
        // by now.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

        QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QCOMPARE(catcher.opened.first().toLocalFile(), path);
        QProcess check;
        check.start(QStringLiteral("pngcheck"), {path});
        // Also fails when pngcheck is not installed, as the process never starts.
        QVERIFY(check.waitForFinished());
        QCOMPARE(check.exitCode(), 0);
    }

    void aSavedPictureIsOpenedByItsPath()
    {
        SceneTest t;
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");

        // Calls the completion step directly, so no picture needs to exist at this path.
        t.controller()._grabToFileCompleted(QStringLiteral("/tmp/a #2 50%.png"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened.first().toLocalFile(), QStringLiteral("/tmp/a #2 50%.png"));
    }
};

QTEST_MAIN(TestScenePicture)
#include "tst_scenepicture.moc"
