import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The top bar on a host that declares runsOnTinyScreen and sizes it as the
// container does, with the recording scene controller: the width rules,
// the heights per mode and platform, the title picker's signals and tints,
// the title line, the band with its subtitle and buttons, and the band
// rolling up in the real container as the task area scrolls.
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
}
