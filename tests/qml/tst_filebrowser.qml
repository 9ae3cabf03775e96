import QtQuick 2.10
import QtTest 1.2
import Qt.labs.folderlistmodel 2.1
import com.kandrovell.FolderEntriesModel 1.0
import "qrc:/QMLUI/FileBrowser"

// The in-window file browser on the real registered types over real
// folders made by the test: opening folders and choosing files by pointer
// and keys, the two lists sliding, going up, Save To and Cancel by mode,
// the sizes at scale 2 and the colour sets, and names that no address
// pasted together would survive: each is shown as it is and handed on as
// an address that decodes to exactly where the file really is.
DocumentTestCase {
    id: testCase
    name: "FileBrowser"
    width: 400
    height: 700

    Component {
        id: hostComponent
        Item {
            property alias browser: browser_
            width: testCase.width
            height: testCase.height
            FileBrowser {
                id: browser_
                width: 320
                height: 640
            }
        }
    }

    // The toolkit's folder model, which listed the browser's folders before
    // ours, and ours, on the same folder.
    Component { id: toolkitFolders; FolderListModel {} }
    Component { id: ourFolders; FolderEntriesModel {} }

    SignalSpy { id: fileSpy; signalName: "fileSelected" }
    SignalSpy { id: folderSpy; signalName: "saveToFolderSelected" }

    function makeBrowser(properties) {
        var browser = createItem(hostComponent).browser
        var given = properties || {}
        for (var name in given)
            browser[name] = given[name]
        fileSpy.target = browser
        folderSpy.target = browser
        fileSpy.clear()
        folderSpy.clear()
        return browser
    }

    // The browser shown in that folder once its entries are listed.
    function openAt(path, mode, properties) {
        var browser = makeBrowser(properties)
        browser.operationMode = mode || "ADDFILEPICKER"
        browser.folder = kdGlobalsHandler.localFileUrl(path)
        browser.show()
        verify(part(browser, "fileBrowserLoader").item !== null)
        expectFolder(browser, qmlFixtureFiles.canonicalPath(path))
        return browser
    }

    function content(browser) {
        return part(browser, "fileBrowserContent")
    }

    // A fixture folder with those files (text) and folders (names ending in "/").
    function folderWith(entries) {
        var folder = qmlFixtureFiles.newFolder()
        entries.forEach(function(name) {
            if (name.slice(-1) === "/")
                verify(qmlFixtureFiles.makeFolder(folder + "/" + name))
            else
                verify(qmlFixtureFiles.makeFile(folder + "/" + name, "content of " + name))
        })
        return folder
    }

    // The active list's row showing that entry, scrolled into view; null
    // when the folder does not list it.
    // The folder is listed once the shown list holds what it really holds.
    function rowNamed(browser, name) {
        var root = content(browser)
        var real = JSON.stringify(qmlFixtureFiles.entryNames(root.currentPath).sort())
        tryVerify(function() {
            return root.folders.status === FolderEntriesModel.Ready && root.view.count === root.folders.count
                   && JSON.stringify(listedNames(browser).sort()) === real
        }, 5000, "the shown list is not " + real)
        for (var i = 0; i < root.folders.count; ++i) {
            if (root.folders.get(i, "fileName") === name) {
                root.view.positionViewAtIndex(i, ListView.Contain)
                var row = root.view.itemAtIndex(i)
                verify(row !== null)
                return row
            }
        }
        return null
    }

    function listedNames(browser) {
        var root = content(browser)
        var names = []
        for (var i = 0; i < root.folders.count; ++i)
            names.push(root.folders.get(i, "fileName"))
        return names
    }

    function shownFolderPath(browser) {
        return part(content(browser), "folderText").text
    }

    // The title shows the path as it is, and the shown list holds what the
    // folder really holds.
    function expectFolder(browser, path) {
        tryVerify(function() { return shownFolderPath(browser) === path }, 5000,
                  shownFolderPath(browser) + " is not " + path)
        var real = JSON.stringify(qmlFixtureFiles.entryNames(path).sort())
        tryVerify(function() { return JSON.stringify(listedNames(browser).sort()) === real }, 5000,
                  JSON.stringify(listedNames(browser)) + " listed in " + path + ", not " + real)
    }

    function pressKey(browser, key) {
        qmlTestHarness.pressKey(content(browser).view, key, Qt.NoModifier, "")
    }

    function test_launch_data() {
        return [
            { tag: "folder row, add mode", mode: "ADDFILEPICKER", name: "sub" },
            { tag: "file row, add mode", mode: "ADDFILEPICKER", name: "a.txt" },
            { tag: "file row, save mode", mode: "SAVETOFOLDERPICKER", name: "a.txt" }
        ]
    }

    function test_launch(data) {
        var folder = folderWith(["a.txt", "sub/"])
        var browser = openAt(folder, data.mode)
        var root = content(browser)
        mouseClick(rowNamed(browser, data.name))
        if (data.name === "sub") {
            compare(root.view, part(root, "view2"))
            compare([part(root, "view1").state, part(root, "view2").state], ["exitLeft", "current"])
            verify(part(root, "view2").x > root.width / 2, "slides in from the right")
            tryCompare(part(root, "view2"), "x", 0)
            tryCompare(part(root, "view1"), "x", -root.width)
            expectFolder(browser, folder + "/sub")
            verify(part(root, "view2").activeFocus)
            compare(fileSpy.count, 0)
            verify(browser.shown)
            return
        }
        compare(browser.shown, false)
        compare(browser.requstBackgroundShading, false)
        compare(folderSpy.count, 0)
        if (data.mode === "SAVETOFOLDERPICKER") {
            compare(fileSpy.count, 0)
            compare(browser.folder, kdGlobalsHandler.localFileUrl(folder))
            return
        }
        compare(fileSpy.count, 1)
        compare(qmlFixtureFiles.localPathOf(fileSpy.signalArguments[0][0]), folder + "/a.txt")
        // The next opening starts where the file was.
        compare(qmlFixtureFiles.localPathOf(browser.folder), folder)
        browser.show()
        expectFolder(browser, folder)
    }

    function test_showOpensTheFolderOrHome_data() {
        return [
            { tag: "empty folder: home", folder: "", home: true },
            { tag: "gone folder: home", folder: "file:///no/such/folder", home: true },
            { tag: "a folder", folder: "fixture", home: false }
        ]
    }

    function test_showOpensTheFolderOrHome(data) {
        var fixture = folderWith(["x.txt"])
        var browser = makeBrowser({ folder: data.folder === "fixture" ? kdGlobalsHandler.localFileUrl(fixture)
                                                                       : data.folder })
        browser.show()
        compare(browser.requstBackgroundShading, true)
        compare(browser.shown, true)
        var root = content(browser)
        compare(root.view, part(root, "view1"))
        compare(part(root, "view1").state, "current")
        compare(part(root, "view2").x, root.width)
        verify(part(root, "view1").activeFocus)
        compare(root.showFocusHighlight, false)
        compare(root.currentPath, data.home ? kdGlobalsHandler.localFilePath(kdGlobalsHandler.homeFolderUrl())
                                            : fixture)
        compare(part(root, "folderText").text, root.currentPath)
    }

    function test_upGoesToTheParentAndSlidesFromTheLeft() {
        var folder = folderWith(["sub/"])
        var browser = openAt(folder + "/sub")
        var root = content(browser)
        mouseClick(part(root, "upButton"))
        expectFolder(browser, folder)
        compare([part(root, "view1").state, part(root, "view2").state], ["exitRight", "current"])
        verify(part(root, "view2").x < -root.width / 2, "slides in from the left")
        tryCompare(part(root, "view2"), "x", 0)
        tryCompare(part(root, "view1"), "x", root.width)
    }

    function test_upFromAFolderRemovedMeanwhile() {
        var folder = folderWith(["gone/", "stays.txt"])
        var browser = openAt(folder + "/gone")
        verify(qmlFixtureFiles.removeFolder(folder + "/gone"))
        content(browser).up()
        expectFolder(browser, folder)
    }

    function test_upAtTheTopDoesNothing() {
        var browser = openAt("/")
        var root = content(browser)
        root.up()
        compare(root.view, part(root, "view1"))
        compare(part(root, "view1").state, "current")
        compare(root.currentPath, "/")
    }

    function test_saveToOnlyInSaveMode_data() {
        return [
            { tag: "add mode", mode: "ADDFILEPICKER", shown: false },
            { tag: "save mode", mode: "SAVETOFOLDERPICKER", shown: true },
            { tag: "no mode", mode: "UNKNOWN", shown: false }
        ]
    }

    function test_saveToOnlyInSaveMode(data) {
        var folder = folderWith(["a #1 50%/"])
        var browser = openAt(folder, data.mode)
        var start = browser.folder
        var saveTo = part(content(browser), "saveToButton")
        compare(saveTo.visible, data.shown)
        mouseClick(rowNamed(browser, "a #1 50%"))
        expectFolder(browser, folder + "/a #1 50%")
        browser.saveToFolder("file:///elsewhere")
        if (!data.shown) {
            compare(folderSpy.count, 0)
            verify(browser.shown)
            return
        }
        compare(folderSpy.count, 1)
        browser.show()
        mouseClick(rowNamed(browser, "a #1 50%"))
        mouseClick(part(content(browser), "saveToButton"))
        compare(folderSpy.count, 2)
        compare(qmlFixtureFiles.localPathOf(folderSpy.signalArguments[1][0]), folder + "/a #1 50%")
        compare(browser.shown, false)
        compare(browser.requstBackgroundShading, false)
        compare(browser.folder, start)
        compare(fileSpy.count, 0)
    }

    function test_cancelClosesAndKeepsTheFolder() {
        var folder = folderWith(["sub/"])
        var browser = openAt(folder)
        var start = browser.folder
        mouseClick(rowNamed(browser, "sub"))
        mouseClick(part(content(browser), "cancelButton"))
        compare([browser.shown, browser.requstBackgroundShading], [false, false])
        compare(browser.folder, start)
        compare(fileSpy.count + folderSpy.count, 0)
    }

    // "afolder" and "b.txt", the first current.
    function test_keys_data() {
        return [
            { tag: "Down moves and shows the highlight", key: Qt.Key_Down, row: 1, highlight: true, at: "" },
            { tag: "Return opens the folder", key: Qt.Key_Return, at: "/afolder" },
            { tag: "Select opens the folder", key: Qt.Key_Select, at: "/afolder" },
            { tag: "Right opens the folder", key: Qt.Key_Right, at: "/afolder", highlight: true },
            { tag: "Right on a file chooses it", key: Qt.Key_Right, row: 1, chosen: "/b.txt" },
            { tag: "Left goes up", key: Qt.Key_Left, at: "..", highlight: true },
            { tag: "keypad Enter does nothing", key: Qt.Key_Enter, at: "" },
            { tag: "Escape does nothing", key: Qt.Key_Escape, at: "" }
        ]
    }

    function test_keys(data) {
        var folder = folderWith(["afolder/", "b.txt"])
        var browser = openAt(folder)
        var root = content(browser)
        compare(listedNames(browser), ["afolder", "b.txt"])
        root.view.currentIndex = data.row === 1 && data.key !== Qt.Key_Down ? 1 : 0
        pressKey(browser, data.key)
        if (data.chosen !== undefined) {
            compare(fileSpy.count, 1)
            compare(qmlFixtureFiles.localPathOf(fileSpy.signalArguments[0][0]), folder + data.chosen)
            compare(browser.shown, false)
            return
        }
        compare(fileSpy.count, 0)
        verify(browser.shown)
        var parent = folder.slice(0, folder.lastIndexOf("/"))
        expectFolder(browser, data.at === ".." ? parent : folder + data.at)
        if (data.at === "")
            compare(root.view.currentIndex, data.row === undefined ? 0 : data.row)
        compare(root.showFocusHighlight, data.highlight === true)
    }

    function test_highlightShowsForKeysAndHidesForThePointer() {
        var browser = openAt(folderWith(["a.txt", "b.txt"]))
        var root = content(browser)
        var list = root.view
        verify(list.highlightItem === null || !list.highlightItem.visible)
        pressKey(browser, Qt.Key_Down)
        verify(list.highlightItem !== null && list.highlightItem.visible)
        compare(list.highlightItem.width, list.currentItem.width)
        var row = rowNamed(browser, "a.txt")
        mousePress(row)
        tryCompare(root, "showFocusHighlight", false)
        compare(list.currentIndex, 0)
        verify(part(row, "highlight").visible)
        mouseRelease(row)
        verify(!part(row, "highlight").visible)
    }

    function test_emptyFolderShowsNoHighlight() {
        var browser = openAt(folderWith([]))
        pressKey(browser, Qt.Key_Down)
        var highlight = content(browser).view.highlightItem
        verify(highlight === null || !highlight.visible)
    }

    // A click on the list that slides away opens nothing.
    function test_clickOnTheListSlidingAwayIsIgnored() {
        var folder = folderWith(["afolder/", "bfolder/"])
        var browser = openAt(folder)
        var root = content(browser)
        var old = root.view
        var row = rowNamed(browser, "bfolder")
        root.down(folder + "/afolder")
        mouseClick(old, 20, row.y + row.height / 2)
        expectFolder(browser, folder + "/afolder")
        compare(root.view, part(root, "view2"))
    }

    function test_sizesAtScale2() {
        var folder = folderWith(["sub/", "x.txt"])
        var browser = openAt(folder, "SAVETOFOLDERPICKER", { pixelScaleFactor: 2 })
        var root = content(browser)
        compare(rowNamed(browser, "sub").height, 96)
        compare(part(root, "titleBar").height, 96)
        compare(part(root, "folderText").font.pixelSize, 34)
        compare(part(root, "buttonBar").height, 112)
        compare(part(root, "saveToButton").height, 96)
        compare(String(part(root, "buttonIcon").source), "qrc:/Elements/png/RibbonBackstageBackArrow2Dark@2x.png")
        compare(Qt.size(part(root, "buttonIcon").width, part(root, "buttonIcon").height), Qt.size(42, 30))
        var picture = part(rowNamed(browser, "sub"), "folderPicture")
        compare(String(picture.source), "qrc:/Elements/png/project@2x.png")
        compare(picture.status, Image.Ready)
        verify(picture.visible)
        verify(!part(rowNamed(browser, "x.txt"), "folderPicture").visible)
    }

    function test_navigationBarInset_data() {
        return [{ tag: "20", inset: 20, strip: true }, { tag: "0", inset: 0, strip: false }]
    }

    function test_navigationBarInset(data) {
        var browser = openAt(folderWith([]), "ADDFILEPICKER", { navigationBarBottomInset: data.inset })
        var bar = part(content(browser), "buttonBar")
        compare(bar.height, 56 + data.inset)
        compare(part(bar, "navigationBarStrip").visible, data.strip)
        compare(part(bar, "navigationBarStrip").height, data.inset)
        compare(part(bar, "buttonRow").height, 56)
        compare(content(browser).view.height, 640 - 48 - 56 - data.inset)
    }

    function test_colourSets_data() {
        return [
            { tag: "dark", dark: true, bars: "white", ground: "white", text: "#444444", arrow: "Dark" },
            { tag: "light", dark: false, bars: "#0068d8", ground: "#ededed", text: "white", arrow: "White" }
        ]
    }

    function test_colourSets(data) {
        var browser = openAt(folderWith(["x.txt"]), "ADDFILEPICKER", { darkTheme: data.dark })
        var root = content(browser)
        compareColor(part(root, "titleBar").color, data.bars)
        compareColor(part(root, "buttonBar").color, data.bars)
        compareColor(root.color, data.ground)
        compareColor(part(root, "folderText").color, data.text)
        compareColor(part(rowNamed(browser, "x.txt"), "nameText").color, data.text)
        compare(String(part(root, "buttonIcon").source),
                "qrc:/Elements/png/RibbonBackstageBackArrow2" + data.arrow + ".png")
    }

    function test_buttonShrinksWhilePressed() {
        var browser = openAt(folderWith([]))
        var cancel = part(content(browser), "cancelButton")
        compare(Qt.size(cancel.width, cancel.height), Qt.size(107, 48))
        compareColor(part(cancel, "buttonLabel").color, "#4d9adf")
        compare(part(cancel, "buttonLabel").text, "Cancel")
        mousePress(cancel)
        tryCompare(cancel, "scale", 0.95)
        // Released off the button: no click, which would close the browser.
        mouseMove(cancel, -40, -40)
        mouseRelease(cancel, -40, -40)
        tryCompare(cancel, "scale", 1)
        verify(browser.shown)
    }

    // Each entry of a real folder: shown as its name is, and, where the
    // folder model lists it, chosen by a click as the address of the file
    // it really is. A pipe, a link that leads nowhere and one that leads
    // round in a loop are not listed (the folder model leaves out what is
    // neither a file nor a folder); the links have no address at all.
    function test_hostileNames_data() {
        return [
            { tag: "hash", name: "#" },
            { tag: "percent", name: "%" },
            { tag: "question mark", name: "?" },
            { tag: "blank", name: " " },
            { tag: "blanks, hash and percent", name: "a #1 50%.txt" },
            { tag: "new line", name: "two\nlines.txt" },
            { tag: "markup", name: "<b>x<b>" },
            { tag: "right-to-left override", name: "\u202Etxt.exe" },
            { tag: "255 bytes", name: new Array(256).join("n") },
            { tag: "escape text", name: "%2F..%2Fetc" },
            { tag: "link to a file", name: "link.txt", linkTo: "real/target.txt" },
            { tag: "link to a folder", name: "linked", linkTo: "real/inner/", folder: true },
            { tag: "link loop", name: "loop", linkTo: "loop", listed: false },
            { tag: "dangling link", name: "dangling", linkTo: "no/such/file", listed: false },
            { tag: "pipe", name: "pipe", pipe: true, listed: false }
        ]
    }

    function test_hostileNames(data) {
        var folder = folderWith(["real/", "real/inner/", "real/target.txt"])
        var path = folder + "/" + data.name
        if (data.pipe)
            verify(qmlFixtureFiles.makePipe(path))
        else if (data.linkTo !== undefined)
            verify(qmlFixtureFiles.makeLink(folder + "/" + data.linkTo.replace(/\/$/, ""), path))
        else
            verify(qmlFixtureFiles.makeFile(path, "bytes of the file"))
        var browser = openAt(folder)
        var row = rowNamed(browser, data.name)
        if (data.listed === false) {
            compare(row, null)
            var url = kdGlobalsHandler.localFileUrl(path)
            compare(url === "" ? "" : qmlFixtureFiles.localPathOf(url), data.pipe ? path : "")
            return
        }
        verify(row !== null, "not listed")
        compare(part(row, "nameText").text, data.name)
        compare(part(row, "nameText").textFormat, Text.PlainText)
        mouseClick(row)
        var real = qmlFixtureFiles.canonicalPath(path)
        verify(real !== "")
        if (data.folder) {
            // Up from a linked folder goes to the real parent.
            expectFolder(browser, real)
            content(browser).up()
            expectFolder(browser, folder + "/real")
            return
        }
        compare(fileSpy.count, 1)
        compare(qmlFixtureFiles.localPathOf(fileSpy.signalArguments[0][0]), real)
        compare(qmlFixtureFiles.localPathOf(browser.folder), folder)
    }

    // A folder is listed by where it is, whatever its name holds, and a
    // file in it is handed on by its own address.
    function test_foldersWithReservedCharactersListTheirFiles_data() {
        return [
            { tag: "hash, blank and percent", name: "a #1 50%" },
            { tag: "question mark", name: "why?" },
            { tag: "escape text", name: "%23%3F" }
        ]
    }

    function test_foldersWithReservedCharactersListTheirFiles(data) {
        var folder = folderWith([data.name + "/", data.name + "/b?.txt"])
        var inner = folder + "/" + data.name
        var browser = openAt(inner)
        expectFolder(browser, inner)
        compare(listedNames(browser), ["b?.txt"])
        mouseClick(rowNamed(browser, "b?.txt"))
        compare(qmlFixtureFiles.localPathOf(fileSpy.signalArguments[0][0]), inner + "/b?.txt")
    }

    // A file gone between listing and choosing goes out by its path, for
    // the controller to say why it is not attached.
    function test_fileGoneBeforeItIsChosen() {
        var folder = folderWith(["gone.txt"])
        var browser = openAt(folder)
        var row = rowNamed(browser, "gone.txt")
        var file = folder + "/gone.txt"
        // Removed under the row, before the folder model hears of it.
        verify(qmlFixtureFiles.removeFile(file))
        row.launch()
        compare(fileSpy.count, 1)
        compare(fileSpy.signalArguments[0][0], file)
    }

    // The rows of a folder model: name, path and kind, in its order.
    function rowsOf(model) {
        var rows = []
        for (var i = 0; i < model.count; ++i)
            rows.push([model.get(i, "fileName"), model.get(i, "filePath"), model.get(i, "fileIsDir")])
        return JSON.stringify(rows)
    }

    // Our folder model lists the rows of the toolkit's in its order, with
    // the settings the browser leaves at their defaults and with the others.
    function test_rowsAndOrderAsTheToolkitListedThem_data() {
        var mixed = ["b.txt", "B.txt", "a10.txt", "a2.txt", "A1.txt", "_x", "~y", "z/", "Y/", "m/"]
        return [
            { tag: "case and digits", entries: mixed },
            { tag: "folders among files", entries: ["m/", "a.txt", "Z/", "n.txt", "b/", "N.txt"] },
            { tag: "accents, symbols and blanks",
              entries: ["\u00e9.txt", "e.txt", "f.txt", "\u00c4/", "#1", "1#", " lead", "\u00df", "%20", "a b"] },
            { tag: "hidden entries left out", entries: [".hidden", ".dir/", "seen.txt", "sub/"] },
            { tag: "empty folder", entries: [] },
            { tag: "folders first", entries: mixed, dirsFirst: true },
            { tag: "reversed", entries: mixed, reversed: true },
            { tag: "folders first, reversed", entries: mixed, dirsFirst: true, reversed: true }
        ]
    }

    function test_rowsAndOrderAsTheToolkitListedThem(data) {
        var folder = qmlFixtureFiles.canonicalPath(folderWith(data.entries))
        var shown = data.entries.filter(function(name) { return name.charAt(0) !== "." }).length
        var dirsFirst = data.dirsFirst === true
        var reversed = data.reversed === true
        // Given their folder as they are made, so that neither lists another first.
        var toolkit = createTemporaryObject(toolkitFolders, testCase, {
            showDirsFirst: dirsFirst, sortReversed: reversed, folder: kdGlobalsHandler.folderListUrl(folder) })
        var ours = createTemporaryObject(ourFolders, testCase, {
            showDirsFirst: dirsFirst, sortReversed: reversed, folder: folder })
        tryVerify(function() {
            return toolkit.status === FolderListModel.Ready && toolkit.count === shown
                   && ours.status === FolderEntriesModel.Ready
        }, 5000, "the folder was not listed")
        compare(ours.count, shown)
        compare(rowsOf(ours), rowsOf(toolkit))
    }
}
