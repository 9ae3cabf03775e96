#include "platform/documenttracestate.h"

#include "platform/documenttrace.h"

#include <QLoggingCategory>

bool DocumentTraceState::isOn() const
{
    // Same name and default level as the documents' own category.
    static const QLoggingCategory documents(DocumentTrace::category, QtWarningMsg);
    return documents.isDebugEnabled();
}
