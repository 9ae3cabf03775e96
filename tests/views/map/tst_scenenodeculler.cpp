// Rows far from the shown part of the task area are hidden and come back
// as the view reaches them; what the scene hid itself and the row being
// edited are left alone.

#include "views/map/scenenodeculler.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
// A 300 × 400 view onto a container of rows 40 high, as the task area's
// flickable moves its content.
struct Stage
{
    QQuickWindow window;
    QQuickItem *viewport = nullptr;
    QQuickItem *container = nullptr;
    QList<QQuickItem *> rows;
    SceneNodeCuller culler{rows};

    explicit Stage(int count)
    {
        window.resize(300, 400);
        viewport = new QQuickItem(window.contentItem());
        viewport->setSize(QSizeF(300, 400));
        container = new QQuickItem(viewport);
        container->setSize(QSizeF(300, count * 40));
        for (int i = 0; i < count; ++i) {
            auto *row = new QQuickItem(container);
            row->setPosition(QPointF(0, i * 40));
            row->setSize(QSizeF(300, 40));
            rows.append(row);
        }
        culler.watch(container, viewport);
    }

    void scrollTo(qreal contentY)
    {
        container->setY(-contentY);
        culler.cull();
    }

    QList<int> shown() const
    {
        QList<int> indexes;
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i)->isVisible())
                indexes << i;
        return indexes;
    }
};

QList<int> range(int first, int last)
{
    QList<int> indexes;
    for (int i = first; i <= last; ++i)
        indexes << i;
    return indexes;
}
}

class TestSceneNodeCuller : public QObject
{
    Q_OBJECT

private slots:
    // One view's height is kept above and below what is shown.
    void keepsOneViewAroundWhatIsShown_data()
    {
        QTest::addColumn<qreal>("contentY");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("top") << qreal(0) << range(0, 19);
        QTest::newRow("middle") << qreal(2000) << range(40, 69);
        QTest::newRow("bottom") << qreal(3600) << range(80, 99);
    }

    void keepsOneViewAroundWhatIsShown()
    {
        QFETCH(qreal, contentY);
        QFETCH(QList<int>, shown);
        Stage stage(100);
        stage.scrollTo(2000);
        stage.scrollTo(contentY);
        QCOMPARE(stage.shown(), shown);
    }

    void rowsMovedIntoViewAreShown()
    {
        Stage stage(100);
        stage.scrollTo(0);
        QVERIFY(!stage.rows.at(90)->isVisible());
        // A collapse above pulls the row up without a scroll.
        stage.rows.at(90)->setY(80);
        stage.culler.cull();
        QVERIFY(stage.rows.at(90)->isVisible());
    }

    void whatTheSceneHidItselfStaysHidden()
    {
        Stage stage(100);
        stage.rows.at(2)->setVisible(false);
        stage.rows.at(60)->setVisible(false);
        stage.scrollTo(0);
        stage.scrollTo(2000);
        stage.scrollTo(0);
        QVERIFY(!stage.rows.at(2)->isVisible());
        stage.scrollTo(2000);
        QVERIFY(!stage.rows.at(60)->isVisible());
        QVERIFY(!stage.culler.isCulled(stage.rows.at(2)));
    }

    // Only rows it had hidden itself are announced as shown again.
    void rowsItShowsAgainAreAnnounced()
    {
        Stage stage(100);
        stage.rows.at(45)->setVisible(false);
        stage.scrollTo(0);
        qRegisterMetaType<QQuickItem *>();
        QSignalSpy shown(&stage.culler, &SceneNodeCuller::shownAgain);
        stage.scrollTo(2000);
        QList<int> announced;
        for (const QList<QVariant> &signal : qAsConst(shown))
            announced << stage.rows.indexOf(signal.at(0).value<QQuickItem *>());
        QList<int> expected = range(40, 69);
        expected.removeOne(45);
        QCOMPARE(announced, expected);
    }

    void theRowHoldingTheFocusIsKept()
    {
        Stage stage(100);
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        auto *editor = new QQuickItem(stage.rows.at(3));
        editor->forceActiveFocus();
        QVERIFY(editor->hasActiveFocus());
        stage.scrollTo(3000);
        QVERIFY(stage.rows.at(3)->isVisible());
        QVERIFY(editor->hasActiveFocus());
        QVERIFY(!stage.rows.at(4)->isVisible());
    }

    // A card in a lane that scrolls its cards by itself is judged where it
    // shows; the card holding the mouse (being dragged) is never hidden.
    void itemsInAScrolledChildAndTheMouseHolderAreJudgedAsShown()
    {
        Stage stage(0);
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        auto *lane = new QQuickItem(stage.container);
        lane->setPosition(QPointF(0, 48));
        auto *content = new QQuickItem(lane);
        QList<QQuickItem *> cards;
        for (int i = 0; i < 100; ++i) {
            auto *card = new QQuickItem(content);
            card->setPosition(QPointF(0, i * 40));
            card->setSize(QSizeF(300, 40));
            stage.rows.append(card);
        }
        stage.culler.cull();
        QVERIFY(stage.rows.at(17)->isVisible());
        QVERIFY(!stage.rows.at(40)->isVisible());
        stage.rows.at(5)->grabMouse();
        content->setY(-2000);
        stage.culler.cull();
        QVERIFY(stage.rows.at(40)->isVisible());
        QVERIFY(!stage.rows.at(6)->isVisible());
        QVERIFY(stage.rows.at(5)->isVisible());
        stage.rows.at(5)->ungrabMouse();
        stage.culler.cull();
        QVERIFY(!stage.rows.at(5)->isVisible());
    }

    void itemsElsewhereAndLetGoAreLeftAlone()
    {
        Stage stage(100);
        stage.rows.at(80)->setParentItem(stage.viewport);
        stage.scrollTo(0);
        QVERIFY(stage.rows.at(80)->isVisible());
        // Before the scene lets its rows go: what it hid is no longer its
        // own to show again.
        stage.culler.forget();
        stage.scrollTo(2000);
        QVERIFY(!stage.rows.at(40)->isVisible());
    }

    void runsBeforeEveryFrame()
    {
        Stage stage(100);
        stage.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
        QTRY_VERIFY(!stage.rows.at(50)->isVisible());
        stage.container->setY(-2000);
        QTRY_VERIFY(stage.rows.at(50)->isVisible());
        QTRY_VERIFY(!stage.rows.at(0)->isVisible());
    }
};

QTEST_MAIN(TestSceneNodeCuller)
#include "tst_scenenodeculler.moc"
