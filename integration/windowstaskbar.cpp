/*
 * Drives the taskbar button and the global hot key. Badges are painted here into images and passed
 * with the progress value to the shared TaskbarSurface. A hot key is grabbed from the shared
 * GlobalHotkeyRegistrar and noted in a process-wide map from combination to owner. A press
 * reported by the registrar reaches every WindowsTaskBar, and the map lets only the owner emit
 * activated(), provided it is enabled.
 */
#include "integration/windowstaskbar.h"

#include "integration/jumplistsmenuexporter.h"
#include "platform/globalhotkeyregistrar.h"
#include "platform/taskbarsurface.h"

#include <QApplication>
#include <QDebug>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QWindow>

namespace {

using Combination = QPair<int, int>;

// Every combination registered in this process, and who registered it.
QHash<Combination, WindowsTaskBar *> &registered()
{
    static QHash<Combination, WindowsTaskBar *> map;
    return map;
}

int rangeKey(int key)
{
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    // The function keys are numbered in a row: F1 is 112, F5 is 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    return 0;
}

// The keys outside the ranges of rangeKey(). Return and Enter share a number, as do Tab and
// Backtab, so with equal modifiers each pair is one combination in the map.
const QHash<int, int> &keyTable()
{
    static const QHash<int, int> table{
        {Qt::Key_Space, 32},          {Qt::Key_Asterisk, 106},     {Qt::Key_Plus, 107},
        {Qt::Key_Comma, 108},         {Qt::Key_Minus, 109},        {Qt::Key_Slash, 111},
        {Qt::Key_Escape, 27},         {Qt::Key_Tab, 9},            {Qt::Key_Backtab, 9},
        {Qt::Key_Backspace, 8},       {Qt::Key_Return, 13},        {Qt::Key_Enter, 13},
        {Qt::Key_Insert, 45},         {Qt::Key_Delete, 46},        {Qt::Key_Pause, 19},
        {Qt::Key_Print, 42},          {Qt::Key_Clear, 12},         {Qt::Key_Home, 36},
        {Qt::Key_End, 35},            {Qt::Key_Left, 37},          {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},          {Qt::Key_Down, 40},          {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},       {Qt::Key_VolumeDown, 174},   {Qt::Key_VolumeMute, 173},
        {Qt::Key_VolumeUp, 175},      {Qt::Key_MediaPlay, 179},    {Qt::Key_MediaStop, 178},
        {Qt::Key_MediaPrevious, 177}, {Qt::Key_MediaNext, 176},
    };
    return table;
}

// Splits a key of a QKeySequence into the pair the map is keyed by: Ctrl+Shift+A becomes {65, 6}.
// A modifier that hotKeyFlags() has no bit for, such as the keypad's, is dropped.
Combination combinationOf(int keyWithModifiers)
{
    const int key = keyWithModifiers & ~int(Qt::KeyboardModifierMask);
    const auto modifiers = Qt::KeyboardModifiers(keyWithModifiers & int(Qt::KeyboardModifierMask));
    return {WindowsTaskBar::virtualKey(key), WindowsTaskBar::hotKeyFlags(modifiers)};
}

}

WindowsTaskBar::WindowsTaskBar(QObject *parent)
    : QObject(parent)
    , m_exporter(new JumpListsMenuExporter(this))
{
    connect(GlobalHotkeyRegistrar::instance(), &GlobalHotkeyRegistrar::pressed, this,
            &WindowsTaskBar::hotkeyPressed);
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &WindowsTaskBar::onAboutToQuit);
}

WindowsTaskBar::~WindowsTaskBar()
{
    // The map outlives this object, so its entries must go or registeredFor() would return a
    // dangling pointer. erase() gives the next entry, hence the step forward only in the other
    // branch.
    for (auto it = registered().begin(); it != registered().end();) {
        if (it.value() == this)
            it = registered().erase(it);
        else
            ++it;
    }
}

// The desktops here all have a taskbar surface to hand the button to.
bool WindowsTaskBar::isUsable() const
{
    return true;
}

void WindowsTaskBar::setMenu(QMenu *menu)
{
    m_exporter->setMenu(menu);
}

void WindowsTaskBar::setBadge(int badge)
{
    // isUsable() is virtual: a subclass that answers false turns both kinds of badge off.
    if (!isUsable())
        return;
    // 0 takes the badge away by passing a null image; any other number is painted.
    TaskbarSurface::instance()->setBadge(badge, badge != 0 ? createBadge(badge) : QImage());
}

void WindowsTaskBar::setBadge(const QString &badge)
{
    if (!isUsable())
        return;
    // A text badge has no number, so the count goes as 0 and the picture alone carries the text.
    TaskbarSurface::instance()->setBadge(0, badge.isEmpty() ? QImage() : createTextBadge(badge));
}

void WindowsTaskBar::setProgress(int value)
{
    // 150 becomes 100; 0 and below become 0 and pass false as the second argument.
    const int clamped = qBound(0, value, 100);
    TaskbarSurface::instance()->setProgress(clamped, clamped > 0);
}

void WindowsTaskBar::alert(bool on)
{
    // Only switching on does something; alert(false) leaves the surface as it is.
    if (on)
        TaskbarSurface::instance()->alert(m_window);
}

// Paints the number on a red plate 32 wide and 19 high, on a transparent 32x32 image. It needs no
// widget and no state of the object.
QImage WindowsTaskBar::createBadge(int number)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QRectF badge(0, 5, 32, 19);
    QPainter painter(&image);
    // High-quality antialiasing is plain antialiasing in this toolkit.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(badge, 5, 5);
    // The rounded clip shapes the plate: the plain rectangle drawn below loses its corners to it.
    painter.setClipPath(clip);
    QLinearGradient gradient(16, 0, 16, 19);
    gradient.setColorAt(0, QColor(255, 71, 83));
    gradient.setColorAt(0.2, QColor(222, 8, 20));
    gradient.setColorAt(1, QColor(190, 0, 0));
    painter.setBrush(gradient);
    painter.setPen(Qt::white);
    painter.drawRect(badge);
    QFont font(QStringLiteral("Open Sans"), 12, number < 100 ? QFont::Black : QFont::Light);
    // The pixel size replaces the 12 points given to the constructor, so the digits keep their
    // height on the fixed-size image at any screen resolution. From 100 on they are drawn in the
    // light weight.
    font.setPixelSize(12);
    painter.setFont(font);
    painter.drawText(badge, Qt::AlignHCenter | Qt::AlignTop, QString::number(number));
    return image;
}

QImage WindowsTaskBar::createTextBadge(const QString &text)
{
    // The badge is a square as large as the style's list icons, or 16 pixels when there is no
    // style.
    const int size = QApplication::style() ? QApplication::style()->pixelMetric(QStyle::PM_ListViewIconSize) : 16;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QRect rect = image.rect().adjusted(1, 1, -1, -1);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::white);
    // The text is cut in the middle to the width of the frame: on a 16 pixel badge that is 14
    // pixels, one being left free on each side.
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideMiddle, rect.width());
    painter.drawRoundedRect(rect, 5, 5);
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, shown);
    return image;
}

int WindowsTaskBar::virtualKey(int key)
{
    // 0 means not in a range, so the table is asked next, and its own default 0 means the key has
    // no number at all.
    if (const int code = rangeKey(key))
        return code;
    return keyTable().value(key, 0);
}

int WindowsTaskBar::hotKeyFlags(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::AltModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
           | (modifiers & Qt::ShiftModifier ? 4 : 0) | (modifiers & Qt::MetaModifier ? 8 : 0);
}

WindowsTaskBar *WindowsTaskBar::registeredFor(int virtualKey, int flags)
{
    return registered().value({virtualKey, flags}, nullptr);
}

void WindowsTaskBar::releaseShortcut()
{
    // m_shortcut is set only after a successful grab, so an empty one means there is nothing to
    // release.
    if (m_shortcut.isEmpty())
        return;
    GlobalHotkeyRegistrar::instance()->release(m_shortcut);
    // This reads m_shortcut, so it must come before the reset below.
    registered().remove(combinationOf(m_shortcut[0]));
    m_shortcut = QKeySequence();
}

// Only the first key counts; a changed combination gives up the one held
// before so that an old key does not stay taken for the rest of the session.
bool WindowsTaskBar::setShortcut(const QKeySequence &shortcut)
{
    const int first = shortcut.isEmpty() ? 0 : shortcut[0];
    m_hotKey = first & ~int(Qt::KeyboardModifierMask);
    m_hotKeyModifiers = first & int(Qt::KeyboardModifierMask);
    // A sequence such as Ctrl+K, Ctrl+B is cut down to Ctrl+K, and that is what shortcut() returns
    // afterwards.
    const QKeySequence key = first ? QKeySequence(first) : QKeySequence();
    // The same key again is already held; grabbing it anew is not needed. An empty key goes on, so
    // that the old one is released.
    if (key == m_shortcut && !key.isEmpty())
        return true;
    releaseShortcut();
    const Combination combination = combinationOf(first);
    // Key number 0 stands for an empty shortcut or a key without a number, and no grab is tried
    // for it. The former combination is already released here, so after false the object holds
    // none.
    if (combination.first == 0 || !GlobalHotkeyRegistrar::instance()->grab(key)) {
        qWarning().noquote() << "WindowsTaskBar Global Shortcut failed to register:"
                             << QKeySequence(m_hotKey | m_hotKeyModifiers).toString(QKeySequence::NativeText);
        return false;
    }
    registered().insert(combination, this);
    m_shortcut = key;
    return true;
}

void WindowsTaskBar::hotkeyPressed(const QKeySequence &sequence)
{
    if (sequence.isEmpty())
        return;
    const Combination combination = combinationOf(sequence[0]);
    // The key stays grabbed while the object is disabled; the press is just not passed on.
    // m_enabled starts as false, so activated() needs a setEnabled() first.
    if (m_enabled && registeredFor(combination.first, combination.second) == this)
        emit activated();
}
