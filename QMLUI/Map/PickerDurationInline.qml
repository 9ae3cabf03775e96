import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0
import "CalendarCommonJS.js" as CalendarCommon
import "DurationSteps.js" as DurationSteps

// The duration selector of the task inspector's timeline row: tiles for the
// days, hours and 5-minute steps, each opening a value list that it places
// into pickerParent, lowered by pickerParentYAdjust. Only Set and Remove
// reach the controller. It reads activatedTextColor and markerActiveColor
// from the inspector around it.
Rectangle {
    id: inplaceDurationPicker_

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool showInlineButtons: true
    property bool insetContent: true
    property int durationInMinutes: 0
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property int labelFontSize: 32 * pixelScaleFactor
    property int infoFontSize: 11 * pixelScaleFactor
    property color styleColor: "#444444"
    property color dateSelectorColor: styleColor
    property color dateSelectorTextColor: "white"
    property font dateSelectorFont: KDTheme.lightFont(labelFontSize)
    property font dateSelectorInfoFont: KDTheme.lightFont(infoFontSize)
    property int pickerParentYAdjust: 0
    property int days: 0
    property int hours: 0
    property int minutes: 0
    // Whether a list choice was made since the last loadDuration.
    property bool changedSinceLoad: false
    property alias pickerParent: genericPicker_.parent

    signal setButtonPressed()
    signal clearButtonPressed()

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor
    color: "white"

    function zeroPad(num, count) { return CalendarCommon.zeroPad(num, count) }

    function loadDuration(loaded) {
        DocumentTrace.write("DURATION loadDuration(_durationInMinutes) " + loaded)
        var _durationInMinutes = DurationSteps.loadable(loaded)
        durationInMinutes = _durationInMinutes
        var parts = DurationSteps.split(_durationInMinutes)
        DocumentTrace.write("loadDuration: " + parts.days + "/" + parts.hours + "/" + parts.steps)
        days = parts.days
        hours = parts.hours
        minutes = parts.steps
        changedSinceLoad = false
    }

    function setDurationFromPicker() {
        var total = DurationSteps.toWrite(durationInMinutes, changedSinceLoad, days, hours, minutes)
        DocumentTrace.write("setDurationFromPicker: " + days + "/" + hours + "/" + minutes + " >> " + total)
        QtHandler.selectedItemDurationChanged(total)
    }

    function clearDuration() {
        DocumentTrace.write("clearDuration")
        QtHandler.selectedItemDurationChanged(0)
    }

    function openList(type, model, listWidth, topx, topy) {
        genericPicker_.model = model
        genericPicker_.resetSelection()
        genericPicker_.pickerType = type
        genericPicker_.width = listWidth * pixelScaleFactor
        showGenericPickerAt(topx, topy)
    }

    function showDayPicker(topx, topy) {
        DocumentTrace.write("showDayPicker at " + topx + "," + topy)
        openList("days", QtHandler.durationPickerModel_Days(), 72, topx, topy)
    }
    function showHourPicker(topx, topy) {
        DocumentTrace.write("showHourPicker at " + topx + "," + topy)
        openList("hours", QtHandler.durationPickerModel_Hours(), 64, topx, topy)
    }
    function showMinutePicker(topx, topy) {
        DocumentTrace.write("showMinutePicker at " + topx + "," + topy)
        openList("minutes", QtHandler.durationPickerModel_Minutes(), 64, topx, topy)
    }

    function showGenericPickerAt(topx, topy) {
        DocumentTrace.write("showGenericPickerAt at " + topx + "," + topy)
        DocumentTrace.write("showAMPMPicker pickerParentYAdjust " + pickerParentYAdjust)
        genericPicker_.x = topx
        genericPicker_.y = topy + pickerParentYAdjust
        genericPicker_.pointToX = topx + genericPicker_.width / 2
        genericPicker_.pointToY = topy + pickerParentYAdjust
        QtHandler.endEdit(true)
        genericPicker_.visible = true
    }

    function hidePicker() { genericPicker_.visible = false }
    function pickerVisible() { return genericPicker_.visible }

    // A tile's click: an open list only closes; otherwise the tile's list
    // opens under the tiles on the row of the shown value.
    function tileClicked(tile, show, row) {
        if (pickerVisible()) {
            hidePicker()
            return
        }
        show(tile.mapToItem(inplaceDurationPicker_, 0, tile.height).x, 80 * pixelScaleFactor)
        genericPicker_.setSelectedForIndex(row)
    }

    function picked(index) {
        DocumentTrace.write("onListSelectionChanged " + genericPicker_.pickerType + " to " + index)
        if (genericPicker_.pickerType === "days")
            days = index
        if (genericPicker_.pickerType === "hours")
            hours = index
        if (genericPicker_.pickerType === "minutes")
            minutes = index
        changedSinceLoad = true
        hidePicker()
        genericPicker_.resetSelection()
    }

    Item {
        id: durationSelectorFrame_
        objectName: "durationSelectorFrame_"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: (insetContent ? 38 : 0) * pixelScaleFactor
        height: 88 * pixelScaleFactor

        Rectangle {
            width: parent.width
            height: 1
            color: styleColor
        }

        Item {
            id: dateSelectorFrame_
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 8 * pixelScaleFactor
            height: 72 * pixelScaleFactor

            Row {
                id: dateSelectorRow_
                property int pickerWidth: Math.floor((width - (2 * spacing + anchors.leftMargin + anchors.rightMargin)) / 3)
                property int pickerHeight: parent.height
                anchors.fill: parent
                spacing: 8 * pixelScaleFactor

                PickerReviewDateButton {
                    id: dateSelectorDay
                    objectName: "dateSelectorDay"
                    width: dateSelectorRow_.pickerWidth
                    height: dateSelectorRow_.pickerHeight
                    color: dateSelectorColor
                    labelFont: dateSelectorFont
                    infoFont: dateSelectorInfoFont
                    mainLabel: zeroPad(days, 2)
                    infoLabel: qsTr("Days")
                    onClicked: tileClicked(dateSelectorDay, showDayPicker, days)
                }
                PickerReviewDateButton {
                    id: dateSelectorMonth
                    objectName: "dateSelectorMonth"
                    width: dateSelectorRow_.pickerWidth
                    height: dateSelectorRow_.pickerHeight
                    color: dateSelectorColor
                    labelFont: dateSelectorFont
                    infoFont: dateSelectorInfoFont
                    mainLabel: zeroPad(hours, 2)
                    infoLabel: qsTr("Hours")
                    onClicked: tileClicked(dateSelectorMonth, showHourPicker, hours)
                }
                PickerReviewDateButton {
                    id: dateSelectorYear
                    objectName: "dateSelectorYear"
                    width: dateSelectorRow_.pickerWidth
                    height: dateSelectorRow_.pickerHeight
                    color: dateSelectorColor
                    labelFont: dateSelectorFont
                    infoFont: dateSelectorInfoFont
                    mainLabel: zeroPad(minutes * 5, 2)
                    infoLabel: qsTr("Minutes")
                    onClicked: tileClicked(dateSelectorYear, showMinutePicker, minutes)
                }
            }
        }
    }

    PickerForStringList {
        id: genericPicker_
        // The review picker's list lies in the same inspector under its own name.
        objectName: "durationGenericPicker_"
        property string pickerType: "days"
        y: 0
        z: 10
        width: 72 * inplaceDurationPicker_.pixelScaleFactor
        title: qsTr("Select")
        visible: false
        pointToX: 0
        pointToY: 0
        pixelScaleFactor: inplaceDurationPicker_.pixelScaleFactor
        positioningTarget: inplaceDurationPicker_.pickerParent
        lineCount: model === undefined ? 0 : Math.min(model.length, 5)
        onListSelectionChanged: inplaceDurationPicker_.picked(index)
    }

    Item {
        anchors.left: durationSelectorFrame_.left
        anchors.right: durationSelectorFrame_.right
        anchors.bottom: parent.bottom
        height: 39 * pixelScaleFactor

        Rectangle {
            objectName: "buttonRowDivider"
            width: parent.width
            height: 1
            color: styleColor
        }
        Item {
            objectName: "removeButton"
            anchors.left: parent.left
            width: 80 * pixelScaleFactor
            height: parent.height
            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: labelFont
                color: activatedTextColor
                text: qsTr("Remove")
            }
            MouseArea {
                objectName: "removeButtonMouseArea"
                anchors.fill: parent
                onClicked: {
                    inplaceDurationPicker_.clearDuration()
                    inplaceDurationPicker_.clearButtonPressed()
                }
            }
        }
        Item {
            objectName: "setButton"
            anchors.right: parent.right
            width: 80 * pixelScaleFactor
            height: parent.height
            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: labelFont
                color: markerActiveColor
                text: qsTr("Set")
            }
            MouseArea {
                objectName: "setButtonMouseArea"
                anchors.fill: parent
                onClicked: {
                    inplaceDurationPicker_.setDurationFromPicker()
                    inplaceDurationPicker_.setButtonPressed()
                }
            }
        }
    }
}
