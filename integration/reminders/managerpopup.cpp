#include "integration/reminders/managerpopup.h"

#include "integration/reminders/kdofficepopupwindow.h"
#include "integration/reminders/popupanchor.h"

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
    const QList<KDOfficePopupWindow *> open = openPopups();
    // Each pass raises the anchor at least once or ends; the count bounds it.
    for (int pass = 0; pass <= open.size(); ++pass) {
        bool moved = false;
        for (KDOfficePopupWindow *other : open) {
            const QRect otherRect = PopupAnchor::rectFor(other->anchorPoint(), other->sizeHint());
            if (other != popup && otherRect.intersects(rect)) {
                anchor.setY(otherRect.top());
                rect = PopupAnchor::rectFor(anchor, size);
                moved = true;
            }
        }
        if (!moved)
            break;
    }
    return QPoint(anchor.x(), anchor.y() - 10);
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
