import QtQuick 2.10
import QtTest 1.2

// The start-up splash shows the product label and the progress text that
// start-up writes into it.
DocumentTestCase {
    name: "Splash"

    function createSplash(properties) {
        var component = Qt.createComponent("qrc:///welcome/QMLUI/Welcome/Splash.qml")
        compare(component.status, Component.Ready, component.errorString())
        return createItem(component, properties)
    }

    function test_showsLabelAndProgress() {
        var splash = createSplash({ productLabel: "Tollibar:Me 4", pixelScaleFactor: 1.5 })
        compare(part(splash, "productLabel_").text, "Tollibar:Me 4")
        compare(part(splash, "displayMessage_").text, "")

        splash.displayMessage = "Loading Resources..."
        compare(part(splash, "displayMessage_").text, "Loading Resources...")
    }

    function test_fontsAndColourAreTheStartupOnes() {
        var splash = createSplash({ baseColor: "#3e84d4",
                                    productLabelFont: Qt.font({ family: "Segoe UI", pixelSize: 48 }),
                                    startupInfoFont: Qt.font({ family: "Segoe UI", pixelSize: 14 }) })
        compareColor(splash.color, "#3e84d4")
        compare(part(splash, "productLabel_").font.pixelSize, 48)
        compare(part(splash, "displayMessage_").font.pixelSize, 14)
    }
}
