import QtQuick 2.10
import ".."

// The Storage section: the database in use, its backups, clean-up and
// reset. The rows call the preferences object themselves; the panel only
// refreshes a line after the row beside it changed what the line shows.
// Creating and selecting a file is offered where the desktop's file
// dialogs are the program's own.
SettingsPanelFrame {
    id: settingsMenuGeneral

    SettingsOptionSectionHeader {
        label: qsTr("Database")
    }
    SettingsOptionStorageDatabase {
        visible: kdPlatformOS === "osx" || kdPlatformOS === "windows"
        onActionFinished: currentDatabaseLocation.reload()
    }
    SettingsOptionStorageDatabaseLocation {
        id: currentDatabaseLocation
    }

    SettingsOptionSectionHeader {
        label: qsTr("Backup and Reorg")
    }
    SettingsOptionStorageVacuumDatabase {
    }
    SettingsOptionStorageBackup {
        onActionFinished: lastBackupInfo.reload()
    }
    SettingsOptionStorageLastBackup {
        id: lastBackupInfo
    }

    SettingsOptionSectionHeader {
        label: qsTr("Reset Database")
    }
    SettingsOptionStorageResetDatabase {
    }
    SettingsOptionStorageResetAndCreateTour {
    }
}
