#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <memory>

class QSqlQuery;

// A statement prepared once for a connection's session and run again with
// new values: Qt prepares a statement anew for every query object, and the
// server then parses and plans it again at every edit. The statements are
// kept per driver for the session they were prepared on; a connection opened
// again (a server session that ended, another file or database opened under
// the same name) prepares afresh, so no statement of another session runs.
// A use ends with the statement reset: SQLite then holds no open statement
// or read lock past it. A text in use already is prepared for this use alone.
class KeptStatement
{
public:
    // FileOnly keeps the statement on SQLite alone: the server would come to
    // run it by one plan made without its values, which suits a look-up by
    // key but not every list.
    enum Engines { EveryEngine, FileOnly };

    KeptStatement(const QSqlDatabase &db, const QString &sql, Engines engines = EveryEngine);
    ~KeptStatement();

    KeptStatement(const KeptStatement &) = delete;
    KeptStatement &operator=(const KeptStatement &) = delete;

    // Binds every value afresh, in order, and runs the statement; traces it
    // (never its values) and its error. False when it could not be prepared
    // or failed; a failure is handed to the connection watch.
    bool exec(const QVariantList &values);
    // The statement run once with the values, its rows left unread.
    static bool run(const QSqlDatabase &db, const QString &sql, const QVariantList &values);

    // Forward only.
    QSqlQuery &query() { return *m_query; }

private:
    QString m_sql;
    std::shared_ptr<QSqlQuery> m_query;
    bool m_prepared = false;
};
