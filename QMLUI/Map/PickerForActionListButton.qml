import QtQuick 2.10

// A text row of the action lists.
PickerListRowButton {
    id: pickerForActionListButton
    traceName_: "pickerForActionListButton"
}
