import QtQuick 2.10
import QtQuick.Window 2.10
import "qrc:/QMLUI/Map"

// A context's title line with its flag and its e-mail row in a window of
// their own, wired to the scene controller as the context inspector's rows
// are: an edited title or e-mail and a flag click are written through
// QtHandler, and after each write the host asks for the stored values
// again (`reloadRequested`); the test hands them back through `storedName`,
// `storedEmail` and `storedFlagged`, as the inspector's reload does.
Window {
    id: host

    property real pixelScaleFactor: qtPixelScaleFactor
    readonly property real s: pixelScaleFactor
    property string contextUID
    property string storedName
    property string storedEmail
    property bool storedFlagged: false

    signal reloadRequested()

    x: 0
    y: 0
    width: 420 * s
    height: content.height + 2 * content.y
    color: "white"
    visible: true

    Column {
        id: content
        x: 12 * host.s
        y: 12 * host.s
        width: parent.width - 2 * x
        spacing: 12 * host.s

        MapExtInspectorProjectTitleInput {
            id: titleInput
            objectName: "titleInput"
            width: parent.width
            pixelScaleFactor: host.pixelScaleFactor
            font.pixelSize: 15 * host.s
            isEditable: true
            itemTitle: host.storedName
            defaultText: host.storedName
            itemIsFlagged: host.storedFlagged

            // The stored name is compared, as the inspector does: a
            // restored title writes nothing.
            onTitleUpdated: {
                if (title === host.storedName)
                    return
                QtHandler.setNameForContext(host.contextUID, title)
                host.reloadRequested()
            }
            onSetFlagged: {
                QtHandler.setFlaggedForContext(host.contextUID, isFlagged)
                host.reloadRequested()
            }
        }

        Text {
            text: "E-mail"
            font.pixelSize: 11 * host.s
        }
        MapExtInspectorInlineTextInput {
            id: emailInput
            objectName: "emailInput"
            width: parent.width
            height: 24 * host.s
            pixelScaleFactor: host.pixelScaleFactor
            text: host.storedEmail
            defaultText: host.storedEmail
            onTitleUpdated: {
                QtHandler.setTextFieldForContext(host.contextUID, "adr_email", title)
                host.reloadRequested()
            }
        }

        // Somewhere else to click, taking the focus from the fields.
        TextInput {
            objectName: "elsewhere"
            width: parent.width
            height: 24 * host.s
            text: "elsewhere"
            font.pixelSize: 11 * host.s
        }
    }
}
