// The web view plugin of the Google Tasks import window: found where the
// build puts it, and the web engine mapped only once it is asked for.

#include "app/sharedglcontext.h"
#include "integration/google/signinbrowserfactory.h"
#include "integration/google/signinbrowserloader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

QByteArray ownMaps()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

} // namespace

class TestSignInBrowserLoader : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: nothing before it asked for the plugin.
    void theWebEngineIsMappedOnlyOnceThePluginIsAskedFor()
    {
        QVERIFY(!ownMaps().contains("/libQt5WebEngineCore"));
        QVERIFY(SignInBrowserLoader::factory());
        const QByteArray maps = ownMaps();
        QVERIFY(maps.contains("/libtollibar_webview.so"));
        QVERIFY(maps.contains("/libQt5WebEngineCore"));
    }

    void thePluginIsOpenedOnce() { QCOMPARE(SignInBrowserLoader::factory(), SignInBrowserLoader::factory()); }

    void thePluginLiesInOneOfTheFoldersLookedIn()
    {
        const QStringList folders = SignInBrowserLoader::folders();
        QCOMPARE(folders.first(), QCoreApplication::applicationDirPath());
        const auto holds = [](const QString &folder) {
            return QFile::exists(QDir(folder).filePath(QStringLiteral("libtollibar_webview.so")));
        };
        QVERIFY(std::any_of(folders.begin(), folders.end(), holds));
    }
};

int main(int argc, char **argv)
{
    // The context the engine shares, as the program's start gives it.
    QApplication app(argc, argv);
    SharedGlContext sharedContext;
    sharedContext.begin();
    sharedContext.finish();
    TestSignInBrowserLoader test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_signinbrowserloader.moc"
