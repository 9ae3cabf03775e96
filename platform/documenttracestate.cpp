#include "platform/documenttracestate.h"

#include "platform/documenttrace.h"

#include <QLoggingCategory>

namespace {
// Same name and default level as the documents' own category.
const QLoggingCategory &documents()
{
    static const QLoggingCategory category(DocumentTrace::category, QtWarningMsg);
    return category;
}
}

bool DocumentTraceState::isOn() const
{
    return documents().isDebugEnabled();
}

void DocumentTraceState::write(const QString &line) const
{
    qCDebug(documents()).noquote() << line;
}
