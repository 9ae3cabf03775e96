import QtQuick 2.10
import QtQml 2.12
import com.kandrovell.KDTheme 1.0

// An entry of the File backstage's columns: a section entry, the back button
// of a sub-menu or panel, or a title with a sub-title. A click shows the
// press highlight and emits triggered() 250 ms later, so the highlight is
// seen first. The background's colours are assigned by script, not bound:
// a later colour change shows at the next setBaseColor().
Item {
    id: ribbonBackstageButtonLayoutItem
    objectName: "ribbonBackstageButtonLayoutItem"

    property string text: ""
    property string subtitle: ""
    property bool backButton: false
    property bool showBackButtonIcon: backButton
    property bool titleButton: false
    property bool isSelected: false
    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    // Spacer mode: no label, arrow or click area.
    property bool wideLayoutMode: false
    property bool darkTheme: false
    property color defaultColor: darkTheme ? "black" : "white"
    property color basicBlueColor: "#0068d8"
    property color selectedBlueColor: "#1f87f7"
    property color overBlueColor: "#0048b8"
    property color overWhiteColor: darkTheme ? "#444444" : "#dddddd"
    property font buttonFont: KDTheme.lightFont(21 * pixelScaleFactor)
    property font titleButtonLabelFont: KDTheme.lightFont(13 * pixelScaleFactor)
    property font titleButtonSublabelFont: KDTheme.lightFont(11 * pixelScaleFactor)

    signal triggered()

    height: (backButton || titleButton ? 52 : 48) * pixelScaleFactor

    function setBaseColor() {
        if (backButton) {
            ribbonTabText.color = defaultColor
            buttonIcon.opacity = 1
            ribbonBackBackground.color = basicBlueColor
        } else {
            ribbonBackBackground.color = isSelected && wideLayoutMode ? selectedBlueColor : basicBlueColor
        }
    }

    function showHighlight() {
        if (backButton) {
            ribbonTabText.color = overWhiteColor
            buttonIcon.opacity = 0.72
        } else {
            ribbonBackBackground.color = overBlueColor
        }
    }

    function trace(line) {
        if (backstageButtonTrace.ready)
            console.debug(backstageButtonTrace, line)
    }

    onIsSelectedChanged: setBaseColor()
    Component.onCompleted: setBaseColor()

    Accessible.role: Accessible.Button
    Accessible.name: backButton ? "RibbonBarBackstageBackButton"
                                : "RibbonBarBackstageButtonFor" + (text !== "" ? text : KDTheme.getNextAccessibleCount())
    Accessible.onPressAction: ribbonBarBackstageButtonMouseArea.pressButton()

    // The documents' trace category; silent unless TOLLIBAR_TRACE is set.
    LoggingCategory {
        id: backstageButtonTrace
        property bool ready: false
        name: "tollibar.container"
        defaultLogLevel: LoggingCategory.Warning
        Component.onCompleted: ready = true
    }

    // Nothing under the button gets its pointer events, also while the click
    // area is hidden.
    MouseArea {
        objectName: "ribbonBackstageButtonEventSink_"
        anchors.fill: parent
        hoverEnabled: true
        propagateComposedEvents: false
        preventStealing: true
        onWheel: wheel.accepted = true
        onPressed: mouse.accepted = true
        onReleased: mouse.accepted = true
        onClicked: mouse.accepted = true
    }

    Rectangle {
        id: ribbonBackBackground
        objectName: "ribbonBackBackground"
        anchors.fill: parent

        Item {
            id: ribbonBackIcon
            objectName: "ribbonBackIcon"
            x: 12 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 32 * pixelScaleFactor
            height: 32 * pixelScaleFactor
            visible: showBackButtonIcon && !wideLayoutMode

            Image {
                id: buttonIcon
                objectName: "buttonIcon"
                anchors.centerIn: parent
                width: 21 * pixelScaleFactor
                height: 15 * pixelScaleFactor
                source: "qrc:/Elements/png/RibbonBackstageBackArrow2" + (darkTheme ? "Dark" : "White") + hidpi + ".png"
            }
        }

        Text {
            id: ribbonTabText
            objectName: "ribbonTabText"
            anchors.left: parent.left
            anchors.leftMargin: (showBackButtonIcon ? 42 : 28) * pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 14 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -2 * pixelScaleFactor
            clip: true
            font: buttonFont
            text: ribbonBackstageButtonLayoutItem.text
            color: defaultColor
            visible: !titleButton && !wideLayoutMode
        }

        MouseArea {
            id: ribbonBarBackstageButtonMouseArea
            objectName: "ribbonBarBackstageButtonMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            visible: ribbonTabText.visible

            function activateButton(overrideHover) {
                trace("RibbonBarBackstageButton activateButton " + overrideHover)
                showHighlight()
                buttonBackgroundTimer_.restart()
            }

            function deactivateButton() {
                trace("RibbonBarBackstageButton deactivateButton")
                setBaseColor()
            }

            // A running trigger timer keeps its time.
            function pressButton() {
                trace("RibbonBarBackstageButton onClicked")
                showHighlight()
                buttonTriggerTimer_.start()
            }

            onEntered: {
                trace("RibbonBarBackstageButton onEntered")
                activateButton(false)
            }
            onExited: {
                trace("RibbonBarBackstageButton onExited")
                deactivateButton()
            }
            onClicked: pressButton()

            Timer {
                id: buttonBackgroundTimer_
                interval: 500
                onTriggered: ribbonBarBackstageButtonMouseArea.deactivateButton()
            }

            Timer {
                id: buttonTriggerTimer_
                interval: 250
                onTriggered: {
                    ribbonBarBackstageButtonMouseArea.deactivateButton()
                    ribbonBackstageButtonLayoutItem.triggered()
                }
            }
        }

        Text {
            id: ribbonTabLabel
            objectName: "ribbonTabLabel"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.leftMargin: 28 * pixelScaleFactor
            anchors.rightMargin: 28 * pixelScaleFactor
            anchors.topMargin: 6 * pixelScaleFactor
            height: ribbonBackstageButtonLayoutItem.height / 2
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            clip: true
            font: titleButtonLabelFont
            color: overWhiteColor
            text: ribbonBackstageButtonLayoutItem.text
            visible: titleButton
        }

        Text {
            id: ribbonTabSublabel
            objectName: "ribbonTabSublabel"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.leftMargin: 28 * pixelScaleFactor
            anchors.rightMargin: 28 * pixelScaleFactor
            anchors.bottomMargin: 6 * pixelScaleFactor
            height: ribbonBackstageButtonLayoutItem.height / 2
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            clip: true
            font: titleButtonSublabelFont
            color: overWhiteColor
            text: subtitle
            visible: titleButton
        }
    }
}
