// The real main window under Xvfb in German, then in French, on a fixture
// database, with the translation the start-up installs for appLanguage: the
// ribbon's tabs, the library's lists and the backstage's entries read back
// translated, and a walk over the window's visible texts finds no English
// text that has a translation (a context the code asks with that the
// sources do not hold), no text the sources lack but the fixture's data,
// numbers and names, and no text wider than its place without eliding.
// Pictures are kept under artefacts/i18n/de and artefacts/i18n/fr.

#include "app/apptranslation.h"
#include "platform/menupresenter.h"
#include "platform/scriptedmenupresenter.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/app/translationsource.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtTest>

namespace {

const QStringList kFixtureTasks{QStringLiteral("LANGUAGE-TASK-1"), QStringLiteral("LANGUAGE-TASK-2")};

// The texts of one language's source: its translations, and the English
// texts a translation replaces.
struct LanguageTexts
{
    QSet<QString> translations;
    QSet<QString> replaced;
};

LanguageTexts readSource(const QString &code)
{
    LanguageTexts texts;
    const QString path = QStringLiteral(TOLLIBAR_SOURCE_DIR "/i18n/kandrovell_") + code + QStringLiteral(".ts");
    for (const TranslationEntry &entry : readTranslationSource(path)) {
        texts.translations.insert(entry.translation.trimmed());
        if (entry.translation != entry.source)
            texts.replaced.insert(entry.source.trimmed());
    }
    return texts;
}

// Data, numbers, names and the labels that stay English.
bool allowed(const QString &text)
{
    static const QRegularExpression noWords(QStringLiteral("^[\\d\\W_]*$"));
    static const QStringList names{QStringLiteral("Fixture task"), QStringLiteral("Tollibar"),
                                   QStringLiteral("Kandrovell"), QStringLiteral("Completed"),
                                   QStringLiteral("Eisenhower"), QStringLiteral("Review")};
    return noWords.match(text).hasMatch()
           || std::any_of(names.cbegin(), names.cend(), [&text](const QString &name) { return text.startsWith(name); });
}

// The shown plain texts below root.
void collectTexts(QQuickItem *item, QList<QQuickItem *> *found)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (qstrcmp(item->metaObject()->className(), "QQuickText") == 0
        || QByteArray(item->metaObject()->superClass()->className()) == "QQuickText")
        found->append(item);
    for (QQuickItem *child : item->childItems())
        collectTexts(child, found);
}

QStringList shownTexts(QQuickItem *root)
{
    QList<QQuickItem *> items;
    collectTexts(root, &items);
    QStringList texts;
    for (QQuickItem *item : items)
        texts << item->property("text").toString().trimmed();
    return texts;
}

// A translated piece that starts the text: "Erinnerung am " before a date.
bool startsWithPiece(const QString &text, const LanguageTexts &language)
{
    for (const QString &piece : language.translations) {
        if (piece.size() > 2 && text.startsWith(piece) && text.size() > piece.size())
            return true;
    }
    return false;
}

// A picture of the window under the language's folder.
bool keep(QQuickItem *root, const QString &code, const QString &name)
{
    QDir().mkpath(artefact(code));
    return root->window()->grabWindow().save(artefact(code + QLatin1Char('/') + name));
}

// A shown text the sources do not give in this language.
QString textFault(const QString &text, const LanguageTexts &language)
{
    if (language.replaced.contains(text) && !language.translations.contains(text))
        return QStringLiteral("English: ") + text;
    if (!language.translations.contains(text) && !allowed(text) && !startsWithPiece(text, language))
        return QStringLiteral("not in the sources: ") + text;
    return QString();
}

// What the walk found wrong, one line each.
QStringList faults(QQuickItem *root, const LanguageTexts &language)
{
    QList<QQuickItem *> items;
    collectTexts(root, &items);
    QStringList found;
    for (QQuickItem *item : items) {
        const QString text = item->property("text").toString().trimmed();
        if (text.isEmpty() || text.contains(QLatin1Char('<')))
            continue;
        const QString where = QStringLiteral(" (") + QString::fromLatin1(item->parentItem()->metaObject()->className())
                              + QStringLiteral(")");
        const QString fault = textFault(text, language);
        if (!fault.isEmpty())
            found << fault + where;
        const bool elides = item->property("elide").toInt() != 0;
        const bool wraps = item->property("wrapMode").toInt() != 0;
        if (!elides && !wraps && item->width() > 0 && item->property("implicitWidth").toDouble() > item->width() + 1)
            found << QStringLiteral("too wide: ") + text + where;
    }
    found.removeDuplicates();
    return found;
}

}

class TestLanguagesLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpLiveDocuments();
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addInboxTasks(kFixtureTasks));
    }

    // The window's models let go of the database before the next row.
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
    }

    void windowSpeaksTheChosenLanguage_data()
    {
        QTest::addColumn<int>("appLanguage");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("window");
        QTest::addColumn<QStringList>("backstage");
        QTest::addColumn<QString>("menuEntry");
        QTest::newRow("German") << 2 << "de"
                                << QStringList{"AUFGABEN", "BIBLIOTHEK", "TEILEN", "ANSICHT", "HILFE", "Eingang",
                                               "Nächste Aktionen", "Nach Dauer", "Aufgabendetails"}
                                << QStringList{"Über", "Drucken", "Einstellungen"} << "Elementtyp <itemTypeMenu>";
        QTest::newRow("French") << 3 << "fr"
                                << QStringList{"TÂCHES", "BIBLIOTHÈQUE", "PARTAGER", "AFFICHAGE", "AIDE",
                                               "Boîte de réception", "Prochaines actions", "Par durée",
                                               "Détails de la tâche"}
                                << QStringList{"À propos", "Imprimer", "Réglages"} << "Type d'élément <itemTypeMenu>";
    }

    void windowSpeaksTheChosenLanguage()
    {
        QFETCH(int, appLanguage);
        QFETCH(QString, code);
        QFETCH(QStringList, window);
        QFETCH(QStringList, backstage);
        QFETCH(QString, menuEntry);
        const LanguageTexts language = readSource(code);
        QVERIFY(!language.translations.isEmpty());
        PreferencesHandler::storeSetting(QStringLiteral("appLanguage"), appLanguage);
        const int setting = PreferencesHandler::settingValue(QStringLiteral("appLanguage"), 0).toInt();
        QCOMPARE(AppTranslation::install(*QCoreApplication::instance(), setting, QLocale::system()), code);

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        AIActionMapWidget *scene = harness.controller.sceneController();
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodeForUID(kFixtureTasks.last()), 20000);
        QVERIFY(keep(root, code, QStringLiteral("window.png")));
        const QStringList windowFaults = faults(root, language);
        QVERIFY2(windowFaults.isEmpty(), qPrintable(windowFaults.join(QLatin1Char('\n'))));
        const QStringList shown = shownTexts(root);
        for (const QString &text : window)
            QVERIFY2(shown.contains(text), qPrintable(text + QStringLiteral(" not in ") + shown.join(QLatin1Char('|'))));

        // A task's context menu, through the scripted presenter: its
        // entries without their submenus' names.
        auto *menus = new ScriptedMenuPresenter;
        MenuPresenter::setInstance(menus);
        QQuickItem *node = scene->nodeForUID(kFixtureTasks.first());
        QVERIFY(pointerTo(node->mapToGlobal(QPointF(node->width() / 2, node->height() / 2)).toPoint()));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
        QTRY_VERIFY(!menus->shownMenus.isEmpty());
        QStringList menuFaults;
        for (const QString &line : menus->shownMenus.first()) {
            const QString text = line.section(QStringLiteral(" <"), 0, 0).remove(QLatin1Char('&'));
            const QString fault = line == QLatin1String("-") ? QString() : textFault(text, language);
            if (!fault.isEmpty())
                menuFaults << fault;
        }
        QVERIFY2(menus->shownMenus.first().contains(menuEntry), qPrintable(menus->shownMenus.first().join('|')));
        QVERIFY2(menuFaults.isEmpty(), qPrintable(menuFaults.join(QLatin1Char('\n'))));
        MenuPresenter::setInstance(nullptr);

        QQuickItem *loader = root->findChild<QQuickItem *>(QStringLiteral("mapExtRibbonBackstageLoader_"));
        QVERIFY(loader);
        QTRY_VERIFY_WITH_TIMEOUT(loader->property("item").value<QQuickItem *>(), 20000);
        auto *panel = loader->property("item").value<QQuickItem *>();
        scene->showBackstage();
        QTRY_VERIFY_WITH_TIMEOUT(loader->isVisible(), 20000);
        QTRY_VERIFY(std::all_of(backstage.cbegin(), backstage.cend(), [panel](const QString &text) {
            return shownTexts(panel).contains(text);
        }));
        // The picture once the panel has slid in to the window's edge.
        QQuickItem *background = panel->findChild<QQuickItem *>(QStringLiteral("ribbonBackstageBackground"));
        QVERIFY(background);
        QTRY_COMPARE(background->mapToItem(root, QPointF(background->width(), 0)).x(), root->width());
        QVERIFY(keep(root, code, QStringLiteral("backstage.png")));
        const QStringList backstageFaults = faults(panel, language);
        QVERIFY2(backstageFaults.isEmpty(), qPrintable(backstageFaults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestLanguagesLive)
#include "tst_languageslive.moc"
