#pragma once

// Types only: libpq's functions are looked up in the server driver's copy,
// so a start on SQLite loads neither libpq nor its ssl, ldap and sasl.
#include <libpq-fe.h>

class QSqlDriver;

// The libpq functions the data layer asks of a server connection, found in
// the library the server driver loaded. Empty until the driver has made a
// connection: ask only with a connection's handle.
struct ServerLibrary
{
    decltype(&PQtransactionStatus) transactionStatus = nullptr;
    decltype(&PQbackendPID) backendProcess = nullptr;
    decltype(&PQstatus) status = nullptr;
    decltype(&PQsocket) socket = nullptr;
    decltype(&PQconsumeInput) consumeInput = nullptr;

    static const ServerLibrary &loaded();
    bool isLoaded() const { return transactionStatus != nullptr; }

    // The server's handle under a driver; null for another engine or a closed one.
    static PGconn *handleOf(const QSqlDriver *driver);
    // True when the server ended the driver's idle session (a restart, an
    // administrator's terminate, idle sessions ended): the server's farewell
    // or the socket's end is then waiting on it. One poll, no statement.
    static bool sessionEnded(const QSqlDriver *driver);
};
