import QtQuick 2.10
import QtTest 1.2

TestCase {
    name: "MainWindowsDocument"

    function test_loadsWithItsTitle() {
        var component = Qt.createComponent("qrc:/QMLUI/mainWindows.qml")
        compare(component.status, Component.Ready, component.errorString())
        var window = component.createObject(null, { visible: false })
        verify(window !== null)
        compare(window.title, "Tollibar:Me 4")
        window.destroy()
    }
}
