/*
 * Carries out the storage panel's database actions, lists the calendars for the filter and reports
 * paired sync devices. Destructive actions ask through confirm and then only emit signals; the
 * work itself is left to whoever is connected. The calendar methods share systemCalendarsFor,
 * which combines the gateway's calendars with the ticked identifiers kept by KDHelper, and
 * setDisplayCalendar edits those same identifiers. Objects made for a target belong to that target
 * and are replaced on its next request.
 */
#include "app/preferenceshandler.h"

#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/db/kddebugstream.h"
#include "data/db/syncpartners.h"
#include "data/values/kdhelper.h"
#include "data/db/preferencesdbhandlerlocal.h"
#include "data/pickers/kdcalendarmodel.h"
#include "platform/calendargateway.h"
#include "platform/dialogservice.h"

#include "platform/urlopener.h"
#include <QLocale>
#include <QFileInfo>
#include <QQmlEngine>
#include <QTimer>
#include <QUrl>

// Database file actions of the storage panel, their confirmations, and the
// calendar filter list.

bool PreferencesHandler::confirm(const QString &title, const QString &informativeText,
                                 const QString &confirmButton)
{
    // The title doubles as the main text. Execution waits here for the answer, and any result
    // other than Confirm counts as a refusal.
    MessageDialogRequest request;
    request.windowTitle = title;
    request.text = title;
    request.informativeText = informativeText;
    request.cancelButton = tr("Cancel");
    request.confirmButton = confirmButton;
    return DialogService::instance()->execMessageDialog(request) == DialogService::Confirm;
}

void PreferencesHandler::defaultVacuumDatabaseRequested()
{
    QTimer::singleShot(1, this, &PreferencesHandler::_defaultVacuumDatabaseRequested);
}

void PreferencesHandler::defaultResetAllTablesRequested()
{
    QTimer::singleShot(1, this, &PreferencesHandler::_defaultResetAllTablesRequested);
}

void PreferencesHandler::defaultResetAllTablesAndCreateTourRequested()
{
    QTimer::singleShot(1, this, &PreferencesHandler::_defaultResetAllTablesAndCreateTourRequested);
}

void PreferencesHandler::_defaultVacuumDatabaseRequested()
{
    if (!confirm(tr("Clean Up Database"),
                 tr("Clean Up your database file and reduce file size. This action cannot be undone or "
                    "interrupted once it is started."),
                 tr("Clean Up")))
        return;
    emit cleanUpDatabaseRequested();
}

void PreferencesHandler::_defaultResetAllTablesRequested()
{
    if (!confirm(tr("Reset Database"),
                 tr("Delete everything from your database and reset to start. This action cannot be undone."),
                 tr("Reset")))
        return;
    // Directly connected receivers run in the order of the emits, so here the reset is handled
    // before the settings are hidden.
    emit resetAllTablesRequested();
    emit hidePreferencesRequested();
}

void PreferencesHandler::_defaultResetAllTablesAndCreateTourRequested()
{
    if (!confirm(tr("Reset Database and create Tour"),
                 tr("Delete everything from your database and reset to start. This action cannot be undone."),
                 tr("Reset")))
        return;
    // The tour is requested last: asked for before the reset, its content would be deleted along
    // with everything else.
    emit hidePreferencesRequested();
    emit resetAllTablesRequested();
    emit runTourRequested();
}

QString PreferencesHandler::pathForActiveDatabaseFile() const
{
    return DBHandler::activeDatabaseDescription();
}

void PreferencesHandler::selectDatabaseFile()
{
    // An empty path means no database was chosen, so nobody is told of a change.
    if (!KDDBHelper::selectDatabaseFile(nullptr).isEmpty())
        emit databasePreferencesChanged();
}

void PreferencesHandler::createDatabaseFile()
{
    if (!KDDBHelper::createDatabaseFile(nullptr).isEmpty())
        emit databasePreferencesChanged();
}

void PreferencesHandler::createDatabaseWithPath(const QString &path)
{
    // Unlike the two methods above, this one emits no databasePreferencesChanged itself.
    PreferencesDBHandlerLocal().createDatabaseWithPath(path);
}

void PreferencesHandler::backupDatabase()
{
    KDDBHelper::backupDatabase();
}

void PreferencesHandler::revealFolder(const QString &folder, const QString &missingText,
                                      const QString &missingInformativeText)
{
    // Only an existing directory is opened; an empty path, a missing folder or a plain file leads
    // to the notice below.
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        UrlOpener::open(QUrl::fromLocalFile(folder));
        return;
    }
    MessageDialogRequest notice;
    notice.windowTitle = missingText;
    notice.text = missingText;
    notice.informativeText = missingInformativeText;
    notice.confirmButton = tr("Close");
    notice.badge = DialogBadge::Warning;
    DialogService::instance()->execMessageDialog(notice);
}

// A server's database has no folder here to show.
void PreferencesHandler::revealDatabaseFile()
{
    if (settingValue(QStringLiteral("prefDBDatabaseSelection"), 0).toInt() != 0)
        return;
    // Only the folder is checked: for /data/tasks.db it is /data, which still opens when the file
    // itself is gone.
    revealFolder(QFileInfo(pathForActiveDatabaseFile()).absolutePath(), tr("Database Folder does not exist"),
                 tr("The currently selected Database folder does not exist. It seems the database file or "
                    "location has been modified outside Tollibar. Please create a new database or select an "
                    "existing database."));
}

void PreferencesHandler::revealBackupPath()
{
    // The default backup path stands in when no folder has been stored.
    const QString folder = getStringFromSettings(QStringLiteral("prefBackupPath"),
                                                 KDDBHelper::defaultBackupPath(false));
    revealFolder(folder, tr("Backup Folder does not exist"),
                 tr("The currently selected Backup folder does not exist. It will be automatically created "
                    "when you create a backup."));
}

// The calendars of the user's calendar service, in its order, each marked
// "YES" when its identifier is among the ticked ones. A target owns the
// objects it is given and lets go of those of its last list; without
// one, the script that asked owns them.
QVariantList PreferencesHandler::systemCalendarsFor(QObject *owner) const
{
    // Only direct children of this type are dropped, so other objects of the target stay.
    // deleteLater puts the deletion off until control is back in the event loop, since the
    // document may still be showing the old list.
    if (owner) {
        for (CalendarObject *old : owner->findChildren<CalendarObject *>(QString(), Qt::FindDirectChildrenOnly))
            old->deleteLater();
    }
    const QStringList ticked = KDHelper::readEnabledCalendarIdentifiers();
    QVariantList calendars;
    // Taken by value, as the loop overwrites displayCalendar in its own copy.
    for (CalendarInfo info : CalendarGateway::instance()->calendars()) {
        info.displayCalendar = ticked.contains(info.calendarIdentifier) ? QStringLiteral("YES") : QStringLiteral("NO");
        auto *calendar = new CalendarObject(info, owner);
        // The engine takes over a parentless object by itself only when it is the direct return
        // value. These travel inside a list, so without this line nobody would ever delete them.
        if (!owner)
            QQmlEngine::setObjectOwnership(calendar, QQmlEngine::JavaScriptOwnership);
        calendars.append(QVariant::fromValue<QObject *>(calendar));
    }
    return calendars;
}

QVariantList PreferencesHandler::getListOfSystemCalendars() const
{
    return systemCalendarsFor(nullptr);
}

QVariantList PreferencesHandler::calendarList(QObject *target) const
{
    const QVariantList calendars = systemCalendarsFor(target);
    // The target is told the number of entries, while the list itself goes back to the caller;
    // reloadSystemCalendarModel sets the list on the target instead.
    if (target)
        target->setProperty("calFilterModelItems", calendars.size());
    return calendars;
}

void PreferencesHandler::reloadSystemCalendarModel(QObject *target) const
{
    // The new list is assigned before the event loop deletes the objects of the previous one, so
    // the property does not keep pointing at them.
    if (target)
        target->setProperty("calFilterModel", systemCalendarsFor(target));
}

void PreferencesHandler::setDisplayCalendar(const QString &calendarIdentifier, bool enabled)
{
    QStringList identifiers = KDHelper::readEnabledCalendarIdentifiers();
    // Ticking a present identifier or unticking an absent one changes nothing, which keeps
    // duplicates out. With "a" and "b" stored, disabling "a" leaves "b", and enabling "b" again
    // adds no second entry. The list is written back in either case.
    const bool present = identifiers.contains(calendarIdentifier);
    if (present && !enabled)
        identifiers.removeAll(calendarIdentifier);
    else if (!present && enabled)
        identifiers.append(calendarIdentifier);
    KDHelper::writeEnabledCalendarIdentifiers(identifiers);
}

void PreferencesHandler::setEventStore(void *eventStore)
{
    if (!eventStore)
        kdDebug() << "CLEAR EVENT STORE";
    // The pointer is neither owned nor freed here; passing null just forgets it.
    m_eventStore = eventStore;
}

QVariantList PreferencesHandler::pairedSyncDevices() const
{
    QVariantList devices;
    for (const SyncPartners::Partner &partner : SyncPartners::all(KDDBHelper::masterDatabase())) {
        // An invalid time marks a partner without an exchange so far and gives an empty text;
        // others are converted to local time and written in the short format of the default
        // locale.
        const QString shown = partner.lastSync.isValid()
            ? QLocale().toString(partner.lastSync.toLocalTime(), QLocale::ShortFormat)
            : QString();
        devices.append(QVariantMap{{QStringLiteral("name"), partner.name}, {QStringLiteral("lastExchange"), shown}});
    }
    return devices;
}
