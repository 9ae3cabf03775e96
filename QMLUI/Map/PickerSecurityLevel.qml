import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The protection level of the selected task, one of six rows: "Set" sends
// the chosen row, "Remove" level 0; the picker stays open.
//
// Not built yet: the tumbler and the two buttons; the chosen row is
// levelIndex, and the frame shows its label.
PopOver4Picker {
    id: pickerSecurityLevel
    objectName: "pickerSecurityLevel_"

    property int levelIndex: 0
    readonly property var levelLabels: [qsTr("L0: Unclassified"), qsTr("L1: Controlled Unclassified"),
                                        qsTr("L2: Restricted"), qsTr("L3: Confidential"), qsTr("L4: Secret"),
                                        qsTr("L5: Top Secret")]

    function loadProtectionLevel(level) {
        console.debug("PickerSecurityLevel loadProtectionLevel: " + level)
        levelIndex = Math.max(0, Math.min(levelLabels.length - 1, level))
    }

    function setPressed() {
        QtHandler.selectedItemProtectionLevelChanged(levelIndex)
    }

    function removePressed() {
        QtHandler.selectedItemProtectionLevelChanged(0)
    }

    Text {
        objectName: "pickerSecurityLevelValue_"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: levelLabels[levelIndex]
        font: KDTheme.lightFont(16 * pixelScaleFactor)
        renderType: fontRenderType
    }
}
