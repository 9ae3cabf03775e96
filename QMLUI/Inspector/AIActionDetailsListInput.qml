import QtQuick 2.10

// A multi-line text field of an action-detail form, drawn as a sheet of
// note paper with a grey title line. A press on the sheet reports the field
// and moves the focus into the text; the host decides what the text is
// stored as.
Item {
    id: maincomponent
    objectName: "ListInput"

    property string itemComment: ""
    property string itemPlaceholder: ""
    property alias text: commentField.text
    property bool isEditable: true
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property color tabPanelMarkerColor: "#d9d9d9"
    property Gradient tabPanelBackgroundGradient: Gradient {
        GradientStop { position: 0.0; color: "white" }
        GradientStop { position: 0.5; color: "#dddddd" }
        GradientStop { position: 1.0; color: "white" }
    }

    signal updated(string newComment)
    signal itemClicked()

    function activateFocus() {
        commentField.focus = true
        commentField.forceActiveFocus()
    }

    function pressedSlice() {
        itemClicked()
        commentField.focus = true
    }

    function pressedText() {
        pressedSlice()
        commentField.forceActiveFocus()
    }

    onItemCommentChanged: commentField.text = itemComment

    Rectangle {
        id: detailsPanel
        objectName: "detailsPanel"
        anchors.fill: parent
        color: "transparent"

        Image {
            id: backgroundImageTop
            objectName: "backgroundImageTop"
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/DialogAndEditorIcons/png/NoteBackgroundTopSlice001.png"

            Text {
                id: backgroundTitlePlaceholder
                objectName: "backgroundTitlePlaceholder"
                anchors.top: parent.top
                anchors.topMargin: 3
                anchors.horizontalCenter: parent.horizontalCenter
                text: maincomponent.itemPlaceholder
                textFormat: Text.PlainText
                font.family: "Open Sans"
                font.pixelSize: 12
                font.bold: false
                color: "#aaaaaa"
            }
            MouseArea {
                objectName: "topSlicePressArea"
                anchors.fill: parent
                onPressed: maincomponent.pressedSlice()
            }
        }

        Image {
            id: backgroundImageMiddle
            objectName: "backgroundImageMiddle"
            anchors.top: backgroundImageTop.bottom
            anchors.bottom: backgroundImageBottom.top
            anchors.horizontalCenter: parent.horizontalCenter
            fillMode: Image.TileVertically
            source: "qrc:/DialogAndEditorIcons/png/NoteBackgroundMiddleSlice001.png"

            Flickable {
                id: flickArea
                objectName: "flickArea"
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                contentWidth: commentField.width
                contentHeight: commentField.height
                flickableDirection: Flickable.VerticalFlick
                clip: true

                TextEdit {
                    id: commentField
                    objectName: "commentField"
                    width: flickArea.width - 18
                    font.pixelSize: 12
                    wrapMode: TextEdit.Wrap
                    selectByMouse: true
                    selectionColor: "lightblue"
                    smooth: true
                    enabled: maincomponent.isEditable
                    activeFocusOnPress: true

                    onTextChanged: {
                        maincomponent.updated(text)
                        maincomponent.isModified = true
                        scroller1.updateSizing()
                    }
                    // The cursor stays in view: the text scrolls by the overflow.
                    onCursorRectangleChanged: {
                        var top = cursorRectangle.y
                        var bottom = top + cursorRectangle.height
                        if (bottom > flickArea.contentY + flickArea.height)
                            flickArea.contentY = bottom - flickArea.height
                        else if (top < flickArea.contentY)
                            flickArea.contentY = top
                    }

                    MouseArea {
                        objectName: "textPressArea"
                        anchors.fill: parent
                        visible: !commentField.focus
                        onPressed: maincomponent.pressedText()
                    }
                }
            }

            MouseArea {
                objectName: "emptyPressArea"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.top: parent.top
                anchors.topMargin: commentField.height
                visible: !commentField.focus
                onPressed: maincomponent.pressedText()
            }
        }

        KDTextScrollBar {
            id: scroller1
            objectName: "scroller1"
            scrollArea: flickArea
            width: 12
            anchors.right: backgroundImageMiddle.right
            anchors.rightMargin: 6
            anchors.top: backgroundImageMiddle.top
            anchors.bottom: backgroundImageMiddle.bottom
            visible: commentField.paintedHeight > flickArea.height
        }

        Image {
            id: backgroundImageBottom
            objectName: "backgroundImageBottom"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/DialogAndEditorIcons/png/NoteBackgroundBottomSlice001.png"

            MouseArea {
                objectName: "bottomSlicePressArea"
                anchors.fill: parent
                onPressed: maincomponent.pressedSlice()
            }
        }
    }
}
