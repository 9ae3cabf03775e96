import QtQuick 2.10

// One masked password entry of the Security panel, captioned by the panel.
// text is what the field holds at this moment, typed so far without Return
// or a change of focus; assigning it replaces the field's content. Nothing
// is stored from here: the panel reads the entries when it saves.
SettingsOptionTextFieldRow {
    id: settingsMenuOption

    property alias text: settingsMenuOption.editText

    hidesText: true
}
