#pragma once

#include <QKeySequence>
#include <QObject>

// System-wide hot keys: a key with its modifiers that reaches the program
// whichever window has the focus. An X11 key grab by default; tests
// install a recording registrar.
class GlobalHotkeyRegistrar : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Grabs the first key of sequence; false when the system refuses it.
    virtual bool grab(const QKeySequence &sequence) = 0;
    virtual void release(const QKeySequence &sequence) = 0;

    static GlobalHotkeyRegistrar *instance();
    // Takes ownership; nullptr restores the default.
    static void setInstance(GlobalHotkeyRegistrar *registrar);

signals:
    // A grabbed combination was pressed; sequence is its first key.
    void pressed(const QKeySequence &sequence);
};
