import QtQuick 2.10
import QtQuick.Window 2.10

// A windowed dialog whose window the window system closes answers as
// cancelled: the toolkit only hides it, and the helper waiting for the
// answer would wait for good.
Connections {
    // The dialog, and the item of its content that knows the window.
    property var dialog: null
    property Item content: null

    target: content ? content.Window.window : null
    ignoreUnknownSignals: true

    function onClosing(close) {
        if (dialog && dialog.visible)
            dialog.reject()
    }
}
