import QtQuick 2.10
import QtTest 1.2

// A section heading of the library list in a host that declares the deck
// loader's properties: where its label ends beside its buttons, its
// indicator, the open/close button's calls and hover, and where the menu
// button points the deck's menu.
DocumentTestCase {
    id: testCase
    name: "MenuGridSectionHeaderView"
    width: 400
    height: 200

    readonly property string headerUrl: "qrc:/QMLUI/Map/DeckViews/MenuGridSectionHeaderView.qml"

    Component { id: hostComponent; LibraryCellHost { level: -2; width: 300; height: 26; name: "ARCHIVES" } }

    function createHeader(properties, platform) {
        qmlTestHarness.usePlatform(platform || "windows")
        var host = createTemporaryObject(hostComponent, testCase, properties || {})
        verify(host !== null)
        host.source = headerUrl
        verify(host.item !== null, "the header could not be created")
        verify(waitForRendering(host.item))
        return host
    }

    function calls() {
        return QtHandler.calls().map(function(call) { return call.name + "(" + call.args.map(String).join(",") + ")" })
    }

    function rightOf(view, item) {
        return item.mapToItem(view, item.width, 0).x
    }

    function test_loadsOnEveryPlatform_data() {
        return ["windows", "winrt", "osx", "android", "ios", "linux"].map(function(os) {
            return { tag: os, platform: os }
        })
    }

    function test_loadsOnEveryPlatform(data) {
        qmlTestHarness.takeWarnings()
        var header = createHeader({ enableSectionMenu: true }, data.platform).item
        header.verifyAccessoryButtonsAfterSwipe()
        compare(header.headerButtonWidth, 32)
        compare(qmlTestHarness.takeWarnings().join("\n"), "")
    }

    // Open/close button, menu button -> where the label ends, at scale 1
    // and 1.5; the button width is a whole number.
    function test_labelEnd_data() {
        var rows = []
        ;[[1, 32], [1.5, 48], [1.3, 41]].forEach(function(scale) {
            [[true, true, 2], [true, false, 1], [false, true, 1], [false, false, 0]].forEach(function(b) {
                rows.push({ tag: (b[0] ? "open/close" : "") + (b[1] ? " menu" : "") + (b[2] === 0 ? "no buttons" : "")
                                 + " S" + scale[0],
                            scale: scale[0], button: scale[1], expandable: b[0], menu: b[1], buttons: b[2] })
            })
        })
        return rows
    }

    function test_labelEnd(data) {
        var s = data.scale
        var header = createHeader({ isExpandable: data.expandable, enableSectionMenu: data.menu,
                                    pixelScaleFactor: s, sectionHeaderLeftInset: String(8 * s) }).item
        var label = part(header, "menu_item_headertitle_")
        compare(header.headerButtonWidth, data.button)
        compare(label.x, 8 * s)
        compare(rightOf(header, label), header.width - data.buttons * data.button - 4 * s)
        var control = part(header, "menu_item_expandcollapse_")
        var menu = part(header, "menu_item_headermenu_")
        compare([control.visible, menu.visible], [data.expandable, data.menu])
        if (data.expandable)
            compare([rightOf(header, control), control.width, control.height], [header.width, data.button, 26])
        if (data.menu)
            compare(rightOf(header, menu), header.width - (data.expandable ? data.button : 0))
        compare([label.text, label.clip, label.wrapMode, label.elide], ["ARCHIVES", true, Text.NoWrap, Text.ElideNone])
    }

    // Style, open -> the indicator; dots in the style's colour.
    function test_indicator_data() {
        return [
            { tag: "light, open", style: 0, opened: true, image: "carretDown", dots: "black" },
            { tag: "light, closed", style: 0, opened: false, image: "carretLeft", dots: "black" },
            { tag: "dark, open", style: 1, opened: true, image: "carretDownWhite", dots: "white" },
            { tag: "dark, closed", style: 1, opened: false, image: "carretLeftWhite", dots: "white", hidpi: "@2x" }
        ]
    }

    function test_indicator(data) {
        var header = createHeader({ uiStyle: data.style, isOpened: data.opened, enableSectionMenu: true,
                                    hidpi: data.hidpi || "" }).item
        var image = part(header, "menu_item_expandcollapse_image_")
        compare(String(image.source), "qrc:Elements/png/" + data.image + (data.hidpi || "") + ".png")
        compare([image.status, image.width, image.height], [Image.Ready, 16, 16])
        var dot = part(header, "menu_item_headermenu_dot_")
        compare([dot.width, dot.height, dot.radius, dot.parent.spacing], [4, 4, 4, 2])
        compareColor(dot.color, data.dots)
    }

    // A click closes the open section and, once the reload shows it closed,
    // the next opens it; the header itself changes only with the reload.
    function test_openCloseButton_data() {
        return [{ tag: "light", style: 0, tint: "#30000000" }, { tag: "dark", style: 1, tint: "#30ffffff" }]
    }

    function test_openCloseButton(data) {
        var host = createHeader({ itemUID: "INTERNAL ARCHIVES", uiStyle: data.style })
        var control = part(host.item, "menu_item_expandcollapse_")
        mouseMove(control, 16, 13)
        compareColor(control.color, data.tint)
        mouseClick(control, 16, 13)
        compare(calls(), ["collapseLibrarySection(INTERNAL ARCHIVES)"])
        compare(host.isOpened, true)
        host.isOpened = false
        mouseClick(control, 16, 13)
        compare(calls(), ["collapseLibrarySection(INTERNAL ARCHIVES)", "expandLibrarySection(INTERNAL ARCHIVES)"])
        mouseMove(host.item, 100, 13)
        compareColor(control.color, "transparent")
    }

    // The menu's pointer aims at the middle of the menu button: the
    // header's width less twice the button width plus half of one, floored.
    function test_menuPointer_data() {
        return [{ tag: "S1", scale: 1, x: 300 - 48 }, { tag: "S1.5", scale: 1.5, x: 300 - 96 + 24 },
                { tag: "S1.3", scale: 1.3, x: 300 - 82 + 20 }]
    }

    function test_menuPointer(data) {
        var host = createHeader({ enableSectionMenu: true, pixelScaleFactor: data.scale })
        mouseClick(part(host.item, "menu_item_headermenu_"))
        compare(host.menuCalls.map(function(call) { return [call.item === host.item, call.pointToX] }),
                [[true, data.x]], "one menu, for this heading, at the button's middle")
        compare(calls(), [])
    }
}
