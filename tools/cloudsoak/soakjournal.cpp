#include "tools/cloudsoak/soakjournal.h"

#include "data/db/changetimes.h"
#include "data/db/pushqueue.h"
#include "data/db/sqldialect.h"
#include "sync/cloudpushbody.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QVariant>

namespace {

qint64 lastLogId(QSqlDatabase db)
{
    QSqlQuery query(db);
    if (!SqlDialect::execBound(query, QStringLiteral("select max(id) from aisynclog"), {}) || !query.next())
        return 0;
    return query.value(0).toLongLong();
}

const QByteArray kMark = "log\t";

// The change-log id the file's last batch ended at; -1 when it has none.
qint64 markedLogId(const QString &path)
{
    QFile file(path);
    qint64 id = -1;
    if (!file.open(QIODevice::ReadOnly))
        return id;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith(kMark))
            id = line.mid(kMark.size()).toLongLong();
    }
    return id;
}

}

SoakJournal::SoakJournal(QSqlDatabase db, const QString &path)
    : m_db(db)
    , m_file(path)
    , m_lastLogId(markedLogId(path))
{
    m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered);
    // A new journal starts at the change log's end. A journal that goes on
    // takes first what a kill left between a commit and its lines.
    if (m_lastLogId < 0) {
        m_lastLogId = lastLogId(db);
        m_file.write(kMark + QByteArray::number(m_lastLogId) + '\n');
    } else {
        recordChanges();
    }
}

QString SoakJournal::rowText(QSqlDatabase db, const QString &table, const QString &uid)
{
    const QVector<QSqlRecord> rows = PushQueue::recordRows(db, table, uid);
    if (rows.isEmpty())
        return QString();
    QJsonObject row = QJsonDocument::fromJson(CloudPushBody::forRows(rows).json.toUtf8()).object();
    row.remove(QStringLiteral("id"));
    row.remove(ChangeTimes::member());
    return QString::fromUtf8(QJsonDocument(row).toJson(QJsonDocument::Compact));
}

int SoakJournal::recordChanges()
{
    QSqlQuery query(m_db);
    if (!SqlDialect::execBound(query, QStringLiteral("select id, tablename, uid from aisynclog where id > ? order by id"),
                               {m_lastLogId}))
        return 0;
    int count = 0;
    QByteArray lines;
    while (query.next()) {
        m_lastLogId = query.value(0).toLongLong();
        const QString table = query.value(1).toString();
        const QString uid = query.value(2).toString();
        if (!PushQueue::isPushedTable(table))
            continue;
        lines += (table + QLatin1Char('\t') + uid + QLatin1Char('\t') + rowText(m_db, table, uid)).toUtf8() + '\n';
        ++count;
    }
    // The mark goes with its lines in one write, so a kill leaves both or neither.
    m_file.write(lines + kMark + QByteArray::number(m_lastLogId) + '\n');
    return count;
}
