// The report manager with the built-in report templates: the lists of each
// language in both view modes, what Create Report hands over, a template
// file of the user's, and the report folder.

#include "integration/kdexportmanager.h"
#include "platform/scripteddialogservice.h"
#include "tests/support/urlrecorder.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file that can't be opened gives an empty string, which a comparison with real template text
// then reports.
QString resourceText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList titles(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result << list->item(row)->text();
    return result;
}

// The temporary QSettings writes the value out when it is destroyed at the end of the statement,
// so a manager built afterwards reads it. As the rows below show, 1 is English, 2 German and 3
// French.
void setLanguage(int appLanguage)
{
    QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")).setValue("appLanguage", appLanguage);
}

// The click goes to the manager itself, at the label's centre, not to the label. This holds as
// long as the label is a direct child, since geometry() is in the parent's coordinates. The name
// must exist, as the result is used unchecked.
void clickLabel(KDExportManager &manager, const char *name)
{
    QTest::mouseClick(&manager, Qt::LeftButton, {}, manager.findChild<QLabel *>(name)->geometry().center());
}

} // namespace

// Dialogs are answered from a script, so no test waits for a user.
class TestExportManager : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and data row. Going back to English keeps the language of a German or
    // French row from reaching the next test.
    void init()
    {
        m_dialogs = new ScriptedDialogService();
        DialogService::setInstance(m_dialogs);
        setLanguage(1);
    }

    void cleanup() { DialogService::setInstance(nullptr); }

    void builtInListsByLanguage_data()
    {
        QTest::addColumn<int>("appLanguage");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("de") << 2 << "de"
                            << QStringList{"Aufgabenliste", "Aufgabenliste mit RACI", "Aufgabentabelle mit RACI",
                                           "Aufgabentabelle (vollständig)"};
        QTest::newRow("en") << 1 << "en"
                            << QStringList{"Action List", "Action List w RACI", "Action Table w RACI",
                                           "Action Table (full)"};
        QTest::newRow("fr") << 3 << "fr"
                            << QStringList{"Liste des actions", "Liste des actions avec RACI",
                                           "Tableau des actions avec RACI", "Tableau des actions (complet)"};
    }

    // A new manager has an empty list; the entries come only with loadTemplateList, which also
    // makes the first one current.
    void builtInListsByLanguage()
    {
        QFETCH(int, appLanguage);
        QFETCH(QString, folder);
        QFETCH(QStringList, titles);
        setLanguage(appLanguage);
        KDExportManager manager;
        QCOMPARE(manager.windowTitle(), QStringLiteral("Report Manager"));
        QCOMPARE(manager.size(), QSize(656, 600));
        QCOMPARE(manager.viewMode(), 0);
        QCOMPARE(manager.templateList()->count(), 0);
        manager.show();
        manager.loadTemplateList(-1);
        // The leading :: is needed because the fetched variable of the same name hides the helper
        // function.
        QCOMPARE(::titles(manager.templateList()), titles);
        QCOMPARE(manager.templateList()->currentRow(), 0);
        for (int row = 0; row < 4; ++row)
            QCOMPARE(manager.templateList()->item(row)->icon().pixmap(147, 210).size(), QSize(147, 210));

        // Row 3 is the full table in each language, which is why ActionTableFull.html is expected
        // below.
        manager.templateList()->setCurrentRow(3);
        QSignalSpy handed(&manager, &KDExportManager::exportWithTemplateRequested);
        // The report is made once the dialog has gone.
        bool shownWhileMade = true;
        // The lambda runs during the emit, so it sees the dialog as it is at that moment. The flag
        // starts as true, so a signal that never came would fail the check too.
        connect(&manager, &KDExportManager::exportWithTemplateRequested, this,
                [&] { shownWhileMade = manager.isVisible(); });
        manager.exportList();
        QCOMPARE(handed.size(), 1);
        QVERIFY(!shownWhileMade);
        const QString html = handed.first().at(0).toString();
        // The template is handed over unchanged from the language's own folder: for appLanguage 2
        // that is :/QMLUI/Templates/de/Export/ActionTableFull.html.
        QCOMPARE(html, resourceText(QStringLiteral(":/QMLUI/Templates/%1/Export/ActionTableFull.html").arg(folder)));
        QVERIFY(html.contains(QStringLiteral("lang=\"%1\"").arg(folder)));
        QCOMPARE(handed.first().at(1).toString(),
                 QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
        QVERIFY(!manager.isVisible());
        QCOMPARE(manager.result(), int(QDialog::Accepted));
        QVERIFY(m_dialogs->shownMessages.isEmpty());
    }

    // Either mode label reloads the list in its mode with the first entry current.
    void modeLabelsReloadTheList()
    {
        KDExportManager manager;
        manager.show();
        manager.loadTemplateList(-1);
        QListWidget *list = manager.templateList();
        // Moves off the first row, so that currentRow() being 0 after the click proves the reload
        // and is not left over from before.
        list->setCurrentRow(2);
        clickLabel(manager, "viewModeLabel1");
        QCOMPARE(manager.viewMode(), 1);
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(list->viewMode(), QListView::ListMode);
        QCOMPARE(list->item(0)->font().pixelSize(), 12);
        QVERIFY(list->item(0)->icon().isNull());
        list->setCurrentRow(3);
        // Back to the icon view: mode 0 has icons and 10 pixel text, mode 1 plain rows with 12
        // pixel text.
        clickLabel(manager, "viewModeLabel2");
        QCOMPARE(manager.viewMode(), 0);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(list->viewMode(), QListView::IconMode);
        QCOMPARE(list->item(0)->font().pixelSize(), 10);
        QVERIFY(!list->item(0)->icon().isNull());
        QVERIFY(manager.isVisible());
    }

    // Any non-empty file is handed over as it stands.
    void userTemplates_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<bool>("handed");
        QTest::newRow("a template") << QByteArray("<p>##TITLE##</p>\n##REPEAT-START##") << true << true;
        QTest::newRow("any text") << QByteArray("not a template at all") << true << true;
        // Empty and cancelled both hand nothing over, but only the empty file brings a message.
        // The cancelled row has content, so it is the missing choice alone that stops it.
        QTest::newRow("empty") << QByteArray() << true << false;
        QTest::newRow("cancelled") << QByteArray("x") << false << false;
    }

    void userTemplates()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, chosen);
        QFETCH(bool, handed);
        QTemporaryDir dir;
        QFile file(dir.filePath("mine.html"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        KDExportManager manager;
        manager.show();
        QSignalSpy spy(&manager, &KDExportManager::exportWithTemplateRequested);
        // An empty answer stands for a cancelled file dialog.
        m_dialogs->fileAnswers << (chosen ? file.fileName() : QString());
        manager.chooseUDT();
        QCOMPARE(m_dialogs->fileDialogTitles, QStringList{"Choose User Defined Template"});
        QCOMPARE(m_dialogs->fileDialogPaths, QStringList{manager.reportPath()});
        QCOMPARE(spy.size(), handed ? 1 : 0);
        // The manager closes only after a hand-over; otherwise it stays open for another choice.
        QCOMPARE(manager.isVisible(), !handed);
        // Guards first(), which must not be called on an empty spy.
        if (handed)
            QCOMPARE(spy.first().at(0).toString(), QString::fromUtf8(content));
        QCOMPARE(m_dialogs->shownMessages.size(), chosen && !handed ? 1 : 0);
        if (chosen && !handed)
            QCOMPARE(m_dialogs->shownMessages.first().text, QStringLiteral("User defined file does not contain template"));
    }

    void reportFolder()
    {
        QTemporaryDir dir;
        KDExportManager manager;
        UrlRecorder urls(QStringLiteral("file"));
        // The answers are used in order: the first selectExportPath() is cancelled and keeps the
        // old folder, the second takes the temporary one.
        m_dialogs->fileAnswers << QString() << dir.path();
        const QString start = manager.reportPath();
        // The folder dialog opens in the user's documents, never in the
        // program's hidden data folder.
        QCOMPARE(start, QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));
        QVERIFY(!start.startsWith(
            QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))));
        manager.selectExportPath();
        QCOMPARE(manager.reportPath(), start);
        manager.selectExportPath();
        QCOMPARE(manager.reportPath(), QDir::toNativeSeparators(dir.path()));
        QCOMPARE(m_dialogs->folderDialogTitles, QStringList({"Open Directory", "Open Directory"}));
        // Both dialogs open at the same folder, because the cancelled one changed nothing.
        QCOMPARE(m_dialogs->folderDialogPaths, QStringList({start, start}));
        manager.revealExportPath();
        QCOMPARE(urls.opened, QList<QUrl>{QUrl::fromLocalFile(dir.path())});
        QVERIFY(m_dialogs->shownMessages.isEmpty());

        // This folder is never created. Selecting it is accepted, and its absence shows only on
        // revealing: a message appears and the count of opened URLs stays at 1.
        m_dialogs->fileAnswers << dir.filePath("not yet/reports");
        manager.selectExportPath();
        manager.revealExportPath();
        QCOMPARE(urls.opened.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().text, QStringLiteral("Report Folder does not exist"));
        QCOMPARE(m_dialogs->shownMessages.first().confirmButton, QStringLiteral("Close"));
        QSignalSpy spy(&manager, &KDExportManager::exportWithTemplateRequested);
        manager.loadTemplateList(-1);
        manager.exportList();
        // Creating a report does not check the folder either: the path is passed on as chosen,
        // even though nothing exists there.
        QCOMPARE(spy.first().at(1).toString(), QDir::toNativeSeparators(dir.filePath("not yet/reports")));
    }

    // Without loadTemplateList there is no current entry, so exportList() reports the missing
    // template, emits nothing and leaves the dialog open.
    void createWithAnEmptyList()
    {
        KDExportManager manager;
        manager.show();
        QSignalSpy spy(&manager, &KDExportManager::exportWithTemplateRequested);
        manager.exportList();
        QCOMPARE(spy.size(), 0);
        QVERIFY(manager.isVisible());
        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().text, QStringLiteral("Report Template does not exist"));
    }

private:
    // Set anew by init(), so queued answers and recorded messages do not carry over between tests.
    ScriptedDialogService *m_dialogs = nullptr;
};

// The dialog is a widget and needs the application object this macro creates, unlike a test with a
// GUI-less main.
QTEST_MAIN(TestExportManager)
#include "tst_exportmanager.moc"
