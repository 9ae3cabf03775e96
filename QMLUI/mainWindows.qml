import QtQuick 2.10
import QtQuick.Window 2.2
import com.kandrovell.KDTheme 1.0
import "MainWindowFunctions.js" as Shared
import "FileBrowser"
import QtWinExtras 1.0 as Win
import com.kandrovell.DocumentTrace 1.0

// The main window. It opens hidden at the start-up rectangle; the main
// window controller writes itself into applicationHandler and starts the
// container loader, and shows loader and window once the container is in.
// Above the container it hosts the notice of a database that cannot be
// reached, the input-blocking overlay, the in-window note editor and the
// two pickers; beside it the three modal dialogs through
// which the dialog helper asks the user, made on first use or once the
// window has shown its first frame.
Window {
    id: applicationWindow
    objectName: "applicationWindow"

    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property var applicationHandler
    property var messageDialogHandler
    property var messageInputHandler
    property var messageRatingInputHandler
    property var kdGlobalsHandler: __kdGlobalsHandler
    property bool runsOnTinyScreen: isTinyScreen(width, height, pixelScaleFactor)
    // The library's dark flag as the scene controller hands it to the window
    // with each frame style; nothing here draws by it.
    property int uiStyle: 0
    property bool inputMethodVisible: Qt.inputMethod.visible
    property int fontRenderType: KDTheme.uiFeatureRenderStyle
    // The three dialogs, null until made.
    property QtObject messageDialog_: null
    property QtObject textInputDialog_: null
    property QtObject ratingInputDialog_: null

    visible: __showOnStartup
    x: __x
    y: __y
    width: __width
    height: __height
    flags: Qt.Window
    color: dwm.compositionEnabled ? "transparent" : "#252525"
    title: applicationHandler ? applicationHandler.windowTitle() : qsTr("Loading...")

    // Only the desktop platforms keep a full layout on a small window.
    function isTinyScreen(w, h, s) {
        return Shared.isTinyScreen("mainWindows", w, h, s)
    }

    // The picker heights: their full size when the window is high enough.
    function pickerHeight(fullHeight) {
        return height >= 640 * pixelScaleFactor ? fullHeight * pixelScaleFactor : height - 32 * pixelScaleFactor
    }

    function loadMapExtContainer() {
        applicationWindowLoader_.source = "Map/MapExtContainer.qml"
    }

    function moved() {
        Shared.moved("mainWindows")
    }

    function resized() {
        DocumentTrace.write(["mainWindows resized", width, height].join(" "))
        if (QtHandler)
            QtHandler.closeAllPickers()
    }

    function loadCommentInspector() {
        Shared.loadCommentInspector()
    }

    function unloadCommentInspector() {
        Shared.unloadCommentInspector()
    }

    // A loader with a size of its own gives it to its item; each picker keeps
    // its own size, centred in its loader.
    function keepPickerSize(loader) {
        if (!loader.item)
            return
        loader.item.width = Qt.binding(function() { return 320 * pixelScaleFactor })
        loader.item.height = Qt.binding(function() { return pickerHeight(640) })
    }

    function loadFilePicker() {
        Shared.loadPicker(applicationFilePickerLoader_, applicationFilePickerComponent_)
    }

    function unloadFilePicker() {
        Shared.unloadPicker(applicationFilePickerLoader_)
    }

    function loadTemplatePicker() {
        Shared.loadPicker(applicationTemplatePickerLoader_, applicationTemplatePickerComponent_)
    }

    function unloadTemplatePicker() {
        Shared.unloadPicker(applicationTemplatePickerLoader_)
    }

    function makeDialogs() {
        Shared.makeDialogs(applicationWindow, applicationDialogsLoader_, false)
    }

    function makeDialogsAfterFirstFrame() {
        frameSwapped.disconnect(makeDialogsAfterFirstFrame)
        makeDialogs()
    }

    function prepMessageDialog(windowTitle, text, informativeText, detailedText) {
        makeDialogs()
        Shared.prepMessageDialog(windowTitle, text, informativeText, detailedText)
    }

    function showMessageDialogWithButtons(helpButton, cancelButton, okButton) {
        makeDialogs()
        Shared.showDialog("mainWindows", messageDialog_, helpButton, cancelButton, okButton)
    }

    function prepInputDialog(windowTitle, text, informativeText, detailedText, value) {
        makeDialogs()
        Shared.prepInputDialog(windowTitle, text, informativeText, detailedText, value)
    }

    function showInputDialogWithButtons(helpButton, cancelButton, okButton) {
        makeDialogs()
        Shared.showDialog("mainWindows", textInputDialog_, helpButton, cancelButton, okButton)
    }

    function inputGetLastValue() {
        makeDialogs()
        return textInputDialog_.inputValue
    }

    function prepRatingInputDialog(windowTitle, text, informativeTextForLocalReview, informativeTextForAppStoreReview,
                                   replyText, detailedText, reviewText, initialRating) {
        makeDialogs()
        Shared.prepRatingInputDialog(windowTitle, text, informativeTextForLocalReview, informativeTextForAppStoreReview,
                                     replyText, detailedText, reviewText, initialRating)
    }

    function showRatingInputDialogWithButtons(helpButton, cancelButton, okButton) {
        makeDialogs()
        Shared.showDialog("mainWindows", ratingInputDialog_, helpButton, cancelButton, okButton)
    }

    function showRatingInputDialogWithDefaultButtons() {
        makeDialogs()
        DocumentTrace.write("mainWindows showRatingInputDialogWithDefaultButtons")
        ratingInputDialog_.open()
        Shared.centreOnHost(ratingInputDialog_)
    }

    function ratingInputGetLastRatingValue() {
        makeDialogs()
        return ratingInputDialog_.currentRating
    }

    function ratingInputGetLastReviewValue() {
        makeDialogs()
        return ratingInputDialog_.reviewValue
    }

    function ratingInputGetLastReplyValue() {
        makeDialogs()
        return ratingInputDialog_.replyValue
    }

    function ratingInputGetLastRateOnAppStoreValue() {
        makeDialogs()
        return ratingInputDialog_.forkRateOnAppStore
    }

    onXChanged: moved()
    onYChanged: moved()
    onWidthChanged: resized()
    onHeightChanged: resized()

    // The close always goes ahead; the controller's shutdown ends the program.
    onClosing: {
        if (QtHandler)
            QtHandler.closingWindow()
    }

    onInputMethodVisibleChanged: {
        DocumentTrace.write("mainWindows inputMethodVisible " + inputMethodVisible)
        if (kdPlatformOS === "ios")
            DocumentTrace.write("mainWindows keyboard height " + Qt.inputMethod.keyboardRectangle.height)
    }

    Screen.onOrientationChanged: DocumentTrace.write("mainWindows orientation " + Screen.orientation)

    Component.onCompleted: {
        DocumentTrace.write("mainWindows completed " + flags)
        frameSwapped.connect(makeDialogsAfterFirstFrame)
        if (kdGlobalsHandler)
            DocumentTrace.write("mainWindows language " + kdGlobalsHandler.activeLanguage())
    }

    Win.DwmFeatures {
        id: dwm
        topGlassMargin: -1
        leftGlassMargin: -1
        rightGlassMargin: -1
        bottomGlassMargin: -1
    }

    // A database notice takes a strip of its own at the foot, so that it
    // lies over no row of the list, the library or the inspector.
    Loader {
        id: applicationWindowLoader_
        objectName: "applicationWindowLoader_"
        property var kdGlobalsHandler: applicationWindow.kdGlobalsHandler
        anchors.fill: parent
        anchors.bottomMargin: databaseNotice_.visible ? databaseNotice_.height + 2 * databaseNotice_.margin : 0
        focus: true
        visible: false
        asynchronous: true
        onLoaded: {
            if (!applicationWindow.applicationHandler)
                return
            applicationWindow.applicationHandler.finalizeStartup()
            if (kdPlatformOS === "osx")
                applicationWindow.color = __showAsVibrancy ? "transparent" : "white"
        }
    }

    // In the strip below the content, below the overlay and the pickers.
    DatabaseNotice {
        id: databaseNotice_
        anchors.bottom: parent.bottom
        anchors.bottomMargin: margin
        anchors.horizontalCenter: parent.horizontalCenter
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        text: applicationWindow.applicationHandler ? applicationWindow.applicationHandler.databaseNotice : ""
    }

    // Above the task area's add button, which moves up with the content
    // while a database notice shows.
    LongWorkProgress {
        id: longWorkProgress_
        readonly property var work: applicationWindow.applicationHandler && applicationWindow.applicationHandler.longWork
                                    ? applicationWindow.applicationHandler.longWork : null
        anchors.bottom: applicationWindowLoader_.bottom
        anchors.bottomMargin: 88 * applicationWindow.pixelScaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        running: work ? work.running : false
        title: work ? work.title : ""
        done: work ? work.done : 0
        total: work ? work.total : 0
        onCancelClicked: if (work) work.cancel()
    }

    // While long work runs, the window takes the pointer on its line alone.
    Binding {
        target: longWorkProgress_.work ? longWorkProgress_.work : null
        property: "inputArea"
        value: Qt.rect(longWorkProgress_.x, longWorkProgress_.y, longWorkProgress_.width, longWorkProgress_.height)
        when: longWorkProgress_.work !== null
    }

    Rectangle {
        id: inactiveUIOverlay_
        objectName: "inactiveUIOverlay_"
        anchors.fill: parent
        color: KDTheme.uiShadeBackgroundForOverlayColor()
        visible: false

        MouseArea {
            anchors.fill: parent
            propagateComposedEvents: false
            preventStealing: true
            hoverEnabled: true
            onPressed: {
                DocumentTrace.write("mainWindows overlay pressed")
                mouse.accepted = true
            }
            onClicked: {
                DocumentTrace.write("mainWindows overlay clicked")
                mouse.accepted = true
            }
            onWheel: wheel.accepted = true
        }
    }

    Loader {
        id: applicationCommentInspector_
        objectName: "applicationCommentInspector_"
        anchors.top: applicationWindow.contentItem.top
        anchors.topMargin: 32 * applicationWindow.pixelScaleFactor
        anchors.horizontalCenter: applicationWindow.contentItem.horizontalCenter
        width: 0.9 * applicationWindow.width
        height: applicationWindow.height - 64 * applicationWindow.pixelScaleFactor
        visible: false
        onLoaded: {
            item.pixelScaleFactor = applicationWindow.pixelScaleFactor
            item.displayInplace = true
            item.windowTitle = qsTr("Notes")
        }
    }

    Loader {
        id: applicationFilePickerLoader_
        anchors.fill: parent
        visible: false
        onLoaded: applicationWindow.keepPickerSize(this)
        onWidthChanged: applicationWindow.keepPickerSize(this)
        onHeightChanged: applicationWindow.keepPickerSize(this)
    }

    Component {
        id: applicationFilePickerComponent_
        FileBrowser {
            id: applicationFilePicker_
            objectName: "applicationFilePicker_"
            anchors.centerIn: parent
            pixelScaleFactor: applicationWindow.pixelScaleFactor
            _globalFontRenderType: applicationWindow.fontRenderType
            onFileSelected: {
                if (operationMode === "ADDFILEPICKER" && QtHandler)
                    QtHandler._addAttachmentWithPathToItem(file, itemUID)
            }
            onSaveToFolderSelected: {
                if (operationMode === "SAVETOFOLDERPICKER" && QtHandler)
                    QtHandler._saveAttachmentsForSelectionWithPath(folder)
            }
            onRequstBackgroundShadingChanged: inactiveUIOverlay_.visible = requstBackgroundShading
            Component.onCompleted: DocumentTrace.write("mainWindows file picker created")
        }
    }

    Loader {
        id: applicationTemplatePickerLoader_
        anchors.centerIn: applicationWindow.runsOnTinyScreen ? undefined : applicationWindow.contentItem
        anchors.bottom: applicationWindow.runsOnTinyScreen ? applicationWindow.contentItem.bottom : undefined
        anchors.horizontalCenter: applicationWindow.runsOnTinyScreen
                                  ? applicationWindow.contentItem.horizontalCenter : undefined
        width: applicationWindow.runsOnTinyScreen
               ? applicationWindow.width : Math.min(460 * applicationWindow.pixelScaleFactor, applicationWindow.width)
        height: applicationWindow.pickerHeight(576)
        visible: false
        onLoaded: applicationWindow.keepPickerSize(this)
        onWidthChanged: applicationWindow.keepPickerSize(this)
        onHeightChanged: applicationWindow.keepPickerSize(this)
    }

    Component {
        id: applicationTemplatePickerComponent_
        TemplateBrowser {
            id: applicationTemplatePicker_
            objectName: "applicationTemplatePicker_"
            anchors.centerIn: parent
            pixelScaleFactor: applicationWindow.pixelScaleFactor
            onCancel: hide()
            // The picker is hidden before the import is asked for.
            onCreateFromUDFTemplate: {
                DocumentTrace.write("mainWindows create from template file " + file)
                hide()
                if (QtHandler)
                    QtHandler.importProjectFromTemplateFileRequested(file)
            }
            onCreateFromIncludedTemplate: {
                DocumentTrace.write("mainWindows create from included template " + templateName)
                hide()
                if (QtHandler)
                    QtHandler.importProjectFromIncludedTemplateRequested(templateName)
            }
            onRequstBackgroundShadingChanged: inactiveUIOverlay_.visible = requstBackgroundShading
            Component.onCompleted: DocumentTrace.write("mainWindows template picker created")
        }
    }

    // The dialogs' own document is compiled only when they are made.
    Loader {
        id: applicationDialogsLoader_
    }

    function isWideForDialog(dialogScale) {
        DocumentTrace.write(["mainWindows wideDisplaySize", width, dialogScale].join(" "))
        return width > 460 * dialogScale
    }
}
