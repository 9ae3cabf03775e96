import QtQuick 2.10

// A button of the deck: a transparent face, with a picture of the
// deck's button size where it has one, whose mouse area (named by
// areaName) makes it grow while pressed; an accessible button whose
// press does what its click does.
Rectangle {
    id: deckButton

    // The deck whose button size the picture takes.
    property Item deck: null

    property alias areaName: deckButtonArea.objectName
    property alias image: deckButtonImage
    property alias source: deckButtonImage.source
    signal clicked()
    color: "transparent"
    scale: deckButtonArea.pressed ? 1.2 : 1.0
    Accessible.role: Accessible.Button
    Accessible.onPressAction: clicked()

    Image {
        id: deckButtonImage
        objectName: deckButton.objectName + "image_"
        anchors.centerIn: parent
        width: deckButton.deck.imageSizeForButton
        height: width
        visible: source != ""
    }

    MouseArea {
        id: deckButtonArea
        anchors.fill: parent
        onClicked: deckButton.clicked()
    }
}
