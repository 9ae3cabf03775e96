import QtQuick 2.10
import QtTest 1.2
import "qrc:/QMLUI/Map"

// The action bar in a host of the test's own, which sets its size, insets,
// style and cloud values and answers its four signals; and its interface
// style button on its own: faces, disabled look and the press.
DocumentTestCase {
    id: testCase
    name: "ActionBar"
    width: 640
    height: 200

    Component { id: barComponent; ActionBar { width: 600; height: 44 } }
    Component { id: styleButtonComponent; ActionBarUIStyleButton { width: 24; height: 24 } }

    SignalSpy { id: styleSpy; signalName: "showUIStylePicker" }
    SignalSpy { id: loginSpy; signalName: "showCloudLoginPicker" }
    SignalSpy { id: shareSpy; signalName: "showCloudSharePicker" }
    SignalSpy { id: authorizeSpy; signalName: "showAuthorizePicker" }
    SignalSpy { id: pressSpy; signalName: "buttonPressed" }

    readonly property var spies: [styleSpy, loginSpy, shareSpy, authorizeSpy]

    function createBar(properties, platform) {
        qmlTestHarness.usePlatform(platform || "windows")
        var bar = createRendered(barComponent, properties || {})
        spies.forEach(function(spy) {
            spy.target = bar
            spy.clear()
        })
        QtHandler.clear()
        return bar
    }

    function signalCounts() {
        return spies.map(function(spy) { return spy.count })
    }

    function callsOf(name) {
        return QtHandler.calls().filter(function(call) { return call.name === name })
    }

    function inBar(bar, name) {
        return part(bar, "barBackground").mapFromItem(part(bar, name), 0, 0)
    }

    // --------------------------------------------------------------- icons

    function test_iconPaths_data() {
        var rows = []
        ;[0, 1, 2].forEach(function(style) {
            [1, 2].forEach(function(scale) {
                rows.push({ tag: "style " + style + " S" + scale, style: style, scale: scale })
            })
        })
        return rows
    }

    // Dark icons on a light bar (every style but 1), white ones on the
    // dark bar; the screen set's icons carry the size tag.
    function test_iconPaths(data) {
        var bar = createBar({ uiStyle: data.style, pixelScaleFactor: data.scale, cloudSyncStatus: 0,
                              cloudSyncPushBacklog: 1, floatingButtonLeftInset: 300, floatingButtonRightInset: 340 })
        var tag = data.scale === 2 ? "@2x.png" : ".png"
        var white = data.style === 1
        var screen = white ? "qrc:/IconSetScreenLight/Regular/png/" : "qrc:/IconSetScreenDark/Regular/png/"
        var expected = {
            duplicateButton: "qrc:/ToolbarIcons/png/ToolbarDuplicateButton" + (white ? "White" : "") + "20px" + tag,
            addSubtaskButton: "qrc:/ToolbarIcons/png/ToolbarAdd2Button" + (white ? "White" : "") + "20px" + tag,
            authorizeButton: screen + "744-locked20px" + tag,
            shareButton: screen + "779-users20px" + tag,
            privateCloudButton: screen + "769-male20px" + tag
        }
        for (var name in expected) {
            compare(part(bar, name).image, expected[name], name)
            tryCompare(part(part(bar, name), "barButtonImage"), "status", Image.Ready)
        }
        var arrows = part(bar, "privateCloudStatusArrows")
        compare(String(arrows.source), (white ? "qrc:Elements/png/updownWhite" : "qrc:Elements/png/updown") + tag)
        tryCompare(arrows, "status", Image.Ready)
        compare(part(bar, "privateCloudButton").colorCode, white ? "White" : "")
    }

    // The size tag follows the platform.
    function test_sizeTags_data() {
        return [
            { tag: "android", platform: "android", size: "28px" },
            { tag: "ios", platform: "ios", size: "22px" },
            { tag: "osx", platform: "osx", size: "20px" }
        ]
    }

    function test_sizeTags(data) {
        var bar = createBar({ cloudSyncStatus: 0 }, data.platform)
        compare(bar.imageSizeTag, data.size)
        var share = part(part(bar, "shareButton"), "barButtonImage")
        compare(String(share.source), "qrc:/IconSetScreenDark/Regular/png/779-users" + data.size + ".png")
        tryCompare(share, "status", Image.Ready)
    }

    function test_colours_data() {
        return [
            { tag: "light", style: 0, counters: "#444444", outline: "#50909090", line: "#f0eff5" },
            { tag: "dark", style: 1, counters: "white", outline: "white", line: "#252525" },
            { tag: "style 2", style: 2, counters: "#444444", outline: "#50909090", line: "#909090" }
        ]
    }

    function test_colours(data) {
        var bar = createBar({ uiStyle: data.style, cloudSyncPushBacklog: 2 })
        compareColor(part(bar, "privateCloudPushCounter").color, data.counters)
        compareColor(part(bar, "privateCloudPullCounter").color, data.counters)
        compareColor(part(bar, "privateCloudStatusRect").border.color, data.outline)
        compareColor(part(bar, "uiStylePickerOutline").border.color, data.outline)
        compareColor(part(bar, "barTopBorder").color, data.line)
    }

    // ------------------------------------------------------------ geometry

    // On Windows at height 44 and scale 1, the floating button between 300
    // and 340.
    function test_windowsGeometry() {
        var bar = createBar({ floatingButtonLeftInset: 300, floatingButtonRightInset: 340, cloudSyncPushBacklog: 1 })
        compare(bar.buttonHeight, 42)
        compare(part(bar, "barTopBorder").height, 1)
        var background = part(bar, "barBackground")
        compare([background.y, background.height], [1, 43])
        var frame = part(bar, "uiStylePickerRect")
        compare([frame.x, frame.width, frame.height], [12, 42, 42])
        var picker = part(bar, "uiStylePickerButton")
        compare([picker.width, picker.height], [36, 36])
        compare(picker.mapToItem(frame, 0, 0), Qt.point(3, 3))
        var swatch = part(picker, "barButtonColor")
        compare([swatch.x, swatch.y, swatch.width, swatch.height], [1, 1, 34, 34])
        compareColor(swatch.color, "#9ab0d2")
        compare(frame.radius, 0)
        var status = part(bar, "privateCloudStatusRect")
        compare([status.x, status.width, status.height], [66, 32, 23])
        compare(part(bar, "privateCloudStatusArrows").width, 8)
        var duplicate = part(bar, "duplicateButton")
        var add = part(bar, "addSubtaskButton")
        compare([duplicate.x, duplicate.width, duplicate.height], [344, 42, 42])
        compare([add.x, add.width], [300 - 42 - 4, 42])
        var cloud = part(bar, "privateCloudButton")
        compare(inBar(bar, "privateCloudButton").x + cloud.width, 600 - 12)
        compare(part(bar, "privateCloudButtonRow").height, 43)
        compare([bar.uiStyleButtonInset, bar.uiStyleButtonWidth], [12, 42])
        compare([bar.cloudLoginButtonInset, bar.cloudLoginButtonWidth], [600 - 12 - 42, 42])
        compare([bar.authorizeButtonInset, bar.authorizeButtonWidth], [12, 42])
        compare(bar.floationButtonAdditionsSpacing, 4)
        compare(bar.buttonSpacing, 12)
    }

    // Larger scales and the platforms' own sizes.
    function test_scaledGeometry_data() {
        return [
            { tag: "windows S1.5", platform: "windows", scale: 1.5, height: 66, picker: 54, spacing: 6, radius: 0,
              font: 12 },
            { tag: "osx S1", platform: "osx", scale: 1, height: 44, picker: 33, spacing: 4, radius: 2, font: 8 },
            { tag: "ios S2", platform: "ios", scale: 2, height: 88, picker: 48, spacing: 24, radius: 6, font: 16 },
            { tag: "android S1", platform: "android", scale: 1, height: 44, picker: 24, spacing: 12, radius: 0,
              font: 8 },
            { tag: "winrt S1", platform: "winrt", scale: 1, height: 44, picker: 36, spacing: 12, radius: 0, font: 8 }
        ]
    }

    function test_scaledGeometry(data) {
        var bar = createBar({ pixelScaleFactor: data.scale, height: data.height }, data.platform)
        compare(bar.buttonHeight, data.height - 2 * data.scale)
        compare(part(bar, "uiStylePickerButton").width, data.picker)
        compare(part(bar, "uiStylePickerRect").radius, data.radius)
        compare(part(bar, "uiStylePickerButton").radius, data.radius)
        compare(bar.floationButtonAdditionsSpacing, data.spacing)
        compare(bar.buttonSpacing, 12 * data.scale)
        compare(bar.cloudSyncStatusFont.pixelSize, data.font)
        compareColor(part(part(bar, "uiStylePickerButton"), "barButtonColor").color,
                     data.platform === "windows" || data.platform === "winrt" ? "#9ab0d2" : "#80848f")
    }

    // Space kept free below the buttons.
    function test_bottomInset() {
        var bar = createBar({ _navigationBarBottomInset: 10 })
        compare(bar.buttonHeight, 32)
        var background = part(bar, "barBackground")
        compare([background.y, background.height], [1, 33])
        compare(part(bar, "duplicateButton").height, 32)
    }

    // Without insets the add-subtask button lies left of the bar.
    function test_zeroInsets() {
        var bar = createBar()
        compare(part(bar, "addSubtaskButton").x, -42 - 4)
        compare(part(bar, "duplicateButton").x, 4)
        bar.showFloatingButtonAdditions = false
        compare([part(bar, "addSubtaskButton").visible, part(bar, "duplicateButton").visible], [false, false])
    }

    // The row shows while its left edge stays right of the add-subtask
    // button's right edge (which counts while hidden too); Authorize while
    // its right edge keeps more than buttonSpacing to the status frame, or
    // to the row without the frame.
    function test_roomRules_data() {
        return [
            // row x = 600 - 54 = 546; add-subtask right = left inset - 4
            { tag: "row one pixel clear", width: 600, left: 549, row: true },
            { tag: "row touching", width: 600, left: 550, row: false },
            { tag: "row touching, additions hidden", width: 600, left: 550, additions: false, row: false },
            { tag: "row clear, additions hidden", width: 600, left: 549, additions: false, row: true },
            // authorize right = 54; row x = width - 54
            { tag: "authorize one pixel clear of the row", width: 121, left: 0, row: true, authorize: true },
            { tag: "authorize at the row's spacing", width: 120, left: 0, row: true, authorize: false },
            { tag: "authorize at the frame's spacing", width: 600, left: 0, push: 1, row: true, authorize: false },
            { tag: "share button grows the row", width: 600, left: 0, status: 0, row: true, authorize: true,
              rowWidth: 84 }
        ]
    }

    function test_roomRules(data) {
        var bar = createBar({ width: data.width, floatingButtonLeftInset: data.left,
                              showFloatingButtonAdditions: data.additions !== false,
                              cloudSyncPushBacklog: data.push || 0, cloudSyncStatus: data.status === 0 ? 0 : -1 })
        var row = part(bar, "privateCloudButtonRow")
        compare(row.visible, data.row)
        if (data.authorize !== undefined)
            compare(part(bar, "authorizeButton").visible, data.authorize)
        if (data.rowWidth !== undefined) {
            compare(row.width, data.rowWidth)
            compare(row.x + row.width, data.width - 12)
            compare(bar.cloudShareButtonInset, data.width - 12 - 84)
        }
    }

    // ------------------------------------------------------------- status

    function test_statusFrame_data() {
        return [
            { tag: "no backlog", push: 0, pull: 0, shown: false },
            { tag: "push only", push: 3, pull: 0, shown: true },
            { tag: "pull only", push: 0, pull: 12, shown: true },
            { tag: "both", push: 1500, pull: 7, shown: true }
        ]
    }

    // Push in the upper half, pull in the lower one, as plain integers.
    function test_statusFrame(data) {
        var bar = createBar({ cloudSyncPushBacklog: data.push, cloudSyncPullBacklog: data.pull })
        var status = part(bar, "privateCloudStatusRect")
        compare(status.visible, data.shown)
        var push = part(bar, "privateCloudPushCounter")
        var pull = part(bar, "privateCloudPullCounter")
        compare([push.text, pull.text], [String(data.push), String(data.pull)])
        compare([push.y, push.height, pull.y + pull.height], [1, 11.5, 22])
        verify(push.y < pull.y)
        compare([push.x, push.width], [8, 24])
        compare(push.renderType, Text.NativeRendering)
        compare(pull.font.pixelSize, 8)
    }

    // Defaults: the account button alone; an account adds Share on its left.
    function test_cloudButtons() {
        var bar = createBar()
        compare([part(bar, "shareButton").visible, part(bar, "privateCloudButton").visible], [false, true])
        compare(part(bar, "privateCloudStatusRect").visible, false)
        var alone = inBar(bar, "privateCloudButton").x
        bar.cloudSyncStatus = 0
        part(bar, "privateCloudButtonRow").forceLayout()
        compare(part(bar, "shareButton").visible, true)
        compare(inBar(bar, "privateCloudButton").x, alone)
        compare(inBar(bar, "shareButton").x, alone - 42)
    }

    // --------------------------------------------------------------- faces

    // Each change first makes a picture face, then shows what the style
    // names: a swatch, a picture, or for an unknown style the picture that
    // was shown before.
    function test_faces() {
        var bar = createBar()
        var picker = part(bar, "uiStylePickerButton")
        var steps = [
            { style: 21, type: 1, image: "qrc:/wallicons/QMLUI/Wallpapers/Photos2015/thumbs/desk01_thumb.jpg" },
            { style: 37, type: 1, image: "qrc:/wallicons/QMLUI/Wallpapers/Photos2015/thumbs/desk01_thumb.jpg" },
            { style: 4, type: 0, colour: "white" },
            { style: 1, type: 1,
              image: "qrc:/wallpapers/QMLUI/Wallpapers/Classic/white_paper_texture_background_seamless_pattern_xs.png" },
            { style: 0, type: 0, colour: "#9ab0d2" },
            { style: 37, type: 1,
              image: "qrc:/wallpapers/QMLUI/Wallpapers/Classic/white_paper_texture_background_seamless_pattern_xs.png" }
        ]
        compare(picker.buttonType, 0)
        steps.forEach(function(step) {
            bar.taskUIStyle = step.style
            compare(picker.uiStyle, step.style)
            compare(picker.buttonType, step.type, "style " + step.style)
            if (step.image)
                compare(String(picker.image), step.image, "style " + step.style)
            else
                compareColor(picker.color, step.colour, "style " + step.style)
        })
    }

    // Every picture the faces name is there.
    function test_everyFacePictureLoads() {
        var bar = createBar()
        var picker = part(bar, "uiStylePickerButton")
        var image = part(picker, "barButtonImage")
        for (var style = 1; style <= 36; ++style) {
            if (style === 4)
                continue
            bar.taskUIStyle = style
            compare(picker.buttonType, 1, "style " + style)
            tryCompare(image, "status", Image.Ready, 5000, "style " + style + ": " + image.source)
        }
        compare(String(picker.image), "qrc:/wallicons/QMLUI/Wallpapers/Photos2015/thumbs/snow01_thumb.jpg")
        bar.taskUIStyle = 9
        compare(String(picker.image), "qrc:/wallicons/QMLUI/Wallpapers/Photos/thumbs/london01_thumb.jpg")
        bar.taskUIStyle = 16
        compare(String(picker.image), "qrc:/wallicons/QMLUI/Wallpapers/c3/thumbs/blur03_thumb.jpg")
    }

    // ------------------------------------------------------------ commands

    // What a click on each button does: a controller call or a signal for
    // the host. Authorize lies under the style picker, so its own press
    // stands in for the click.
    function test_buttons_data() {
        return [
            { tag: "Duplicate Task", name: "duplicateButton", call: "duplicateCurrentItem", signals: [0, 0, 0, 0] },
            { tag: "Add Subtask", name: "addSubtaskButton", call: "qmlAddButtonPressed", signals: [0, 0, 0, 0] },
            { tag: "Share with Workgroup", name: "shareButton", signals: [0, 0, 1, 0] },
            { tag: "cloud account", name: "privateCloudButton", signals: [0, 1, 0, 0] },
            { tag: "style picker", name: "uiStylePickerButton", signals: [1, 0, 0, 0] },
            { tag: "Authorize", name: "authorizeButton", press: true, signals: [0, 0, 0, 1] }
        ]
    }

    function test_buttons(data) {
        var bar = createBar({ cloudSyncStatus: 0, floatingButtonLeftInset: 300, floatingButtonRightInset: 340 })
        var button = part(bar, data.name)
        if (data.press)
            button.buttonPressed()
        else
            mouseClick(button)
        compare(signalCounts(), data.signals)
        compare(QtHandler.callNames(), data.call ? [data.call] : [])
    }

    // The accessible names and roles of the buttons.
    function test_accessibleNames() {
        var bar = createBar()
        var names = {
            duplicateButton: "ActionBarDuplicateButton", addSubtaskButton: "ActionBarAddSubtaskButton",
            authorizeButton: "ActionBarAutorizeButton", shareButton: "ActionBarCloudShareButton",
            privateCloudButton: "ActionBarCloudLoginButton", uiStylePickerButton: "ActionBarUIStyleButton"
        }
        for (var name in names) {
            compare(part(bar, name).Accessible.name, names[name], name)
            compare(part(bar, name).Accessible.role, Accessible.Button, name)
        }
        compare([part(bar, "duplicateButton").title, part(bar, "addSubtaskButton").title,
                 part(bar, "authorizeButton").title, part(bar, "shareButton").title,
                 part(bar, "privateCloudButton").title],
                ["Duplicate Task", "Add Subtask", "Authorize", "Share with Workgroup", "Kandrovell NIMBA4"])
    }

    // The style picker asks on the press itself.
    function test_stylePickerOnThePress() {
        var bar = createBar()
        var picker = part(bar, "uiStylePickerButton")
        mousePress(picker)
        compare(styleSpy.count, 1)
        mouseRelease(picker)
        compare(styleSpy.count, 1)
    }

    // A click on an empty part of the bar, or on a disabled button, closes
    // every picker and the context menu; a click on an enabled button
    // does not reach the bar.
    function test_emptyBarClick_data() {
        return [
            { tag: "empty bar", at: "empty", closes: true },
            { tag: "enabled button", at: "duplicateButton", closes: false },
            { tag: "disabled button", at: "duplicateButton", disabled: true, closes: true },
            { tag: "enabled style picker", at: "uiStylePickerButton", closes: false }
        ]
    }

    function test_emptyBarClick(data) {
        var bar = createBar({ floatingButtonLeftInset: 300, floatingButtonRightInset: 340 })
        if (data.at === "empty") {
            mouseClick(bar, 200, bar.height / 2)
        } else {
            part(bar, data.at).enabled = !data.disabled
            mouseClick(part(bar, data.at))
        }
        var closes = callsOf("closeAllPickers")
        compare(closes.length, data.closes ? 1 : 0)
        if (data.closes)
            compare(closes[0].args, [null, true])
        if (data.disabled)
            compare(signalCounts(), [0, 0, 0, 0])
    }

    // The status frame's click and both popover functions hand the
    // controller the button's centre on the bar's top edge.
    function test_cloudAnchors_data() {
        return [
            { tag: "status frame", act: "frame", call: "qmlCloudLoginButtonPressed", x: 600 - 12 - 21 },
            { tag: "login popover", act: "showCloudLoginPopover", call: "qmlCloudLoginButtonPressed",
              x: 600 - 12 - 21 },
            { tag: "share popover", act: "showSharePopover", call: "qmlCloudShareButtonPressed",
              x: 600 - 12 - 42 - 21 },
            { tag: "login popover S2", act: "showCloudLoginPopover", call: "qmlCloudLoginButtonPressed", scale: 2,
              x: 600 - 24 - 42 }
        ]
    }

    function test_cloudAnchors(data) {
        var scale = data.scale || 1
        var bar = createBar({ cloudSyncStatus: 0, cloudSyncPullBacklog: 4, pixelScaleFactor: scale,
                              height: 44 * scale })
        if (data.act === "frame")
            mouseClick(part(bar, "privateCloudStatusRect"))
        else
            bar[data.act]()
        compare(QtHandler.calls(), [{ name: data.call, args: [data.x, -1] }])
        compare(signalCounts(), [0, 0, 0, 0])
    }

    // The controller's setEnabled and setChecked find the two buttons by
    // their object names; Authorize dims and stops presses, and while
    // checked shows the empty checked image; the style picker dims and
    // stops presses, and ignores checked.
    function test_buttonsByObjectName() {
        var bar = createBar()
        var authorize = part(bar, "authorizeButton")
        var picker = part(bar, "uiStylePickerButton")
        compare(findChild(bar, "authorizeButton"), authorize)
        authorize.enabled = false
        compare(part(authorize, "barButtonImage").opacity, 0.5)
        compare(part(authorize, "barButtonMouseArea").visible, false)
        authorize.enabled = true
        authorize.checked = true
        compare(String(part(authorize, "barButtonImage").source), "")
        picker.enabled = false
        compare(part(picker, "barButtonColor").opacity, 0.5)
        mousePress(picker)
        mouseRelease(picker)
        compare(styleSpy.count, 0)
        picker.enabled = true
        picker.checked = true
        compare(picker.buttonType, 0)
        compare(part(picker, "barButtonColor").opacity, 1)
    }

    // The cloud button's hook runs at the start, at each status and at
    // each colour change, and leaves its icon as it was.
    function test_cloudStatusLeavesTheIcon() {
        var bar = createBar()
        var cloud = part(bar, "privateCloudButton")
        var icon = cloud.image
        bar.cloudSyncStatus = 0
        bar.cloudSyncStatus = 3
        compare(cloud.image, icon)
        bar.uiStyle = 1
        compare(cloud.colorCode, "White")
        compare(cloud.image, "qrc:/IconSetScreenLight/Regular/png/769-male20px.png")
    }

    // ------------------------------------------------ the style button alone

    function test_styleButtonFaces_data() {
        return [
            { tag: "swatch", type: 0, swatch: true, picture: false },
            { tag: "picture", type: 1, swatch: false, picture: true },
            { tag: "none", type: 2, swatch: false, picture: false },
            { tag: "negative", type: -1, swatch: false, picture: false }
        ]
    }

    // The swatch keeps a pixel of margin, the picture fills the button; an
    // unknown type shows no face and still takes presses.
    function test_styleButtonFaces(data) {
        var button = createItem(styleButtonComponent, {
            buttonType: data.type, color: "#9ab0d2", radius: 4,
            image: "qrc:/wallicons/QMLUI/Wallpapers/Classic/thumbs/darkchocolate01_thumb.png" })
        pressSpy.target = button
        pressSpy.clear()
        var swatch = part(button, "barButtonColor")
        var mask = part(button, "barButtonImageMask")
        compare([swatch.visible, mask.visible], [data.swatch, data.picture])
        compare([swatch.x, swatch.y, swatch.width, swatch.height, swatch.radius], [1, 1, 22, 22, 4])
        compare([mask.x, mask.y, mask.width, mask.height], [0, 0, 24, 24])
        compare(part(button, "barButtonImage").visible, false)
        tryCompare(part(button, "barButtonImage"), "status", Image.Ready)
        mousePress(button)
        compare(pressSpy.count, 1)
        mouseRelease(button)
    }

    // Disabled: both faces at half opacity, no press heard.
    function test_styleButtonDisabled() {
        var button = createItem(styleButtonComponent, { enabled: false })
        pressSpy.target = button
        pressSpy.clear()
        compare([part(button, "barButtonColor").opacity, part(button, "barButtonImage").opacity], [0.5, 0.5])
        compare(part(button, "barButtonImageMask").opacity, 0.5)
        mousePress(button)
        mouseRelease(button)
        compare(pressSpy.count, 0)
        button.enabled = true
        compare([part(button, "barButtonColor").opacity, part(button, "barButtonImage").opacity,
                 part(button, "barButtonImageMask").opacity], [1, 1, 1])
        button.checked = true
        compare(part(button, "barButtonColor").visible, true)
    }

    // The press is heard when the mouse button goes down; releasing
    // outside cancels nothing.
    function test_styleButtonActsOnThePress() {
        var button = createItem(styleButtonComponent, {})
        pressSpy.target = button
        pressSpy.clear()
        mousePress(button, 12, 12)
        compare(pressSpy.count, 1)
        mouseMove(testCase, 300, 150)
        mouseRelease(testCase, 300, 150)
        compare(pressSpy.count, 1)
        mouseClick(button)
        compare(pressSpy.count, 2)
    }
}
