import QtQuick 2.10
import "../.."

// The list's header: the tab's title over a rounded search frame. Its
// visible part is as tall as what is left of it inside the list, so the
// frame shrinks away as the list scrolls up. The text reaches the library
// only as the argument of the controller's reload.
Item {
    id: rootScrollViewDynamicHeader_
    objectName: "rootScrollViewDynamicHeader_"

    // The deck whose tab, sizes and fonts the header shows.
    property Item deck: null

    property alias text: rootScrollViewDynamicHeaderSearchField_.text
    height: deck.collapsibleAreaHeight

    function clearSearch() { rootScrollViewDynamicHeaderSearchField_.clearSearch() }
    function activateSearch() { rootScrollViewDynamicHeaderSearchField_.activateSearch() }
    function clearFocus() { rootScrollViewDynamicHeaderSearchField_.clearFocus() }

    Item {
        objectName: "rootScrollViewDynamicHeaderArea_"
        anchors.bottom: parent.bottom
        width: parent.width
        height: deck.collapsibleAreaHeight - deck.collapsibleAreaAdjust

        Text {
            objectName: "rootScrollViewDynamicHeaderLabel_"
            anchors.bottom: rootScrollViewDynamicHeaderSearchFrame_.top
            anchors.bottomMargin: deck._collapsibleAreaFieldLabelBottomInset
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: deck._collapsibleAreaFieldLRInset
            anchors.rightMargin: deck._collapsibleAreaFieldLRInset
            visible: parent.height > 10
            text: deck.tabTitle(deck.selectedTab)
            textFormat: Text.PlainText
            font: deck._collapsibleAreaFieldHeaderLabelFont
            color: deck.tabFontColor
            renderType: deck.globalFontRenderType
        }

        Rectangle {
            id: rootScrollViewDynamicHeaderSearchFrame_
            objectName: "rootScrollViewDynamicHeaderSearchFrame_"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: deck._collapsibleAreaFieldBottomInset
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: deck._collapsibleAreaFieldLRInset
            anchors.rightMargin: deck._collapsibleAreaFieldLRInset
            height: Math.max(0, deck._collapsibleAreaFieldSearchFrameHeight - deck.collapsibleAreaAdjust)
            radius: deck._collapsibleAreaFieldSearchFrameRadius
            color: deck._collapsibleAreaFieldSearchFrameBackgroundColor
            clip: true

            MapExtSearchFieldInput {
                id: rootScrollViewDynamicHeaderSearchField_
                objectName: "rootScrollViewDynamicHeaderSearchField_"
                anchors.fill: parent
                pixelScaleFactor: deck.pixelScaleFactor
                visible: height === deck._collapsibleAreaFieldSearchFrameHeight
                markerIsWhite: false
                titleFont: deck._collapsibleAreaFieldSearchFieldFont

                onSearchUpdated: {
                    if (deck.liveSearch)
                        QtHandler.reloadLibrarySectionForSearch(text)
                }
                onStartSearch: {
                    if (!deck.liveSearch)
                        QtHandler.reloadLibrarySectionForSearch(text)
                }
                onResetSearch: QtHandler.reloadLibrarySectionForSearch("")
            }
        }
    }
}
