#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>

class KDOfficePopupWindow;

// The open pop-ups of the process, which a new one stacks above, and where
// the user last dragged one.
class ManagerPopup
{
public:
    static ManagerPopup *instance();

    // The final anchor of a new pop-up: its own, or the remembered one,
    // raised above every open pop-up it would overlap, 10 pixels up.
    QPoint placePopup(KDOfficePopupWindow *popup);

    void add(KDOfficePopupWindow *popup);
    void remove(KDOfficePopupWindow *popup);
    QList<KDOfficePopupWindow *> openPopups() const;

    QPoint rememberedPosition() const { return m_remembered; }
    void setRememberedPosition(const QPoint &anchor) { m_remembered = anchor; }

private:
    ManagerPopup() = default;

    QList<QPointer<KDOfficePopupWindow>> m_popups;
    QPoint m_remembered{-1, -1};
};
