#pragma once

// The library deck in the real main window: its settings, the window and
// the deck once shown, the Projects tab, the rows as laid out and real
// drags through the X server.

#include "tests/app/livefixture.h"
#include "tests/support/qmlwarningguard.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

// The library style setting: 1 light, 5 dark.
const int kLightStyle = 1;
const int kDarkStyle = 5;

inline bool addContexts(const QStringList &names)
{
    for (int i = 0; i < names.size(); ++i) {
        if (!execBound(QStringLiteral("insert into aicontexts (uid, subject) values (?, ?)"),
                       {QStringLiteral("DECK-C-%1").arg(i), names.at(i)}))
            return false;
    }
    return true;
}

inline QVariantMap settingsFor(int scaleIndex, int tabSize, int style)
{
    return {{QStringLiteral("appUIScaleFactorSource"), 1},
            {QStringLiteral("appUIScaleFactor"), scaleIndex},
            {QStringLiteral("displayLibraryUITabSize5Selection"), tabSize},
            {QStringLiteral("displayLibraryUIFontSize5Selection"), 1},
            {QStringLiteral("displayLibraryUIWindowsStyleV5Selection"), style}};
}

inline QColor pixelAt(const QImage &picture, QQuickItem *item, QPointF at)
{
    const QPointF point = item->mapToScene(at);
    return picture.pixelColor(int(point.x()), int(point.y()));
}

inline QString colourText(const QColor &colour)
{
    return colour.name();
}

// A real press at the point, the pointer taken through the points, each
// move handled before the next; released at the last unless told not to.
inline bool dragThrough(const QPoint &from, const QList<QPoint> &through, bool release = true)
{
    if (!xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(from.x()),
                  QString::number(from.y()), QStringLiteral("mousedown"), QStringLiteral("1")}))
        return false;
    QTest::qWait(50);
    for (const QPoint &at : through) {
        if (!xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                      QString::number(at.y())}))
            return false;
        QTest::qWait(40);
    }
    if (release && !xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}))
        return false;
    QTest::qWait(100);
    return true;
}

inline QQuickWindow *window(const MainWindowHarness &harness)
{
    return qobject_cast<QQuickWindow *>(harness.root);
}

// The deck in the shown dock, once the controller has applied the
// library settings; null if it did not come in time.
inline QQuickItem *shownDeck(MainWindowHarness &harness)
{
    QQuickItem *root = settledContainer(harness);
    if (!root)
        return nullptr;
    harness.controller.sceneController()->setProjectDockVisible(true);
    QQuickItem *deck = namedItem(root, "menu_content_");
    if (!deck || !QTest::qWaitFor([deck] { return deck->isVisible() && deck->width() > 0; }, 5000)
        || !nextFrame(window(harness)))
        return nullptr;
    return deck;
}

// The deck on the Projects tab, its rows in that sort order (kept
// unless given).
inline QQuickItem *projectsTab(MainWindowHarness &harness, int sortOrder = -1)
{
    QQuickItem *deck = shownDeck(harness);
    if (!deck)
        return nullptr;
    QQuickWindow *shown = window(harness);
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(shown->winId())});
    if (sortOrder >= 0)
        harness.controller.setProjectsSortOrder(sortOrder);
    harness.controller.sceneController()->selectLibraryTab(1);
    if (!QTest::qWaitFor([deck] { return deck->property("selectedTab").toInt() == 1; }, 5000)
        || (sortOrder >= 0 && deck->property("projectSortOrder").toInt() != sortOrder) || !nextFrame(shown))
        return nullptr;
    return deck;
}

// The list's row of the uid, as laid out.
inline QQuickItem *shownRow(MainWindowHarness &harness, QQuickItem *deck, const QString &uid)
{
    const QModelIndex index = harness.controller.sceneController()->projectModel()->indexForUID(uid);
    auto *list = deck->property("menuGridView").value<QQuickItem *>();
    QQuickItem *row = nullptr;
    if (index.isValid())
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index.row()));
    return row;
}

// The real window on a new database filled before it opens, its deck as
// show finds it, and the QML warnings from then on; no deck if the filling
// failed.
struct DeckWindow
{
    bool filled;
    MainWindowHarness harness{mainDocument()};
    QmlWarningGuard guard;
    QQuickItem *deck = nullptr;

    DeckWindow(bool filledFirst, const std::function<QQuickItem *(MainWindowHarness &)> &show)
        : filled(filledFirst)
        , deck(filled ? show(harness) : nullptr)
    {
        guard.watch(&harness.engine);
    }

    QString warnings() const { return guard.warnings().join(QLatin1Char('\n')); }
};
