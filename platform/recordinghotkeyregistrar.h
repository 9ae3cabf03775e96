#pragma once

#include "platform/globalhotkeyregistrar.h"

#include <QList>
#include <QStringList>

// Test double: records grabs and releases ("grab Ctrl+Shift+A"), can refuse
// every grab, and presses a grabbed combination on request.
class RecordingHotkeyRegistrar : public GlobalHotkeyRegistrar
{
    Q_OBJECT

public:
    bool grab(const QKeySequence &sequence) override;
    void release(const QKeySequence &sequence) override;
    // Emits pressed() when the combination is grabbed, as the system would.
    void press(const QKeySequence &sequence);

    bool refuse = false;
    QList<QKeySequence> grabbed;
    QStringList log;
};
