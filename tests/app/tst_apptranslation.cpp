#include "app/apptranslation.h"
#include "app/kdglobalshandler.h"
#include "app/startupglobals.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

class TestAppTranslation : public QObject
{
    Q_OBJECT

private:
    static void removeTranslators()
    {
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
    }

private slots:
    void init() { removeTranslators(); }
    void cleanup() { removeTranslators(); }

    void eachTranslationLoadsFromTheResources_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("German") << "de";
        QTest::newRow("French") << "fr";
    }

    void eachTranslationLoadsFromTheResources()
    {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("kandrovell_") + code, AppTranslation::resourceFolder()));
        QCOMPARE(translator.language().left(2), code);
        QVERIFY(!translator.isEmpty());
    }

    // The system's language is read from LANG; the toolkit's own texts
    // come in the same language as ours.
    void startUpInstallsTheChosenLanguage_data()
    {
        QTest::addColumn<int>("appLanguage");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("ownText");
        QTest::addColumn<QString>("toolkitText");
        QTest::newRow("system German") << 0 << "de_DE.UTF-8" << "de" << "Abbrechen" << "Abbrechen";
        QTest::newRow("system French") << 0 << "fr_FR.UTF-8" << "fr" << "Annuler" << "Annuler";
        QTest::newRow("system English") << 0 << "en_US.UTF-8" << "" << "Cancel" << "Cancel";
        QTest::newRow("English on a German system") << 1 << "de_DE.UTF-8" << "" << "Cancel" << "Cancel";
        QTest::newRow("German on an English system") << 2 << "en_US.UTF-8" << "de" << "Abbrechen" << "Abbrechen";
        QTest::newRow("French on a German system") << 3 << "de_DE.UTF-8" << "fr" << "Annuler" << "Annuler";
        QTest::newRow("unknown choice") << 7 << "fr_FR.UTF-8" << "" << "Cancel" << "Cancel";
    }

    void startUpInstallsTheChosenLanguage()
    {
        QFETCH(int, appLanguage);
        QFETCH(QString, lang);
        QFETCH(QString, code);
        QFETCH(QString, ownText);
        QFETCH(QString, toolkitText);
        QCoreApplication &app = *QCoreApplication::instance();
        QCOMPARE(AppTranslation::install(app, appLanguage, QLocale(lang)), code);
        QCOMPARE(KDGlobalsHandler().activeLanguage(), code);
        QCOMPARE(app.findChildren<QTranslator *>().size(), code.isEmpty() ? 0 : 2);
        QCOMPARE(QCoreApplication::translate("KDTextInputDialogInplace", "Cancel"), ownText);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), toolkitText);
    }

    void aMissingTranslationLeavesEnglish()
    {
        qputenv("TOLLIBAR_TRACE", "1");
        const QTemporaryDir empty;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^no translation for +de$")));
        QCOMPARE(AppTranslation::install(*QCoreApplication::instance(), 2, QLocale(QStringLiteral("en_US")), empty.path()),
                 QStringLiteral("de"));
        qunsetenv("TOLLIBAR_TRACE");
        QCOMPARE(QCoreApplication::translate("KDTextInputDialogInplace", "Cancel"), QStringLiteral("Cancel"));
    }
};

QTEST_GUILESS_MAIN(TestAppTranslation)
#include "tst_apptranslation.moc"
