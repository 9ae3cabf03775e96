// Where a list opens in the real main window under Xvfb: with one long
// project scrolled to its end, another long list opened from the library,
// as a perspective or by a link starts at its top, its first task in view;
// the same list read again, or sorted anew, keeps its place.

#include "tests/app/deckfixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kFirst = QStringLiteral("PLACE-P-1");
const QString kSecond = QStringLiteral("PLACE-P-2");
// The list must be taller than the viewport, or scrolling to its end would leave the position at 0
// and the cases could not tell top from end.
const int kTasks = 80;

// Numbers are padded to two digits, so 0 gives PLACE-P-1-T00 and 79 gives PLACE-P-1-T79. Text
// order then matches number order as long as a project has at most 100 tasks.
QString taskUID(const QString &project, int i)
{
    return project + QStringLiteral("-T%1").arg(i, 2, 10, QLatin1Char('0'));
}

bool addLongProjects()
{
    bool ok = execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, 'Orchard'), (?, 'Vineyard')"),
                        {kFirst, kSecond});
    for (const QString &project : {kFirst, kSecond}) {
        // After a failed insert the loop condition stops further ones, and the failure is
        // returned.
        for (int i = 0; ok && i < kTasks; ++i)
            ok = execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"),
                           {taskUID(project, i), QStringLiteral("Prune row %1").arg(i), project});
    }
    return ok;
}

// A failed call leaves y invalid, which reads as 0. The test therefore requires a position above 0
// at the end of the list before it compares anything with it.
int scrolledTo(QQuickItem *scrollView)
{
    QVariant y;
    QMetaObject::invokeMethod(scrollView, "mapY", Q_RETURN_ARG(QVariant, y));
    return y.toInt();
}

// The row of the task, made and inside the scroll view's viewport.
bool rowInView(AIActionMapWidget *scene, QQuickItem *scrollView, const QString &uid)
{
    QQuickItem *row = scene->nodeForUID(uid);
    if (!row || !row->isVisible())
        return false;
    // In the scroll view's own coordinates the viewport runs from 0 to its height, so a row cut
    // off at either edge does not count: one whose top is at -5 fails.
    const QRectF shown = row->mapRectToItem(scrollView, QRectF(0, 0, row->width(), row->height()));
    return shown.top() >= 0 && shown.bottom() <= scrollView->height();
}

} // namespace

class TestListPlaceLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    // Each row's name is also the file name of the picture saved at the end, so names must differ
    // and suit a file name.
    void whereTheNextListOpens_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("atTop");
        QTest::newRow("another project from the library") << "library" << true;
        QTest::newRow("a perspective") << "perspective" << true;
        QTest::newRow("another project by a link") << "link" << true;
        QTest::newRow("the same project read again") << "reload" << false;
        QTest::newRow("the same project sorted anew") << "sort" << false;
    }

    void whereTheNextListOpens()
    {
        QFETCH(QString, how);
        QFETCH(bool, atTop);
        // The && keeps the order: the new database first, then its tasks. Both are done before the
        // DeckWindow is constructed.
        DeckWindow w(startOnNewDatabase(settingsFor(0, 1, kLightStyle)) && addLongProjects(),
                     [](MainWindowHarness &shown) { return projectsTab(shown); });
        QVERIFY(w.deck);
        MainWindowHarness &harness = w.harness;
        AIActionMapWidget *scene = harness.controller.sceneController();
        QQuickItem *root = settledContainer(harness);
        QVERIFY(root);
        QQuickItem *scrollView = namedItem(root, "mapScrollView");
        QVERIFY(showProjectList(harness, kFirst));
        // Wait for the first row before the End key, so that there is a built list to scroll.
        QTRY_VERIFY(scene->nodeForUID(taskUID(kFirst, 0)));
        scene->keysEndPressed();
        QTRY_VERIFY(rowInView(scene, scrollView, taskUID(kFirst, kTasks - 1)));
        const int end = scrolledTo(scrollView);
        QVERIFY(end > 0);
        // Created only now, so signals from opening the first list are not counted. When the same
        // project is read again or sorted, the list's uid does not change, and this signal is what
        // shows that the step took effect.
        QSignalSpy lists(harness.controller.listController(), &AIActionDockWidget::actionModelChanged);

        QString shown = kFirst;
        if (how == QLatin1String("library")) {
            QQuickItem *row = shownRow(harness, w.deck, kSecond);
            QVERIFY(row && clickOn(row));
            shown = kSecond;
        } else if (how == QLatin1String("perspective")) {
            harness.controller.goToReviewEverything();
            shown = QStringLiteral("INTERNAL REVIEW EVERYTHING");
        } else if (how == QLatin1String("link")) {
            harness.controller.urlHandlerForCustomScheme(
                QUrl(QStringLiteral("tollibar:///openproject?uid=") + kSecond));
            shown = kSecond;
        } else if (how == QLatin1String("reload")) {
            harness.controller.listController()->reloadWithFilterApplied(true, false);
        } else {
            harness.controller.setItemSorting(1);
        }

        QTRY_VERIFY(!lists.isEmpty());
        QTRY_COMPARE(scene->currentListUID(), shown);
        // Let a frame pass so that the position is read after the new list has been laid out.
        QVERIFY(nextFrame(root->window()));
        if (atTop) {
            QTRY_VERIFY(scrolledTo(scrollView) <= 0);
            // The perspective spans both projects, and its first row is the first project's first
            // task.
            const QString first = how == QLatin1String("perspective") ? taskUID(kFirst, 0) : taskUID(kSecond, 0);
            QTRY_VERIFY(rowInView(scene, scrollView, first));
        } else {
            // Compared once, without retrying: the place must already be the exact old one after
            // that frame.
            QCOMPARE(scrolledTo(scrollView), end);
        }
        QVERIFY(root->window()->grabWindow().save(
            artefact(QStringLiteral("%1.png").arg(QString::fromLatin1(QTest::currentDataTag())))));
        QVERIFY2(w.guard.isClean(), qPrintable(w.warnings()));
    }
};

QTEST_MAIN(TestListPlaceLive)
#include "tst_listplacelive.moc"
