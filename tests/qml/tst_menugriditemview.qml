import QtQuick 2.10
import QtTest 1.2

// The library row in a host that declares the deck loader's properties:
// its look in each state, the left column's inset, marker and signs, the
// counter and the title's end, renames as sequences of presses and calls,
// the edit-mode, delete and swipe buttons and what each asks of the
// controller.
DocumentTestCase {
    id: testCase
    name: "MenuGridItemView"
    width: 500
    height: 200

    readonly property string rowUrl: "qrc:/QMLUI/Map/DeckViews/MenuGridItemView.qml"

    Component { id: hostComponent; LibraryCellHost {} }

    // Takes the keyboard focus from the row's input.
    TextInput { id: elsewhere; x: 0; y: 150; width: 100; height: 20 }

    // The row view in a host with those loader values, drawn.
    function createRow(properties, platform) {
        qmlTestHarness.usePlatform(platform || "windows")
        var host = createTemporaryObject(hostComponent, testCase, properties || {})
        verify(host !== null)
        host.source = rowUrl
        verify(host.item !== null, "the row could not be created")
        verify(waitForRendering(host.item))
        return host
    }

    function calls() {
        return QtHandler.calls().map(function(call) { return call.name + "(" + call.args.map(String).join(",") + ")" })
    }

    function leftOf(view, item) {
        return item.mapToItem(view, 0, 0).x
    }

    function rightOf(view, item) {
        return item.mapToItem(view, item.width, 0).x
    }

    function bottomOf(view, item) {
        return item.mapToItem(view, 0, item.height).y
    }

    function source(item) {
        return String(item.source)
    }

    function test_loadsOnEveryPlatform_data() {
        return ["windows", "winrt", "osx", "android", "ios", "linux"].map(function(os) {
            return { tag: os, platform: os }
        })
    }

    function test_loadsOnEveryPlatform(data) {
        qmlTestHarness.takeWarnings()
        var host = createRow({ itemCount: 3, showJumpToIndictaor: true, showEditIndicator: true,
                               showReorderIndictaor: true, showDeleteIndicator: true, showMoveIndicator: true,
                               trafficLight: "2", activity: "1", sharedProjectOwner: "ann",
                               joinedProjectMemberType: "0", hasChildren: true, colorMarker: 3 }, data.platform)
        compare([host.item.isEditing, host.item.accessoryButtonVisible], [false, false])
        compare(qmlTestHarness.takeWarnings().join("\n"), "")
    }

    // ------------------------------------------------------------ look

    // Each state at scale 1 and 1.5 in both styles: the fill, the title's
    // colour and style, the icon, the input, the traffic-light tint and
    // hatch, the drag-over frame and the two drop indicators.
    readonly property var lookStates: [
        { tag: "normal", set: {}, fill: "transparent", title: "#424242", selectedIcon: false, input: false },
        { tag: "selected", set: { itemIsSelected: true, currentSelectionUID: "row" }, fill: "#f00068d8",
          title: "white", selectedIcon: true, input: false },
        { tag: "editing", set: { itemIsSelected: true, currentSelectionUID: "row" }, edit: true, fill: "#f00068d8",
          title: "white", selectedIcon: true, input: true },
        { tag: "traffic light 1", set: { trafficLight: "1" }, fill: "transparent", title: "#424242",
          tint: "#18e6c800", hatch: "rightDiagonalAmberSmall" },
        { tag: "traffic light 2", set: { trafficLight: "2" }, fill: "transparent", title: "#424242",
          tint: "#18c62d37", hatch: "rightDiagonalRedSmall" },
        { tag: "traffic light 0", set: { trafficLight: "0" }, fill: "transparent", title: "#424242" },
        { tag: "no traffic light", set: { trafficLight: "" }, fill: "transparent", title: "#424242" },
        { tag: "drag over", set: { showDragOverMarker: true }, fill: "transparent", title: "#424242",
          dragOver: true },
        { tag: "both drop indicators", set: { showDropAsSubtaskIndicator: true,
                                              showDropAsTopleveltaskIndicator: true },
          fill: "transparent", title: "#424242", subtask: true, topLevel: true }
    ]

    function test_look_data() {
        var rows = []
        ;[1, 1.5].forEach(function(scale) {
            [0, 1].forEach(function(style) {
                lookStates.forEach(function(state) {
                    rows.push({ tag: state.tag + " S" + scale + (style === 1 ? " dark" : " light"),
                                scale: scale, style: style, state: state })
                })
            })
        })
        return rows
    }

    function test_look(data) {
        var state = data.state
        var properties = { pixelScaleFactor: data.scale, hidpi: data.scale > 1.1 ? "@2x" : "", uiStyle: data.style,
                           fontColor: data.style === 1 ? "white" : "#424242", fontStyle: Text.Raised,
                           itemCount: 7, hasChildren: true, height: 38 * data.scale }
        for (var key in state.set)
            properties[key] = state.set[key]
        var host = createRow(properties)
        var view = host.item
        if (state.edit)
            view.startEdit()
        var s = data.scale
        var normalTitle = data.style === 1 ? "white" : state.title
        compareColor(view.color, state.fill, "fill")
        var title = part(view, "menu_item_title_")
        compareColor(title.color, state.fill === "transparent" ? normalTitle : "white", "title")
        compare(title.style, state.fill === "transparent" ? Text.Raised : Text.Normal)
        compare(source(part(view, "menu_item_icon_")), state.selectedIcon ? host.itemIconPathSelected : host.itemIconPath)

        compare(part(view, "menu_item_title_edit_frame_").visible, state.input === true)
        compare(part(view, "menu_item_title_frame_").visible, !state.input)
        compare(part(view, "menu_item_icon_").visible, !state.input)
        compare(part(view, "menu_item_expandcollapse_").visible, !state.input)
        compare(part(view, "menu_item_counter_frame_").visible, !state.input)
        compareColor(part(view, "menu_item_counter_frame_").color, data.style === 1 ? "#181818" : "#434343")
        compare(source(part(view, "menu_item_expandcollapse_image_")),
                "qrc:Elements/png/carretDown" + (data.style === 1 ? "White" : "") + host.hidpi + ".png")

        compare(shows(view, "trafficLightBackground"), state.tint !== undefined)
        if (state.tint) {
            var light = part(view, "trafficLightBackground")
            var hatch = part(view, "trafficLightHatch")
            compareColor(light.color, state.tint, "tint")
            compare([light.width, light.height], [view.width, view.height])
            compare(source(hatch), "qrc:/Elements/png/" + state.hatch + host.hidpi + ".png")
            compare([hatch.opacity, hatch.fillMode, hatch.status], [0.4, Image.Tile, Image.Ready])
        }

        var marker = part(view, "dragOverMarkerFrame")
        compare(marker.visible, true)
        compareColor(marker.color, state.dragOver ? "#400354bd" : "transparent", "drag-over fill")
        compareColor(marker.border.color, state.dragOver ? "#0354bd" : "transparent", "drag-over border")
        compare(marker.border.width, state.dragOver ? 2 * s : 0)
        compare(rightOf(view, marker), view.width - 1 * s)
        compare(part(view, "dropAsSubtaskIndicator").visible, state.subtask === true)
        compare(part(view, "dropAsTopleveltaskIndicator").visible, state.topLevel === true)
        compare(part(view, "dropAsSubtaskIndicator").height, 2 * s)
        compare(part(view, "dropAsTopleveltaskIndicator").width, 2 * s)
    }

    // The hatch is the first thing drawn on the root's fill, so on a
    // selected row it tints the selection (the live test reads the pixels).
    function test_hatchIsDrawnFirst() {
        var host = createRow({ itemIsSelected: true, trafficLight: "2" })
        var view = host.item
        compare([view.children[0].objectName, view.children[0].z], ["trafficLightLoader", 0])
        compare(view.children[0].item, part(view, "trafficLightBackground"))
        compareColor(view.color, "#f00068d8")
        host.trafficLight = "1"
        compareColor(part(view, "trafficLightBackground").color, "#18e6c800")
        host.trafficLight = "0"
        compare(shows(view, "trafficLightBackground"), false)
    }

    function test_accessibleName_data() {
        return [
            { tag: "special list", uid: "INTERNAL REVIEW TODAY",
              name: "SidebarMenuShowFromMenuSpecialItem INTERNAL REVIEW TODAY" },
            { tag: "Inbox", uid: "GLOBAL INBOX", name: "SidebarMenuShowFromMenuItem" },
            { tag: "short uid", uid: "INTERNA", name: "SidebarMenuShowFromMenuItem" },
            { tag: "project", uid: "0C1F-77", name: "SidebarMenuShowFromMenuItem" }
        ]
    }

    function test_accessibleName(data) {
        var view = createRow({ itemUID: data.uid }).item
        compare(view.Accessible.name, data.name)
        compare(view.Accessible.role, Accessible.Button)
    }

    // An assistive press opens the row's list as a click on it does.
    function test_accessiblePress_data() {
        return [
            { tag: "focus", section: 0, calls: ["focusSelectionChanged(GLOBAL INBOX)"] },
            { tag: "projects", section: 1, calls: ["projectSelectionChanged(GLOBAL INBOX)"] },
            { tag: "contexts", section: 2, calls: ["contextSelectionChanged(GLOBAL INBOX)"] },
            { tag: "no tab", section: 3, calls: [] }
        ]
    }

    function test_accessiblePress(data) {
        var view = createRow({ itemUID: "GLOBAL INBOX", librarySection: data.section }).item
        view.Accessible.pressAction()
        compare(calls(), data.calls)
    }

    // ----------------------------------------------------- left column

    // Level, expandable row, delete control shown -> the icon's inset; the
    // control stands after the delete control, the top-level bar after the
    // control except at level -1.
    function test_iconInset_data() {
        var rows = [
            [-1, true, false, 16], [-1, true, true, 16], [-1, false, false, 16], [-1, false, true, 16],
            [0, true, false, 24], [0, true, true, 66], [0, false, false, 12], [0, false, true, 54],
            [1, true, false, 36], [1, true, true, 78], [1, false, false, 24], [1, false, true, 66],
            [2, true, false, 48], [2, true, true, 90], [2, false, false, 36], [2, false, true, 78]
        ]
        return rows.map(function(r) {
            return { tag: "level " + r[0] + (r[1] ? " expandable" : "") + (r[2] ? " with delete" : ""),
                     level: r[0], expandable: r[1], del: r[2], inset: r[3], scale: 1 }
        }).concat([{ tag: "level 2 expandable with delete S1.5", level: 2, expandable: true, del: true,
                     inset: 135, scale: 1.5 }])
    }

    function test_iconInset(data) {
        var view = createRow({ level: data.level, isExpandable: data.expandable, showDeleteIndicator: data.del,
                               hasChildren: true, showDropAsTopleveltaskIndicator: true,
                               pixelScaleFactor: data.scale }).item
        var s = data.scale
        var control = part(view, "menu_item_expandcollapse_")
        compare(leftOf(view, part(view, "menu_item_icon_")), data.inset)
        compare(part(view, "menu_item_icon_").width, 24 * s)
        compare(part(view, "deleteFrame_").visible, data.del)
        compare(control.visible, data.level !== -1 && data.expandable)
        compare([control.x, control.width], [data.del ? 42 * s : 0, 24 * s])
        compare(leftOf(view, part(view, "dropAsTopleveltaskIndicator")), control.x + (data.level === -1 ? 0 : 24 * s))
        compare(leftOf(view, part(view, "menu_item_title_frame_")), data.inset + 28 * s)
    }

    function test_colourMarker_data() {
        return [
            { tag: "none", marker: 0, visible: false, colour: "transparent" },
            { tag: "below none", marker: -1, visible: false, colour: "transparent" },
            { tag: "1", marker: 1, visible: true, colour: "#ffff9c" },
            { tag: "2", marker: 2, visible: true, colour: "#ff2b36" },
            { tag: "5", marker: 5, visible: true, colour: "#56b1ff" },
            { tag: "9", marker: 9, visible: true, colour: "#444444" },
            { tag: "10", marker: 10, visible: true, colour: "transparent" }
        ]
    }

    function test_colourMarker(data) {
        var bar = part(createRow({ colorMarker: data.marker }).item, "menu_item_colormarker_")
        compare([bar.visible, bar.x, bar.width, bar.height], [data.visible, 0, 3, 38])
        compareColor(bar.color, data.colour)
    }

    function test_activitySign_data() {
        return [
            { tag: "active", activity: "0", sign: "" },
            { tag: "on hold", activity: "1", sign: "RunStatusPause10px" },
            { tag: "cancelled", activity: "2", sign: "RunStatusStop10px" },
            { tag: "completed", activity: "3", sign: "RunStatusCompleted10px" },
            { tag: "none", activity: "", sign: "" }
        ]
    }

    function test_activitySign(data) {
        var view = createRow({ activity: data.activity, hidpi: "@2x" }).item
        compare(shows(view, "menu_item_activity"), data.sign !== "")
        if (data.sign === "")
            return
        var sign = part(view, "menu_item_activity")
        var icon = part(view, "menu_item_icon_")
        compare(source(sign), "qrc:/Elements/png/" + data.sign + "@2x.png")
        compare(sign.status, Image.Ready)
        compare([rightOf(view, sign), sign.mapToItem(view, 0, 0).y, sign.width, sign.height],
                [rightOf(view, icon), icon.y, 10, 10])
    }

    function test_sharingBadge_data() {
        return [
            { tag: "joined, also published", owner: "ann@example.org", mine: "1", visible: true, colour: "#77ca4d" },
            { tag: "joined", owner: "ann@example.org", mine: "", visible: true, colour: "#77ca4d" },
            { tag: "only published by me", owner: "", mine: "1", visible: true, colour: "#444444" },
            { tag: "neither", owner: "", mine: "", visible: false }
        ]
    }

    function test_sharingBadge(data) {
        var view = createRow({ sharedProjectOwner: data.owner, sharedProjectPublishedByMe: data.mine }).item
        compare(shows(view, "menu_item_shared_badge"), data.visible)
        if (!data.visible)
            return
        var badge = part(view, "menu_item_shared_badge")
        var icon = part(view, "menu_item_icon_")
        compareColor(badge.color, data.colour)
        compare([badge.width, badge.height, badge.radius], [12, 12, 12])
        compare([rightOf(view, badge), bottomOf(view, badge)], [rightOf(view, icon), bottomOf(view, icon)])
        compare(part(view, "menu_item_shared_by_me").status, Image.Ready)
    }

    function test_memberType_data() {
        return [
            { tag: "team member", type: "0", visible: true, text: "TM" },
            { tag: "project manager", type: "1", visible: true, text: "PM" },
            { tag: "other", type: "7", visible: true, text: "" },
            { tag: "not joined", type: "", visible: false, text: "" }
        ]
    }

    function test_memberType(data) {
        var host = createRow({ joinedProjectMemberType: data.type })
        compare(shows(host.item, "menu_item_joined_member_type"), data.visible)
        if (!data.visible)
            return
        var label = part(host.item, "menu_item_joined_member_type")
        compare(label.text, data.text)
        compareColor(label.color, "#306ddc")
        host.itemIsSelected = true
        compareColor(label.color, "white")
    }

    // The control's click opens or closes by the row's state, with its
    // uid, and its hover tint follows the style.
    function test_expandControl_data() {
        return [
            { tag: "open, light", opened: true, style: 0, call: "collapseLibrarySection(P-1)", tint: "#30000000" },
            { tag: "closed, dark", opened: false, style: 1, call: "expandLibrarySection(P-1)", tint: "#30ffffff",
              image: "carretRightWhite" },
            { tag: "closed, light", opened: false, style: 0, call: "expandLibrarySection(P-1)", tint: "#30000000",
              image: "carretRight" }
        ]
    }

    function test_expandControl(data) {
        var view = createRow({ itemUID: "P-1", hasChildren: true, isOpened: data.opened, uiStyle: data.style }).item
        var control = part(view, "menu_item_expandcollapse_")
        if (data.image)
            compare(source(part(view, "menu_item_expandcollapse_image_")), "qrc:Elements/png/" + data.image + ".png")
        mouseMove(control, 12, 19)
        compareColor(control.color, data.tint)
        mouseClick(control, 12, 19)
        compare(calls(), [data.call])
        mouseMove(view, 200, 19)
        compareColor(control.color, "transparent")
    }

    // Without children the control takes no click.
    function test_noControlWithoutChildren() {
        var view = createRow({ hasChildren: false }).item
        compare(part(view, "menu_item_expandcollapse_").visible, false)
        mouseClick(view, 12, 19)
        compare(calls(), [])
    }

    // ----------------------------------------------------------- counter

    // Count, edit frame, editing -> badge shown, the title frame's and the
    // title's right end; the input in place of the title.
    function test_counter_data() {
        var rows = []
        ;[0, 7].forEach(function(count) {
            [false, true].forEach(function(frame) {
                [false, true].forEach(function(editing) {
                    var badge = count > 0 && !frame && !editing
                    var end = frame ? 300 - 48 : 300
                    rows.push({ tag: "count " + count + (frame ? ", edit frame" : "") + (editing ? ", editing" : ""),
                                count: count, frame: frame, editing: editing, badge: badge,
                                frameEnd: end - 8, titleEnd: end - 8 - (badge ? 32 : 0), inputEnd: end - 2 })
                })
            })
        })
        return rows
    }

    function test_counter(data) {
        var host = createRow({ itemCount: data.count, showJumpToIndictaor: data.frame, itemIsSelected: true })
        var view = host.item
        if (data.editing)
            view.startEdit()
        var badge = part(view, "menu_item_counter_frame_")
        compare(badge.visible, data.badge)
        compare([badge.width, badge.height, badge.radius, rightOf(view, badge), badge.y], [32, 16, 3, 296, 11])
        compare(part(view, "menu_item_counter_label_").text, String(data.count))
        compare(part(view, "menu_item_title_frame_").visible, !data.editing)
        if (!data.editing) {
            compare(rightOf(view, part(view, "menu_item_title_frame_")), data.frameEnd)
            compare(rightOf(view, part(view, "menu_item_title_")), data.titleEnd)
        } else {
            compare(rightOf(view, part(view, "menu_item_title_edit_frame_")), data.inputEnd)
            compare(leftOf(view, part(view, "menu_item_title_edit_frame_")), 2)
        }
    }

    // Two lines: the subtitle below, the title and the input frame ending
    // the subtitle's height and 6 above the row's bottom.
    function test_twoLines_data() {
        return [{ tag: "S1", scale: 1 }, { tag: "S1.5", scale: 1.5 }]
    }

    function test_twoLines(data) {
        var s = data.scale
        var host = createRow({ multiLine: true, subtitle: "Sub", subtitleFontPixelSize: 10 * s, height: 48 * s,
                               pixelScaleFactor: s, itemIsSelected: true })
        var view = host.item
        var subtitle = part(view, "menu_item_subtitle_")
        compare([subtitle.visible, subtitle.text, bottomOf(view, subtitle), subtitle.height],
                [true, "Sub", view.height - 2 * s, 12 * s])
        compare(bottomOf(view, part(view, "menu_item_title_frame_")), view.height - 16 * s)
        view.startEdit()
        compare(bottomOf(view, part(view, "menu_item_title_edit_frame_")), view.height - 16 * s)
        host.multiLine = false
        compare(bottomOf(view, part(view, "menu_item_title_edit_frame_")), view.height - 2 * s)
        compare(shows(view, "menu_item_subtitle_"), false)
    }

    // ----------------------------------------------------------- renames

    // Each step of a sequence: "start" the deck's startEdit, "type:<text>"
    // keys, "return", "escape", "blur" the keyboard focus elsewhere,
    // "deselect" the selection moved to another row.
    function runSteps(view, host, steps) {
        steps.forEach(function(step) {
            if (step === "start") {
                view.startEdit()
            } else if (step.indexOf("type:") === 0) {
                var text = step.substring(5)
                for (var i = 0; i < text.length; ++i)
                    keyClick(text.charAt(i))
            } else if (step === "erase") {
                keyClick(Qt.Key_Backspace)
            } else if (step === "return") {
                keyClick(Qt.Key_Return)
            } else if (step === "enter") {
                keyClick(Qt.Key_Enter)
            } else if (step === "escape") {
                keyClick(Qt.Key_Escape)
            } else if (step === "blur") {
                elsewhere.forceActiveFocus()
            } else if (step === "deselect") {
                host.itemIsSelected = false
            } else if (step === "select another") {
                host.currentSelectionUID = "P-9"
            }
        })
    }

    function test_renames_data() {
        var renamed = "updateProjectTitle(P-1,new)"
        return [
            { tag: "Return in Projects", steps: ["start", "type:new", "return"], calls: [renamed], editing: false,
              text: "new" },
            { tag: "Enter in Contexts", section: 2, steps: ["start", "type:new", "enter"],
              calls: ["updateContextTitle(P-1,new)"], editing: false, text: "new" },
            { tag: "Escape", steps: ["start", "type:new", "escape"], calls: [], editing: false, text: "Plan" },
            { tag: "Escape in Contexts", section: 2, steps: ["start", "type:new", "escape"], calls: [],
              editing: false, text: "Plan" },
            { tag: "focus loss keeps the input", steps: ["start", "type:new", "blur"], calls: [], editing: true,
              text: "new" },
            { tag: "another row selected", steps: ["start", "type:new", "deselect"], calls: [renamed],
              editing: false, text: "new" },
            { tag: "a right-clicked row, not selected", selected: false, steps: ["start", "type:new", "return"],
              calls: [renamed], editing: false, text: "new" },
            { tag: "a right-clicked row, open while unselected", selected: false, steps: ["start", "type:new"],
              calls: [], editing: true, text: "new" },
            { tag: "a right-clicked row, the selection moves elsewhere", selected: false,
              steps: ["start", "type:new", "select another"], calls: [renamed], editing: false, text: "new" },
            { tag: "second start keeps the text", steps: ["start", "type:ne", "start", "type:w", "return"],
              calls: [renamed], editing: false, text: "new" },
            { tag: "empty title", steps: ["start", "erase", "return"], calls: ["updateProjectTitle(P-1,)"],
              editing: false, text: "" },
            { tag: "unchanged title", steps: ["start", "return"], calls: ["updateProjectTitle(P-1,Plan)"],
              editing: false, text: "Plan" },
            { tag: "a project in Focus", section: 0, type: "P", steps: ["start", "type:new", "return"],
              calls: [renamed], editing: false, text: "new" },
            { tag: "another Focus row", section: 0, type: "F", steps: ["start", "type:new", "return"], calls: [],
              editing: false, text: "new" },
            { tag: "ios", platform: "ios", steps: ["start", "type:new", "return"],
              calls: ["showInputMethod()", "hideInputMethod()", renamed], editing: false, text: "new" },
            { tag: "ios, keyboard closed", platform: "ios", steps: ["start", "type:new", "blur"],
              calls: ["showInputMethod()", "hideInputMethod()", renamed], editing: false, text: "new" },
            { tag: "ios, Escape", platform: "ios", steps: ["start", "type:new", "escape"],
              calls: ["showInputMethod()"], editing: false, text: "Plan" },
            { tag: "android", platform: "android", steps: ["start", "type:new", "return"], calls: [renamed],
              editing: false, text: "new" }
        ]
    }

    function test_renames(data) {
        var host = createRow({ itemUID: "P-1", name: "Plan", itemIsSelected: data.selected !== false,
                               librarySection: data.section === undefined ? 1 : data.section,
                               itemType: data.type || "P" }, data.platform)
        var view = host.item
        runSteps(view, host, data.steps)
        compare(calls(), data.calls)
        compare(view.isEditing, data.editing)
        var input = part(view, "menu_item_title_edit_")
        compare(input.text, data.text)
        compare([input.visible, input.enabled], [data.editing, data.editing])
        compare(input.activeFocus, data.editing && data.steps.indexOf("blur") < 0)
        compare(part(view, "menu_item_title_edit_frame_").visible, data.editing)
    }

    // The input opens on the name with all of it chosen, so the first key
    // replaces it.
    function test_startSelectsTheName() {
        var view = createRow({ name: "Plan", itemIsSelected: true }).item
        view.startEdit()
        var input = part(view, "menu_item_title_edit_")
        compare([input.text, input.selectedText, input.activeFocus, input.cursorVisible], ["Plan", "Plan", true, true])
        compare(input.maximumLength, 255, "a name editor")
        compare(source(part(view, "menu_item_icon_")) !== "", true)
        compare(part(view, "menu_item_icon_").visible, false)
    }

    // ----------------------------------------------------------- buttons

    // Reorder, edit, jump flags -> the frame's width and its buttons' places
    // from its left, at scale 1 and 1.5 in both styles.
    function test_editFrame_data() {
        var flagSets = [
            [false, false, false, []], [false, false, true, [["jumpToSourceFrame_", 0]]],
            [false, true, true, [["editTitleFrame_", 0], ["jumpToSourceFrame_", 48]]],
            [true, false, true, [["editReorderFrame_", 0], ["jumpToSourceFrame_", 48]]],
            [true, true, true, [["editReorderFrame_", 0], ["editTitleFrame_", 48], ["jumpToSourceFrame_", 96]]]
        ]
        var rows = []
        ;[1, 1.5].forEach(function(scale) {
            flagSets.forEach(function(f, i) {
                rows.push({ tag: f[3].length + " buttons (" + f.slice(0, 3) + ") S" + scale, reorder: f[0],
                            edit: f[1], jump: f[2], places: f[3], scale: scale, style: i % 2 })
            })
        })
        return rows
    }

    function test_editFrame(data) {
        var s = data.scale
        var view = createRow({ showReorderIndictaor: data.reorder, showEditIndicator: data.edit,
                               showJumpToIndictaor: data.jump, pixelScaleFactor: s, uiStyle: data.style,
                               itemCount: 4 }).item
        var frame = part(view, "editFrame_")
        compare(frame.visible, data.places.length > 0)
        compare(frame.width, 48 * s * data.places.length)
        compare(rightOf(view, frame), view.width)
        compareColor(frame.color, data.style === 1 ? "#30ffffff" : "#30000000")
        data.places.forEach(function(place) {
            var button = part(view, place[0])
            compare([button.visible, leftOf(frame, button), button.width, button.height],
                    [true, place[1] * s, 48 * s, view.height], place[0])
        })
        compare(part(view, "menu_item_counter_frame_").visible, data.places.length === 0)
        compare(rightOf(view, part(view, "menu_item_title_")), view.width - frame.width - 8 * s
                - (data.places.length === 0 ? 32 * s : 0))
    }

    // An open rename is stored before the jump opens the project.
    function test_jumpButton_data() {
        return [
            { tag: "closed", edit: false, calls: ["goToProject(P-1)"] },
            { tag: "renaming", edit: true, calls: ["updateProjectTitle(P-1,new)", "goToProject(P-1)"] }
        ]
    }

    function test_jumpButton(data) {
        var view = createRow({ itemUID: "P-1", showJumpToIndictaor: true, itemIsSelected: true }).item
        if (data.edit)
            runSteps(view, null, ["start", "type:new"])
        mouseClick(part(view, "jumpToSourceFrame_"))
        compare(calls(), data.calls)
        compare(view.isEditing, false)
    }

    // On the desktop platforms the button toggles the inspector and never
    // opens the input; elsewhere it opens the input and stores it.
    function test_editTitleButton_data() {
        return [
            { tag: "windows", platform: "windows", icon: "ActionInfo32", first: ["toggleLibraryInspector()"],
              editing: false },
            { tag: "osx", platform: "osx", icon: "ActionInfo32", first: ["toggleLibraryInspector()"], editing: false },
            { tag: "android", platform: "android", icon: "ActionEdit32", first: [], editing: true,
              second: ["updateProjectTitle(P-1,Plan)"] },
            { tag: "linux", platform: "linux", icon: "ActionEdit32", first: [], editing: true,
              second: ["updateProjectTitle(P-1,Plan)"] }
        ]
    }

    function test_editTitleButton(data) {
        var view = createRow({ itemUID: "P-1", name: "Plan", showEditIndicator: true, itemIsSelected: true,
                               hidpi: "@2x" }, data.platform).item
        var button = part(view, "editTitleFrame_")
        compare(source(part(view, "editTitleFrameImage_")),
                "qrc:/IconSetScreenLight/Regular/png/" + data.icon + "@2x.png")
        compare(part(view, "editTitleFrameImage_").status, Image.Ready)
        mouseClick(button)
        compare(calls(), data.first)
        compare(view.isEditing, data.editing)
        if (!data.second)
            return
        QtHandler.clear()
        mouseClick(button)
        compare(calls(), data.second)
        compare(view.isEditing, false)
    }

    // On windows a click while renaming stores the title, then toggles.
    function test_editTitleButtonStoresTheRename() {
        var view = createRow({ itemUID: "P-1", name: "Plan", showEditIndicator: true, itemIsSelected: true }).item
        runSteps(view, null, ["start", "type:x"])
        mouseClick(part(view, "editTitleFrame_"))
        compare(calls(), ["updateProjectTitle(P-1,x)", "toggleLibraryInspector()"])
    }

    // The delete control's and the swipe button's presses ask by the list
    // kind; a Focus row asks nothing.
    function test_deletePress_data() {
        var rows = []
        ;[["P", ["deleteProjectFromLibrary(P-1)"]], ["C", ["deleteContextFromLibrary(P-1)"]], ["F", []]]
            .forEach(function(kind) {
                ["deleteFrame_", "swipe_button_"].forEach(function(button) {
                    rows.push({ tag: button + " on " + kind[0], kind: kind[0], button: button, calls: kind[1] })
                })
            })
        return rows
    }

    function test_deletePress(data) {
        var host = createRow({ itemUID: "P-1", modelType: data.kind, showDeleteIndicator: true, width: 250 })
        var view = host.item
        if (data.button === "swipe_button_")
            view.showRightAccessoryButton()
        var button = part(view, data.button)
        compare(button.visible, true)
        mousePress(button, button.width / 2, button.height / 2)
        compare(calls(), data.calls)
        mouseRelease(button, button.width / 2, button.height / 2)
    }

    function test_deleteAndMoveControlLooks_data() {
        return [{ tag: "light", style: 0, handle: "white", bars: "black" },
                { tag: "dark", style: 1, handle: "black", bars: "white" }]
    }

    function test_deleteAndMoveControlLooks(data) {
        var view = createRow({ showDeleteIndicator: true, showMoveIndicator: true, uiStyle: data.style,
                               pixelScaleFactor: 1.5, height: 57 }).item
        var del = part(view, "deleteFrame_")
        var handle = part(view, "moveFrame_")
        compare([del.x, del.width, handle.width, rightOf(view, handle)], [0, 63, 72, view.width])
        compareColor(handle.color, data.handle)
        compareColor(handle.indicatorColor, data.bars)
        compareColor(del.indicatorColor, data.handle === "white" ? "black" : "white")
        var swipe = part(view, "swipe_button_")
        compare([swipe.x, swipe.y, swipe.width, swipe.height], [view.width, 0, 168, view.height])
        compareColor(swipe.color, "#dd3b30")
    }

    // Every function in every state of the swipe button, with the delete
    // control and the move handle asked for: button shown, flag set,
    // controls shown.
    function test_swipeStates_data() {
        var states = { "at rest": [], "swiping": ["enableRightAccessoryButton"],
                       "open": ["enableRightAccessoryButton", "showRightAccessoryButton"] }
        var after = {
            "at rest": { enableRightAccessoryButton: [true, false], showRightAccessoryButton: [true, true],
                         verifyAccessoryButtonsAfterSwipe: [false, false], hideAccessoryButtons: [false, false] },
            "swiping": { enableRightAccessoryButton: [true, false], showRightAccessoryButton: [true, true],
                         verifyAccessoryButtonsAfterSwipe: [false, false], hideAccessoryButtons: [false, false] },
            "open": { enableRightAccessoryButton: [true, true], showRightAccessoryButton: [true, true],
                      verifyAccessoryButtonsAfterSwipe: [true, true], hideAccessoryButtons: [false, false] }
        }
        var rows = []
        for (var state in after) {
            for (var fn in after[state])
                rows.push({ tag: state + ", " + fn, before: states[state], call: fn, shown: after[state][fn][0],
                            flag: after[state][fn][1] })
        }
        return rows
    }

    function test_swipeStates(data) {
        var view = createRow({ showDeleteIndicator: true, showMoveIndicator: true }).item
        data.before.forEach(function(fn) { view[fn]() })
        view[data.call]()
        var swipe = part(view, "swipe_button_")
        compare([swipe.visible, view.accessoryButtonVisible], [data.shown, data.flag])
        compare([part(view, "deleteFrame_").visible, part(view, "moveFrame_").visible], [!data.flag, !data.flag])
        compare(calls(), [])
    }

    Component { id: plainText; Text { textFormat: Text.PlainText } }

    // A synced project's name with markup shows its characters as typed:
    // as wide as the same characters in plain text, nothing bold, no picture.
    function test_titleShowsMarkupAsTyped() {
        var markup = "<b>x</b><img src=\"file:///etc/hosts\">"
        var title = part(createRow({ name: markup }).item, "menu_item_title_")
        compare(title.text, markup)
        // Laid out in the same room, elided alike.
        var typed = createTemporaryObject(plainText, testCase, { text: markup, font: title.font, width: title.width,
                                                                  elide: title.elide, renderType: title.renderType })
        compare(title.contentWidth, typed.contentWidth)
    }
}
