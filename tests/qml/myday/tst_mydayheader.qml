import QtQuick 2.10
import QtTest 1.2
import "qrc:/myday/QMLUI/MyDay"
import ".."

// The My Day window's background and title row on its own document with
// the real My Day handler: the pinstripes' pixels at scale 1 and 2, the sky
// picture only off the desktop platforms, the four-square icon's geometry,
// the close icon's source and where the close button shows and closes.
DocumentTestCase {
    id: testCase
    name: "MyDayHeader"
    width: 1400
    height: 900

    Component {
        id: windowComponent
        KDMyDayOverlay {
            width: 640 * pixelScaleFactor
            height: 460 * pixelScaleFactor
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

    // The alpha of the canvas's own pixel, before the item's opacity.
    function alphaAt(canvas, x, y) {
        return canvas.getContext("2d").getImageData(x, y, 1, 1).data[3]
    }

    function test_pinstripesLieTheirSpacingApart_data() {
        return [{ tag: "scale 1", s: 1, spacing: 16 }, { tag: "scale 2", s: 2, spacing: 32 }]
    }

    // A pixel whose centre lies on a line x + y = k * spacing is drawn; one
    // halfway between two lines is clear, right to the far corner.
    function test_pinstripesLieTheirSpacingApart(data) {
        var window = createWindow({ pixelScaleFactor: data.s })
        var canvas = part(window, "pinstripeCanvas")
        compare(canvas.visible, true)
        compare(canvas.opacity, 0.04)
        compare(canvas.stripeSpacing, data.spacing)
        tryVerify(function() { return alphaAt(canvas, data.spacing - 1, 0) > 0 })
        var rows = [0, 37, canvas.height - 1]
        for (var r = 0; r < rows.length; ++r) {
            var y = rows[r]
            for (var k = Math.ceil((y + 1) / data.spacing); k * data.spacing - y - 1 < canvas.width; ++k) {
                var x = k * data.spacing - y - 1
                verify(alphaAt(canvas, x, y) > 0, "no stripe at " + x + "," + y)
                var between = x + data.spacing / 2
                if (between < canvas.width)
                    compare(alphaAt(canvas, between, y), 0, "between the stripes at " + between + "," + y)
            }
        }
    }

    function test_showingRepaintsThePinstripes() {
        var window = createWindow()
        var canvas = part(window, "pinstripeCanvas")
        var painted = 0
        canvas.paint.connect(function() { ++painted })
        window.showAsOverlay("TODAY")
        tryVerify(function() { return painted === 1 })
    }

    function test_backgroundByPlatform_data() {
        return [
            { tag: "windows by day", os: "windows", day: true, picture: "", stripes: true },
            { tag: "osx by night", os: "osx", day: false, picture: "", stripes: true },
            { tag: "ios by day", os: "ios", day: true, picture: "qrc:///myday/QMLUI/MyDay/pics/daysky001@2x.jpg",
              stripes: false },
            { tag: "android by night", os: "android", day: false,
              picture: "qrc:///myday/QMLUI/MyDay/pics/nightsky004@2x.jpg", stripes: false }
        ]
    }

    function test_backgroundByPlatform(data) {
        qmlTestHarness.usePlatform(data.os)
        var window = createWindow()
        part(window, "qotdPanel_")._dayTimePeriode = data.day
        var picture = part(window, "contentAreaBackgroundImage")
        compare(window.backgroundImage, data.picture)
        compare(picture.visible, data.picture !== "")
        compare(part(window, "pinstripeCanvas").visible, data.stripes)
        if (data.picture !== "") {
            tryCompare(picture, "status", Image.Ready)
            compare(picture.fillMode, Image.PreserveAspectCrop)
            compare(picture.opacity, 0.5)
        }
    }

    function test_theIconIsFourOutlinedSquares_data() {
        return [{ tag: "scale 1", s: 1, size: 20, square: 8, edge: 1 },
                { tag: "scale 2", s: 2, size: 40, square: 16, edge: 2 }]
    }

    function test_theIconIsFourOutlinedSquares(data) {
        var window = createWindow({ pixelScaleFactor: data.s })
        var icon = part(window, "welcomeLabelIcon_")
        compare(icon.width, data.size)
        var far = data.size - data.edge - data.square
        var corners = [[data.edge, data.edge], [far, data.edge], [data.edge, far], [far, far]]
        for (var i = 0; i < 4; ++i) {
            var square = part(icon, "iconSquare" + i + "_")
            compare([square.x, square.y, square.width, square.height], corners[i].concat([data.square, data.square]))
            compare(square.border.width, data.edge)
        }
        compare(part(window, "titleLabel_").text, "Daily Briefing")
    }

    function test_closeIconSource_data() {
        return [
            { tag: "white at 1", white: true, s: 1, source: "qrc:/IconSetScreenLight/Regular/png/kdClose18px.png" },
            { tag: "white at 1.5", white: true, s: 1.5,
              source: "qrc:/IconSetScreenLight/Regular/png/kdClose18px@2x.png" },
            { tag: "dark at 1", white: false, s: 1, source: "qrc:/IconSetScreenDark/Regular/png/kdClose18px.png" },
            { tag: "dark at 1.5", white: false, s: 1.5,
              source: "qrc:/IconSetScreenDark/Regular/png/kdClose18px@2x.png" }
        ]
    }

    function test_closeIconSource(data) {
        var window = createWindow({ pixelScaleFactor: data.s, _markerIsWhite: data.white })
        var image = part(window, "closeImage_")
        compare(String(image.source), data.source)
        tryCompare(image, "status", Image.Ready)
        compare(image.width, 18 * data.s)
    }

    function test_closeButtonShowsOnTouchPlatformsOnly_data() {
        return [
            { tag: "windows", os: "windows", loading: false, shown: false },
            { tag: "ios", os: "ios", loading: false, shown: true },
            { tag: "android while loading", os: "android", loading: true, shown: false },
            { tag: "ios while loading", os: "ios", loading: true, shown: false }
        ]
    }

    function test_closeButtonShowsOnTouchPlatformsOnly(data) {
        qmlTestHarness.usePlatform(data.os)
        var window = createWindow({ showLoadAnimation: data.loading })
        window.showAsOverlay("TODAY")
        var button = part(window, "closeButton_")
        compare(button.visible, data.shown)
        if (!data.shown)
            return
        compare(part(button, "closeImage_").width, 28)
        mouseClick(part(button, "close_ma_"))
        compare(window.visible, false)
    }
}
