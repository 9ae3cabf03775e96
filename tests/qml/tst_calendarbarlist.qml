import QtQuick 2.10
import QtTest 1.2
import com.kandrovell.CalendarBarList 1.0
import com.kandrovell.CalendarBarObject 1.0

// The filter bar's rows as the documents reach them: the list property of a
// created CalendarBarList and the entries' properties.
DocumentTestCase {
    name: "CalendarBarList"

    Component { id: dateRow; CalendarBarList {} }
    Component { id: entry; CalendarBarObject {} }
    SignalSpy { id: counterSpy; signalName: "counterChanged" }

    function actions(list) {
        var result = []
        for (var i = 0; i < list.length; ++i)
            result.push(list[i].action)
        return result
    }

    function test_createdRowHoldsTheDateEntries() {
        var row = createItem(dateRow)
        var list = row.list
        compare(list.length, 19)
        compare(actions(list).slice(0, 4), ["MONTH", "WEEK", "OVERDUE", "UPCOMING"])
        var today = new Date()
        compare(list[0].number, today.getMonth() + 1)
        compare(list[5].number, today.getDate())
        verify(list[5].marker)
        verify(!list[4].marker)
        compare(list[5].start.getDate(), today.getDate())
        compare(list[1].start.getDay(), 1, "the week starts on a Monday")
        compare(list[1].end.getDay(), 0, "the week ends on a Sunday")
    }

    function test_entryStartsEmptyAndSignalsChanges() {
        var item = createItem(entry)
        compare(item.number, 0)
        compare(item.counter, 0)
        verify(!item.marker)
        verify(!item.smallDisplaySize)
        counterSpy.clear()
        counterSpy.target = item
        var spy = counterSpy
        item.counter = 0
        compare(spy.count, 0)
        item.counter = 3
        compare(spy.count, 1)
        compare(item.counter, 3)
    }
}
