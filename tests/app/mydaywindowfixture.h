#pragma once

// The My Day window live tests: the window made as the start-up makes it,
// beside the real main window on a new database, reached by its parts'
// names; fixture calendar events; the settings file's lines.

#include "app/startupglobals.h"
#include "platform/fixturecalendargateway.h"
#include "tests/app/livefixture.h"

#include <QQuickView>
#include <QtTest>

#include <memory>

inline bool settingsFileHas(const QByteArray &line)
{
    return settingsFileBytes().contains(line);
}

// An event of today plus days, from and to those local hours.
inline CalendarEvent calendarEvent(const QString &id, const QString &title, int days, int from, int to)
{
    CalendarEvent made;
    made.entryId = id;
    made.subject = title;
    made.start = QDateTime(QDate::currentDate().addDays(days), QTime(from, 0));
    made.end = QDateTime(QDate::currentDate().addDays(days), QTime(to, 0));
    made.color = QColor(QStringLiteral("#56b1ff"));
    return made;
}

struct MyDayWindowFixture
{
    std::unique_ptr<MainWindowHarness> harness;
    QQuickItem *container = nullptr;

    static QQuickView *view() { return globalMyDayView(); }
    static QQuickItem *part(const char *name) { return namedItem(view()->rootObject(), name); }

    // The main window shown and settled; false if it did not come.
    bool startMainWindow()
    {
        harness = std::make_unique<MainWindowHarness>(mainDocument());
        container = settledContainer(*harness);
        if (!container)
            return false;
        setGlobalMainWindowController(&harness->controller);
        return true;
    }

    // The My Day window made as the start-up makes it, hidden; a window
    // made before is hidden first, as if the program had ended.
    void startMyDay()
    {
        if (view())
            view()->hide();
        initMyDayView();
        harness->controller.initMyDayHandler(globalMyDayHandler());
    }

    // A real click on the top bar's My Day button, a pause first so that
    // it is no double click.
    bool clickMyDayButton() const
    {
        QTest::qWait(500);
        return clickOn(namedItem(container, "mapExtTopBarPickerMyDay"));
    }

    void stop()
    {
        globalHideMyDayView();
        globalMyDayHandler()->releaseTaskModel();
        setGlobalMainWindowController(nullptr);
        harness.reset();
    }
};
