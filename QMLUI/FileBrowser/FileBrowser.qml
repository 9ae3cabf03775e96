import QtQuick 2.10
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// Walks the local file system one folder at a time inside the main window,
// to choose a file for a task ("ADDFILEPICKER") or the folder the
// selection's attachments are saved into ("SAVETOFOLDERPICKER"). Files and
// folders are handed on as fully escaped "file:" addresses of where they
// really are (links resolved), so a "#", "?" or "%" in a name stays part of
// it. Each opening starts afresh in the folder of the last chosen file, or
// in the user's home folder.
Rectangle {
    id: fileBrowser

    property real pixelScaleFactor: 1
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property string operationMode: "UNKNOWN"
    // The task a chosen file is for; the host reads it.
    property string itemUID: ""
    property string folder: ""
    property bool darkTheme: true
    property bool requstBackgroundShading: false
    readonly property bool shown: loader.item !== null
    property color titlebarBackgroundColor: !darkTheme ? "#0068d8" : kdPlatformOS === "windows" ? "white" : "#ededed"
    property color backgroundColor: darkTheme ? "white" : "#ededed"
    property color labelColor: darkTheme ? "#444444" : "white"
    property string backButtonPicture: "qrc:/Elements/png/RibbonBackstageBackArrow2" + (darkTheme ? "Dark" : "White")
                                       + hidpi + ".png"
    property string folderPicture: "qrc:/Elements/png/project" + hidpi + ".png"
    property int itemHeight: 48 * pixelScaleFactor
    property int scaledMargin: 4 * pixelScaleFactor
    property int fontSize: 17 * pixelScaleFactor
    property int buttonBarHeight: 56 * pixelScaleFactor
    property int buttonHeight: 48 * pixelScaleFactor
    property font templateLabelFont: KDTheme.selectionListFontForDialog()
    property int _globalFontRenderType: Text.NativeRendering
    property int _statusBarTopInset: 0
    property int navigationBarBottomInset: 0
    // Declared for the hosts; the layout does not use them.
    property int itemWidth: 256 * pixelScaleFactor
    property int labelLineHeight: 48 * pixelScaleFactor
    property int navigationBarRightInset: 0
    // The path of the folder the content opens in.
    property string startFolder_: ""

    signal fileSelected(string file)
    signal saveToFolderSelected(string folder)

    color: "transparent"
    z: 4

    onNavigationBarBottomInsetChanged: DocumentTrace.write("FileBrowser onNavigationBarBottomInsetChanged "
                                                           + navigationBarBottomInset)

    // A remembered folder that is gone opens the home folder as an empty
    // one does.
    function show() {
        loader.sourceComponent = undefined
        var start = kdGlobalsHandler.localFilePath(folder)
        startFolder_ = start !== "" ? start : kdGlobalsHandler.localFilePath(kdGlobalsHandler.homeFolderUrl())
        loader.sourceComponent = fileBrowserComponent
        requstBackgroundShading = true
        loader.item.view.forceActiveFocus()
    }

    // An empty file, or any file outside "ADDFILEPICKER", closes the browser
    // without a choice.
    function selectFile(file) {
        if (file !== "" && operationMode === "ADDFILEPICKER") {
            folder = kdGlobalsHandler.localFileUrl(loader.item.currentPath)
            fileSelected(file)
        }
        close_()
    }

    function saveToFolder(folder) {
        if (operationMode !== "SAVETOFOLDERPICKER")
            return
        close_()
        saveToFolderSelected(folder)
    }

    function close_() {
        requstBackgroundShading = false
        loader.sourceComponent = undefined
    }

    Loader {
        id: loader
        objectName: "fileBrowserLoader"
        anchors.fill: parent
        anchors.topMargin: fileBrowser._statusBarTopInset
    }

    Component {
        id: fileBrowserComponent

        Rectangle {
            id: root
            objectName: "fileBrowserContent"

            property bool showFocusHighlight: false
            property var folders: folders1
            property var view: view1
            property color textColor: fileBrowser.labelColor
            // Where the user is, links resolved; the title shows it.
            property string currentPath: fileBrowser.startFolder_

            color: fileBrowser.backgroundColor
            clip: true

            // The other list takes the folder (a canonical path) and slides
            // in from the right.
            function down(path) {
                swapLists("exitLeft", root.width)
                openFolder(path)
            }

            // The parent of where the user really is; nothing at the top. A
            // folder removed meanwhile has no real parent: its path's parent
            // is taken.
            function up() {
                var target = kdGlobalsHandler.localFilePath(currentPath + "/..")
                if (target === "")
                    target = kdGlobalsHandler.localFilePath(currentPath.slice(0, currentPath.lastIndexOf("/")) || "/")
                if (target === "" || target === currentPath)
                    return
                swapLists("exitRight", -root.width)
                openFolder(target)
            }

            function openFolder(path) {
                currentPath = path
                folders.openFolder(path)
            }

            function swapLists(oldListState, newListX) {
                var old = view
                view = old === view1 ? view2 : view1
                folders = old === view1 ? folders2 : folders1
                old.state = oldListState
                view.x = newListX
                view.state = "current"
                view.forceActiveFocus()
            }

            function keyPressed(key) {
                if (key === Qt.Key_Up || key === Qt.Key_Down || key === Qt.Key_Left || key === Qt.Key_Right)
                    showFocusHighlight = true
            }

            // The keys the lists leave. The keypad's Enter does nothing.
            Keys.onPressed: {
                keyPressed(event.key)
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Select || event.key === Qt.Key_Right) {
                    event.accepted = true
                    if (view.currentItem)
                        view.currentItem.launch()
                } else if (event.key === Qt.Key_Left) {
                    up()
                }
            }

            SystemPalette { id: palette }

            Gradient {
                id: highlightGradient_
                GradientStop { position: 0; color: palette.highlight }
                GradientStop { position: 1; color: Qt.lighter(palette.highlight) }
            }

            // A row binds the few values it shows; it is made for the view only.
            Component {
                id: fileRow

                Item {
                    id: wrapper

                    // Opens a folder or chooses a file, as the entry really is
                    // now. A file that has just gone goes out by its path, so
                    // that its refusal says why.
                    function launch() {
                        if (fileIsDir) {
                            var path = kdGlobalsHandler.localFilePath(filePath)
                            if (path !== "")
                                root.down(path)
                            return
                        }
                        var url = kdGlobalsHandler.localFileUrl(filePath)
                        fileBrowser.selectFile(url !== "" ? url : filePath)
                    }

                    width: root.width
                    height: fileBrowser.itemHeight

                    Rectangle {
                        objectName: "highlight"
                        anchors.fill: parent
                        visible: mouseRegion.pressed
                        gradient: highlightGradient_
                    }

                    Image {
                        objectName: "folderPicture"
                        x: fileBrowser.scaledMargin
                        y: x
                        width: wrapper.height - 2 * x
                        height: width
                        fillMode: Image.PreserveAspectFit
                        visible: fileIsDir
                        source: fileIsDir ? fileBrowser.folderPicture : ""
                    }

                    Text {
                        objectName: "nameText"
                        x: wrapper.height + fileBrowser.scaledMargin
                        width: wrapper.width - x
                        height: wrapper.height
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        // Names come with files from sync, mail and archives.
                        textFormat: Text.PlainText
                        renderType: fileBrowser._globalFontRenderType
                        font: fileBrowser.templateLabelFont
                        color: mouseRegion.pressed || (wrapper.ListView.isCurrentItem && root.showFocusHighlight)
                               ? palette.highlightedText : root.textColor
                        text: fileName
                    }

                    MouseArea {
                        id: mouseRegion
                        objectName: "mouseRegion"
                        anchors.fill: parent
                        onPressed: {
                            root.showFocusHighlight = false
                            wrapper.ListView.view.currentIndex = index
                        }
                        // The list sliding away takes no clicks.
                        onClicked: {
                            if (wrapper.ListView.view.model === root.folders)
                                wrapper.launch()
                        }
                    }
                }
            }

            FileBrowserFolders {
                id: folders1
                startPath: fileBrowser.startFolder_
            }

            // Lists nothing until the lists swap and it is given a folder,
            // so a large folder is read once at opening.
            FileBrowserFolders {
                id: folders2
            }

            FileBrowserList {
                id: view1
                objectName: "view1"
                y: fileBrowser.itemHeight
                width: root.width
                height: root.height - y - buttonBar.height
                content: root
                highlightGradient: highlightGradient_
                showsHighlight: root.showFocusHighlight
                delegate: fileRow
                model: folders1
                state: "current"
                focus: true
                states: [
                    State { name: "current"; PropertyChanges { target: view1; x: 0 } },
                    State { name: "exitLeft"; PropertyChanges { target: view1; x: -root.width } },
                    State { name: "exitRight"; PropertyChanges { target: view1; x: root.width } }
                ]
            }

            FileBrowserList {
                id: view2
                objectName: "view2"
                y: fileBrowser.itemHeight
                width: root.width
                height: root.height - y - buttonBar.height
                content: root
                highlightGradient: highlightGradient_
                showsHighlight: root.showFocusHighlight
                delegate: fileRow
                model: folders2
                x: root.width
                states: [
                    State { name: "current"; PropertyChanges { target: view2; x: 0 } },
                    State { name: "exitLeft"; PropertyChanges { target: view2; x: -root.width } },
                    State { name: "exitRight"; PropertyChanges { target: view2; x: root.width } }
                ]
            }

            Rectangle {
                id: buttonBar
                objectName: "buttonBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: fileBrowser.buttonBarHeight + fileBrowser.navigationBarBottomInset
                color: fileBrowser.titlebarBackgroundColor

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: 1
                    color: "#353535"
                }

                Item {
                    objectName: "buttonRow"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: fileBrowser.buttonBarHeight

                    FileBrowserButton {
                        id: saveToButton
                        objectName: "saveToButton"
                        anchors.left: parent.left
                        anchors.leftMargin: 4 * fileBrowser.pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        height: fileBrowser.buttonHeight
                        pixelScaleFactor: fileBrowser.pixelScaleFactor
                        visible: fileBrowser.operationMode === "SAVETOFOLDERPICKER"
                        text: qsTr("Save To")
                        // A folder gone meanwhile goes out by its path, for
                        // the controller to report.
                        onClicked: {
                            var url = kdGlobalsHandler.localFileUrl(root.currentPath)
                            fileBrowser.saveToFolder(url !== "" ? url : root.currentPath)
                        }
                    }

                    FileBrowserButton {
                        id: cancelButton
                        objectName: "cancelButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 4 * fileBrowser.pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        height: fileBrowser.buttonHeight
                        pixelScaleFactor: fileBrowser.pixelScaleFactor
                        text: qsTr("Cancel")
                        onClicked: fileBrowser.selectFile("")
                    }
                }

                Rectangle {
                    objectName: "navigationBarStrip"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: fileBrowser.navigationBarBottomInset
                    visible: fileBrowser.navigationBarBottomInset > 0
                    color: "black"
                }
            }

            Rectangle {
                id: titleBar
                objectName: "titleBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: fileBrowser.itemHeight
                color: fileBrowser.titlebarBackgroundColor

                Rectangle {
                    id: upButton
                    objectName: "upButton"
                    anchors.left: parent.left
                    anchors.leftMargin: fileBrowser.scaledMargin
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.height
                    height: parent.height
                    color: upRegion.pressed ? palette.highlight : "transparent"

                    Image {
                        id: buttonIcon
                        objectName: "buttonIcon"
                        anchors.centerIn: parent
                        width: 21 * fileBrowser.pixelScaleFactor
                        height: 15 * fileBrowser.pixelScaleFactor
                        source: fileBrowser.backButtonPicture
                    }

                    MouseArea {
                        id: upRegion
                        objectName: "upRegion"
                        anchors.fill: parent
                        onClicked: root.up()
                    }
                }

                // The end of the path stays in view.
                Text {
                    objectName: "folderText"
                    anchors.left: upButton.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideLeft
                    textFormat: Text.PlainText
                    renderType: fileBrowser._globalFontRenderType
                    font.pixelSize: fileBrowser.fontSize
                    color: fileBrowser.labelColor
                    text: root.currentPath
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: titleBar.bottom
                height: 1
                color: "#353535"
            }
        }
    }
}
