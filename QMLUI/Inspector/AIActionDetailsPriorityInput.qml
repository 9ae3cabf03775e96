import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "../imports/KDComponents.2"
import "../Map"

// Nine priority buttons for the values 0 to 8. A click only reports the
// value; the host stores it and sets itemPriority again.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int itemPriority: 0
    property bool isEditable: false
    property bool darkBackgroundStyle: false
    // The hosting document tells whether it runs on the desktop.
    property int pickerButtonSize: (kdPlatformOS === "winrt" ? 28
                                    : typeof runsOnDesktop !== "undefined" && runsOnDesktop ? 20 : 32) * pixelScaleFactor
    property int pickerButtonRadius: typeof QtHandler !== "undefined" && QtHandler ? QtHandler.pickerButtonRadius() : 0

    signal triggered(int newPriority)

    Row {
        objectName: "priorityButtonRow"
        anchors.centerIn: parent
        height: maincomponent.pickerButtonSize
        spacing: 4 * maincomponent.pixelScaleFactor

        Repeater {
            model: 9

            KDPriorityButton {
                objectName: "priorityButton" + index
                width: maincomponent.pickerButtonSize
                height: maincomponent.pickerButtonSize
                radius: maincomponent.pickerButtonRadius
                pixelScaleFactor: maincomponent.pixelScaleFactor
                darkBackgroundStyle: maincomponent.darkBackgroundStyle
                priority: index
                selected: maincomponent.itemPriority === index
                onClicked: {
                    if (maincomponent.isEditable)
                        maincomponent.triggered(index)
                }
            }
        }
    }
}
