/*
 * Forwards to DocumentTrace without storing an answer, so a rule change shows at the next call.
 */
#include "platform/documenttracestate.h"

#include "platform/documenttrace.h"

bool DocumentTraceState::isOn() const
{
    return DocumentTrace::isOn();
}

void DocumentTraceState::write(const QString &line) const
{
    DocumentTrace::write(line);
}
