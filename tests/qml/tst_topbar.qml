import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The top bar on a host that declares runsOnTinyScreen and sizes it as the
// container does, with the recording scene controller: the width rules,
// the heights per mode and platform, the title picker's signals and tints,
// the title line, the band with its subtitle and buttons, and the band
// rolling up in the real container as the task area scrolls; the view menu
// buttons with their labels, places and anchor points and the pickers they
// open in the real container; the search options panel and the read-only
// strip.
DocumentTestCase {
    id: testCase
    name: "TopBar"
    width: 1000
    height: 400

    Component {
        id: hostComponent
        Item {
            property bool runsOnTinyScreen: false
            property alias bar: topBar
            width: 800
            height: topBar.implicitHeight - topBar.collapsibleAreaAdjust

            MapExtTopBar { id: topBar }
        }
    }

    property var containerComponent: Qt.createComponent("qrc:/QMLUI/Map/MapExtContainer.qml")
    readonly property var titleSignals: ["projectSettingsClicked", "contextSettingsClicked",
                                         "dashboardSettingsClicked", "optionsMenuClicked"]

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function cleanup() {
        qmlTestHarness.publishQtHandler(true)
        QtHandler.setProjectIconPath("")
    }

    function createBar(platform, scale, properties) {
        qmlTestHarness.usePlatform(platform || "windows")
        var host = createItem(hostComponent)
        var bar = host.bar
        bar.pixelScaleFactor = scale || 1
        var values = properties || {}
        for (var name in values)
            bar[name] = values[name]
        verify(waitForRendering(bar))
        return bar
    }

    // The names of the title signals each spy saw, in the order above.
    function spiesOn(bar) {
        return titleSignals.map(function(name) {
            return createTemporaryObject(spyComponent, testCase, { target: bar, signalName: name })
        })
    }

    function emitted(spies) {
        var names = []
        spies.forEach(function(spy) {
            for (var i = 0; i < spy.count; ++i)
                names.push(spy.signalName)
        })
        return names
    }

    function centreOf(item) {
        return { x: item.width / 2, y: item.height / 2 }
    }

    // ------------------------------------------------------- width rules

    // The icon from strictly above 400, the carets dropped below five
    // button units and the history buttons above seven, plus 20 each.
    function test_widthRules_data() {
        return [
            { tag: "windows at 1", platform: "windows", scale: 1, minimal: 180, history: 244 },
            { tag: "windows at 1.5", platform: "windows", scale: 1.5, minimal: 270, history: 366 },
            { tag: "android at 1", platform: "android", scale: 1, minimal: 260, history: 356 },
            { tag: "android at 1.5", platform: "android", scale: 1.5, minimal: 390, history: 534 }
        ]
    }

    function test_widthRules(data) {
        var bar = createBar(data.platform, data.scale)
        var host = bar.parent
        var icon = part(bar, "mapExtTopBarProjectIcon")
        var title = part(bar, "mapExtTopBarProjectTitle")
        var back = part(bar, "mapExtTopBarHistoryBack")
        var next = part(bar, "mapExtTopBarHistoryNext")
        host.width = 400 * data.scale
        compare([bar.showProjectIcon, icon.visible], [false, false])
        compare(title.x, 4 * data.scale, "the title starts at the picker's edge")
        host.width += 1
        compare([bar.showProjectIcon, icon.visible], [true, true])
        compare(title.x, icon.x + icon.width + 4 * data.scale)

        host.width = data.minimal
        compare(bar.showMinimalButtonSet, false)
        host.width = data.minimal - 1
        compare(bar.showMinimalButtonSet, true)

        host.width = data.history
        compare([bar.showHistoryButtonSet, back.visible, next.visible], [false, false, false])
        var myDay = part(bar, "mapExtTopBarPickerMyDay")
        var myDayX = myDay.x
        host.width = data.history + 1
        compare([bar.showHistoryButtonSet, back.visible, next.visible], [true, true, true])
        compare(myDay.x, myDayX, "the My Day button keeps its place")
    }

    // ------------------------------------------------------------ heights

    // The band: the subtitle line while it shows, the buttons and an inset;
    // the bar: the title picker above the band and an inset, the band alone
    // in compact mode, the search form while searching, 104 more for a
    // read-only list outside search mode.
    function test_heights_data() {
        var rows = []
        var platforms = [{ name: "windows", band: 41, bare: 24, pad: 4 },
                         { name: "osx", band: 42, bare: 24, pad: 4 },
                         { name: "android", band: 55, bare: 36, pad: 2 }]
        platforms.forEach(function(p) {
            ;[false, true].forEach(function(readOnly) {
                var extra = readOnly ? 104 : 0
                var suffix = readOnly ? " read-only" : ""
                rows.push({ tag: p.name + " normal" + suffix, platform: p.name, readOnly: readOnly,
                            band: p.band, titleLine: true, pad: p.pad, extra: extra, subtitle: true })
                rows.push({ tag: p.name + " compact" + suffix, platform: p.name, compact: true, readOnly: readOnly,
                            band: p.bare, titleLine: false, extra: extra, subtitle: false })
                rows.push({ tag: p.name + " search" + suffix, platform: p.name, search: true, readOnly: readOnly,
                            band: 152, height: 152 })
            })
        })
        rows.push({ tag: "windows normal at 1.5", platform: "windows", scale: 1.5, band: 13 + 12 + 30 + 6,
                    titleLine: true, pad: 6, extra: 0, subtitle: true })
        return rows
    }

    function test_heights(data) {
        var bar = createBar(data.platform, data.scale, { showCompact: data.compact === true,
                                                         showSearchModeOptions: data.search === true,
                                                         projectIsReadOnly: data.readOnly === true,
                                                         projectTitle: "Garden shed" })
        var scale = data.scale || 1
        var picker = part(bar, "mapExtTopBarProjectTitlePicker")
        var title = part(bar, "mapExtTopBarProjectTitle")
        compare(bar.collapsibleAreaHeight, data.band)
        if (data.search) {
            compare(bar.implicitHeight, data.height)
            compare(part(bar, "mapExtTopBarHeader").visible, false)
            return
        }
        compare(part(bar, "mapExtTopBarProjectSubtitle").visible, data.subtitle)
        if (data.titleLine)
            compare(picker.height, title.implicitHeight + data.pad)
        var expected = (data.titleLine ? picker.height + data.band + 4 * scale : data.band) + data.extra * scale
        compare(bar.implicitHeight, expected)
        compare(bar.parent.height, expected, "the host follows")
        var band = part(bar, "mapExtTopBarCollapsibleAreaClip")
        compare([band.height, band.y + band.height], [data.band, bar.height], "the band lies at the bottom")
    }

    // ------------------------------------------------------- title picker

    // The first available action decides; read-only and team members have
    // no project settings; a search result offers nothing.
    function test_titleClick_data() {
        return [
            { tag: "own project", flags: [true, false, false, true], emits: "projectSettingsClicked", tint: true },
            { tag: "read-only project", flags: [true, false, false, true], readOnly: true,
              emits: "optionsMenuClicked", tint: false },
            { tag: "team member", flags: [true, false, false, true], teamMember: true,
              emits: "optionsMenuClicked", tint: false },
            { tag: "project before context", flags: [true, true, true, true], emits: "projectSettingsClicked",
              tint: true },
            { tag: "context", flags: [false, true, false, true], emits: "contextSettingsClicked", tint: true },
            { tag: "dashboard", flags: [false, false, true, true], emits: "dashboardSettingsClicked", tint: true },
            { tag: "Inbox", flags: [false, false, false, true], emits: "optionsMenuClicked", tint: false },
            { tag: "search result", flags: [false, false, false, false], emits: "", tint: false }
        ]
    }

    function test_titleClick(data) {
        var bar = createBar("windows", 1, { projectTitle: "Garden shed",
                                            projectActionEnabled: data.flags[0], contextActionEnabled: data.flags[1],
                                            dashboardActionEnabled: data.flags[2],
                                            titleOptionsMenuEnabled: data.flags[3],
                                            projectIsReadOnly: data.readOnly === true,
                                            joinedProjectAsTeamMember: data.teamMember === true })
        var picker = part(bar, "mapExtTopBarProjectTitlePicker")
        var spies = spiesOn(bar)
        var at = centreOf(picker)
        var hover = data.tint ? "#30ffffff" : "transparent"
        var pressed = data.tint ? "#50ffffff" : "transparent"
        qmlTestHarness.traceDocuments(true)

        mouseMove(picker, at.x, at.y)
        compareColor(picker.color, hover, "hovered")
        mousePress(picker, at.x, at.y)
        compareColor(picker.color, pressed, "pressed")
        mouseRelease(picker, at.x, at.y)
        compareColor(picker.color, "transparent", "released")
        compare(emitted(spies), data.emits === "" ? [] : [data.emits])
        verify(qmlTestHarness.traceLines().indexOf("mapExtTopBarProjectTitlePickerMouseArea onClicked") >= 0)
        compare(QtHandler.callNames(), [], "a click on the title deselects nothing")

        // Leaving, and the picker hidden with the header, drop the tint.
        mouseMove(bar, bar.width - 2, 2)
        mouseMove(picker, at.x, at.y)
        compareColor(picker.color, hover, "entered again")
        mouseMove(bar, bar.width - 2, 2)
        compareColor(picker.color, "transparent", "left")
        mouseMove(picker, at.x, at.y)
        compareColor(picker.color, hover, "entered once more")
        bar.showSearchModeOptions = true
        compareColor(picker.color, "transparent", "hidden")
        bar.showSearchModeOptions = false

        picker.Accessible.pressAction()
        compare(emitted(spies), data.emits === "" ? [] : [data.emits, data.emits], "the accessible press clicks")
        compare(picker.Accessible.name, "TopbarMenuHeaderDisplayViewSettingsButton")
    }

    function test_borderWhileASettingsInspectorShows_data() {
        return [
            { tag: "none", shown: "", width: 0 },
            { tag: "project", shown: "projectActionDisplayed", width: 1 },
            { tag: "context", shown: "contextActionDisplayed", width: 1 },
            { tag: "dashboard", shown: "dashboardActionDisplayed", width: 1 }
        ]
    }

    function test_borderWhileASettingsInspectorShows(data) {
        var properties = {}
        if (data.shown !== "")
            properties[data.shown] = true
        var picker = part(createBar("windows", 1, properties), "mapExtTopBarProjectTitlePicker")
        compare(picker.border.width, data.width)
        compareColor(picker.border.color, "#30ffffff")
    }

    function test_emptyPartOfTheBarDeselects() {
        var bar = createBar("windows", 1, { projectTitle: "Garden shed" })
        mouseClick(bar, bar.width / 2, 4)
        compare(QtHandler.callNames(), ["deselectAll"])
    }

    // Before the scene controller is published the bar shows no icon and
    // its clicks call nothing.
    function test_withoutTheController() {
        qmlTestHarness.publishQtHandler(false)
        qmlTestHarness.takeWarnings()
        var bar = createBar("windows", 1, { projectUID: "P1", projectType: "P" })
        compare("" + part(bar, "mapExtTopBarProjectIcon").source, "")
        mouseClick(bar, bar.width / 2, 4)
        ;["mapExtTopBarPickerMyDay", "mapExtTopBarHistoryBack", "mapExtTopBarHistoryNext"].forEach(function(name) {
            mouseClick(part(bar, name), 10, 10)
        })
        bar.searchUpdatesEnabled = true
        bar.showSearchModeOptions = true
        mouseClick(part(bar, "filterLimit_"))
        compare(bar.filterLimitActive, false)
        compare(qmlTestHarness.takeWarnings(), [])
        compare(QtHandler, null)
    }

    // ---------------------------------------------------------- title line

    function test_longTitleElidesShortOfTheHeader_data() {
        return [{ tag: "at 1", scale: 1 }, { tag: "at 1.5 with insets", scale: 1.5, insets: 10 }]
    }

    function test_longTitleElidesShortOfTheHeader(data) {
        var bar = createBar("windows", data.scale, { titleOptionsMenuEnabled: true,
                                                     _deviceMarginLeftInset: data.insets || 0,
                                                     _deviceMarginRightInset: data.insets || 0 })
        var header = part(bar, "mapExtTopBarHeader")
        var picker = part(bar, "mapExtTopBarProjectTitlePicker")
        var title = part(bar, "mapExtTopBarProjectTitle")
        bar.projectTitle = "Short"
        compare(title.truncated, false)
        compare(title.width, title.implicitWidth)
        bar.projectTitle = new Array(40).join("A very long project title ")
        verify(title.truncated)
        compare(title.elide, Text.ElideRight)
        compare(picker.width, header.width - 16 * data.scale)
        compare(title.textFormat, Text.PlainText)
    }

    // The dots' lower centre in the bar; the picker's top margin counts
    // twice, once through the dots' place in the header.
    function test_dropMenuAnchor_data() {
        return [
            { tag: "windows", platform: "windows", scale: 1, inset: 0 },
            { tag: "windows at 1.5 with an inset", platform: "windows", scale: 1.5, inset: 12 },
            { tag: "android", platform: "android", scale: 1, inset: 0 }
        ]
    }

    function test_dropMenuAnchor(data) {
        var bar = createBar(data.platform, data.scale, { projectTitle: "Garden shed", titleOptionsMenuEnabled: true,
                                                         _deviceMarginLeftInset: data.inset })
        var picker = part(bar, "mapExtTopBarProjectTitlePicker")
        var dots = part(bar, "dropMenuIcon")
        var inBar = dots.mapToItem(bar, 0, 0)
        compare(bar.dropMenuInsetX, Math.floor(inBar.x + Math.floor(dots.width / 2)))
        compare(bar.dropMenuInsetY, Math.floor(picker.anchors.topMargin + inBar.y + dots.height))
        verify(picker.anchors.topMargin > 0)
    }

    function test_progressRowKeepsClearOfThePicker() {
        var bar = createBar("windows", 1, { projectTitle: "Garden", projectDuration: "3 h 20 min",
                                            projectProgressValue: 50 })
        var picker = part(bar, "mapExtTopBarProjectTitlePicker")
        var row = part(bar, "mapExtTopBarProgressRow")
        verify(row.visible)
        compare(part(bar, "mapExtTopBarProjectDuration").text, "3 h 20 min")
        compare(row.x + row.width, part(bar, "mapExtTopBarHeader").width - 12)
        // Widening the title until the row would reach the picker hides it.
        var words = "Garden"
        while (picker.x + picker.width < row.x) {
            words += " shed"
            bar.projectTitle = words
        }
        compare(row.visible, false)
        bar.projectTitle = "Garden"
        verify(row.visible)
    }

    function test_circleFromTwoPercent() {
        var bar = createBar("windows", 1, { projectTitle: "Garden" })
        var circle = part(bar, "mapExtTopBarProgressCircle")
        compare(circle.visible, false)
        bar.projectProgressValue = 1
        compare(circle.visible, false)
        bar.projectProgressValue = 2
        verify(circle.visible)
        compare([circle.percentValue, circle.width, circle.height], [2, 24, 24])
        compareColor(circle.outlineColor, "black")
        bar.darkColorMode = false
        compareColor(circle.fillColor, "white")
    }

    function test_compactModeKeepsTheClick() {
        var bar = createBar("windows", 1, { projectTitle: "Garden shed", titleOptionsMenuEnabled: true,
                                            projectDuration: "2 h", projectProgressValue: 40 })
        var names = ["mapExtTopBarProjectIcon", "mapExtTopBarProjectTitle", "dropMenuIcon",
                     "mapExtTopBarProgressRow", "mapExtTopBarProjectSubtitle"]
        compare(names.map(function(name) { return part(bar, name).visible }), [true, true, true, true, true])
        bar.showCompact = true
        compare(names.map(function(name) { return part(bar, name).visible }), [false, false, false, false, false])
        var picker = part(bar, "mapExtTopBarProjectTitlePicker")
        verify(picker.visible && picker.width > 0 && picker.height > 0)
        compare(picker.anchors.topMargin, 4)
        // The band, as high as the bar now, lies over the picker; past its
        // buttons the picker takes the click.
        var spies = spiesOn(bar)
        var next = part(bar, "mapExtTopBarHistoryNext")
        verify(picker.width - 5 > next.mapToItem(picker, next.width, 0).x)
        mouseClick(picker, picker.width - 5, picker.height / 2)
        compare(emitted(spies), ["projectSettingsClicked"])
    }

    function test_titleFontFollowsTheHost() {
        var bar = createBar("windows", 1)
        var title = part(bar, "mapExtTopBarProjectTitle")
        compare(title.font.pixelSize, 18)
        var semiBold = title.font.family
        bar.parent.runsOnTinyScreen = true
        compare(title.font.pixelSize, 18)
        verify(title.font.family !== semiBold, "the regular font on a tiny screen")
    }

    function test_projectIcon() {
        QtHandler.setProjectIconPath("qrc:/IconSetScreenDark/Regular/png/isbProject.png")
        var bar = createBar("windows", 1, { projectUID: "P1", projectType: "P", projectCategory: "0",
                                            projectFlagged: "1" })
        var icon = part(bar, "mapExtTopBarProjectIcon")
        compare("" + icon.source, "qrc:/IconSetScreenDark/Regular/png/isbProject.png")
        compare(icon.status, Image.Ready)
        compare(QtHandler.projectIconPathArguments(), ["P1", "P", "0", "1", 0, false])
        bar.darkColorMode = false
        compare(QtHandler.projectIconPathArguments()[5], true, "the white set on a dark bar")
        compare([icon.width, icon.height], [24, 24])
    }

    // ---------------------------------------------------------------- band

    function test_subtitle_data() {
        return [
            { tag: "shared by me alone", shared: true, readOnly: true, manager: true, owner: "Ann", span: "May",
              text: "Shared with Others" },
            { tag: "manager", manager: true, span: "", text: "Project Manager Access " },
            { tag: "manager before team member", manager: true, teamMember: true, span: "",
              text: "Project Manager Access " },
            { tag: "team member read-only", teamMember: true, readOnly: true, span: "",
              text: "Team Member Access  (Read Only) " },
            { tag: "read-only with span", readOnly: true, span: "May", text: " (Read Only) May" },
            { tag: "owner separator", owner: "Ann", span: "Mon - Sun", text: "> Mon - Sun" },
            { tag: "span alone", span: "20 Mins", text: "20 Mins" },
            { tag: "nothing", span: "", text: "" }
        ]
    }

    function test_subtitle(data) {
        var bar = createBar("windows", 1, { projectIsSharedByMe: data.shared === true,
                                            projectIsReadOnly: data.readOnly === true,
                                            joinedProjectAsManager: data.manager === true,
                                            joinedProjectAsTeamMember: data.teamMember === true,
                                            joinedProjectOwner: data.owner || "", displaySpanSubtitle: data.span })
        var subtitle = part(bar, "mapExtTopBarProjectSubtitle")
        compare(subtitle.text, data.text)
        compare(subtitle.textFormat, Text.PlainText)
        verify(subtitle.visible, "an empty line still takes its height")
        compare(bar.collapsibleAreaHeight, 41)
        var myDay = part(bar, "mapExtTopBarPickerMyDay")
        compare(subtitle.y + subtitle.height, myDay.y - 4)
        compare(subtitle.x, 18)
    }

    function test_historyOpacity_data() {
        return [
            { tag: "no history", back: 0, forward: 0, opacities: [1, 0.42, 0.42] },
            { tag: "the shown list only", back: 1, forward: 0, opacities: [1, 0.42, 0.42] },
            { tag: "one to go back to", back: 2, forward: 1, opacities: [1, 1, 1] }
        ]
    }

    function test_historyOpacity(data) {
        var bar = createBar("windows", 1, { historyCount: data.back, forwardHistoryCount: data.forward })
        compare(["mapExtTopBarPickerMyDay", "mapExtTopBarHistoryBack", "mapExtTopBarHistoryNext"].map(function(name) {
            return part(bar, name + "Image").opacity
        }), data.opacities)
    }

    // Dimmed buttons call as well; the controller then stays where it is.
    function test_bandButtonsCall_data() {
        return [
            { tag: "My Day", name: "mapExtTopBarPickerMyDay", call: "toggleMyDayPanel",
              accessible: "TopbarMenuHeaderDisplayMyDayButton" },
            { tag: "back", name: "mapExtTopBarHistoryBack", call: "goToPrevInHistory",
              accessible: "TopbarMenuHeaderDisplayPrevFromHistoryButton" },
            { tag: "forward", name: "mapExtTopBarHistoryNext", call: "goToNextInHistory",
              accessible: "TopbarMenuHeaderDisplayNextFromHistoryButton" }
        ]
    }

    function test_bandButtonsCall(data) {
        var bar = createBar("windows", 1)
        var button = part(bar, data.name)
        mouseMove(button, 10, 10)
        compareColor(button.color, "#30ffffff", "hovered")
        mousePress(button, 10, 10)
        compareColor(button.color, "#50ffffff", "pressed")
        mouseRelease(button, 10, 10)
        compareColor(button.color, "transparent", "released")
        compare(QtHandler.callNames(), [data.call])
        mouseMove(bar, bar.width - 2, 2)
        mouseMove(button, 12, 10)
        compareColor(button.color, "#30ffffff", "entered again")
        mouseMove(bar, bar.width - 2, 2)
        compareColor(button.color, "transparent", "left")
        button.Accessible.pressAction()
        compare(QtHandler.callNames(), [data.call, data.call])
        compare([button.Accessible.name, button.Accessible.role], [data.accessible, Accessible.Button])
    }

    function test_forwardButtonTracesEachEvent() {
        var bar = createBar("windows", 1)
        var button = part(bar, "mapExtTopBarHistoryNext")
        qmlTestHarness.traceDocuments(true)
        mouseMove(button, 10, 10)
        mouseClick(button, 10, 10)
        mouseMove(bar, bar.width - 2, 2)
        var prefix = "MapExtTopBar mapExtTopBarHistoryNext "
        compare(qmlTestHarness.traceLines().filter(function(line) { return line.indexOf(prefix) === 0 }),
                ["onEntered", "onPressed", "onReleased", "onClicked", "onExited"].map(function(event) {
                    return prefix + event
                }))
    }

    function test_bandImages_data() {
        return [
            { tag: "light bar at 1", scale: 1, dark: true, tag2: "" },
            { tag: "dark bar at 1", scale: 1, dark: false, tag2: "" },
            { tag: "light bar at 1.1", scale: 1.1, dark: true, tag2: "@2x" },
            { tag: "dark bar at 1.5", scale: 1.5, dark: false, tag2: "@2x" }
        ]
    }

    function test_bandImages(data) {
        var bar = createBar("windows", data.scale, { darkColorMode: data.dark })
        var colour = data.dark ? "" : "White"
        ;[["mapExtTopBarPickerMyDay", "ToolbarMyDayButton"], ["mapExtTopBarHistoryBack", "LeftArrow"],
          ["mapExtTopBarHistoryNext", "RightArrow"]].forEach(function(button) {
            var image = part(bar, button[0] + "Image")
            compare("" + image.source, "qrc:Elements/png/" + button[1] + colour + "20px" + data.tag2 + ".png")
            compare(image.status, Image.Ready, button[1])
            compare(image.width, 20 * data.scale)
        })
    }

    function test_rolledUpBandShowsNothing() {
        var bar = createBar("windows", 1)
        var band = part(bar, "mapExtTopBarCollapsibleAreaClip")
        var myDay = part(bar, "mapExtTopBarPickerMyDay")
        qmlTestHarness.traceDocuments(true)
        bar.collapsibleAreaAdjust = 20
        compare(band.height, 21)
        bar.collapsibleAreaAdjust = bar.collapsibleAreaHeight
        compare(band.height, 0)
        compare(bar.parent.height, bar.implicitHeight - bar.collapsibleAreaHeight)
        // The clipped button takes no click where it now lies.
        verify(band.clip)
        var at = myDay.mapToItem(bar, myDay.width / 2, myDay.height / 2)
        verify(at.y > 0 && at.y < bar.height)
        mouseClick(bar, at.x, at.y)
        compare(QtHandler.callNames().indexOf("toggleMyDayPanel"), -1)
        compare(qmlTestHarness.traceLines().filter(function(line) {
            return line.indexOf("mapExtTopBar onCollapsibleAreaAdjustChanged: ") === 0
        }), ["mapExtTopBar onCollapsibleAreaAdjustChanged: 20", "mapExtTopBar onCollapsibleAreaAdjustChanged: 41"])
    }

    function test_menuButtonRowAtTheBandsRightEdge() {
        var bar = createBar("windows", 1.5)
        var row = part(bar, "mapExtTopBarMenuButtonRow")
        var area = part(bar, "mapExtTopBarCollapsibleArea")
        compare(row.x + row.width, area.width)
        compare(row.y + row.height, area.height - 6)
        compare(row.height, 30)
    }

    // ------------------------------------------------------------ rolling

    function createContainer() {
        compare(containerComponent.status, Component.Ready, containerComponent.errorString())
        qmlTestHarness.usePlatform("windows")
        var root = createItem(containerComponent, { width: 1000, height: 800 })
        var map = part(root, "mapContainer")
        map.width = 3000
        map.height = 3000
        return root
    }

    function test_bandRollsUpWithTheTaskArea_data() {
        return [
            { tag: "at the top", offset: 0, adjust: 0 },
            { tag: "half-way", offset: 20, adjust: 20 },
            { tag: "at the band's height", offset: 41, adjust: 41 },
            { tag: "beyond", offset: 400, adjust: 41 }
        ]
    }

    // The undocked inspector lets the band roll; the host's top margin is
    // the band's height, so the list's top is at -collapsibleAreaHeight.
    function test_bandRollsUpWithTheTaskArea(data) {
        var root = createContainer()
        var topBar = part(root, "mapExtTopBar")
        var flickable = part(root, "flickableItem")
        var band = part(root, "mapExtTopBarCollapsibleAreaClip")
        root.taskDetailsInspectorIsDocked = false
        verify(topBar.autoCollapseEnabled)
        var h = topBar.collapsibleAreaHeight
        compare(h, 41)
        compare(flickable.topMargin, h)
        flickable.contentY = 100
        flickable.contentY = -h + data.offset
        compare(topBar.collapsibleAreaAdjust, data.adjust)
        compare(band.height, h - data.adjust)
        compare(part(root, "mapSideBarTop").height, topBar.implicitHeight - data.adjust)
        flickable.contentY = -h
        compare(topBar.collapsibleAreaAdjust, 0, "back at the top")
    }

    function test_bandStaysWhole_data() {
        return [
            { tag: "kanban board", change: function(root) { part(root, "mapExtTopBar").currentMapStyle = 4 } },
            { tag: "docked inspector", change: function(root) { root.taskDetailsInspectorIsDocked = true } }
        ]
    }

    function test_bandStaysWhole(data) {
        var root = createContainer()
        var topBar = part(root, "mapExtTopBar")
        var flickable = part(root, "flickableItem")
        root.taskDetailsInspectorIsDocked = false
        flickable.contentY = -20
        verify(topBar.collapsibleAreaAdjust > 0)
        data.change(root)
        compare(topBar.autoCollapseEnabled, false)
        flickable.contentY = 150
        flickable.contentY = 250
        compare(topBar.collapsibleAreaAdjust, 0)
        compare(part(root, "mapSideBarTop").height, topBar.implicitHeight)
    }

    // A new view style as the controller brings it: the style written,
    // then the task area sent to its top corner.
    function test_styleChangeRestoresTheFullHeight() {
        var root = createContainer()
        var topBar = part(root, "mapExtTopBar")
        var flickable = part(root, "flickableItem")
        root.taskDetailsInspectorIsDocked = false
        topBar.currentMapStyle = 2
        flickable.contentY = 300
        compare(topBar.collapsibleAreaAdjust, topBar.collapsibleAreaHeight)
        topBar.currentMapStyle = 0
        part(root, "mapScrollView").mapGoToTopCorner()
        compare(topBar.collapsibleAreaAdjust, 0)
        compare(part(root, "mapSideBarTop").height, topBar.implicitHeight)
        compare(part(root, "mapExtTopBarCollapsibleAreaClip").height, topBar.collapsibleAreaHeight)
    }

    // -------------------------------------------------------- menu buttons

    readonly property var menuButtons: ["mapExtTopBarViewFilterButton_", "mapExtTopBarViewStyleButton_",
                                        "mapExtTopBarGroupStyleButton_", "mapExtTopBarColumnStyleButton_"]

    // The sort order and view style by their tables; grouping and columns
    // with the zoom as a whole percentage, never with the fallbacks.
    function test_menuLabels_data() {
        var rows = []
        var sorts = ["Important", "Priority", "Most Recent", "Due Next", "Alphabet", "Manual"]
        sorts.concat(["Sort by", "Sort by"]).forEach(function(text, i) {
            var order = i < 6 ? i : i === 6 ? 6 : -1
            rows.push({ tag: "sort " + order, property: "itemSortOrder", value: order,
                        label: "mapExtTopBarViewFilter_", scale: 0.5, text: text })
        })
        var styles = ["Diagram", "WBS", "List", "View", "Kanban", "Eisenhower", "Gantt"]
        styles.concat(["View"]).forEach(function(text, i) {
            var style = i < 7 ? i : 9
            rows.push({ tag: "view style " + style, property: "currentMapStyle", value: style,
                        label: "mapExtTopBarViewStyle_", scale: 0.5, text: text })
        })
        var suffixes = [[1, ""], [0.5, ", 50%"], [0.55, ", 55%"], [0.8, ", 80%"], [1.1, ", 110%"], [2, ", 200%"]]
        var groupings = [[0, "Ungrouped", true], [1, "By Project", true], [2, "Ungrouped", false]]
        var columns = [[-1, "1 Column", false], [0, "1 Column", true], [1, "2 Columns", true],
                       [2, "2 Columns", true], [3, "2 Columns", true], [4, "3 Columns", true],
                       [5, "3 Columns", true], [6, "3 Columns", true]]
        suffixes.forEach(function(suffix) {
            groupings.forEach(function(g) {
                rows.push({ tag: "grouping " + g[0] + " at " + suffix[0], property: "currentGroupingStyle",
                            value: g[0], label: "mapExtTopBarGroupStyle_", scale: suffix[0],
                            text: g[1] + (g[2] ? suffix[1] : "") })
            })
            columns.forEach(function(c) {
                rows.push({ tag: "columns " + c[0] + " at " + suffix[0], property: "currentColumnStyle",
                            value: c[0], label: "mapExtTopBarColumnStyle_", scale: suffix[0],
                            text: c[1] + (c[2] ? suffix[1] : "") })
            })
        })
        return rows
    }

    function test_menuLabels(data) {
        var properties = { currentScaleFactor: data.scale }
        properties[data.property] = data.value
        var label = part(createBar("windows", 1, properties), data.label)
        compare(label.text, data.text)
    }

    // Label 8 from the left, the caret 4 after it and 16 wide; the caret
    // by the bar's colours and scale, and its room kept while it hides.
    function test_menuButtonShape_data() {
        return [
            { tag: "light bar at 1", scale: 1, dark: true, image: "carretDown.png" },
            { tag: "dark bar at 1", scale: 1, dark: false, image: "carretDownWhite.png" },
            { tag: "light bar at 1.5", scale: 1.5, dark: true, image: "carretDown@2x.png" },
            { tag: "dark bar on osx at 1.5", platform: "osx", scale: 1.5, dark: false, radius: 3,
              image: "carretDownWhite@2x.png" }
        ]
    }

    function test_menuButtonShape(data) {
        var bar = createBar(data.platform || "windows", data.scale, { darkColorMode: data.dark })
        var s = data.scale
        var widths = menuButtons.map(function(name) {
            var button = part(bar, name)
            var label = part(button, name.replace("Button_", "_"))
            var caret = part(button, name.replace("mapExtTopBar", "dropMenuIcon").replace("Button_", "_"))
            var image = part(caret, caret.objectName + "Image")
            verify(button.visible, name)
            compare([button.height, button.radius], [20 * s, data.radius || 0])
            compare(button.width, label.implicitWidth + 32 * s)
            compare([label.x, label.font.pixelSize], [8 * s, Math.floor((data.platform === "osx" ? 13 : 12) * s)])
            compareColor(label.color, data.dark ? "black" : "white")
            compare([caret.x, caret.width, caret.visible], [label.x + label.width + 4 * s, 16 * s, true])
            compare("" + image.source, "qrc:Elements/png/" + data.image)
            compare([image.status, image.width, image.smooth], [Image.Ready, 16 * s, false])
            return button.width
        })
        bar.parent.width = 170 * s
        verify(bar.showMinimalButtonSet)
        compare(menuButtons.map(function(name) { return part(bar, name).width }), widths, "the widths stay")
        compare(menuButtons.map(function(name) {
            return part(bar, name.replace("mapExtTopBar", "dropMenuIcon").replace("Button_", "_")).visible
        }), [false, false, false, false])
    }

    // Each shown button 2 + 4 + 2 after the one before, the last 4 + 2
    // from the band's edge; a hidden button takes its spacer with it.
    function test_menuButtonRow_data() {
        return [
            { tag: "all four", shown: [true, true, true, true] },
            { tag: "the Inbox", shown: [true, true, false, false] },
            { tag: "a review list", shown: [true, false, true, false] },
            { tag: "the dashboard at 1.5", shown: [false, false, false, true], scale: 1.5 },
            { tag: "a context", shown: [true, false, false, false] }
        ]
    }

    function test_menuButtonRow(data) {
        var s = data.scale || 1
        var bar = createBar("windows", s, { viewFilterSelectionEnabled: data.shown[0],
                                            viewStyleSelectionEnabled: data.shown[1],
                                            groupStyleSelectionEnabled: data.shown[2],
                                            columnStyleSelectionEnabled: data.shown[3] })
        var area = part(bar, "mapExtTopBarCollapsibleArea")
        var buttons = menuButtons.map(function(name) { return part(bar, name) })
        compare(buttons.map(function(button) { return button.visible }), data.shown)
        var shown = buttons.filter(function(button) { return button.visible })
        var right = area.width - 6 * s
        for (var i = shown.length - 1; i >= 0; --i) {
            var x = shown[i].mapToItem(area, 0, 0).x
            fuzzyCompare(x + shown[i].width, right, 0.001, shown[i].objectName)
            fuzzyCompare(shown[i].mapToItem(area, 0, shown[i].height).y, area.height - 4 * s, 0.001)
            right = x - 8 * s
        }
    }

    // The centre of each button's lower edge in the bar, with the device's
    // left inset and the band partly rolled up.
    function test_menuAnchorPoints_data() {
        return [{ tag: "at 1", scale: 1, inset: 0, adjust: 0 },
                { tag: "at 1.5 with an inset, rolled", scale: 1.5, inset: 14, adjust: 9 }]
    }

    function test_menuAnchorPoints(data) {
        var bar = createBar("windows", data.scale, { _deviceMarginLeftInset: data.inset,
                                                     collapsibleAreaAdjust: data.adjust })
        var prefixes = ["viewFilter", "viewStyle", "groupStyle", "columnStyle"]
        menuButtons.forEach(function(name, i) {
            var button = part(bar, name)
            var bottom = button.mapToItem(bar, 0, button.height)
            compare([bar[prefixes[i] + "MenuInsetX"], bar[prefixes[i] + "MenuInsetY"]],
                    [Math.floor(bottom.x + Math.floor(button.width / 2)), Math.floor(bottom.y)], name)
        })
        verify(bar.viewFilterMenuInsetX < bar.viewStyleMenuInsetX)
    }

    function test_menuButtonPointer_data() {
        return menuButtons.map(function(name, i) {
            return { tag: name, name: name,
                     signal: ["viewFilter", "viewStyle", "groupStyle", "columnStyle"][i] + "SelectionRequested",
                     accessible: "TopbarMenuHeaderDisplay" + ["ViewFilter", "ViewStyle", "GroupStyle",
                                                              "ColumnStyle"][i] + "Button" }
        })
    }

    function test_menuButtonPointer(data) {
        var bar = createBar("windows", 1)
        var button = part(bar, data.name)
        var spy = createTemporaryObject(spyComponent, testCase, { target: bar, signalName: data.signal })
        mouseMove(button, 10, 10)
        compareColor(button.color, "#30ffffff", "hovered")
        mousePress(button, 10, 10)
        compareColor(button.color, "#50ffffff", "pressed")
        mouseRelease(button, 10, 10)
        compareColor(button.color, "transparent", "released")
        compare(spy.count, 1)
        mouseMove(bar, 2, 2)
        mouseMove(button, 12, 10)
        compareColor(button.color, "#30ffffff", "entered again")
        button.Accessible.pressAction()
        compareColor(button.color, "transparent", "the accessible press clicks")
        compare(spy.count, 2)
        compare([button.Accessible.name, button.Accessible.role], [data.accessible, Accessible.Button])
        compare(QtHandler.callNames(), [], "the buttons call nothing themselves")
    }

    // In the real container: the button's click and its accessible press
    // each open the picker once, its arrow at the button's anchor point;
    // the shade closes it without a choice; a choice reaches the
    // controller, and the value it writes back relabels the button.
    function test_menuButtonsOpenTheirPickers_data() {
        var sorts = ["Important", "Priority", "Most Recent", "Due Next", "Alphabet", "Manual"]
        return [
            { tag: "sort order", button: "mapExtTopBarViewFilterButton_", prefix: "viewFilter",
              picker: "actionBarViewFilterPicker", list: "actionBarViewFilterForSelection",
              rows: sorts.map(function(label) { return { label: label, action: "SORT_" + label } }), marks: [3],
              choice: 4, report: "actionBarViewFilterForSelectionChanged(SORT_Alphabet,)",
              written: { itemSortOrder: 4 }, label: "mapExtTopBarViewFilter_", text: "Alphabet" },
            { tag: "view style", button: "mapExtTopBarViewStyleButton_", prefix: "viewStyle",
              picker: "actionBarViewStylePicker", list: "actionBarViewStylesForSelection",
              rows: [{ label: "List", action: "VIEW_LIST" }, { label: "Kanban", action: "VIEW_KANBAN" }], marks: [],
              choice: 1, report: "actionBarViewStylesForSelectionChanged(VIEW_KANBAN,)",
              written: { currentMapStyle: 4 }, label: "mapExtTopBarViewStyle_", text: "Kanban" },
            { tag: "grouping", button: "mapExtTopBarGroupStyleButton_", prefix: "groupStyle",
              picker: "actionBarGroupStylePicker", list: "actionBarGroupingStylesForSelection",
              rows: [{ label: "Ungrouped", action: "GROUPING_UNGROUPED" },
                     { label: "By Project", action: "GROUPING_BY_PROJECT" }], marks: [],
              choice: 1, report: "actionBarGroupingStylesForSelectionChanged(GROUPING_BY_PROJECT,)",
              written: { currentGroupingStyle: 1 }, label: "mapExtTopBarGroupStyle_", text: "By Project" },
            { tag: "columns", button: "mapExtTopBarColumnStyleButton_", prefix: "columnStyle",
              picker: "actionBarColumnStylePicker", list: "actionBarColumnStylesForSelection",
              rows: [{ label: "1 Column, 100%", action: "COL1_100" }, { label: "2 Columns, 50%", action: "COL2_50" }],
              marks: [], choice: 1, report: "actionBarColumnStylesForSelectionChanged(COL2_50,)",
              written: { currentColumnStyle: 1, currentScaleFactor: 0.5 }, label: "mapExtTopBarColumnStyle_",
              text: "2 Columns, 50%" }
        ]
    }

    function marked(picker) {
        var rows = []
        for (var i = 0; i < picker.model.length; ++i) {
            if (picker.isSelected(i))
                rows.push(i)
        }
        return rows
    }

    function test_menuButtonsOpenTheirPickers(data) {
        var root = createContainer()
        var topBar = part(root, "mapExtTopBar")
        var button = part(root, data.button)
        var picker = part(root, data.picker)
        QtHandler.setPickerList(data.list, data.rows)
        QtHandler.setPickerSelection("sortTasksPickerSelection", 3)
        picker.model = data.rows
        picker.setSelectedForIndex(0)
        verify(waitForRendering(root))
        QtHandler.clear()
        var spy = createTemporaryObject(spyComponent, testCase, { target: topBar, signalName: data.prefix
                                                                  + "SelectionRequested" })
        mouseClick(button)
        compare(spy.count, 1)
        verify(picker.visible)
        var bottom = button.mapToItem(topBar, 0, button.height)
        var anchor = topBar.mapToItem(root, Math.floor(bottom.x + Math.floor(button.width / 2)), Math.floor(bottom.y))
        compare([picker.pointToX, picker.pointToY, picker.y], [anchor.x, anchor.y, anchor.y])
        compare(marked(picker), data.marks)

        var shade = part(root, "pickerBackgroundOverlay")
        var label = part(root, data.label)
        var before = label.text
        verify(shade.visible)
        mouseClick(shade, 5, shade.height - 5)
        compare(picker.visible, false)
        compare(QtHandler.callNames().filter(function(name) { return /Changed$/.test(name) }), [])
        compare(label.text, before)

        button.Accessible.pressAction()
        compare(spy.count, 2)
        verify(picker.visible)
        verify(waitForRendering(picker))
        var rows = findChild(picker, "pickerForActionListRows_")
        var row = rows.itemAtIndex(data.choice)
        verify(row !== null)
        QtHandler.clear()
        mouseClick(row)
        compare(picker.visible, false)
        compare(QtHandler.calls().filter(function(call) { return call.name !== "mapSizeChanged" }).map(function(call) {
            return call.name + "(" + call.args.join(",") + ")"
        }), [data.report])
        // The controller's reload writes the new value back.
        for (var name in data.written)
            topBar[name] = data.written[name]
        compare(label.text, data.text)
    }

    // ------------------------------------------------ search options panel

    readonly property var optionRows: [
        { tag: "completion", row: "filterForCompleted_", picker: "filterForCompletedOptions_",
          active: "filterForCompletedActive", option: "filterForCompletedOption", label: "Completed",
          titles: ["Open", "Completed"] },
        { tag: "Eisenhower", row: "filterForEisenhower_", picker: "filterForEisenhowerOptions_",
          active: "filterForEisenhowerActive", option: "filterForEisenhowerOption", label: "Eisenhower",
          titles: ["None", "Important", "Urgent", "Urgent&Important"] },
        { tag: "review date", row: "filterForReviewDate_", picker: "filterForReviewDateOptions_",
          active: "filterForReviewDateActive", option: "filterForReviewDateOption", label: "Review",
          titles: ["Overdue", "Date Set", "No Date"] }
    ]

    function createPanel(platform, scale, properties) {
        var values = { showSearchModeOptions: true, searchUpdatesEnabled: true }
        for (var name in properties)
            values[name] = properties[name]
        return createBar(platform || "windows", scale || 1, values)
    }

    function searches() {
        return QtHandler.callNames().filter(function(name) { return name === "startSearch" }).length
    }

    function segment(picker, index) {
        return part(picker, "segment" + index)
    }

    function test_optionRowLabelClick_data() {
        return optionRows
    }

    // On by its label: blue, its picker active, and no search yet; off
    // again: a search without it.
    function test_optionRowLabelClick(data) {
        var bar = createPanel()
        var box = part(bar, data.row + "Label")
        var picker = part(bar, data.picker)
        compare([bar[data.active], bar[data.option], picker.isActive], [false, 0, false])
        compare(box.text, data.label)
        compareColor(box.color, "#e2e1e6")
        mouseClick(box)
        compare([bar[data.active], picker.isActive, searches()], [true, true, 0])
        compareColor(box.color, "#4d9adf")
        mouseClick(box)
        compare([bar[data.active], picker.isActive, searches()], [false, false, 1])
    }

    // A segment switches its row on, is chosen and searches once, also the
    // segment already chosen; the picker's colours follow the row.
    function test_optionRowSegmentClick_data() {
        return optionRows
    }

    function test_optionRowSegmentClick(data) {
        var bar = createPanel()
        var picker = part(bar, data.picker)
        compare(data.titles.map(function(title, i) { return part(picker, "segment" + i + "Label").text }),
                data.titles)
        compareColor(segment(picker, 0).color, "#e2e1e6", "inactive")
        compareColor(part(picker, "segment0Label").color, "#666666")
        qmlTestHarness.traceDocuments(true)
        var expected = 0
        data.titles.forEach(function(title, i) {
            mouseClick(segment(picker, i))
            compare([bar[data.active], bar[data.option], searches()], [true, i, ++expected], title)
            mouseClick(segment(picker, i))
            compare([bar[data.option], searches()], [i, ++expected], title + " again")
        })
        compare(qmlTestHarness.traceLines().filter(function(line) { return line === "Update Search" }).length,
                expected)
        var last = data.titles.length - 1
        compareColor(segment(picker, last).color, "#4d9adf", "chosen")
        compareColor(segment(picker, 0).color, "#9dc3ed", "not chosen")
        compareColor(part(picker, "segment0Label").color, "white")
    }

    function test_limitClicks() {
        var bar = createPanel()
        var box = part(bar, "filterLimit_")
        var text = part(bar, "filterLimitText_")
        compare([bar.filterLimitActive, bar.filterLimitRows, text.text], [true, 15, "Limit: 15"])
        compareColor(box.color, "#4d9adf")
        compareColor(text.color, "white")
        mouseClick(box)
        compare([bar.filterLimitActive, bar.filterLimitRows, text.text, searches()], [false, -1, "No Limit", 1])
        compareColor(box.color, "#e2e1e6")
        compareColor(text.color, "black")
        mouseClick(box)
        compare([bar.filterLimitActive, bar.filterLimitRows, text.text, searches()], [true, 15, "Limit: 15", 2])
    }

    // Without a search text nothing searches; the options still change
    // and apply once a text is entered.
    function test_noSearchWithoutSearchText() {
        var bar = createPanel("windows", 1, { searchUpdatesEnabled: false })
        mouseClick(part(bar, "filterForCompleted_Label"))
        mouseClick(part(bar, "filterForCompleted_Label"))
        mouseClick(segment(part(bar, "filterForEisenhowerOptions_"), 3))
        mouseClick(segment(part(bar, "filterForReviewDateOptions_"), 1))
        mouseClick(part(bar, "filterLimit_"))
        compare(searches(), 0)
        compare([bar.filterForCompletedActive, bar.filterForEisenhowerActive, bar.filterForEisenhowerOption,
                 bar.filterForReviewDateOption, bar.filterLimitRows], [false, true, 3, 1, -1])
        bar.searchUpdatesEnabled = true
        bar.runSearch()
        compare(searches(), 1)
    }

    // The panel is the band's height less what is rolled up, its rows set
    // from its lower edge and cut off at its top; macOS widens them.
    function test_panelGeometry_data() {
        return [
            { tag: "windows", platform: "windows", scale: 1, adjust: 0, width: 320 },
            { tag: "windows rolled", platform: "windows", scale: 1, adjust: 40, width: 320 },
            { tag: "windows rolled up", platform: "windows", scale: 1, adjust: 152, width: 320 },
            { tag: "osx at 1.5 with insets", platform: "osx", scale: 1.5, adjust: 30, width: 720, inset: 20 },
            { tag: "android", platform: "android", scale: 1, adjust: 0, width: 320 }
        ]
    }

    function test_panelGeometry(data) {
        var inset = data.inset || 0
        var bar = createPanel(data.platform, data.scale, { collapsibleAreaAdjust: data.adjust,
                                                           _deviceMarginLeftInset: inset,
                                                           _deviceMarginRightInset: inset })
        var s = data.scale
        var panel = part(bar, "mapExtTopBarSearchOptionsHeader")
        var column = part(bar, "filterOptionsColumn_")
        compare(part(bar, "mapExtTopBarHeader").visible, false)
        compare([panel.visible, panel.clip, bar.collapsibleAreaHeight], [true, true, 152 * s])
        compare([panel.x, panel.width, panel.y + panel.height], [inset, bar.width - 2 * inset, bar.height])
        compare(panel.height, 152 * s - data.adjust)
        compare(column.width, data.width)
        fuzzyCompare(column.x + column.width / 2, panel.width / 2, 0.001)
        compare(column.y + column.height, panel.height - 8 * s)
        var limitRow = part(bar, "filterLimitRow_")
        compare([column.height, limitRow.height, limitRow.width], [128 * s, 32 * s, data.width])
        var box = part(bar, "filterLimit_")
        compare([box.width, box.height, box.radius], [64 * s, Math.floor(21 * s), 8 * s])
        compare(part(bar, "filterLimitText_").font.pixelSize, 10 * s)
        var picker = part(bar, "filterForEisenhowerOptions_")
        var from = picker.mapToItem(limitRow.parent, 0, 0)
        compare([from.x, picker.width], [68 * s, data.width - 68 * s])
        compare(from.y + picker.height / 2, 32 * s + 16 * s, "centred in its row")
    }

    function test_optionsSurviveLeavingSearchMode() {
        var bar = createPanel()
        mouseClick(segment(part(bar, "filterForReviewDateOptions_"), 2))
        mouseClick(part(bar, "filterForCompleted_Label"))
        mouseClick(part(bar, "filterLimit_"))
        var state = function() {
            return [bar.filterForCompletedActive, bar.filterForCompletedOption, bar.filterForEisenhowerActive,
                    bar.filterForReviewDateActive, bar.filterForReviewDateOption, bar.filterLimitActive,
                    bar.filterLimitRows]
        }
        var before = state()
        compare(before, [true, 0, false, true, 2, false, -1])
        bar.showSearchModeOptions = false
        compare(part(bar, "mapExtTopBarSearchOptionsHeader").visible, false)
        verify(part(bar, "mapExtTopBarHeader").visible)
        compare(state(), before)
        bar.showSearchModeOptions = true
        compare(state(), before)
    }

    // Shown only where its host asks; its clicks do nothing and clear no
    // selection, wherever on the label they land.
    function test_saveLabel() {
        var bar = createPanel()
        var save = part(bar, "saveButtonBox_")
        compare(save.visible, false)
        bar.showSearchModeSaveable = true
        var row = part(bar, "filterLimitRow_")
        verify(save.visible)
        compare([save.x + save.width, save.y + save.height], [row.width, row.height])
        compare(part(bar, "saveButton_").text, "Save")
        compareColor(save.color, "#4d9adf")
        mouseClick(save)
        mouseClick(save, 2, 2)
        mouseClick(save, save.width - 2, save.height - 2)
        compare(QtHandler.callNames(), [])
    }

    // ---------------------------------------------------- read-only strip

    function test_readOnlyStrip_data() {
        return [
            { tag: "own project", shown: false },
            { tag: "read-only project", readOnly: true, shown: true },
            { tag: "team member, not read-only", teamMember: true, shown: true },
            { tag: "read-only while searching", readOnly: true, search: true, shown: false },
            { tag: "team member while searching", teamMember: true, search: true, shown: false },
            { tag: "read-only at 1.5 in the dark library", readOnly: true, scale: 1.5, uiStyle: 1, shown: true,
              line: "#252525" },
            { tag: "read-only in another library style", readOnly: true, uiStyle: 4, shown: true, line: "#909090" }
        ]
    }

    function test_readOnlyStrip(data) {
        var s = data.scale || 1
        var bar = createBar("windows", s, { projectIsReadOnly: data.readOnly === true,
                                            joinedProjectAsTeamMember: data.teamMember === true,
                                            showSearchModeOptions: data.search === true, uiStyle: data.uiStyle || 0 })
        var strip = part(bar, "readOnlyOverlay_")
        compare(strip.visible, data.shown)
        var header = part(bar, "mapExtTopBarHeader")
        compare([strip.x, strip.width, strip.y, strip.height], [0, bar.width, header.y + header.height, 12 * s])
        compareColor(strip.color, "#80b73135")
        var line = part(bar, "readOnlyOverlayLine_")
        compare([line.y, line.height, line.width], [0, 1, strip.width])
        compareColor(line.color, data.line || "#f0eff5")
        var text = part(bar, "readOnlyOverlayText_")
        compare([text.text, text.font.pixelSize, text.horizontalAlignment, text.verticalAlignment],
                ["Read Only", Math.floor(9 * s), Text.AlignHCenter, Text.AlignVCenter])
        compareColor(text.color, "white")
    }

    // --------------------------------------------------- the inline pickers

    Component {
        id: pickerHost
        Item {
            property string document
            property alias picker: pickerLoader.item
            width: 300
            height: 100
            Loader { id: pickerLoader; width: parent.width; source: parent.document }
        }
    }

    // Equal segments 2 apart over the width; the chosen one blue, the
    // others light, all grey while inactive; a click reports its segment
    // and leaves the choice to the picker's user.
    function test_inlinePickers_data() {
        return [
            { tag: "two at 1", count: 2, width: 300, scale: 1, xs: [1, 151], w: 148, height: 24 },
            { tag: "three at 1", count: 3, width: 300, scale: 1, xs: [1, 101, 201], w: 98, height: 24 },
            { tag: "three at 2", count: 3, width: 600, scale: 2, xs: [-2, 200, 402], w: 198, height: 48 },
            { tag: "four at 1", count: 4, width: 300, scale: 1, xs: [1, 76, 151, 226], w: 73, height: 24 },
            { tag: "three on android", count: 3, width: 300, scale: 1, platform: "android", xs: [1, 101, 201],
              w: 98, height: 32 }
        ]
    }

    function test_inlinePickers(data) {
        qmlTestHarness.usePlatform(data.platform || "windows")
        var host = createItem(pickerHost, { document: "qrc:/QMLUI/Map/MapExtInspectorInlinePicker" + data.count
                                                      + "Elements.qml" })
        var picker = host.picker
        verify(picker !== null)
        host.width = data.width
        picker.pixelScaleFactor = data.scale
        var titles = []
        for (var i = 0; i < data.count; ++i) {
            titles.push("Choice " + i)
            picker["segment" + i + "Title"] = titles[i]
        }
        verify(waitForRendering(picker))
        compare(picker.height, data.height)
        var segments = titles.map(function(title, i) { return segment(picker, i) })
        compare(segments.map(function(rect) { return rect.mapToItem(picker, 0, 0).x }), data.xs)
        segments.forEach(function(rect, i) {
            compare([rect.width, rect.height, rect.mapToItem(picker, 0, 0).y],
                    [data.w, 20 * data.scale, (data.height - 20 * data.scale) / 2])
            var label = part(picker, "segment" + i + "Label")
            compare([label.text, label.font.pixelSize, label.elide], [titles[i], 11 * data.scale, Text.ElideRight])
        })
        compareColor(segments[0].color, "#4d9adf")
        compareColor(segments[1].color, "#9dc3ed")
        var spy = createTemporaryObject(spyComponent, testCase, { target: picker, signalName: "triggered" })
        mousePress(segments[data.count - 1])
        compare(segments[data.count - 1].opacity, 0.8)
        mouseRelease(segments[data.count - 1])
        compare(segments[data.count - 1].opacity, 1)
        compare([spy.count, spy.signalArguments[0][0], picker.segmentSelected], [1, data.count - 1, 0])
        // Above the segment, still in its column.
        mouseClick(picker, segments[1].mapToItem(picker, 5, 0).x, 1)
        compare([spy.count, spy.signalArguments[1][0]], [2, 1])
        picker.segmentSelected = data.count
        segments.forEach(function(rect) { compareColor(rect.color, "#9dc3ed", "none chosen") })
        picker.isActive = false
        segments.forEach(function(rect) { compareColor(rect.color, "#e2e1e6", "inactive") })
        compareColor(part(picker, "segment0Label").color, "#666666")
    }
}
