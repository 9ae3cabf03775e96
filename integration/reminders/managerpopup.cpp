#include "integration/reminders/managerpopup.h"

#include "integration/reminders/kdofficepopupwindow.h"
#include "integration/reminders/popupanchor.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
const int kLift = 10;

// A pop-up in the upper half of its screen stands below a taskbar at the
// top: it and the ones after it go downwards, away from the bar.
bool stacksDown(const QRect &rect)
{
    const QScreen *screen = QGuiApplication::screenAt(rect.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen && rect.center().y() < screen->geometry().center().y();
}

QRect rectOf(const KDOfficePopupWindow *popup)
{
    return PopupAnchor::rectFor(popup->anchorPoint(), popup->sizeHint());
}
}

ManagerPopup *ManagerPopup::instance()
{
    static ManagerPopup manager;
    return &manager;
}

QPoint ManagerPopup::placePopup(KDOfficePopupWindow *popup)
{
    if (m_remembered != QPoint(-1, -1))
        popup->setPosition(m_remembered);
    const QSize size = popup->sizeHint();
    QPoint anchor = popup->anchorPoint();
    QRect rect = PopupAnchor::rectFor(anchor, size);
    const bool down = stacksDown(rect);
    const QList<KDOfficePopupWindow *> open = openPopups();
    // Each pass raises the anchor at least once or ends; the count bounds it.
    for (int pass = 0; pass <= open.size(); ++pass) {
        bool moved = false;
        for (KDOfficePopupWindow *other : open) {
            const QRect otherRect = rectOf(other);
            if (other != popup && otherRect.intersects(rect)) {
                anchor.setY(down ? otherRect.top() + otherRect.height() + size.height() : otherRect.top());
                rect = PopupAnchor::rectFor(anchor, size);
                moved = true;
            }
        }
        if (!moved)
            break;
    }
    return QPoint(anchor.x(), anchor.y() + (down ? kLift : -kLift));
}

// The pop-ups stacked beyond a closed one in its column move into its
// place, each by the closed one's height and the gap after it.
void ManagerPopup::closeGap(KDOfficePopupWindow *closed)
{
    remove(closed);
    const QRect gone = rectOf(closed);
    const bool down = stacksDown(gone);
    const int shift = (gone.height() + kLift) * (down ? -1 : 1);
    for (KDOfficePopupWindow *other : openPopups()) {
        const QRect rect = rectOf(other);
        const bool beyond = down ? rect.top() >= gone.bottom() : rect.bottom() <= gone.top();
        if (rect.left() == gone.left() && beyond)
            other->moveBy(shift);
    }
}

void ManagerPopup::add(KDOfficePopupWindow *popup)
{
    remove(popup);
    m_popups.append(popup);
}

void ManagerPopup::remove(KDOfficePopupWindow *popup)
{
    m_popups.removeAll(QPointer<KDOfficePopupWindow>(popup));
    m_popups.removeAll(QPointer<KDOfficePopupWindow>());
}

QList<KDOfficePopupWindow *> ManagerPopup::openPopups() const
{
    QList<KDOfficePopupWindow *> open;
    for (const QPointer<KDOfficePopupWindow> &popup : m_popups) {
        if (popup)
            open << popup.data();
    }
    return open;
}
