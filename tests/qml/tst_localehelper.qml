import QtQuick 2.10
import QtTest 1.2
import com.kandrovell.LocaleHelper 1.0

// Locale formatting as a document calls it, with the published format values.
DocumentTestCase {
    name: "LocaleHelper"

    Component { id: helperComponent; LocaleHelper {} }

    function test_formatsThroughPublishedValues() {
        var helper = createItem(helperComponent)
        var date = new Date(2017, 5, 7, 15, 5)
        compare(helper.localDate(date, LocaleHelper.DateDay), "7")
        compare(helper.localDate(date, LocaleHelper.DateYear), "2017")
        compare(helper.pickerDateByDaysFromNow(0), "Today")
        compare(helper.firstDayOfWeek(), LocaleHelper.DaySunday)
        compare(helper.numericDateOrder(), "mdy")
        compare(helper.sqlDateToLocaleDate(""), "")
    }
}
