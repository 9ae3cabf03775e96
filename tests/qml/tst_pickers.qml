import QtQuick 2.10
import QtTest 1.2
import com.kandrovell.PickerActionObject 1.0
import com.kandrovell.PickerModel 1.0

// Picker entries as a document binds them, and a view over a picker model.
DocumentTestCase {
    name: "Pickers"

    Component { id: entryComponent; PickerActionObject { label: "File"; action: "FILE" } }
    Component { id: modelComponent; PickerModel {} }
    Component { id: viewComponent; ListView { width: 100; height: 100; delegate: Item {} } }
    SignalSpy { id: labelSpy; signalName: "labelChanged" }

    function test_entryBindsAndSignalsChanges() {
        var entry = createItem(entryComponent)
        compare(entry.action, "FILE")
        compare(entry.option, "")
        labelSpy.clear()
        labelSpy.target = entry
        entry.label = "File"
        compare(labelSpy.count, 0)
        entry.label = "Web Link"
        compare(labelSpy.count, 1)
    }

    function test_viewOverRefreshedModelStaysEmpty() {
        var model = createItem(modelComponent)
        var view = createItem(viewComponent, { model: model })
        model.setNeedsRefresh()
        model.reloadItems()
        compare(view.count, 0)
    }
}
