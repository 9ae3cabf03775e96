/*
 * Exercises the handler the documents call for file addresses, colours, the active language and
 * the stored window size. Each test builds its own handler and compares plain return values, while
 * two tests go through shared state: the language passes through a global set beforehand, and the
 * window size is read back from the settings file as raw bytes. Qt Test calls init() before each
 * test function and each data row, so the stores are reset between them.
 */
#include "app/kdglobalshandler.h"
#include "app/startupglobals.h"
#include "tests/app/appfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

class TestKDGlobalsHandler : public QObject
{
    Q_OBJECT

private slots:
    void init() { resetAppStores(); }

    // The documents hand text and url values alike; the address is the
    // entry's own, fully escaped.
    void localFileAddressesForTheDocuments()
    {
        QTemporaryDir dir;
        // The canonical path is needed because the temporary folder may lie behind a symbolic
        // link. The name holds a space, a hash and a percent sign, which become %20, %23 and %25
        // when fully encoded.
        const QString folder = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/a #1 50%");
        QVERIFY(QDir().mkpath(folder));
        const KDGlobalsHandler handler;
        const QString expected = QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded);
        QCOMPARE(handler.localFileUrl(folder), expected);
        QCOMPARE(handler.localFileUrl(QVariant(QUrl::fromLocalFile(folder + QStringLiteral("/.")))), expected);
        // An address that is already escaped must come back unchanged; escaping it again would
        // turn %23 into %2523.
        QCOMPARE(handler.localFileUrl(expected), expected);
        QCOMPARE(handler.localFileUrl(QVariant(QUrl())), QString());
        // A path that does not exist gives an empty string, just like the empty url before it.
        QCOMPARE(handler.localFileUrl(folder + QStringLiteral("/gone")), QString());
        QCOMPARE(handler.localFilePath(QVariant(QUrl(expected))), folder);
        QCOMPARE(handler.localFilePath(folder + QStringLiteral("/..")), QFileInfo(dir.path()).canonicalFilePath());
        // The folder is escaped twice in this address: toLocalFile() undoes one layer and path()
        // the other. With one layer only, the hash would start a fragment in the second parse and
        // cut the path short.
        QCOMPARE(QUrl(QUrl(handler.folderListUrl(expected)).toLocalFile()).path(), folder);
        QCOMPARE(handler.homeFolderUrl(),
                 QUrl::fromLocalFile(QFileInfo(QDir::homePath()).canonicalFilePath()).toString(QUrl::FullyEncoded));
    }

    void alphaReplacesTheColoursOwn_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("opaque red at half") << QColor(255, 0, 0) << 128 << QColor(255, 0, 0, 128);
        QTest::newRow("translucent made opaque") << QColor(0, 0, 255, 40) << 255 << QColor(0, 0, 255, 255);
        // Multiplying the two alphas would give about 64 here; the argument simply replaces the
        // old value.
        QTest::newRow("translucent not combined") << QColor(10, 20, 30, 128) << 128 << QColor(10, 20, 30, 128);
        QTest::newRow("fully transparent") << QColor(QStringLiteral("#427afb")) << 0 << QColor(66, 122, 251, 0);
    }

    void alphaReplacesTheColoursOwn()
    {
        QFETCH(QColor, color);
        QFETCH(int, alpha);
        QFETCH(QColor, expected);
        const QColor result = KDGlobalsHandler().addAlphaToColor(color, alpha);
        QCOMPARE(result.rgba(), expected.rgba());
    }

    void languageChosenAtStartUp_data()
    {
        QTest::addColumn<int>("appLanguage");
        QTest::addColumn<QString>("systemLocale");
        QTest::addColumn<QString>("expected");
        // 0 follows the system, 1 to 3 are fixed choices. An empty result stands for English and
        // also for an unsupported system language or a choice out of range, which does not fall
        // back to the system.
        QTest::newRow("English system follows") << 0 << "en_US" << "";
        QTest::newRow("German system follows") << 0 << "de_DE" << "de";
        QTest::newRow("Swiss French system follows") << 0 << "fr_CH" << "fr";
        QTest::newRow("Italian system follows") << 0 << "it_IT" << "";
        QTest::newRow("English chosen on German") << 1 << "de_DE" << "";
        QTest::newRow("German chosen") << 2 << "en_US" << "de";
        QTest::newRow("French chosen") << 3 << "de_DE" << "fr";
        QTest::newRow("unknown choice") << 4 << "fr_FR" << "";
        QTest::newRow("negative choice") << -1 << "de_DE" << "";
    }

    void languageChosenAtStartUp()
    {
        QFETCH(int, appLanguage);
        QFETCH(QString, systemLocale);
        QFETCH(QString, expected);
        setGlobalActiveLanguage(activeLanguageForSetting(appLanguage, QLocale(systemLocale)));
        QCOMPARE(KDGlobalsHandler().activeLanguage(), expected);
    }

    void windowSizeIsWrittenAndSyncedAtOnce()
    {
        KDGlobalsHandler handler;
        for (int width = 600; width <= 640; width += 20)
            handler.windowPrefsWidthChanged(width);
        handler.windowPrefsHeightChanged(480);
        // The test runs no event loop between the calls and this read, so a write that QSettings
        // put off would be missed. Of the widths 600, 620 and 640 the last must be on disk.
        const QByteArray onDisk = settingsFileBytes();
        QVERIFY2(onDisk.contains("KDGlobalsHandlerWindowWidth=640"), onDisk.constData());
        QVERIFY2(onDisk.contains("KDGlobalsHandlerWindowHeight=480"), onDisk.constData());
    }
};

QTEST_MAIN(TestKDGlobalsHandler)
#include "tst_kdglobalshandler.moc"
