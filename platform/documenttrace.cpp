/*
 * Routes the documents' trace lines through one logging category and composes the filter rules
 * that switch it on or off.
 */
#include "platform/documenttrace.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QString>

namespace DocumentTrace {

const char *const category = "tollibar.container";

namespace {
QString &standing()
{
    static QString rules;
    return rules;
}

// Same name and default level as the documents' own category.
const QLoggingCategory &documents()
{
    // With warning as its lowest level, debug lines stay off until a rule enables them.
    static const QLoggingCategory documentCategory(category, QtWarningMsg);
    return documentCategory;
}
}

bool isOn()
{
    return documents().isDebugEnabled();
}

void write(const QString &line)
{
    qCDebug(documents()).noquote() << line;
}

void applyRules(const QString &standingRules)
{
    standing() = standingRules;
    applyRules();
}

void applyRules()
{
    QString rules = standing();
    // Appended after the standing rules because a later matching rule wins. A variable set to an
    // empty text counts as unset.
    if (!qEnvironmentVariableIsEmpty("TOLLIBAR_TRACE"))
        rules += QStringLiteral("\n%1.debug=true").arg(QLatin1String(category));
    // Replaces the rules set by an earlier call as a whole, hence the stored standing rules.
    QLoggingCategory::setFilterRules(rules);
}

}
