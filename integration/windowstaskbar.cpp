#include "integration/windowstaskbar.h"

#include "platform/globalhotkeyregistrar.h"
#include "platform/taskbarsurface.h"

#include <QDebug>

WindowsTaskBar::WindowsTaskBar(QObject *parent)
    : QObject(parent)
{
    connect(GlobalHotkeyRegistrar::instance(), &GlobalHotkeyRegistrar::pressed, this,
            &WindowsTaskBar::hotkeyPressed);
}

QImage WindowsTaskBar::createBadge(int number) const
{
    Q_UNUSED(number)
    return QImage();
}

void WindowsTaskBar::setBadge(int number)
{
    TaskbarSurface::instance()->setBadgeCount(number);
}

// Only the first key counts; a changed combination gives up the one held
// before so that an old key does not stay taken for the rest of the session.
bool WindowsTaskBar::setShortcut(const QKeySequence &sequence)
{
    const QKeySequence key = sequence.isEmpty() ? QKeySequence() : QKeySequence(sequence[0]);
    GlobalHotkeyRegistrar *registrar = GlobalHotkeyRegistrar::instance();
    if (key == m_shortcut && !key.isEmpty())
        return true;
    if (!m_shortcut.isEmpty()) {
        registrar->release(m_shortcut);
        m_shortcut = QKeySequence();
    }
    if (key.isEmpty() || !registrar->grab(key)) {
        qWarning().noquote() << "WindowsTaskBar Global Shortcut failed to register:" << key.toString();
        return false;
    }
    m_shortcut = key;
    return true;
}

void WindowsTaskBar::hotkeyPressed(const QKeySequence &sequence)
{
    if (m_enabled && sequence == m_shortcut)
        emit activated();
}
