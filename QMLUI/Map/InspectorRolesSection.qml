import QtQuick 2.10

// A project's contexts in four roles, each role a letter its links carry:
// a label line with one button a role, one preview line of chips for each
// role that has any, and in their place the in-place list of one role at
// a time. The controller fills the chip rows and sets the list by their
// names, made of the two prefixes; the inspector's loading step hands the
// translated texts to fill().
Item {
    id: section

    // The inspector whose scale, colours and fonts the part takes.
    property Item inspector: null
    property Item scrollView: null

    // The letters of the roles in their order, and each role's chip count.
    property var roles: ["", "", "", ""]
    property var counts: [0, 0, 0, 0]
    // Names of the parts: "<namePrefix>_O_Picker", "<namePrefix>Label" ...;
    // the chip rows and the list, which the controller reaches,
    // "<controllerPrefix>_O_PillRect" and "<controllerPrefix>InPlacePickerSelector".
    property string namePrefix: ""
    property string controllerPrefix: ""
    property string iconName: ""

    property int raciLines: 0
    property bool inPlacePickerVisible: false
    property int inPlacePickerActive: 0

    readonly property string selectorName: controllerPrefix + "InPlacePickerSelector"
    readonly property real _s: inspector.pixelScaleFactor

    height: inspector.labelLineHeight
            + (inPlacePickerVisible ? 220 * _s : raciLines > 0 ? (4 + 16 * raciLines) * _s : 0)

    function serve(role) {
        QtHandler.resetContextModelForSelector(selectorName, roles[role], "", false)
    }

    // The button of the role shown closes the list; another one turns it
    // to its role and opens it.
    function roleSteps(role) {
        QtHandler.endEdit(true)
        if (!inspector.useInPlacePickers)
            return
        inspector.trace("TOGGLE RACI " + roles[role] + " PICKER")
        if (inspector.toggleInPlacePicker(section, role))
            serve(role)
    }

    // The label line always opens the first role and ends no edit; without
    // in-place lists it is the first role's button.
    function labelTriggered() {
        if (!inspector.useInPlacePickers) {
            roleSteps(0)
            return
        }
        inPlacePickerVisible = !inPlacePickerVisible
        if (inPlacePickerVisible)
            inPlacePickerActive = 0
        scrollView.autoScrollToTop(section)
        if (inPlacePickerVisible)
            serve(0)
    }

    // The lines of the roles with chips stack in role order; a role
    // without keeps its line's text and margin, hidden. An open list is
    // served afresh for the project now shown.
    function fill(title, texts) {
        var lines = [line0, line1, line2, line3]
        var labels = [label0, label1, label2, label3]
        var top = 0
        raciLines = counts.filter(function(count) { return count > 0 }).length
        titleLabel.color = raciLines > 0 ? inspector.activatedTextColor : inspector.deactivatedTextColor
        titleLabel.text = title
        for (var i = 0; i < 4; ++i) {
            if (counts[i] <= 0)
                continue
            lines[i].anchors.topMargin = top
            labels[i].text = texts[i]
            top += 16 * _s
        }
        if (inPlacePickerVisible)
            serve(inPlacePickerActive)
    }

    Rectangle {
        anchors.fill: parent
        color: section.inspector.labelLineBackgroundColor
    }

    Rectangle {
        id: labelFrame
        objectName: section.namePrefix + "LabelFrame"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: section.inspector.labelLineHeight
        color: "transparent"

        InspectorThemedRowIcon { inspector: section.inspector; baseName: section.iconName }
        InspectorRowLabel {
            id: titleLabel
            inspector: section.inspector
            objectName: section.namePrefix + "Label"
            anchors.rightMargin: 8 * section._s
            elide: Text.ElideNone
        }
        MouseArea {
            objectName: section.namePrefix + "LabelMouseArea"
            anchors.fill: parent
            onClicked: section.labelTriggered()
        }
        InspectorRoleButton {
            id: button0
            inspector: section.inspector
            rolesRow: section
            scrollView: section.scrollView
            objectName: section.namePrefix + "_" + section.roles[0] + "_Picker"
            role: 0
            anchors.right: button1.left
            anchors.rightMargin: 2 * section._s
            visible: true
            displayForItemModelIndex: false
            itemModelIndex: null
            projectUID: section.inspector.projectUID
        }
        InspectorRoleButton {
            id: button1
            inspector: section.inspector
            rolesRow: section
            scrollView: section.scrollView
            objectName: section.namePrefix + "_" + section.roles[1] + "_Picker"
            role: 1
            anchors.right: button2.left
            anchors.rightMargin: 2 * section._s
            visible: true
            displayForItemModelIndex: false
            itemModelIndex: null
            projectUID: section.inspector.projectUID
        }
        InspectorRoleButton {
            id: button2
            inspector: section.inspector
            rolesRow: section
            scrollView: section.scrollView
            objectName: section.namePrefix + "_" + section.roles[2] + "_Picker"
            role: 2
            anchors.right: button3.left
            anchors.rightMargin: 2 * section._s
            visible: true
            displayForItemModelIndex: false
            itemModelIndex: null
            projectUID: section.inspector.projectUID
        }
        InspectorRoleButton {
            id: button3
            inspector: section.inspector
            rolesRow: section
            scrollView: section.scrollView
            objectName: section.namePrefix + "_" + section.roles[3] + "_Picker"
            role: 3
            anchors.right: parent.right
            anchors.rightMargin: 8 * section._s
            visible: true
            displayForItemModelIndex: false
            itemModelIndex: null
            projectUID: section.inspector.projectUID
        }
        InspectorPickerMarker {
            inspector: section.inspector
            objectName: section.namePrefix + "Marker"
            anchors.horizontalCenter: [button0, button1, button2, button3][section.inPlacePickerActive].horizontalCenter
            anchors.top: button0.bottom
            visible: section.inPlacePickerVisible
            traceLine: section.namePrefix + " PickerTriangle onVisibleChanged"
        }
    }

    Item {
        id: previewFrame
        objectName: section.namePrefix + "PreviewFrame"
        anchors.top: labelFrame.bottom
        anchors.topMargin: -4 * section._s
        anchors.left: parent.left
        anchors.leftMargin: 44 * section._s
        anchors.right: parent.right
        anchors.rightMargin: 8 * section._s
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * section._s
        visible: section.raciLines > 0 && !section.inPlacePickerVisible

        // The first role's line always lies at the top.
        InspectorRoleLine {
            id: line0
            inspector: section.inspector
            objectName: section.namePrefix + "_" + section.roles[0] + "_PreviewLine"
            visible: section.counts[0] > 0
            InspectorDetailsLine { id: label0; inspector: section.inspector; objectName: section.namePrefix + "_" + section.roles[0] + "_PreviewLabel" }
            InspectorRolePills {
                inspector: section.inspector
                objectName: section.controllerPrefix + "_" + section.roles[0] + "_PillRect"
                anchors.topMargin: 1 * section._s
                height: 15 * section._s
                clip: true
            }
        }
        InspectorRoleLine {
            id: line1
            inspector: section.inspector
            objectName: section.namePrefix + "_" + section.roles[1] + "_PreviewLine"
            visible: section.counts[1] > 0
            InspectorDetailsLine { id: label1; inspector: section.inspector; objectName: section.namePrefix + "_" + section.roles[1] + "_PreviewLabel" }
            InspectorRolePills {
                inspector: section.inspector
                objectName: section.controllerPrefix + "_" + section.roles[1] + "_PillRect"
                anchors.topMargin: 1 * section._s
                height: 15 * section._s
                clip: true
            }
        }
        InspectorRoleLine {
            id: line2
            inspector: section.inspector
            objectName: section.namePrefix + "_" + section.roles[2] + "_PreviewLine"
            visible: section.counts[2] > 0
            InspectorDetailsLine { id: label2; inspector: section.inspector; objectName: section.namePrefix + "_" + section.roles[2] + "_PreviewLabel" }
            InspectorRolePills {
                inspector: section.inspector
                objectName: section.controllerPrefix + "_" + section.roles[2] + "_PillRect"
                anchors.topMargin: 1 * section._s
                height: 15 * section._s
                clip: true
            }
        }
        InspectorRoleLine {
            id: line3
            inspector: section.inspector
            objectName: section.namePrefix + "_" + section.roles[3] + "_PreviewLine"
            visible: section.counts[3] > 0
            InspectorDetailsLine { id: label3; inspector: section.inspector; objectName: section.namePrefix + "_" + section.roles[3] + "_PreviewLabel" }
            InspectorRolePills {
                inspector: section.inspector
                objectName: section.controllerPrefix + "_" + section.roles[3] + "_PillRect"
                anchors.topMargin: 1 * section._s
                height: 15 * section._s
                clip: true
            }
        }
    }

    InspectorPickerArea {
        inspector: section.inspector
        objectName: section.namePrefix + "InPlacePicker"
        anchors.top: previewFrame.visible ? previewFrame.bottom : labelFrame.bottom
        visible: section.inPlacePickerVisible

        PickerContextInline {
            objectName: section.selectorName
            anchors.fill: parent
            anchors.topMargin: 1
            anchors.leftMargin: 38 * section._s
            contextType: section.roles[section.inPlacePickerActive] || ""
            projectUID: section.inspector.projectUID
            pixelScaleFactor: section._s
            _globalFontRenderType: section.inspector._globalFontRenderType
            darkBackgroundUIStyle: section.inspector.inspectorDarkUIStyle
            labelFontSize: section.inspector.labelFontSize
        }
    }
}
