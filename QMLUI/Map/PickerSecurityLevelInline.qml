import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0
import "Widgets"

// The protection levels on a tumbler with a Remove and Set bar. Set writes
// the row shown, Remove level 0; both go straight to the controller, so a
// host only loads the task's level before showing it and closes afterwards.
Rectangle {
    id: control

    property real pixelScaleFactor: qtPixelScaleFactor
    property bool showInlineButtons: true
    property bool insetContent: true
    property int protectionLevel: 0
    property bool darkBackgroundUIStyle: false
    property int labelFontSize: kdPlatformOS === "ios" ? pixelScaleFactor * 13
                              : kdPlatformOS === "android" || kdPlatformOS === "winrt" ? pixelScaleFactor * 17
                              : kdPlatformOS === "windows" ? pixelScaleFactor * 12
                              : pixelScaleFactor * 13
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property color styleColor: darkBackgroundUIStyle ? "#888888" : "#444444"
    property color labelColor: darkBackgroundUIStyle ? "white" : "black"
    property color activatedTextColor: darkBackgroundUIStyle ? "white" : "black"
    property color markerActiveColor: "#4d9ade"

    signal setButtonPressed()
    signal clearButtonPressed()

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor
    color: "transparent"

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // A level the tumbler has no row for (a stored 99, say) shows the
    // first row, so Set never sends a row nobody saw.
    function loadProtectionLevel(_protectionLevel) {
        trace("SECURITY loadProtectionLevel(_protectionLevel) " + _protectionLevel)
        protectionLevel = _protectionLevel
        var hasRow = _protectionLevel >= 0 && _protectionLevel < securityModel.count
        securityTumblerColumn.currentIndex = hasRow ? _protectionLevel : 0
    }

    function setSecurityFromPicker() {
        var level = securityTumblerColumn.currentIndex
        trace("setSecurityFromPicker: " + level)
        QtHandler.selectedItemProtectionLevelChanged(level)
    }

    function clearSecurity() {
        trace("clearSecurity")
        QtHandler.selectedItemProtectionLevelChanged(0)
    }

    // Rows fade with their distance from the current one.
    function rowOpacity(displacement) {
        return Math.max(0.2, 1 - 0.64 * displacement)
    }

    ListModel {
        id: securityModel
        Component.onCompleted: {
            [qsTr("L0: Unclassified"), qsTr("L1: Controlled Unclassified"), qsTr("L2: Restricted"),
             qsTr("L3: Confidential"), qsTr("L4: Secret"), qsTr("L5: Top Secret")].forEach(function(label) {
                append({ label: label })
            })
        }
    }

    Item {
        id: securityPickerTumbler
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: control.insetContent ? 38 * control.pixelScaleFactor : 0
        height: 172 * control.pixelScaleFactor

        Tumbler {
            id: securityTumblerColumn
            objectName: "securityTumblerColumn"
            anchors.fill: parent
            model: securityModel

            delegate: Text {
                objectName: "securityRow" + index
                property real displacement: Math.abs(Tumbler.displacement)
                text: modelData
                font: control.labelFont
                color: control.labelColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: control.rowOpacity(displacement)

                MouseArea {
                    anchors.fill: parent
                    onClicked: securityTumblerColumn.currentIndex = index
                }
            }
        }
    }

    Item {
        objectName: "securityButtonBar"
        anchors.left: securityPickerTumbler.left
        anchors.right: securityPickerTumbler.right
        anchors.top: securityPickerTumbler.bottom
        anchors.bottom: parent.bottom
        visible: control.showInlineButtons

        Rectangle {
            objectName: "securityButtonBarLine"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1
            color: control.styleColor
        }

        PickerBarButton {
            objectName: "securityRemoveButton"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            pixelScaleFactor: control.pixelScaleFactor
            font: control.labelFont
            label: qsTr("Remove")
            labelColor: control.activatedTextColor
            onClicked: {
                control.clearSecurity()
                control.clearButtonPressed()
            }
        }

        PickerBarButton {
            objectName: "securitySetButton"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            pixelScaleFactor: control.pixelScaleFactor
            font: control.labelFont
            label: qsTr("Set")
            labelColor: control.markerActiveColor
            onClicked: {
                control.setSecurityFromPicker()
                control.setButtonPressed()
            }
        }
    }
}
