import QtQuick 2.10

// The frame both cloud pop-overs share: the title bar with its back arrow
// and title, the page area that takes the picker's pages, and the red alert
// banner over the pages' lower part; a notice of success takes the banner's
// place in the normal text colour. The account picker's banner spans the
// frame and wraps; the sharing picker's is one line that grows leftwards
// from the right edge and stands higher. Texts from outside are shown as
// typed, never as markup.
Rectangle {
    id: pickerCloudFrame

    property real pixelScaleFactor: 1
    property string hidpi: ""
    property int fontRenderType: Text.NativeRendering
    property bool backEnabled: false
    property string title: ""
    property font headerFont
    property color headerColor: "black"
    property font messageFont
    property bool oneLineBanner: false
    // The banner shows a notice of success, not an alert: the normal text
    // on the pop-over's own face, which covers what the pages hold there.
    property bool bannerIsNotice: false
    property color noticeColor: "black"
    property color noticeFill: "white"

    default property alias pages: contentArea_.data
    readonly property alias contentArea_: contentArea_
    readonly property alias inputAlertRect: inputAlertRect

    signal backPressed()

    anchors.fill: parent
    anchors.margins: 2 * pixelScaleFactor
    color: "transparent"

    Rectangle {
        id: selectionRect
        anchors.fill: parent
        anchors.topMargin: 1 * pickerCloudFrame.pixelScaleFactor
        color: "transparent"

        Rectangle {
            id: titleBarRect
            objectName: "titleBarRect"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.leftMargin: 1 * pickerCloudFrame.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 2 * pickerCloudFrame.pixelScaleFactor
            height: 32 * pickerCloudFrame.pixelScaleFactor
            color: "transparent"

            Item {
                objectName: "titleBackArrow_"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 32 * pickerCloudFrame.pixelScaleFactor
                visible: pickerCloudFrame.backEnabled

                Image {
                    anchors.centerIn: parent
                    width: 20 * pickerCloudFrame.pixelScaleFactor
                    height: width
                    source: "qrc:/Elements/png/LeftArrow20px" + pickerCloudFrame.hidpi + ".png"
                }
            }

            // An e-mail address is the user's text: never markup.
            Text {
                objectName: "titleText_"
                anchors.fill: parent
                anchors.leftMargin: 32 * pickerCloudFrame.pixelScaleFactor
                anchors.rightMargin: 32 * pickerCloudFrame.pixelScaleFactor
                text: pickerCloudFrame.title
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font: pickerCloudFrame.headerFont
                color: pickerCloudFrame.headerColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                renderType: pickerCloudFrame.fontRenderType
            }

            MouseArea {
                objectName: "titleBackArea_"
                anchors.fill: parent
                visible: pickerCloudFrame.backEnabled
                onClicked: pickerCloudFrame.backPressed()
            }
        }

        Item {
            id: contentArea_
            objectName: "contentArea_"
            anchors.fill: parent
            anchors.topMargin: 32 * pickerCloudFrame.pixelScaleFactor
            anchors.leftMargin: 10 * pickerCloudFrame.pixelScaleFactor
            anchors.rightMargin: 10 * pickerCloudFrame.pixelScaleFactor
            anchors.bottomMargin: 10 * pickerCloudFrame.pixelScaleFactor
        }

        Rectangle {
            id: inputAlertRect
            objectName: "inputAlertRect"

            property alias text: inputAlertRectText.text

            anchors.bottom: parent.bottom
            // The account picker's stands above its pages' bottom button
            // (LOG IN, REGISTER): the page area's margin, the button's and
            // its height, and a gap.
            anchors.bottomMargin: (pickerCloudFrame.oneLineBanner ? 130 : 10 + 4 + 42 + 4) * pickerCloudFrame.pixelScaleFactor
            anchors.left: pickerCloudFrame.oneLineBanner ? undefined : parent.left
            anchors.leftMargin: 9 * pickerCloudFrame.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 9 * pickerCloudFrame.pixelScaleFactor
            width: inputAlertRectText.paintedWidth + 10 * pickerCloudFrame.pixelScaleFactor
            height: 20 * pickerCloudFrame.pixelScaleFactor
            color: pickerCloudFrame.bannerIsNotice ? pickerCloudFrame.noticeFill : "#B12B2E"
            border.width: pickerCloudFrame.bannerIsNotice ? 0 : 1
            border.color: "white"
            visible: false

            Text {
                id: inputAlertRectText
                objectName: "inputAlertRectText"
                anchors.fill: parent
                text: ""
                textFormat: Text.PlainText
                color: pickerCloudFrame.bannerIsNotice ? pickerCloudFrame.noticeColor : "white"
                font: pickerCloudFrame.messageFont
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: pickerCloudFrame.oneLineBanner ? Text.NoWrap : Text.WordWrap
                clip: true
                renderType: pickerCloudFrame.fontRenderType
            }
        }
    }
}
