import QtQuick 2.10
import ".."

// The task inspector's protection row: the task's protection level and
// the button that opens the level tumbler in place or, in pop-up mode, asks
// the host for its protection picker.
Item {
    id: extInspectorSecurity
    objectName: "extInspectorSecurity"
    // The inspector whose task, style and pickers the row takes.
    property Item inspector: null
    // The Flickable of the inspector's rows.
    property Item scrollView: null
    property bool inPlacePickerVisible: false
    anchors.left: parent.left
    anchors.right: parent.right
    height: inspector.labelLineHeight
            + (inPlacePickerVisible ? 220 * inspector.pixelScaleFactor : 0)
    focus: true

    // The button checks read-only itself: a label-line tap reaches it too.
    function buttonSteps() {
        QtHandler.endEdit(true)
        if (inspector.itemIsReadOnly)
            return
        if (!inspector.useInPlacePickers) {
            inspector.showProtectionPicker()
            return
        }
        inspector.trace("TOGGLE SECURITY TUMBLER")
        inPlacePickerVisible = !inPlacePickerVisible
        if (!inPlacePickerVisible)
            return
        extInspectorSecurityInPlacePickerTumbler.loadProtectionLevel(inspector.protectionLevel)
        scrollView.autoScrollToTop(extInspectorSecurity)
    }

    function load() {
        inspector.showsValue(extInspectorSecurityLabel, inspector.protectionLevel !== 0)
        extInspectorSecurityLabel.text = inspector.protectionLevelHR
        inspector.closeWhenReadOnly(extInspectorSecurity)
        if (inPlacePickerVisible)
            extInspectorSecurityInPlacePickerTumbler.loadProtectionLevel(inspector.protectionLevel)
    }

    Rectangle {
        anchors.fill: parent
        color: inspector.labelLineBackgroundColor
    }

    Item {
        id: extInspectorSecurityLabelFrame
        objectName: "extInspectorSecurityLabelFrame"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: inspector.labelLineHeight

        MapExtInspectorInlineMouseArea {
            objectName: "extInspectorSecurityInlineMouseArea"
            anchors.fill: parent
            pixelScaleFactor: inspector.pixelScaleFactor
            onTriggered: {
                if (!inspector.itemIsReadOnly)
                    extInspectorSecurity.buttonSteps()
            }
            onSwipedRight: inspector._requestSlideOut()
        }

        Image {
            objectName: "extInspectorSecurityIcon"
            anchors.left: parent.left
            anchors.leftMargin: 8 * inspector.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 24 * inspector.pixelScaleFactor
            height: width
            source: (inspector.inspectorDarkUIStyle ? "qrc:/Elements/png/securityWhite"
                                                    : "qrc:/Elements/png/security")
                    + inspector.hidpi + ".png"
        }

        Text {
            id: extInspectorSecurityLabel
            objectName: "extInspectorSecurityLabel"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 44 * inspector.pixelScaleFactor
            anchors.rightMargin: 8 * inspector.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            font: inspector.labelFont
            renderType: inspector._globalFontRenderType
        }

        Rectangle {
            id: extInspectorSecurityPicker
            objectName: "extInspectorSecurityPicker"
            anchors.right: parent.right
            anchors.rightMargin: 8 * inspector.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: inspector.pickerButtonSize
            height: inspector.pickerButtonSize
            color: "#4d9adf"
            radius: inspector.pickerButtonRadius
            visible: !inspector.itemIsReadOnly

            Image {
                anchors.centerIn: parent
                width: 14 * inspector.pixelScaleFactor
                height: width
                source: "qrc:/Elements/png/PickerTabSecurity14px" + inspector.hidpi + ".png"
            }

            MouseArea {
                id: extInspectorSecurityDefaultMouseArea
                objectName: "extInspectorSecurityDefaultMouseArea"
                anchors.fill: parent
                onClicked: extInspectorSecurity.buttonSteps()
            }

            PickerTriangle {
                objectName: "extInspectorSecurityPickerTriangle"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.bottom
                anchors.topMargin: (kdPlatformOS === "winrt" ? -6 : -2) * inspector.pixelScaleFactor
                pixelScaleFactor: inspector.pixelScaleFactor
                strokeColor: inspector.divisionLineColor
                fillColor: inspector.divisionLineColor
                // The settling of its visibility while it is made is no change.
                property bool made: false
                visible: extInspectorSecurity.inPlacePickerVisible
                Component.onCompleted: made = true
                onVisibleChanged: {
                    if (!made)
                        return
                    inspector.trace("extInspectorSecurity PickerTriangle onVisibleChanged")
                    requestPaint()
                }
            }
        }
    }

    Item {
        id: extInspectorSecurityInPlacePicker
        objectName: "extInspectorSecurityInPlacePicker"
        anchors.top: extInspectorSecurityLabelFrame.bottom
        anchors.topMargin: -1 * inspector.pixelScaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        visible: extInspectorSecurity.inPlacePickerVisible

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 38 * inspector.pixelScaleFactor
            height: 1
            color: inspector.divisionLineColor
        }

        PickerSecurityLevelInline {
            id: extInspectorSecurityInPlacePickerTumbler
            anchors.fill: parent
            pixelScaleFactor: inspector.pixelScaleFactor
            labelFontSize: inspector.labelFontSize
            darkBackgroundUIStyle: inspector.inspectorDarkUIStyle
            color: "transparent"
            styleColor: inspector.divisionLineColor
            onSetButtonPressed: extInspectorSecurity.inPlacePickerVisible = false
            onClearButtonPressed: extInspectorSecurity.inPlacePickerVisible = false
        }
    }
}
