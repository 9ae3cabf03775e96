import QtQuick 2.10
import "Settings"

// How one view style lays its nodes out when a list is loaded in it: the
// node size, the frame, the text colour on a transparent frame and the
// colour marker, each stored the moment it is picked. The text colour is
// offered only for the transparent frame. The state of the header is not
// stored; a collapsed section reads none of its keys.
Column {
    id: pickerUIStyleLoadStyleSection

    // The appearance picker whose scale, colours and spacing the section takes.
    property Item picker: null
    property alias label: header_.label
    property alias collapsed: header_.isCollapsed
    property alias headerName: header_.objectName
    property alias borderPickerName: borderPicker_.objectName
    property string nodeLabel: qsTr("Node")
    property string borderLabel: qsTr("Frame")
    // The node size, frame, text colour and marker keys, and the value each
    // reads where it is absent.
    property var keys: ["", "", "", ""]
    property var defaults: [0, 0, 1, 1]
    readonly property bool expanded: !header_.isCollapsed

    width: parent ? parent.width : 0

    SettingsOptionSectionHeader {
        id: header_
        pixelScaleFactor: pickerUIStyleLoadStyleSection.picker.pixelScaleFactor
        enableCollapseMode: true
    }
    PickerUIStyleLine {
        picker: pickerUIStyleLoadStyleSection.picker
        visible: pickerUIStyleLoadStyleSection.picker.enableSectionSpacer && pickerUIStyleLoadStyleSection.expanded
    }
    PickerUIStyleChoiceRow {
        objectName: "nodeRow"
        picker: pickerUIStyleLoadStyleSection.picker
        visible: pickerUIStyleLoadStyleSection.expanded
        label: pickerUIStyleLoadStyleSection.nodeLabel
        key: pickerUIStyleLoadStyleSection.keys[0]
        defaultValue: pickerUIStyleLoadStyleSection.defaults[0]
        // No segment stores 1.
        storedValues: [-2, -1, 0, 2, 3, 4]
        lines: 2

        MapExtInspectorInlinePicker6Elements {
            anchors.fill: parent
            lineHeight: pickerUIStyleLoadStyleSection.picker.labelLineHeight
            pixelScaleFactor: pickerUIStyleLoadStyleSection.picker.pixelScaleFactor
            segment0Title: qsTr("Remember")
            segment1Title: qsTr("Single Line")
            segment2Title: qsTr("Compact")
            segment3Title: qsTr("2 Lines")
            segment4Title: qsTr("3 Lines")
            segment5Title: qsTr("4 Lines")
        }
    }
    PickerUIStyleLine {
        picker: pickerUIStyleLoadStyleSection.picker
        inset: pickerUIStyleLoadStyleSection.picker.inlineSeparatorInset
        visible: pickerUIStyleLoadStyleSection.expanded
    }
    PickerUIStyleChoiceRow {
        id: borderRow_
        objectName: "borderRow"
        picker: pickerUIStyleLoadStyleSection.picker
        visible: pickerUIStyleLoadStyleSection.expanded
        label: pickerUIStyleLoadStyleSection.borderLabel
        key: pickerUIStyleLoadStyleSection.keys[1]
        defaultValue: pickerUIStyleLoadStyleSection.defaults[1]

        MapExtInspectorInlinePicker3Elements {
            id: borderPicker_
            anchors.fill: parent
            pixelScaleFactor: pickerUIStyleLoadStyleSection.picker.pixelScaleFactor
            segment0Title: qsTr("Rounded")
            segment1Title: qsTr("Transparent")
            segment2Title: qsTr("Square")
        }
    }
    PickerUIStyleChoiceRow {
        objectName: "textRow"
        picker: pickerUIStyleLoadStyleSection.picker
        visible: pickerUIStyleLoadStyleSection.expanded && borderRow_.segmentSelected === 1
        label: qsTr("Text")
        key: pickerUIStyleLoadStyleSection.keys[2]
        defaultValue: pickerUIStyleLoadStyleSection.defaults[2]

        MapExtInspectorInlinePicker2Elements {
            anchors.fill: parent
            pixelScaleFactor: pickerUIStyleLoadStyleSection.picker.pixelScaleFactor
            segment0Title: qsTr("Light")
            segment1Title: qsTr("Dark")
        }
    }
    PickerUIStyleLine {
        picker: pickerUIStyleLoadStyleSection.picker
        inset: pickerUIStyleLoadStyleSection.picker.inlineSeparatorInset
        visible: pickerUIStyleLoadStyleSection.expanded
    }
    PickerUIStyleChoiceRow {
        objectName: "markerRow"
        picker: pickerUIStyleLoadStyleSection.picker
        visible: pickerUIStyleLoadStyleSection.expanded
        label: qsTr("Marker")
        key: pickerUIStyleLoadStyleSection.keys[3]
        defaultValue: pickerUIStyleLoadStyleSection.defaults[3]

        MapExtInspectorInlinePicker2Elements {
            anchors.fill: parent
            pixelScaleFactor: pickerUIStyleLoadStyleSection.picker.pixelScaleFactor
            segment0Title: qsTr("Background")
            segment1Title: qsTr("Line")
        }
    }
    PickerUIStyleLine {
        picker: pickerUIStyleLoadStyleSection.picker
        visible: pickerUIStyleLoadStyleSection.expanded
    }
    PickerUIStyleSpacer { picker: pickerUIStyleLoadStyleSection.picker }
}
