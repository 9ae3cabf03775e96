#pragma once

#include <QImage>
#include <QKeySequence>
#include <QObject>

class QWindow;

// The taskbar badge and the global quick-add hot key. Not built yet: it
// keeps what it is given; no badge is drawn and no key is grabbed.
class WindowsTaskBar : public QObject
{
    Q_OBJECT

public:
    explicit WindowsTaskBar(QObject *parent = nullptr);

    void setWindow(QWindow *window) { m_window = window; }
    QWindow *window() const { return m_window; }
    QImage createBadge(int number) const;

public slots:
    void setBadge(int number);
    bool setShortcut(const QKeySequence &sequence);
    void setEnabled(bool enabled) { m_enabled = enabled; }

signals:
    void activated();

private:
    QWindow *m_window = nullptr;
    bool m_enabled = false;
};
