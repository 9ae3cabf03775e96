#pragma once

// The dialogs of the real main window in live tests: the dialog
// of a kind, its parts and its window, and a user who answers a question
// while the dialog helper waits for it in its nested loop.

#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest>

#include <functional>

inline QObject *dialogNamed(const MainWindowHarness &harness, const char *name)
{
    return harness.root ? harness.root->property(name).value<QObject *>() : nullptr;
}

// A dialog drawn inside its window is its own content.
inline QQuickItem *contentOf(QObject *dialog)
{
    if (auto *inplace = qobject_cast<QQuickItem *>(dialog))
        return inplace;
    return dialog ? dialog->property("contentItem").value<QQuickItem *>() : nullptr;
}

// Through the visual children, which also reach the stars a repeater made.
inline QQuickItem *partOf(QObject *dialog, const char *name)
{
    QQuickItem *content = contentOf(dialog);
    return content ? shownItem(content, name) : nullptr;
}

// The dialog's window, once it shows on the screen.
inline QQuickWindow *shownWindowOf(QObject *dialog)
{
    QQuickItem *content = contentOf(dialog);
    QQuickWindow *window = content ? content->window() : nullptr;
    if (!dialog || !dialog->property("visible").toBool() || !window || !window->isExposed())
        return nullptr;
    return window;
}

// Acts once on a dialog while the helper waits for it in its nested loop:
// a timer looks every 50 ms whether it shows, gives it the keyboard and
// acts. The helper's loop handles what the act sends.
class WhenShown : public QObject
{
public:
    WhenShown(std::function<QObject *()> dialog, std::function<void(QObject *, QQuickWindow *)> act)
        : m_dialog(std::move(dialog))
        , m_act(std::move(act))
    {
        connect(&m_timer, &QTimer::timeout, this, &WhenShown::look);
        m_timer.start(50);
    }

    bool acted = false;

private:
    void look()
    {
        QObject *dialog = m_dialog();
        QQuickWindow *window = shownWindowOf(dialog);
        if (acted || !window)
            return;
        acted = true;
        m_timer.stop();
        focusWindow(window);
        m_act(dialog, window);
    }

    std::function<QObject *()> m_dialog;
    std::function<void(QObject *, QQuickWindow *)> m_act;
    QTimer m_timer;
};

inline bool pressKey(const char *key)
{
    return xdotool({QStringLiteral("key"), QLatin1String(key)});
}

// Typed, and handled before the next step.
inline bool typeText(const QString &text)
{
    const bool typed = xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
    QTest::qWait(200);
    return typed;
}
