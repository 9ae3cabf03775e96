#pragma once

// Stores value and emits the change signal only when it differs: the rule
// of every plain property setter published to the documents.
template <typename Owner, typename T, typename Signal>
bool assignProperty(Owner *self, T &field, const T &value, Signal signal)
{
    if (field == value)
        return false;
    field = value;
    emit (self->*signal)();
    return true;
}
