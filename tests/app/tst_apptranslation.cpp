/*
 * Checks which language is chosen at start-up and that German and French texts are found under the
 * contexts the code asks with. Some tests load a QTranslator of their own from the resource folder
 * and question it directly, leaving the application untouched. Others run AppTranslation::install
 * and then look at what the whole process sees: the default locale, QCoreApplication::translate
 * and the picker lists. Since that state outlives a test, init and cleanup reset it around every
 * data row.
 */
#include "app/apptranslation.h"
#include "app/kdglobalshandler.h"
#include "app/startupglobals.h"
#include "views/map/pickers/datepickerlists.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

class TestAppTranslation : public QObject
{
    Q_OBJECT

private:
    // Relies on install making its translators children of the application. Deleting a QTranslator
    // also takes it out of the application's list, so no separate removal is needed.
    static void removeTranslators()
    {
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
    }

private slots:
    void init() { removeTranslators(); }
    // Runs after a failed row too, so a check that returns early cannot leave its language or
    // locale to the next row.
    void cleanup()
    {
        removeTranslators();
        QLocale::setDefault(QLocale::c());
    }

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
        // QTranslator::load tries shortened file names when the full one is not found, so success
        // alone does not prove the language. The next check does, comparing the first two letters
        // so that a tag such as "de_DE" passes for "de".
        QVERIFY(translator.load(QStringLiteral("kandrovell_") + code, AppTranslation::resourceFolder()));
        QCOMPARE(translator.language().left(2), code);
        QVERIFY(!translator.isEmpty());
    }

    // The system's language is read from LANG; the toolkit's own texts
    // come in the same language as ours, and so do dates (the locale).
    void startUpInstallsTheChosenLanguage_data()
    {
        // Choice 0 follows the system, 1 is English, 2 German and 3 French. An empty code stands
        // for English, which needs no translator.
        QTest::addColumn<int>("appLanguage");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("ownText");
        QTest::addColumn<QString>("toolkitText");
        QTest::addColumn<QString>("locale");
        // Following the system keeps its territory: de_AT stays de_AT. A fixed choice brings its
        // own instead, so 2 on an en_US system gives de_DE.
        QTest::newRow("system German") << 0 << "de_AT.UTF-8" << "de" << "Abbrechen" << "Abbrechen" << "de_AT";
        QTest::newRow("system French") << 0 << "fr_FR.UTF-8" << "fr" << "Annuler" << "Annuler" << "fr_FR";
        QTest::newRow("system English") << 0 << "en_GB.UTF-8" << "" << "Cancel" << "Cancel" << "en_GB";
        QTest::newRow("system C") << 0 << "C" << "" << "Cancel" << "Cancel" << "C";
        QTest::newRow("English on a German system") << 1 << "de_DE.UTF-8" << "" << "Cancel" << "Cancel" << "en_US";
        QTest::newRow("German on an English system") << 2 << "en_US.UTF-8" << "de" << "Abbrechen" << "Abbrechen"
                                                     << "de_DE";
        QTest::newRow("French on a German system") << 3 << "de_DE.UTF-8" << "fr" << "Annuler" << "Annuler" << "fr_FR";
        // A number outside the known choices gives English with en_US and does not fall back to
        // the system's French.
        QTest::newRow("unknown choice") << 7 << "fr_FR.UTF-8" << "" << "Cancel" << "Cancel" << "en_US";
    }

    void startUpInstallsTheChosenLanguage()
    {
        QFETCH(int, appLanguage);
        QFETCH(QString, lang);
        QFETCH(QString, code);
        QFETCH(QString, ownText);
        QFETCH(QString, toolkitText);
        QFETCH(QString, locale);
        QCoreApplication &app = *QCoreApplication::instance();
        // QLocale ignores the codeset, so "de_AT.UTF-8" is read as de_AT.
        QCOMPARE(AppTranslation::install(app, appLanguage, QLocale(lang)), code);
        // A default-constructed QLocale is a copy of the process-wide default, so this shows that
        // install has set it.
        QCOMPARE(QLocale().name(), locale);
        QCOMPARE(KDGlobalsHandler().activeLanguage(), code);
        // One translator for the program's texts and one for the toolkit's; English installs
        // neither, as the source texts are English.
        QCOMPARE(app.findChildren<QTranslator *>().size(), code.isEmpty() ? 0 : 2);
        // The same word is asked for under a context of the program and then under one of Qt, so
        // each of the two translators has to answer for itself. With none installed, translate
        // returns the source text.
        QCOMPARE(QCoreApplication::translate("KDTextInputDialogInplace", "Cancel"), ownText);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), toolkitText);
    }

    // Entries of several layers, each found under the context its code
    // asks with; the last rows are contexts that once did not match.
    void theTranslatorFindsEachEntryUnderItsContext_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("french");
        // The literals hold umlauts and accents, so they are converted explicitly from UTF-8.
        const auto row = [](const char *name, const char *context, const char *source, const char *german,
                            const char *french) {
            QTest::newRow(name) << QString::fromUtf8(context) << QString::fromUtf8(source) << QString::fromUtf8(german)
                                << QString::fromUtf8(french);
        };
        row("ribbon tab", "RibbonBar", "TASKS", "AUFGABEN", "TÂCHES");
        row("menu entry", "MainWindowQMLIntegrated", "&Options...", "&Einstellungen...", "&Préférences...");
        // Here the translation equals the source. The row still proves that an entry exists,
        // because QTranslator::translate gives an empty string for a missing one, not the source.
        row("shortcut stays a key", "MainWindowQMLIntegrated", "Ctrl+,", "Ctrl+,", "Ctrl+,");
        row("scene dialog", "AIActionMapWidget", "Add Web Link", "Weblink hinzufügen", "Ajouter un lien web");
        row("data-layer error", "ActionModel", "could not open input file: ",
            "Eingabedatei konnte nicht geöffnet werden: ", "Impossible d'ouvrir le fichier d'entrée : ");
        row("date name", "KDHelper", "January", "Januar", "janvier");
        row("attachment option", "AIActionMapWidget", "Web Link", "Weblink", "Lien web");
        row("repeat editor", "PickerRepeatInline", "Monthly", "Monatlich", "Mensuel");
        row("backstage entry", "RibbonBackstage", "Settings", "Einstellungen", "Réglages");
        row("wallpaper title", "PickerBackgroundImageSelectionGrid", "Mountain", "Berg", "Montagne");
        row("splash line", "main", "Establishing Database Connections...",
            "Datenbankverbindungen werden hergestellt...", "Connexion aux bases de données...");
        // The %1 has to survive translation, or the later arg call would have no place for its
        // value.
        row("placeholder kept", "KDTutorialManager", "The tutorial entries could not be read from %1.",
            "Die Tutorial-Einträge konnten nicht aus %1 gelesen werden.",
            "Les entrées du tutoriel n'ont pas pu être lues depuis %1.");
        row("free helper of a class", "DailyBriefing", "You have %1 events today.", "Sie haben heute %1 Termine.",
            "Vous avez %1 événements aujourd'hui.");
        row("free function", "KDHelper", "Read Only Access", "Nur Lesezugriff", "Accès en lecture seule");
        row("free function of the database helper", "KDDBHelper", "Error", "Fehler", "Erreur");
        row("database dialog", "DBHandler", "Database Not Accessible", "Datenbank nicht erreichbar",
            "Base de données inaccessible");
        row("import menu, Outlook", "AIActionMapWidget", "Import Outlook Tasks...", "Outlook-Aufgaben importieren...",
            "Importer les tâches Outlook...");
        row("import menu, Google", "AIActionMapWidget", "Import Google Tasks...", "Google Tasks importieren...",
            "Importer Google Tasks...");
    }

    // Buttons that stand side by side for different things read
    // differently in every language.
    void textsSideBySideAreToldApart_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QStringList>("sources");
        QTest::newRow("note ribbon's quick styles") << "RibbonBarForNotes" << QStringList{"Title", "Heading", "Body"};
        QTest::newRow("note ribbon's lists") << "RibbonBarForNotes" << QStringList{"Bulleted List", "Numbered List"};
        QTest::newRow("note ribbon's alignments") << "RibbonBarForNotes" << QStringList{"Left", "Center", "Right"};
        QTest::newRow("note ribbon's clipboard")
            << "RibbonBarForNotes" << QStringList{"Paste", "Cut", "Copy", "Select All", "Deselect"};
        QTest::newRow("import menu") << "AIActionMapWidget"
                                     << QStringList{"Import Outlook Tasks...", "Import Google Tasks...",
                                                    "Import MindMap (.mm)...", "Import MindMap (.mmap)...",
                                                    "Import from CSV File (.csv)..."};
    }

    // Within one language, no two sources of a row may give the same text. For the alignments,
    // "Left", "Center" and "Right" must yield three different German texts and three different
    // French ones.
    void textsSideBySideAreToldApart()
    {
        QFETCH(QString, context);
        QFETCH(QStringList, sources);
        for (const char *code : {"de", "fr"}) {
            QTranslator translator;
            QVERIFY(translator.load(QStringLiteral("kandrovell_") + QLatin1String(code), AppTranslation::resourceFolder()));
            // Started afresh for each language, so a word that German and French share is not
            // taken for a repeat.
            QStringList shown;
            for (const QString &source : sources) {
                const QString found = translator.translate(context.toUtf8().constData(), source.toUtf8().constData());
                // Checked before the comparison, as two missing entries would both be empty and be
                // reported as a repeated text.
                QVERIFY2(!found.isEmpty(), qPrintable(QStringLiteral("%1: no entry %2").arg(QLatin1String(code), source)));
                QVERIFY2(!shown.contains(found), qPrintable(QStringLiteral("%1: \"%2\" twice").arg(QLatin1String(code), found)));
                shown << found;
            }
        }
    }

    void theTranslatorFindsEachEntryUnderItsContext()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, german);
        QFETCH(QString, french);
        // Named variables keep the bytes alive for the whole loop, since the translator is handed
        // bare pointers into them.
        const QByteArray contextBytes = context.toUtf8();
        const QByteArray sourceBytes = source.toUtf8();
        const QList<std::pair<QString, QString>> languages{{QStringLiteral("de"), german}, {QStringLiteral("fr"), french}};
        for (const auto &[code, expected] : languages) {
            QTranslator translator;
            QVERIFY(translator.load(QStringLiteral("kandrovell_") + code, AppTranslation::resourceFolder()));
            const QString found = translator.translate(contextBytes.constData(), sourceBytes.constData());
            // Names the entry in a failure message, for example "de: RibbonBar|TASKS".
            const QString entry = code + QStringLiteral(": ") + context + QLatin1Char('|') + source;
            QVERIFY2(!found.isEmpty(), qPrintable(QStringLiteral("no entry ") + entry));
            QCOMPARE(found, expected);
        }
    }

    // The lists the pickers show come through the translator they ask.
    void pickerListsAskWithTheirOwnContext()
    {
        QCoreApplication &app = *QCoreApplication::instance();
        // German is chosen against an English system, so the German names below can only come from
        // the setting.
        AppTranslation::install(app, 2, QLocale(QStringLiteral("en_US")));
        QCOMPARE(DatePickerLists::months().first(), QStringLiteral("Januar"));
        const QDateTime now = QDateTime::currentDateTime();
        // The entry at index maxDelta is the day passed in itself, which reads "Today" in German.
        QCOMPARE(DatePickerLists::days(now).at(DatePickerLists::maxDelta), QStringLiteral("Heute"));
    }

    // With an empty folder, install still returns the chosen code "de", but the texts stay in
    // their English source form. The returned code therefore tells what was chosen, not what was
    // loaded.
    void aMissingTranslationLeavesEnglish()
    {
        qputenv("TOLLIBAR_TRACE", "1");
        const QTemporaryDir empty;
        // Has to be registered before install runs. The test also fails if the message never
        // comes, so this line checks the trace as well as silencing it.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^no translation for +de$")));
        QCoreApplication &app = *QCoreApplication::instance();
        QCOMPARE(AppTranslation::install(app, 2, QLocale(QStringLiteral("en_US")), empty.path()), QStringLiteral("de"));
        qunsetenv("TOLLIBAR_TRACE");
        QCOMPARE(QCoreApplication::translate("KDTextInputDialogInplace", "Cancel"), QStringLiteral("Cancel"));
    }
};

// Only a QCoreApplication is created, so these tests need no display.
QTEST_GUILESS_MAIN(TestAppTranslation)
#include "tst_apptranslation.moc"
