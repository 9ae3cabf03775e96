/*
 * Runs the life of a reminder pop-up from placement to deletion. showPopup fills in the fields,
 * lets ManagerPopup choose a free anchor, and starts the display timer and the fade in. An
 * animation moves the current geometry and opacity step by step to the target ones, driven by the
 * expand timer on the way in and the collapse timer on the way out. When the display time ends the
 * pop-up starts to disappear, and closePopup is the common end. The show and hide events keep
 * ManagerPopup's list of open pop-ups up to date.
 */
#include "integration/reminders/kdofficepopupwindow.h"

#include "integration/reminders/managerpopup.h"
#include "integration/reminders/popupanchor.h"
#include "platform/taskbarlocator.h"

#include <QApplication>
#include <QEvent>

// Showing, the animations and the timers; the mouse and painting are in
// kdofficepopupwindow_mouse.cpp.

namespace {
const QSize kSize(360, 80);

// One coordinate or the opacity, a step of the n left towards its target.
int stepTowards(int current, int target, int stepsLeft)
{
    if (current == target)
        return current;
    if (stepsLeft <= 0)
        return target;
    // Dividing what is left by the steps left corrects the rounding as it goes. From 0 to 200 in
    // 15 steps the first step is 200 / 15 = 13, the next 187 / 14 = 13, and the last, with n = 1,
    // takes the whole rest. A distance shorter than the steps moves by 1 and arrives early.
    const int step = qMax(1, qAbs(target - current) / stepsLeft);
    return current < target ? current + step : current - step;
}
}

KDOfficePopupWindow::KDOfficePopupWindow(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_font(QApplication::font("QDockWidgetTitle"))
{
    // Without tracking, move events come just while a button is held, and trackHover would miss
    // the plain ones.
    setMouseTracking(true);
    connect(&m_displayTimer, &ViewTimer::timeout, this, &KDOfficePopupWindow::showDelayTimer);
    connect(&m_collapseTimer, &ViewTimer::timeout, this, &KDOfficePopupWindow::collapsingTimer);
    connect(&m_expandTimer, &ViewTimer::timeout, this, &KDOfficePopupWindow::expandingTimer);
}

KDOfficePopupWindow::~KDOfficePopupWindow() = default;

KDOfficePopupWindow *KDOfficePopupWindow::showPopup(const QIcon &icon, const QString &title,
                                                    const QString &subtitle, const QString &content,
                                                    int displayTime, bool closable)
{
    auto *popup = new KDOfficePopupWindow();
    popup->setTexts(icon, title, subtitle, content, closable);
    popup->m_displayTime = displayTime;
    popup->m_draggable = true;
    popup->m_alpha = 200;
    popup->m_animationDuration = 250;
    popup->m_animation = Fade;
    // From here on anchorPoint returns this fixed point and no longer asks the taskbar; placePopup
    // may still put a remembered position in its place.
    popup->m_position = popup->anchorPoint();
    // Closing deletes the pop-up later, from the event loop, so a caller that keeps the returned
    // pointer needs a QPointer.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    const QPoint anchor = ManagerPopup::instance()->placePopup(popup);
    if (popup->m_state == Hidden) {
        popup->m_position = anchor;
        emit popup->aboutToShow();
        // The order matters: layoutPopup reads the position set above, and startAppearing sets the
        // opacity to 0 before show(), so the window doesn't flash up in full first. The display
        // time starts here and so includes the fade in.
        popup->layoutPopup();
        popup->startAppearing(false);
        popup->show();
    }
    return popup;
}

void KDOfficePopupWindow::setTexts(const QIcon &icon, const QString &title, const QString &subtitle,
                                   const QString &content, bool closable)
{
    m_icon = icon;
    m_title = title;
    m_subtitle = subtitle;
    m_content = content;
    m_closable = closable;
}

QSize KDOfficePopupWindow::sizeHint() const
{
    return kSize;
}

QPoint KDOfficePopupWindow::anchorPoint() const
{
    // The point (-1, -1) stands for no position set.
    if (m_position != QPoint(-1, -1))
        return m_position;
    return PopupAnchor::anchorFor(m_placement, sizeHint(), *TaskbarLocator::instance());
}

QRect KDOfficePopupWindow::anchoredRect() const
{
    return PopupAnchor::rectFor(anchorPoint(), sizeHint());
}

// Target and current geometry shift together, so an animation under way carries on in the new
// place instead of pulling the pop-up back.
void KDOfficePopupWindow::moveBy(int dy)
{
    m_position = anchorPoint() + QPoint(0, dy);
    m_targetGeometry.translate(0, dy);
    m_currentGeometry.translate(0, dy);
    if (m_state != Hidden)
        applyCurrentValues();
}

QRect KDOfficePopupWindow::closeCrossRect() const
{
    // At a width of 360 this covers x 346 to 359 and y 8 to 19. It overlaps the drag strip, y 0 to
    // 13, so the mouse handlers test the cross first.
    return QRect(width() - 14, 8, 14, 12);
}

QColor KDOfficePopupWindow::accentColor()
{
    return QColor(QStringLiteral("#0068d8"));
}

void KDOfficePopupWindow::layoutPopup()
{
    m_state = LaidOut;
    m_currentGeometry = anchoredRect();
    m_currentAlpha = m_alpha;
    // A display time of 0 still starts the timer; a negative one leaves it off.
    if (m_displayTime >= 0)
        m_displayTimer.start(m_displayTime);
}

int KDOfficePopupWindow::animationSteps() const
{
    // For the 250 ms that showPopup sets and 16 ms a step this gives 15. The minimum of 1 covers
    // durations shorter than a step.
    return qMax(1, m_animationDuration / m_stepInterval);
}

// From hidden, or back from an interrupted disappearance (resuming).
void KDOfficePopupWindow::startAppearing(bool resuming)
{
    m_state = Appearing;
    m_targetGeometry = anchoredRect();
    m_targetAlpha = m_alpha;
    if (m_animation == NoAnimation || m_animationDuration == 0) {
        m_currentGeometry = m_targetGeometry;
        m_currentAlpha = m_targetAlpha;
        applyCurrentValues();
        return;
    }
    if (resuming) {
        // The way back takes as many steps as were already done: with 5 of 15 left, 10 were taken,
        // so 10 lead back. The current values are kept, so there is no jump.
        const int left = animationSteps() - m_stepsLeft;
        m_stepsLeft = left <= 1 ? 1 : left;
    } else {
        // Each animation starts from the final values and alters just what it animates: the
        // opacity, the height from the bottom edge, or the whole size from the bottom right
        // corner.
        m_currentGeometry = m_targetGeometry;
        m_currentAlpha = m_targetAlpha;
        if (m_animation == Fade)
            m_currentAlpha = 0;
        else if (m_animation == Slide)
            m_currentGeometry = QRect(m_targetGeometry.left(), m_targetGeometry.bottom(), m_targetGeometry.width(), 0);
        else
            m_currentGeometry = QRect(m_targetGeometry.bottomRight(), QSize(0, 0));
        m_stepsLeft = animationSteps();
    }
    m_expandTimer.start(m_stepInterval);
    applyCurrentValues();
}

void KDOfficePopupWindow::finishAppearing()
{
    m_currentGeometry = m_targetGeometry;
    m_currentAlpha = m_targetAlpha;
    m_stepsLeft = 0;
    m_expandTimer.stop();
    applyCurrentValues();
}

void KDOfficePopupWindow::startDisappearing()
{
    m_displayTimer.stop();
    m_state = Disappearing;
    // With no steps to take, the pop-up closes at once.
    if (m_animation == NoAnimation || m_animationDuration == 0) {
        closePopup();
        return;
    }
    if (m_animation == Fade)
        m_targetAlpha = 0;
    else if (m_animation == Slide)
        m_targetGeometry = QRect(m_currentGeometry.left(), m_currentGeometry.bottom(), m_currentGeometry.width(), 0);
    else
        m_targetGeometry = QRect(anchorPoint(), QSize(0, 0));
    m_stepsLeft = animationSteps();
    m_collapseTimer.start(m_stepInterval);
    applyCurrentValues();
}

void KDOfficePopupWindow::animationStep()
{
    const int n = m_stepsLeft;
    m_currentGeometry.setLeft(stepTowards(m_currentGeometry.left(), m_targetGeometry.left(), n));
    m_currentGeometry.setTop(stepTowards(m_currentGeometry.top(), m_targetGeometry.top(), n));
    m_currentGeometry.setRight(stepTowards(m_currentGeometry.right(), m_targetGeometry.right(), n));
    m_currentGeometry.setBottom(stepTowards(m_currentGeometry.bottom(), m_targetGeometry.bottom(), n));
    m_currentAlpha = stepTowards(m_currentAlpha, m_targetAlpha, n);
    applyCurrentValues();
}

void KDOfficePopupWindow::applyCurrentValues()
{
    setGeometry(m_currentGeometry);
    // Under the mouse trackHover has set full opacity, and a step must not dim it again.
    if (!m_hovered)
        setWindowOpacity(m_currentAlpha / 255.0);
    update();
}

void KDOfficePopupWindow::expandingTimer()
{
    animationStep();
    // The count drops after the step, so the last step runs with 1 left and lands exactly on the
    // target.
    if (--m_stepsLeft <= 0) {
        m_stepsLeft = 0;
        return;
    }
    m_expandTimer.start(m_stepInterval);
}

void KDOfficePopupWindow::collapsingTimer()
{
    animationStep();
    if (--m_stepsLeft <= 0) {
        m_stepsLeft = 0;
        closePopup();
        return;
    }
    m_collapseTimer.start(m_stepInterval);
}

// A pop-up under the mouse stays and is checked again a display time later.
void KDOfficePopupWindow::showDelayTimer()
{
    if (m_hovered) {
        m_displayTimer.start(m_displayTime);
        return;
    }
    startDisappearing();
}

void KDOfficePopupWindow::closePopup()
{
    // The timers stop before close() so that no later step touches a closed pop-up. close() sends
    // the hide event, in which ManagerPopup closes the gap, before the state becomes Hidden.
    m_hovered = false;
    m_displayTimer.stop();
    m_collapseTimer.stop();
    m_expandTimer.stop();
    close();
    m_state = Hidden;
}

bool KDOfficePopupWindow::event(QEvent *event)
{
    if (event->type() == QEvent::Show) {
        // A pop-up joins the list when shown, after it was placed, so placePopup doesn't find it
        // among the open ones.
        ManagerPopup::instance()->add(this);
    } else if (event->type() == QEvent::Hide) {
        emit aboutToHide();
        ManagerPopup::instance()->closeGap(this);
    }
    return QWidget::event(event);
}
