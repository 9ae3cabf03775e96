#pragma once

// What the fuzz targets of the cloud engine's reply handlers share: a
// process with its own folders, MASTER in memory with the program's tables,
// and the input read as a finished reply: its first byte picks the HTTP
// status, its second the network error, the rest is the body.

#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "tests/fuzz/finishedreply.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace CloudReplyFuzz {

inline void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

inline void initialize(const char *name)
{
    static QTemporaryDir home;
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home.path().toUtf8());
    qunsetenv("TOLLIBAR_TRACE");
    qInstallMessageHandler(quiet);
    static int argc = 1;
    static char program[64];
    qstrncpy(program, name, sizeof program);
    static char *argv[] = {program, nullptr};
    // Never taken down: at exit the network's own threads may still run,
    // and the clean-up of a destroyed application would race them.
    new QCoreApplication(argc, argv);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), KDDBHelper::masterConnectionName());
    db.setDatabaseName(QStringLiteral(":memory:"));
    db.open();
    DBHandler().createSQLiteTablesOnConnection(db);
}

inline FinishedReply *replyFrom(const std::uint8_t *data, std::size_t size,
                                const QUrl &url = QUrl(QStringLiteral("https://127.0.0.1/nimba4/fuzz.php")))
{
    static const int statuses[] = {200, 200, 200, 200, 201, 204, 301, 404, 500, 503};
    static const QNetworkReply::NetworkError errors[] = {
        QNetworkReply::NoError, QNetworkReply::NoError, QNetworkReply::NoError, QNetworkReply::NoError,
        QNetworkReply::OperationCanceledError, QNetworkReply::RemoteHostClosedError,
        QNetworkReply::SslHandshakeFailedError, QNetworkReply::InternalServerError};
    const int status = size > 0 ? statuses[data[0] % (sizeof statuses / sizeof *statuses)] : 200;
    const QNetworkReply::NetworkError error = size > 1 ? errors[data[1] % (sizeof errors / sizeof *errors)]
                                                       : QNetworkReply::NoError;
    const QByteArray body = size > 2 ? QByteArray(reinterpret_cast<const char *>(data + 2), int(size - 2))
                                     : QByteArray();
    return new FinishedReply(url, status, body, error);
}

// Runs what the handler left for later: timers of 0 ms and releases.
inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}
