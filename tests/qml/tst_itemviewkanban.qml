import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The board card as the scene controller drives it: its functions, its
// look by style, its height, the title edit and the read-only card, the
// info tags and the pills.
DocumentTestCase {
    id: testCase
    name: "ItemViewKanban"
    width: 600
    height: 500

    // A one-pixel PNG, as the controller hands a thumbnail over.
    readonly property string picture: "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAAD"
                                      + "UlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="

    Component {
        id: cardComponent
        ItemViewKanban {
            x: 20; y: 20; width: 272
            itemUID: "T1"; itemModelIndex: "index of T1"; itemProjectUID: "P1"
        }
    }

    Component {
        id: elsewhereComponent
        Item { width: 10; height: 10 }
    }

    function createCard(properties) {
        var card = createItem(cardComponent, properties)
        card.updateNodeLayout()
        card.setTitle("Water the plants")
        QtHandler.clear()
        return card
    }

    function callsNamed(name) {
        return QtHandler.calls().filter(function(call) { return call.name === name })
    }

    // Every name the controller calls on a card, and the text commands it
    // sends to the card being edited.
    function test_offersTheControllersFunctions_data() {
        return ["updateNodeLayout", "setTitle", "setStatus", "setRunstatus", "setCollapsedIndicatorStyle",
                "disableEditMode", "disableDragMode", "disableDropMode", "select", "deselect", "startEdit",
                "endEdit", "cancelDrag", "remove", "hasSelectedText", "selectedText", "deleteSelectedText",
                "pasteText", "selectAll", "undo", "redo", "isUndoAvailable", "isRedoAvailable"].map(function(name) {
            return { tag: name, name: name }
        })
    }

    function test_offersTheControllersFunctions(data) {
        compare(typeof createCard()[data.name], "function")
    }

    // Card style x marker style x colour code x kind, and deleted tasks.
    function test_lookOfEachStyle_data() {
        var rows = []
        var kinds = [
            { tag: "task", type: "", uid: "T1" },
            { tag: "P", type: "P", uid: "P1" },
            { tag: "recently completed", type: "I", uid: "INTERNAL RECENTLY COMPLETED" },
            { tag: "deleted", type: "", uid: "T1", deleted: true }
        ]
        ;[0, 1, 2, 3].forEach(function(nodeStyle) {
            [0, 1].forEach(function(markerStyle) {
                [0, 3].forEach(function(colour) {
                    kinds.forEach(function(kind) {
                        var frame = markerStyle === 0 && colour > 0 ? "#af7129" : "white"
                        var header = kind.type !== ""
                        if ((nodeStyle === 0 || nodeStyle === 2) && header)
                            frame = kind.type === "I" ? "transparent" : "#393a39"
                        if (nodeStyle === 1 && (markerStyle === 1 || kind.type === "I"))
                            frame = "transparent"
                        if (kind.deleted)
                            frame = "#80ff0000"
                        rows.push({ tag: "style " + nodeStyle + " marker " + markerStyle + " colour " + colour
                                         + " " + kind.tag,
                                    nodeStyle: nodeStyle, markerStyle: markerStyle, colour: colour,
                                    type: kind.type, uid: kind.uid, deleted: kind.deleted === true, frame: frame,
                                    bar: markerStyle === 1 && colour > 0,
                                    radius: nodeStyle === 0 ? 3 : 0, border: nodeStyle === 3 ? 1 : 0,
                                    opacity: kind.deleted ? 0.82 : 1 })
                    })
                })
            })
        })
        return rows
    }

    function test_lookOfEachStyle(data) {
        var card = createCard({ nodeStyle: data.nodeStyle, colorMarkerStyle: data.markerStyle, itemType: data.type,
                                itemUID: data.uid, itemDeleted: data.deleted, itemBackgroundColor: data.colour })
        card.updateNodeLayout()
        var frame = part(card, "widgetFrame")
        compareColor(frame.color, data.frame, "frame")
        fuzzyCompare(frame.opacity, data.opacity, 0.001)
        compare(card.backgroundRadius, data.radius)
        compare(frame.border.width, data.border)
        var bar = part(card, "itemColorMarker")
        compare(bar.visible, data.bar)
        if (data.bar)
            compareColor(bar.color, "#af7129", "bar")
    }

    // A colour code set later shows at once; the bar is 3 wide and inset 3,
    // scaled, and the hairline stays one pixel.
    function test_colourBarFollowsTheCode_data() {
        return [1, 2].map(function(scale) { return { tag: "x" + scale, scale: scale } })
    }

    function test_colourBarFollowsTheCode(data) {
        var card = createCard({ colorMarkerStyle: 1, pixelScaleFactor: data.scale })
        var bar = part(card, "itemColorMarker")
        verify(!bar.visible)
        card.itemBackgroundColor = 3
        verify(bar.visible)
        compareColor(bar.color, "#af7129")
        compare([bar.x, bar.y, bar.width, card.height - bar.height],
                [3 * data.scale, 3 * data.scale, 3 * data.scale, 6 * data.scale])
        compare(part(card, "bottomLine").height, 1)
    }

    // The title area is the editor's frame with a margin, never below 24;
    // editor frames of 24 and 30 come from two lines of 6 and 9 pixels.
    function test_titleAreaHeight_data() {
        var rows = []
        ;[1, 2].forEach(function(scale) {
            rows.push({ tag: "frame 24 x" + scale, scale: scale, lineSize: 6, frame: 24, area: 24 })
            rows.push({ tag: "frame 30 x" + scale, scale: scale, lineSize: 9, frame: 30, area: 38 })
        })
        return rows
    }

    function test_titleAreaHeight(data) {
        var s = data.scale
        var card = createCard({ pixelScaleFactor: s, layoutFont: Qt.font({ family: "Open Sans",
                                                                           pixelSize: data.lineSize * s }) })
        compare(part(card, "itemTitleInput").effectiveHeight, data.frame * s)
        compare(part(card, "titleInputArea_").height, data.area * s)
        compare(card.height, (data.area + 24 + 24 + 8) * s)
    }

    // A picture grows the card by its area and the lane is stacked again;
    // a card the build flagged keeps its height when the address comes.
    function test_thumbnailRoom_data() {
        return [
            { tag: "address", flag: false, grows: true },
            { tag: "flagged", flag: true, grows: false }
        ]
    }

    function test_thumbnailRoom(data) {
        var bare = createCard().height
        var card = createCard({ hasThumbnail: data.flag })
        var before = card.height
        QtHandler.clear()
        card.thumbnailImageSource = picture
        compare(card.height, bare + 198)
        compare(before === card.height, !data.grows)
        compare(callsNamed("layoutKanbanSwimLaneForNode").length, data.grows ? 1 : 0)
        compare(part(card, "titleInputArea_").y, 198)
        compare(part(card, "itemThumbnail_").width, 256)
    }

    function editedCard(properties) {
        var card = createCard(properties)
        card.startEdit()
        verify(card.isEditing && card.isSelected)
        var field = part(card, "itemTitleInput").textField
        verify(field !== null && field.activeFocus)
        return card
    }

    function typeTitle(text) {
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    // Return, a focus loss and deselect save the typed title once, which
    // becomes the saved one; Escape restores the saved title and sends
    // nothing. Either way the editor closes.
    function test_endOfAnEdit_data() {
        return [
            { tag: "Return", end: function(card) { keyClick(Qt.Key_Return) }, saves: true },
            { tag: "focus loss", end: function(card) { createItem(elsewhereComponent).forceActiveFocus() },
              saves: true },
            { tag: "deselect", end: function(card) { card.deselect() }, saves: true },
            { tag: "Escape", end: function(card) { keyClick(Qt.Key_Escape) }, saves: false }
        ]
    }

    function test_endOfAnEdit(data) {
        var card = editedCard()
        typeTitle("Feed")
        data.end(card)
        var saves = callsNamed("dataChangedByIndex")
        compare(saves.length, data.saves ? 1 : 0)
        if (data.saves)
            compare(saves[0].args, ["index of T1", "", "name", "Feed"])
        var editor = part(card, "itemTitleInput")
        compare(editor.text, data.saves ? "Feed" : "Water the plants")
        compare(editor.defaultText, editor.text)
        verify(!card.isEditing)
        verify(!editor.isEditing)
        card.endEdit(true)
        compare(callsNamed("dataChangedByIndex").length, data.saves ? 1 : 0, "a second end sends nothing")
    }

    function test_startEditTwiceAndUnchangedTitle() {
        var card = editedCard()
        card.startEdit()
        keyClick(Qt.Key_Return)
        compare(callsNamed("dataChangedByIndex").length, 0)
    }

    // A card that may not be edited keeps the flags the controller reads,
    // but its editor stays closed and no text command changes its title.
    function test_readOnlyCardChangesNothing_data() {
        return [
            { tag: "read-only task", props: { itemIsReadOnly: true } },
            { tag: "edit mode off", props: {}, disable: true }
        ]
    }

    function test_readOnlyCardChangesNothing(data) {
        var card = createCard(data.props)
        if (data.disable)
            card.disableEditMode()
        var editor = part(card, "itemTitleInput")
        verify(!editor.editable)
        card.startEdit()
        verify(card.isEditing && card.isSelected)
        verify(!editor.isEditing)
        card.selectAll()
        card.pasteText("Feed")
        card.deleteSelectedText()
        compare(editor.text, "Water the plants")
        verify(!card.hasSelectedText())
        compare(card.selectedText(), "")
        verify(!card.isUndoAvailable())
        card.endEdit(true)
        compare(callsNamed("dataChangedByIndex").length, 0)
        verify(!card.isEditing)
    }

    function test_textCommandsActOnTheTitle() {
        var card = editedCard()
        compare(part(card, "itemTitleInput").textField.maximumLength, 255, "a name editor")
        card.selectAll()
        verify(card.hasSelectedText())
        compare(card.selectedText(), "Water the plants")
        card.pasteText("Feed")
        compare(part(card, "itemTitleInput").textField.text, "Feed")
        verify(card.isUndoAvailable())
        card.undo()
        compare(part(card, "itemTitleInput").textField.text, "Water the plants")
    }

    // A non-task card hides its title; the title colour follows the text
    // style on a task card only.
    function test_titleByKind_data() {
        return [
            { tag: "task dark", type: "", uid: "T1", textStyle: 1, shown: true, color: "black" },
            { tag: "task light", type: "", uid: "T1", textStyle: 0, shown: true, color: "white" },
            { tag: "project row", type: "P", uid: "P1", textStyle: 1, shown: false, color: "white" },
            { tag: "recently completed", type: "I", uid: "INTERNAL RECENTLY COMPLETED", textStyle: 1, shown: false,
              color: "white" }
        ]
    }

    function test_titleByKind(data) {
        var card = createCard({ itemType: data.type, itemUID: data.uid, textColorStyle: data.textStyle })
        compare(part(card, "titleInputArea_").visible, data.shown)
        compare(part(card, "itemTitleInput").visible, data.shown)
        compareColor(part(card, "itemTitleInput").textColor, data.color)
        compare(part(card, "textPreview").textFormat, Text.PlainText)
    }

    // The strip's tags by the task's values.
    function test_tags_data() {
        return [
            { tag: "priority 0 shows the gauge", props: { itemPriority: 0 }, shown: ["itemPriorityButton"],
              hidden: ["itemAttachmentImage", "aidTag", "itemCompletedLabel", "itemRepeatReviewIcon"] },
            { tag: "no gauge, clip or letter off a task",
              props: { itemType: "C", itemAttachmentCount: 1, itemAIDType: 1, itemDuration: "2h" },
              shown: ["itemDurationLabel"], hidden: ["itemPriorityButton", "itemAttachmentImage", "aidTag"] },
            { tag: "information", props: { itemAIDType: 1 }, shown: ["aidTag"], letter: "i" },
            { tag: "decision", props: { itemAIDType: 2 }, shown: ["aidTag"], letter: "d" },
            { tag: "action", props: { itemAIDType: 0 }, hidden: ["aidTag"] },
            { tag: "completed", props: { itemCompleted: true, itemCompletedDTS: "3/4/27 9:00" },
              shown: ["itemCompletedLabel"], completion: "3/4/27 9:00" },
            { tag: "occurrence", props: { itemRepeatReviewIcon: 1, itemRepeatReviewDTS: "3/4/27 9:00" },
              shown: ["itemRepeatReviewIcon", "itemRepeatReviewLabel"], repeat: "PreviewRepeatInstanceButtonBlue16px" },
            { tag: "pattern", props: { itemRepeatReviewIcon: 2, itemRepeatReviewDTS: "Every week" },
              shown: ["itemRepeatReviewIcon"], repeat: "PreviewRepeatTButtonBlue16px" },
            { tag: "dated pattern", props: { itemRepeatReviewIcon: 3, itemRepeatReviewDTS: "Every week" },
              shown: ["itemRepeatReviewIcon"], repeat: "PreviewRepeatButtonBlue16px" },
            { tag: "unknown repeat code", props: { itemRepeatReviewIcon: 7, itemRepeatReviewDTS: "Every week" },
              shown: ["itemRepeatReviewIcon"], repeat: "" },
            { tag: "note and clip", props: { itemHasNote: true, itemAttachmentCount: 1 },
              shown: ["itemNoteImage", "itemAttachmentImage"] }
        ]
    }

    function test_tags(data) {
        var card = createCard(data.props)
        ;(data.shown || []).forEach(function(name) { verify(shows(card, name), name + " shows") })
        ;(data.hidden || []).forEach(function(name) { verify(!shows(card, name), name + " is hidden") })
        if (data.letter)
            compare(part(card, "aidTagTitle").text, data.letter)
        if (data.completion) {
            compare(part(card, "itemCompletedLabel").text, data.completion)
            compareColor(part(card, "itemCompletedLabel").color, "#00aa3d")
        }
        if (data.repeat !== undefined)
            compare(String(part(card, "itemRepeatReviewIcon").source),
                    data.repeat === "" ? "" : "qrc:/Elements/png/" + data.repeat + ".png")
        if (shows(card, "itemPriorityButton"))
            compare(part(card, "itemPriorityButton").priority, data.props.itemPriority || 0)
    }

    // The tags are cut off at the subtasks button, which only selects.
    function test_subtasksButtonCutsTheTags() {
        var card = createCard({ itemHasChildren: true, itemDuration: "a very long duration text to cut" })
        var tags = part(card, "rightBoundInfoTags")
        var button = part(card, "itemSubtasksIcon")
        verify(button.visible)
        compare(tags.x + tags.width, button.x)
        verify(tags.clip)
        mouseClick(part(card, "itemSubtasksImage"))
        compare(QtHandler.callNames(), ["changeSelectionByIndex"])
        card.itemHasChildren = false
        compare(tags.width, part(card, "bellsAndWhistlesArea_").width)
    }

    // The gauge, the clip and the note select the card first; only the clip
    // and the note go on to the controller.
    function test_tagClicks_data() {
        return [
            { tag: "gauge", name: "itemPriorityButton", calls: ["changeSelectionByIndex"] },
            { tag: "clip", name: "itemAttachmentImage", calls: ["changeSelectionByIndex", "goToAttachmentForItem"] },
            { tag: "note", name: "itemNoteImage",
              calls: ["changeSelectionByIndex", "showCommentInspectorForItem"] }
        ]
    }

    function test_tagClicks(data) {
        var card = createCard({ itemAttachmentCount: 2, itemHasNote: true })
        verify(waitForRendering(card))
        mouseClick(part(card, data.name))
        compare(QtHandler.callNames(), data.calls)
        compare(QtHandler.calls()[0].args.slice(0, 3), ["", "index of T1", 0])
        if (data.calls.length > 1)
            compare(QtHandler.calls()[1].args, ["T1"])
    }

    // The pill row by the task's values: flags, progress, project and the
    // date pills with their tints; each date pill passes its own text.
    function test_pills_data() {
        return [
            { tag: "flags", props: { itemFlag: 3 }, shown: ["importantPillRect", "urgentPillRect"] },
            { tag: "no flags", props: { itemFlag: 0 }, hidden: ["importantPillRect", "urgentPillRect"] },
            { tag: "progress 1", props: { itemProgress: 1 }, hidden: ["progressPillRect"] },
            { tag: "progress 2", props: { itemProgress: 2 }, shown: ["progressPillRect", "progressCircle"] },
            { tag: "project elsewhere", props: { itemProjectName: "Garden", itemCurrentListUID: "GLOBAL INBOX" },
              pill: "projectPill", acts: true, call: "goToProject", arg: "P1" },
            { tag: "project on its own board", props: { itemProjectName: "Garden", itemCurrentListUID: "P1" },
              pill: "projectPill", acts: false },
            { tag: "review overdue", props: { itemReviewDTS: "3/4/27 9:00", itemReviewDTSIsOverdue: true,
                                              itemReviewSQLDTS: "2027-04-03 09:00:00" },
              pill: "reviewDatePill", acts: true, fill: "#30b52d30", hover: "#b52d30",
              call: "goToReviewNextStepsForDate", arg: "2027-04-03 09:00:00", text: "3/4/27 9:00" },
            { tag: "review to come", props: { itemReviewDTS: "3/4/27 9:00", itemReviewSQLDTS: "2027-04-03 09:00:00" },
              pill: "reviewDatePill", acts: true, fill: "#d0e3e3e6", hover: "#b1b1b3",
              call: "goToReviewNextStepsForDate", arg: "2027-04-03 09:00:00" },
            { tag: "start passed", props: { itemStartDTS: "3/4/27", itemStartDTSIsOverdue: true,
                                            itemStartSQLDTS: "2027-04-02 23:30:00 +0000" },
              pill: "startDatePill", acts: true, fill: "#306fc666", hover: "#6fc666",
              call: "goToReviewNextStepsForDate", arg: "2027-04-02 23:30:00 +0000", text: "Start 3/4/27" },
            { tag: "due passed", props: { itemEndDTS: "3/4/27", itemEndDTSIsOverdue: true,
                                          itemEndSQLDTS: "2027-04-03 08:00:00 +0000" },
              pill: "dueDatePill", acts: true, fill: "#30b52d30", hover: "#b52d30",
              call: "goToReviewNextStepsForDate", arg: "2027-04-03 08:00:00 +0000", text: "Due 3/4/27" },
            { tag: "due to come", props: { itemEndDTS: "3/4/28", itemEndSQLDTS: "2028-04-03 08:00:00 +0000" },
              pill: "dueDatePill", acts: true, fill: "#d0e3e3e6", hover: "#b1b1b3",
              call: "goToReviewNextStepsForDate", arg: "2028-04-03 08:00:00 +0000" }
        ]
    }

    function test_pills(data) {
        var card = createCard(data.props)
        verify(waitForRendering(card))
        ;(data.shown || []).forEach(function(name) { verify(shows(card, name), name + " shows") })
        ;(data.hidden || []).forEach(function(name) { verify(!shows(card, name), name + " is hidden") })
        if (!data.pill)
            return
        var pill = part(card, data.pill)
        compare(pill.pillActionEnabled, data.acts)
        if (data.fill) {
            compareColor(pill.pillColorLocked, data.fill, "fill")
            compareColor(pill.pillColorLockedHover, data.hover, "hover")
        }
        if (data.text)
            compare(pill.pillSubject, data.text)
        QtHandler.clear()
        mouseClick(pill)
        var expected = data.call ? [data.call] : []
        compare(QtHandler.callNames().filter(function(name) { return name.indexOf("goTo") === 0 }), expected)
        if (data.call)
            compare(QtHandler.calls()[QtHandler.calls().length - 1].args, [data.arg])
    }

    // Review, start and due in this order; contexts only with a count, cut
    // 72 before the band's end.
    function test_pillOrderAndContextRow() {
        var card = createCard({ itemReviewDTS: "1/4/27 9:00", itemStartDTS: "2/4/27", itemEndDTS: "3/4/27" })
        verify(waitForRendering(card))
        var review = part(card, "reviewDatePillRect").x
        var start = part(card, "startDatePillRect").x
        verify(review < start && start < part(card, "dueDatePillRect").x)
        var contexts = part(card, "contextPillRect")
        verify(!contexts.visible)
        card.contextPillCount = 2
        verify(contexts.visible)
        var band = part(card, "pillArea_")
        compare(contexts.x + contexts.width, band.width - 72)
        compare(contexts.pillHeight, 14)
    }

    // Markup in a synced title, tag or pill is shown as it is written.
    function test_userTextsArePlain() {
        var markup = "<img src='http://127.0.0.1:1/x.png'>Garden"
        var card = createCard({ itemProjectName: markup, itemDuration: markup })
        card.setTitle(markup)
        verify(waitForRendering(card))
        compare(part(card, "textPreview").textFormat, Text.PlainText)
        compare(part(card, "itemDurationLabel").textFormat, Text.PlainText)
        compare(part(card, "itemDurationLabel").text, markup)
        compare(part(card, "projectPill").pillSubject, markup)
    }

    // A drag always carries the one task with the list's kind.
    function test_dragData() {
        var card = createCard({ currentProjectType: 2, isPartOfMultiselection: true })
        compare(card.composeDragKeys(), ["vantorelle/drag/source/kanban", "vantorelle/aiitems_id",
                                         "vantorelle/drag/source/aiprojects_uid", "vantorelle/drag/source/type"])
        compare(card.composeDragMimeData(), { "vantorelle/aiitems_id": "T1",
                                              "vantorelle/drag/source/aiprojects_uid": "P1",
                                              "vantorelle/drag/source/kanban": "K",
                                              "vantorelle/drag/source/type": 2 })
    }

    function test_selection() {
        var card = createCard()
        card.select(true)
        verify(card.isSelected && card.isPartOfMultiselection)
        compare(part(card, "selectionMarker").border.width, 2)
        compareColor(part(card, "selectionMarker").border.color, "#4d9adf")
        card.deselect()
        verify(!card.isSelected && !card.isPartOfMultiselection)
        compareColor(part(card, "selectionMarker").border.color, "transparent")
        verify(!createCard({ itemUID: "INTERNAL RECENTLY COMPLETED", itemType: "I" }).isSelected)
        verify(!part(createCard({ itemUID: "INTERNAL RECENTLY COMPLETED", itemType: "I" }), "selectionMarker").visible)
    }

    // Drag permission: only task cards of writable projects, never the
    // internal rows.
    function test_dragPermission_data() {
        return [
            { tag: "task", props: {}, dragable: true },
            { tag: "read-only", props: { itemIsReadOnly: true }, dragable: false },
            { tag: "internal uid", props: { itemUID: "INTERNAL SOMETHING" }, dragable: false },
            { tag: "project row", props: { itemType: "P" }, dragable: false }
        ]
    }

    function test_dragPermission(data) {
        var card = createCard(data.props)
        compare(card.itemIsDragable, data.dragable)
        compare(part(card, "itemLeftInternalDragMouseArea_").visible, data.dragable)
    }

    Component { id: plainText; Text { textFormat: Text.PlainText } }

    // A card's title with markup shows its characters as typed: laid out
    // as the same characters in plain text, nothing bold, no picture.
    function test_titleShowsMarkupAsTyped() {
        var markup = "<b>x</b><img src=\"file:///etc/hosts\">"
        var card = createCard()
        card.setTitle(markup)
        var title = part(card, "textPreview")
        compare(title.text, markup)
        var typed = createItem(plainText, { text: markup, font: title.font, width: title.width,
                                            wrapMode: title.wrapMode, renderType: title.renderType })
        compare(title.contentWidth, typed.contentWidth)
        compare(title.lineCount, typed.lineCount)
    }
}
