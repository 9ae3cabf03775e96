import QtQuick 2.10
import ".."

// A row of one text field: the template reads its key (default "") into
// the field whenever the field shows, and stores an edit that ends with a
// changed text as typed, then notifies and reads it back. A hidden field
// (a password) is masked by platform: on the phones its characters show
// while they are typed.
SettingsOptionRow {
    id: settingsMenuOption

    property bool hidesText: false
    property alias field: settingsInlineTextInput
    // What the field holds while it is being typed into.
    property alias editText: settingsInlineTextInput.editText

    variant: SettingsOptionRow.TextField
    settingsDefault: ""

    MapExtInspectorInlineTextInput {
        id: settingsInlineTextInput
        objectName: "settingsInlineTextInput"
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        echoMode: !settingsMenuOption.hidesText ? TextInput.Normal
                  : kdPlatformOS === "ios" || kdPlatformOS === "android" ? TextInput.PasswordEchoOnEdit
                  : TextInput.Password
    }
}
