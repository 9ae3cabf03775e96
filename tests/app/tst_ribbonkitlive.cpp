// The ribbon and backstage buttons in a real window under Xvfb: the gallery
// of every variant at scale 1 and 2, and the pointer of the X server moved,
// pressed and clicked by xdotool over a small button, a tab button and a
// backstage entry, with the key colours read from grabbed images at the
// points where they are drawn. Pictures are kept under artefacts/ribbon-kit.
// Nothing here writes data.

#include "tests/app/livefixture.h"
#include "tests/support/qmlwarningguard.h"

#include <QImage>
#include <QQuickView>
#include <QtTest>
#include <memory>

namespace {

const QColor kWhite(Qt::white);

// Gives the colour as #rrggbb for failure messages; alpha is left out.
QString describe(const QColor &colour)
{
    return colour.name();
}

// The window's picture at a point given in the item's own design pixels.
QColor drawnAt(QQuickWindow *window, QQuickItem *item, QPointF designPoint, qreal scale)
{
    // The scale is applied before mapping: at scale 2 the design point 4,4 is 8,8 inside the item.
    // Each call grabs the window afresh, so a caller that polls sees the current state.
    const QPoint at = item->mapToScene(designPoint * scale).toPoint();
    return window->grabWindow().pixelColor(at);
}

bool pointerTo(QQuickItem *item, QPointF designPoint, qreal scale)
{
    // The X server needs screen coordinates, hence mapToGlobal here where reading a pixel uses
    // mapToScene. With --sync xdotool waits for the pointer to move before it returns.
    const QPoint at = item->mapToGlobal(designPoint * scale).toPoint();
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                    QString::number(at.y())});
}

}

// Each data row shows a new gallery through showGallery, moves or presses the real pointer, and
// compares drawn pixels and the gallery's click counters. Counters therefore start afresh in every
// row, and cleanup checks the row's QML warnings before it drops the view.
class TestRibbonKitLive : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QQuickView> m_view;
    QmlWarningGuard m_guard;
    // The scale of the gallery now shown. The picture names and the colour probes read it, so
    // showGallery sets it before anything is drawn.
    qreal m_scale = 1;

    QQuickItem *gallery() const { return m_view->rootObject(); }

    QQuickItem *item(const char *name) const { return namedItem(gallery(), name); }

    bool showGallery(qreal scale)
    {
        m_scale = scale;
        m_view.reset(new QQuickView);
        m_guard.clear();
        // The order matters: the guard watches the engine before the source is loaded, so warnings
        // raised during loading are caught, and the initial properties must be set before
        // setSource creates the root item.
        m_guard.watch(m_view->engine());
        m_view->setInitialProperties({{QStringLiteral("pixelScaleFactor"), scale}});
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(TEST_QML_DIR "/RibbonKitGallery.qml")));
        if (m_view->status() != QQuickView::Ready)
            return false;
        m_view->setPosition(0, 0);
        m_view->show();
        return QTest::qWaitForWindowExposed(m_view.get());
    }

    void save(const QString &name)
    {
        QVERIFY(m_view->grabWindow().save(artefact(name + QStringLiteral("@%1.png").arg(m_scale))));
    }

    // Polls for up to two seconds because the colours may still be changing, and passes at the
    // first match; it does not show that the colour stays. A failure leaves only this helper: the
    // test is marked failed but its next steps still run.
    void expectColour(QQuickItem *item, QPointF designPoint, const QColor &expected, const char *what)
    {
        QColor actual;
        const bool seen = QTest::qWaitFor([&] {
            actual = drawnAt(m_view.get(), item, designPoint, m_scale);
            return nearColour(actual, expected);
        }, 2000);
        QVERIFY2(seen, qPrintable(QStringLiteral("%1: %2 is not %3").arg(QLatin1String(what), describe(actual),
                                                                              describe(expected))));
    }

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void cleanup()
    {
        // Runs after every data row. The pointer is moved off first so that the next gallery does
        // not open beneath it.
        QVERIFY(pointerAway());
        QVERIFY2(m_guard.isClean(), qPrintable(m_guard.warnings().join(QLatin1Char('\n'))));
        m_view.reset();
    }

    void galleryAndPointer_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("scale 1") << 1.0;
        QTest::newRow("scale 2") << 2.0;
    }

    void galleryAndPointer()
    {
        QFETCH(qreal, scale);
        QVERIFY(pointerAway());
        QVERIFY(showGallery(scale));
        // Both scales have to fit a 1920 by 1080 screen, since the pointer cannot reach a point
        // beyond the edge.
        QVERIFY(m_view->width() <= 1920 && m_view->height() <= 1080);
        QTest::qWait(100);
        save(QStringLiteral("gallery"));

        // A fresh theme object counts the unnamed entries from 0.
        QStringList names = gallery()->property("unnamedEntryNames").toStringList();
        // Sorted so that only the set of names counts, not the order in which the entries were
        // created.
        names.sort();
        QCOMPARE(names, QStringList({QStringLiteral("RibbonBarBackstageButtonFor0"),
                                     QStringLiteral("RibbonBarBackstageButtonFor1")}));

        // Resting colours, from one picture.
        const QImage picture = m_view->grabWindow();
        // Points are in design pixels and are multiplied by the scale when read. The selected tab
        // is probed twice: white inside, and grey on its top row at 16,0, which is 32,0 at scale
        // 2.
        const struct
        {
            const char *item;
            QPointF at;
            const char *colour;
        } probes[] = {{"galleryFileTab", {4, 4}, "#0068d8"},
                      {"gallerySelectedTab", {4, 4}, "#ffffff"},
                      {"gallerySelectedTab", {16, 0}, "#919191"},
                      {"gallerySelectedSmallButton", {4, 4}, "#4d9adf"},
                      {"galleryBackstageEntry", {4, 4}, "#0068d8"}};
        for (const auto &probe : probes) {
            const QColor actual = picture.pixelColor(item(probe.item)->mapToScene(probe.at * scale).toPoint());
            QVERIFY2(nearColour(actual, QColor(QLatin1String(probe.colour))),
                     qPrintable(QStringLiteral("%1 at %2,%3: %4").arg(QLatin1String(probe.item)).arg(probe.at.x())
                                    .arg(probe.at.y()).arg(describe(actual))));
        }
    }

    // Qt Test looks for a data slot named after each test, so this one forwards to share the two
    // scale rows.
    void smallButtonUnderThePointer_data() { galleryAndPointer_data(); }

    void smallButtonUnderThePointer()
    {
        QFETCH(qreal, scale);
        QVERIFY(showGallery(scale));
        QQuickItem *button = item("gallerySmallButton");
        QVERIFY(button);
        const QPointF probe(4, 4);
        expectColour(button, probe, kWhite, "resting");

        QVERIFY(pointerTo(button, {4, 24}, scale));
        // The grey 0xdd is laid over white at an opacity of 221/255, about 0.87, which comes to
        // roughly 226 in each channel.
        expectColour(button, probe, blended(QColor(0xdd, 0xdd, 0xdd), 0xdd / 255.0, kWhite), "hovered");
        save(QStringLiteral("small-hovered"));
        // Press and release are sent apart so that the pressed colour can be read while the button
        // is held down.
        QVERIFY(mouseButton("mousedown"));
        expectColour(button, probe, QColor(QStringLiteral("#0068d8")), "pressed");
        save(QStringLiteral("small-pressed"));
        QVERIFY(mouseButton("mouseup"));
        // The pointer is still over the button here, yet white is expected: the hover grey does
        // not return after a release.
        expectColour(button, probe, kWhite, "released");
        QTRY_COMPARE(gallery()->property("smallClicks").toInt(), 1);
        QVERIFY(pointerAway());
        expectColour(button, probe, kWhite, "left");
        QCOMPARE(gallery()->property("smallClicks").toInt(), 1);
    }

    void tabButtonsUnderThePointer_data() { galleryAndPointer_data(); }

    void tabButtonsUnderThePointer()
    {
        QFETCH(qreal, scale);
        QVERIFY(showGallery(scale));
        QQuickItem *file = item("galleryFileTab");
        QVERIFY(file);
        const QColor blue(QStringLiteral("#0068d8"));
        const QColor ribbon(QStringLiteral("#f0eff5"));

        QVERIFY(pointerTo(file, {10, 16}, scale));
        // Blue at 0.8 over the ribbon's ground gives about #3083de: red is 0.2 of 240, which is
        // 48.
        expectColour(file, {4, 4}, blended(blue, 0.8, ribbon), "File tab hovered");
        save(QStringLiteral("file-tab-hovered"));
        QVERIFY(mouseButton("click"));
        QTRY_COMPARE(gallery()->property("fileTriggers").toInt(), 1);
        // The pause gives a late colour change time to show. Unlike the small button, the File tab
        // keeps its hover tint after a click.
        QTest::qWait(100);
        expectColour(file, {4, 4}, blended(blue, 0.8, ribbon), "File tab after the click");
        QVERIFY(pointerAway());
        expectColour(file, {4, 4}, blue, "File tab left");

        QQuickItem *tab = item("galleryTab");
        QVERIFY(tab);
        QVERIFY(pointerTo(tab, {4, 4}, scale));
        QTRY_VERIFY(tab->property("__inMouseHover").toBool());
        save(QStringLiteral("tab-hovered"));
        QVERIFY(mouseButton("click"));
        QTRY_COMPARE(gallery()->property("tabTriggers").toInt(), 1);
        // The pointer has not moved, but the click itself ends the tab's hover state. The File
        // tab's count must also still be 1, so this click reached only the one tab.
        QVERIFY(!tab->property("__inMouseHover").toBool());
        QCOMPARE(gallery()->property("fileTriggers").toInt(), 1);
    }

    void backstageEntryUnderThePointer_data() { galleryAndPointer_data(); }

    void backstageEntryUnderThePointer()
    {
        QFETCH(qreal, scale);
        QVERIFY(showGallery(scale));
        QQuickItem *entry = item("galleryBackstageEntry");
        QVERIFY(entry);
        const QColor blue(QStringLiteral("#0068d8"));
        const QColor overBlue(QStringLiteral("#0048b8"));

        // The highlights last half a second and a quarter second: the
        // picture is taken as soon as the entry has turned.
        QQuickItem *background = namedItem(entry, "ribbonBackBackground");
        QVERIFY(background);
        // Compares the colour property exactly. Reading it is much quicker than grabbing the
        // window, so the poll can catch a short highlight in time.
        auto shows = [background](const QColor &colour) {
            return background->property("color").value<QColor>() == colour;
        };
        QVERIFY(pointerTo(entry, {8, 8}, scale));
        QTRY_VERIFY_WITH_TIMEOUT(shows(overBlue), 2000);
        expectColour(entry, {4, 4}, overBlue, "hovered");
        save(QStringLiteral("backstage-hovered"));
        // The hover highlight ends on its own.
        expectColour(entry, {4, 4}, blue, "after the hover limit");
        // The hover highlight is already over and the pointer stays put, so the darker blue seen
        // next comes from the click.
        QVERIFY(mouseButton("click"));
        QTRY_VERIFY_WITH_TIMEOUT(shows(overBlue), 2000);
        expectColour(entry, {4, 4}, overBlue, "clicked");
        // The trigger follows the highlight instead of coming with the click, so the count is
        // still 0 here. This check has to stay ahead of the wait for 1.
        QCOMPARE(gallery()->property("backstageTriggers").toInt(), 0);
        QTRY_COMPARE(gallery()->property("backstageTriggers").toInt(), 1);
        expectColour(entry, {4, 4}, blue, "after the trigger");
        // Leaves time for a second trigger to show up; one click must count once.
        QTest::qWait(300);
        QCOMPARE(gallery()->property("backstageTriggers").toInt(), 1);
    }
};

QTEST_MAIN(TestRibbonKitLive)
#include "tst_ribbonkitlive.moc"
