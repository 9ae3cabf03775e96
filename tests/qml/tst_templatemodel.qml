import QtQuick 2.10
import QtTest 1.2
import com.kandrovell.TemplateModel 1.0

// The template picker's rows as a view reads them through the role names.
DocumentTestCase {
    name: "TemplateModel"

    Component { id: modelComponent; TemplateModel {} }
    Component {
        id: viewComponent
        ListView {
            width: 200; height: 400
            delegate: Text { text: title; property string file: model.template; property string picture: image }
        }
    }

    function test_viewListsTheBuiltInTemplates() {
        var model = createItem(modelComponent)
        var view = createItem(viewComponent, { model: model })
        compare(view.count, 4)
        view.currentIndex = 0
        compare(view.currentItem.text, "Out of Office")
        compare(view.currentItem.file, "Out_of_Office_2017-06-07.ttb")
        compare(view.currentItem.picture, "qrc:/QMLUI/Templates/en/Projects/ProjectTemplate")
        view.currentIndex = 3
        compare(view.currentItem.text, "Moving")
    }
}
