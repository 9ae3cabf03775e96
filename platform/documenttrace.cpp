#include "platform/documenttrace.h"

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
}

void applyRules(const QString &standingRules)
{
    standing() = standingRules;
    applyRules();
}

void applyRules()
{
    QString rules = standing();
    if (!qEnvironmentVariableIsEmpty("TOLLIBAR_TRACE"))
        rules += QStringLiteral("\n%1.debug=true").arg(QLatin1String(category));
    QLoggingCategory::setFilterRules(rules);
}

}
