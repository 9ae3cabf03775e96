#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

// The documents' one back end for settings: typed access by key, relays that
// tell the main window which area changed, the database file actions of the
// storage panel, the calendar filter list, theme presets and protection-level
// passwords. Keeps no copy of any setting: every call opens the store afresh.
class PreferencesHandler : public QObject
{
    Q_OBJECT

public:
    explicit PreferencesHandler(QObject *parent = nullptr);

    // --- the one way the application layer reads and writes settings ---
    // Secret keys go to the secret store instead of the settings file; every
    // write is flushed at once and keeps the settings file private to the user.
    static QVariant settingValue(const QString &key, const QVariant &defaultValue = QVariant());
    static void storeSetting(const QString &key, const QVariant &value);
    // Several values in one flush of the file (start-up writes a handful).
    static void storeSettings(const QVariantMap &values);
    static void removeSetting(const QString &key);
    static bool containsSetting(const QString &key);
    static bool isSecretKey(const QString &key);
    static QString settingsFilePath();

    // --- settings access ---
    Q_INVOKABLE int getIntFromSettings(const QString &key, int defaultValue = 0) const;
    Q_INVOKABLE QString getStringFromSettings(const QString &key, const QString &defaultValue = QString()) const;
    Q_INVOKABLE void setIntForSettings(const QString &key, int value);
    Q_INVOKABLE void setStringForSettings(const QString &key, const QString &value);
    Q_INVOKABLE QString colorNameFromColor(const QColor &color) const;

    // --- database files ---
    Q_INVOKABLE QString pathForActiveDatabaseFile() const;
    Q_INVOKABLE void selectDatabaseFile();
    Q_INVOKABLE void createDatabaseFile();
    Q_INVOKABLE void createDatabaseWithPath(const QString &path);
    Q_INVOKABLE void backupDatabase();
    Q_INVOKABLE void revealDatabaseFile();
    Q_INVOKABLE void revealBackupPath();

    // --- calendar filter list: the calendars of CalendarGateway::instance() ---
    Q_INVOKABLE QVariantList getListOfSystemCalendars() const;
    Q_INVOKABLE QVariantList calendarList(QObject *target = nullptr) const;
    Q_INVOKABLE void reloadSystemCalendarModel(QObject *target) const;
    Q_INVOKABLE void setDisplayCalendar(const QString &calendarIdentifier, bool enabled);
    // The handle is only kept and cleared; nothing reads it here.
    void setEventStore(void *eventStore);

    // --- theme presets ---
    Q_INVOKABLE void applyTheme(const QString &theme, bool applyNow = true);
    Q_INVOKABLE QString defaultThemeForEdition() const;
    // Applies the default preset once per settings store; true when it did.
    static bool applyDefaultThemeOnFirstStart();

    // The paired devices of the local-network sync: name and the shown
    // time of the last exchange (empty before the first).
    Q_INVOKABLE QVariantList pairedSyncDevices() const;

    // --- protection-level passwords ---
    Q_INVOKABLE void setPasswordForLevel(const QString &password, int level);
    Q_INVOKABLE bool authenticatePasswordForLevel(const QString &password, int level) const;
    // Whether some password opens the level: one of its own, of a level
    // above it or the Universal one. Level 0 and below need none.
    Q_INVOKABLE bool levelCanBeUnlocked(int level) const;

public slots:
    void defaultDisplaySettingsChanged();
    void defaultInspectorSettingsChanged();
    void defaultTaskListSettingsChanged();
    void defaultReviewSettingsChanged();
    void defaultCalSidebarSettingsChanged();
    void defaultNetworkSettingsChanged();
    void defaultWiFiSettingsChanged();
    void defaultIconSettingsChanged();
    void defaultQuickAddSettingsChanged();
    void defaultNotificationSettingsChanged();
    void defaultDropFrameSettingsChanged();
    void defaultDatabaseChanged();
    void defaultReloadPrivateSyncConnectionRequested(int mergeType);
    void defaultResetSyncWithPartnerRequested(const QString &syncPartnerUID);
    void defaultFullPushSyncWithCloudRequested();
    void defaultSyncWithCloudRequested();
    void updateAppLanguageSelection(int language);
    void hidePreferences();
    void printNow(int printLayout, int fontSize, int noteSize, bool noteBlack);

    // Each arms a 1 ms timer so the document's call returns before the
    // modal dialog of its underscore twin starts a nested event loop.
    void defaultVacuumDatabaseRequested();
    void defaultResetAllTablesRequested();
    void defaultResetAllTablesAndCreateTourRequested();
    void _defaultVacuumDatabaseRequested();
    void _defaultResetAllTablesRequested();
    void _defaultResetAllTablesAndCreateTourRequested();

signals:
    void languageSettingsChanged();
    void reviewSettingsChanged();
    void calSidebarSettingsChanged();
    void iconSettingsChanged();
    void notificationSettingsChanged();
    void quickAddSettingsChanged();
    void dropFrameSettingsChanged();
    void databasePreferencesChanged();
    void networkSettingsChanged();
    void wifiSettingsChanged();
    void displaySettingsChanged();
    void taskListSettingsChanged();
    void inspectorSettingsChanged();
    void hidePreferencesRequested();
    void cleanUpDatabaseRequested();
    void resetAllTablesRequested();
    void runTourRequested();
    void resetSyncWithPartnerRequested(const QString &syncPartnerUID);
    void pairedSyncDevicesChanged();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void fullPushSyncWithCloudRequested();
    void syncNowWithCloudRequested();
    void printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack);

private:
    bool confirm(const QString &title, const QString &informativeText, const QString &confirmButton);
    void revealFolder(const QString &folder, const QString &missingText, const QString &missingInformativeText);
    QVariantList systemCalendarsFor(QObject *owner) const;

    void *m_eventStore = nullptr;
};
