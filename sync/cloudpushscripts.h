#pragma once

#include <QString>

// The service script that takes a change of a table: a path below
// "/nimba4". Table and action are compared exactly.
class CloudPushScripts
{
public:
    CloudPushScripts() = delete;

    // Empty when the table or the action has no script: contexts and
    // context links are deleted softly, through an update.
    static QString scriptFor(const QString &table, const QString &action);
};
