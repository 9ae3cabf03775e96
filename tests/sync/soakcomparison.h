#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// What the cloud soaks check of the instances' databases once they are
// quiet, one line per fault: every record of the stand-in's store is in
// each database as stored there, no uid twice in a table, and a record
// only one instance edited holds that instance's last journaled edit.
class SoakComparison
{
public:
    struct Instance
    {
        QString name;
        QString file;
        QString journal;
    };

    SoakComparison(const QVector<Instance> &instances, const QJsonObject &store);

    QStringList differences() const;
    // What a kill must never leave: a broken file, a file with tables but
    // without the built-in projects, a uid twice in a table.
    static QStringList fileProblems(const QString &file);

private:
    QStringList storeDifferences(const Instance &instance) const;
    QStringList journalDifferences() const;
    static QStringList duplicates(const QString &connection);

    QVector<Instance> m_instances;
    QJsonObject m_store;
};
