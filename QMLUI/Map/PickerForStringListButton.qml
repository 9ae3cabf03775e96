import QtQuick 2.10

// A row of the text, font size and font family lists.
PickerListRowButton {
    id: pickerForStringListButton
    traceName_: "pickerForStringListButton"
}
