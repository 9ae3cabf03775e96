#pragma once

// What the reminder pop-up tests share: real mouse events on a pop-up and
// the open pop-ups closed between tests.

#include "integration/reminders/kdofficepopupwindow.h"
#include "integration/reminders/managerpopup.h"

#include <QApplication>
#include <QMouseEvent>

namespace PopupFixture {

// One mouse event of the left button at a point of the widget, with its
// global position.
inline void send(QWidget *widget, QEvent::Type type, const QPoint &pos)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void click(QWidget *widget, const QPoint &pos)
{
    send(widget, QEvent::MouseButtonPress, pos);
    send(widget, QEvent::MouseButtonRelease, pos);
}

inline QStringList openTitles()
{
    QStringList titles;
    for (KDOfficePopupWindow *popup : ManagerPopup::instance()->openPopups())
        titles << popup->title();
    return titles;
}

// Every open pop-up closed and deleted, and no drag position remembered.
inline void closeAll()
{
    for (KDOfficePopupWindow *popup : ManagerPopup::instance()->openPopups())
        popup->closePopup();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ManagerPopup::instance()->setRememberedPosition(QPoint(-1, -1));
}

}
