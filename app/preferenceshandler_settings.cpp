/*
 * Reads and writes the program's settings by key, with two password keys kept in a secret store
 * instead of the settings file. Each access opens its own short-lived QSettings on the same two
 * names, so the handler itself holds no values between calls. Callers write through storeSettings
 * or removeSetting, which divert secret keys first, then flush the file, then refresh what
 * KDHelper keeps. The relays at the end store nothing: they log and emit signals for the
 * listeners.
 */
#include "app/preferenceshandler.h"

#include "data/db/kddebugstream.h"
#include "data/values/kdhelper.h"
#include "platform/secretstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

// Settings access by key and the relays of the settings panels.

namespace {

const QFile::Permissions kPrivateFile = QFile::ReadOwner | QFile::WriteOwner;
const QFile::Permissions kPrivateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// QSettings can't be copied, so returning one by value rests on C++17 building it directly in the
// caller.
QSettings settingsStore()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

// The store rewrites its file through a save file that keeps the old file's
// permissions, so an empty private file made before the first write keeps
// every later write private too.
void makeSettingsFilePrivate(const QString &path)
{
    const QFileInfo info(path);
    // mkpath also succeeds when the folder is there already. The folder's permissions are narrowed
    // before the file is made, so that a new file starts out in a folder already closed to others.
    QDir().mkpath(info.absolutePath());
    QFile::setPermissions(info.absolutePath(), kPrivateFolder);
    if (!info.exists()) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.close();
    }
    QFile::setPermissions(path, kPrivateFile);
}

void flush(QSettings &settings)
{
    // sync writes the pending changes at once, so the file is on disk when its permissions are
    // set; left to the destructor, the write would come after them.
    settings.sync();
    // Also covers a file that other code created before us.
    QFile::setPermissions(settings.fileName(), kPrivateFile);
}

// Values kept from the settings by those who read them very often learn
// of a new value at once.
void refreshKeptSettings(const QString &key)
{
    if (key == QLatin1String("appUIScaleFactorSource") || key == QLatin1String("appUIScaleFactor"))
        KDHelper::refreshPixelScaleFactor();
    static const QStringList fontKeys{QStringLiteral("displayTaskStyleSet5"),
                                      QStringLiteral("displayTaskSectionHeaderFontName2"),
                                      QStringLiteral("displayTaskSectionHeaderFlag2"),
                                      QStringLiteral("displayTaskSectionHeaderFontSize2"),
                                      QStringLiteral("displayTaskNotesFontName2"),
                                      QStringLiteral("displayTaskNotesFontSize2")};
    if (fontKeys.contains(key))
        KDHelper::refreshFontSettings();
}

// A plain value left under a secret key moves to the secret store on the
// first read; it is removed from the file only once the store holds it.
QVariant readSecret(const QString &key, const QVariant &defaultValue)
{
    QSettings settings = settingsStore();
    // The file is asked before the store, so a plain value there outranks a stored one and
    // replaces it. If the store refuses the write, the plain value stays and the next read tries
    // again; the caller gets it either way.
    if (settings.contains(key)) {
        const QString plain = settings.value(key).toString();
        if (SecretStore::instance()->write(key, plain)) {
            settings.remove(key);
            flush(settings);
        }
        return plain;
    }
    const QString stored = SecretStore::instance()->read(key);
    // A null string means the store holds nothing; an empty but non-null one counts as a value and
    // keeps the default out.
    return stored.isNull() ? defaultValue : QVariant(stored);
}

void writeSecret(const QString &key, const QString &value)
{
    if (value.isEmpty())
        SecretStore::instance()->remove(key);
    else
        SecretStore::instance()->write(key, value);
    // A plain copy left in the file would be found first by readSecret, which would return it and
    // move it over the value just set.
    QSettings settings = settingsStore();
    if (settings.contains(key)) {
        settings.remove(key);
        flush(settings);
    }
}

}

PreferencesHandler::PreferencesHandler(QObject *parent)
    : QObject(parent)
{
}

// Exact, case-sensitive match. This list picks the route for reading, storing, removing and
// looking up, so a key added here has its plain value moved to the store at its next read.
bool PreferencesHandler::isSecretKey(const QString &key)
{
    return key == QLatin1String("networkManualProxyConnectionPassword")
           || key == QLatin1String("prefDBLoginPassword");
}

QString PreferencesHandler::settingsFilePath()
{
    return settingsStore().fileName();
}

QVariant PreferencesHandler::settingValue(const QString &key, const QVariant &defaultValue)
{
    if (isSecretKey(key))
        return readSecret(key, defaultValue);
    return settingsStore().value(key, defaultValue);
}

void PreferencesHandler::storeSetting(const QString &key, const QVariant &value)
{
    storeSettings({{key, value}});
}

void PreferencesHandler::storeSettings(const QVariantMap &values)
{
    QVariantMap plain;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (isSecretKey(it.key()))
            writeSecret(it.key(), it.value().toString());
        else
            plain.insert(it.key(), it.value());
    }
    if (plain.isEmpty())
        return;
    QSettings settings = settingsStore();
    makeSettingsFilePrivate(settings.fileName());
    for (auto it = plain.cbegin(); it != plain.cend(); ++it)
        settings.setValue(it.key(), it.value());
    flush(settings);
    // Refreshing waits until the whole batch is written: with appUIScaleFactor and
    // appUIScaleFactorSource changed together, the first refresh can already read both new values.
    for (auto it = plain.cbegin(); it != plain.cend(); ++it)
        refreshKeptSettings(it.key());
}

void PreferencesHandler::removeSetting(const QString &key)
{
    if (isSecretKey(key)) {
        writeSecret(key, QString());
        return;
    }
    QSettings settings = settingsStore();
    settings.remove(key);
    flush(settings);
    refreshKeptSettings(key);
}

bool PreferencesHandler::containsSetting(const QString &key)
{
    // A secret may sit in the file or in the store, so it is looked up by reading it, which also
    // moves a plain copy.
    if (isSecretKey(key))
        return !settingValue(key).isNull();
    return settingsStore().contains(key);
}

int PreferencesHandler::getIntFromSettings(const QString &key, int defaultValue) const
{
    // The default stands in for a missing key only: a stored text such as "abc" turns into 0,
    // whatever the default.
    return settingValue(key, defaultValue).toInt();
}

QString PreferencesHandler::getStringFromSettings(const QString &key, const QString &defaultValue) const
{
    return settingValue(key, defaultValue).toString();
}

void PreferencesHandler::setIntForSettings(const QString &key, int value)
{
    kdDebug() << "setIntForSettings " << key;
    storeSetting(key, value);
}

void PreferencesHandler::setStringForSettings(const QString &key, const QString &value)
{
    // The key only: the value may be a secret.
    kdDebug() << "setStringForSettings " << key;
    storeSetting(key, value);
}

QString PreferencesHandler::colorNameFromColor(const QColor &color) const
{
    // HexRgb leaves out alpha: red 66, green 122, blue 251 gives "#427afb" at any opacity.
    return color.name(QColor::HexRgb);
}

// --- relays ---

void PreferencesHandler::defaultDisplaySettingsChanged()
{
    // The signal carries no values, so a slot that needs them has to read the settings; the caller
    // stores them before this call.
    kdDebug() << "defaultDisplaySettingsChanged";
    emit displaySettingsChanged();
}

void PreferencesHandler::defaultInspectorSettingsChanged()
{
    kdDebug() << "defaultInspectorSettingsChanged";
    emit inspectorSettingsChanged();
}

void PreferencesHandler::defaultTaskListSettingsChanged()
{
    kdDebug() << "defaultTaskListSettingsChanged";
    emit taskListSettingsChanged();
}

void PreferencesHandler::defaultReviewSettingsChanged()
{
    kdDebug() << "defaultReviewSettingsChanged";
    emit reviewSettingsChanged();
}

void PreferencesHandler::defaultCalSidebarSettingsChanged()
{
    kdDebug() << "defaultCalSidebarSettingsChanged";
    emit calSidebarSettingsChanged();
}

void PreferencesHandler::defaultNetworkSettingsChanged()
{
    kdDebug() << "defaultNetworkSettingsChanged";
    emit networkSettingsChanged();
}

void PreferencesHandler::defaultWiFiSettingsChanged()
{
    kdDebug() << "defaultWiFiSettingsChanged";
    emit wifiSettingsChanged();
}

void PreferencesHandler::defaultIconSettingsChanged()
{
    kdDebug() << "defaultIconSettingsChanged";
    emit iconSettingsChanged();
}

void PreferencesHandler::defaultQuickAddSettingsChanged()
{
    kdDebug() << "defaultQuickAddSettingsChanged";
    emit quickAddSettingsChanged();
}

void PreferencesHandler::defaultNotificationSettingsChanged()
{
    kdDebug() << "defaultNotificationSettingsChanged";
    emit notificationSettingsChanged();
}

void PreferencesHandler::defaultDropFrameSettingsChanged()
{
    kdDebug() << "defaultDropFrameSettingsChanged";
    emit dropFrameSettingsChanged();
}

void PreferencesHandler::defaultDatabaseChanged()
{
    kdDebug() << "defaultDatabaseChanged";
    emit databasePreferencesChanged();
}

void PreferencesHandler::defaultReloadPrivateSyncConnectionRequested(int mergeType)
{
    kdDebug() << "defaultReloadPrivateSyncConnectionRequested " << mergeType;
    emit reloadPrivateSyncConnectionRequested(mergeType);
}

void PreferencesHandler::defaultResetSyncWithPartnerRequested(const QString &syncPartnerUID)
{
    kdDebug() << "defaultResetSyncWithPartnerRequested " << syncPartnerUID;
    // Directly connected slots of the reset have returned before the device list is announced as
    // changed, so listeners to the second signal find the reset already handled.
    emit resetSyncWithPartnerRequested(syncPartnerUID);
    emit pairedSyncDevicesChanged();
}

void PreferencesHandler::defaultFullPushSyncWithCloudRequested()
{
    kdDebug() << "defaultFullPushSyncWithCloudRequested";
    emit fullPushSyncWithCloudRequested();
}

void PreferencesHandler::defaultSyncWithCloudRequested()
{
    kdDebug() << "defaultSyncWithCloudRequested";
    emit syncNowWithCloudRequested();
}

void PreferencesHandler::updateAppLanguageSelection(int language)
{
    // The row has stored appLanguage already; it takes effect at the next start.
    kdDebug() << "updateAppLanguageSelection " << language;
    // The signal doesn't carry the language; the number goes to the log only.
    emit languageSettingsChanged();
}

void PreferencesHandler::hidePreferences()
{
    kdDebug() << "hidePreferences";
    emit hidePreferencesRequested();
}

void PreferencesHandler::printNow(int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    kdDebug() << "printNow " << printLayout << " " << fontSize << " " << noteSize << " " << int(noteBlack);
    emit printCurrentList(printLayout, fontSize, noteSize, noteBlack);
}
