// The template browser and the in-window file browser in the real main
// window under Xvfb, with the real controllers, driven by real clicks and
// keys sent by xdotool:
// - "Add Project from Template..." of a project's context menu opens the
//   browser over the shaded window; Create on a built-in template adds the
//   project below the selected one, every row with its change-log row and
//   as many push-queue rows; with the Trash selected it goes to the top
//   level; the shading goes with the browser (on SQLite and PostgreSQL);
// - a project saved as the template Plan.ttb becomes a project again from
//   the User Defined tab; a .ttb that is no template brings the
//   controller's failure dialog and adds nothing;
// - the file browser, opened by invoking its slot by name, walks into the
//   folder "a #1 50%" by keys and picks "b?.txt" by a click: the stored
//   attachment reads back byte for byte; in save mode the selection's
//   attachments land in the folder chosen, new files the user's alone,
//   beside what was there, which stays as it was.
// Pictures are kept under artefacts/browsers.

#include "data/db/kddbhelper.h"
#include "platform/scripteddialogservice.h"
#include "platform/scriptedmenupresenter.h"
#include "tests/app/deckfixture.h"
#include "tests/app/livefixture.h"
#include "tests/support/filerights.h"
#include "tests/support/testdatabase.h"
#include "tests/support/urlrecorder.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
const QString kParent = QStringLiteral("LIVE-TPL-PARENT");
const QString kPlan = QStringLiteral("LIVE-TPL-PLAN");
const QString kTask = QStringLiteral("LIVE-FB-TASK");
const QString kTrash = QStringLiteral("GLOBAL DELETED");

// A new database of the engine with the settings the test gives; a server
// database is made empty for it.
bool startOn(const QString &engine)
{
    if (!TestDatabase::isPostgres(engine))
        return startOnNewDatabase({});
    resetAppStores();
    removeMasterDatabase();
    PreferencesHandler::storeSetting(QStringLiteral("firstRunDialog5Disabled"), QStringLiteral("1"));
    TestDatabase::writeSettingsFor(engine, TestDatabase::openEmpty(engine, QStringLiteral("PREPARE")));
    TestDatabase::dropConnection(QStringLiteral("PREPARE"));
    return DBHandler().createAndOpenMasterDBConnection();
}

int rows(const char *table)
{
    return scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toInt();
}

QQuickItem *part(QQuickItem *root, const char *name)
{
    return root ? root->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
}

QQuickItem *windowItem(const MainWindowHarness &harness, const char *name)
{
    return harness.root->findChild<QQuickItem *>(QLatin1String(name));
}

bool key(const char *name)
{
    return xdotool({QStringLiteral("key"), QLatin1String(name)});
}

// A real right click on the library row.
bool rightClickOn(QQuickItem *row)
{
    return pointerTo(row->mapToGlobal(QPointF(row->width() / 2, row->height() / 2)).toPoint())
           && xdotool({QStringLiteral("click"), QStringLiteral("3")});
}

// A list's row, once made.
QQuickItem *listRow(QQuickItem *list, int index)
{
    QQuickItem *row = nullptr;
    if (list)
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    return row;
}

// The row of the file browser's shown list naming the entry, scrolled
// into view; null while the folder does not list it.
QQuickItem *fileRow(QQuickItem *content, const QString &name)
{
    auto *list = content->property("view").value<QQuickItem *>();
    auto *model = content->property("folders").value<QObject *>();
    for (int i = 0; list && model && i < model->property("count").toInt(); ++i) {
        QVariant shown;
        QMetaObject::invokeMethod(model, "get", Q_RETURN_ARG(QVariant, shown), Q_ARG(int, i),
                                  Q_ARG(QString, QStringLiteral("fileName")));
        if (shown.toString() == name) {
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 3));
            return listRow(list, i);
        }
    }
    return nullptr;
}

int fileIndex(QQuickItem *content, const QString &name)
{
    auto *model = content->property("folders").value<QObject *>();
    for (int i = 0; model && i < model->property("count").toInt(); ++i) {
        QVariant shown;
        QMetaObject::invokeMethod(model, "get", Q_RETURN_ARG(QVariant, shown), Q_ARG(int, i),
                                  Q_ARG(QString, QStringLiteral("fileName")));
        if (shown.toString() == name)
            return i;
    }
    return -1;
}

// The library row clicked until it is the selected one; the library makes
// its rows anew when it reloads after an import, so each try finds the row
// again.
bool selectRow(MainWindowHarness &harness, QQuickItem *deck, const QString &uid)
{
    const auto selected = [deck, &uid] { return deck->property("selectedUID").toString() == uid; };
    for (int attempt = 0; attempt < 5 && !selected(); ++attempt) {
        QQuickItem *row = nullptr;
        if (!QTest::qWaitFor([&] { return (row = shownRow(harness, deck, uid)) != nullptr && row->isVisible(); }, 5000)
            || !clickOn(row))
            return false;
        if (QTest::qWaitFor(selected, 2000))
            break;
    }
    return selected();
}

QByteArray storedAttachment(const QString &task)
{
    return QByteArray::fromBase64(
        scalar(QStringLiteral("select attachment from aiattachments where itemuid=? and att_type='FILE'"), {task})
            .toByteArray());
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

class TestBrowsersLive : public QObject
{
    Q_OBJECT

private:
    ScriptedDialogService *m_dialogs = nullptr;
    ScriptedMenuPresenter *m_menus = nullptr;

    // The template browser, opened from the row's context menu, shown
    // over the shaded window.
    QQuickItem *openTemplateBrowser(MainWindowHarness &harness, QQuickItem *deck, const QString &uid)
    {
        if (!selectRow(harness, deck, uid)) {
            qWarning() << "not selected" << deck->property("selectedUID");
            return nullptr;
        }
        QQuickItem *row = shownRow(harness, deck, uid);
        m_menus->choices.enqueue({QStringLiteral("Add Project from Template...")});
        if (!row || !rightClickOn(row))
            return nullptr;
        QQuickItem *picker = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            picker = windowItem(harness, "applicationTemplatePicker_");
            return picker && picker->isVisible();
        }, 5000);
        return shown && nextFrame(window(harness)) ? picker : nullptr;
    }

    // Create clicked on the tab's row, the browser gone and its shading.
    bool createFrom(MainWindowHarness &harness, QQuickItem *picker, const char *tab, const char *list, int index)
    {
        if (!clickOn(part(picker, tab)))
            return false;
        QQuickItem *rows = part(picker, list);
        QQuickItem *row = nullptr;
        const bool made = QTest::qWaitFor([&] { return (row = listRow(rows, index)) != nullptr && row->isVisible(); },
                                          10000);
        QQuickItem *overlay = windowItem(harness, "inactiveUIOverlay_");
        if (!made || !clickOn(row)
            || !QTest::qWaitFor([rows, index] { return rows->property("currentIndex").toInt() == index; }, 5000)) {
            qWarning("the row %d was not made current", index);
            return false;
        }
        return overlay->isVisible() && clickOn(part(picker, "createButton"))
               && QTest::qWaitFor([picker, overlay] { return !picker->isVisible() && !overlay->isVisible(); }, 5000);
    }

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void init()
    {
        DialogService::setInstance(m_dialogs = new ScriptedDialogService);
        MenuPresenter::setInstance(m_menus = new ScriptedMenuPresenter);
    }

    void cleanup()
    {
        MenuPresenter::setInstance(nullptr);
        DialogService::setInstance(nullptr);
    }

    void builtInTemplateGoesBelowTheSelectedProject_data() { addEngineRows(); }

    void builtInTemplateGoesBelowTheSelectedProject()
    {
        QFETCH(QString, engine);
        QVERIFY(startOn(engine));
        QVERIFY(execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                          {kParent, QStringLiteral("Travel")}));
        DeckWindow w(true, [](MainWindowHarness &harness) { return projectsTab(harness); });
        QVERIFY(w.deck);
        const int projectsBefore = rows("aiprojects");
        const int logBefore = rows("aisynclog");
        const int queueBefore = rows("aisyncdispatch");

        QQuickItem *picker = openTemplateBrowser(w.harness, w.deck, kParent);
        QVERIFY(picker);
        QVERIFY(windowItem(w.harness, "inactiveUIOverlay_")->isVisible());
        QVERIFY(window(w.harness)->grabWindow().save(artefact(QStringLiteral("template-browser-%1.png").arg(engine))));
        QVERIFY(createFrom(w.harness, picker, "templateButtonIncluded", "includedTemplatesListView", 1));

        QTRY_COMPARE_WITH_TIMEOUT(
            scalar(QStringLiteral("select count(*) from aiprojects where super_uid=?"), {kParent}).toInt(), 1, 10000);
        const QString made = scalar(QStringLiteral("select uid from aiprojects where super_uid=?"), {kParent}).toString();
        QCOMPARE(scalar(QStringLiteral("select name from aiprojects where uid=?"), {made}).toString(),
                 QStringLiteral("New Coworker"));
        const int written = rows("aisynclog") - logBefore;
        QVERIFY(written > rows("aiprojects") - projectsBefore);
        QCOMPARE(rows("aisyncdispatch") - queueBefore, written);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aisynclog where uid=? and changetype='INSERT'"), {made})
                     .toInt(),
                 1);
        QVERIFY2(m_dialogs->shownMessages.isEmpty(),
                 qPrintable(m_dialogs->shownMessages.isEmpty() ? QString() : m_dialogs->shownMessages.first().text));

        // With the Trash selected, the project goes to the top level.
        const auto topLevel = [] {
            return scalar(QStringLiteral("select count(*) from aiprojects where (super_uid is null or super_uid='') "
                                         "and name=?"),
                          {QStringLiteral("Out of Office")})
                .toInt();
        };
        const int topBefore = topLevel();
        picker = openTemplateBrowser(w.harness, w.deck, kTrash);
        QVERIFY(picker);
        QVERIFY(createFrom(w.harness, picker, "templateButtonIncluded", "includedTemplatesListView", 0));
        QTRY_COMPARE_WITH_TIMEOUT(topLevel(), topBefore + 1, 10000);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiprojects where super_uid=?"), {kParent}).toInt(), 1);
        QCOMPARE(w.warnings(), QString());
    }

    void userTemplateBecomesAProjectAgain()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                          {kPlan, QStringLiteral("Quarter plan")}));
        QVERIFY(execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?), (?, ?, ?)"),
                          {QStringLiteral("LIVE-TPL-T1"), QStringLiteral("Count the stock"), kPlan,
                           QStringLiteral("LIVE-TPL-T2"), QStringLiteral("Order paper"), kPlan}));
        UrlRecorder folders(QStringLiteral("file"));
        DeckWindow w(true, [](MainWindowHarness &harness) { return projectsTab(harness); });
        QVERIFY(w.deck);
        AIActionMapWidget *scene = w.harness.controller.sceneController();
        QVERIFY(selectRow(w.harness, w.deck, kPlan));

        // "Save as Template..." of the library's action list.
        m_dialogs->inputAnswers.enqueue({DialogService::Confirm, QStringLiteral("Plan")});
        scene->projectsActionPickerSelectionChanged(4);
        const QString templateFile = KDDBHelper::getUDFTemplatePath() + QStringLiteral("/Plan.ttb");
        QTRY_VERIFY(QFile::exists(templateFile));
        QTRY_COMPARE(folders.opened.size(), 1);

        QQuickItem *picker = openTemplateBrowser(w.harness, w.deck, kPlan);
        QVERIFY(picker);
        QVERIFY(clickOn(part(picker, "templateButtonUserDefined")));
        QTRY_COMPARE(part(picker, "udfTemplatesListView")->property("count").toInt(), 1);
        QVERIFY(window(w.harness)->grabWindow().save(artefact(QStringLiteral("template-browser-user-defined.png"))));
        QVERIFY(createFrom(w.harness, picker, "templateButtonUserDefined", "udfTemplatesListView", 0));
        const auto copies = [] {
            return scalar(QStringLiteral("select count(*) from aiprojects where name=?"), {QStringLiteral("Quarter plan")})
                .toInt();
        };
        QTRY_COMPARE_WITH_TIMEOUT(copies(), 2, 10000);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiitems where name=?"), {QStringLiteral("Order paper")})
                     .toInt(),
                 2);
        QVERIFY2(m_dialogs->shownMessages.isEmpty(),
                 qPrintable(m_dialogs->shownMessages.isEmpty() ? QString() : m_dialogs->shownMessages.first().text));

        // A file of that name that is no template.
        QVERIFY(writeFile(KDDBHelper::getUDFTemplatePath() + QStringLiteral("/Broken.ttb"), "not a database"));
        const int projects = rows("aiprojects");
        const int logged = rows("aisynclog");
        picker = openTemplateBrowser(w.harness, w.deck, kPlan);
        QVERIFY(picker);
        QVERIFY(clickOn(part(picker, "templateButtonUserDefined")));
        QTRY_COMPARE(part(picker, "udfTemplatesListView")->property("count").toInt(), 2);
        QVERIFY(createFrom(w.harness, picker, "templateButtonUserDefined", "udfTemplatesListView", 0));
        QTRY_COMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().text, QStringLiteral("Add Project from Template failed"));
        QCOMPARE(m_dialogs->shownMessages.first().informativeText,
                 QStringLiteral("The selected file does not seem to be a valid template. Please check your selection."));
        QCOMPARE(rows("aiprojects"), projects);
        QCOMPARE(rows("aisynclog"), logged);
        QCOMPARE(w.warnings(), QString());
    }

    void fileBrowserAttachesAndSaves()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                          {kParent, QStringLiteral("Travel")}));
        QVERIFY(execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                          {kTask, QStringLiteral("Book the ferry"), kParent}));
        const QString home = QDir::homePath();
        QVERIFY(QDir().mkpath(home + QStringLiteral("/a #1 50%")));
        QVERIFY(QDir().mkpath(home + QStringLiteral("/out")));
        const QByteArray bytes = QByteArray("ticket #1 ?x=%41\n") + QByteArray(70000, '\xfe');
        QVERIFY(writeFile(home + QStringLiteral("/a #1 50%/b?.txt"), bytes));
        QVERIFY(writeFile(home + QStringLiteral("/out/b?.txt"), "there before"));

        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedContainer(harness);
        QVERIFY(root);
        QVERIFY(showProjectList(harness, kParent));
        AIActionMapWidget *scene = harness.controller.sceneController();
        QTRY_VERIFY(scene->nodeForUID(kTask));
        scene->selectItemByUID(kTask, false);

        QVERIFY(QMetaObject::invokeMethod(scene, "_addAttachmentOnMobileToItem", Q_ARG(QString, kTask)));
        QVERIFY(focusWindow(root->window()));
        QQuickItem *picker = windowItem(harness, "applicationFilePicker_");
        QVERIFY(picker);
        QQuickItem *content = nullptr;
        QTRY_VERIFY((content = part(picker, "fileBrowserContent")) != nullptr);
        QTRY_VERIFY(fileIndex(content, QStringLiteral("a #1 50%")) >= 0);
        QVERIFY(windowItem(harness, "inactiveUIOverlay_")->isVisible());

        // Down to the folder and into it by keys; the first Down may only
        // show the current row.
        QQuickItem *list = content->property("view").value<QQuickItem *>();
        const int target = fileIndex(content, QStringLiteral("a #1 50%"));
        for (int presses = 0; presses < 10 && list->property("currentIndex").toInt() < target; ++presses) {
            const int before = list->property("currentIndex").toInt();
            QVERIFY(key("Down"));
            QTRY_VERIFY(list->property("currentIndex").toInt() > before);
        }
        QCOMPARE(list->property("currentIndex").toInt(), target);
        QVERIFY(key("Return"));
        QTRY_VERIFY(fileRow(content, QStringLiteral("b?.txt")));
        QTRY_COMPARE(part(content, "folderText")->property("text").toString(),
                     QFileInfo(home).canonicalFilePath() + QStringLiteral("/a #1 50%"));
        // Once the list has slid in.
        QTRY_COMPARE(content->property("view").value<QQuickItem *>()->x(), 0.0);
        QVERIFY(nextFrame(root->window()));
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("file-browser.png"))));
        QVERIFY(clickOn(fileRow(content, QStringLiteral("b?.txt"))));

        QTRY_COMPARE_WITH_TIMEOUT(storedAttachment(kTask), bytes, 10000);
        QCOMPARE(scalar(QStringLiteral("select link from aiattachments where itemuid=? and att_type='FILE'"), {kTask})
                     .toString(),
                 QStringLiteral("b?.txt"));
        QTRY_VERIFY(!windowItem(harness, "inactiveUIOverlay_")->isVisible());
        QVERIFY2(m_dialogs->shownMessages.isEmpty(),
                 qPrintable(m_dialogs->shownMessages.isEmpty() ? QString() : m_dialogs->shownMessages.first().text));

        // Save mode opens where the file was; up by the Left key, into "out" by a click.
        scene->selectItemByUID(kTask, false);
        QVERIFY(QMetaObject::invokeMethod(scene, "_saveAttachmentsForSelectionOnMobile"));
        QTRY_VERIFY((content = part(picker, "fileBrowserContent")) != nullptr);
        QTRY_VERIFY(fileRow(content, QStringLiteral("b?.txt")));
        QVERIFY(part(content, "saveToButton")->isVisible());
        QVERIFY(key("Left"));
        QTRY_VERIFY(fileRow(content, QStringLiteral("out")));
        QTRY_COMPARE(content->property("view").value<QQuickItem *>()->x(), 0.0);
        QVERIFY(clickOn(fileRow(content, QStringLiteral("out"))));
        QTRY_VERIFY(fileRow(content, QStringLiteral("b?.txt")));
        QTRY_COMPARE(content->property("view").value<QQuickItem *>()->x(), 0.0);
        QVERIFY(clickOn(part(content, "saveToButton")));

        QTRY_COMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().text, QStringLiteral("Attachments saved"));
        const QString out = home + QStringLiteral("/out");
        // The stored name holds no folder, so the copy is named by the time
        // of saving, beside the file that was there.
        const QStringList written = QDir(out).entryList(QDir::Files);
        QCOMPARE(written.size(), 2);
        QVERIFY2(written.first().startsWith(QLatin1String("AI_")) && written.first().endsWith(QLatin1String(".txt")),
                 qPrintable(written.join(QLatin1Char(','))));
        QCOMPARE(written.last(), QStringLiteral("b?.txt"));
        QCOMPARE(readFile(out + QStringLiteral("/b?.txt")), QByteArray("there before"));
        QCOMPARE(readFile(out + QLatin1Char('/') + written.first()), bytes);
        QCOMPARE(FileRights::of(out + QLatin1Char('/') + written.first()), FileRights::ownerOnlyFile);
        QVERIFY(!windowItem(harness, "inactiveUIOverlay_")->isVisible());
    }
};

QTEST_MAIN(TestBrowsersLive)

#include "tst_browserslive.moc"
