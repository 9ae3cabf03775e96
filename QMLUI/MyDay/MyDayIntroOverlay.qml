import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.DocumentTrace 1.0
import com.kandrovell.KDTheme 1.0

// The My Day introduction over the whole My Day window: five pages of
// features to swipe through, a page indicator whose dots jump to their
// page, Close, and Next, which closes on the last page. Closing hides the
// host's loader and stores that the introduction was seen. It takes every
// press, click and wheel turn, so nothing beneath reacts while it is up.
// The host's loader creates it in the My Day document's context, which
// gives it swipeViewBottomAreaBackgroundColor and QtMyDayHandler.
Item {
    id: firstRunOverlay_
    objectName: "firstRunOverlay_"

    property real pixelScaleFactor: 1.0
    readonly property real s: pixelScaleFactor
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property bool runsOnTinyScreen: KDTheme.runsOnTinyScreen()
    property int _navigationBarBottomInset: 0
    property int _statusBarTopInset: 0
    property int _leftSidebarWidth: 0
    property int _leftSidebarButtonHeight: 0
    property bool wideLayoutMode: width > height
    property int fontSizeAdjust: kdPlatformOS === "windows" ? -5 * s : 0
    property int titleFontSize: (runsOnTinyScreen ? 17 : 19) * s + fontSizeAdjust
    property font titleFont: KDTheme.semiBoldFont(titleFontSize)
    property int descriptionFontSize: (runsOnTinyScreen ? 15 : 17) * s + fontSizeAdjust
    property font descriptionFont: KDTheme.lightFont(descriptionFontSize)
    property font buttonFont: KDTheme.regularFont(14 * s)
    property color firstRunShadeOverlayColor: kdPlatformOS === "android" || kdPlatformOS === "ios" ? "#cc000000"
                                                                                                 : "#010101"
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property string imagePlatform: kdPlatformOS === "android" ? (runsOnTinyScreen ? "android" : "androidbig")
                                   : kdPlatformOS === "ios" ? (runsOnTinyScreen ? "ios" : "iosbig") : "mac"
    property string imageLanguage: languageFolder()
    property string imageBasePath: "qrc:/intro/QMLUI/Intro/" + imagePlatform + "/me/" + imageLanguage + "/"
    property int swipeViewBottomAreaHeight: Math.max(Math.floor(height / 3), (wideLayoutMode ? 180 : 160) * s)
    property alias currentPageIndex: view.currentIndex
    readonly property int buttonBottomMargin: kdPlatformOS === "windows" ? 12 * s
                                                                         : 18 * s + _navigationBarBottomInset

    // The pages in swipe order.
    readonly property var pages: [
        { title: qsTr("Drag to Reorder and create Subtasks"),
          description: kdPlatformOS === "android" || kdPlatformOS === "ios" || kdPlatformOS === "winrt"
                       ? qsTr("Tap and hold to start drag mode. Drop on another task to make it a subtask")
                       : qsTr("Drop any task on another task to make it a subtask"),
          picture: "06_TaskInspector.jpg" },
        { title: qsTr("Kanban"), description: qsTr("Work with Kanban Swimlanes"), picture: "03_KanbanView.jpg" },
        { title: qsTr("Know what to do next"), description: qsTr("Upcoming Tasks by Time, Context or Project"),
          picture: "08_NextSteps.jpg" },
        { title: qsTr("List, Mind Map or WBS"),
          description: qsTr("Display any project as list, mind map or work breakdown structure"),
          picture: "04_MapView.jpg" },
        { title: qsTr("Project Templates"),
          description: qsTr("Start with an empty project, use pre-defined templates, or re-use your own projects as templates"),
          picture: "05_ProjectFromTemplate.jpg" }
    ]

    signal hideMyDayOverlay()

    function trace(line) {
        if (DocumentTrace.isOn())
            DocumentTrace.write(line)
    }

    // The pictures' language folder: the theme's language where a set of
    // its own exists, English otherwise.
    function languageFolder() {
        trace("RETRIEVE FIRST RUN LOCALE")
        var language = KDTheme.activeLanguage()
        trace("FOUND LOCALE " + language)
        return language === "fr" || language === "de" ? language : "en"
    }

    function hideOverlay() {
        parent.visible = false
        QtMyDayHandler.disableFirstRun()
    }

    function showNextPage() {
        if (view.currentIndex < view.count - 1)
            ++view.currentIndex
        else
            hideOverlay()
    }

    anchors.fill: parent

    Rectangle {
        objectName: "firstRunShade_"
        anchors.fill: firstRunOverlay_
        color: firstRunOverlay_.firstRunShadeOverlayColor
    }

    MouseArea {
        objectName: "firstRunInputBlocker_"
        anchors.fill: firstRunOverlay_
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onPressed: {
            firstRunOverlay_.trace("MyDayIntroOverlay responder chain blocker")
            mouse.accepted = true
        }
        onClicked: {
            firstRunOverlay_.trace("MyDayIntroOverlay responder chain blocker")
            mouse.accepted = true
        }
        onWheel: wheel.accepted = true
    }

    Item {
        id: firstRunSwipeView_
        objectName: "firstRunSwipeView_"
        anchors.fill: firstRunOverlay_
        clip: true

        Rectangle {
            id: swipeViewBottomAreaBackground_
            objectName: "swipeViewBottomAreaBackground_"
            anchors.left: firstRunSwipeView_.left
            anchors.right: firstRunSwipeView_.right
            anchors.bottom: firstRunSwipeView_.bottom
            height: firstRunOverlay_.swipeViewBottomAreaHeight + firstRunOverlay_._navigationBarBottomInset
            color: swipeViewBottomAreaBackgroundColor
        }

        SwipeView {
            id: view
            objectName: "firstRunPages_"
            anchors.fill: firstRunSwipeView_
            anchors.bottomMargin: firstRunOverlay_._navigationBarBottomInset
            currentIndex: 0

            Repeater {
                model: firstRunOverlay_.pages

                MyDayIntroTagFrame {
                    objectName: "introPage" + (index + 1) + "_"
                    tagTitle: modelData.title
                    tagDescription: modelData.description
                    tagImagePath: firstRunOverlay_.imageBasePath + modelData.picture
                    bottomAreaHeight: firstRunOverlay_.swipeViewBottomAreaHeight
                    pixelScaleFactor: firstRunOverlay_.pixelScaleFactor
                    titleFont: firstRunOverlay_.titleFont
                    descriptionFont: firstRunOverlay_.descriptionFont
                }
            }
        }

        PageIndicator {
            id: indicator
            objectName: "firstRunPageIndicator_"
            count: view.count
            currentIndex: view.currentIndex
            interactive: false
            anchors.horizontalCenter: firstRunSwipeView_.horizontalCenter
            anchors.bottom: view.bottom
            anchors.bottomMargin: firstRunOverlay_.swipeViewBottomAreaHeight - 24 * firstRunOverlay_.s

            delegate: Rectangle {
                objectName: "firstRunPageDot" + index + "_"
                implicitWidth: 8 * firstRunOverlay_.s
                implicitHeight: 8 * firstRunOverlay_.s
                radius: width / 2
                color: "white"
                opacity: index === indicator.currentIndex ? 0.95 : dotArea_.pressed ? 0.7 : 0.45

                Behavior on opacity {
                    OpacityAnimator {
                        duration: 100
                    }
                }

                MouseArea {
                    id: dotArea_
                    anchors.fill: parent
                    onClicked: view.currentIndex = index
                }
            }
        }
    }

    Rectangle {
        id: firstRunOverlayCloseButton_
        objectName: "firstRunOverlayCloseButton_"
        anchors.left: firstRunOverlay_.left
        anchors.leftMargin: 22 * firstRunOverlay_.s
        anchors.bottom: firstRunOverlay_.bottom
        anchors.bottomMargin: firstRunOverlay_.buttonBottomMargin
        height: 32 * firstRunOverlay_.s
        width: firstRunOverlayCloseButtonLabel_.implicitWidth
        radius: kdPlatformOS === "ios" || kdPlatformOS === "osx" ? 2 : 0
        color: "transparent"

        Accessible.role: Accessible.Button
        Accessible.name: "FirstRunOverlayClose"
        Accessible.onPressAction: {
            firstRunOverlay_.trace("FirstRunOverlayClose Accessible.onPressAction")
            firstRunOverlay_.hideOverlay()
        }

        Text {
            id: firstRunOverlayCloseButtonLabel_
            objectName: "firstRunOverlayCloseButtonLabel_"
            anchors.fill: firstRunOverlayCloseButton_
            text: qsTr("Close")
            color: "white"
            font: firstRunOverlay_.buttonFont
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            renderType: firstRunOverlay_._globalFontRenderType
        }

        MouseArea {
            objectName: "firstRunOverlayCloseButtonMouseArea_"
            anchors.fill: firstRunOverlayCloseButton_
            onClicked: firstRunOverlay_.hideOverlay()
        }
    }

    Item {
        id: firstRunOverlayNextButton_
        objectName: "firstRunOverlayNextButton_"
        anchors.right: firstRunOverlay_.right
        anchors.rightMargin: 12 * firstRunOverlay_.s
        anchors.bottom: firstRunOverlay_.bottom
        anchors.bottomMargin: firstRunOverlay_.buttonBottomMargin
        width: 32 * firstRunOverlay_.s
        height: 32 * firstRunOverlay_.s

        Rectangle {
            objectName: "firstRunOverlayNextButtonTouch_"
            anchors.centerIn: firstRunOverlayNextButton_
            width: 32 * firstRunOverlay_.s
            height: width
            radius: 16 * firstRunOverlay_.s
            color: "#42ffffff"
            visible: firstRunOverlayNextButtonMouseArea_.pressed
        }

        Image {
            objectName: "firstRunOverlayNextButtonImage_"
            anchors.centerIn: firstRunOverlayNextButton_
            width: 12 * firstRunOverlay_.s
            height: width
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/IconSetScreenLight/Regular/png/iconmonstr-arrow-20-12" + firstRunOverlay_.hidpi + ".png"
        }

        MouseArea {
            id: firstRunOverlayNextButtonMouseArea_
            objectName: "firstRunOverlayNextButtonMouseArea_"
            anchors.fill: firstRunOverlayNextButton_
            onClicked: firstRunOverlay_.showNextPage()
        }
    }
}
