#include "views/kdtutorialmanager.h"

#include "data/db/kddbhelper.h"
#include "data/db/tutorialrows.h"
#include "data/values/kdhelper.h"
#include "data/values/plistreader.h"
#include "platform/dialogservice.h"
#include "platform/urlopener.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "platform/viewclock.h"

#include <QFile>
#include <QSqlDatabase>
#include <QTextStream>
#include <QUrl>

namespace {

int showMessage(const QString &title, const QString &informativeText, DialogBadge badge,
                const QString &infoButton = QString())
{
    MessageDialogRequest request;
    request.windowTitle = title;
    request.text = title;
    request.informativeText = informativeText;
    request.infoButton = infoButton;
    request.confirmButton = KDTutorialManager::tr("Close");
    request.badge = badge;
    return DialogService::instance()->execMessageDialog(request);
}

// Rows without a target are for every platform.
bool isForThisPlatform(const QString &target)
{
    return target.isEmpty() || target.contains(QLatin1String("Windows"));
}

} // namespace

KDTutorialManager::KDTutorialManager(QObject *parent)
    : QObject(parent)
{
}

QString KDTutorialManager::resourcePath() const
{
    return m_resourcePath.isEmpty() ? KDDBHelper::getPathFromImportTemplateFolder(QStringLiteral("DemoDatabase.plist"))
                                    : m_resourcePath;
}

void KDTutorialManager::checkAndCreateTutorial()
{
    const QVariant existing =
        KDDBHelper::getValueForSQL(QStringLiteral("select count(*) from aiprojects where uid like '%DEMOPROJECT%'"));
    if (existing.toInt() > 0) {
        showMessage(tr("Tutorial entries already exist"),
                    tr("The tutorial entries cannot be created in a database more than once. There are already "
                       "entries in this database from the tutorial. To start it again you have to create a new "
                       "database (Preferences > Storage)."),
                    DialogBadge::Warning);
        return;
    }
    if (!createTutorial())
        return;
    const int answer = showMessage(tr("Tutorial entries created"),
                                   tr("The tutorial entries have been created in the Tollibar database. To start the "
                                      "tutorial click on 'Tutorial' below or select it from the Help menu at any "
                                      "time."),
                                   DialogBadge::Done, tr("Tutorial"));
    if (answer == DialogService::Info)
        showTutorial();
}

void KDTutorialManager::checkAndCreateTutorial(int option)
{
    Q_UNUSED(option)
    checkAndCreateTutorial();
}

bool KDTutorialManager::createTutorial()
{
    QFile file(resourcePath());
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(tr("Error"), file.errorString(), DialogBadge::Warning);
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QVector<QHash<QString, QString>> rows;
    if (!PlistReader::readEntries(stream.readAll(), &rows)) {
        showMessage(tr("Error"), tr("The tutorial entries could not be read from %1.").arg(file.fileName()),
                    DialogBadge::Warning);
        return false;
    }
    // One time stamp for every change-log row of the run.
    const QString timestamp = KDHelper::dateTimeToSQLString(ViewClock::currentDateTimeUtc());
    for (const QHash<QString, QString> &row : qAsConst(rows)) {
        if (!isForThisPlatform(row.value(QStringLiteral("target"))))
            continue;
        runRow(row.value(QStringLiteral("table")), row.value(QStringLiteral("uid")), row.value(QStringLiteral("type")),
               row.value(QStringLiteral("sql")), timestamp);
    }
    emit tutorialEntriesCreated();
    return true;
}

// The row, its change-log row and its push-queue row in one transaction;
// only a row written is logged and queued.
bool KDTutorialManager::runRow(const QString &table, const QString &uid, const QString &type, const QString &sql,
                               const QString &timestamp)
{
    return TutorialRows::write(QSqlDatabase::database(KDDBHelper::masterConnectionName()), table, uid, type, sql,
                               timestamp, m_cloudController);
}

void KDTutorialManager::showTutorial()
{
    UrlOpener::open(QUrl(KDHelper::supportPageAddress()));
}

void KDTutorialManager::showTutorial(int option)
{
    Q_UNUSED(option)
    showTutorial();
}
