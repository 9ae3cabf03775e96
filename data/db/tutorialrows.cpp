#include "data/db/tutorialrows.h"

#include "data/db/changelog.h"
#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/db/sqltransaction.h"

#include <QStringList>

namespace {

// The tables a tutorial row may write.
const QStringList kTables{QStringLiteral("aiprojects"), QStringLiteral("aicontexts"), QStringLiteral("aiitems"),
                          QStringLiteral("aiitemcontext"), QStringLiteral("aiattachments")};

} // namespace

bool TutorialRows::write(QSqlDatabase db, const QString &table, const QString &uid, const QString &type,
                         const QString &sql, const QString &timestamp, SyncDispatcher *dispatcher)
{
    if (type.isEmpty() || table.isEmpty() || sql.isEmpty() || !kTables.contains(table))
        return false;
    const bool logged = !uid.isEmpty() && type.toLower() == QLatin1String("insert");
    SqlTransaction transaction(db, SqlTransaction::Bulk);
    if (!transaction.isActive() || !KDDBHelper::runSQLOnDatabase(sql, db))
        return false;
    if (logged && !ChangeLog::write(db, QStringLiteral("INSERT"), table, {uid}, dispatcher, timestamp))
        return false;
    if (!transaction.commit()) {
        kdDebug() << "TutorialRows::write: not written" << table << uid;
        return false;
    }
    return true;
}
