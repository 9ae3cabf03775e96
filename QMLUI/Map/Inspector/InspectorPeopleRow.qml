import QtQuick 2.10
import ".."

// The task inspector's people row: the task's responsibility roles, one
// preview line of context pills a role, which the controller fills. The
// role buttons open the in-place context picker on their role, or in
// pop-up mode ask the host for its context picker.
Item {
    id: extInspectorRACI
    objectName: "extInspectorRACI"
    // The inspector whose task, style and pickers the row takes.
    property Item inspector: null
    // The Flickable of the inspector's rows.
    property Item scrollView: null
    property int raciLines: 0
    property bool inPlacePickerVisible: false
    property int inPlacePickerActive: 0
    readonly property var roles: ["R", "A", "C", "I"]
    width: parent.width
    height: inspector.labelLineHeight
            + (inPlacePickerVisible ? 220 * inspector.pixelScaleFactor
               : raciLines > 0 ? (4 + 16 * raciLines) * inspector.pixelScaleFactor
               : 0)

    function serveRole(role) {
        if (visible && inPlacePickerActive === role)
            QtHandler.resetContextModelForSelector("extInspectorRACIInPlacePickerSelector", roles[role])
    }

    // A role button: the same one opens and closes the picker, another one
    // turns it to its role.
    function roleSteps(role) {
        QtHandler.endEdit(true)
        if (inspector.itemIsReadOnly)
            return
        if (!inspector.useInPlacePickers) {
            inspector.showContextPicker(roles[role])
            return
        }
        inspector.trace("TOGGLE RACI " + roles[role] + " PICKER")
        if (inPlacePickerActive === role) {
            inPlacePickerVisible = !inPlacePickerVisible
        } else {
            inPlacePickerActive = role
            inPlacePickerVisible = true
            scrollView.autoScrollToTop(extInspectorRACI)
        }
        serveRole(role)
    }

    // In pop-up mode the label line is the R button.
    function labelTriggered(mouse) {
        if (inspector.itemIsReadOnly)
            return
        if (inspector.useInPlacePickers) {
            inPlacePickerVisible = !inPlacePickerVisible
            if (inPlacePickerVisible)
                inPlacePickerActive = 0
            scrollView.autoScrollToTop(extInspectorRACI)
            serveRole(0)
        } else if (QtHandler.isAnyPickerVisible()) {
            QtHandler.closeAllPickers()
        } else {
            extInspectorRACI_R_Picker.mouseArea.clicked(mouse)
        }
    }

    function load() {
        var lines = [
            { present: inspector.raci_R_PillCount > 0, label: extInspectorRACI_R_PreviewLabel,
              text: qsTr("Responsible:") },
            { present: inspector.raci_A_PillCount > 0, label: extInspectorRACI_A_PreviewLabel,
              preview: extInspectorRACI_A_PreviewLine, text: qsTr("Accountable:") },
            { present: inspector.raci_C_PillCount > 0, label: extInspectorRACI_C_PreviewLabel,
              preview: extInspectorRACI_C_PreviewLine, text: qsTr("Consulted:") },
            { present: inspector.raci_I_PillCount > 0, label: extInspectorRACI_I_PreviewLabel,
              preview: extInspectorRACI_I_PreviewLine, text: qsTr("Informed:") }
        ]
        var count = lines.filter(function(line) { return line.present }).length
        raciLines = count
        inspector.showsValue(extInspectorRACILabel, count > 0)
        extInspectorRACILabel.text = qsTr("People")
        inspector.stackLines(lines, 16 * inspector.pixelScaleFactor)
        inspector.closeWhenReadOnly(extInspectorRACI)
        if (extInspectorRACIInPlacePicker.visible)
            QtHandler.resetContextModelForSelector("extInspectorRACIInPlacePickerSelector",
                                                   extInspectorRACIInPlacePickerSelector.contextType)
    }

    Rectangle {
        anchors.fill: parent
        color: inspector.labelLineBackgroundColor
    }

    Rectangle {
        id: extInspectorRACILabelFrame
        objectName: "extInspectorRACILabelFrame"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: inspector.labelLineHeight
        color: "transparent"

        InspectorRowIcon { inspector: extInspectorRACI.inspector; source: extInspectorRACI.inspector.rowIcon("raci", "raciWhite") }
        InspectorRowValueLabel { id: extInspectorRACILabel; inspector: extInspectorRACI.inspector; objectName: "extInspectorRACILabel" }
        MapExtInspectorInlineMouseArea {
            objectName: "extInspectorRACILabelMouseArea"
            anchors.fill: parent
            pixelScaleFactor: inspector.pixelScaleFactor
            onTriggered: extInspectorRACI.labelTriggered(mouse)
            onSwipedRight: inspector._requestSlideOut()
        }
        InspectorRoleButton {
            id: extInspectorRACI_R_Picker
            inspector: extInspectorRACI.inspector
            rolesRow: extInspectorRACI
            scrollView: extInspectorRACI.scrollView
            objectName: "extInspectorRACI_R_Picker"
            role: 0
            anchors.right: extInspectorRACI_A_Picker.left
            anchors.rightMargin: 2 * extInspectorRACI.inspector.pixelScaleFactor
        }
        InspectorRoleButton {
            id: extInspectorRACI_A_Picker
            inspector: extInspectorRACI.inspector
            rolesRow: extInspectorRACI
            scrollView: extInspectorRACI.scrollView
            objectName: "extInspectorRACI_A_Picker"
            role: 1
            anchors.right: extInspectorRACI_C_Picker.left
            anchors.rightMargin: 2 * extInspectorRACI.inspector.pixelScaleFactor
        }
        InspectorRoleButton {
            id: extInspectorRACI_C_Picker
            inspector: extInspectorRACI.inspector
            rolesRow: extInspectorRACI
            scrollView: extInspectorRACI.scrollView
            objectName: "extInspectorRACI_C_Picker"
            role: 2
            anchors.right: extInspectorRACI_I_Picker.left
            anchors.rightMargin: 2 * extInspectorRACI.inspector.pixelScaleFactor
        }
        InspectorRoleButton {
            id: extInspectorRACI_I_Picker
            inspector: extInspectorRACI.inspector
            rolesRow: extInspectorRACI
            scrollView: extInspectorRACI.scrollView
            objectName: "extInspectorRACI_I_Picker"
            role: 3
            anchors.right: parent.right
            anchors.rightMargin: 8 * extInspectorRACI.inspector.pixelScaleFactor
        }
        InspectorPickerMarker {
            inspector: extInspectorRACI.inspector
            objectName: "extInspectorRACIMarker"
            anchors.horizontalCenter: [extInspectorRACI_R_Picker, extInspectorRACI_A_Picker,
                                       extInspectorRACI_C_Picker, extInspectorRACI_I_Picker]
                                      [extInspectorRACI.inPlacePickerActive].horizontalCenter
            anchors.top: extInspectorRACI_R_Picker.bottom
            visible: extInspectorRACI.inPlacePickerVisible
            traceLine: "extInspectorRACI PickerTriangle onVisibleChanged"
        }
    }

    Item {
        id: extInspectorRACIPreviewFrame
        objectName: "extInspectorRACIPreviewFrame"
        anchors.top: extInspectorRACILabelFrame.bottom
        anchors.topMargin: -4 * inspector.pixelScaleFactor
        anchors.left: parent.left
        anchors.leftMargin: 44 * inspector.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 8 * inspector.pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * inspector.pixelScaleFactor
        visible: extInspectorRACI.raciLines > 0 && !extInspectorRACI.inPlacePickerVisible

        InspectorRoleLine {
            id: extInspectorRACI_R_PreviewLine
            inspector: extInspectorRACI.inspector
            objectName: "extInspectorRACI_R_PreviewLine"
            visible: extInspectorRACI.inspector.raci_R_PillCount > 0
            InspectorDetailsLine { id: extInspectorRACI_R_PreviewLabel; inspector: extInspectorRACI.inspector; objectName: "extInspectorRACI_R_PreviewLabel" }
            InspectorRolePills { inspector: extInspectorRACI.inspector; objectName: "extInspectorRACI_R_PillRect" }
        }
        InspectorRoleLine {
            id: extInspectorRACI_A_PreviewLine
            inspector: extInspectorRACI.inspector
            objectName: "extInspectorRACI_A_PreviewLine"
            visible: extInspectorRACI.inspector.raci_A_PillCount > 0
            InspectorDetailsLine { id: extInspectorRACI_A_PreviewLabel; inspector: extInspectorRACI.inspector; objectName: "extInspectorRACI_A_PreviewLabel" }
            InspectorRolePills { inspector: extInspectorRACI.inspector; objectName: "extInspectorRACI_A_PillRect" }
        }
        InspectorRoleLine {
            id: extInspectorRACI_C_PreviewLine
            inspector: extInspectorRACI.inspector
            objectName: "extInspectorRACI_C_PreviewLine"
            visible: extInspectorRACI.inspector.raci_C_PillCount > 0
            InspectorDetailsLine { id: extInspectorRACI_C_PreviewLabel; inspector: extInspectorRACI.inspector; objectName: "extInspectorRACI_C_PreviewLabel" }
            InspectorRolePills { inspector: extInspectorRACI.inspector; objectName: "extInspectorRACI_C_PillRect" }
        }
        InspectorRoleLine {
            id: extInspectorRACI_I_PreviewLine
            inspector: extInspectorRACI.inspector
            objectName: "extInspectorRACI_I_PreviewLine"
            visible: extInspectorRACI.inspector.raci_I_PillCount > 0
            InspectorDetailsLine { id: extInspectorRACI_I_PreviewLabel; inspector: extInspectorRACI.inspector; objectName: "extInspectorRACI_I_PreviewLabel" }
            InspectorRolePills { inspector: extInspectorRACI.inspector; objectName: "extInspectorRACI_I_PillRect" }
        }
    }

    InspectorPickerArea {
        id: extInspectorRACIInPlacePicker
        inspector: extInspectorRACI.inspector
        objectName: "extInspectorRACIInPlacePicker"
        anchors.top: extInspectorRACIPreviewFrame.visible ? extInspectorRACIPreviewFrame.bottom
                                                           : extInspectorRACILabelFrame.bottom
        visible: extInspectorRACI.inPlacePickerVisible

        PickerContextInline {
            id: extInspectorRACIInPlacePickerSelector
            objectName: "extInspectorRACIInPlacePickerSelector"
            anchors.fill: parent
            anchors.topMargin: 1
            anchors.leftMargin: 38 * inspector.pixelScaleFactor
            contextType: extInspectorRACI.roles[extInspectorRACI.inPlacePickerActive] || ""
            pixelScaleFactor: inspector.pixelScaleFactor
            _globalFontRenderType: inspector._globalFontRenderType
            darkBackgroundUIStyle: inspector.inspectorDarkUIStyle
            labelFontSize: inspector.labelFontSize
        }
    }
}
