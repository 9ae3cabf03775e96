import QtQuick 2.10
import QtTest 1.2
import ".."

// A list of 5,000 tasks in the My Day task panel: rows are made for the
// view and its buffer only, and at the top, the middle and the end the
// row of an index shows that task at the place of its index.
DocumentTestCase {
    id: testCase
    name: "MyDayMadeRows"
    width: 920
    height: 660

    Component {
        id: hostComponent
        MyDayListsHost {}
    }

    function initTestCase() {
        myDay.reset()
        verify(myDay.addTasks(5000, ""))
    }

    function test_rowsAreMadeNearTheView_data() {
        return [{ tag: "top", index: 0 }, { tag: "middle", index: 2500 }, { tag: "end", index: 4999 }]
    }

    function test_rowsAreMadeNearTheView(data) {
        var made = createItem(hostComponent)
        myDay.attach(made)
        var panel = part(made, "taskPanel_")
        panel.selectedTab = 1
        QtMyDayHandler.updateModelForMyDay()
        var rows = part(panel, "taskListView_")
        compare(rows.count, 5000)
        rows.positionViewAtIndex(data.index, ListView.Contain)
        verify(waitForRendering(rows))

        var shown = rows.itemAtIndex(data.index)
        verify(shown !== null)
        compare(shown.y, data.index * 32)
        var name = "Task " + ("0000" + data.index).slice(-5)
        compare(part(shown, "itemTitle").text, name)
        compare(shown.itemUID, "BULK-" + ("0000" + data.index).slice(-5))
        var top = shown.mapToItem(rows, 0, 0).y
        verify(top >= 0 && top + shown.height <= rows.height, "the row shows at " + top)

        var count = 0
        for (var i = 0; i < rows.count; ++i) {
            var row = rows.itemAtIndex(i)
            if (row === null)
                continue
            ++count
            compare(row.y, i * 32)
        }
        var bound = Math.ceil((rows.height + 2 * rows.cacheBuffer) / 32) + 2
        verify(count <= bound, count + " rows made, at most " + bound)
        verify(rows.cacheBuffer <= rows.height)
    }
}
