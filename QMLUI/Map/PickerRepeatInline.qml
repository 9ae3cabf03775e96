import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0

// The repeat pattern editor: reads a task's pattern text (kind letter, a
// two-digit interval, then day and month fields counted from 0) into its
// choices and composes the text again after every change of a choice. The
// task inspector shows it in place with the Remove and Set bar; the repeat
// pop-over hides the bar and stores each composition at once.
Rectangle {
    id: inplaceRepeatPicker
    objectName: "inplaceRepeatPicker"

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor
    color: "white"

    // enabled is the item's own: the hosts set it, nothing here reads it.
    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool showInlineButtons: true
    property bool insetContent: true
    property bool darkBackgroundUIStyle: false
    property font tabLabelFont: KDTheme.lightFont(11 * pixelScaleFactor)
    property color tabLabelColor: darkBackgroundUIStyle ? "white" : "black"
    property color textInputBackgroundColor: darkBackgroundUIStyle ? "#42000000" : "#82ffffff"
    property color textInputBorderColor: textInputColor
    property color textInputColor: darkBackgroundUIStyle ? "white" : "black"
    property font selectionLabelFont: KDTheme.lightFont(12 * pixelScaleFactor)
    property color selectionLabelColor: darkBackgroundUIStyle ? "white" : "black"
    property int labelFontSize: 11
    property color headerBackgroundColor: darkBackgroundUIStyle ? "#42000000" : "#82ffffff"
    property color styleColor: darkBackgroundUIStyle ? "#42000000" : "#82ffffff"
    property color activeMarkerColor: "#4d9ade"
    property color activatedTextColor: darkBackgroundUIStyle ? "white" : "black"
    property color markerActiveColor: "#4d9ade"
    property string dtsRepeatString: ""
    property string dtsRepeatChanged
    property int repeaterTypeSegmentSelected: 0
    property int repeatInterval: 1
    property string weekdayCheckPattern: "1000000"
    property int monthlySegmentSelected: 1
    property int dayOfMonthCheck: 1
    property int yearlySegmentSelected: 1
    property int monthInYearCheck: 1
    property int dayInYearCheck: 1

    // A monthly or yearly choice without a ticked day (or month) composes an
    // empty field, which the engine reads as no pattern, and a weekly one
    // without a weekday a series that never comes again: such a text is
    // never handed on to be stored.
    readonly property bool dayChosen: repeaterTypeSegmentSelected === 2 ? weekdayCheckPattern.indexOf("1") >= 0
                                      : repeaterTypeSegmentSelected === 3 ? dayOfMonthCheck > 0
                                      : repeaterTypeSegmentSelected === 4 ? dayInYearCheck > 0 && monthInYearCheck > 0
                                      : true

    signal repeatStringResultUpdated()
    signal setButtonPressed()
    signal clearButtonPressed()

    function pad(number, length) {
        if (number < 0)
            return ""
        var text = "" + number
        while (text.length < length)
            text = "0" + text
        return text
    }

    function updateDtsRepeatString() {
        var interval = pad(repeatInterval, 2)
        switch (repeaterTypeSegmentSelected) {
        case 0:
            dtsRepeatChanged = ""
            break
        case 1:
            dtsRepeatChanged = "d" + interval
            break
        case 2:
            dtsRepeatChanged = "w" + interval + ":" + weekdayCheckPattern
            break
        case 3:
            dtsRepeatChanged = "m" + interval + ":" + monthlySegmentSelected + ":" + pad(dayOfMonthCheck - 1, 2)
            break
        case 4:
            dtsRepeatChanged = "y" + interval + ":" + yearlySegmentSelected + ":" + pad(monthInYearCheck - 1, 2)
                    + ":" + pad(dayInYearCheck - 1, 2)
            break
        }
        repeatStringResultUpdated()
    }

    // The decimal number at text[from, from + length), up to the first
    // character that is not a digit; fallback when it starts with none.
    function readNumber(text, from, length, fallback) {
        var digits = text.substr(from, length).match(/^[0-9]+/)
        return digits ? parseInt(digits[0], 10) : fallback
    }

    onDtsRepeatStringChanged: {
        var text = dtsRepeatString
        DocumentTrace.write("onDtsRepeatStringChanged")
        DocumentTrace.write(text)
        var kind = text.length < 3 ? 0 : ["d", "w", "m", "y"].indexOf(text.charAt(0)) + 1
        repeaterTypeSegmentSelected = kind
        segmentGrid.currentIndex = kind
        if (text.length >= 3) {
            repeatInterval = readNumber(text, 1, 2, repeatInterval)
            if (kind === 2 && text.length === 11)
                weekdayCheckPattern = text.substr(4, 7)
            if (kind === 3) {
                monthlySegmentSelected = readNumber(text, 4, 1, monthlySegmentSelected)
                repeatMonthlyCycleSegmentControl.grid.currentIndex = monthlySegmentSelected
                dayOfMonthCheck = readNumber(text, 6, 2, -1) + 1
            } else if (kind === 4) {
                yearlySegmentSelected = readNumber(text, 4, 1, yearlySegmentSelected)
                repeatYearlyCycleSegmentControl.grid.currentIndex = yearlySegmentSelected
                monthInYearCheck = readNumber(text, 6, 2, -1) + 1
                dayInYearCheck = readNumber(text, 9, 2, -1) + 1
            }
        }
        // Until a choice changes, the result is the text as loaded, so that
        // an unchanged Set leaves the stored pattern as it is, even one the
        // editor cannot show.
        dtsRepeatChanged = text
    }

    // ------------------------------------------------------ choice models
    // The position of an element is the code the editor stores; views show
    // the translation that i18n builds once and keeps.

    ListModel {
        id: segmentModel
        function i18n(index) {
            if (i18n.text === undefined)
                i18n.text = inplaceRepeatPicker.translated(segmentModel)
            return i18n.text[index]
        }
        ListElement { name: QT_TR_NOOP("None") }
        ListElement { name: QT_TR_NOOP("Daily") }
        ListElement { name: QT_TR_NOOP("Weekly") }
        ListElement { name: QT_TR_NOOP("Monthly") }
        ListElement { name: QT_TR_NOOP("Yearly") }
    }

    ListModel {
        id: weekdayModel
        function i18n(index) {
            if (i18n.text === undefined)
                i18n.text = inplaceRepeatPicker.translated(weekdayModel)
            return i18n.text[index]
        }
        ListElement { name: QT_TR_NOOP("Sunday") }
        ListElement { name: QT_TR_NOOP("Monday") }
        ListElement { name: QT_TR_NOOP("Tuesday") }
        ListElement { name: QT_TR_NOOP("Wednesday") }
        ListElement { name: QT_TR_NOOP("Thursday") }
        ListElement { name: QT_TR_NOOP("Friday") }
        ListElement { name: QT_TR_NOOP("Saturday") }
    }

    ListModel {
        id: nameOfMonthModel
        function i18n(index) {
            if (i18n.text === undefined)
                i18n.text = inplaceRepeatPicker.translated(nameOfMonthModel)
            return i18n.text[index]
        }
        ListElement { name: QT_TR_NOOP("January") }
        ListElement { name: QT_TR_NOOP("February") }
        ListElement { name: QT_TR_NOOP("March") }
        ListElement { name: QT_TR_NOOP("April") }
        ListElement { name: QT_TR_NOOP("May") }
        ListElement { name: QT_TR_NOOP("June") }
        ListElement { name: QT_TR_NOOP("July") }
        ListElement { name: QT_TR_NOOP("August") }
        ListElement { name: QT_TR_NOOP("September") }
        ListElement { name: QT_TR_NOOP("October") }
        ListElement { name: QT_TR_NOOP("November") }
        ListElement { name: QT_TR_NOOP("December") }
    }

    ListModel {
        id: dayOfMonthModel
        function i18n(index) {
            if (i18n.text === undefined)
                i18n.text = inplaceRepeatPicker.translated(dayOfMonthModel)
            return i18n.text[index]
        }
        ListElement { name: QT_TR_NOOP("1") }
        ListElement { name: QT_TR_NOOP("2") }
        ListElement { name: QT_TR_NOOP("3") }
        ListElement { name: QT_TR_NOOP("4") }
        ListElement { name: QT_TR_NOOP("5") }
        ListElement { name: QT_TR_NOOP("6") }
        ListElement { name: QT_TR_NOOP("7") }
        ListElement { name: QT_TR_NOOP("8") }
        ListElement { name: QT_TR_NOOP("9") }
        ListElement { name: QT_TR_NOOP("10") }
        ListElement { name: QT_TR_NOOP("11") }
        ListElement { name: QT_TR_NOOP("12") }
        ListElement { name: QT_TR_NOOP("13") }
        ListElement { name: QT_TR_NOOP("14") }
        ListElement { name: QT_TR_NOOP("15") }
        ListElement { name: QT_TR_NOOP("16") }
        ListElement { name: QT_TR_NOOP("17") }
        ListElement { name: QT_TR_NOOP("18") }
        ListElement { name: QT_TR_NOOP("19") }
        ListElement { name: QT_TR_NOOP("20") }
        ListElement { name: QT_TR_NOOP("21") }
        ListElement { name: QT_TR_NOOP("22") }
        ListElement { name: QT_TR_NOOP("23") }
        ListElement { name: QT_TR_NOOP("24") }
        ListElement { name: QT_TR_NOOP("25") }
        ListElement { name: QT_TR_NOOP("26") }
        ListElement { name: QT_TR_NOOP("27") }
        ListElement { name: QT_TR_NOOP("28") }
        ListElement { name: QT_TR_NOOP("29") }
        ListElement { name: QT_TR_NOOP("30") }
        ListElement { name: QT_TR_NOOP("31") }
    }

    ListModel {
        id: repeatCycleSegmentModel
        function i18n(index) {
            if (i18n.text === undefined)
                i18n.text = inplaceRepeatPicker.translated(repeatCycleSegmentModel)
            return i18n.text[index]
        }
        ListElement { name: QT_TR_NOOP("Day") }
        ListElement { name: QT_TR_NOOP("1st") }
        ListElement { name: QT_TR_NOOP("2nd") }
        ListElement { name: QT_TR_NOOP("3rd") }
        ListElement { name: QT_TR_NOOP("4th") }
        ListElement { name: QT_TR_NOOP("5th") }
    }

    function translated(model) {
        var texts = []
        for (var i = 0; i < model.count; ++i)
            texts.push(qsTranslate("PickerRepeatInline", model.get(i).name))
        return texts
    }

    // The tick of a detail list's row.
    function tickSource(ticked) {
        return "qrc:/Elements/png/CheckBox2" + (darkBackgroundUIStyle ? "White" : "Dark")
                + (ticked ? "Checked" : "Unchecked") + "16px" + hidpi + ".png"
    }

    // The sections of the kind in the current cell of the kind bar.
    function showSectionsOf(kind) {
        repeatWeeklyDetailControl.visible = false
        repeatMonthlyCycleSegmentControl.visible = false
        repeatMonthlyDetailControl.visible = false
        repeatYearlyCycleSegmentControl.visible = false
        repeatYearlyDetailControl.visible = false
        repeatMonthInYearlyDetailControl.visible = false
        repeatDaySpecifierControl.visible = kind !== 0
        if (kind === 1) {
            periodeQualifierText.text = qsTr("Days")
        } else if (kind === 2) {
            periodeQualifierText.text = qsTr("Weeks")
            repeatWeeklyDetailControl.visible = true
        } else if (kind === 3) {
            periodeQualifierText.text = qsTr("Months")
            repeatMonthlyCycleSegmentControl.visible = true
            repeatMonthlyDetailControl.visible = true
        } else if (kind === 4) {
            periodeQualifierText.text = qsTr("Years")
            repeatYearlyCycleSegmentControl.visible = true
            repeatYearlyDetailControl.visible = true
            repeatMonthInYearlyDetailControl.visible = true
        }
    }

    // ">" stops at 99: the text holds the interval in two digits.
    function stepInterval(step) {
        var shown = parseInt(repeatDaySpecifierInputNumber.text, 10)
        repeatInterval = Math.max(1, Math.min(99, shown + step))
        updateDtsRepeatString()
    }

    // A click on cell index of a cycle strip: a switch between "Day" and an
    // ordinal unticks the day, whose list changes meaning.
    function chooseCycle(grid, index, monthly) {
        if (grid.currentIndex === index)
            return
        if (grid.currentIndex === 0 || index === 0) {
            if (monthly)
                dayOfMonthCheck = 0
            else
                dayInYearCheck = 0
        }
        grid.currentIndex = index
        if (monthly)
            monthlySegmentSelected = index
        else
            yearlySegmentSelected = index
        updateDtsRepeatString()
    }

    function toggleWeekday(index) {
        var c = weekdayCheckPattern.charAt(index) === "0" ? "1" : "0"
        weekdayCheckPattern = weekdayCheckPattern.substr(0, index) + c + weekdayCheckPattern.substr(index + 1)
        updateDtsRepeatString()
    }

    // ------------------------------------------------------ the content

    Item {
        id: contentPickerRect
        objectName: "contentPickerRect"
        anchors.fill: parent
        anchors.leftMargin: (insetContent ? 38 : 0) * pixelScaleFactor
        anchors.bottomMargin: (showInlineButtons ? 48 : 0) * pixelScaleFactor

        Rectangle {
            objectName: "contentPickerSeparator"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1
            color: inplaceRepeatPicker.styleColor
        }

        Rectangle {
            id: repeatSegmentControlRect
            objectName: "repeatSegmentControlRect"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 1
            height: 25 * pixelScaleFactor
            color: inplaceRepeatPicker.headerBackgroundColor
            clip: true

            PickerRepeatCellGrid {
                id: segmentGrid
                objectName: "segmentGrid"
                editor: inplaceRepeatPicker
                cellWidth: Math.round(width / 5) - 1 * pixelScaleFactor
                model: segmentModel
                delegateName: "segmentCellDelegate"
                onCellClicked: {
                    currentIndex = index
                    inplaceRepeatPicker.repeaterTypeSegmentSelected = index
                    inplaceRepeatPicker.updateDtsRepeatString()
                }
                onCurrentIndexChanged: inplaceRepeatPicker.showSectionsOf(currentIndex)
                onVisibleChanged: {
                    if (visible)
                        currentIndex = inplaceRepeatPicker.repeaterTypeSegmentSelected
                }
            }
        }

        Rectangle {
            id: repeatDaySpecifierControl
            objectName: "repeatDaySpecifierControl"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: repeatSegmentControlRect.bottom
            height: 27 * pixelScaleFactor
            color: "transparent"
            clip: true
            visible: false

            Text {
                objectName: "repeatDaySpecifierLabel"
                x: 10 * pixelScaleFactor
                y: 8 * pixelScaleFactor
                width: 65 * pixelScaleFactor
                horizontalAlignment: Text.AlignRight
                text: qsTr("Every")
                font: inplaceRepeatPicker.tabLabelFont
                color: inplaceRepeatPicker.tabLabelColor
            }

            PickerRepeatIntervalButton {
                id: repeatDaySpecifierButtonLeftControl
                objectName: "repeatDaySpecifierButtonLeftControl"
                editor: inplaceRepeatPicker
                rectName: "repeatDaySpecifierButtonLeftControlRect"
                label: "<"
                x: 80 * pixelScaleFactor
                onClicked: inplaceRepeatPicker.stepInterval(-1)
            }

            Rectangle {
                id: repeatDaySpecifierInputNumberRect
                objectName: "repeatDaySpecifierInputNumberRect"
                width: 34 * pixelScaleFactor
                height: 21 * pixelScaleFactor
                anchors.horizontalCenter: parent.horizontalCenter
                y: 3 * pixelScaleFactor
                color: inplaceRepeatPicker.textInputBackgroundColor
                border.color: inplaceRepeatPicker.textInputBorderColor

                TextInput {
                    id: repeatDaySpecifierInputNumber
                    objectName: "repeatDaySpecifierInputNumber"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 2 * pixelScaleFactor
                    anchors.rightMargin: 2 * pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: TextInput.AlignHCenter
                    text: "" + inplaceRepeatPicker.repeatInterval
                    font: inplaceRepeatPicker.tabLabelFont
                    color: inplaceRepeatPicker.textInputColor
                    enabled: false
                    cursorVisible: false
                    selectByMouse: true
                    selectionColor: "lightblue"
                }
            }

            PickerRepeatIntervalButton {
                id: repeatDaySpecifierButtonRightControl
                objectName: "repeatDaySpecifierButtonRightControl"
                editor: inplaceRepeatPicker
                rectName: "repeatDaySpecifierButtonRightControlRect"
                label: ">"
                anchors.right: parent.right
                anchors.rightMargin: 80 * pixelScaleFactor
                onClicked: inplaceRepeatPicker.stepInterval(1)
            }

            Text {
                id: periodeQualifierText
                objectName: "periodeQualifierText"
                anchors.right: parent.right
                anchors.rightMargin: 10 * pixelScaleFactor
                y: 8 * pixelScaleFactor
                width: 65 * pixelScaleFactor
                horizontalAlignment: Text.AlignLeft
                font: inplaceRepeatPicker.tabLabelFont
                color: inplaceRepeatPicker.tabLabelColor
            }
        }

        // --------------------------------------------- weekly
        Item {
            id: repeatWeeklyDetailControl
            objectName: "repeatWeeklyDetailControl"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: repeatDaySpecifierControl.bottom
            anchors.bottom: parent.bottom
            visible: false
            clip: true

            PickerRepeatTickList {
                id: treeView
                objectName: "treeView"
                editor: inplaceRepeatPicker
                model: weekdayModel
                rowName: ""
                checkPattern: inplaceRepeatPicker.weekdayCheckPattern
                onRowClicked: inplaceRepeatPicker.toggleWeekday(index)
            }
        }

        // --------------------------------------------- monthly
        PickerRepeatCycleStrip {
            id: repeatMonthlyCycleSegmentControl
            objectName: "repeatMonthlyCycleSegmentControl"
            anchors.top: repeatDaySpecifierControl.bottom
            editor: inplaceRepeatPicker
            model: repeatCycleSegmentModel
            gridName: "segmentGridMonthlyCycle"
            delegateName: "segmentCellMonthlyCycleDelegate"
            selected: inplaceRepeatPicker.monthlySegmentSelected
            onCellClicked: inplaceRepeatPicker.chooseCycle(grid, index, true)
            onCycleShown: treeViewMonthly.model = cycle === 0 ? dayOfMonthModel : weekdayModel
        }

        Item {
            id: repeatMonthlyDetailControl
            objectName: "repeatMonthlyDetailControl"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: repeatMonthlyCycleSegmentControl.bottom
            anchors.bottom: parent.bottom
            visible: false
            clip: true

            PickerRepeatTickList {
                id: treeViewMonthly
                objectName: "treeViewMonthly"
                editor: inplaceRepeatPicker
                model: dayOfMonthModel
                rowName: "Monthly"
                checkedRow: inplaceRepeatPicker.dayOfMonthCheck - 1
                onRowClicked: {
                    inplaceRepeatPicker.dayOfMonthCheck = index + 1
                    inplaceRepeatPicker.updateDtsRepeatString()
                }
            }
        }

        // --------------------------------------------- yearly
        PickerRepeatCycleStrip {
            id: repeatYearlyCycleSegmentControl
            objectName: "repeatYearlyCycleSegmentControl"
            anchors.top: repeatDaySpecifierControl.bottom
            editor: inplaceRepeatPicker
            model: repeatCycleSegmentModel
            gridName: "segmentGridYearlyCycle"
            delegateName: "segmentCellYearlyCycleDelegate"
            selected: inplaceRepeatPicker.yearlySegmentSelected
            onCellClicked: inplaceRepeatPicker.chooseCycle(grid, index, false)
            onCycleShown: treeViewYearly.model = cycle === 0 ? dayOfMonthModel : weekdayModel
        }

        Item {
            id: repeatMonthInYearlyDetailControl
            objectName: "repeatMonthInYearlyDetailControl"
            anchors.left: parent.left
            anchors.top: repeatYearlyCycleSegmentControl.bottom
            anchors.bottom: parent.bottom
            width: Math.round(parent.width / 2)
            visible: false
            clip: true

            PickerRepeatTickList {
                id: treeViewMonthInYearly
                objectName: "treeViewMonthInYearly"
                editor: inplaceRepeatPicker
                model: nameOfMonthModel
                rowName: "MonthInYearly"
                checkedRow: inplaceRepeatPicker.monthInYearCheck - 1
                onRowClicked: {
                    inplaceRepeatPicker.monthInYearCheck = index + 1
                    inplaceRepeatPicker.updateDtsRepeatString()
                }
            }
        }

        Item {
            id: repeatYearlyDetailControl
            objectName: "repeatYearlyDetailControl"
            anchors.right: parent.right
            anchors.top: repeatYearlyCycleSegmentControl.bottom
            anchors.bottom: parent.bottom
            width: Math.round(parent.width / 2)
            visible: false
            clip: true

            PickerRepeatTickList {
                id: treeViewYearly
                objectName: "treeViewYearly"
                editor: inplaceRepeatPicker
                model: dayOfMonthModel
                rowName: "Yearly"
                checkedRow: inplaceRepeatPicker.dayInYearCheck - 1
                onRowClicked: {
                    inplaceRepeatPicker.dayInYearCheck = index + 1
                    inplaceRepeatPicker.updateDtsRepeatString()
                }
            }
        }
    }

    // ------------------------------------------------------ button bar

    Item {
        id: contentButtonBar
        objectName: "contentButtonBar"
        anchors.top: contentPickerRect.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 38 * pixelScaleFactor
        visible: showInlineButtons

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1
            color: inplaceRepeatPicker.styleColor
        }

        Item {
            objectName: "repeatRemoveButton"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 80 * pixelScaleFactor

            Text {
                objectName: "repeatRemoveLabel"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Remove")
                // The host's font of that name.
                font: labelFont
                color: inplaceRepeatPicker.activatedTextColor
            }
            MouseArea {
                objectName: "repeatRemoveButtonArea"
                anchors.fill: parent
                onClicked: {
                    QtHandler.repeatStringChanged("")
                    inplaceRepeatPicker.clearButtonPressed()
                }
            }
        }

        Item {
            objectName: "repeatSetButton"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 80 * pixelScaleFactor

            Text {
                objectName: "repeatSetLabel"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Set")
                font: labelFont
                color: inplaceRepeatPicker.markerActiveColor
            }
            MouseArea {
                objectName: "repeatSetButtonArea"
                anchors.fill: parent
                // Without a ticked day the editor stays open on the choice.
                onClicked: {
                    if (!inplaceRepeatPicker.dayChosen)
                        return
                    QtHandler.repeatStringChanged(inplaceRepeatPicker.dtsRepeatChanged)
                    inplaceRepeatPicker.setButtonPressed()
                }
            }
        }
    }
}
