#pragma once

#include "platform/globalhotkeyregistrar.h"

#include <QAbstractNativeEventFilter>
#include <QList>

// Hot keys as passive key grabs on the X11 root window, through the
// program's own X connection; a native event filter turns the grabbed key
// presses into pressed(). Off X11 every grab is refused.
class XcbHotkeyRegistrar : public GlobalHotkeyRegistrar, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    XcbHotkeyRegistrar();
    ~XcbHotkeyRegistrar() override;

    bool grab(const QKeySequence &sequence) override;
    void release(const QKeySequence &sequence) override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

private:
    struct Grab
    {
        QKeySequence sequence;
        QList<quint8> keycodes;
        quint16 modifiers = 0;
    };

    bool available() const;
    Grab grabFor(const QKeySequence &sequence) const;
    bool grabKeycodes(const Grab &grab);
    void ungrabKeycodes(const Grab &grab);

    QList<Grab> m_grabs;
    bool m_filterInstalled = false;
};
