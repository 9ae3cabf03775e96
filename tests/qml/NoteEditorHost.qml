import QtQuick 2.10
import "qrc:/QMLUI/Map"

// A note editor as a note window holds it: the formatting handler's change
// notice refreshes the ribbon, as it does through the window's document.
Item {
    width: 640
    height: 300

    property alias editor: noteEditor

    HTMLEditorItem { id: noteEditor }

    Component.onCompleted: QtCommentHandler.formatChanged.connect(noteEditor.updateRibbonUIForSelection)
    Component.onDestruction: QtCommentHandler.formatChanged.disconnect(noteEditor.updateRibbonUIForSelection)
}
