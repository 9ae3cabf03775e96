#pragma once

#include "platform/viewtimer.h"

#include <QFont>
#include <QIcon>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

// A small frameless window at the taskbar's corner that fades in, stays for
// its display time, fades out and deletes itself. Open pop-ups stack
// upwards (ManagerPopup); the top strip drags one, the cross closes it and
// any other click reports it. It paints its own content.
class KDOfficePopupWindow : public QWidget
{
    Q_OBJECT

public:
    enum State { Hidden = 0, Appearing = 1, LaidOut = 2, Disappearing = 3 };
    enum Animation { NoAnimation = 0, Fade = 1, Slide = 2, Unfold = 3 };

    explicit KDOfficePopupWindow(QWidget *parent = nullptr);
    ~KDOfficePopupWindow() override;

    // A new pop-up, shown and placed; it deletes itself once closed. A
    // negative display time keeps it until the user acts.
    static KDOfficePopupWindow *showPopup(const QIcon &icon, const QString &title, const QString &subtitle,
                                          const QString &content, int displayTime, bool closable);

    QSize sizeHint() const override;

    // The anchor: set, or found from the placement and the taskbar.
    QPoint anchorPoint() const;
    void setPosition(const QPoint &anchor) { m_position = anchor; }
    // Moves the pop-up and its anchor down by dy pixels (up when negative).
    void moveBy(int dy);
    int placement() const { return m_placement; }
    void setPlacement(int placement) { m_placement = placement; }
    int state() const { return m_state; }
    int displayTime() const { return m_displayTime; }
    int alpha() const { return m_alpha; }
    bool isHovered() const { return m_hovered; }
    bool isClosable() const { return m_closable; }
    QString title() const { return m_title; }
    QString subtitle() const { return m_subtitle; }
    QString content() const { return m_content; }

    // The cross and the drag strip, in the pop-up's coordinates.
    QRect closeCrossRect() const;
    static int dragStripHeight() { return 14; }

    static QColor accentColor();

signals:
    void aboutToShow();
    void aboutToHide();
    void popupClicked(KDOfficePopupWindow *popup);

public slots:
    void closePopup();
    void showDelayTimer();
    void collapsingTimer();
    void expandingTimer();

protected:
    bool event(QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setTexts(const QIcon &icon, const QString &title, const QString &subtitle, const QString &content,
                  bool closable);
    void layoutPopup();
    void startAppearing(bool resuming);
    void startDisappearing();
    void finishAppearing();
    void animationStep();
    void applyCurrentValues();
    int animationSteps() const;
    void trackHover(const QPoint &pos);
    void dragTo(const QPoint &globalPos);
    void endDrag();
    QRect anchoredRect() const;

    int m_alpha = 255;
    int m_displayTime = 5000;
    int m_animationDuration = 256;
    int m_stepInterval = 16;
    int m_stepsLeft = 0;
    bool m_hovered = false;
    bool m_draggable = false;
    bool m_dragging = false;
    bool m_dragMoved = false;
    bool m_underMouse = false;
    QPoint m_position{-1, -1};
    QPoint m_dragStart{-1, -1};
    int m_placement = 0;
    int m_animation = NoAnimation;
    int m_state = Hidden;
    QRect m_targetGeometry;
    int m_targetAlpha = 255;
    QRect m_currentGeometry;
    int m_currentAlpha = 255;
    ViewTimer m_displayTimer;
    ViewTimer m_collapseTimer;
    ViewTimer m_expandTimer;
    QFont m_font;
    QIcon m_icon;
    QString m_title;
    QString m_subtitle;
    QString m_content;
    bool m_closable = false;
};
