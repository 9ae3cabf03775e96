#include "data/db/dbhandler.h"

#include "data/db/connectionwatch.h"

#include "data/db/kddbhelper.h"
#include "data/db/sqltransaction.h"
#include "data/db/writequeue.h"
#include "data/db/kddebugstream.h"
#include "data/db/sqldialect.h"
#include "data/tasks/liveparents.h"
#include "data/tasks/untitledtasks.h"
#include "platform/dialogservice.h"
#include "platform/privatefiles.h"
#include "platform/secretstore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

namespace {

enum Engine { SQLiteFile = 0, PostgreSQLServer = 1 };

const QString kPasswordKey = QStringLiteral("prefDBLoginPassword");
const int kDefaultServerPort = 5432;

QSettings appSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

// Older versions kept the server password in the settings file; it belongs
// in the secret store. Removed from the file only once it is safe there.
void movePasswordToSecretStore(QSettings &settings)
{
    if (!settings.contains(kPasswordKey))
        return;
    if (SecretStore::instance()->write(kPasswordKey, settings.value(kPasswordKey).toString()))
        settings.remove(kPasswordKey);
}

void writeDefaultSettings(const QString &defaultPath)
{
    QSettings settings = appSettings();
    const QList<QPair<QString, QVariant>> defaults = {
        {QStringLiteral("prefDBDatabaseSelection"), 0},
        {QStringLiteral("prefDBServerAddress"), defaultPath},
        {QStringLiteral("prefDBDatabaseName"), defaultPath},
        {QStringLiteral("prefDBLoginUser"), QStringLiteral("sm8")},
    };
    for (const auto &entry : defaults) {
        if (!settings.contains(entry.first))
            settings.setValue(entry.first, entry.second);
    }
    movePasswordToSecretStore(settings);
    settings.sync();
}

// What the user is told about a database that did not open: where it is
// (a server without its password) and what the driver or the check said.
struct OpenFailure
{
    QString place;
    QString error;
    bool onServer = false;
    // The server answered, and refused the user or the password.
    bool loginRefused = false;
    // The program's own check of the settings refused the address before
    // any connection was tried.
    bool addressRefused = false;

    QString text() const
    {
        QStringList lines;
        for (const QString &line : {place, error.trimmed()}) {
            if (!line.isEmpty())
                lines << line;
        }
        return lines.join(QLatin1Char('\n'));
    }
};

bool samePath(const QString &a, const QString &b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// The database file to open, or an empty text when the configured file went
// missing: a file the user chose is not silently replaced by an empty
// default. A missing default file is created by the driver on open.
QString sqliteFilePath(const QString &defaultPath, OpenFailure *failure)
{
    const QString configured = appSettings().value(QStringLiteral("prefDBDatabaseName")).toString();
    if (!configured.isEmpty() && !QFileInfo(configured).isFile() && !samePath(configured, defaultPath)) {
        qDebug() << "database file" << configured << "not found";
        *failure = {DBHandler::tr("Database file: %1").arg(QDir::toNativeSeparators(configured)),
                    DBHandler::tr("The file does not exist.")};
        return QString();
    }
    return KDDBHelper::pathForActiveDatabaseFile(true);
}

struct ServerAddress
{
    QString host;
    int port;
    // False for a port that is no number from 1 to 65535, which the driver
    // would wrap round to another port, take for part of the host or
    // refuse with a less helpful message.
    bool valid = true;
    QString given;
};

// "host", "host:port" or "[ipv6]:port"; an address of more colons is an
// IPv6 host without a port.
ServerAddress parseServerAddress(const QString &address)
{
    static const QRegularExpression form(QStringLiteral("^(?:\\[([^\\]]+)\\]|([^:]*))(?::([^:]*))?$"));
    static const QRegularExpression digits(QStringLiteral("^\\d{1,5}$"));
    const QString given = address.trimmed();
    const QRegularExpressionMatch match = form.match(given);
    if (!match.hasMatch())
        return {given, kDefaultServerPort, true, given};
    const QString host = match.captured(1) + match.captured(2);
    if (match.capturedStart(3) < 0)
        return {host, kDefaultServerPort, true, given};
    const QString portText = match.captured(3);
    const int port = digits.match(portText).hasMatch() ? portText.toInt() : 0;
    return {host, port, port >= 1 && port <= 65535, given};
}

// The address as the program uses it; one it refused as it was given.
QString displayAddress(const ServerAddress &address)
{
    if (!address.valid)
        return address.given;
    const QString host = address.host.contains(QLatin1Char(':')) ? QLatin1Char('[') + address.host + QLatin1Char(']')
                                                                 : address.host;
    return host + QLatin1Char(':') + QString::number(address.port);
}

// The server, its database and its user as the user is told of them;
// never the password.
QString serverPlace(const QSettings &settings)
{
    const ServerAddress address = parseServerAddress(settings.value(QStringLiteral("prefDBServerAddress")).toString());
    return DBHandler::tr("Server: %1, database: %2, user: %3")
        .arg(displayAddress(address), settings.value(QStringLiteral("prefDBDatabaseName")).toString(),
             settings.value(QStringLiteral("prefDBLoginUser"), QStringLiteral("sm8")).toString());
}

// What was told of the database open so far does not hold for the next.
void forgetOpenDatabase()
{
    ConnectionWatch::instance()->databaseReplaced();
    LiveParents::instance()->clear();
    UntitledTasks::instance()->clear();
}

void dropMasterConnection()
{
    const QString name = KDDBHelper::masterConnectionName();
    forgetOpenDatabase();
    if (!QSqlDatabase::contains(name))
        return;
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}

// A file opened in place of another keeps the file engine's connection:
// every model, picker and controller that holds it then reads the new file.
// Removing it would leave them on a handle that no longer works ("Driver
// not loaded").
QSqlDatabase sqliteMasterConnection()
{
    const QString name = KDDBHelper::masterConnectionName();
    const QString driver = QStringLiteral("QSQLITE");
    if (QSqlDatabase::contains(name)) {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            if (db.driverName() == driver) {
                db.close();
                forgetOpenDatabase();
                return db;
            }
        }
        // Another engine's connection goes, once this scope holds no copy of it.
        dropMasterConnection();
    }
    return QSqlDatabase::addDatabase(driver, name);
}

bool openTraced(QSqlDatabase db, OpenFailure *failure)
{
    if (db.open())
        return true;
    kdDebug() << db.lastError();
    failure->error = db.lastError().text();
    return false;
}

bool openSQLiteMaster(const QString &path, OpenFailure *failure)
{
    failure->place = DBHandler::tr("Database file: %1").arg(QDir::toNativeSeparators(path));
    if (!KDDBHelper::isDatabaseFileOrEmpty(path)) {
        qDebug() << "not a database file:" << path;
        failure->error = DBHandler::tr("The file is not a database.");
        return false;
    }
    // The driver would make a new file readable by everyone.
    PrivateFiles::makeFile(path);
    QSqlDatabase db = sqliteMasterConnection();
    db.setDatabaseName(path);
    if (!openTraced(db, failure))
        return false;
    SqlDialect::tuneForReads(db);
    return true;
}

// libpq tells a refused login by its text alone; the server's words are
// English unless the server was set to another language.
bool isLoginRefused(const QSqlError &error)
{
    const QString text = error.databaseText();
    return error.nativeErrorCode().startsWith(QLatin1String("28"))
        || text.contains(QLatin1String("password authentication failed"))
        || text.contains(QLatin1String("no password supplied"))
        || text.contains(QLatin1String("authentication failed for user"));
}

bool openServerMaster(OpenFailure *failure)
{
    QSettings settings = appSettings();
    const ServerAddress address = parseServerAddress(settings.value(QStringLiteral("prefDBServerAddress")).toString());
    const QString name = settings.value(QStringLiteral("prefDBDatabaseName")).toString();
    const QString user = settings.value(QStringLiteral("prefDBLoginUser"), QStringLiteral("sm8")).toString();
    failure->place = serverPlace(settings);
    failure->onServer = true;
    if (!address.valid) {
        failure->error = DBHandler::tr("The server address is not valid: the port must be a number from 1 to 65535.");
        failure->addressRefused = true;
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), KDDBHelper::masterConnectionName());
    db.setHostName(address.host);
    db.setPort(address.port);
    db.setDatabaseName(name);
    db.setUserName(user);
    db.setPassword(SecretStore::instance()->read(kPasswordKey));
    // A server that does not answer keeps the window waiting no longer.
    db.setConnectOptions(QStringLiteral("connect_timeout=5"));
    if (openTraced(db, failure))
        return true;
    failure->loginRefused = isLoginRefused(db.lastError());
    return false;
}

bool openMaster(int engine, const QString &defaultPath, OpenFailure *failure)
{
    // Edits that wait belong to the database open until now.
    WriteQueue::instance()->databaseReplaced();
    if (engine == SQLiteFile) {
        const QString path = sqliteFilePath(defaultPath, failure);
        return !path.isEmpty() && openSQLiteMaster(path, failure);
    }
    dropMasterConnection();
    if (engine == PostgreSQLServer)
        return openServerMaster(failure);
    kdDebug() << "unknown database engine " << engine;
    failure->error = DBHandler::tr("The settings name no known database engine (%1).").arg(engine);
    return false;
}

// False when the probe itself failed, as on a file that is no database.
bool probeTaskTable(QSqlDatabase db, int engine, bool *found, OpenFailure *failure)
{
    QSqlQuery probe(db);
    const QString sql = engine == SQLiteFile
        ? QStringLiteral("SELECT name FROM sqlite_master WHERE name='aiitems'")
        : QStringLiteral("SELECT tablename FROM pg_tables WHERE tablename='aiitems' AND schemaname=current_schema()");
    kdDebug() << sql;
    if (!probe.exec(sql)) {
        kdDebug() << probe.lastError();
        failure->error = probe.lastError().text();
        return false;
    }
    *found = probe.next();
    return true;
}

// Upgrades an existing database or builds a new one. A database that could
// not be brought to the current version is not used.
bool prepareMaster(DBHandler &handler, int engine, OpenFailure *failure)
{
    QSqlDatabase db = QSqlDatabase::database(KDDBHelper::masterConnectionName(), false);
    bool hasTaskTable = false;
    if (!probeTaskTable(db, engine, &hasTaskTable, failure))
        return false;
    if (hasTaskTable) {
        if (handler.fixupDB(db)) {
            // A database from before an index was added gets it now, not
            // from the first list that reads it.
            DBHandler::ensureHelpfulIndexes(db);
            // A failed repair leaves the rows as they were; they still open.
            if (!handler.repairOnOpen(db))
                kdDebug() << "DBHandler: the repair of the open failed";
            return true;
        }
        failure->error = DBHandler::tr("The database could not be brought to the current version.");
        return false;
    }
    // The tables and their built-in rows in one commit: a file with tables
    // alone would only be upgraded by the next open.
    SqlTransaction transaction(db, SqlTransaction::Bulk);
    if (transaction.isActive() && handler.createSQLiteTablesOnConnection(db) && handler.preloadTablesOnConnection(db)
        && transaction.commit())
        return true;
    failure->error = DBHandler::tr("The tables of the new database could not be made.");
    return false;
}

// A server that cannot be reached may be back in a moment: the user may
// try again, or work on a file meanwhile without losing the server's
// settings.
int askWhenNotAccessible(const OpenFailure &failure)
{
    MessageDialogRequest request;
    request.windowTitle = DBHandler::tr("Database Not Accessible");
    request.text = DBHandler::tr("Database Not Accessible");
    request.badge = DialogBadge::Warning;
    QString password;
    if (failure.loginRefused) {
        request.informativeText =
            DBHandler::tr("The server refused the user or the password.\n%1\nThe server's answer: %2\n\nGive the "
                          "password and Retry, or select or create a database file; the server settings are kept.")
                .arg(failure.place, failure.error.simplified());
        request.retryButton = DBHandler::tr("Retry");
        request.password = &password;
    } else if (failure.addressRefused) {
        // Nothing reached the server: trying the same address again cannot help.
        request.informativeText =
            DBHandler::tr("The server address in the settings cannot be used, so no connection was tried.\n%1\n"
                          "The program's own check: %2\n\nChange the port in the setting prefDBServerAddress "
                          "(host:port, in %3) to the port the server listens on and Retry, or select or create a "
                          "database file; the server settings are kept.")
                .arg(failure.place, failure.error.simplified(), QDir::toNativeSeparators(appSettings().fileName()));
        request.retryButton = DBHandler::tr("Retry");
    } else if (failure.onServer) {
        request.informativeText =
            DBHandler::tr("The database on the server cannot be opened.\n%1\nThe server's answer: %2\n\nRetry once the "
                          "server runs, or select or create a database file; the server settings are kept.")
                .arg(failure.place, failure.error.simplified());
        request.retryButton = DBHandler::tr("Retry");
    } else {
        request.informativeText = DBHandler::tr(
            "Your previously selected database file cannot be accessed. Please select the file location (if you "
            "moved the file) or create a new database file.\nIf you get this message after upgrading make sure "
            "you installed the correct edition.");
    }
    request.detailedText = failure.text();
    request.infoButton = DBHandler::tr("Create...");
    request.cancelButton = DBHandler::tr("Quit");
    request.confirmButton = DBHandler::tr("Select...");
    const int answer = DialogService::instance()->execMessageDialog(request);
    // Kept only where passwords are kept, and tried at once.
    if (answer == DialogService::Retry && !password.isEmpty())
        SecretStore::instance()->write(kPasswordKey, password);
    return answer;
}

}

DBHandler::DBHandler(QObject *parent)
    : QObject(parent)
{
}

DBHandler::~DBHandler() = default;

bool DBHandler::createAndOpenMasterDBConnection()
{
    for (;;) {
        kdDebug() << "database drivers: " << QSqlDatabase::drivers().join(QStringLiteral(", "));
        const QString defaultPath = KDDBHelper::defaultDatabaseFilePath(true);
        kdDebug() << "default database file:" << defaultPath;
        writeDefaultSettings(defaultPath);

        const int engine = appSettings().value(QStringLiteral("prefDBDatabaseSelection"), 0).toInt();
        OpenFailure failure;
        if (openMaster(engine, defaultPath, &failure) && prepareMaster(*this, engine, &failure))
            return true;
        dropMasterConnection();

        // A file chosen in place of the server keeps the server's settings.
        const KDDBHelper::ServerSettings server =
            failure.onServer ? KDDBHelper::KeepServerSettings : KDDBHelper::ClearServerSettings;
        switch (askWhenNotAccessible(failure)) {
        case DialogService::Confirm:
            KDDBHelper::selectDatabaseFile(nullptr, server);
            break;
        case DialogService::Info:
            KDDBHelper::createDatabaseFile(nullptr, server);
            break;
        case DialogService::Retry:
            break;
        default:
            return false;
        }
    }
}

QString DBHandler::activeDatabaseDescription()
{
    const QSettings settings = appSettings();
    if (settings.value(QStringLiteral("prefDBDatabaseSelection"), 0).toInt() != 0)
        return serverPlace(settings);
    return KDDBHelper::pathForActiveDatabaseFile(false);
}
