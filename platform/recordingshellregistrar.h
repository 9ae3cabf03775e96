/*
 * Stands in for the shell's classes in memory: setValue either appends to writes or fails by the
 * lists a test filled beforehand, and commit reports failCommit. Nothing flows from writes back to
 * classDefault, which answers from its own table.
 */
#pragma once

#include "platform/shellregistrar.h"

#include <QHash>
#include <QStringList>
#include <QVector>

// Test double: keeps every value it is given, in order, and fails the
// keys it is told to.
class RecordingShellRegistrar : public ShellRegistrar
{
public:
    struct Write
    {
        QString key;
        QString valueName;
        QString data;
        bool operator==(const Write &other) const
        {
            return key == other.key && valueName == other.valueName && data == other.data;
        }
    };

    Status setValue(const QString &key, const QString &valueName, const QString &data, QString *error) override
    {
        // Both lists hold class keys, not value names. This one is looked at first, so a key in
        // both gives KeyFailed; a failed call leaves no entry in writes.
        if (failingKeys.contains(key)) {
            if (error)
                *error = QStringLiteral("Access is denied.");
            return KeyFailed;
        }
        if (failingValues.contains(key))
            return ValueFailed;
        writes.append({key, valueName, data});
        return Written;
    }
    QString classDefault(const QString &key) const override { return classDefaults.value(key); }
    bool commit(QString *error) override
    {
        // Failed commits count as well.
        ++commits;
        if (failCommit && error)
            *error = QStringLiteral("No space left on device.");
        return !failCommit;
    }
    quint16 addGlobalAtom(const QString &name) override
    {
        if (name.isEmpty())
            return 0;
        atoms << name;
        // The atom is the position counted from 1, which keeps 0 for the empty name: two calls
        // give 1 and 2, even for one name.
        return quint16(atoms.size());
    }

    QVector<Write> writes;
    QHash<QString, QString> classDefaults;
    QStringList failingKeys;
    QStringList failingValues;
    QStringList atoms;
    int commits = 0;
    bool failCommit = false;
};
