#include "data/db/kddbhelper.h"

#include "data/db/changelog.h"
#include "data/db/kddebugstream.h"
#include "data/values/kdhelper.h"
#include "data/values/localehelper.h"
#include "data/db/preferencesdbhandlerlocal.h"
#include "data/db/sqltransaction.h"
#include "platform/dialogservice.h"
#include "platform/privatefiles.h"
#include "platform/secretstore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTextDocument>

namespace {

QSettings appSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

QString trText(const char *text)
{
    return QCoreApplication::translate("KDDBHelper", text);
}

QString databaseFileFilter()
{
    return trText("Tollibar Database Files (*.tdb)");
}

// A folder the program makes holds the user's tasks: for the user alone.
QString folderPath(const QString &path, bool createIfNotExists)
{
    if (createIfNotExists && !QFileInfo::exists(path))
        PrivateFiles::makeFolders(path);
    return path;
}

// Where the file dialogs open: the configured database file's folder.
QString dialogStartPath()
{
    return appSettings()
        .value(QStringLiteral("prefDBDatabaseName"), KDDBHelper::defaultDatabaseFilePath(false))
        .toString();
}

// A chosen file always means the file engine. The server's address, user
// and password no longer apply and are cleared, unless the file only
// stands in while the server cannot be reached.
void useDatabaseFile(const QString &path, KDDBHelper::ServerSettings server)
{
    QSettings settings = appSettings();
    settings.setValue(QStringLiteral("prefDBDatabaseSelection"), 0);
    settings.setValue(QStringLiteral("prefDBDatabaseName"), path);
    if (server == KDDBHelper::ClearServerSettings) {
        settings.setValue(QStringLiteral("prefDBServerAddress"), QString());
        settings.setValue(QStringLiteral("prefDBLoginUser"), QString());
        // The password lives in the secret store; an older version may
        // still have left one in the settings file.
        SecretStore::instance()->remove(QStringLiteral("prefDBLoginPassword"));
        settings.remove(QStringLiteral("prefDBLoginPassword"));
    }
    settings.sync();
}

}

QString KDDBHelper::baseName()
{
    return QStringLiteral("TollibarMe");
}

QString KDDBHelper::documentsFolderPath()
{
    return QDir::homePath() + QStringLiteral("/Documents/") + baseName();
}

QString KDDBHelper::defaultDatabaseFilePath(bool createIfNotExists)
{
    const QString folder = folderPath(documentsFolderPath(), createIfNotExists);
    return folder + QLatin1Char('/') + baseName().toLower() + QStringLiteral(".tdb");
}

QString KDDBHelper::defaultBackupPath(bool createIfNotExists)
{
    return folderPath(documentsFolderPath() + QStringLiteral("/Backup"), createIfNotExists);
}

QString KDDBHelper::activeBackupPath(bool createIfNotExists)
{
    const QString configured = appSettings().value(QStringLiteral("prefBackupPath")).toString();
    if (!configured.isEmpty() && QFileInfo(configured).isDir())
        return configured;
    return defaultBackupPath(createIfNotExists);
}

QString KDDBHelper::pathForActiveDatabaseFile(bool createIfNotExists)
{
    const QString configured = appSettings().value(QStringLiteral("prefDBDatabaseName")).toString();
    if (!configured.isEmpty() && QFileInfo(configured).isFile())
        return configured;
    const QString fallback = defaultDatabaseFilePath(createIfNotExists);
    if (!configured.isEmpty())
        kdDebug() << "database file" << configured << "not found, using" << fallback;
    return fallback;
}

bool KDDBHelper::isDatabaseFile(const QString &path)
{
    static const QByteArray sqliteHeader("SQLite format 3", 16); // with its closing zero byte
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(sqliteHeader.size()) == sqliteHeader;
}

bool KDDBHelper::isDatabaseFileOrEmpty(const QString &path)
{
    const QFileInfo file(path);
    return !file.exists() || file.size() == 0 || isDatabaseFile(path);
}

QString KDDBHelper::selectDatabaseFile(QWidget *parent, ServerSettings server)
{
    const QString path = DialogService::instance()->getOpenFileName(
        parent, trText("Open Tollibar Database"), dialogStartPath(), databaseFileFilter());
    if (path.isEmpty())
        return QString();
    useDatabaseFile(path, server);
    return path;
}

QString KDDBHelper::createDatabaseFile(QWidget *parent, ServerSettings server)
{
    const QString path = DialogService::instance()->getSaveFileName(
        parent, trText("Create Tollibar Database"), dialogStartPath(), databaseFileFilter());
    if (path.isEmpty())
        return QString();
    // A file that cannot be made a database is not switched to.
    if (!PreferencesDBHandlerLocal().createDatabaseWithPath(path))
        return QString();
    useDatabaseFile(path, server);
    return path;
}

bool KDDBHelper::backupDatabase()
{
    // A server database is backed up on the server; there is no file here.
    if (appSettings().value(QStringLiteral("prefDBDatabaseSelection"), 0).toInt() != 0)
        return false;
    const QDateTime now = QDateTime::currentDateTime();
    const QString target = activeBackupPath(true) + QLatin1Char('/') + baseName()
                           + QStringLiteral(" Backup ") + now.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"))
                           + QStringLiteral(".tdb");
    // Never overwrites: a backup of the same second stays as it is.
    if (!PrivateFiles::copyFile(pathForActiveDatabaseFile(false), target))
        return false;
    appSettings().setValue(QStringLiteral("lastBackup"), LocaleHelper::storedMoment(now));
    return true;
}

QString KDDBHelper::currentTemplateLanguage()
{
    switch (appSettings().value(QStringLiteral("appLanguage"), 0).toInt()) {
    case 0:
        switch (QLocale::system().language()) {
        case QLocale::German:
            return QStringLiteral("de");
        case QLocale::French:
            return QStringLiteral("fr");
        default:
            return QStringLiteral("en");
        }
    case 2:
        return QStringLiteral("de");
    case 3:
        return QStringLiteral("fr");
    default:
        return QStringLiteral("en");
    }
}

namespace {
// The blanks the rich-text reader folds into one space: a mail body's line
// breaks among them.
bool foldsToSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Text the rich-text reader gives back unchanged but for its runs of
// blanks: no markup, no entities, no white space but those blanks and no
// invisible or unassigned characters.
bool readsBackAsItself(const QString &text)
{
    for (const QChar c : text) {
        if (foldsToSpace(c))
            continue;
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('&') || c.isSpace()
            || c == QChar::ObjectReplacementCharacter)
            return false;
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
            return false;
        default:
            break;
        }
    }
    return true;
}

// Each run of blanks as one space.
QString withSingleSpaces(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!foldsToSpace(c))
            out += c;
        else if (!out.isEmpty() && !out.endsWith(QLatin1Char(' ')))
            out += QLatin1Char(' ');
    }
    return out;
}
}

// Most notes are plain text; building a document for each of thousands of
// rows is most of the cost of showing them, so those take a short cut with
// the same result.
QString KDDBHelper::flattenHTML(const QString &html, bool removeLineBreaks)
{
    if (readsBackAsItself(html))
        return withSingleSpaces(html).trimmed();
    QTextDocument document;
    document.setHtml(html);
    QString text = document.toPlainText();
    if (removeLineBreaks) {
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text.remove(QLatin1Char('\r'));
    }
    return text.trimmed();
}

QString KDDBHelper::textToHTML(const QString &text)
{
    QString html = text;
    html.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    html.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    html.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    html.replace(QLatin1Char('\n'), QStringLiteral("<br />"));
    return html;
}

// The link goes with its change-log and push-queue rows, or not at all.
bool KDDBHelper::addWebAttachmentToUID(const QString &weburl, const QString &uid)
{
    const QString attachmentUid = KDHelper::createUID(QString());
    QSqlDatabase db = masterDatabase();
    SqlTransaction transaction(db);
    return transaction.isActive()
           && runSQLOnDatabase(
               QStringLiteral("INSERT INTO aiattachments (uid, itemuid, link, att_type) VALUES (?, ?, ?, ?)"), db,
               {attachmentUid, uid, weburl, QStringLiteral("URL")})
           && ChangeLog::writeQueued(db, QStringLiteral("INSERT"), QStringLiteral("aiattachments"), {attachmentUid})
           && transaction.commit();
}
