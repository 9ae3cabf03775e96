import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "Widgets"
import "PickerCalendarHelperJS.js" as KDCalJS

// The review, start or due date of a task (pickerType_ 0, 1, 2) on the
// inline calendar, under a title row, with the chosen date and Remove in the
// footer. The inline picker reports every pick itself and writes the footer
// into footerLabel, which it finds here by its id; the host hands the stored
// value back and calls initFromSQLDTS() after each pick.
PopOver4Picker {
    id: pickerCalendar
    objectName: "pickerReviewDate_"

    // The scale, resolution tag, title and its switch are the frame's own:
    // declaring them again would hide them from the frame.
    displayTitle: title !== "" && kdPlatformOS === "android"
    titleHeight: 28 * pixelScaleFactor

    property font signatureFont: KDTheme.lightFont(signatureFontSize)
    property int signatureFontSize: (kdPlatformOS === "windows" ? 13 : 15) * pixelScaleFactor
    property color signatureColor: "#666666"
    property bool signatureBackEnabled: false
    property color labelColor: "#909090"
    property font labelFont: KDTheme.lightFont(labelFontSize)
    property int labelFontSize: platformValue({ windows: 12, android: 17, winrt: 17 }, 13) * pixelScaleFactor
    property int lineHeight: platformValue({ windows: 28, ios: 43, android: 48, winrt: 42 }, 24) * pixelScaleFactor
    property color linkActiveColor: "#4d9adf"
    property color timeLabelColor: "#909090"
    property font timeLabelFont: labelFont
    property color footerColor: "#909090"
    property font footerFont: labelFont
    property int footerHeight: 24 * pixelScaleFactor
    property int markerRadius: platformValue({ osx: 2, ios: 2 }, 0) * pixelScaleFactor
    property color markerColor: "#909090"
    property real markerOpacity: 0.08
    property color dividerColor: "#909090"
    property real dividerOpacity: 0.2

    property alias sqlDTS: reviewDatePicker_.sqlDTS
    property alias pickerType_: reviewDatePicker_.pickerType_
    property alias targetType: reviewDatePicker_.targetType
    property alias currentMonth: reviewDatePicker_.currentMonth
    property alias currentYear: reviewDatePicker_.currentYear
    // The inline picker's "a date is chosen", not this item's own enabling.
    property alias enabled: reviewDatePicker_.enabled

    function platformValue(values, otherwise) {
        return values[kdPlatformOS] !== undefined ? values[kdPlatformOS] : otherwise
    }

    function fieldName() {
        return pickerType_ === 0 ? "review_dt" : pickerType_ === 1 ? "start_dt" : "end_dt"
    }

    function initFromSQLDTS() {
        reviewDatePicker_.initFromSQLDTS()
    }

    // A day of the month given (1 to 12), picked as on the calendar.
    function dayChosen(year, month, day) {
        reviewDatePicker_.displayYear = year
        reviewDatePicker_.displayMonth = month
        reviewDatePicker_.doOp("d", "" + day)
    }

    function removePressed() {
        reviewDatePicker_.dateDeselected()
    }

    Rectangle {
        id: contentFrame_
        objectName: "contentFrame_"
        anchors.fill: parent
        anchors.margins: pickerCalendar.platformValue({ osx: 2, ios: 2 }, 4) * pickerCalendar.pixelScaleFactor
        color: kdPlatformOS === "android" || kdPlatformOS === "winrt" ? "white" : "transparent"
        border.width: 0
        border.color: "#666666"

        PopOverTitleRow {
            id: popoverTitle_
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: pickerCalendar.titleHeight
            visible: pickerCalendar.displayTitle
            title: pickerCalendar.title
            color: pickerCalendar.labelColor
            font: pickerCalendar.signatureFont
            renderType: pickerCalendar.fontRenderType
            dividerHeight: 1
            dividerColor: pickerCalendar.dividerColor
            dividerOpacity: pickerCalendar.dividerOpacity
        }

        Rectangle {
            id: contentRectangle
            objectName: "contentRectangle"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: pickerCalendar.displayTitle ? popoverTitle_.bottom : parent.top
            anchors.bottom: timePickerFooter.top
            anchors.leftMargin: pickerCalendar.platformValue({ windows: 1, winrt: 1 }, 4)
                                * pickerCalendar.pixelScaleFactor
            anchors.rightMargin: anchors.leftMargin
            anchors.topMargin: 4 * pickerCalendar.pixelScaleFactor
            anchors.bottomMargin: 4 * pickerCalendar.pixelScaleFactor
            color: "transparent"

            PickerReviewDateInline {
                id: reviewDatePicker_
                objectName: "reviewDatePicker_"
                anchors.fill: parent
                color: "transparent"
                pixelScaleFactor: pickerCalendar.pixelScaleFactor
            }
        }

        Rectangle {
            objectName: "timePickerFooterDivider"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: timePickerFooter.top
            height: 1
            color: pickerCalendar.dividerColor
            opacity: pickerCalendar.dividerOpacity
        }

        Rectangle {
            id: timePickerFooter
            objectName: "timePickerFooter"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: pickerCalendar.footerHeight
            color: "transparent"

            // The inline picker's script writes the text.
            Text {
                id: footerLabel
                objectName: "footerLabel"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: removeLabel.visible ? removeLabel.left : parent.right
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                color: pickerCalendar.footerColor
                font: pickerCalendar.footerFont
            }

            Text {
                id: removeLabel
                objectName: "removeLabel"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTr("Remove")
                color: pickerCalendar.linkActiveColor
                font: pickerCalendar.footerFont
                visible: pickerCalendar.sqlDTS !== ""

                MouseArea {
                    objectName: "removeLabelArea"
                    anchors.fill: parent
                    onClicked: pickerCalendar.removePressed()
                }
            }
        }
    }
}
