/*
 * Compares the database files of several instances with the store's records and with the
 * instances' own journals, and returns the faults as lines of text; an empty list means none were
 * found. Records are matched by a "table|uid" key and compared as JSON. differences() checks each
 * file against the store and for repeated uids, then makes one journal check over all instances
 * together, since that one has to know who else edited a record. fileProblems() needs neither
 * store nor journal and looks at one file alone.
 */
#include "tests/sync/soakcomparison.h"

#include "data/db/changetimes.h"
#include "data/db/pushqueue.h"
#include "tools/cloudsoak/soakjournal.h"

#include <QFile>
#include <QJsonArray>
#include <QHash>
#include <QJsonDocument>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The most lines shown for one kind of fault; add() goes on counting past it for the closing
// totals.
const int kExamples = 8;

// The file opened under a connection of its own while the object lives.
class OpenFile
{
public:
    // The connection's name comes from the file's path, so two objects for one file must not live
    // at the same time: the second would replace the first one's connection.
    explicit OpenFile(const QString &file)
        : m_name(QStringLiteral("soak ") + file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        db.open();
    }
    // Qt wants no query or database handle left on a connection that is removed, so queries have
    // to be declared after the OpenFile in their scope, to be destroyed before it.
    ~OpenFile() { QSqlDatabase::removeDatabase(m_name); }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    QString name() const { return m_name; }

private:
    QString m_name;
};

// The id and the change times take no part in the comparison. They are removed from a copy, so
// m_store stays whole; an unknown key gives an empty object.
QJsonObject storedRow(const QJsonObject &store, const QString &key)
{
    QJsonObject row = store.value(key).toObject();
    row.remove(QStringLiteral("id"));
    row.remove(ChangeTimes::member());
    return row;
}

// The key is split at its first bar only: "aiitems|A|B" means table aiitems and uid "A|B".
QString rowOf(QSqlDatabase db, const QString &key)
{
    return SoakJournal::rowText(db, key.section(QLatin1Char('|'), 0, 0), key.section(QLatin1Char('|'), 1));
}

// QJsonObject keeps its keys sorted, so equal rows give equal text and journalDifferences() can
// compare strings.
QString textOf(const QJsonObject &row)
{
    return QString::fromUtf8(QJsonDocument(row).toJson(QJsonDocument::Compact));
}

// Each record's last journaled row, by "table|uid".
QHash<QString, QString> lastEdits(const QString &journal)
{
    QHash<QString, QString> last;
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return last;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        const QStringList parts = line.split(QLatin1Char('\t'));
        // An empty third field still counts as a part, so a removal is kept as an empty row and
        // replaces any earlier edit of that record. Lines with more or fewer fields are passed
        // over.
        if (parts.size() == 3)
            last.insert(parts.at(0) + QLatin1Char('|') + parts.at(1), parts.at(2));
    }
    return last;
}

// The members in which two rows differ, as "name: one / other".
QString changedMembers(const QString &one, const QString &other)
{
    const QJsonObject a = QJsonDocument::fromJson(one.toUtf8()).object();
    const QJsonObject b = QJsonDocument::fromJson(other.toUtf8()).object();
    // When one side has no members to compare, both are shown whole: a journaled removal against a
    // stored row reads "removed / {...}".
    if (a.isEmpty() || b.isEmpty())
        return (one.isEmpty() ? QStringLiteral("removed") : one) + QStringLiteral(" / ")
            + (other.isEmpty() ? QStringLiteral("nothing") : other);
    QStringList changed;
    // Names from both rows, so a member that only one of them has is reported too.
    QSet<QString> names;
    for (const QString &name : a.keys() + b.keys())
        names.insert(name);
    for (const QString &name : names) {
        // A JSON document holds an array or an object, not a bare value, hence the array around
        // it: priorities 1 and 3 read "priority: [1] / [3]".
        if (a.value(name) != b.value(name))
            changed << QStringLiteral("%1: %2 / %3").arg(name, QJsonDocument(QJsonArray{a.value(name)}).toJson(QJsonDocument::Compact),
                                                        QJsonDocument(QJsonArray{b.value(name)}).toJson(QJsonDocument::Compact));
    }
    return changed.join(QStringLiteral(", "));
}

void add(QStringList &found, int &count, const QString &line)
{
    // With 11 lost records, 8 lines are kept and count ends at 11, which tells the caller to add
    // the total.
    if (++count <= kExamples)
        found << line;
}

}

SoakComparison::SoakComparison(const QVector<Instance> &instances, const QJsonObject &store)
    : m_instances(instances)
    , m_store(store)
{
}

QStringList SoakComparison::differences() const
{
    QStringList found;
    for (const Instance &instance : m_instances) {
        found << storeDifferences(instance);
        // Opened only after storeDifferences() has closed its own connection, which has the same
        // name.
        OpenFile open(instance.file);
        for (const QString &line : duplicates(open.name()))
            found << instance.name + QStringLiteral(": ") + line;
    }
    return found << journalDifferences();
}

QStringList SoakComparison::storeDifferences(const Instance &instance) const
{
    OpenFile open(instance.file);
    QStringList found;
    int lost = 0;
    int differ = 0;
    // Goes by the store's keys, so a record that only the database has is not reported here.
    for (auto it = m_store.constBegin(); it != m_store.constEnd(); ++it) {
        const QString row = rowOf(open.db(), it.key());
        if (row.isEmpty())
            add(found, lost, QStringLiteral("%1: %2 lost").arg(instance.name, it.key()));
        else if (QJsonDocument::fromJson(row.toUtf8()).object() != storedRow(m_store, it.key()))
            add(found, differ,
                QStringLiteral("%1: %2 here / stored: %3")
                    .arg(instance.name, it.key(), changedMembers(row, textOf(storedRow(m_store, it.key())))));
    }
    if (lost > kExamples || differ > kExamples)
        found << QStringLiteral("%1: %2 lost, %3 differ in all").arg(instance.name).arg(lost).arg(differ);
    return found;
}

// Takes the name of an open connection instead of a file, so it works on the caller's OpenFile.
QStringList SoakComparison::duplicates(const QString &connection)
{
    QStringList found;
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    for (const QString &table : PushQueue::pushedTables()) {
        QSqlQuery query(db);
        query.exec(QStringLiteral("select uid, count(*) from %1 group by uid having count(*) > 1").arg(table));
        while (query.next())
            found << QStringLiteral("%1|%2 %3 times").arg(table, query.value(0).toString(), query.value(1).toString());
    }
    return found;
}

// A record one instance alone edited holds its last edit everywhere;
// one it removed is in no store.
QStringList SoakComparison::journalDifferences() const
{
    QVector<QHash<QString, QString>> edits;
    QHash<QString, int> editors;
    for (const Instance &instance : m_instances) {
        edits << lastEdits(instance.journal);
        // lastEdits() has one entry a record, so this counts instances, not edits: five edits by
        // one instance still give 1.
        for (auto it = edits.constLast().constBegin(); it != edits.constLast().constEnd(); ++it)
            ++editors[it.key()];
    }
    QStringList found;
    int count = 0;
    for (int i = 0; i < m_instances.size(); ++i) {
        for (auto it = edits.at(i).constBegin(); it != edits.at(i).constEnd(); ++it) {
            // With several editors the journals alone don't tell whose edit should have stayed, so
            // such records are left out.
            if (editors.value(it.key()) != 1)
                continue;
            const QString stored = m_store.contains(it.key()) ? textOf(storedRow(m_store, it.key())) : QString();
            // The journaled text is parsed and written again so that spacing and key order don't
            // matter. A removal becomes an empty string, which equals the empty string of a record
            // missing from the store.
            const QString edited =
                it.value().isEmpty() ? QString() : textOf(QJsonDocument::fromJson(it.value().toUtf8()).object());
            if (stored == edited)
                continue;
            add(found, count,
                QStringLiteral("%1 edited %2, last journaled / stored: %3")
                    .arg(m_instances.at(i).name, it.key(), changedMembers(edited, stored)));
        }
    }
    if (count > kExamples)
        found << QStringLiteral("%1 journaled edits missing in all").arg(count);
    return found;
}

QStringList SoakComparison::fileProblems(const QString &file)
{
    OpenFile open(file);
    QSqlQuery query(open.db());
    if (!query.exec(QStringLiteral("pragma integrity_check")) || !query.next()
        || query.value(0).toString() != QLatin1String("ok"))
        return {QStringLiteral("the file fails its integrity check")};
    if (!query.exec(QStringLiteral("select count(*) from sqlite_master where type = 'table'")) || !query.next())
        return {QStringLiteral("the tables cannot be listed")};
    // A file without tables is no fault: the kill may have come before they were made.
    if (query.value(0).toInt() == 0)
        return {};
    if (!query.exec(QStringLiteral("select count(*) from aiprojects where uid in ('GLOBAL INBOX', "
                                   "'GLOBAL COMPLETED', 'GLOBAL DELETED')"))
        || !query.next() || query.value(0).toInt() != 3)
        return {QStringLiteral("the tables are there without every built-in project")};
    return duplicates(open.name());
}
