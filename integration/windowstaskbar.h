#pragma once

#include <QImage>
#include <QKeySequence>
#include <QObject>

class JumpListsMenuExporter;
class QMenu;
class QWindow;

// The program's taskbar button: the red count badge, a progress value, a
// flash, and the global quick-add hot key. Pictures and progress go to the
// taskbar surface of platform/, the key to its hot-key registrar.
class WindowsTaskBar : public QObject
{
    Q_OBJECT

public:
    explicit WindowsTaskBar(QObject *parent = nullptr);
    ~WindowsTaskBar() override;

    void setWindow(QWindow *window) { m_window = window; }
    QWindow *window() const { return m_window; }

    virtual bool isUsable() const;
    virtual void setMenu(QMenu *menu);
    virtual void setBadge(int badge);
    virtual void setBadge(const QString &badge);
    virtual void setProgress(int value);
    virtual void alert(bool on);

    static QImage createBadge(int number);
    static QImage createTextBadge(const QString &text);

    bool setShortcut(const QKeySequence &shortcut);
    bool isEnabled() const { return m_enabled; }
    QKeySequence shortcut() const { return m_shortcut; }
    JumpListsMenuExporter *exporter() const { return m_exporter; }

    // The desktop's key number for a key of the toolkit; 0 for a key it has
    // none for.
    static int virtualKey(int key);
    // Alt 1, Control 2, Shift 4, Meta 8.
    static int hotKeyFlags(Qt::KeyboardModifiers modifiers);
    // The number a combination is registered under.
    static int hotKeyId(int virtualKey, int flags) { return virtualKey ^ flags; }
    // The object that registered a combination; none when none did.
    static WindowsTaskBar *registeredFor(int virtualKey, int flags);

public slots:
    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setEnabled() { m_enabled = true; }
    void setDisabled(bool disabled) { m_enabled = !disabled; }
    void setDisabled() { m_enabled = false; }
    void onAboutToQuit() {}

signals:
    void isUsableChanged(bool set);
    void activated();

private:
    void hotkeyPressed(const QKeySequence &sequence);
    void releaseShortcut();

    QWindow *m_window = nullptr;
    JumpListsMenuExporter *m_exporter = nullptr;
    bool m_enabled = false;
    int m_hotKey = 0;
    int m_hotKeyModifiers = 0;
    QKeySequence m_shortcut;
};
