import QtQuick 2.10

// The library deck's cell loader as its row views see it: a Loader that
// declares every property of the deck's `actionCell` under the same name
// and type, with the values of a light project row at scale 1; a view it
// loads has it as its context object. Beside them stand what the views
// read from the deck's list row and the deck itself: the row's `uid` and
// the list `root`, whose header menu calls are recorded in `menuCalls`.
Loader {
    id: host

    property real pixelScaleFactor: 1
    property string hidpi: ""
    property bool desktopStyle: true
    property int uiStyle: 0
    property bool multiLine: false
    property bool itemIsEditable: true
    property bool isExpandable: true
    property bool enableSectionMenu: false
    property string name: "Row"
    property string subtitle: ""
    property int level: 0
    property bool hasChildren: false
    property bool isOpened: true
    property int activeHeaderHeight: 26
    property string itemUID: "row"
    property string itemLabel: name
    property int itemCount: 0
    property string itemType: "P"
    property string modelType: "P"
    property string itemIconPath: "qrc:/IconSetScreenDark/Regular/png/isbProject.png"
    property string itemIconPathSelected: "qrc:/IconSetScreenLight/Regular/png/isbProjectWhite.png"
    property int colorMarker: 0
    property string trafficLight: ""
    property string activity: ""
    property string sharedProjectOwner: ""
    property string joinedProjectMemberType: ""
    property string sharedProjectPublishedByMe: ""
    property int librarySection: 1
    property int index: 0
    property int currentIndex: 0
    property bool itemIsSelected: false
    property bool showDropAsSubtaskIndicator: false
    property bool showDropAsTopleveltaskIndicator: false
    property bool showDragOverMarker: false
    property bool showMoveIndicator: false
    property bool showDeleteIndicator: false
    property bool showEditIndicator: false
    property bool showReorderIndictaor: false
    property bool showJumpToIndictaor: false
    property string currentSelectionUID: ""
    property color selectionBackgroundColor: "#f00068d8"
    property color backgroundColor: "transparent"
    property color fontColor: "#424242"
    property int fontStyle: Text.Normal
    property color fontStyleColor: "transparent"
    property color selectionFontColor: "white"
    property int fontRenderType: Text.QtRendering
    property font itemFont: Qt.font({ family: "Open Sans", pixelSize: 14 })
    property font itemSubtitleFont: Qt.font({ family: "Open Sans", pixelSize: 10 })
    property font itemCounterFont: Qt.font({ family: "Open Sans", pixelSize: 9 })
    property font itemBadgeFont: Qt.font({ family: "Open Sans", pixelSize: 6 })
    property int fontPixelSize: 14
    property int subtitleFontPixelSize: 10
    property int sectionHeaderFontRenderType: Text.QtRendering
    property font sectionHeaderFont: Qt.font({ family: "Open Sans", pixelSize: 11 })
    property string sectionHeaderLeftInset: "8"
    property string sectionHeaderBottomInset: "2"

    // From the deck's list row and the deck.
    property string uid: itemUID
    property var menuCalls: []
    property QtObject root: QtObject {
        function showContextMenuForHeader(item, pointToX) {
            host.menuCalls = host.menuCalls.concat([{ item: item, pointToX: pointToX }])
        }
    }

    width: 300
    height: 38
}
