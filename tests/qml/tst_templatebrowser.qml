import QtQuick 2.10
import QtTest 1.2
import QtQuick.Controls 2.3
import com.kandrovell.TemplateModel 1.0
import "qrc:/QMLUI/FileBrowser"

// The template browser on the real registered types: its platform and
// style tables, the tab strip, the built-in templates of the template
// model and the template files of a real folder made by the test, Create
// by tab, the keys and the input shield.
DocumentTestCase {
    id: testCase
    name: "TemplateBrowser"
    width: 400
    height: 700

    // Keys and clicks the browser lets through arrive here.
    property var passedKeys: []
    property int clicksBelow: 0

    Component { id: templateModelComponent; TemplateModel {} }

    Component {
        id: oneTemplateModel
        ListModel {
            ListElement { title: "Own picture"; image: "qrc:/Elements/png/project.png"; uid: "U1"; template: "own.ttb" }
        }
    }

    Component {
        id: hostComponent
        Item {
            property alias browser: browser_
            width: testCase.width
            height: testCase.height
            Keys.onPressed: testCase.passedKeys.push(event.key)
            MouseArea {
                anchors.fill: parent
                onClicked: testCase.clicksBelow++
            }
            TemplateBrowser {
                id: browser_
                width: 320
                height: 640
            }
        }
    }

    SignalSpy { id: includedSpy; signalName: "createFromIncludedTemplate" }
    SignalSpy { id: udfSpy; signalName: "createFromUDFTemplate" }
    SignalSpy { id: cancelSpy; signalName: "cancel" }

    function init() {
        resetHarness()
        passedKeys = []
        clicksBelow = 0
    }

    // A shown browser over the built-in templates; with a folder, over its
    // template files too.
    function makeBrowser(properties, folder) {
        var host = createItem(hostComponent)
        var browser = host.browser
        var given = properties || {}
        for (var name in given)
            browser[name] = given[name]
        browser.templateModel = createTemporaryObject(templateModelComponent, testCase)
        if (folder !== undefined) {
            browser.userDefinedTemplatesFolderExists = true
            browser.userDefinedTemplatesFolder = folder
        }
        for (var spy of [includedSpy, udfSpy, cancelSpy]) {
            spy.target = browser
            spy.clear()
        }
        browser.show()
        verify(waitForRendering(browser))
        return browser
    }

    function folderWith(files, folders) {
        var folder = qmlFixtureFiles.newFolder()
        files.forEach(function(name) { verify(qmlFixtureFiles.makeFile(folder + "/" + name, "x")) })
        ;(folders || []).forEach(function(name) { verify(qmlFixtureFiles.makeFolder(folder + "/" + name)) })
        return folder
    }

    function selectTab(browser, tab) {
        var names = ["templateButtonIncluded", "templateButtonUserDefined", "templateButtonOnline"]
        mouseClick(part(browser, names[tab]))
        compare(part(browser, "templateTypeSelectionBar").selectedButton, tab)
    }

    function udfRows(browser, count) {
        var list = part(browser, "udfTemplatesListView")
        tryCompare(list, "count", count)
        tryVerify(function() { return count === 0 || list.itemAtIndex(count - 1) !== null })
        return list
    }

    function test_platformValues_data() {
        var dark = "qrc:/Elements/png/ProjectTemplate"
        return [
            { tag: "windows", os: "windows", row: 36, bar: 36, button: 26, radius: 0, outer: 1, inner: 0,
              stroke: "#444444", line: "#353535", title: "white", buttons: "white", udf: dark + "36px.png",
              centerLine: false },
            { tag: "winrt", os: "winrt", row: 36, bar: 46, button: 30, radius: 0, outer: 1, inner: 0,
              stroke: "#444444", line: "#353535", title: "white", buttons: "white", udf: dark + "36px.png",
              centerLine: false },
            { tag: "osx", os: "osx", row: 36, bar: 36, button: 26, radius: 2, outer: 0, inner: 1,
              stroke: "#e2c0c0c0", line: "#bbc1c2", title: "transparent", buttons: "transparent",
              udf: dark + "36px.png", centerLine: false },
            { tag: "ios", os: "ios", row: 48, bar: 43, button: 43, radius: 13, outer: 0, inner: 0,
              stroke: "transparent", line: "#bbc1c2", title: "transparent", buttons: "transparent",
              udf: dark + "48px.png", centerLine: true },
            { tag: "android", os: "android", row: 48, bar: 48, button: 48, radius: 0, outer: 0, inner: 0,
              stroke: "#444444", line: "#353535", title: "#ededed", buttons: "white", udf: dark + "48px.png",
              centerLine: false },
            { tag: "other", os: "linux", row: 36, bar: 36, button: 26, radius: 0, outer: 0, inner: 0,
              stroke: "#e2dddddd", line: "#353535", title: "#ededed", buttons: "#ededed",
              udf: "qrc:/Elements/png/project.png", centerLine: false }
        ]
    }

    function test_platformValues(data) {
        qmlTestHarness.usePlatform(data.os)
        var browser = makeBrowser({}, folderWith(["Plan.ttb"]))
        var root = part(browser, "root")
        compare(part(browser, "titleBar").height, data.row)
        compare(part(browser, "templateTypeSelectionBar").height, data.row)
        compare(part(browser, "includedTemplatesListView").currentItem.height, data.row)
        compare(part(browser, "buttonBar").height, data.bar)
        compare(part(browser, "cancelButton").height, data.button)
        compare(part(browser, "createButton").height, data.button)
        compare(root.radius, data.radius)
        compare(browser.border.width, data.outer)
        compare(root.border.width, data.inner)
        compareColor(browser.strokeColor, data.stroke)
        compareColor(part(browser, "buttonBarDivider").color, data.line)
        compareColor(part(browser, "titleBar").color, data.title)
        compareColor(part(browser, "buttonBar").color, data.buttons)
        compare(part(browser, "buttonBarCenterLine_").visible, data.centerLine)
        compare(part(browser, "cancelButton").leftCornerRadius, data.radius)
        compare(part(browser, "createButton").rightCornerRadius, data.radius)
        selectTab(browser, 1)
        var row = udfRows(browser, 1).itemAtIndex(0)
        compare(String(part(row, "templatePicture").source), data.udf)
        compare(part(row, "templatePicture").status, Image.Ready)
    }

    // The divider sits on the bar; the buttons keep their own width beside
    // each other, or split the bar at its centre line.
    function test_buttonBarLayout_data() {
        return [
            { tag: "windows", os: "windows", split: false },
            { tag: "winrt", os: "winrt", split: false },
            { tag: "ios", os: "ios", split: true }
        ]
    }

    function test_buttonBarLayout(data) {
        qmlTestHarness.usePlatform(data.os)
        var browser = makeBrowser({})
        var bar = part(browser, "buttonBar")
        var cancel = part(browser, "cancelButton")
        var create = part(browser, "createButton")
        compare(part(browser, "buttonBarDivider").y + 1, bar.y)
        if (data.split) {
            compare(cancel.x, 0)
            compare(create.x + create.width, bar.width)
            compare(cancel.x + cancel.width, part(browser, "buttonBarCenterLine_").x)
            return
        }
        compare(create.x + create.width, bar.width - 4)
        compare(cancel.x + cancel.width, create.x - 12)
        // Their own width, which the panel's 320 holds.
        compare([cancel.width, create.width], [cancel.implicitWidth, create.implicitWidth])
        verify(cancel.x >= 0, "Cancel is cut off at " + cancel.x)
    }

    function test_tabWidthsForAnOddStripWidth() {
        // The strip is the panel less its one-pixel frame on each side.
        var browser = makeBrowser({ width: 303 })
        compare(part(browser, "templateTypeSelectionBar").width, 301)
        var widths = ["templateButtonIncluded", "templateButtonUserDefined", "templateButtonOnline"].map(
            function(name) { return part(browser, name).width })
        compare(widths, [100, 101, 100])
        compare(part(browser, "templateButtonOnline").x, 201)
    }

    function test_tabButtonsShowTheirTabAndAreButtons() {
        var browser = makeBrowser({ pixelScaleFactor: 2 })
        var included = part(browser, "templateButtonIncluded")
        var online = part(browser, "templateButtonOnline")
        compare(part(included, "selectionMarker").height, 8)
        compare(part(online, "selectionMarker").height, 1)
        compare(part(included, "label").text, "Included")
        compareColor(part(included, "label").color, browser.labelColor)
        compare(included.Accessible.name, "TabButtonFor Included")
        compare(included.Accessible.role, Accessible.Button)

        mouseClick(online)
        compare(part(browser, "templateTypeSelectionBar").selectedButton, 2)
        compare(part(online, "selectionMarker").height, 8)
        compare(part(included, "selectionMarker").height, 1)
        verify(part(browser, "onlineTemplatesMessage").visible)
        compare(part(browser, "onlineTemplatesMessage").text, "No Online Templates available.")
        verify(!part(browser, "includedTemplatesArea").visible)
    }

    function test_includedTemplatesAndCreate() {
        var browser = makeBrowser({})
        var list = part(browser, "includedTemplatesListView")
        compare(list.count, 4)
        var row = list.itemAtIndex(1)
        compare(part(row, "nameText").text, "New Coworker")
        compare(String(part(row, "templatePicture").source), "qrc:/QMLUI/Templates/en/Projects/ProjectTemplate36px.png")
        compare(part(row, "templatePicture").status, Image.Ready)
        compare(part(row, "templateRowArea").Accessible.name, "TemplateListButtonFor New Coworker")

        // A press makes the row current, without waiting for the release.
        mousePress(row)
        tryCompare(list, "currentIndex", 1)
        mouseRelease(row)
        mouseClick(part(browser, "createButton"))
        compare(includedSpy.count, 1)
        compare(includedSpy.signalArguments[0][0], "New_Coworker_2017-06-07.ttb")
        compare(udfSpy.count, 0)
    }

    function test_includedPictureName_data() {
        return [
            { tag: "windows, scale 2", os: "windows", scale: 2, tag_: "36px" },
            { tag: "ios", os: "ios", scale: 1, tag_: "48px" },
            { tag: "android, scale 2", os: "android", scale: 2, tag_: "48px" }
        ]
    }

    function test_includedPictureName(data) {
        qmlTestHarness.usePlatform(data.os)
        var browser = makeBrowser({ pixelScaleFactor: data.scale })
        var row = part(browser, "includedTemplatesListView").itemAtIndex(0)
        compare(String(part(row, "templatePicture").source),
                "qrc:/QMLUI/Templates/en/Projects/ProjectTemplate" + data.tag_ + ".png")
    }

    function test_includedPictureEndingInPngIsUsedAsItIs() {
        var browser = makeBrowser({})
        browser.templateModel = createTemporaryObject(oneTemplateModel, testCase)
        var list = part(browser, "includedTemplatesListView")
        tryCompare(list, "count", 1)
        compare(String(part(list.itemAtIndex(0), "templatePicture").source), "qrc:/Elements/png/project.png")
    }

    function test_userDefinedFolderListsTemplateFilesOnly() {
        var folder = folderWith(["Plan.ttb", "notes.txt"], ["sub", "folder.ttb"])
        var browser = makeBrowser({}, folder)
        selectTab(browser, 1)
        var list = udfRows(browser, 1)
        verify(list.visible)
        verify(!part(browser, "udfTemplatesMessage").visible)
        var row = list.itemAtIndex(0)
        compare(part(row, "nameText").text, "Plan.ttb")
        // A click, not a press, makes a template file's row current.
        list.currentIndex = -1
        mouseClick(row)
        compare(list.currentIndex, 0)
        mouseClick(part(browser, "createButton"))
        compare(udfSpy.count, 1)
        compare(udfSpy.signalArguments[0][0], folder + "/Plan.ttb")
        compare(includedSpy.count, 0)
    }

    // The user's folder is listed whatever its name holds.
    function test_userFolderNamesWithReservedCharacters_data() {
        return [
            { tag: "hash, blank and percent", name: "a #1 50%" },
            { tag: "question mark", name: "why?" },
            { tag: "escape text", name: "%23%3F" }
        ]
    }

    function test_userFolderNamesWithReservedCharacters(data) {
        var folder = folderWith([], [data.name]) + "/" + data.name
        verify(qmlFixtureFiles.makeFile(folder + "/Plan.ttb", "x"))
        var browser = makeBrowser({}, folder)
        selectTab(browser, 1)
        compare(part(udfRows(browser, 1).itemAtIndex(0), "nameText").text, "Plan.ttb")
        mouseClick(part(browser, "createButton"))
        compare(udfSpy.signalArguments[0][0], folder + "/Plan.ttb")
    }

    function test_folderWithoutTemplatesShowsItsMessageUntilOneArrives() {
        var folder = folderWith(["notes.txt"], ["sub"])
        var browser = makeBrowser({}, folder)
        selectTab(browser, 1)
        var list = part(browser, "udfTemplatesListView")
        var message = part(browser, "udfTemplatesMessage")
        verify(message.visible)
        compare(message.text, "No User Defined Templates available.")
        verify(!list.visible)

        verify(qmlFixtureFiles.makeFile(folder + "/Later.ttb", "x"))
        tryCompare(list, "count", 1, 10000)
        tryCompare(message, "visible", false)
        verify(list.visible)
    }

    // Without a folder nothing is listed, not the working directory's
    // template files either.
    function test_noFolderListsNothing() {
        var previous = qmlFixtureFiles.enterFolder(folderWith(["Here.ttb"]))
        var browser = makeBrowser({ userDefinedTemplatesFolder: folderWith(["Plan.ttb"]) })
        selectTab(browser, 1)
        wait(200)
        qmlFixtureFiles.enterFolder(previous)
        compare(part(browser, "udfTemplatesListView").count, 0)
        verify(part(browser, "udfTemplatesMessage").visible)
    }

    function test_createWithoutACurrentRowEmitsNothing_data() {
        return [
            { tag: "included, none current", tab: 0 },
            { tag: "user defined, empty folder", tab: 1 },
            { tag: "online", tab: 2 }
        ]
    }

    function test_createWithoutACurrentRowEmitsNothing(data) {
        var browser = makeBrowser({}, folderWith([]))
        selectTab(browser, data.tab)
        part(browser, "includedTemplatesListView").currentIndex = -1
        mouseClick(part(browser, "createButton"))
        compare(includedSpy.count + udfSpy.count, 0)
        verify(browser.visible)
    }

    function test_cancelAsksTheHost() {
        var browser = makeBrowser({})
        mouseClick(part(browser, "cancelButton"))
        compare(cancelSpy.count, 1)
        compare(includedSpy.count + udfSpy.count, 0)
    }

    // Hidden and shown again, it keeps its tab and row; the list of that
    // tab has the keys.
    function test_showAndHideKeepTheTabAndRow() {
        var browser = makeBrowser({}, folderWith(["A.ttb", "B.ttb"]))
        compare(browser.requstBackgroundShading, true)
        verify(part(browser, "includedTemplatesListView").activeFocus)
        selectTab(browser, 1)
        var list = udfRows(browser, 2)
        mouseClick(list.itemAtIndex(1))
        browser.hide()
        compare([browser.visible, browser.requstBackgroundShading], [false, false])

        // As the controller opens it again.
        var folder = browser.userDefinedTemplatesFolder
        browser.userDefinedTemplatesFolder = ""
        browser.userDefinedTemplatesFolder = folder
        browser.show()
        wait(100)
        compare([browser.visible, browser.requstBackgroundShading], [true, true])
        compare(part(browser, "templateTypeSelectionBar").selectedButton, 1)
        compare(list.currentIndex, 1)
        verify(list.activeFocus)
    }

    function test_keys_data() {
        return [
            { tag: "Down moves the row", key: Qt.Key_Down, row: 1, passed: false },
            { tag: "Up at the top", key: Qt.Key_Up, row: 0, passed: true },
            { tag: "Return creates nothing", key: Qt.Key_Return, row: 0, passed: false },
            { tag: "Select", key: Qt.Key_Select, row: 0, passed: false },
            { tag: "Right", key: Qt.Key_Right, row: 0, passed: false },
            { tag: "Left passes on", key: Qt.Key_Left, row: 0, passed: true },
            { tag: "Escape cancels", key: Qt.Key_Escape, row: 0, passed: false, cancels: 1 }
        ]
    }

    function test_keys(data) {
        var browser = makeBrowser({})
        var list = part(browser, "includedTemplatesListView")
        list.currentIndex = 0
        qmlTestHarness.pressKey(list, data.key, Qt.NoModifier, "")
        compare(list.currentIndex, data.row)
        compare(passedKeys.indexOf(data.key) >= 0, data.passed)
        compare(cancelSpy.count, data.cancels || 0)
        compare(includedSpy.count + udfSpy.count, 0)
        compare(part(browser, "root").showFocusHighlight, true)
    }

    // The highlight follows the current row while there is one.
    function test_highlight() {
        var browser = makeBrowser({}, folderWith([]))
        var list = part(browser, "includedTemplatesListView")
        var highlight = list.highlightItem
        compare(highlight.width, list.currentItem.width)
        compare(highlight.opacity, 0.42)
        compareColor(highlight.color, "lightsteelblue")
        verify(highlight.visible)
        list.currentIndex = -1
        compare(highlight.width, 0)
        selectTab(browser, 1)
        var empty = part(browser, "udfTemplatesListView").highlightItem
        verify(empty === null || !empty.visible)
    }

    function test_scrollBarsShowOnTheDesktop() {
        var browser = makeBrowser({})
        var bar = part(browser, "includedTemplatesListView").ScrollBar.vertical
        verify(bar !== null)
        verify(bar.visible && bar.interactive)
    }

    function test_inputShieldKeepsThePointerInThePanel() {
        var browser = makeBrowser({})
        var shield = part(browser, "templateBrowserInputShield")
        compare([shield.hoverEnabled, shield.propagateComposedEvents, shield.preventStealing], [true, false, true])
        mouseClick(browser, 160, 20)
        mouseClick(part(browser, "onlineTemplatesArea"), 150, 150)
        compare(clicksBelow, 0)
        mouseClick(testCase, 380, 680)
        compare(clicksBelow, 1)
    }

    function test_lightColourSet() {
        var browser = makeBrowser({ darkTheme: false }, folderWith(["Plan.ttb"]))
        compareColor(part(browser, "titleBar").color, "#0068d8")
        compareColor(part(browser, "buttonBar").color, "#0068d8")
        compareColor(part(browser, "root").color, "#ededed")
        compareColor(part(browser, "titleBarLabel").color, "white")
        compareColor(part(part(browser, "templateButtonOnline"), "label").color, "white")
        compareColor(part(part(browser, "includedTemplatesListView").itemAtIndex(0), "nameText").color, "black")
        selectTab(browser, 2)
        compareColor(part(browser, "onlineTemplatesMessage").color, "black")
    }

    // Names of files that came by sync, mail or archives are shown as they
    // are, never read as markup.
    function test_templateFileNamesAreShownAsTheyAre_data() {
        return [
            { tag: "markup", name: "<b>x<b>.ttb" },
            { tag: "hash and percent", name: "a #1 50%.ttb" },
            { tag: "right-to-left override", name: "\u202Ebtt.exe.ttb" },
            { tag: "ampersand entity", name: "&lt;i&gt;.ttb" }
        ]
    }

    function test_templateFileNamesAreShownAsTheyAre(data) {
        var folder = folderWith([data.name])
        var browser = makeBrowser({}, folder)
        selectTab(browser, 1)
        var text = part(udfRows(browser, 1).itemAtIndex(0), "nameText")
        compare(text.text, data.name)
        compare(text.textFormat, Text.PlainText)
        mouseClick(part(browser, "createButton"))
        compare(udfSpy.signalArguments[0][0], folder + "/" + data.name)
    }
}
