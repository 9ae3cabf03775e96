// The report manager on template lists that are not ours: a list without a
// version, one of another version, a missing one, and entries that lack
// their title or template.

#include "integration/kdexportmanager.h"
#include "platform/scripteddialogservice.h"

#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

void setLanguage(int appLanguage)
{
    QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")).setValue("appLanguage", appLanguage);
}

} // namespace

class TestReportLists : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dialogs = new ScriptedDialogService();
        DialogService::setInstance(m_dialogs);
    }

    void cleanup() { DialogService::setInstance(nullptr); }

    // fr has no list: the read error is shown, as for any file.
    void listsThatGiveNoEntries_data()
    {
        QTest::addColumn<int>("appLanguage");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("another version") << 2 << QStringList{"Report Template does not exist"};
        QTest::newRow("no list") << 3 << QStringList{"Error", "Report Template does not exist"};
    }

    void listsThatGiveNoEntries()
    {
        QFETCH(int, appLanguage);
        QFETCH(QStringList, messages);
        setLanguage(appLanguage);
        KDExportManager manager;
        manager.show();
        manager.loadTemplateList(-1);
        QCOMPARE(manager.templateList()->count(), 0);
        QSignalSpy spy(&manager, &KDExportManager::exportWithTemplateRequested);
        manager.exportList();
        QCOMPARE(spy.size(), 0);
        QStringList shown;
        for (const MessageDialogRequest &message : m_dialogs->shownMessages)
            shown << message.text;
        QCOMPARE(shown, messages);
        QVERIFY(manager.isVisible());
    }

    // A list without a version is read; a missing title gives an empty
    // text, a missing template a template that does not exist.
    void entriesWithoutTitleOrTemplate_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("list mode") << 1;
        QTest::newRow("picture mode") << 0;
    }

    void entriesWithoutTitleOrTemplate()
    {
        QFETCH(int, mode);
        setLanguage(1);
        KDExportManager manager;
        manager.show();
        manager.setTemplateViewMode(mode);
        manager.loadTemplateList(mode);
        QListWidget *list = manager.templateList();
        QCOMPARE(list->count(), 4);
        QCOMPARE(QStringList({list->item(0)->text(), list->item(1)->text(), list->item(2)->text()}),
                 QStringList({"No template", "", "Missing"}));
        QSignalSpy spy(&manager, &KDExportManager::exportWithTemplateRequested);
        const QStringList wanted{"Report Template does not exist", "", "Error", "Report Template file not found",
                                 "Report Template file not found"};
        QStringList shown;
        for (int row = 0; row < 4; ++row) {
            list->setCurrentRow(row);
            manager.exportList();
            for (const MessageDialogRequest &message : m_dialogs->shownMessages)
                shown << message.text;
            m_dialogs->shownMessages.clear();
            if (row == 1) {
                QCOMPARE(spy.size(), 1);
                QCOMPARE(spy.first().at(0).toString(), QStringLiteral("<p>present ##TITLE##</p>\n"));
                shown << QString();
            }
        }
        QCOMPARE(shown, wanted);
    }

private:
    ScriptedDialogService *m_dialogs = nullptr;
};

QTEST_MAIN(TestReportLists)
#include "tst_reportlists.moc"
