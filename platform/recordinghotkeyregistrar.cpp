/*
 * Logs each attempt, refused or not, while grabbed holds just the successes; press consults
 * grabbed, so a refused or released combination emits nothing.
 */
#include "platform/recordinghotkeyregistrar.h"

bool RecordingHotkeyRegistrar::grab(const QKeySequence &sequence)
{
    log << QStringLiteral("grab ") + sequence.toString();
    if (refuse)
        return false;
    grabbed << sequence;
    return true;
}

void RecordingHotkeyRegistrar::release(const QKeySequence &sequence)
{
    log << QStringLiteral("release ") + sequence.toString();
    // Drops duplicates too: one release undoes repeated grabs of a combination.
    grabbed.removeAll(sequence);
}

void RecordingHotkeyRegistrar::press(const QKeySequence &sequence)
{
    if (grabbed.contains(sequence))
        emit pressed(sequence);
}
