import QtQuick 2.10
import ".."

// The task inspector's review date row: the date, or the repeat under it,
// and the clock and repeat buttons, which open the date picker (the tumbler
// where dates are tumbled) or the repeat editor in place, or in pop-up mode
// ask the host for its pickers.
Item {
    id: extInspectorReviewDate
    objectName: "extInspectorReviewDate"
    // The inspector whose task, style and pickers the row takes.
    property Item inspector: null
    // The Flickable of the inspector's rows.
    property Item scrollView: null
    property int reviewDateEntries: 0
    property bool inPlacePickerVisible: false
    property int inPlacePickerActive: 0
    anchors.left: parent.left
    anchors.right: parent.right
    focus: true
    height: inspector.labelLineHeight
            + (inPlacePickerVisible ? (inspector.isTumblerPlatform() ? 220 : 184) * inspector.pixelScaleFactor
               : reviewDateEntries > 0 ? (4 + 14 * reviewDateEntries) * inspector.pixelScaleFactor : 0)

    // Both buttons toggle their own picker and switch over
    // from the other one.
    function toggle(page) {
        QtHandler.endEdit(true)
        if (inspector.itemIsReadOnly)
            return
        if (!inspector.useInPlacePickers) {
            if (page === 0)
                inspector.showReviewPicker()
            else
                inspector.showRepeatPicker()
            return
        }
        inspector.trace("TOGGLE REVIEW DATE TUMBLER")
        if (inPlacePickerActive === page) {
            inPlacePickerVisible = !inPlacePickerVisible
        } else {
            inPlacePickerActive = page
            inPlacePickerVisible = true
            scrollView.autoScrollToTop(extInspectorReviewDate)
        }
        if (page === 0 && inPlacePickerVisible)
            movePicker(inspector.itemReviewDTS !== "")
        else if (page === 0 && !inspector.isTumblerPlatform())
            extInspectorReviewDateInPlacePicker.hidePicker()
        else if (page === 1 && inPlacePickerVisible)
            extInspectorRepeatInPlacePicker.dtsRepeatString = inspector.itemRepeatPattern
    }

    function tapLabelLine() {
        if (inspector.itemIsReadOnly)
            return
        if (inspector.useInPlacePickers && inPlacePickerVisible)
            inPlacePickerVisible = false
        else if (!inspector.useInPlacePickers && QtHandler.isAnyPickerVisible())
            QtHandler.closeAllPickers()
        else
            toggle(0)
    }

    function closePicker() { inPlacePickerVisible = false }

    // The in-place date picker's value list.
    function hideValueList() { extInspectorReviewDateInPlacePicker.hidePicker() }

    function load() {
        var hasDate = inspector.itemReviewDTS !== ""
        inspector.showsValue(extInspectorReviewDateLabel, hasDate)
        extInspectorReviewDateLabel.text = hasDate ? inspector.itemReviewDTS : qsTr("Review Date")
        reviewDateEntries = inspector.itemRepeatReviewDTS !== "" ? 1 : 0
        if (inspector.itemRepeatReviewDTS !== "")
            extInspectorReviewDateRepeatPreviewLabel.text = qsTr("Repeat: ") + inspector.itemRepeatReviewDTS
        inspector.closeWhenReadOnly(extInspectorReviewDate)
        if (!inPlacePickerVisible)
            return
        if (inPlacePickerActive === 0)
            movePicker(hasDate)
        else if (inPlacePickerActive === 1)
            extInspectorRepeatInPlacePicker.dtsRepeatString = inspector.itemRepeatPattern
    }

    // The picker the row shows on this platform: the tumbler where dates
    // are tumbled.
    function movePicker(hasDate) {
        var tumbler = inspector.isTumblerPlatform()
        if (!hasDate && tumbler)
            extInspectorReviewDateInPlaceTumblerPicker.goToTomorrow(9, 0)
        else if (!hasDate)
            extInspectorReviewDateInPlacePicker.goToTomorrow(9, 0)
        else if (tumbler)
            extInspectorReviewDateInPlaceTumblerPicker.goToIndex(inspector.itemReviewDayIndex, inspector.itemReviewHourIndex,
                                                                 inspector.itemReviewMinuteIndex)
        else
            extInspectorReviewDateInPlacePicker.goToDateTime(inspector.itemReviewYear, inspector.itemReviewMonth,
                                                             inspector.itemReviewDay, inspector.itemReviewHour,
                                                             inspector.itemReviewMinutes)
    }

    Rectangle {
        anchors.fill: parent
        color: inspector.labelLineBackgroundColor
    }
    Item {
        id: extInspectorReviewDateLabelLine
        objectName: "extInspectorReviewDateLabelLine"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: inspector.labelLineHeight

        MapExtInspectorInlineMouseArea {
            objectName: "extInspectorReviewDateLabelLineMouseArea"
            anchors.fill: parent
            pixelScaleFactor: inspector.pixelScaleFactor
            onTriggered: extInspectorReviewDate.tapLabelLine()
            onSwipedRight: inspector._requestSlideOut()
        }
        InspectorThemedRowIcon { inspector: extInspectorReviewDate.inspector; baseName: "reviewdate" }
        InspectorRowLabel {
            id: extInspectorReviewDateLabel
            inspector: extInspectorReviewDate.inspector
            objectName: "extInspectorReviewDateLabel"
            anchors.verticalCenter: parent.verticalCenter
        }
        InspectorPickerButton {
            id: extInspectorReviewDatePicker
            inspector: extInspectorReviewDate.inspector
            objectName: "extInspectorReviewDatePicker"
            anchors.right: extInspectorRepeatPicker.left
            anchors.rightMargin: 2 * extInspectorReviewDate.inspector.pixelScaleFactor
            visible: !extInspectorReviewDate.inspector.itemIsReadOnly
            InspectorButtonImage { inspector: extInspectorReviewDate.inspector; baseName: "PickerTabClock14px" }
            MouseArea {
                id: extInspectorReviewDateDefaultMouseArea
                objectName: "extInspectorReviewDateDefaultMouseArea"
                anchors.fill: parent
                onClicked: extInspectorReviewDate.toggle(0)
            }
        }
        InspectorPickerButton {
            id: extInspectorRepeatPicker
            inspector: extInspectorReviewDate.inspector
            objectName: "extInspectorRepeatPicker"
            anchors.right: parent.right
            anchors.rightMargin: 8 * extInspectorReviewDate.inspector.pixelScaleFactor
            visible: !extInspectorReviewDate.inspector.itemIsReadOnly
            InspectorButtonImage { inspector: extInspectorReviewDate.inspector; baseName: "PickerTabRepeat14px" }
            MouseArea {
                objectName: "extInspectorRepeatDefaultMouseArea"
                anchors.fill: parent
                onClicked: extInspectorReviewDate.toggle(1)
            }
        }
        PickerTriangle {
            objectName: "extInspectorReviewDateTriangle"
            pixelScaleFactor: inspector.pixelScaleFactor
            anchors.top: extInspectorReviewDatePicker.bottom
            anchors.topMargin: (kdPlatformOS === "winrt" ? -6 : -2) * inspector.pixelScaleFactor
            anchors.horizontalCenter: extInspectorReviewDate.inPlacePickerActive === 0
                                      ? extInspectorReviewDatePicker.horizontalCenter
                                      : extInspectorReviewDate.inPlacePickerActive === 1
                                        ? extInspectorRepeatPicker.horizontalCenter : undefined
            visible: extInspectorReviewDate.inPlacePickerVisible
            strokeColor: inspector.divisionLineColor
            fillColor: inspector.divisionLineColor
            onVisibleChanged: requestPaint()
        }
    }
    Item {
        id: extInspectorReviewDatePreviewFrame
        objectName: "extInspectorReviewDatePreviewFrame"
        anchors.top: extInspectorReviewDateLabelLine.bottom
        anchors.topMargin: -4 * inspector.pixelScaleFactor
        anchors.left: parent.left
        anchors.leftMargin: 44 * inspector.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 8 * inspector.pixelScaleFactor
        height: (4 + 14 * extInspectorReviewDate.reviewDateEntries) * inspector.pixelScaleFactor
        visible: extInspectorReviewDate.reviewDateEntries > 0 && !extInspectorReviewDate.inPlacePickerVisible
        Text {
            id: extInspectorReviewDateRepeatPreviewLabel
            objectName: "extInspectorReviewDateRepeatPreviewLabel"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: inspector.labelDetailsFontSize
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: inspector.deactivatedTextColor
            font: inspector.labelDetailsFont
            renderType: inspector._globalFontRenderType
            visible: inspector.itemRepeatReviewDTS !== ""
        }
    }
    PickerReviewDateTumbler {
        id: extInspectorReviewDateInPlaceTumblerPicker
        objectName: "extInspectorReviewDateInPlaceTumblerPicker"
        anchors.top: extInspectorReviewDateLabelLine.bottom
        anchors.topMargin: -1
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        pixelScaleFactor: inspector.pixelScaleFactor
        labelFontSize: inspector.labelFontSize
        darkBackgroundUIStyle: inspector.inspectorDarkUIStyle
        color: "transparent"
        styleColor: inspector.divisionLineColor
        visible: inspector.isTumblerPlatform() && extInspectorReviewDate.inPlacePickerVisible
                 && extInspectorReviewDate.inPlacePickerActive === 0
        onSetButtonPressed: extInspectorReviewDate.closePicker()
        onClearButtonPressed: extInspectorReviewDate.closePicker()
        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.leftMargin: 38 * inspector.pixelScaleFactor
            anchors.right: parent.right
            height: 1
            color: inspector.divisionLineColor
        }
    }
    PickerReviewDateInlineForRT {
        id: extInspectorReviewDateInPlacePicker
        objectName: "extInspectorReviewDateInPlacePicker"
        anchors.top: extInspectorReviewDateLabelLine.bottom
        anchors.topMargin: -1 * inspector.pixelScaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        pickerParent: inspector
        // The value list floats over the rows below and
        // follows the scrolling.
        pickerParentYAdjust: extInspectorReviewDate.y + y + inspector.labelLineHeight + 18 * inspector.pixelScaleFactor
                             - scrollView.contentY
        pixelScaleFactor: inspector.pixelScaleFactor
        labelFontSize: inspector.labelFontSize
        color: "transparent"
        styleColor: inspector.divisionLineColor
        darkBackgroundUIStyle: inspector.inspectorDarkUIStyle
        visible: !inspector.isTumblerPlatform() && extInspectorReviewDate.inPlacePickerVisible
                 && extInspectorReviewDate.inPlacePickerActive === 0
        // Hidden once shown, it closes its value list.
        property bool _shown: false
        onVisibleChanged: {
            if (visible)
                _shown = true
            else if (_shown)
                hidePicker()
        }
        onSetButtonPressed: extInspectorReviewDate.closePicker()
        onClearButtonPressed: extInspectorReviewDate.closePicker()
    }
    PickerRepeatInline {
        id: extInspectorRepeatInPlacePicker
        objectName: "extInspectorRepeatInPlacePicker"
        anchors.top: extInspectorReviewDateLabelLine.bottom
        anchors.topMargin: -1 * inspector.pixelScaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        pixelScaleFactor: inspector.pixelScaleFactor
        labelFontSize: inspector.labelFontSize
        color: "transparent"
        styleColor: inspector.divisionLineColor
        darkBackgroundUIStyle: inspector.inspectorDarkUIStyle
        visible: extInspectorReviewDate.inPlacePickerVisible && extInspectorReviewDate.inPlacePickerActive === 1
        onSetButtonPressed: extInspectorReviewDate.closePicker()
        onClearButtonPressed: extInspectorReviewDate.closePicker()
    }
}
