#pragma once

// The statements a connection runs while a piece of code runs, on either
// engine: SQLite's statement trace, or the queries libpq sends the server.
// Qt's PostgreSQL driver sends each statement as text: one with values is
// made once ("PREPARE … AS") and run each time ("EXECUTE …"), so the
// making and dropping of those are left out; a statement the data layer
// keeps for the session may have been made before.

#include "tests/data/sqlitehandle.h"

#include <QByteArray>
#include <QHash>
#include <QSqlQuery>
#include <QStringList>

#include <libpq-fe.h>

#include <cstdio>
#include <functional>

namespace statementtrace {

inline int recordStatement(unsigned, void *texts, void *statement, void *)
{
    static_cast<QStringList *>(texts)->append(
        QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement))));
    return 0;
}

// The texts of the Query messages of a libpq trace: lines
// "F <length> Query "<text>"" without time stamps.
inline QStringList queriesOf(FILE *trace)
{
    QStringList texts;
    std::rewind(trace);
    char *line = nullptr;
    size_t size = 0;
    while (getline(&line, &size, trace) >= 0) {
        const QByteArray text(line);
        const QList<QByteArray> fields = text.split('\t');
        if (fields.size() < 4 || fields.at(0) != "F" || fields.at(2) != "Query")
            continue;
        const QByteArray query = text.mid(text.indexOf("\tQuery\t") + 7).trimmed();
        // Quoted by the trace.
        texts << QString::fromUtf8(query.mid(1, query.size() - 2));
    }
    std::free(line);
    return texts;
}

// The text of each statement prepared on the server session, by name.
inline QHash<QString, QString> preparedOf(const QSqlDatabase &db)
{
    QHash<QString, QString> texts;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("select name, statement from pg_prepared_statements")))
        return texts;
    while (query.next()) {
        const QString text = query.value(1).toString();
        texts.insert(query.value(0).toString(), text.mid(text.indexOf(QLatin1String(" AS ")) + 4));
    }
    return texts;
}

} // namespace statementtrace

// The statements the connection ran while run ran, in order. On the
// server a statement with values is named by its "EXECUTE …" unless
// resolved, when its prepared text stands in its place.
inline QStringList statementsRunOn(const QSqlDatabase &db, const std::function<void()> &run, bool resolved = false)
{
    QStringList texts;
    if (sqlite3 *connection = sqliteHandleOf(db)) {
        sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, statementtrace::recordStatement, &texts);
        run();
        sqlite3_trace_v2(connection, 0, nullptr, nullptr);
        return texts;
    }
    PGconn *server = serverHandleOf(db);
    FILE *trace = server ? std::tmpfile() : nullptr;
    if (!trace) {
        run();
        return texts;
    }
    PQtrace(server, trace);
    PQsetTraceFlags(server, PQTRACE_SUPPRESS_TIMESTAMPS);
    run();
    PQuntrace(server);
    std::fflush(trace);
    // Statements the session kept from before the run are named by the server.
    QHash<QString, QString> prepared = resolved ? statementtrace::preparedOf(db) : QHash<QString, QString>();
    for (const QString &text : statementtrace::queriesOf(trace)) {
        if (text.startsWith(QLatin1String("PREPARE "))) {
            const int as = text.indexOf(QLatin1String(" AS "));
            prepared.insert(text.mid(8, as - 8), text.mid(as + 4));
        } else if (resolved && text.startsWith(QLatin1String("EXECUTE "))) {
            const QString name = text.mid(8).section(QLatin1Char(' '), 0, 0).section(QLatin1Char('('), 0, 0);
            texts << prepared.value(name, text);
        } else if (!text.startsWith(QLatin1String("DEALLOCATE "))) {
            texts << text;
        }
    }
    std::fclose(trace);
    return texts;
}
