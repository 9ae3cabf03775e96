import QtQuick 2.10
import QtTest 1.2
import "qrc:/myday/QMLUI/MyDay"
import ".."

// The My Day window's start-up indicator, first-run loader and
// introduction on its own document with the real My Day handler: the
// segments' opacities and their cycle, the introduction put up by the first
// run and by the strip's button, its wide rule, paging with Next, dots and
// Close, what closing stores, its band and description by size and scale,
// input kept from the window beneath, and the blur beneath it made only
// while it shows.
DocumentTestCase {
    id: testCase
    name: "MyDayIntro"
    width: 1400
    height: 1000

    Component {
        id: windowComponent
        KDMyDayOverlay {}
    }

    Component {
        id: underneathComponent
        MouseArea {
            property int pressed: 0
            property int wheeled: 0
            anchors.fill: parent
            onPressed: ++pressed
            onWheel: ++wheeled
        }
    }

    function init() {
        resetHarness()
        myDay.reset()
    }

    function createWindow(properties) {
        var made = createItem(windowComponent, properties)
        myDay.attach(made)
        verify(waitForRendering(made))
        return made
    }

    function loader(window) {
        return part(window, "firstRunOverlayLoader_")
    }

    function intro(window) {
        return loader(window).item
    }

    function blurOn(window) {
        return part(window, "contentPanel_").layer.enabled
    }

    // ------------------------------------------------------- indicator

    function segmentOpacities(window) {
        var indicator = part(window, "progressIndicatorForStartup")
        return [1, 2, 3, 4].map(function(n) { return part(indicator, "progressField" + n).opacity })
    }

    function test_activateSegment_data() {
        return [
            { tag: "1", seg: 1, opacities: [1, 0.1, 0.1, 0.1] },
            { tag: "2", seg: 2, opacities: [0.4, 1, 0.1, 0.1] },
            { tag: "3", seg: 3, opacities: [0.1, 0.4, 1, 0.1] },
            { tag: "4", seg: 4, opacities: [0.1, 0.1, 0.4, 1] },
            { tag: "0 changes nothing", seg: 0, opacities: [0.1, 0.4, 1, 0.1] },
            { tag: "5 changes nothing", seg: 5, opacities: [0.1, 0.4, 1, 0.1] },
            { tag: "a text changes nothing", seg: "2", opacities: [0.1, 0.4, 1, 0.1] }
        ]
    }

    function test_activateSegment(data) {
        var window = createWindow()
        var indicator = part(window, "progressIndicatorForStartup")
        compare(segmentOpacities(window), [1, 0.1, 0.1, 0.1])
        if (typeof data.seg !== "number" || data.seg < 1 || data.seg > 4)
            indicator.activateSegment(3)
        indicator.activateSegment(data.seg)
        compare(segmentOpacities(window), data.opacities)
    }

    // The timer runs only while loading and on screen; its ticks are driven.
    function test_theSegmentsCycleAndKeepTheirPlace() {
        var window = createWindow()
        var indicator = part(window, "progressIndicatorForStartup")
        var timer = part(indicator, "rotationTimer")
        compare(timer.running, false)
        compare(part(window, "startupPrepInfo").visible, false)
        window.showLoadAnimation = true
        compare(timer.running, true)
        compare(timer.interval, 400)
        compare(part(window, "startupPrepInfo").visible, true)
        compare(part(window, "startupPrepLabel").text, "LOADING")
        var lit = []
        for (var tick = 0; tick < 4; ++tick) {
            timer.triggered()
            lit.push(indicator.activeSegment)
        }
        compare(lit, [2, 3, 4, 1])
        compare(segmentOpacities(window), [1, 0.1, 0.1, 0.1])
        timer.triggered()
        window.showLoadAnimation = false
        compare(timer.running, false)
        compare(part(window, "startupPrepInfo").visible, false)
        window.showLoadAnimation = true
        compare(indicator.activeSegment, 2)
        compare(segmentOpacities(window), [0.4, 1, 0.1, 0.1])
        window.visible = false
        compare(timer.running, false)
    }

    function test_stripAndBoxByPlatform_data() {
        return [
            { tag: "windows", os: "windows", height: 42, radius: 0 },
            { tag: "osx", os: "osx", height: 42, radius: 2 },
            { tag: "ios", os: "ios", height: 42, radius: 4 },
            { tag: "android", os: "android", height: 48, radius: 0 }
        ]
    }

    function test_stripAndBoxByPlatform(data) {
        qmlTestHarness.usePlatform(data.os)
        var window = createWindow({ showLoadAnimation: true })
        compare(part(window, "introPanelSlideIn_").height, data.height)
        compare(part(window, "startupPrepInfo").height, data.height)
        compare(part(window, "introButton_").radius, data.radius)
        compare(part(window, "startupPrepInfoBackground").radius, data.radius)
        var label = part(window, "startupPrepLabel")
        compare(part(window, "startupPrepInfo").width, Math.max(48, label.implicitWidth) + 32)
    }

    // ------------------------------------------------ loader and pages

    function test_afterStartUpNoIntroductionAndNoBlurExist() {
        var window = createWindow()
        compare(loader(window).item, null)
        compare(loader(window).visible, false)
        compare(window.contentBlurEffect, null)
        compare(blurOn(window), false)
    }

    function test_theFirstRunShowsPageOneAtOnceNarrow() {
        var window = createWindow({ _firstRun: true })
        verify(intro(window) !== null)
        compare(loader(window).visible, true)
        compare(intro(window).currentPageIndex, 0)
        compare(intro(window).wideLayoutMode, false)
        compare(blurOn(window), true)
        verify(window.contentBlurEffect !== null)
        window._firstRun = false
        compare(loader(window).visible, true)
    }

    // A start makes the window hidden: its introduction waits until it
    // first shows, then comes up on its first page over the blur.
    function test_aFirstRunIntroductionWaitsUntilTheWindowShows() {
        var window = createItem(windowComponent, { _firstRun: true, visible: false })
        myDay.attach(window)
        compare(intro(window), null)
        compare(window.contentBlurEffect, null)
        compare(blurOn(window), false)
        window.visible = true
        verify(intro(window) !== null)
        compare(loader(window).visible, true)
        compare(intro(window).currentPageIndex, 0)
        compare(blurOn(window), true)
        verify(waitForRendering(window))
        // Hidden and shown again, the page reached stays.
        intro(window).currentPageIndex = 2
        window.visible = false
        window.visible = true
        compare(intro(window).currentPageIndex, 2)
    }

    function test_theWideRule_data() {
        return [
            { tag: "460 x 700", width: 460, height: 700, wide: false },
            { tag: "461 x 700", width: 461, height: 700, wide: true },
            { tag: "700 x 460", width: 700, height: 460, wide: false },
            { tag: "700 x 461", width: 700, height: 461, wide: true },
            { tag: "920 x 922 at 2", width: 920, height: 922, s: 2, wide: false },
            { tag: "922 x 922 at 2", width: 922, height: 922, s: 2, wide: true }
        ]
    }

    function test_theWideRule(data) {
        var window = createWindow({ width: data.width, height: data.height, pixelScaleFactor: data.s || 1 })
        window.showFirstRunOverlay()
        compare(intro(window).wideLayoutMode, data.wide)
        compare(intro(window).pixelScaleFactor, data.s || 1)
        // Taken when shown; a later size changes nothing.
        window.width = data.wide ? 400 : 1200
        compare(intro(window).wideLayoutMode, data.wide)
    }

    function test_nextAdvancesAndClosesOnTheLastPage() {
        var window = createWindow({ width: 900, height: 700 })
        window.showFirstRunOverlay()
        var overlay = intro(window)
        var next = part(overlay, "firstRunOverlayNextButtonMouseArea_")
        for (var page = 1; page < 5; ++page) {
            mouseClick(next)
            compare(overlay.currentPageIndex, page)
            compare(loader(window).visible, true)
        }
        compare(myDay.storedSetting("firstRunDialog5Disabled"), undefined)
        mouseClick(next)
        compare(loader(window).visible, false)
        compare(myDay.storedSetting("firstRunDialog5Disabled"), "1")
        compare(blurOn(window), false)
        compare(loader(window).item, overlay)
    }

    function test_closeStoresAndTheStripBringsPageOneBack_data() {
        return [{ tag: "closed on page 1", page: 0 }, { tag: "closed on page 3", page: 2 }]
    }

    // Closed, the strip's button brings page 1 back on the same item.
    function test_closeStoresAndTheStripBringsPageOneBack(data) {
        var window = createWindow({ width: 900, height: 700 })
        window.showFirstRunOverlay()
        var overlay = intro(window)
        overlay.currentPageIndex = data.page
        mouseClick(part(overlay, "firstRunOverlayCloseButtonMouseArea_"))
        compare(loader(window).visible, false)
        compare(myDay.storedSetting("firstRunDialog5Disabled"), "1")
        mouseClick(part(window, "introButtonArea_"))
        compare(loader(window).visible, true)
        compare(intro(window), overlay)
        compare(overlay.currentPageIndex, 0)
        window.hideFirstRunOverlay()
        compare(loader(window).visible, false)
        compare(loader(window).item, null)
    }

    function test_aDotJumpsToItsPage() {
        var window = createWindow({ width: 900, height: 700 })
        window.showFirstRunOverlay()
        var overlay = intro(window)
        verify(waitForRendering(window))
        var dot = part(overlay, "firstRunPageDot3_")
        mouseClick(dot)
        compare(overlay.currentPageIndex, 3)
        tryCompare(dot, "opacity", 0.95)
        tryCompare(part(overlay, "firstRunPageDot0_"), "opacity", 0.45)
    }

    function test_bandAndDescription_data() {
        return [
            { tag: "900 tall", width: 1000, height: 900, s: 1, band: 300, gap: 24, description: 420, headline: 980 },
            { tag: "450 tall, wide", width: 1000, height: 450, s: 1, band: 180, gap: 14, description: 420,
              headline: 980 },
            { tag: "450 tall, narrow", width: 400, height: 450, s: 1, band: 160, gap: 14, description: 368,
              headline: 380 },
            { tag: "900 tall at 2", width: 1000, height: 900, s: 2, band: 360, gap: 28, description: 840,
              headline: 960 }
        ]
    }

    function test_bandAndDescription(data) {
        var window = createWindow({ width: data.width, height: data.height, pixelScaleFactor: data.s })
        window.showFirstRunOverlay()
        var overlay = intro(window)
        overlay.wideLayoutMode = data.width > data.height
        compare(overlay.swipeViewBottomAreaHeight, data.band)
        var page = part(overlay, "introPage1_")
        compare(page.bottomAreaHeight, data.band)
        var headline = part(page, "swipeViewBottomAreaHeadline")
        var description = part(page, "swipeViewBottomAreaDescription")
        compare(headline.width, data.headline)
        compare(description.width, data.description)
        compare(description.y - headline.y - headline.height, data.gap)
        compare(part(overlay, "swipeViewBottomAreaBackground_").height, data.band)
    }

    function test_pagesAndPictures() {
        var window = createWindow({ width: 1000, height: 800 })
        window.showFirstRunOverlay()
        var overlay = intro(window)
        compare(overlay.imageBasePath, "qrc:/intro/QMLUI/Intro/mac/me/en/")
        var pictures = ["06_TaskInspector.jpg", "03_KanbanView.jpg", "08_NextSteps.jpg", "04_MapView.jpg",
                        "05_ProjectFromTemplate.jpg"]
        var titles = ["Drag to Reorder and create Subtasks", "Kanban", "Know what to do next",
                      "List, Mind Map or WBS", "Project Templates"]
        for (var i = 0; i < 5; ++i) {
            var page = part(overlay, "introPage" + (i + 1) + "_")
            compare(page.tagTitle, titles[i])
            var picture = part(page, "swipeViewImage_")
            compare(String(picture.source), "qrc:/intro/QMLUI/Intro/mac/me/en/" + pictures[i])
            tryCompare(picture, "status", Image.Ready)
            var area = part(page, "swipeViewTopArea_")
            compare(picture.sourceSize.width, Math.floor(area.width * 0.72))
            verify(picture.width <= Math.floor(area.width * 0.72) && picture.height <= Math.floor(area.height * 0.72))
            compare(part(page, "deviceFrame_").visible, false)
        }
        compare(part(overlay, "introPage1_").tagDescription, "Drop any task on another task to make it a subtask")
        compare(String(part(overlay, "firstRunOverlayNextButtonImage_").source),
                "qrc:/IconSetScreenLight/Regular/png/iconmonstr-arrow-20-12.png")
        compare(part(overlay, "firstRunOverlayCloseButton_").anchors.bottomMargin, 12)
    }

    function test_nothingBeneathGetsInput() {
        var beneath = createItem(underneathComponent)
        var window = createWindow({ width: 900, height: 700 })
        window.showFirstRunOverlay()
        verify(waitForRendering(window))
        var overlay = intro(window)
        mouseClick(overlay, 450, 200)
        mouseWheel(overlay, 450, 200, 0, -120)
        mouseClick(overlay, 700, 300)
        compare(beneath.pressed, 0)
        compare(beneath.wheeled, 0)
        compare(overlay.currentPageIndex, 0)
        compare(loader(window).visible, true)
        compare(part(window, "addInput_").activeFocus, false)
    }
}
