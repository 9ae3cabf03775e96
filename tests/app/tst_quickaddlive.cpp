// The quick-add window in the real program under Xvfb, on each engine,
// driven by real clicks and keys sent by xdotool; pictures are kept under
// artefacts/quickadd. Xvfb runs no compositing manager: the screen shows
// the window as its document draws it, the field and the typed title, not
// a black box. Opened from the ribbon's Quick Add button over a project, a
// typed title, a reminder, two ticked contexts and Return store one task
// in that project with its review date, both links and no note, every
// change-log row with its push-queue row, and leave no placeholder link;
// the window stays open and empty. Escape empties the title first and
// then hides the window, which keeps the place it was dragged to; over a
// perspective the next task lands in the Inbox.

#include "tests/app/deckfixture.h"
#include "tests/app/livefixture.h"
#include "views/aiquickaddinspector.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QtTest>

namespace {
const QString kProject = QStringLiteral("QA-PRINT");
const QString kInbox = QStringLiteral("GLOBAL INBOX");
const QString kPerspective = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const QString kPlaceholder = QStringLiteral("QUICK ADD TEMP");
const QStringList kContexts = {QStringLiteral("QA-C-DESK"), QStringLiteral("QA-C-PHONE")};

bool typeText(const QString &text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

bool key(const char *name)
{
    return xdotool({QStringLiteral("key"), QLatin1String(name)});
}

bool addFixture()
{
    return execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                     {kProject, QStringLiteral("Print shop")})
        && execBound(QStringLiteral("insert into aicontexts (uid, subject, type) values (?, ?, ?), (?, ?, ?)"),
                     {kContexts[0], QStringLiteral("Desk"), QStringLiteral("C"), kContexts[1], QStringLiteral("Phone"),
                      QStringLiteral("C")});
}

QString taskNamed(const QString &name)
{
    return scalar(QStringLiteral("select uid from aiitems where name=?"), {name}).toString();
}

QStringList rowsOf(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(KDDBHelper::masterDatabase());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    QStringList rows;
    if (query.exec()) {
        while (query.next())
            rows << query.value(0).toString();
    }
    return rows;
}

// The shown item whose label is that text, in the visual tree.
QQuickItem *labelled(QQuickItem *root, const QString &label)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->isVisible() && child->property("label").toString() == label)
            return child;
        if (QQuickItem *found = labelled(child, label))
            return found;
    }
    return nullptr;
}

// What the X server shows of an item: its pixels as laid on the screen.
QImage onScreen(QQuickItem *item)
{
    const QPoint at = item->mapToGlobal(QPointF(0, 0)).toPoint();
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), int(item->width()), int(item->height()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Pixels brighter than the window's dark ground.
int brightPixels(const QImage &picture)
{
    int bright = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            bright += qGray(picture.pixel(x, y)) > 96 ? 1 : 0;
    }
    return bright;
}

// The share of pixels in which the screen shows what the window draws.
qreal sameShare(const QImage &screen, const QImage &drawn)
{
    const QImage own = drawn.convertToFormat(QImage::Format_RGB32);
    if (screen.size() != own.size())
        return 0;
    int same = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x)
            same += nearColour(QColor(screen.pixel(x, y)), QColor(own.pixel(x, y))) ? 1 : 0;
    }
    return qreal(same) / (screen.width() * screen.height());
}
} // namespace

class TestQuickAddLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void aTaskIsQuickAddedFromTheRibbon_data() { addEngineRows(); }
    void aTaskIsQuickAddedFromTheRibbon()
    {
        QFETCH(QString, engine);
        QVERIFY(startOnNewDatabase(engine, {}));
        QVERIFY(addFixture());
        MainWindowHarness harness(mainDocument());
        QQuickItem *deck = projectsTab(harness);
        QVERIFY(deck);
        QQuickItem *root = mapLayoutItem(window(harness));
        QVERIFY(clickWhenShown([&] { return shownRow(harness, deck, kProject); }));
        QTRY_COMPARE(harness.controller.sceneController()->selectedLibraryUID(), kProject);

        AIQuickAddInspector *quickAdd = opened(harness, root);
        QVERIFY(quickAdd);
        QQuickItem *page = quickAdd->rootObject();
        theScreenShowsTheWindowAsDrawn(quickAdd);
        typeTheTitle(page, QStringLiteral("Call the printer"));
        pickAReminderAndTwoContexts(page);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(clickOn(namedItem(page, "addInput_")));
        QVERIFY(key("Return"));
        theTaskIsStored(QStringLiteral("Call the printer"), kProject, true);
        QTRY_COMPARE(namedItem(page, "titleInput")->property("text").toString(), QString());
        QVERIFY(quickAdd->isVisible());
        QVERIFY(nextFrame(quickAdd));
        QVERIFY(onScreen(quickAdd->contentItem()).save(artefact(engine + QStringLiteral("-added.png"))));

        QVERIFY(draggedByItsTitleBar(quickAdd, page, QPoint(150, 60)));
        const QPoint moved = quickAdd->position();
        escapeEmptiesTheTitleThenHides(quickAdd, page);
        const QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
        QCOMPARE(settings.value(QStringLiteral("QuickAddInspector/x")).toInt(), moved.x());
        QCOMPARE(settings.value(QStringLiteral("QuickAddInspector/y")).toInt(), moved.y());

        harness.markLibraryRow(kPerspective);
        QVERIFY(opened(harness, root));
        QCOMPARE(quickAdd->position(), moved);
        typeTheTitle(page, QStringLiteral("Water the plants"));
        QVERIFY(key("Return"));
        theTaskIsStored(QStringLiteral("Water the plants"), kInbox, false);
        escapeEmptiesTheTitleThenHides(quickAdd, page);
    }

private:
    // A real click on the item once it is there and laid out.
    bool clickWhenShown(const std::function<QQuickItem *()> &find)
    {
        QQuickItem *item = nullptr;
        return QTest::qWaitFor([&] { return (item = find()) && item->isVisible() && item->width() > 0; }, 5000)
            && clickOn(item);
    }

    // The quick-add window shown by a real click on the ribbon's button,
    // active, drawn and holding the keyboard; null otherwise.
    AIQuickAddInspector *opened(MainWindowHarness &harness, QQuickItem *root)
    {
        AIQuickAddInspector *quickAdd = harness.controller.quickAddInspector();
        if (!quickAdd || !clickWhenShown([root] { return labelled(root, QStringLiteral("Quick Add")); }))
            return nullptr;
        const bool shown = QTest::qWaitFor([quickAdd] { return quickAdd->isVisible(); }, 3000)
            && QTest::qWaitForWindowExposed(quickAdd);
        if (!shown || !QTest::qWaitFor([quickAdd] { return quickAdd->isActive(); }, 3000) || !nextFrame(quickAdd))
            return nullptr;
        return quickAdd;
    }

    void theScreenShowsTheWindowAsDrawn(AIQuickAddInspector *quickAdd)
    {
        QVERIFY(!quickAdd->isTranslucent());
        const QImage screen = onScreen(quickAdd->contentItem());
        screen.save(artefact(QStringLiteral("shown.png")));
        QVERIFY2(sameShare(screen, quickAdd->grabWindow()) > 0.98, "the screen shows what the window draws");
        QVERIFY2(brightPixels(screen) > 500, "the header and the field's placeholder are drawn");
    }

    // A real click on the field, the title typed by real keys and shown.
    void typeTheTitle(QQuickItem *page, const QString &title)
    {
        QQuickItem *input = namedItem(page, "addInput_");
        QVERIFY(clickOn(namedItem(page, "titleInputBox")));
        QTRY_VERIFY(input->hasActiveFocus());
        const int before = brightPixels(onScreen(input));
        QVERIFY(typeText(title));
        QTRY_COMPARE(input->property("text").toString(), title);
        QVERIFY(nextFrame(input->window()));
        QTRY_VERIFY2(brightPixels(onScreen(input)) > before + 40, "the typed title shows on the screen");
    }

    // A day of the fourth week on the Reminder tab, both contexts ticked
    // on the Context tab, by real clicks.
    void pickAReminderAndTwoContexts(QQuickItem *page)
    {
        QVERIFY(clickOn(namedItem(page, "tab1")));
        QVERIFY(clickWhenShown([page] { return namedItem(page, "xld31"); }));
        QTRY_VERIFY(!page->property("itemSQLDTS").toString().isEmpty());
        QTRY_VERIFY(namedItem(page, "removeLabel")->isVisible());
        QVERIFY(clickOn(namedItem(page, "tab2")));
        QQuickItem *picker = namedItem(page, "pickerContextInlinePicker_");
        for (int row = 0; row < 2; ++row) {
            QVERIFY(clickWhenShown([picker, row] { return pickerRow(picker, "pickerContextInlineList", row); }));
            QTRY_COMPARE(rowsOf(QStringLiteral("select contextuid from aiitemcontext where itemuid=?"), {kPlaceholder})
                             .size(),
                         row + 1);
        }
        QVERIFY(nextFrame(page->window()));
        QVERIFY(onScreen(page).save(artefact(QStringLiteral("contexts.png"))));
    }

    // One task of that name in the list, with its review date and links
    // or none, no note, each change-log row with its push-queue row, and
    // no placeholder link left.
    void theTaskIsStored(const QString &name, const QString &list, bool withReminderAndContexts)
    {
        QTRY_VERIFY(!taskNamed(name).isEmpty());
        const QString uid = taskNamed(name);
        QCOMPARE(rowsOf(QStringLiteral("select uid from aiitems where name=?"), {name}).size(), 1);
        QCOMPARE(taskColumn(QStringLiteral("aiprojects_uid"), uid), list);
        QCOMPARE(taskColumn(QStringLiteral("review_dt"), uid).isEmpty(), !withReminderAndContexts);
        QCOMPARE(taskColumn(QStringLiteral("coalesce(comment, '')"), uid), QString());
        const QStringList links = rowsOf(
            QStringLiteral("select contextuid from aiitemcontext where itemuid=? and coalesce(deleted_flag, 0)=0 "
                           "order by contextuid"),
            {uid});
        QCOMPARE(links, withReminderAndContexts ? kContexts : QStringList());
        const QString logged = QStringLiteral("select changetype || ' ' || tablename || ' ' || uid from aisynclog "
                                              "order by changetype, tablename, uid");
        const QString queued = QStringLiteral("select action || ' ' || tablename || ' ' || uid from aisyncdispatch "
                                              "order by action, tablename, uid");
        QVERIFY(!rowsOf(logged).isEmpty());
        QCOMPARE(rowsOf(queued), rowsOf(logged));
        QCOMPARE(rowsOf(QStringLiteral("select uid from aiitemcontext where itemuid=?"), {kPlaceholder}), QStringList());
    }

    // The window dragged by its title strip through the X server, until
    // it has moved by that much; false if it did not.
    bool draggedByItsTitleBar(AIQuickAddInspector *quickAdd, QQuickItem *page, const QPoint &by)
    {
        QQuickItem *bar = namedItem(page, "kdWindowTitleBar");
        const QPoint from = bar->mapToGlobal(QPointF(bar->width() / 3, 8)).toPoint();
        const QPoint target = quickAdd->position() + by;
        if (!pointerTo(from) || !mouseButton("mousedown"))
            return false;
        for (int step = 1; step <= 5; ++step)
            pointerTo(from + by * step / 5);
        return mouseButton("mouseup") && QTest::qWaitFor([&] { return quickAdd->position() == target; }, 3000);
    }

    void escapeEmptiesTheTitleThenHides(AIQuickAddInspector *quickAdd, QQuickItem *page)
    {
        QQuickItem *title = namedItem(page, "titleInput");
        QVERIFY(clickOn(namedItem(page, "addInput_")));
        QVERIFY(typeText(QStringLiteral("half")));
        QTRY_COMPARE(title->property("text").toString(), QStringLiteral("half"));
        QVERIFY(key("Escape"));
        QTRY_VERIFY(title->property("showPlaceholder").toBool());
        QCOMPARE(title->property("text").toString(), QString());
        QVERIFY(quickAdd->isVisible());
        QVERIFY(key("Escape"));
        QTRY_VERIFY(!quickAdd->isVisible());
    }
};

QTEST_MAIN(TestQuickAddLive)
#include "tst_quickaddlive.moc"
