import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The dashboard panel's frame as the scene controller fills it: the header's
// actions by hover and in the touch layout, each command with the panel's
// uid, the footnote, the selection border, the content's selection click
// under the nodes placed in it, the popover's point and a long title.
DocumentTestCase {
    id: testCase
    name: "DashboardFrame"
    width: 600
    height: 400

    Component {
        id: frameComponent
        DashboardFrame { x: 20; y: 20; width: 400; height: 300; uid: "P1"; label: "Garden"; maxEntries: 6 }
    }

    // A task node as the controller places it in the content.
    Component {
        id: nodeComponent
        Rectangle {
            width: 200
            height: 40
            MouseArea {
                anchors.fill: parent
                onClicked: QtHandler.changeSelectionByIndex("", "index of T1", 0)
            }
        }
    }

    function createFrame(properties) {
        return createRendered(frameComponent, properties)
    }

    function header(frame) {
        return part(frame, "dashboardHeader_")
    }

    function hover(frame) {
        mouseMove(header(frame), 200, 10)
    }

    function actionTexts(frame) {
        return ["dashboardActionRemove_", "dashboardActionUp_", "dashboardActionDown_"].filter(function(name) {
            return shows(frame, name)
        })
    }

    function test_actionsShowOnlyWhileHovered() {
        var frame = createFrame()
        mouseMove(testCase, 590, 390)
        compare(actionTexts(frame), [])
        hover(frame)
        compare(actionTexts(frame), ["dashboardActionRemove_", "dashboardActionUp_", "dashboardActionDown_"])
        verify(!shows(frame, "dashboardTouchActionUp_") && !shows(frame, "dashboardTouchActionDown_"))
        // Over the content the pointer has left the header.
        mouseMove(part(frame, "dashboardContent_"), 100, 100)
        compare(actionTexts(frame), [])
    }

    function test_touchLayout_data() {
        return [{ tag: "scale 1", scale: 1 }, { tag: "scale 2", scale: 2 }]
    }

    function test_touchLayout(data) {
        var frame = createFrame({ displayTouchInterface: true, pixelScaleFactor: data.scale, height: 400 })
        verify(shows(frame, "dashboardTouchActionUp_") && shows(frame, "dashboardTouchActionDown_"))
        compare(part(frame, "dashboardTouchActionUp_").width, 42 * data.scale)
        var row = part(frame, "dashboardTitleRow_")
        compare(row.x, 46 * data.scale)
        compare(row.width, header(frame).width - 2 * 46 * data.scale)
        var arrow = part(frame, "dashboardTouchActionUp_").children[0]
        compare(arrow.width, 20 * data.scale)
        compare(arrow.status, Image.Ready)
        compare(String(arrow.source), "qrc:Elements/png/UpArrowWhite20px" + (data.scale > 1 ? "@2x" : "") + ".png")
        hover(frame)
        compare(actionTexts(frame), [])
    }

    // Each action records its call with the uid; "Up" ends 12 s left of a
    // narrow "Down", inside the options area, and still takes its own click.
    function test_eachCommandCallsTheControllerWithTheUid_data() {
        return [
            { tag: "Remove", part: "dashboardActionRemove_", call: "removeProjectFromDashboard" },
            { tag: "Up", part: "dashboardActionUp_", call: "moveDashboardProjectUp" },
            { tag: "Down", part: "dashboardActionDown_", call: "moveDashboardProjectDown" },
            { tag: "touch up", part: "dashboardTouchActionUp_", call: "moveDashboardProjectUp", touch: true },
            { tag: "touch down", part: "dashboardTouchActionDown_", call: "moveDashboardProjectDown", touch: true },
            { tag: "options", part: "dashboardOptionsArea_", call: "dashboardShowOptionsForPanel" },
            { tag: "options on the title", part: "dropMenuLabel", call: "dashboardShowOptionsForPanel" },
            { tag: "options in the touch layout", part: "dashboardOptionsArea_", call: "dashboardShowOptionsForPanel",
              touch: true }
        ]
    }

    function test_eachCommandCallsTheControllerWithTheUid(data) {
        var frame = createFrame({ displayTouchInterface: data.touch === true })
        if (!data.touch)
            hover(frame)
        var target = part(frame, data.part)
        mouseClick(target, target.width / 2, target.height / 2)
        compare(QtHandler.calls(), [{ name: data.call, args: ["P1"] }])
    }

    function test_upLiesInsideTheOptionsAreaBesideANarrowDown() {
        var frame = createFrame()
        hover(frame)
        var up = part(frame, "dashboardActionUp_")
        var options = part(frame, "dashboardOptionsArea_")
        compare(options.x, 42)
        compare(options.width, header(frame).width - 84)
        verify(up.x + up.width / 2 < options.x + options.width, "Up outside the options area")
        mouseClick(up, up.width / 2, up.height / 2)
        compare(QtHandler.callNames(), ["moveDashboardProjectUp"])
    }

    function test_footnote_data() {
        var periods = [["WEEKLY", "Last 13 Weeks"], ["DAILY", "Last 7 Days"], ["LAST YEAR", "Last Year"],
                       ["CURRENT YEAR", "Current Year"], ["CURRENT QUARTER", "Current Quarter"],
                       ["CURRENT MONTH", "Current Month"], ["CURRENT WEEK", "Current Week"]]
        var rows = periods.map(function(period) {
            return { tag: period[0], uid: "INTERNAL REVIEW COMPSTATS " + period[0], maxEntries: 6, text: period[1] }
        })
        rows.push({ tag: "a list of six", uid: "P1", maxEntries: 6, text: "Top 6" })
        rows.push({ tag: "a list of none", uid: "P1", maxEntries: 0, text: "" })
        rows.push({ tag: "below none", uid: "P1", maxEntries: -1, text: "" })
        rows.push({ tag: "a chart without entries", uid: "INTERNAL REVIEW COMPSTATS DAILY", maxEntries: 0,
                    text: "Last 7 Days" })
        return rows
    }

    function test_footnote(data) {
        var frame = createFrame({ uid: data.uid, maxEntries: data.maxEntries })
        compare(part(frame, "navLabelFootnote").text, data.text)
    }

    function test_borderBySelection_data() {
        return [
            { tag: "not selected", selected: false, scale: 1, width: 1, color: "black" },
            { tag: "selected", selected: true, scale: 1, width: 2, color: "#4d9adf" },
            { tag: "selected at scale 2", selected: true, scale: 2, width: 4, color: "#4d9adf" },
            { tag: "not selected at scale 2", selected: false, scale: 2, width: 1, color: "black" }
        ]
    }

    function test_borderBySelection(data) {
        var frame = createFrame({ isSelected: data.selected, pixelScaleFactor: data.scale })
        compare(frame.border.width, data.width)
        compareColor(frame.border.color, data.color)
        compareColor(frame.color, "#50ffffff")
    }

    function test_emptyContentSelectsThePanelAndANodeTakesItsOwnClick() {
        var frame = createFrame()
        var content = part(frame, "dashboardContent_")
        compare(content.panelUID, "P1")
        compare(content.panel, frame)
        mouseClick(content, 300, 200)
        compare(QtHandler.calls(), [{ name: "selectPanel", args: ["P1", 0] }])
        QtHandler.clear()
        var node = nodeComponent.createObject(content, { x: 1, y: 1 })
        mouseClick(node, 100, 20)
        compare(QtHandler.callNames(), ["changeSelectionByIndex"])
        node.destroy()
    }

    function test_pointingPairFollowsWidthAndHeader_data() {
        return [
            { tag: "scale 1", scale: 1, width: 401, x: 200, y: 48 },
            { tag: "scale 2", scale: 2, width: 800, x: 400, y: 96 }
        ]
    }

    function test_pointingPairFollowsWidthAndHeader(data) {
        var frame = createFrame({ pixelScaleFactor: data.scale, width: data.width })
        compare(frame.sandwichButtonPointToX, data.x)
        compare(frame.sandwichButtonPointToY, data.y)
        frame.width = 300
        compare(frame.sandwichButtonPointToX, 150)
    }

    // A short title keeps its width, centred; a long one is narrowed and
    // elided in the middle so that title and symbol stay in the header.
    function test_titleAndSymbolStayInsideTheHeader_data() {
        return [
            { tag: "short", label: "Garden", truncated: false },
            { tag: "long", label: "The garden behind the house with the roses, the beds and the old apple trees",
              truncated: true },
            { tag: "long in the touch layout",
              label: "The garden behind the house with the roses, the beds and the old apple trees",
              truncated: true, touch: true }
        ]
    }

    function test_titleAndSymbolStayInsideTheHeader(data) {
        var frame = createFrame({ label: data.label, width: 300, displayTouchInterface: data.touch === true })
        var title = part(frame, "dropMenuLabel")
        var symbol = part(frame, "dropMenuIcon")
        var row = part(frame, "dashboardTitleRow_")
        compare(title.truncated, data.truncated)
        if (!data.truncated)
            compare(title.width, title.implicitWidth)
        compare(title.elide, Text.ElideMiddle)
        fuzzyCompare(title.x + title.width / 2, row.width / 2, 1)
        var left = origin(header(frame), title).x
        var right = origin(header(frame), symbol).x + symbol.width
        verify(left >= row.x, "title starts at " + left)
        verify(right <= row.x + row.width, "symbol ends at " + right)
        compare(symbol.x - (title.x + title.width), 8)
    }
}
