import QtQuick 2.10
import QtTest 1.2

// The start-up splash: the product label on the coloured panel, the maker's
// mark in its corner and the progress message that start-up writes into it.
DocumentTestCase {
    name: "Splash"

    function createSplash(properties) {
        var component = Qt.createComponent("qrc:///welcome/QMLUI/Welcome/Splash.qml")
        compare(component.status, Component.Ready, component.errorString())
        var splash = createItem(component, properties)
        splash.width = 517 * splash.pixelScaleFactor
        splash.height = 210 * splash.pixelScaleFactor
        return splash
    }

    function test_defaultsBeforeStartupWritesAnything() {
        var splash = createSplash()
        compare(splash.displayMessage, "Loading Startup Files...")
        compare(part(splash, "startupInfoLabel").text, "Loading Startup Files...")
        compareColor(splash.baseColor, "orange")
        compare(splash.productLabel, "Tollibar")
        compare(splash.imagePath, "")
        compare(splash.globalFontRenderType, 0)
        compare(part(splash, "startupCompanyLabel").text, "kandrovell")
        compareColor(splash.color, "white")
        compareColor(splash.border.color, "white")
    }

    function test_showsWhatStartupWrites() {
        var splash = createSplash({ baseColor: "#3e84d4", productLabel: "Tollibar:Me 4",
                                    productLabelFont: Qt.font({ family: "Segoe UI", pixelSize: 48 }),
                                    startupCompanyFont: Qt.font({ family: "Segoe UI", pixelSize: 18 }),
                                    startupInfoFont: Qt.font({ family: "Segoe UI", pixelSize: 14 }) })
        compareColor(part(splash, "splashPanel").color, "#3e84d4")
        compare(part(splash, "startupProductLabel").text, "Tollibar:Me 4")
        compare(part(splash, "startupProductLabel").font.pixelSize, 48)
        compare(part(splash, "startupCompanyLabel").font.pixelSize, 18)
        compare(part(splash, "startupInfoLabel").font.pixelSize, 14)

        splash.displayMessage = "Loading Resources..."
        compare(part(splash, "startupInfoLabel").text, "Loading Resources...")
    }

    function test_markPictureFollowsTheScale_data() {
        return [
            { tag: "1", s: 1, file: "KDStartupCheck22px.png" },
            { tag: "1.09", s: 1.09, file: "KDStartupCheck22px.png" },
            { tag: "1.1", s: 1.1, file: "KDStartupCheck22px@2x.png" },
            { tag: "2", s: 2, file: "KDStartupCheck22px@2x.png" }
        ]
    }

    function test_markPictureFollowsTheScale(data) {
        var splash = createSplash({ pixelScaleFactor: data.s })
        var mark = part(splash, "startupProductLogo")
        compare(String(mark.source), "qrc:/welcome/QMLUI/Welcome/pics/" + data.file)
        tryCompare(mark, "status", Image.Ready)
    }

    // The mark's margins grow with the scale; the message keeps 12 pixels.
    function test_marginsAtEveryScale_data() {
        return [{ tag: "1", s: 1 }, { tag: "1.5", s: 1.5 }, { tag: "2", s: 2 }, { tag: "3", s: 3 }]
    }

    function test_marginsAtEveryScale(data) {
        var s = data.s
        var splash = createSplash({ pixelScaleFactor: s })
        var panel = part(splash, "splashPanel")
        compare(Qt.rect(panel.x, panel.y, panel.width, panel.height), Qt.rect(1, 1, splash.width - 2, splash.height - 2))

        var mark = part(splash, "startupProductLogo")
        compare(Qt.rect(mark.x, mark.y, mark.width, mark.height), Qt.rect(8 * s, 8 * s, 22 * s, 22 * s))
        var company = part(splash, "startupCompanyLabel")
        compare(company.x, mark.x + mark.width + 4 * s)
        compare(company.y, mark.y)
        compare(company.height, mark.height)

        var info = part(splash, "startupInfoLabel")
        compare(info.x, 12)
        compare(panel.height - info.y - info.height, 12)

        var product = part(splash, "startupProductLabel")
        compare(Qt.rect(product.x, product.y, product.width, product.height), Qt.rect(0, 0, panel.width, panel.height))
    }

    // The welcome panel: the splash's parts over a picture of the window,
    // sized by the picture; nothing writes its properties.
    function test_welcomeTakesThePicturesSizeAndItsDefaults_data() {
        return [{ tag: "1", s: 1 }, { tag: "2", s: 2 }]
    }

    function test_welcomeTakesThePicturesSizeAndItsDefaults(data) {
        var component = Qt.createComponent("qrc:///welcome/QMLUI/Welcome/Welcome.qml")
        compare(component.status, Component.Ready, component.errorString())
        var welcome = createItem(component, { pixelScaleFactor: data.s })
        var picture = part(welcome, "startupAppWindowImage")
        tryCompare(picture, "status", Image.Ready)
        verify(picture.implicitWidth > 0 && picture.implicitHeight > 0)

        compare(welcome.width, picture.implicitWidth + 96 * data.s)
        compare(welcome.height, picture.implicitHeight + 96 * data.s)
        compare(Qt.rect(picture.x, picture.y, picture.width, picture.height),
                Qt.rect(48 * data.s, 48 * data.s, picture.implicitWidth, picture.implicitHeight))
        compareColor(welcome.color, "#ececf8")
        compare(welcome.productLabel, "Tollibar")
        compare(part(welcome, "startupInfoLabel").text, "Loading Startup Files...")
        compare(part(welcome, "startupCompanyLabel").text, "kandrovell")
        var page = part(welcome, "introPage")
        compare(Qt.rect(page.x, page.y, page.width, page.height), Qt.rect(0, 0, welcome.width, welcome.height))
        // The picture is drawn above the product label, the message above both.
        var order = []
        for (var i = 0; i < page.children.length; ++i)
            order.push(page.children[i].objectName)
        verify(order.indexOf("startupAppWindowImage") > order.indexOf("startupProductLabel"))
        verify(order.indexOf("startupInfoLabel") > order.indexOf("startupAppWindowImage"))
    }
}
