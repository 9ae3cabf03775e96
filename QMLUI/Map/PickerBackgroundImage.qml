import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0

// The wallpaper popover: the wallpaper grid under a navigation bar. It
// decides nothing: the grid's signals go up unchanged, the host stores a
// pick and hides it, and Done only hides it.
PopOver4Picker {
    id: pickerForUIStyle

    pixelScaleFactor: qtPixelScaleFactor
    property string selectedStyle: ""
    property bool enabled: true
    // The grid's footer height follows this, as in the appearance picker.
    property bool runsOnDesktop: kdPlatformOS !== "android" && kdPlatformOS !== "ios"

    showNavigationBar: true
    navigationBarTitle: qsTr("Background Image")
    showDoneButton: true

    signal autohidePicker()
    signal imageSelected(string selectedImageStyle)

    function centerOnSelection() {
        pickerForUIStyleImageSelectionGrid_.centerOnSelection()
    }

    onDoneButtonClicked: visible = false

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: pickerForUIStyle.navigationBarHeight_
        color: "transparent"

        PickerBackgroundImageSelectionGrid {
            id: pickerForUIStyleImageSelectionGrid_
            objectName: "pickerForUIStyleImageSelectionGrid_"
            anchors.fill: parent
            pixelScaleFactor: pickerForUIStyle.pixelScaleFactor
            selectedStyle: pickerForUIStyle.selectedStyle
            onAutohidePicker: pickerForUIStyle.autohidePicker()
            onImageSelected: pickerForUIStyle.imageSelected(selectedImageStyle)
        }
    }
}
