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
    // raised above every open pop-up it would overlap, 10 pixels up; in
    // the upper half of the screen (a taskbar at the top) it goes below
    // them instead, 10 pixels down.
    QPoint placePopup(KDOfficePopupWindow *popup);

    void add(KDOfficePopupWindow *popup);
    void remove(KDOfficePopupWindow *popup);
    // Removes a pop-up that closes, and moves the ones stacked beyond it
    // into its place.
    void closeGap(KDOfficePopupWindow *closed);
    QList<KDOfficePopupWindow *> openPopups() const;

    QPoint rememberedPosition() const { return m_remembered; }
    void setRememberedPosition(const QPoint &anchor) { m_remembered = anchor; }

private:
    ManagerPopup() = default;

    QList<QPointer<KDOfficePopupWindow>> m_popups;
    QPoint m_remembered{-1, -1};
};
