/*
 * Puts up a short notice window that takes itself down again: showToFade sets the text, shows the
 * window and starts a timer that ends in fadeOut.
 */
#include "views/aidesktopinfoviewer.h"

#include "platform/viewtimer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr int FadeAfterMs = 1400;
}

AIDesktopInfoViewer::AIDesktopInfoViewer(QWidget *parent, const QString &text)
    : QWidget(parent)
    , m_label(new QLabel(text, this))
{
    // Centred vertically, somewhat left of the horizontal centre.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The divisor 2.3 instead of 2 shifts the window left: on a screen 1920 wide, (1920 - 680) /
    // 2.3 gives x = 539, where 620 would be the centre. Adding the screen's origin matters when
    // the primary screen does not start at (0, 0).
    setGeometry(screen.x() + int((screen.width() - m_width) / 2.3),
                screen.y() + int((screen.height() - m_height) * 0.5), m_width, m_height);

    m_label->setMinimumSize(m_width, m_height);
    m_label->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(m_label, 0, Qt::AlignCenter);
    layout->addStretch();

    setStyleSheet(QStringLiteral("QFrame { background:transparent; } QLabel { background: rgba(0,0,0,180); "
                                 "color: white; border-radius: 10px; border-color: white; border-width: 1px; "
                                 "border-style: inset; }"));
    setAttribute(Qt::WA_TranslucentBackground);
    // These flags make the widget a window of its own, so its geometry counts from the screen,
    // though parent still owns it.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
}

void AIDesktopInfoViewer::setLabelFont(const QFont &font)
{
    m_label->setFont(font);
}

void AIDesktopInfoViewer::showToFade(const QString &text)
{
    if (!text.isEmpty())
        m_label->setText(text);
    show();
    ViewTimer::singleShot(FadeAfterMs, this, &AIDesktopInfoViewer::fadeOut);
}

void AIDesktopInfoViewer::fadeOut()
{
    hide();
    close();
}
