import QtQuick 2.10
import QtTest 1.2

// The task inspector's attachments row, its in-place list and its two
// menus: expanding, the add and options menus with their calls and
// placement, the overlay, "Save all", and the list's lines.
DocumentTestCase {
    id: testCase
    name: "MapExtInspectorAttachments"
    width: 320
    height: 600

    property var inspectorComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtInspector.qml")
    property var threeAttachments: [
        { uid: "A1", url: "https://www.example.org/a/page?x=1", att_type: "URL" },
        { uid: "A2", url: "file:///home/user/Documents/a-very-long-folder-name/and-a-long-file-name.pdf",
          att_type: "FILE" },
        { uid: "A3", url: "<b>memo</b>", att_type: "PictureMemo" }
    ]

    function cleanup() {
        QtHandler.setAnyPickerVisible(false)
        QtHandler.setAttachmentModel([])
        QtHandler.resetPickerLists()
    }

    function createInspector(properties) {
        compare(inspectorComponent.status, Component.Ready, inspectorComponent.errorString())
        qmlTestHarness.usePlatform("windows")
        var values = { width: 300, height: 600 }
        for (var key in properties || {})
            values[key] = properties[key]
        var inspector = createRendered(inspectorComponent, values)
        load(inspector, { itemUID: "T1", itemAttachmentCount: 3 })
        verify(waitForItemPolished(part(inspector, "extInspectorTaskDetailsColumn")))
        scrollToRow(inspector)
        QtHandler.clear()
        return inspector
    }

    function load(inspector, values) {
        inspector.itemIsLoading = true
        for (var key in values)
            inspector[key] = values[key]
        inspector.initUIFromValues()
        inspector.itemIsLoading = false
    }

    function recorded() {
        return QtHandler.calls().map(function(call) {
            return call.args.length ? call.name + "(" + call.args.join(",") + ")" : call.name
        })
    }

    function row(inspector) { return part(inspector, "extInspectorAttachments") }
    function list(inspector) { return part(inspector, "extInspectorAttachmentsInPlacePickerTumbler") }

    function expand(inspector) {
        mouseClick(part(inspector, "extInspectorAttachmentPicker"))
        waitForRendering(inspector)
    }

    function openWithAttachments(inspector) {
        QtHandler.setAttachmentModel(threeAttachments)
        expand(inspector)
        QtHandler.clear()
        return list(inspector)
    }

    // The rows scrolled as far as they go towards the attachments row: the
    // rows above it may push it out of the inspector.
    function scrollToRow(inspector) {
        var scroll = part(inspector, "extInspectorScrollView")
        scroll.contentY = Math.max(0, Math.min(row(inspector).y, scroll.contentHeight - scroll.height))
    }

    function lineAt(picker, index) {
        var grid = part(picker, "attachmentGrid_")
        return grid.itemAtIndex(index)
    }

    // ---------------------------------------------------------- expanding

    function test_expandingFillsTheListFromTheControllerAndCollapsingAsksNothing_data() {
        return [
            { tag: "no pop-over open", anyVisible: false,
              calls: ["endEdit(true)", "attachmentModel(T1)"] },
            { tag: "a pop-over open", anyVisible: true,
              calls: ["endEdit(true)", "closeAllPickers", "attachmentModel(T1)"] }
        ]
    }

    function test_expandingFillsTheListFromTheControllerAndCollapsingAsksNothing(data) {
        var inspector = createInspector()
        var icon = part(inspector, "extInspectorAttachmentPickerIcon")
        compare(icon.source, "qrc:/Elements/png/PickerTabExpand14px.png")
        QtHandler.setAnyPickerVisible(data.anyVisible)
        QtHandler.setAttachmentModel(threeAttachments)

        expand(inspector)
        compare(recorded(), data.calls)
        compare(list(inspector).attachmentModel, threeAttachments)
        compare(inspector.itemAttachmentModel, threeAttachments, "the root's alias reads the list")
        compare(row(inspector).height, inspector.labelLineHeight + 220)
        compare(icon.source, "qrc:/Elements/png/PickerTabCollapse14px.png")
        verify(shows(inspector, "extInspectorAttachmentsTriangle"))

        QtHandler.setAnyPickerVisible(false)
        QtHandler.clear()
        expand(inspector)
        compare(recorded(), ["endEdit(true)"])
        compare(row(inspector).height, inspector.labelLineHeight)
        verify(!shows(inspector, "extInspectorAttachmentsTriangle"))
    }

    function test_onAReadOnlyTaskTheLabelStillTogglesTheListWithoutMenus() {
        var inspector = createInspector()
        var expandButton = part(inspector, "extInspectorAttachmentPicker")
        var frame = part(inspector, "extInspectorAttachmentsLabelFrame")
        var addButton = part(inspector, "extInspectorAttachmentAddPicker")
        compare(expandButton.x + expandButton.width, addButton.x - 2, "2 left of the add button")

        load(inspector, { itemIsReadOnly: true })
        waitForRendering(inspector)
        verify(!addButton.visible)
        compare(expandButton.x + expandButton.width, frame.width - 8, "8 from the line's end")
        QtHandler.setAttachmentModel(threeAttachments)
        mouseClick(part(inspector, "extInspectorAttachmentsLabel"))
        waitForRendering(inspector)
        compare(row(inspector).inPlacePickerVisible, true)
        compare(recorded(), ["endEdit(true)", "attachmentModel(T1)"])
        verify(!shows(lineAt(list(inspector), 0), "attachmentOptions_"), "the current line has no \"...\"")
        mouseClick(part(inspector, "extInspectorAttachmentsLabel"))
        compare(row(inspector).inPlacePickerVisible, false)
    }

    // ------------------------------------------------------------- menus

    // The number of calls recorded when the menu hid: a choice hides its
    // menu before it calls the controller.
    Component {
        id: hideWatcher
        Connections {
            property int callsWhenHidden: -1
            function onVisibleChanged() {
                if (!target.visible)
                    callsWhenHidden = QtHandler.calls().length
            }
        }
    }

    function test_theAddMenuOffersTheControllersEntriesAndReportsTheChoice() {
        var inspector = createInspector()
        var menu = part(inspector, "addAttachmentActionPicker")
        var entries = [{ label: "File", action: "FILE", option: "" }, { label: "Web Link", action: "URL_INPUT", option: "" }]
        QtHandler.setPickerList("addAttachmentActionPickerList", entries)
        compare([menu.visible, menu.title, menu.displayTitle, menu.linesAdjustCentered, menu.direction, menu.width],
                [false, "Add Attachment", true, true, 2, 240])

        mouseClick(part(inspector, "extInspectorAttachmentAddPicker"))
        compare(recorded(), ["endEdit(true)", "addAttachmentActionPickerList"])
        verify(menu.visible)
        compare(menu.model, entries)
        verify(shows(inspector, "inspectorPickerBackgroundOverlay"))

        QtHandler.clear()
        var watcher = createTemporaryObject(hideWatcher, testCase, { target: menu })
        menu.setSelectedForIndex(1)
        menu.listSelectionChanged(1, "Web Link", "URL_INPUT")
        compare(watcher.callsWhenHidden, 0)
        compare(recorded(), ["addAttachmentActionPickerSelection(URL_INPUT,T1)"])
        verify(!menu.visible)
        compare(menu.isSelected(1), false, "the selection is reset")
    }

    function test_theOptionsMenuKeepsItsAttachmentAndTheSeparatorOnlyHides_data() {
        return [
            { tag: "an entry", index: 0, label: "View", action: "VIEW" },
            { tag: "the separator", index: 3, label: "", action: "-" }
        ]
    }

    function test_theOptionsMenuKeepsItsAttachmentAndTheSeparatorOnlyHides(data) {
        var inspector = createInspector()
        var picker = openWithAttachments(inspector)
        var menu = part(inspector, "attachmentOptionsActionPicker")
        var entries = [{ label: "View", action: "VIEW" }, { label: "Save Attachment", action: "SAVE" },
                       { label: "Set as Thumbnail (WWW)", action: "THUMBNAIL" }, { label: "", action: "-" },
                       { label: "Delete Attachment", action: "DELETE" }]
        QtHandler.setPickerList("attachmentOptionsActionPickerList", entries)
        compare([menu.title, menu.displayTitle, menu.linesAdjustCentered, menu.direction, menu.parent],
                ["Attachment", true, true, 2, inspector])
        menu.setSelectedForIndex(2)

        mouseClick(part(lineAt(picker, 0), "attachmentOptions_"))
        compare(recorded(), ["attachmentOptionsActionPickerList(A1)"])
        compare(menu.attachmentUID, "A1")
        compare(menu.model, entries)
        compare(menu.isSelected(2), false, "reset before it shows")
        verify(menu.visible)

        QtHandler.clear()
        var watcher = createTemporaryObject(hideWatcher, testCase, { target: menu })
        menu.listSelectionChanged(data.index, data.label, data.action)
        compare(watcher.callsWhenHidden, 0)
        // The controller ignores the separator's "-".
        compare(recorded(), ["attachmentOptionsActionPickerSelection(" + data.action + ",A1)"])
        verify(!menu.visible)
    }

    function test_theMenusFollowScrollingAndTheSelectedLine() {
        var inspector = createInspector({ height: 300 })
        var picker = openWithAttachments(inspector)
        var scroll = part(inspector, "extInspectorScrollView")
        var add = part(inspector, "addAttachmentActionPicker")
        var options = part(inspector, "attachmentOptionsActionPicker")
        var attachments = row(inspector)
        function top(menu) {
            return attachments.y - scroll.contentY + scroll.y - Math.round(menu.height / 2)
        }
        function check() {
            compare(add.y, top(add) + inspector.labelLineHeight / 2)
            compare(add.pointToY, add.y + Math.round(add.height / 2))
            compare(options.y, top(options) + inspector.labelLineHeight + picker.selectedItemY
                               + Math.floor(picker.lineHeight / 2) - picker.contentY)
            compare([add.pointToX, options.pointToX], [part(inspector, "extInspectorAttachmentAddPicker").x,
                                                       part(inspector, "extInspectorAttachmentAddPicker").x])
        }
        check()
        scroll.contentY = 60
        check()
        part(picker, "attachmentGrid_").currentIndex = 2
        compare(picker.selectedItemY, 2 * picker.lineHeight)
        check()
        part(picker, "attachmentGrid_").contentY = 40
        compare(picker.contentY, 40)
        check()
    }

    function test_theOverlayClosesBothMenus() {
        var inspector = createInspector()
        openWithAttachments(inspector)
        mouseClick(part(inspector, "extInspectorAttachmentAddPicker"))
        var add = part(inspector, "addAttachmentActionPicker")
        var options = part(inspector, "attachmentOptionsActionPicker")
        options.visible = true
        mousePress(part(inspector, "inspectorPickerBackgroundOverlay"), 5, 5)
        mouseRelease(part(inspector, "inspectorPickerBackgroundOverlay"), 5, 5)
        compare([add.visible, options.visible], [false, false])
    }

    // ----------------------------------------------------------- the list

    function test_theListShowsItsLinesTheCurrentOneWithItsButton() {
        var inspector = createInspector()
        var picker = openWithAttachments(inspector)
        var grid = part(picker, "attachmentGrid_")
        compare(grid.count, 3)
        compare(grid.currentIndex, 0, "a new list makes its first line current")
        verify(!shows(picker, "attachmentsEmpty_"))
        var links = [0, 1, 2].map(function(i) { return part(lineAt(picker, i), "attachmentLink_") })
        compare(links[0].text, "www.example.org", "a web link shows its host")
        compare(links[1].elide, Text.ElideMiddle)
        compare(links[2].text, "<b>memo</b>")
        verify(links.every(function(link) { return link.textFormat === Text.PlainText }))
        compare(part(lineAt(picker, 1), "attachmentKind_").text, "FILE")
        compare([0, 1, 2].map(function(i) { return part(lineAt(picker, i), "attachmentOptions_").visible }),
                [true, false, false])
        compare(lineAt(picker, 0).height, 64)

        mouseClick(lineAt(picker, 1))
        compare(grid.currentIndex, 1)
        mouseDoubleClickSequence(lineAt(picker, 2))
        compare(recorded(), ["openExternalViewerForAttachment(A3)"])

        // Below the lines, right of the "Save all" strip.
        verify(picker.height > 3 * picker.lineHeight + 5, "room below the lines")
        mouseClick(picker, 48, picker.height - 5)
        compare(grid.currentIndex, -1, "a click beside the lines clears the current line")
        compare(picker.selectedItemY, 0)
    }

    function test_saveAllReachesTheControllerAndAnEmptyListSaysSo() {
        var inspector = createInspector()
        var picker = openWithAttachments(inspector)
        var saveAll = part(picker, "attachmentSaveAll_")
        verify(saveAll.visible)
        compare(saveAll.text, "Save all")
        mouseClick(saveAll)
        compare(recorded(), ["saveAllAttachments"])

        picker.addAttachment()
        compare(recorded(), ["saveAllAttachments", "addAttachmentToItem(T1)"])

        QtHandler.setAttachmentModel([])
        load(inspector, { itemUID: "T2", itemAttachmentCount: 0 })
        waitForRendering(inspector)
        verify(shows(picker, "attachmentsEmpty_"))
        compare(part(picker, "attachmentsEmpty_").text, "No Attachments")
        verify(!saveAll.visible)
    }
}
