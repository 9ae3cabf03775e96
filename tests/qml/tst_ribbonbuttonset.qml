import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"
import "qrc:/QMLUI/RibbonUI"

// The action bar's image button and the ribbon button set, which the
// ribbon documents import as a folder.
DocumentTestCase {
    id: setTest
    name: "RibbonButtonSet"
    width: 400
    height: 200

    readonly property string picture: "qrc:/Elements/png/carretUp.png"
    readonly property string otherPicture: "qrc:/Elements/png/carretDown.png"

    Component { id: actionBarButton; ActionBarButton { height: 32 } }
    Component { id: largeButton; RibbonUILargeButton {} }
    Component { id: mediumButton; RibbonUIMediumButton {} }
    Component { id: smallButton; RibbonUISmallButton {} }
    Component { id: pullDownButton; RibbonUIPullDownButton {} }
    Component { id: section; RibbonUISection { width: 120 } }

    SignalSpy { id: spy }

    function init() {
        resetHarness()
        mouseMove(setTest, setTest.width - 1, setTest.height - 1)
    }

    function watch(item, signalName) {
        spy.target = item
        spy.signalName = signalName
        spy.clear()
    }

    // ------------------------------------------------------- action bar

    function test_actionBarButton_data() {
        return [
            { tag: "defaults", props: {}, width: 32, image: [6, 6, 20], title: false, source: picture, clicks: 1 },
            { tag: "scale 1.5", props: { pixelScaleFactor: 1.5, height: 48 }, width: 48, image: [9, 9, 30],
              title: false, source: picture, clicks: 1, tag2x: "@2x" },
            { tag: "style 0, wide", props: { style: 0, width: 150, title: "Share" }, width: 150, image: [0, 6, 20],
              title: true, titleX: 24, text: "Share", source: picture, clicks: 1 },
            { tag: "style 0, square", props: { style: 0, title: "Share" }, width: 32, image: [0, 6, 20], title: true,
              titleX: 24, text: "Share", source: picture, clicks: 1 },
            { tag: "disabled", props: { enabled: false, style: 0, title: "Share" }, width: 32, image: [0, 6, 20],
              title: true, titleX: 24, text: "Share", source: picture, clicks: 0, opacity: 0.5 },
            { tag: "checked", props: { checked: true, imageChecked: otherPicture, style: 0, title: "Share",
                                       titleChecked: "Shared" }, width: 32, image: [0, 6, 20], title: true,
              titleX: 24, text: "Shared", source: otherPicture, clicks: 1 },
            { tag: "checked without image", props: { checked: true }, width: 32, image: [6, 6, 20], title: false,
              source: "", clicks: 1 }
        ]
    }

    function test_actionBarButton(data) {
        var properties = { image: picture }
        for (var key in data.props)
            properties[key] = data.props[key]
        var button = createItem(actionBarButton, properties)
        var image = part(button, "barButtonImage")
        var title = part(button, "barButtonTitle")
        compare(button.width, data.width)
        compare(button.clip, true)
        compare(button.hidpi, data.tag2x || "")
        compare([image.x, image.y, image.width], data.image)
        compare(image.height, image.width)
        compare(image.fillMode, Image.PreserveAspectCrop)
        compare(String(image.source), data.source)
        compare(title.visible, data.title)
        if (data.title) {
            compare(title.x, data.titleX)
            compare(title.text, data.text)
        }
        compare(image.opacity, data.opacity || 1)
        compare(title.opacity, data.opacity || 1)
        watch(button, "buttonPressed")
        mouseClick(button, 10, 10)
        compare(spy.count, data.clicks)
        compare(button.checked, !!data.props.checked)
    }

    // ------------------------------------------------------- set sizes

    function test_setSizes_data() {
        var rows = []
        var kinds = [
            { name: "large", component: largeButton, width: 46, height: 78, font: 12, colour: "black" },
            { name: "pull-down", component: pullDownButton, width: 160, height: 38, font: 12, colour: "black" },
            { name: "section", component: section, width: 120, height: 96, font: 11, colour: "#444444",
              hostWidth: true }
        ]
        kinds.forEach(function(kind) {
            [1, 1.05, 2].forEach(function(scale) {
                rows.push({ tag: kind.name + " @" + scale, kind: kind, scale: scale })
            })
        })
        return rows
    }

    function test_setSizes(data) {
        var item = createItem(data.kind.component, { pixelScaleFactor: data.scale, label: "Caption" })
        var s = data.scale
        compare(item.width, data.kind.hostWidth ? data.kind.width : data.kind.width * s)
        compare(item.height, data.kind.height * s)
        compare(item.labelFontSize, Math.floor(data.kind.font * s))
        compare(item.labelFont.pixelSize, Math.floor(data.kind.font * s))
        compareColor(item.labelColor, data.kind.colour)
        compare(item.hidpi, s >= 1.1 ? "@2x" : "")
    }

    function test_largeButton_data() {
        return [
            { tag: "icon", icon: picture, scale: 1 },
            { tag: "no icon", icon: "", scale: 1 },
            { tag: "icon @2", icon: picture, scale: 2 }
        ]
    }

    function test_largeButton(data) {
        var s = data.scale
        var button = createItem(largeButton, { iconSource: data.icon, label: "Insert a very long caption here",
                                               pixelScaleFactor: s, showDivisionBar: true })
        var icon = part(button, "buttonIcon")
        var label = part(button, "buttonLabel")
        compare(icon.visible, data.icon !== "")
        compare([icon.x, icon.y, icon.width, icon.height], [7 * s, 4 * s, 32 * s, 32 * s])
        compare([label.x, label.y, label.width], [0, 56 * s, 46 * s])
        verify(label.lineCount > 1)
        verify(label.y + label.height > button.height, "a long caption runs on below the button")
        compare(button.clip, false)
        var bar = part(button, "divisionBar")
        compare([bar.x + bar.width, bar.y, bar.y + bar.height], [46 * s, 2 * s, 78 * s])
        compareColor(bar.color, "#e6e6e6")
        compareColor(button.color, "transparent")
    }

    // Widths at factor 1: icon 22 (medium) or 18 (small), caption offset
    // icon + 8 or 4; the small button always counts the caption's 8.
    function test_mediumAndSmallWidths_data() {
        return [
            { tag: "medium icon, no caption", component: mediumButton, icon: picture, label: "", width: 30, offset: 30 },
            { tag: "medium neither", component: mediumButton, icon: "", label: "", width: 4, offset: 4 },
            { tag: "medium both", component: mediumButton, icon: picture, label: "Cut", extra: 8 + 30, offset: 30 },
            { tag: "medium caption", component: mediumButton, icon: "", label: "Cut", extra: 8 + 4, offset: 4 },
            { tag: "small icon, no caption", component: smallButton, icon: picture, label: "", width: 34, offset: 26 },
            { tag: "small neither", component: smallButton, icon: "", label: "", width: 12, offset: 4 },
            { tag: "small both", component: smallButton, icon: picture, label: "Cut", extra: 8 + 26, offset: 26 },
            { tag: "small caption", component: smallButton, icon: "", label: "Cut", extra: 8 + 4, offset: 4 },
            { tag: "medium both @2", component: mediumButton, icon: picture, label: "Cut", extra: 76, offset: 60,
              scale: 2 }
        ]
    }

    function test_mediumAndSmallWidths(data) {
        var button = createItem(data.component, { iconSource: data.icon, label: data.label,
                                                  pixelScaleFactor: data.scale || 1 })
        var label = part(button, "buttonLabel")
        var width = data.extra !== undefined ? label.implicitWidth + data.extra : data.width
        compare(button.width, width)
        compare(label.x, data.offset)
        var icon = part(button, "buttonIcon")
        compare(icon.visible, data.icon !== "")
        compare(icon.x, 4 * (data.scale || 1))
        compare(icon.y + icon.height / 2, button.height / 2)
    }

    function test_mediumSelection() {
        var button = createItem(mediumButton, { label: "Bold" })
        compareColor(button.color, "transparent")
        button.selected = true
        compareColor(button.color, "#4d9adf")
        button.selectionColor = "#123456"
        compareColor(button.color, "#123456")
        compare(button.height, 38)
    }

    function test_clicksByKindAndState_data() {
        return [
            { tag: "large", component: largeButton, clicks: 1, disabledOpacity: 1 },
            { tag: "medium", component: mediumButton, clicks: 1, disabledOpacity: 1 },
            { tag: "small", component: smallButton, clicks: 1, disabledOpacity: 0.7 },
            { tag: "pull-down", component: pullDownButton, clicks: 1, disabledOpacity: 1 },
            { tag: "section", component: section, clicks: 0, disabledOpacity: 1 }
        ]
    }

    function test_clicksByKindAndState(data) {
        var properties = { label: "Go" }
        if (data.component !== section)
            properties.iconSource = picture
        var item = createItem(data.component, properties)
        watch(item, "clicked")
        mouseClick(item, item.width / 2, item.height / 2)
        compare(spy.count, data.clicks)
        item.enabled = false
        compare(item.opacity, data.disabledOpacity)
        mouseClick(item, item.width / 2, item.height / 2)
        compare(spy.count, data.clicks)
    }

    function test_smallButtonHasNoDivisionBar() {
        var button = createItem(smallButton, { label: "Cut", showDivisionBar: true })
        compare(findChild(button, "divisionBar"), null)
        compare(button.height, 26)
    }

    function test_pullDown_data() {
        return [
            { tag: "icon @1", icon: picture, scale: 1, chevron: "kdMenuFlapDown.png", offset: 26 },
            { tag: "no icon @1.05", icon: "", scale: 1.05, chevron: "kdMenuFlapDown.png", offset: 4 },
            { tag: "icon @1.1", icon: picture, scale: 1.1, chevron: "kdMenuFlapDown@2x.png", offset: 26 },
            { tag: "icon @2", icon: picture, scale: 2, chevron: "kdMenuFlapDown@2x.png", offset: 26 }
        ]
    }

    function test_pullDown(data) {
        var s = data.scale
        var button = createItem(pullDownButton, { iconSource: data.icon, pixelScaleFactor: s,
                                                  label: "A caption far too long to fit into the field at all" })
        var frame = part(button, "itemFrame")
        var marker = part(button, "pullDownMarker")
        var label = part(button, "buttonLabel")
        var chevron = part(button, "buttonPullDownIcon")
        compare([frame.y, frame.height], [4 * s, 30 * s])
        compareColor(frame.border.color, "#0064dc")
        compare(frame.border.width, s)
        compare([origin(button, marker).x, marker.width, marker.height], [button.width - 16 * s, 16 * s, 30 * s])
        fuzzyCompare(origin(button, label).x, data.offset * s, 0.001)
        fuzzyCompare(origin(button, label).x + label.width, origin(button, marker).x - 4 * s, 0.001)
        verify(label.clip)
        verify(label.implicitWidth > label.width)
        compare(String(chevron.source), "qrc:/Elements/png/" + data.chevron)
        tryCompare(chevron, "status", Image.Ready)
        compare([chevron.width, chevron.sourceSize.width], [8 * s, s >= 1.1 ? 16 : 8])
        compare(origin(marker, chevron).x, 4 * s)
    }

    function test_pullDownHoverAndBands() {
        var button = createItem(pullDownButton, { label: "Font" })
        var marker = part(button, "pullDownMarker")
        watch(button, "clicked")
        compareColor(marker.color, "transparent")
        mouseMove(button, 80, 19)
        tryCompare(button, "showHoverMarker", true)
        compareColor(marker.color, "#0064dc")
        compareColor(part(button, "itemFrame").border.color, "#0064dc")
        mouseMove(button, 80, 2)
        tryCompare(button, "showHoverMarker", false)
        mouseClick(button, 80, 2)
        mouseClick(button, 80, 36)
        compare(spy.count, 0)
        mouseClick(button, 80, 19)
        compare(spy.count, 1)
    }

    function test_section() {
        var item = createItem(section, { label: "Clipboard", pixelScaleFactor: 2 })
        var label = part(item, "sectionLabel")
        var bar = part(item, "divisionBar")
        compare(label.y + label.height, 192 - 4)
        compare(label.horizontalAlignment, Text.AlignHCenter)
        compare(label.elide, Text.ElideMiddle)
        compare(label.font.pixelSize, 22)
        verify(bar.visible)
        compare([bar.x + bar.width, bar.y, bar.y + bar.height], [120, 4, 188])
        compareColor(item.color, "transparent")
        item.showDivisionBar = false
        verify(!bar.visible)
    }
}
