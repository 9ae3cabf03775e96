import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DocumentTrace 1.0

// The review, start or due date of a task (pickerType_ 0, 1, 2): a chosen
// day goes to the scene controller as a local date-time text with the
// offset of that day's zone, the review date at the clock's time, the other
// two at nine o'clock.
//
// Not built yet: the calendar and the clock; the day and the time are
// chosen through dayChosen(), and the frame shows the chosen date as text.
PopOver4Picker {
    id: pickerReviewDate
    objectName: "pickerReviewDate_"

    property int pickerType_: 0
    property string sqlDTS: ""
    property int targetType: 0
    // The clock, set from sqlDTS; the review date keeps its time.
    property int clockHour: 9
    property int clockMinute: 0
    property var shownDate: null

    function fieldName() {
        return pickerType_ === 0 ? "review_dt" : pickerType_ === 1 ? "start_dt" : "end_dt"
    }

    // "2024-05-06 09:00:00 +0200" and the like; an empty text clears.
    function initFromSQLDTS() {
        DocumentTrace.write("PickerReviewDateInline initFromSQLDTS: " + sqlDTS)
        var match = /^(\d{4})-(\d{2})-(\d{2})[ T](\d{2}):(\d{2})(?::(\d{2}))?\s*([+-])(\d{2}):?(\d{2})$/.exec(sqlDTS)
        if (!match) {
            shownDate = null
            return
        }
        var utc = Date.UTC(+match[1], +match[2] - 1, +match[3], +match[4], +match[5], +(match[6] || 0))
        var offset = (+match[8] * 60 + +match[9]) * (match[7] === "-" ? -1 : 1)
        shownDate = new Date(utc - offset * 60000)
        clockHour = shownDate.getHours()
        clockMinute = shownDate.getMinutes()
    }

    function twoDigits(n) {
        return (n < 10 ? "0" : "") + n
    }

    // The local zone's distance from UTC at that moment, as "+hhmm" east of
    // UTC and "-hhmm" otherwise.
    function offsetText(localDate) {
        var east = -localDate.getTimezoneOffset()
        var minutes = Math.abs(east)
        return (east > 0 ? "+" : "-") + twoDigits(Math.floor(minutes / 60)) + twoDigits(minutes % 60)
    }

    // The user's choice of a day (month 1 to 12).
    function dayChosen(year, month, day) {
        var hour = pickerType_ === 0 ? clockHour : 9
        var minute = pickerType_ === 0 ? clockMinute : 0
        var local = new Date(year, month - 1, day, hour, minute, 0)
        var text = year + "-" + twoDigits(month) + "-" + twoDigits(day) + " " + twoDigits(hour) + ":"
                + twoDigits(minute) + ":00 " + offsetText(local)
        shownDate = local
        QtHandler.dateChanged(fieldName(), text, targetType === 1)
    }

    function removePressed() {
        shownDate = null
        QtHandler.dateChanged(fieldName(), "", targetType === 1)
    }

    PopOverTitledContent {
        popOver: pickerReviewDate

        Text {
            objectName: "pickerReviewDateValue_"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: shownDate ? shownDate.toLocaleString(Qt.locale(), pickerType_ === 0 ? Locale.ShortFormat : "d MMM yyyy")
                            : qsTr("No date")
            font: KDTheme.lightFont(14 * pixelScaleFactor)
            renderType: fontRenderType
        }
    }
}
