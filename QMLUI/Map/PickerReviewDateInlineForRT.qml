import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0
import "CalendarCommonJS.js" as CalendarCommon

// The task inspector's in-place editor of the review date and time: six
// tiles that each open one shared list, a "Now" strip, and "Clear" and
// "Set", which alone reach the controller. The month is 0-based inside and
// 1-based at both borders. It reads labelFont, markerActiveColor and
// activatedTextColor from the inspector around it.
Rectangle {
    id: inplaceDateTimePicker_

    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int labelFontSize: 32 * pixelScaleFactor
    property int infoFontSize: 11 * pixelScaleFactor
    property bool darkBackgroundUIStyle: false
    property color styleColor: "#444444"
    property color dateSelectorColor: styleColor
    property color dateSelectorTextColor: "white"
    property font dateSelectorFont: KDTheme.lightFont(labelFontSize)
    property font dateSelectorInfoFont: KDTheme.lightFont(infoFontSize)
    property int pickerParentYAdjust: 0
    property int todayIndex: QtHandler.dayPickerMaxDelta()
    property int year: 0
    property int month: 0
    property int day: 0
    property int hour: 0
    property int minutes: 0
    property int ampm: 0
    property bool hasAMPM: QtHandler.dayPickerModel_HasAMPM()
    property int minYearInSelector: 2010
    property int maxYearInSelector: 2060
    property alias pickerParent: genericPicker_.parent

    signal setButtonPressed()
    signal clearButtonPressed()

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor - 36 * pixelScaleFactor
    color: "white"

    function zeroPad(num, count) { return CalendarCommon.zeroPad(num, count) }

    function selectedDate() { return new Date(year, month, day, hour, minutes) }
    function currentWeekdayLabel() { return QtHandler.weekdayHRForCode(selectedDate().getDay()) }
    function currentMonthLabel() { return QtHandler.monthHRForCode(selectedDate().getMonth()) }

    // The hour as the hour tile shows it.
    function shownHour() {
        if (!hasAMPM)
            return hour
        return hour === 0 || hour === 12 ? 12 : hour > 12 ? hour - 12 : hour
    }

    // A day past the month's end would roll the labels into the next month
    // and hand the controller an impossible date.
    function clampDay() {
        var last = CalendarCommon.daysInMonth(month + 1, year)
        if (day > last)
            day = last
    }

    function goToNow() {
        DocumentTrace.write("PickerReviewDateInline goToNow()")
        hidePicker()
        var now = new Date()
        year = now.getFullYear()
        month = now.getMonth()
        day = now.getDate()
        hour = now.getHours()
        minutes = now.getMinutes()
    }

    function goToToday(hour, minutes) {
        DocumentTrace.write("PickerReviewDateInline goToToday()")
        var today = new Date()
        inplaceDateTimePicker_.year = today.getFullYear()
        inplaceDateTimePicker_.month = today.getMonth()
        inplaceDateTimePicker_.day = today.getDate()
        inplaceDateTimePicker_.hour = hour
        inplaceDateTimePicker_.minutes = minutes
    }

    function goToTomorrow(hour, minutes) {
        DocumentTrace.write("PickerReviewDateInline goToTomorrow()")
        var tomorrow = new Date(new Date().getTime() + 86400000)
        inplaceDateTimePicker_.year = tomorrow.getFullYear()
        inplaceDateTimePicker_.month = tomorrow.getMonth()
        inplaceDateTimePicker_.day = tomorrow.getDate()
        inplaceDateTimePicker_.hour = hour
        inplaceDateTimePicker_.minutes = minutes
    }

    function goToDateTime(year, month, day, hour, minutes) {
        DocumentTrace.write("PickerReviewDateInline goToDateTime()")
        inplaceDateTimePicker_.year = year
        inplaceDateTimePicker_.month = month - 1
        inplaceDateTimePicker_.day = day
        inplaceDateTimePicker_.hour = hour
        inplaceDateTimePicker_.minutes = minutes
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
        openList("day", QtHandler.dayPickerModel_Days(year, month + 1), 72, topx, topy)
    }
    function showMonthPicker(topx, topy) {
        DocumentTrace.write("showMonthPicker at " + topx + "," + topy)
        openList("month", QtHandler.dayPickerModel_Months(), 112, topx, topy)
    }
    function showYearPicker(topx, topy) {
        DocumentTrace.write("showYearPicker at " + topx + "," + topy)
        openList("year", QtHandler.dayPickerModel_Years(minYearInSelector, maxYearInSelector), 72, topx, topy)
    }
    function showHourPicker(topx, topy) {
        DocumentTrace.write("showHourPicker at " + topx + "," + topy)
        openList("hour", QtHandler.dayPickerModel_Hours(), 64, topx, topy)
    }
    function showMinutePicker(topx, topy) {
        DocumentTrace.write("showMinutePicker at " + topx + "," + topy)
        openList("minutes", QtHandler.dayPickerModel_Minutes(), 64, topx, topy)
    }
    function showAMPMPicker(topx, topy) {
        DocumentTrace.write("showAMPMPicker at " + topx + "," + topy)
        openList("ampm", QtHandler.dayPickerModel_AMPM(), 64, topx, topy)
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
    // opens under it on the row of the shown value.
    function tileClicked(tile, show, rowBottom, row) {
        if (pickerVisible()) {
            hidePicker()
            return
        }
        show(tile.mapToItem(inplaceDateTimePicker_, 0, tile.height).x, rowBottom * pixelScaleFactor)
        genericPicker_.setSelectedForIndex(row)
    }

    function picked(index) {
        DocumentTrace.write("onListSelectionChanged " + genericPicker_.pickerType + " to " + index)
        switch (genericPicker_.pickerType) {
        case "day":
            day = index + 1
            break
        case "month":
            month = index
            clampDay()
            break
        case "year":
            year = index + minYearInSelector
            clampDay()
            break
        case "minutes":
            minutes = index * 5
            break
        case "hour":
            if (!hasAMPM)
                hour = index
            else if (hour < 12)
                hour = index === 11 ? 0 : index + 1
            else
                hour = index === 11 ? 12 : index + 13
            break
        case "ampm":
            ampm = index
            if (index === 1 && hour < 12)
                hour += 12
            else if (index === 0 && hour >= 12)
                hour -= 12
            break
        }
        hidePicker()
        genericPicker_.resetSelection()
    }

    Item {
        id: dateTimeSelectorFrame_
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.leftMargin: 38 * pixelScaleFactor
        anchors.right: parent.right
        height: 136 * pixelScaleFactor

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
                    mainLabel: zeroPad(day, 2)
                    infoLabel: currentWeekdayLabel(year, month, day)
                    onClicked: tileClicked(dateSelectorDay, showDayPicker, 80, day - 1)
                }
                PickerReviewDateButton {
                    id: dateSelectorMonth
                    objectName: "dateSelectorMonth"
                    width: dateSelectorRow_.pickerWidth
                    height: dateSelectorRow_.pickerHeight
                    color: dateSelectorColor
                    labelFont: dateSelectorFont
                    infoFont: dateSelectorInfoFont
                    mainLabel: zeroPad(month + 1, 2)
                    infoLabel: currentMonthLabel(year, month, day)
                    onClicked: tileClicked(dateSelectorMonth, showMonthPicker, 80, month)
                }
                PickerReviewDateButton {
                    id: dateSelectorYear
                    objectName: "dateSelectorYear"
                    width: dateSelectorRow_.pickerWidth
                    height: dateSelectorRow_.pickerHeight
                    color: dateSelectorColor
                    labelFont: dateSelectorFont
                    infoFont: dateSelectorInfoFont
                    mainLabel: zeroPad(year, 4)
                    infoLabel: ""
                    onClicked: tileClicked(dateSelectorYear, showYearPicker, 80, year - minYearInSelector)
                }
            }
        }

        Item {
            id: timeSelectorFrame_
            anchors.top: dateSelectorFrame_.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.topMargin: 8 * pixelScaleFactor
            anchors.leftMargin: 8 * pixelScaleFactor
            anchors.rightMargin: 8 * pixelScaleFactor
            height: 36 * pixelScaleFactor

            Row {
                id: timSelectorRow_
                property int pickerWidth: Math.floor((width - (2 * spacing + anchors.leftMargin + anchors.rightMargin)) / 3)
                property int pickerHeight: parent.height
                anchors.fill: parent
                spacing: 8 * pixelScaleFactor

                PickerReviewDateButton {
                    id: timeSelectorHour
                    objectName: "timeSelectorHour"
                    width: timSelectorRow_.pickerWidth
                    height: timSelectorRow_.pickerHeight
                    color: dateSelectorColor
                    labelFont: dateSelectorFont
                    infoFont: dateSelectorInfoFont
                    mainLabel: zeroPad(shownHour(hour), 2)
                    infoLabel: ""
                    onClicked: tileClicked(timeSelectorHour, showHourPicker, 124, hasAMPM ? shownHour() - 1 : hour)
                }
                PickerReviewDateButton {
                    id: timeSelectorMinutes
                    objectName: "timeSelectorMinutes"
                    width: timSelectorRow_.pickerWidth
                    height: timSelectorRow_.pickerHeight
                    color: dateSelectorColor
                    labelFont: dateSelectorFont
                    infoFont: dateSelectorInfoFont
                    mainLabel: zeroPad(minutes, 2)
                    infoLabel: ""
                    onClicked: tileClicked(timeSelectorMinutes, showMinutePicker, 124, Math.floor(minutes / 5))
                }
                PickerReviewDateButton {
                    id: timeSelectorAMPM
                    objectName: "timeSelectorAMPM"
                    width: timSelectorRow_.pickerWidth
                    height: timSelectorRow_.pickerHeight
                    color: dateSelectorColor
                    labelFont: dateSelectorFont
                    infoFont: dateSelectorInfoFont
                    mainLabel: hour >= 12 ? qsTr("PM") : qsTr("AM")
                    infoLabel: ""
                    visible: hasAMPM
                    onClicked: tileClicked(timeSelectorAMPM, showAMPMPicker, 124, hour >= 12 ? 1 : 0)
                }
            }
        }
    }

    PickerForStringList {
        id: genericPicker_
        objectName: "genericPicker_"
        property string pickerType: "year"
        y: 0
        z: 10
        width: 72 * pixelScaleFactor
        title: qsTr("Select")
        lineCount: model === undefined ? 0 : Math.min(model.length, 5)
        // Standing alone, as in a test of the picker, there is no container.
        pixelScaleFactor: typeof mapLayoutItem !== "undefined" ? mapLayoutItem.pixelScaleFactor : 1
        positioningTarget: typeof mapLayoutItem !== "undefined" ? mapLayoutItem : undefined
        pointToX: 0
        pointToY: 0
        visible: false
        onListSelectionChanged: inplaceDateTimePicker_.picked(index)
    }

    Item {
        objectName: "nowStrip"
        anchors.left: parent.left
        anchors.right: dateTimeSelectorFrame_.left
        anchors.top: dateTimeSelectorFrame_.top
        anchors.bottom: dateTimeSelectorFrame_.bottom

        Text {
            anchors.centerIn: parent
            rotation: -90
            smooth: false
            font: labelFont
            color: markerActiveColor
            text: qsTr("Now")
        }
        MouseArea {
            objectName: "nowStripMouseArea"
            anchors.fill: parent
            onClicked: goToNow()
        }
    }

    Item {
        anchors.left: dateTimeSelectorFrame_.left
        anchors.right: dateTimeSelectorFrame_.right
        anchors.top: dateTimeSelectorFrame_.bottom
        anchors.bottom: parent.bottom

        Rectangle {
            width: parent.width
            height: 1
            color: styleColor
        }
        Item {
            objectName: "clearButton"
            anchors.left: parent.left
            width: 80 * pixelScaleFactor
            height: parent.height
            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: labelFont
                color: activatedTextColor
                text: qsTr("Clear")
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    QtHandler.reviewDatePickerClearDate()
                    inplaceDateTimePicker_.clearButtonPressed()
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
                anchors.fill: parent
                onClicked: {
                    QtHandler.reviewDatePickerSetDate(year, month + 1, day, hour, minutes)
                    inplaceDateTimePicker_.setButtonPressed()
                }
            }
        }
    }
}
