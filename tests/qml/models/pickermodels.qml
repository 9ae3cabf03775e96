import QtQuick 2.10
import QtTest 1.2
import ".."

// The context, subtask, progress and calendar models as their documents
// read them: a view over the published model and its role names.
DocumentTestCase {
    name: "PickerModels"

    Component {
        id: listComponent
        ListView {
            width: 200; height: 400
            delegate: Item {
                property var row: model
            }
        }
    }

    function rowsOf(model, role) {
        var view = createItem(listComponent, { model: model })
        var values = []
        for (var i = 0; i < view.count; ++i) {
            view.currentIndex = i
            values.push(view.currentItem.row[role])
        }
        return values
    }

    function test_contextPickerTicksLinkedContexts() {
        compare(rowsOf(contextModel, "subject"), ["Home", "Desk"])
        compare(rowsOf(contextModel, "level"), [0, 1])
        compare(rowsOf(contextModel, "isSelected"), [false, true])
        compare(rowsOf(contextModel, "isSelectedImagePath")[1], "qrc:/Elements/png/CheckBox2WhiteChecked16px.png")
        contextModel.switchSelectionOnItem(0)
        compare(rowsOf(contextModel, "isSelected"), [true, true])
        contextModel.switchSelectionOnItem(0)
        contextModel.setNeedsRefresh()
        compare(rowsOf(contextModel, "isSelected"), [false, true])
    }

    function test_subtaskPickerTicksCompletedSubtasks() {
        compare(rowsOf(subtasksModel, "name"), ["Book van", "Pack"])
        compare(rowsOf(subtasksModel, "isSelected"), [false, true])
    }

    function test_progressHistoryListsEntries() {
        compare(rowsOf(progressHistoryModel, "results"), ["Boxes bought"])
        compare(rowsOf(progressHistoryModel, "progressPercent"), ["40"])
        verify(rowsOf(progressHistoryModel, "entryDTS")[0] !== "")
    }

    function test_calendarListsTheDaysEvents() {
        compare(rowsOf(calendarSelectionModel, "subject"), ["Call Anna"])
        compare(rowsOf(calendarSelectionModel, "level"), [0])
        compare(rowsOf(calendarSelectionModel, "day"), [new Date().getDate()])
        compare(rowsOf(calendarSelectionModel, "realColorMarker"), ["#ff0000"])
        verify(rowsOf(calendarSelectionModel, "subtitle")[0].indexOf(" - ") > 0)
    }
}
