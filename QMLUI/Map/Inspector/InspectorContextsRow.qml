import QtQuick 2.10
import ".."

// The task inspector's contexts row: the task's context pills, which the
// controller places, and the button that opens the context list in place
// or, in pop-up mode, asks the host for its context picker.
Item {
    id: extInspectorContext
    objectName: "extInspectorContext"
    // The inspector whose task, style and pickers the row takes.
    property Item inspector: null
    // The Flickable of the inspector's rows.
    property Item scrollView: null
    property bool inPlacePickerVisible: false
    anchors.left: parent.left
    anchors.right: parent.right
    height: inspector.labelLineHeight
            + (inPlacePickerVisible ? 220 * inspector.pixelScaleFactor
               : inspector.contextPillCount > 0 ? 18 * inspector.pixelScaleFactor : 0)

    function requestPicker() {
        QtHandler.endEdit(true)
        if (inspector.itemIsReadOnly)
            return
        if (!inspector.useInPlacePickers) {
            inspector.showContextPicker(extInspectorContextDefaultPicker.contextType)
            return
        }
        inspector.trace("TOGGLE CONTEXT PICKER")
        if (!inPlacePickerVisible)
            extInspectorContextInPlacePickerSelector.resetFilterAndReload()
        inPlacePickerVisible = !inPlacePickerVisible
        scrollView.autoScrollToTop(extInspectorContext)
    }

    function load() {
        inspector.showsValue(extInspectorContextLabel, inspector.contextPillCount > 0)
        extInspectorContextLabel.text = qsTr("Context")
        inspector.closeWhenReadOnly(extInspectorContext)
        if (extInspectorContextInPlacePicker.visible)
            extInspectorContextInPlacePickerSelector.reloadContextListForCurrentFilter()
    }

    Rectangle {
        anchors.fill: parent
        color: inspector.labelLineBackgroundColor
    }
    Rectangle {
        id: extInspectorContextLabelFrame
        objectName: "extInspectorContextLabelFrame"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: inspector.labelLineHeight
        color: "transparent"

        InspectorThemedRowIcon { inspector: extInspectorContext.inspector; baseName: "kdContext" }
        InspectorRowLabel {
            id: extInspectorContextLabel
            inspector: extInspectorContext.inspector
            objectName: "extInspectorContextLabel"
            anchors.verticalCenter: parent.verticalCenter
        }
        MapExtInspectorInlineMouseArea {
            objectName: "extInspectorContextLabelLineMouseArea"
            anchors.fill: parent
            pixelScaleFactor: inspector.pixelScaleFactor
            onTriggered: {
                if (!inspector.itemIsReadOnly)
                    extInspectorContextDefaultPicker.mouseArea.clicked(mouse)
            }
            onSwipedRight: inspector._requestSlideOut()
        }
        MapExtInspectorContextPicker {
            id: extInspectorContextDefaultPicker
            objectName: "extInspectorContextDefaultPicker"
            anchors.right: parent.right
            anchors.rightMargin: 8 * inspector.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: inspector.pickerButtonSize
            height: inspector.pickerButtonSize
            font: inspector.pickerButtonFont
            radius: inspector.pickerButtonRadius
            contextType: ""
            showPickerAsPopover: false
            visible: !inspector.itemIsReadOnly
            onPickerRequested: extInspectorContext.requestPicker()
        }
        PickerTriangle {
            objectName: "extInspectorContextTriangle"
            pixelScaleFactor: inspector.pixelScaleFactor
            anchors.horizontalCenter: extInspectorContextDefaultPicker.horizontalCenter
            anchors.top: extInspectorContextDefaultPicker.bottom
            anchors.topMargin: -2 * inspector.pixelScaleFactor
            strokeColor: inspector.divisionLineColor
            fillColor: inspector.divisionLineColor
            visible: extInspectorContext.inPlacePickerVisible
            // Its first hiding, while it is made, is no change.
            property bool _made: false
            Component.onCompleted: _made = true
            onVisibleChanged: {
                if (!_made)
                    return
                inspector.trace("extInspectorContext PickerTriangle onVisibleChanged")
                requestPaint()
            }
        }
    }
    ChipRow {
        id: extInspectorContextPillRect
        objectName: "extInspectorContextPillRect"
        // The chips the controller puts here read these.
        property real pixelScaleFactor: inspector.pixelScaleFactor
        anchors.top: extInspectorContextLabelFrame.bottom
        anchors.topMargin: -4 * inspector.pixelScaleFactor
        anchors.left: parent.left
        anchors.leftMargin: 44 * inspector.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 8 * inspector.pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * inspector.pixelScaleFactor
        height: 16 * inspector.pixelScaleFactor
        spacing: 4 * inspector.pixelScaleFactor
        visible: inspector.contextPillCount > 0 && !extInspectorContext.inPlacePickerVisible
    }
    Item {
        id: extInspectorContextInPlacePicker
        objectName: "extInspectorContextInPlacePicker"
        anchors.top: extInspectorContextPillRect.visible ? extInspectorContextPillRect.bottom
                                                        : extInspectorContextLabelFrame.bottom
        anchors.topMargin: -1 * inspector.pixelScaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        visible: extInspectorContext.inPlacePickerVisible

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.leftMargin: 38 * inspector.pixelScaleFactor
            anchors.right: parent.right
            height: 1
            color: inspector.divisionLineColor
        }
        PickerContextInline {
            id: extInspectorContextInPlacePickerSelector
            objectName: "extInspectorContextInPlacePickerSelector"
            anchors.top: parent.top
            anchors.topMargin: 1
            anchors.left: parent.left
            anchors.leftMargin: 38 * inspector.pixelScaleFactor
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            pixelScaleFactor: inspector.pixelScaleFactor
            _globalFontRenderType: inspector._globalFontRenderType
            darkBackgroundUIStyle: inspector.inspectorDarkUIStyle
            labelFontSize: inspector.labelFontSize
        }
    }
}
