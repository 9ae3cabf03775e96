import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The chip: its size from the subject, the role letter and the row that
// holds it; the platform's font and pointer handling; the hover that fixes
// its colours; what a click calls; right clicks and remove().
DocumentTestCase {
    id: testCase
    name: "ItemContextPill"
    width: 400

    // The row the controller puts a link chip into.
    Component {
        id: chipRowComponent
        Item {
            property real pixelScaleFactor: 1
            property real pillHeight: 0
            width: 300
            height: 40
            ItemContextPill { objectName: "chip"; pillSubject: "Phone calls"; pillUID: "C1"; itemUID: "T1" }
        }
    }

    // A chip over an area that takes right clicks, as a row's own is.
    Component {
        id: overRowComponent
        Item {
            property int rightClicks: 0
            property int leftClicks: 0
            width: 300
            height: 40
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: mouse.button === Qt.RightButton ? ++parent.rightClicks : ++parent.leftClicks
            }
            ItemContextPill { objectName: "chip"; x: 10; y: 10; pillSubject: "Phone"; pillUID: "C1" }
        }
    }

    SignalSpy {
        id: lockedSpy
        signalName: "lockedPillTriggered"
    }

    function chipIn(row) {
        return part(row, "chip")
    }

    function makeChip(rowProperties, chipProperties) {
        var chip = chipIn(createRendered(chipRowComponent, rowProperties))
        for (var name in chipProperties)
            chip[name] = chipProperties[name]
        return chip
    }

    function hover(chip) {
        mouseMove(chip, chip.width / 2, chip.height / 2)
    }

    function leave(chip) {
        mouseMove(chip, chip.width + 40, chip.height / 2)
    }

    // Role letter x scale x what the row offers: a row with both values, a
    // row with zeros (the chip's own fallbacks) and the chip's own scale.
    function test_sizeAndPlaces_data() {
        var rows = []
        ;["", "R"].forEach(function(role) {
            [1, 2].forEach(function(scale) {
                rows.push({ tag: "role '" + role + "' x" + scale + " row offers both", role: role,
                            row: { pixelScaleFactor: scale, pillHeight: 14 * scale }, scale: scale,
                            height: 14 * scale })
                rows.push({ tag: "role '" + role + "' x" + scale + " own scale, row offers zeros", role: role,
                            row: { pixelScaleFactor: 0, pillHeight: 0 }, chip: { pixelScaleFactor: scale },
                            scale: scale, height: 13 * scale })
            })
            rows.push({ tag: "role '" + role + "' row offers zeros", role: role,
                        row: { pixelScaleFactor: 0, pillHeight: 0 }, scale: 1, height: 13 })
        })
        return rows
    }

    function test_sizeAndPlaces(data) {
        var chipValues = data.chip || {}
        chipValues.pillType = data.role
        var chip = makeChip(data.row, chipValues)
        var subject = part(chip, "pillText")
        var letter = part(chip, "pillTypeText")
        compare(chip.pixelScaleFactor, data.scale)
        verify(subject.paintedWidth > 20)
        var width = subject.paintedWidth + (data.role === "" ? 14 : 21) * data.scale
        compare(chip.width, width)
        compare(chip.height, data.height)
        compare(subject.x, (data.role === "" ? 6 : 14) * data.scale)
        compare(letter.x, 4 * data.scale)
        compare(letter.width, 7 * data.scale)
        compare(letter.text, data.role)
        compare(chip.radius, 2)
        // The width holds while the action label stands in for the subject,
        // which the chip cuts at its edges.
        hover(chip)
        verify(!subject.visible && chip.clip)
        compare(chip.width, width)
    }

    function test_platforms_data() {
        return [
            { tag: "windows", os: "windows", size: 9, offset: -1, acts: true },
            { tag: "winrt", os: "winrt", size: 10, offset: -1, acts: true },
            { tag: "osx", os: "osx", size: 9, offset: 0, acts: true },
            { tag: "any other", os: "linux", size: 9, offset: 0, acts: true },
            { tag: "android", os: "android", size: 10, offset: 0, acts: false },
            { tag: "ios", os: "ios", size: 10, offset: 0, acts: false }
        ]
    }

    // On the touch platforms the chip neither hovers nor calls.
    function test_platforms(data) {
        qmlTestHarness.usePlatform(data.os)
        var chip = makeChip({ pixelScaleFactor: 2, pillHeight: 28 }, {})
        var subject = part(chip, "pillText")
        compare(chip.layoutFontBaseSize, data.size * 2)
        compare(chip.layoutFont.pixelSize, data.size * 2)
        fuzzyCompare(subject.y + subject.height / 2 - chip.height / 2, data.offset * 2, 0.5)
        compare(chip.pillActionEnabled, data.acts)
        hover(chip)
        compare(part(chip, "actionLabel").visible, data.acts)
        compareColor(chip.color, data.acts ? "#85a6e6" : "#e0e5effe")
        mouseClick(chip)
        compare(QtHandler.callNames(), data.acts ? ["goToContext"] : [])
    }

    function test_hoverSequence_data() {
        return [
            { tag: "link chip", locked: false, edit: false, label: ">>>", rest: "#e0e5effe", hovered: "#85a6e6" },
            { tag: "editing chip", locked: false, edit: true, label: "X", rest: "#e0e5effe", hovered: "#85a6e6" },
            { tag: "locked chip", locked: true, edit: false, label: ">>>", rest: "#d0e3e3e6", hovered: "#b1b1b3" }
        ]
    }

    function test_hoverSequence(data) {
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        var chip = makeChip({}, { pillLocked: data.locked, pillActionEdit: data.edit, pillType: "A",
                                  pillTextColor: "blue" })
        var subject = part(chip, "pillText")
        var label = part(chip, "actionLabel")
        compareColor(chip.color, data.rest, "at rest")
        compareColor(subject.color, "blue", "subject before the first hover")
        verify(!label.visible && subject.visible)

        hover(chip)
        compareColor(chip.color, data.hovered, "hovered")
        compare(label.text, data.label)
        compareColor(label.color, "white")
        verify(label.visible && !subject.visible)
        compareColor(subject.color, "#44444444")
        verify(part(chip, "pillTypeText").visible, "the role letter stays")
        fuzzyCompare(origin(chip, label).x + label.width / 2, chip.width / 2, 1)

        leave(chip)
        compareColor(chip.color, data.rest, "left")
        verify(!label.visible && subject.visible)
        compareColor(subject.color, "#444444", "the subject after the first leave")

        // From now on only the pointer changes the colours.
        chip.pillTextColor = "red"
        chip.pillLocked = !data.locked
        compareColor(subject.color, "#444444")
        compareColor(chip.color, data.rest, "a lock change waits for the pointer")
        hover(chip)
        compareColor(chip.color, data.locked ? "#85a6e6" : "#b1b1b3")
    }

    // Locked: the signal alone; editing: the removal of the link of a task
    // or a project; otherwise the context's list, for any owner.
    function test_click_data() {
        return [
            { tag: "locked", values: { pillLocked: true, pillActionEdit: true }, signal: 1, calls: [] },
            { tag: "editing a task's link", values: { pillActionEdit: true, pillType: "R" }, signal: 0,
              calls: [{ name: "removeContextForTypeFromItem", args: ["C1", "R", "T1"] }] },
            { tag: "editing a project's link", values: { pillActionEdit: true, pillType: "O", displayForItemUID: false },
              signal: 0, calls: [{ name: "removeContextForTypeFromProject", args: ["C1", "O", "T1"] }] },
            { tag: "a project's link opens", values: { displayForItemUID: false, pillType: "P" }, signal: 0,
              calls: [{ name: "goToContext", args: ["C1"] }] },
            { tag: "a task's link opens", values: {}, signal: 0, calls: [{ name: "goToContext", args: ["C1"] }] }
        ]
    }

    function test_click(data) {
        var chip = makeChip({}, data.values)
        lockedSpy.target = chip
        lockedSpy.clear()
        mouseClick(chip)
        compare(lockedSpy.count, data.signal)
        compare(QtHandler.calls(), data.calls)
    }

    function test_aRightClickReachesTheRowBeneath() {
        var row = createRendered(overRowComponent)
        var chip = chipIn(row)
        mouseClick(chip, chip.width / 2, chip.height / 2, Qt.RightButton)
        compare(row.rightClicks, 1)
        compare(QtHandler.calls(), [])
        mouseClick(chip)
        compare(row.leftClicks, 0, "the chip takes the left button")
        compare(QtHandler.callNames(), ["goToContext"])
    }

    function test_removeOnlyHides() {
        var row = createRendered(chipRowComponent)
        var chip = chipIn(row)
        chip.remove()
        verify(!chip.visible)
        wait(0)
        compare(chipIn(row), chip, "the chip is still there")
        compare(chip.pillUID, "C1")
    }
}
