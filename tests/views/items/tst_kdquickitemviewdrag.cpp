// The row drag item in a real offscreen window, driven by QTest mouse
// events: when a move starts a drag, clicks and double clicks by the views
// clock, long presses, the data a drag carries and the drag picture.

#include "tests/views/items/gesturewindow.h"
#include "data/values/kdhelper.h"
#include "tests/views/items/recordingdragstarter.h"
#include "views/items/kdquickitemviewdrag.h"
#include "platform/viewclock.h"

#include <QSettings>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// Only these names pass gestures(). Property signals such as mimeDataChanged are left out, so a
// test can set properties during a gesture without changing the sequence it expects.
const QStringList kGestureSignals = {"pressDetected", "positionChangeDetected", "longPressDetected",
                                     "longPressReleased", "clicked", "doubleClicked",
                                     "needsMimeDataForDrag", "dragStarted", "dragFinished"};

// Keeps the order and the repeats of the log, so comparing the result checks the sequence of the
// signals and not just their presence.
QStringList gestures(const GestureLog &log)
{
    QStringList names;
    for (const QString &name : log.names) {
        if (kGestureSignals.contains(name))
            names << name;
    }
    return names;
}

// Takes the stored settings code, not the factor itself: code 2 gives the pictures that
// composeDragIcon() makes at scale 2.0. The values are written out with sync() before the helper
// is told to refresh.
void setScale(int settingsCode)
{
    QSettings settings("kandrovell", "TollibarMe");
    settings.setValue("appUIScaleFactorSource", 1);
    settings.setValue("appUIScaleFactor", settingsCode);
    settings.sync();
    KDHelper::refreshPixelScaleFactor();
}

// The id holds a two-byte UTF-8 character and the type is an int, so the drag test also covers how
// text and numbers become bytes.
QVariantMap taskRowData()
{
    return {{"vantorelle/aiitems_id", QString::fromUtf8("TASK-\xc3\xbc-1")},
            {"vantorelle/drag/source/aiprojects_uid", "PROJECT-7"},
            {"vantorelle/drag/source/type", 0}};
}

// What the scene controller hands a row of a multiple selection.
QVariantMap selectionData(const QStringList &uids, int loadflag)
{
    QVariantMap data{{"vantorelle/drag/source/type", loadflag},
                     {"kd-action", "MOVE TASKS"},
                     {"kd-uidcount", uids.size()}};
    // The uid keys count from 0 while kd-uidcount holds the size: three uids give kd-uid-0 to
    // kd-uid-2 and a count of 3.
    for (int i = 0; i < uids.size(); ++i)
        data.insert(QStringLiteral("kd-uid-%1").arg(i), uids.at(i));
    return data;
}

QRgb pixel(const QImage &image, int x, int y)
{
    return image.pixel(x, y);
}
}

// Each test function, and each data row, runs between its own init() and cleanup(), with a new
// window, item, drag recorder and frozen clock. No press or click time carries over from one case
// to the next.
class TestKDQuickItemViewDrag : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<GestureWindow> m_stage;
    // Created with the stage's root as its parent and not deleted here; the pointer is of no use
    // once cleanup() has reset the stage.
    KDQuickItemViewDrag *m_item = nullptr;
    // Handed to DragStarter::setInstance() and not deleted here. It records the drags the item
    // starts, and its answer decides the action a drag ends with.
    RecordingDragStarter *m_drags = nullptr;

    // The clock does not move between press and release, so the time between two clicks is exactly
    // what the test advances between the calls.
    void click(QPoint at = QPoint(50, 20))
    {
        m_stage->press(m_item, at);
        m_stage->release(m_item, at);
    }
    // One press and one move, with no release: the button stays down, so later moves still belong
    // to the same press. A test that wants another drag has to release first.
    void dragBy(QPoint from, QPoint by)
    {
        m_stage->press(m_item, from);
        m_stage->move(m_item, from + by);
    }

private slots:
    void init()
    {
        // From here time passes only through ViewClock::advance(), which lets the tests hit limits
        // such as 499 and 500 ms exactly without waiting.
        ViewClock::freezeAt(QDateTime(QDate(2026, 5, 1), QTime(9, 0), Qt::UTC));
        m_drags = new RecordingDragStarter;
        DragStarter::setInstance(m_drags);
        m_stage = std::make_unique<GestureWindow>();
        m_item = new KDQuickItemViewDrag(m_stage->root());
        m_item->setPosition(QPointF(100, 50));
        m_item->setSize(QSizeF(300, 40));
        QVERIFY(m_stage->show());
        // Puts the clock 1000 ms past the item's creation, well over the 400 ms double click
        // limit. Only aNewItemsFirstReleaseIsAClick() presses an item at the very time it was
        // made.
        ViewClock::advance(1000);
    }
    void cleanup()
    {
        // The window and its items go first, while the drag recorder and the frozen clock they
        // were used with are still in place.
        m_stage.reset();
        DragStarter::setInstance(nullptr);
        ViewClock::release();
        QSettings("kandrovell", "TollibarMe").clear();
    }

    void propertiesEmitOnlyOnChange_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("initial");
        QTest::addColumn<QVariant>("value");
        // Static because the index row stores a QModelIndex into this model, and the test function
        // reads it after this function has returned.
        static QStandardItemModel model(2, 1);
        QTest::newRow("label") << QByteArray("label") << QVariant(QString()) << QVariant("Task");
        QTest::newRow("multiSelection") << QByteArray("multiSelection") << QVariant(false) << QVariant(true);
        QTest::newRow("inSwipeAction") << QByteArray("inSwipeAction") << QVariant(false) << QVariant(true);
        QTest::newRow("index") << QByteArray("index") << QVariant::fromValue(QModelIndex())
                               << QVariant::fromValue(model.index(1, 0));
        QTest::newRow("keys") << QByteArray("keys") << QVariant(QStringList()) << QVariant(QStringList{"a", "b"});
        QTest::newRow("mimeData") << QByteArray("mimeData") << QVariant(QVariantMap()) << QVariant(taskRowData());
        QTest::newRow("dragEnabled") << QByteArray("dragEnabled") << QVariant(true) << QVariant(false);
    }
    void propertiesEmitOnlyOnChange()
    {
        QFETCH(QByteArray, name);
        QFETCH(QVariant, initial);
        QFETCH(QVariant, value);
        QCOMPARE(m_item->property(name.constData()), initial);
        // The log is attached after the initial value is read, so it holds only what the two
        // writes emit.
        GestureLog log(m_item);
        m_item->setProperty(name.constData(), value);
        // Writing the same value again must stay silent. The comparison below expects exactly one
        // entry, for example labelChanged, so a second emission or the signal of another property
        // fails it.
        m_item->setProperty(name.constData(), value);
        QCOMPARE(log.names, QStringList{QString::fromLatin1(name + "Changed")});
        QCOMPARE(m_item->property(name.constData()), value);
    }

    // A drag needs 10 px along one axis. The row of 9 px left and up has moved about 12.7 px in a
    // straight line and still starts none, so the axes are not added together.
    void moveStartsADragOnlyWhenAllowed_data()
    {
        QTest::addColumn<int>("pressX");
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<bool>("dragEnabled");
        QTest::addColumn<bool>("inSwipe");
        QTest::addColumn<int>("drags");
        QTest::newRow("9 px right") << 50 << QPoint(9, 0) << true << false << 0;
        QTest::newRow("10 px right") << 50 << QPoint(10, 0) << true << false << 1;
        QTest::newRow("10 px down") << 50 << QPoint(0, 10) << true << false << 1;
        QTest::newRow("10 px left") << 50 << QPoint(-10, 0) << true << false << 1;
        QTest::newRow("9 px left and up") << 50 << QPoint(-9, -9) << true << false << 0;
        // A press at x 0 blocks the drag however far the move goes, while x 1 with the same 30 px
        // starts one.
        QTest::newRow("press at x 0") << 0 << QPoint(30, 0) << true << false << 0;
        QTest::newRow("press at x 1") << 1 << QPoint(30, 0) << true << false << 1;
        QTest::newRow("drag disabled") << 50 << QPoint(30, 0) << false << false << 0;
        QTest::newRow("in a swipe") << 50 << QPoint(30, 0) << true << true << 0;
    }
    void moveStartsADragOnlyWhenAllowed()
    {
        QFETCH(int, pressX);
        QFETCH(QPoint, by);
        QFETCH(bool, dragEnabled);
        QFETCH(bool, inSwipe);
        QFETCH(int, drags);
        m_item->setDragEnabled(dragEnabled);
        m_item->setInSwipeAction(inSwipe);
        GestureLog log(m_item);
        dragBy(QPoint(pressX, 20), by);
        // The move itself is reported in every row, also where no drag may start; the data is
        // asked for only when a drag follows.
        QCOMPARE(log.names.count("positionChangeDetected"), 1);
        QCOMPARE(log.names.count("needsMimeDataForDrag"), drags);
        QCOMPARE(log.names.count("dragFinished"), drags);
        QCOMPARE(m_drags->drags.size(), drags);
    }

    void noSecondDragBeforeTheNextPress()
    {
        QSignalSpy finished(m_item, &KDQuickItemViewDrag::dragFinished);
        GestureLog log(m_item);
        dragBy(QPoint(50, 20), QPoint(10, 0));
        // These moves lie 30 and 70 px from the press, well past the threshold, but the press has
        // already had its drag. They add only positionChangeDetected.
        m_stage->move(m_item, QPoint(80, 20));
        m_stage->move(m_item, QPoint(120, 25));
        QCOMPARE(m_drags->drags.size(), 1);
        QCOMPARE(finished.size(), 1);
        // dragFinished carries the resulting drop action as an int: 2 is Qt::MoveAction, and the 0
        // further down is Qt::IgnoreAction.
        QCOMPARE(finished.first().first().toInt(), 2);
        QCOMPARE(gestures(log), (QStringList{"pressDetected", "positionChangeDetected", "needsMimeDataForDrag",
                                             "dragStarted", "dragFinished", "positionChangeDetected",
                                             "positionChangeDetected"}));
        // The release followed by a new press is what allows the next drag, here 10 px upwards.
        m_stage->release(m_item, QPoint(120, 25));
        m_drags->answer = Qt::IgnoreAction;
        dragBy(QPoint(50, 20), QPoint(0, -10));
        QCOMPARE(m_drags->drags.size(), 2);
        QCOMPARE(finished.last().first().toInt(), 0);
    }

    void pressReportsItsPositionAndModifiers()
    {
        QSignalSpy pressed(m_item, &KDQuickItemViewDrag::pressDetected);
        m_stage->press(m_item, QPoint(42, 17), Qt::ShiftModifier);
        QCOMPARE(pressed.size(), 1);
        // The arguments are the modifiers, then x and y as passed to press(); the item's own place
        // at (100, 50) is not added.
        QCOMPARE(pressed.first(), (QVariantList{int(Qt::ShiftModifier), 42, 17}));
    }

    void releaseInASwipeOnlyEndsTheLongPress()
    {
        m_item->setInSwipeAction(true);
        m_stage->press(m_item, QPoint(50, 20));
        // Attached after the press, so only the release is logged. The whole log is compared, not
        // gestures(), which also rules out property signals; outside a swipe the same release
        // would add clicked.
        GestureLog log(m_item);
        m_stage->release(m_item, QPoint(50, 20));
        QCOMPARE(log.names, QStringList{"longPressReleased"});
    }

    // The limit is exclusive: releases 399 ms apart make a double click, and at 400 ms the second
    // one is a plain click again.
    void clickOrDoubleClickByTheReleaseGap_data()
    {
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("second");
        QTest::newRow("399 ms") << 399 << "doubleClicked";
        QTest::newRow("400 ms") << 400 << "clicked";
    }
    void clickOrDoubleClickByTheReleaseGap()
    {
        QFETCH(int, gap);
        QFETCH(QString, second);
        GestureLog log(m_item);
        click();
        ViewClock::advance(gap);
        click();
        // The first click is reported at once, without waiting for a possible second. A double
        // click then gives doubleClicked in place of the second clicked, not in addition to it.
        QCOMPARE(gestures(log), (QStringList{"pressDetected", "longPressReleased", "clicked", "pressDetected",
                                             "longPressReleased", second}));
    }

    // A row made just now, as a rebuilt list makes its rows under the
    // pointer, takes its first release for a click.
    void aNewItemsFirstReleaseIsAClick()
    {
        // Made without advancing the clock, so its first release comes 0 ms after its creation. It
        // stands at y 150, clear of m_item, which ends at y 90.
        auto *fresh = new KDQuickItemViewDrag(m_stage->root());
        fresh->setPosition(QPointF(100, 150));
        fresh->setSize(QSizeF(300, 40));
        GestureLog log(fresh);
        m_stage->press(fresh, QPoint(50, 20));
        m_stage->release(fresh, QPoint(50, 20));
        QCOMPARE(gestures(log), (QStringList{"pressDetected", "longPressReleased", "clicked"}));
    }

    void longPressAfterHalfASecondOnly()
    {
        QSignalSpy longPress(m_item, &KDQuickItemViewDrag::longPressDetected);
        m_stage->press(m_item, QPoint(50, 20));
        ViewClock::advance(499);
        QCOMPARE(longPress.size(), 0);
        // The 500th millisecond triggers the long press, and holding on for another 2000 ms does
        // not repeat it.
        ViewClock::advance(1);
        QCOMPARE(longPress.size(), 1);
        ViewClock::advance(2000);
        QCOMPARE(longPress.size(), 1);
        m_stage->release(m_item, QPoint(50, 20));

        m_stage->press(m_item, QPoint(50, 20));
        ViewClock::advance(300);
        // A move of a single pixel, far below the drag threshold, is enough to cancel the pending
        // long press. The last press shows that a release after 300 ms cancels it too, so the
        // count stays at 1.
        m_stage->move(m_item, QPoint(51, 20));
        ViewClock::advance(2000);
        m_stage->release(m_item, QPoint(51, 20));
        m_stage->press(m_item, QPoint(50, 20));
        ViewClock::advance(300);
        m_stage->release(m_item, QPoint(50, 20));
        ViewClock::advance(2000);
        QCOMPARE(longPress.size(), 1);
    }

    void aTaskRowCarriesItsThreeFormats()
    {
        m_item->setLabel("Write the report");
        // The data is supplied while the item emits needsMimeDataForDrag, just before the drag
        // starts, so the handler has to set it directly and not later.
        connect(m_item, &KDQuickItemViewDrag::needsMimeDataForDrag, m_item,
                [this] { m_item->setMimeData(taskRowData()); });
        dragBy(QPoint(50, 20), QPoint(10, 0));
        QCOMPARE(m_drags->drags.size(), 1);
        const RecordingDragStarter::Drag drag = m_drags->drags.first();
        QCOMPARE(drag.formats.keys(), (QStringList{"vantorelle/aiitems_id", "vantorelle/drag/source/aiprojects_uid",
                                                   "vantorelle/drag/source/type"}));
        // Text travels as UTF-8 bytes, and the int type arrives as the digit "0", not as a binary
        // number.
        QCOMPARE(drag.formats.value("vantorelle/aiitems_id"), QByteArray("TASK-\xc3\xbc-1"));
        QCOMPARE(drag.formats.value("vantorelle/drag/source/aiprojects_uid"), QByteArray("PROJECT-7"));
        QCOMPARE(drag.formats.value("vantorelle/drag/source/type"), QByteArray("0"));
        QCOMPARE(drag.supportedActions, Qt::DropActions(Qt::MoveAction));
        QCOMPARE(drag.source, m_item);
        // The negative hot spot puts the picture 20 px right of and 10 px below the pointer, so
        // the pointer does not cover it.
        QCOMPARE(drag.hotSpot, QPoint(-20, -10));
        QCOMPARE(drag.pictureSize, QSize(180, 32));
    }

    void aSelectionOfThreeCarriesEveryUid()
    {
        m_item->setMultiSelection(true);
        connect(m_item, &KDQuickItemViewDrag::needsMimeDataForDrag, m_item,
                [this] { m_item->setMimeData(selectionData({"UID-A", "UID-B", "UID-C"}, 1)); });
        dragBy(QPoint(50, 20), QPoint(0, 12));
        const RecordingDragStarter::Drag drag = m_drags->drags.value(0);
        const QMap<QString, QByteArray> expected{{"vantorelle/drag/source/type", "1"},
                                                 {"kd-action", "MOVE TASKS"},
                                                 {"kd-uidcount", "3"},
                                                 {"kd-uid-0", "UID-A"},
                                                 {"kd-uid-1", "UID-B"},
                                                 {"kd-uid-2", "UID-C"}};
        QCOMPARE(drag.formats, expected);
        // Three uids still give the picture of two cards: 180 + 12 wide and 32 + 12 high.
        QCOMPARE(drag.pictureSize, QSize(192, 44));
    }

    void anOtherRowCarriesNothing()
    {
        // Nothing answers needsMimeDataForDrag here, so mimeData is still the empty map it starts
        // as.
        dragBy(QPoint(50, 20), QPoint(10, 0));
        QVERIFY(m_drags->drags.value(0).formats.isEmpty());
    }

    void dragPicture_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("cards");
        QTest::addColumn<QSize>("size");
        QTest::newRow("one card, scale 1") << 1.0 << 1 << QSize(180, 32);
        QTest::newRow("two cards, scale 1") << 1.0 << 2 << QSize(192, 44);
        QTest::newRow("one card, scale 2") << 2.0 << 1 << QSize(360, 64);
        QTest::newRow("two cards, scale 2") << 2.0 << 2 << QSize(384, 88);
    }
    void dragPicture()
    {
        QFETCH(double, scale);
        QFETCH(int, cards);
        QFETCH(QSize, size);
        const QImage image = KDQuickItemViewDrag::composeDragIcon("A label", cards, scale);
        QCOMPARE(image.size(), size);
        // Card width, card height, offset of the second card and margin of the check box: 180, 32,
        // 12 and 6 at scale 1, doubled at scale 2.
        const int w = int(180 * scale), h = int(32 * scale), g = int(12 * scale), d = int(6 * scale);
        const QRgb edge = qRgb(0x44, 0x44, 0x44), white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
        // Left, top and bottom edges; the right edge stays open.
        QCOMPARE(pixel(image, 0, h / 2), edge);
        QCOMPARE(pixel(image, w / 2, 0), edge);
        QCOMPARE(pixel(image, w - 1, 0), edge);
        QCOMPARE(pixel(image, w / 2, h - 1), edge);
        QCOMPARE(pixel(image, w - 1, h / 2), white);
        // The empty check box.
        const int side = h - 2 * d;
        QCOMPARE(pixel(image, d, h / 2), black);
        QCOMPARE(pixel(image, d + side, h / 2), black);
        QCOMPARE(pixel(image, h / 2, d), black);
        QCOMPARE(pixel(image, d + side / 2, d + side / 2), white);
        QCOMPARE(pixel(image, d - 1, h / 2), white);
        // A single card's image ends at h, so the points checked below would lie outside it.
        if (cards == 1)
            return;
        // The second card's left and bottom edges, and nothing left of it.
        QCOMPARE(pixel(image, g, h + g / 2), edge);
        QCOMPARE(pixel(image, w / 2, h + g - 1), edge);
        QCOMPARE(pixel(image, w - 1, h + g / 2), white);
        QCOMPARE(qAlpha(pixel(image, g - 1, h + g / 2)), 0);
        // At scale 1 this is (191, 16): beside the first card the picture stays transparent,
        // though the image is wide enough for the shifted card below.
        QCOMPARE(qAlpha(pixel(image, w + g - 1, h / 2)), 0);
    }

    void dragPictureFollowsTheInterfaceScale()
    {
        // The item was made in init(), before this change, so the drag has to use the scale in
        // force when the picture is made. Both hot spot and picture double.
        setScale(2);
        QCOMPARE(m_item->composeDragIconForLabel("Label", 2).size(), QSize(384, 88));
        connect(m_item, &KDQuickItemViewDrag::needsMimeDataForDrag, m_item,
                [this] { m_item->setMimeData(taskRowData()); });
        dragBy(QPoint(50, 20), QPoint(10, 0));
        QCOMPARE(m_drags->drags.value(0).hotSpot, QPoint(-40, -20));
        QCOMPARE(m_drags->drags.value(0).pictureSize, QSize(360, 64));
    }
};

QTEST_MAIN(TestKDQuickItemViewDrag)
#include "tst_kdquickitemviewdrag.moc"
