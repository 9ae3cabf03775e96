import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import com.kandrovell.DropFormats 1.0
import "../../DropSelection.js" as DropSelection
import "../LibraryRowDrop.js" as LibraryRowDrop
import "../../Container"

// What the deck's rows do when they are dragged, swiped or let go, and
// what a drag over a row or over the free space of the list shows and a
// drop there does: the rows hand their events here with themselves and
// their moving content. A drop can reload the library and so take the row
// away while its own handler runs, so every rule works on the items
// handed to it. The deck's state is read and written on the deck, the
// list's on the list.
Item {
    id: rowDrops

    // The deck whose edit mode, tab and sort orders the rules follow, and
    // its list of rows.
    property Item deck: null
    property Item list: null

    ContainerShared { id: shared }

    // A project or context row dropped where no row lies becomes top level.
    // Its mark goes first: the move reloads the rows.
    function dropOnFreeSpace(drop) {
        var source = drop.source
        if (!source)
            return
        var has = DropSelection.carriedKeys(drop, ["vantorelle/aiitems_id", "aiprojects_uid", "aicontexts_uid"])
        var isTask = has("vantorelle/aiitems_id")
        var isProject = has("aiprojects_uid")
        var isContext = has("aicontexts_uid")
        shared.trace("isTask " + isTask + " isProject " + isProject + " isContext " + isContext)
        if (isTask)
            return
        shared.trace("MOVE TO TOP LEVEL: " + source.myName + "(" + source.myUID + ")")
        source.cell.showDropAsTopleveltaskIndicator = false
        if (isProject || isContext)
            moveLibraryRow(list.model, isProject, "", source.myUID)
        drop.accept(true)
    }

    function isLibraryRowDrag(source) {
        return source && source.Drag.keys.indexOf("vantorelle/aiitems_id") < 0
    }

    function isManualOrder() {
        return (deck.selectedTab === 1 && deck.projectSortOrder === 0)
                || (deck.selectedTab === 2 && deck.contextSortOrder === 0)
    }

    // Archives, Trash and Completed stand outside the tree.
    function isOutsideScope(uid) {
        return uid === "INTERNAL ARCHIVES" || uid === "GLOBAL DELETED" || uid === "GLOBAL COMPLETED"
    }

    // The shown order as the stored manual order of the kind ("P" or "C"),
    // every place of the list, in one write.
    function saveShownOrder(items, kind) {
        var uids = []
        for (var i = 0; i < items.count; ++i) {
            var entry = items.get(i)
            uids.push(entry && entry.model && entry.model.uid ? String(entry.model.uid) : "")
        }
        shared.trace("SAVE ORDER " + kind + " of " + uids.length)
        list.model.replaceSortOrder(kind, uids)
    }

    // Escape can cancel the drag from now on.
    function startRowDrag(row, content) {
        row.iconOrigin = Qt.point(content.x, content.y)
        content.opacity = 0.6
        content.dragStarted = true
        deck.isInSourceDragOperation = true
        deck.dragOperationSource = content
    }

    // Also run for every row as it is made. The row whose drag ended keeps
    // an order its moves changed; the reload comes last, as it takes the
    // row away.
    function endRowDrag(row, content) {
        var dragEnded = content.dragStarted
        content.dragStarted = false
        content.opacity = 1
        if (row.showRightAccessoryButton)
            content.x = -112 * deck.pixelScaleFactor
        deck.isInSourceDragOperation = false
        deck.dragOperationSource = undefined
        if (!dragEnded || !list.unsafedReorderChanges)
            return
        var model = list.model
        saveShownOrder(row.shownOrder(), deck.selectedTab === 2 ? "C" : "P")
        list.unsafedReorderChanges = false
        model.reloadProjects()
    }

    // A cancelled drag keeps nothing: the reload puts the rows back in
    // their stored order.
    function cancelRowDrag(content) {
        shared.trace("icon cancelDrag()")
        var model = list.model
        list.unsafedReorderChanges = false
        content.Drag.cancel()
        model.reloadProjects()
    }

    // A row drag drops where its hot spot stands, then the content goes
    // back to the row; a swipe leaves it shifted to show the button or puts
    // it back.
    function releaseRow(row, content, mouse) {
        shared.trace("MenuGridView onReleased " + row.myName + " axis " + row.drag.axis)
        if (mouse.button === Qt.RightButton || (!deck.inImplicitEditMode && !deck.inReorderMode))
            return
        row.callRowView("verifyAccessoryButtonsAfterSwipe")
        var axis = row.drag.axis
        if (axis === Drag.XAxis) {
            var opened = mouse.x - row.origin.x < -100 * deck.pixelScaleFactor
            content.x = opened ? -112 * deck.pixelScaleFactor : 0
            // A row put back, also after a swipe to the right or one taken
            // back, hides its button again.
            if (!opened) {
                content.y = row.iconOrigin.y
                row.callRowView("hideAccessoryButtons")
            }
            row.showRightAccessoryButton = opened
            list.accessoryButtonVisible = opened
            list.accessoryButtonIndex = opened ? row.visualIndex : -1
        } else if (axis === Drag.YAxis) {
            var startX = row.dragStartX
            var startY = row.dragStartY
            content.Drag.drop()
            content.parent = row
            content.x = startX
            content.y = startY
        } else if (axis === Drag.XAndYAxis) {
            // Pressed in an edit mode and let go before the first move
            // chose: no drop, and the content back where it was.
            content.x = row.dragStartX
            content.y = row.dragStartY
        } else {
            content.x = row.iconOrigin.x
            content.y = row.iconOrigin.y
            row.showRightAccessoryButton = false
            list.accessoryButtonVisible = false
            list.accessoryButtonIndex = -1
        }
    }

    // --- row drops

    function hasEntry(entries, entry) {
        return !!entries && entries.indexOf(entry) > -1
    }

    // A drag within the window names its kind by its source's keys, one
    // from the platform by its own.
    function dragCarries(drag, key) {
        return (!!drag.source && hasEntry(drag.source.Drag.keys, key)) || DropSelection.carriesKey(drag, key)
    }

    // Only the Inbox and project rows are lists a task can be filed in.
    function takesTasks(cell) {
        return cell.itemUID === "GLOBAL INBOX" || cell.itemType === "P"
    }

    function clearDropMarks(cell) {
        cell.showDropAsSubtaskIndicator = false
        cell.showDropAsTopleveltaskIndicator = false
        cell.showDragOverMarker = false
    }

    // What a drag over the row shows there; in a manual order a library
    // row passing the middle of another takes its place in the shown order.
    function processDragActionAtPosition(row, drag) {
        var cell = row.cell
        if (row.myUID === "INTERNAL ARCHIVES")
            return
        var isTask = dragCarries(drag, "vantorelle/aiitems_id")
        if (isTask || dragCarries(drag, "text/uri-list")) {
            cell.showDropAsSubtaskIndicator = false
            cell.showDropAsTopleveltaskIndicator = false
            cell.showDragOverMarker = !isTask || takesTasks(cell)
            return
        }
        if (row.myUID === "GLOBAL DELETED" || row.myUID === "GLOBAL COMPLETED"
                || (!deck.inImplicitEditMode && !deck.inReorderMode) || cell.level < 0)
            return
        var source = drag.source
        if (drag.y > row.height - 15 * deck.pixelScaleFactor) {
            var other = !!source && source.myUID !== row.myUID
            cell.showDropAsSubtaskIndicator = other
            cell.showDropAsTopleveltaskIndicator = !other
            return
        }
        // Only a dragged row of this list has a place to move.
        if (!isManualOrder() || !source || source.visualIndex === undefined)
            return
        cell.showDropAsSubtaskIndicator = false
        row.shownOrder().move(source.visualIndex, row.visualIndex)
        list.unsafedReorderChanges = true
    }

    // A drop no rule takes is refused, so that its source keeps what it
    // dragged.
    function dropOnRow(row, drop) {
        if (shared.tracing())
            shared.trace("MenuGridView gridItemDropArea_ onDropped: " + row.myName + " keys " + DropFormats.keys(drop))
        clearDropMarks(row.cell)
        var has = DropSelection.carriedKeys(drop, ["vantorelle/aiitems_id", "aiprojects_uid", "aicontexts_uid"])
        if (has("vantorelle/aiitems_id"))
            dropTaskOnRow(row, drop)
        else if (has("aiprojects_uid") || has("aicontexts_uid"))
            dropLibraryRowOnRow(row, drop, has("aiprojects_uid"))
        else if (!dropSelectionOnRow(row, drop) && !dropLinksOnRow(row.cell, drop))
            drop.accepted = false
    }

    // A selection of tasks moves into the Inbox or a project, as a single
    // task does.
    function dropSelectionOnRow(row, drop) {
        var dragged = DropSelection.asDragged(drop, ["kd-uidcount"])
        if (!dragged.has("kd-uidcount") || !takesTasks(row.cell))
            return false
        LibraryRowDrop.dropSelection(QtHandler, drop, dragged, row.myUID, row.cell.librarySection, shared.trace)
        drop.accept()
        return true
    }

    // Links or files from another program become tasks of the row's list;
    // on a context row the controller files them in the Inbox with it.
    function dropLinksOnRow(cell, drop) {
        shared.trace("EXTERNAL DROP")
        if (!DropSelection.carried(drop, ["text/uri-list"])("text/uri-list"))
            return false
        QtHandler.dropURLOnMap(drop.x, drop.y, drop.getDataAsString("text/uri-list"),
                               drop.getDataAsString("application/x-kandrovell-url-name-list"), cell.itemUID,
                               cell.librarySection, drop.getDataAsString("application/x-kandrovell-public-url-name"))
        drop.accept()
        return true
    }

    // Without a uid in its data a task names itself through its drag item.
    // Any other row than the Inbox or a project would become the task's
    // project: nothing is asked and the drag item stays.
    function dropTaskOnRow(row, drop) {
        var source = drop.source
        var uid = drop.getDataAsString("vantorelle/aiitems_id")
        var project = drop.getDataAsString("vantorelle/drag/source/aiprojects_uid")
        if ((uid === "" || KDTheme.uiFeatureMobileDrag()) && source) {
            uid = source.myUID || ""
            project = source.myProjectUID || ""
        }
        if (uid === "" || !takesTasks(row.cell))
            return
        shared.trace("gridItemDropArea_ MOVE TASK TO PROJECT: " + uid)
        QtHandler.moveAIItemToAIProject(uid, row.myUID, project)
        drop.accept()
        if (source && project !== row.myUID)
            source.visible = false
    }

    function moveLibraryRow(model, isProject, target, uid) {
        if (isProject)
            model.moveAIProjectUIDToAIProjectUID(target, uid)
        else
            model.moveAIContextUIDToAIContextUID(target, uid)
    }

    // Sorted by a field, the dropped row becomes the child of the target
    // (the top level on Archives, Trash or Completed). In the manual order
    // the moves have already placed it: the order is kept, then the row
    // becomes the child of the target (dropped on its lower strip) or
    // takes the parent of the row now after it.
    function dropLibraryRowOnRow(row, drop, isProject) {
        var source = drop.source
        if (!source)
            return
        var manual = isManualOrder()
        var outside = isOutsideScope(row.myUID)
        if (outside && manual) {
            drop.accept()
            return
        }
        var model = list.model
        var items = row.shownOrder()
        if (manual)
            saveShownOrder(items, isProject ? "P" : "C")
        list.unsafedReorderChanges = false
        if (!manual || drop.y > row.height - 15 * deck.pixelScaleFactor) {
            moveLibraryRow(model, isProject, outside ? "" : row.myUID, source.myUID)
            drop.accept()
            return
        }
        var below = source.visualIndex + 1
        if (below < 0 || below >= items.count)
            return
        var next = String(items.get(below).model.uid)
        if (isProject)
            model.transferAIProjectSuperUID(source.myUID, next)
        else
            model.transferAIContextSuperUID(source.myUID, next)
    }
}
