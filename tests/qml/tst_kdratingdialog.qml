import QtQuick 2.10
import QtTest 1.2

// The rating dialog in the desktop main window: the stars follow the
// pointer and a click chooses; the controller's answer for the chosen
// rating switches to the store mode at once; without a controller the
// dialog stays local; a second showing keeps the rating and the review.
DocumentTestCase {
    id: testCase
    name: "RatingDialog"

    readonly property color plain: "#c3c3c7"
    readonly property color hover: "#919195"
    readonly property color active: "#4d9adf"

    function init() {
        resetHarness()
        QtHandler.setRatingForkOnAppStore(false)
        QtHandler.setRatingForkOnAppStoreFor([])
        QtHandler.setRatingLinkAppStore(false)
    }

    function createWindow() {
        var component = Qt.createComponent("qrc:/QMLUI/mainWindows.qml")
        compare(component.status, Component.Ready, component.errorString())
        var window = createTemporaryObject(component, null, { width: 800, height: 600 })
        window.visible = true
        verify(waitForRendering(window.contentItem))
        return window
    }

    // Prepared and shown as the rating prompt asks, with five stars.
    function show(window) {
        window.prepRatingInputDialog("Rate 4.9", "Rate 4.9", "Review (Optional)", "", "Email for Reply (Optional)", "",
                                     "Please rate in the store.", 5)
        window.showRatingInputDialogWithDefaultButtons()
        var dialog = part(window, "ratingInputDialog_")
        verify(waitForRendering(dialog.contentItem))
        return dialog
    }

    function cell(dialog, star) {
        return part(dialog.contentItem, "ratingStarCell" + star)
    }

    function starColours(dialog) {
        var colours = []
        for (var star = 1; star <= 5; ++star)
            colours.push(part(dialog.contentItem, "ratingStar" + star).color)
        return colours
    }

    function compareStars(dialog, expected, message) {
        var shown = starColours(dialog)
        for (var i = 0; i < 5; ++i)
            compareColor(shown[i], expected[i], message + ", star " + (i + 1))
    }

    function test_starsFollowThePointerAndTheClick() {
        var window = createWindow()
        var dialog = show(window)
        compareStars(dialog, [active, active, active, active, active], "five chosen")

        mouseMove(cell(dialog, 3), 10, 10)
        compareStars(dialog, [hover, hover, hover, plain, plain], "pointer on star 3")

        var row = part(dialog.contentItem, "dialogRatingInput")
        mouseMove(row, 2, 2)
        compareStars(dialog, [active, active, active, active, active], "pointer left the stars")

        mouseMove(cell(dialog, 2), 10, 10)
        mouseClick(cell(dialog, 2), 10, 10)
        compareStars(dialog, [active, active, plain, plain, plain], "star 2 clicked, the pointer still on it")
        compare(window.ratingInputGetLastRatingValue(), 2)
        compare(dialog.forkRateOnAppStore, false)
        dialog.close()
    }

    function test_aRatingForTheStoreSwitchesAtOnce() {
        QtHandler.setRatingForkOnAppStoreFor([3])
        var window = createWindow()
        var dialog = show(window)
        var content = dialog.contentItem
        compare(dialog.forkRateOnAppStore, false)
        compare(part(content, "dialogReviewInput").visible, true)

        mouseClick(cell(dialog, 3), 10, 10)

        compare(dialog.currentRating, 3)
        compare(dialog.forkRateOnAppStore, true)
        for (var name of ["flickableFrame", "dialogReviewInput", "dialogReplyLabel", "dialogReplyInput"])
            compare(part(content, name).visible, false, name)
        var store = part(content, "dialogReviewText")
        compare(store.visible, true)
        compare(store.text, "Please rate in the store.")
        // With no store information text the store text follows the stars.
        var stars = part(content, "dialogRatingInput")
        fuzzyCompare(store.mapToItem(stars, 0, 0).y, stars.height + 4, 0.5)
        compare(part(content, "confirmButton").text, "Rate on AppStore")
        compare(part(content, "infoButton").visible, false)
        // Frozen: another star changes nothing.
        mouseClick(cell(dialog, 1), 10, 10)
        compare(dialog.currentRating, 3)

        mouseClick(part(content, "confirmButton"))
        compare(window.ratingInputGetLastRateOnAppStoreValue(), true)
    }

    function test_aStoreLinkGivesTheInfoButton() {
        QtHandler.setRatingLinkAppStore(true)
        var window = createWindow()
        var dialog = show(window)
        compare(part(dialog.contentItem, "infoButton").text, "AppStore")
        compare(part(dialog.contentItem, "infoButtonSpacer").visible, true)
        dialog.close()
    }

    function test_withoutControllerTheDialogStaysLocal() {
        qmlTestHarness.publishQtHandler(false)
        var window = createWindow()
        var dialog = show(window)
        mouseClick(cell(dialog, 3), 10, 10)
        compare([dialog.currentRating, dialog.forkRateOnAppStore, dialog.linkAppStore], [3, false, false])
        compare(part(dialog.contentItem, "confirmButton").text, "Rate")
        compare(part(dialog.contentItem, "infoButton").visible, false)
        dialog.close()
    }

    function test_aSecondShowingKeepsRatingAndReview() {
        var window = createWindow()
        var dialog = show(window)
        mouseClick(cell(dialog, 3), 10, 10)
        dialog.reviewValue = "Good enough"
        dialog.replyValue = "me@example.org"
        mouseClick(part(dialog.contentItem, "confirmButton"))
        compare(dialog.visible, false)

        show(window)

        compare(window.ratingInputGetLastRatingValue(), 3)
        compare(window.ratingInputGetLastReviewValue(), "Good enough")
        compare(window.ratingInputGetLastReplyValue(), "")
        compare(part(dialog.contentItem, "dialogReviewInput").activeFocus, true)
        dialog.close()
    }

    // A review longer than its frame scrolls inside it.
    function test_aLongReviewScrolls() {
        var window = createWindow()
        var dialog = show(window)
        dialog.reviewValue = "A line of the review.\n".repeat(40)
        var flick = part(dialog.contentItem, "flickable")
        verify(flick.contentHeight > flick.height)
        var bar = part(dialog.contentItem, "verticalScrollbar_")
        compare([bar.visible, bar.interactive], [true, true])
        dialog.close()
    }
}
