import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0
import "Widgets"

// The background colour popover: the colour grid under a navigation bar.
// It decides nothing: the grid's signals go up unchanged, and Done only
// hides it.
PopOver4Picker {
    id: pickerForColorCode

    pixelScaleFactor: qtPixelScaleFactor
    property string colorCode: ""
    // The grid's footer height follows this, as in the appearance picker.
    property bool runsOnDesktop: kdPlatformOS !== "android" && kdPlatformOS !== "ios"

    showNavigationBar: true
    navigationBarTitle: qsTr("Background Color")
    showDoneButton: true

    signal autohidePicker()
    signal colorSelected(color selectedColor)

    onDoneButtonClicked: visible = false

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: pickerForColorCode.navigationBarHeight_
        color: "transparent"

        PickerColorCodeSelectionGrid {
            id: pickerColorCodeSelectionGrid_
            objectName: "pickerColorCodeSelectionGrid_"
            anchors.fill: parent
            pixelScaleFactor: pickerForColorCode.pixelScaleFactor
            colorCode: pickerForColorCode.colorCode
            onAutohidePicker: pickerForColorCode.autohidePicker()
            onColorSelected: pickerForColorCode.colorSelected(selectedColor)
        }
    }
}
