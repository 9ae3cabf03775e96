import QtQuick 2.10

// The round blue frame of a row's picker button.
Rectangle {
    // The inspector whose scale, colours and fonts the part takes.
    property Item inspector: null

    anchors.verticalCenter: parent.verticalCenter
    width: inspector.pickerButtonSize
    height: inspector.pickerButtonSize
    radius: inspector.pickerButtonRadius
    color: "#4d9adf"
}
