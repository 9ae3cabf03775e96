/*
 * Sorts mouse input on the pop-up into closing, dragging, clicking and hovering, and paints the
 * content. A press only prepares: it ends a running fade in and may begin a drag, while the
 * release decides between close, end of drag and click. Moves go to the drag while one runs and to
 * the hover test otherwise. Dragging updates the geometry and anchor that the animations and
 * ManagerPopup work with.
 */
#include "integration/reminders/kdofficepopupwindow.h"

#include "integration/reminders/managerpopup.h"
#include "data/values/kdhelper.h"
#include "platform/themefonts.h"

#include <QMouseEvent>
#include <QPainter>

// The mouse rules and the painting of the pop-up.

void KDOfficePopupWindow::mousePressEvent(QMouseEvent *event)
{
    if (m_closable && closeCrossRect().contains(event->pos())) {
        update();
        return;
    }
    // The window must have its final geometry before a drag, or later steps would pull it back.
    if (m_state == Appearing)
        finishAppearing();
    if (event->button() == Qt::LeftButton && m_draggable && event->pos().y() >= 0
        && event->pos().y() < dragStripHeight()) {
        m_dragging = true;
        m_dragMoved = false;
        m_dragStart = event->globalPos();
        setCursor(Qt::ClosedHandCursor);
    }
}

void KDOfficePopupWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        dragTo(event->globalPos());
    else
        trackHover(event->pos());
}

void KDOfficePopupWindow::mouseReleaseEvent(QMouseEvent *event)
{
    // This is read before endDrag clears m_dragging. Both flags are needed, as m_dragMoved keeps
    // its value from an earlier drag until a new one begins.
    const bool dragged = m_dragging && m_dragMoved;
    endDrag();
    if (m_closable && closeCrossRect().contains(event->pos())) {
        closePopup();
        return;
    }
    // A press in the strip that never moved still counts as a click.
    if (!dragged)
        emit popupClicked(this);
}

// Later pop-ups stack from where the user left this one.
void KDOfficePopupWindow::dragTo(const QPoint &globalPos)
{
    const QPoint delta = globalPos - m_dragStart;
    if (delta.isNull())
        return;
    move(pos() + delta);
    m_dragStart = globalPos;
    m_dragMoved = true;
    m_currentGeometry = geometry();
    m_targetGeometry = geometry();
    // The anchor lies just past the bottom right corner: a pop-up of 360 by 80 at (100, 200) gives
    // (460, 280). QRect::right() and bottom() would each be one less.
    m_position = QPoint(geometry().x() + geometry().width(), geometry().y() + geometry().height());
    ManagerPopup::instance()->setRememberedPosition(m_position);
}

void KDOfficePopupWindow::endDrag()
{
    m_dragging = false;
    m_dragStart = QPoint(-1, -1);
    setCursor(Qt::ArrowCursor);
}

// Full opacity under the mouse; a fading pop-up stays once touched, the
// other animations come back.
void KDOfficePopupWindow::trackHover(const QPoint &pos)
{
    const bool inside = rect().contains(pos);
    // Moves that don't cross the edge change nothing, so the opacity is set just on entering and
    // leaving.
    if (inside == m_hovered)
        return;
    m_hovered = inside;
    setWindowOpacity(inside ? 1.0 : m_alpha / 255.0);
    if (!inside || m_state != Disappearing || !m_collapseTimer.isActive())
        return;
    m_collapseTimer.stop();
    if (m_animation != Fade)
        startAppearing(true);
}

void KDOfficePopupWindow::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    // The fixed points stand for inside here and outside in leaveEvent, whatever the real
    // position.
    trackHover(QPoint(1, 1));
    m_underMouse = true;
    update();
}

void KDOfficePopupWindow::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    trackHover(QPoint(-1, -1));
    m_underMouse = false;
    update();
}

void KDOfficePopupWindow::paintEvent(QPaintEvent *event)
{
    const double scale = KDHelper::pixelScaleFactor();
    const int w = width();
    const int h = height();
    // The text starts 6 pixels right of the square accent area: at a height of 80, at x = 86.
    const int x0 = h + 6;
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(QStringLiteral("#f1f1f1")));
    painter.setOpacity(1);
    painter.setPen(QColor(QStringLiteral("#222222")));
    painter.fillRect(QRect(0, 0, h, h), accentColor());
    if (!m_icon.isNull())
        painter.drawPixmap(4, 4, m_icon.pixmap(72, 72));
    painter.setFont(ThemeFonts::semiBoldFont(int(scale * 10)));
    painter.drawText(QRect(x0, 8, w - 20 - x0, 20), Qt::AlignLeft, m_title);
    painter.setFont(ThemeFonts::regularFont(int(scale * 9)));
    painter.drawText(QPoint(x0, 39), m_subtitle);
    painter.setFont(ThemeFonts::lightFont(int(scale * 9)));
    painter.drawText(QRect(x0, 43, w - 5 - x0, h - 46), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_content);
    // The point is the text's baseline, which puts the X over closeCrossRect; the two have to move
    // together.
    if (m_closable)
        painter.drawText(QPoint(w - 14, 20), QStringLiteral("X"));
}
