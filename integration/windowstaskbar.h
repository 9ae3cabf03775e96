#pragma once

#include <QImage>
#include <QKeySequence>
#include <QObject>

class QWindow;

// The taskbar badge and the global quick-add hot key. The number goes to
// the taskbar surface and the key to the hot-key registrar of platform/.
// Not built yet: createBadge draws no picture.
class WindowsTaskBar : public QObject
{
    Q_OBJECT

public:
    explicit WindowsTaskBar(QObject *parent = nullptr);

    void setWindow(QWindow *window) { m_window = window; }
    QWindow *window() const { return m_window; }
    QImage createBadge(int number) const;
    bool isEnabled() const { return m_enabled; }
    QKeySequence shortcut() const { return m_shortcut; }

public slots:
    void setBadge(int number);
    bool setShortcut(const QKeySequence &sequence);
    void setEnabled(bool enabled) { m_enabled = enabled; }

signals:
    void activated();

private:
    void hotkeyPressed(const QKeySequence &sequence);

    QWindow *m_window = nullptr;
    bool m_enabled = false;
    QKeySequence m_shortcut;
};
