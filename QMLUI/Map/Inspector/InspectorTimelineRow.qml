import QtQuick 2.10
import ".."

// The task inspector's timeline row: the task's start, end, duration and
// progress. The three buttons share one in-place area, whose page follows
// the button; in pop-up mode each asks the host for its picker.
Item {
    id: extInspectorTimeline
    objectName: "extInspectorTimeline"
    // The inspector whose task, style and pickers the row takes.
    property Item inspector: null
    // The Flickable of the inspector's rows.
    property Item scrollView: null
    property int timelineEntries: 0
    property bool inPlacePickerVisible: false
    property int inPlacePickerActive: 0
    width: parent.width
    height: inspector.labelLineHeight
            + (inPlacePickerVisible ? 220 * inspector.pixelScaleFactor
               : timelineEntries > 0 ? (4 + 14 * timelineEntries) * inspector.pixelScaleFactor
               : 0)

    // A click on a page's button: the same button opens and closes the
    // area, another one turns it to its page.
    function pageSteps(page) {
        QtHandler.endEdit(true)
        if (inspector.itemIsReadOnly)
            return
        if (!inspector.useInPlacePickers) {
            inspector[["showStartDatePicker", "showDueDatePicker", "showDurationPicker"][page]]()
            return
        }
        inspector.trace(["TOGGLE CALENDAR FOR START_DT", "TOGGLE CALENDAR FOR END_DT",
                         "TOGGLE CALENDAR FOR DURATION"][page])
        if (inPlacePickerActive === page) {
            inPlacePickerVisible = !inPlacePickerVisible
        } else {
            inPlacePickerActive = page
            inPlacePickerVisible = true
            scrollView.autoScrollToTop(extInspectorTimeline)
        }
        if (inPlacePickerVisible)
            movePicker(page)
        else if (page === 2 && !inspector.isTumblerPlatform())
            extInspectorDurationInPlacePickerSelector.hidePicker()
    }

    function labelTriggered() {
        if (inspector.itemIsReadOnly)
            return
        if (inspector.useInPlacePickers && inPlacePickerVisible)
            inPlacePickerVisible = false
        else if (!inspector.useInPlacePickers && QtHandler.isAnyPickerVisible())
            QtHandler.closeAllPickers()
        else
            pageSteps(0)
    }

    // The in-place duration selector's value list.
    function hideValueList() { extInspectorDurationInPlacePickerSelector.hidePicker() }

    function load() {
        var lines = [
            { present: inspector.itemStartDTS !== "", label: extInspectorTimelineStartPreviewLabel,
              text: qsTr("Start: ") + inspector.itemStartDTS },
            { present: inspector.itemEndDTS !== "", label: extInspectorTimelineEndPreviewLabel,
              preview: extInspectorTimelineEndPreviewLabel, text: qsTr("End: ") + inspector.itemEndDTS },
            { present: inspector.itemDuration !== "", label: extInspectorTimelineDurationPreviewLabel,
              preview: extInspectorTimelineDurationPreviewLabel, text: qsTr("Duration: ") + inspector.itemDuration },
            { present: inspector.itemProgress > 0, label: extInspectorTimelineProgressPreviewLabel,
              preview: extInspectorTimelineProgressPreviewLabel,
              text: qsTr("Progress: ") + inspector.itemProgress + "%" }
        ]
        var entries = lines.filter(function(line) { return line.present }).length
        timelineEntries = entries
        inspector.showsValue(extInspectorTimelineLabel, entries > 0)
        extInspectorTimelineLabel.text = qsTr("Timeline")
        inspector.stackLines(lines, 14 * inspector.pixelScaleFactor)
        inspector.closeWhenReadOnly(extInspectorTimeline)
        if (inPlacePickerVisible)
            movePicker(inPlacePickerActive)
    }

    function movePicker(page) {
        var calendar = extInspectorTimelineInPlacePickerCalendar
        if (page === 0 && inspector.itemStartDTS === "")
            calendar.goToToday()
        else if (page === 0)
            calendar.goToDate(inspector.itemStartYear, inspector.itemStartMonth, inspector.itemStartDay)
        else if (page === 1 && inspector.itemEndDTS === "")
            calendar.goToToday()
        else if (page === 1)
            calendar.goToDate(inspector.itemEndYear, inspector.itemEndMonth, inspector.itemEndDay)
        else if (page === 2 && inspector.isTumblerPlatform())
            extInspectorDurationInPlacePickerTumbler.loadDuration(inspector.itemDurationInMinutes)
        else if (page === 2)
            extInspectorDurationInPlacePickerSelector.loadDuration(inspector.itemDurationInMinutes)
    }

    Rectangle {
        anchors.fill: parent
        color: inspector.labelLineBackgroundColor
    }

    Item {
        id: extInspectorTimelineLabelFrame
        objectName: "extInspectorTimelineLabelFrame"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: inspector.labelLineHeight

        InspectorRowIcon { inspector: extInspectorTimeline.inspector; source: extInspectorTimeline.inspector.rowIcon("timeline", "timelineWhite") }
        InspectorRowValueLabel { id: extInspectorTimelineLabel; inspector: extInspectorTimeline.inspector; objectName: "extInspectorTimelineLabel" }
        MapExtInspectorInlineMouseArea {
            objectName: "extInspectorTimelineLabelMouseArea"
            anchors.fill: parent
            pixelScaleFactor: inspector.pixelScaleFactor
            onTriggered: extInspectorTimeline.labelTriggered()
            onSwipedRight: inspector._requestSlideOut()
        }
        InspectorRowButton {
            id: extInspectorStartDatePicker
            inspector: extInspectorTimeline.inspector
            objectName: "extInspectorStartDatePicker"
            anchors.right: extInspectorEndDatePicker.left
            anchors.rightMargin: 2 * extInspectorTimeline.inspector.pixelScaleFactor
            imageName: "PickerTabStart14px"
            mouseAreaName: "extInspectorTimelineDefaultMouseArea"
            onClicked: extInspectorTimeline.pageSteps(0)
        }
        InspectorRowButton {
            id: extInspectorEndDatePicker
            inspector: extInspectorTimeline.inspector
            objectName: "extInspectorEndDatePicker"
            anchors.right: extInspectorDurationPicker.left
            anchors.rightMargin: 2 * extInspectorTimeline.inspector.pixelScaleFactor
            imageName: "PickerTabEnd14px"
            mouseAreaName: "extInspectorEndDateMouseArea"
            onClicked: extInspectorTimeline.pageSteps(1)
        }
        InspectorRowButton {
            id: extInspectorDurationPicker
            inspector: extInspectorTimeline.inspector
            objectName: "extInspectorDurationPicker"
            anchors.right: parent.right
            anchors.rightMargin: 8 * extInspectorTimeline.inspector.pixelScaleFactor
            imageName: "PickerTabDuration14px"
            mouseAreaName: "extInspectorDurationMouseArea"
            onClicked: extInspectorTimeline.pageSteps(2)
        }
        InspectorPickerMarker {
            inspector: extInspectorTimeline.inspector
            objectName: "extInspectorTimelineMarker"
            anchors.horizontalCenter: [extInspectorStartDatePicker, extInspectorEndDatePicker,
                                       extInspectorDurationPicker][extInspectorTimeline.inPlacePickerActive]
                                      .horizontalCenter
            anchors.top: extInspectorStartDatePicker.bottom
            visible: extInspectorTimeline.inPlacePickerVisible
            traceLine: "extInspectorTimeline PickerTriangle onVisibleChanged"
        }
    }

    Item {
        id: extInspectorTimelinePreviewFrame
        objectName: "extInspectorTimelinePreviewFrame"
        anchors.top: extInspectorTimelineLabelFrame.bottom
        anchors.topMargin: -4 * inspector.pixelScaleFactor
        anchors.left: parent.left
        anchors.leftMargin: 44 * inspector.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 8 * inspector.pixelScaleFactor
        height: (14 * extInspectorTimeline.timelineEntries + 4) * inspector.pixelScaleFactor
        visible: extInspectorTimeline.timelineEntries > 0 && !extInspectorTimeline.inPlacePickerVisible

        InspectorDetailsLine {
            id: extInspectorTimelineStartPreviewLabel
            inspector: extInspectorTimeline.inspector
            objectName: "extInspectorTimelineStartPreviewLabel"
            visible: extInspectorTimeline.inspector.itemStartDTS.length > 0
        }
        InspectorDetailsLine {
            id: extInspectorTimelineEndPreviewLabel
            inspector: extInspectorTimeline.inspector
            objectName: "extInspectorTimelineEndPreviewLabel"
            visible: extInspectorTimeline.inspector.itemEndDTS.length > 0
        }
        InspectorDetailsLine {
            id: extInspectorTimelineDurationPreviewLabel
            inspector: extInspectorTimeline.inspector
            objectName: "extInspectorTimelineDurationPreviewLabel"
            visible: extInspectorTimeline.inspector.itemDuration.length > 0
        }
        InspectorDetailsLine {
            id: extInspectorTimelineProgressPreviewLabel
            inspector: extInspectorTimeline.inspector
            objectName: "extInspectorTimelineProgressPreviewLabel"
            visible: extInspectorTimeline.inspector.itemProgress > 0
        }
    }

    InspectorPickerArea {
        id: extInspectorTimelineInPlacePicker
        inspector: extInspectorTimeline.inspector
        objectName: "extInspectorTimelineInPlacePicker"
        anchors.top: extInspectorTimelinePreviewFrame.visible ? extInspectorTimelinePreviewFrame.bottom
                                                               : extInspectorTimelineLabelFrame.bottom
        visible: extInspectorTimeline.inPlacePickerVisible && extInspectorTimeline.inPlacePickerActive < 2

        PickerCalendarDate {
            id: extInspectorTimelineInPlacePickerCalendar
            objectName: "extInspectorTimelineInPlacePickerCalendar"
            anchors.fill: parent
            color: "transparent"
            fieldIndex: ["start_dt", "end_dt"][extInspectorTimeline.inPlacePickerActive] || ""
            pixelScaleFactor: inspector.pixelScaleFactor
            labelFontSize: inspector.labelFontSize
            styleColor: inspector.divisionLineColor
            markerActiveColor: inspector.markerActiveColor
            activatedTextColor: inspector.activatedTextColor
            darkBackgroundUIStyle: inspector.inspectorDarkUIStyle
            onCalendarPickerSetDate: QtHandler.calendarPickerSetDate(fieldIndex, dateYear, dateMonth, dateDay)
            onCalendarPickerClearDate: QtHandler.calendarPickerClearDate(fieldIndex)
            onSetButtonPressed: extInspectorTimeline.inPlacePickerVisible = false
            onClearButtonPressed: extInspectorTimeline.inPlacePickerVisible = false
        }
    }

    InspectorPickerArea {
        id: extInspectorDurationInPlacePicker
        inspector: extInspectorTimeline.inspector
        objectName: "extInspectorDurationInPlacePicker"
        anchors.top: extInspectorTimelineInPlacePicker.top
        visible: extInspectorTimeline.inPlacePickerVisible && extInspectorTimeline.inPlacePickerActive === 2

        PickerDurationTumbler {
            id: extInspectorDurationInPlacePickerTumbler
            objectName: "extInspectorDurationInPlacePickerTumbler"
            anchors.fill: parent
            color: "transparent"
            pixelScaleFactor: inspector.pixelScaleFactor
            labelFontSize: inspector.labelFontSize
            darkBackgroundUIStyle: inspector.inspectorDarkUIStyle
            styleColor: inspector.divisionLineColor
            visible: inspector.isTumblerPlatform()
            onSetButtonPressed: extInspectorTimeline.inPlacePickerVisible = false
            onClearButtonPressed: extInspectorTimeline.inPlacePickerVisible = false
        }
        PickerDurationInline {
            id: extInspectorDurationInPlacePickerSelector
            objectName: "extInspectorDurationInPlacePickerSelector"
            anchors.fill: parent
            color: "transparent"
            pixelScaleFactor: inspector.pixelScaleFactor
            labelFontSize: inspector.labelFontSize
            styleColor: inspector.divisionLineColor
            pickerParent: inspector
            // The selector's top in the column, below the label
            // line, less the scrolled-away part.
            pickerParentYAdjust: extInspectorTimeline.y + extInspectorDurationInPlacePicker.y + y
                                 + inspector.labelLineHeight + 18 * inspector.pixelScaleFactor
                                 - scrollView.contentY
            visible: !inspector.isTumblerPlatform()
            onSetButtonPressed: extInspectorTimeline.inPlacePickerVisible = false
            onClearButtonPressed: extInspectorTimeline.inPlacePickerVisible = false
            // No value list stays open over the inspector; the
            // selector hidden as it is made has none.
            property bool _made: false
            Component.onCompleted: _made = true
            onVisibleChanged: {
                if (_made && !visible)
                    hidePicker()
            }
        }
    }
}
