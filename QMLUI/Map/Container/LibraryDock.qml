import QtQuick 2.10
import QtGraphicalEffects 1.0
import com.kandrovell.KDQuickItemSwipeHandler 1.0
import "../DeckViews"

// The library dock at the left edge with its list, its resizer and, where
// it floats over the task area, its shade and shadow. The list's buttons
// open the menus and panels given. It fills the content area.
Item {
    id: libraryDock

    property real pixelScaleFactor: 1
    property int statusBarTopInset: 0
    property int navigationBarBottomInset: 0
    property color navigationBarBottomInsetBackgroundColor: "transparent"
    property int deviceMarginLeftInset: 0
    property bool desktopStyle: true
    property bool libraryDarkUIStyle: false
    property color libraryBackgroundColor: "white"
    property color libraryDivisionLineColor: libraryDarkUIStyle ? "black" : "#c8c7cc"
    property color popoverShadeOverlayColor: "transparent"
    property bool leftNavIsOverlay: false
    property bool leftNavIsSlideIn: false
    property bool projectDockVisible: false
    property int itemInboxCount: 0
    // Below the ribbon where the dock neither floats nor slides in.
    property int topInset: 0
    // The menus of the library's bottom bar and the appearance and cloud
    // panels.
    property Item menus: null
    property Item panels: null

    readonly property Item dock: projectDock_
    readonly property Item library: menu_content_
    property alias uiStyle: menu_content_.uiStyle

    // The list's buttons for the cloud panel while it is open, and for the
    // File backstage.
    signal hideAllPickersRequested()
    signal backstageRequested()

    ContainerShared { id: shared }

    function trace(text) { shared.trace(text) }

    // In the overlay layout the dock floats over the task area; a
    // tap beside it closes it.
    Rectangle {
        id: projectDockOverlayShade_
        objectName: "projectDockOverlayShade_"
        anchors.fill: parent
        visible: leftNavIsOverlay && projectDock_.visible
        color: popoverShadeOverlayColor

        MouseArea {
            anchors.fill: parent
            onPressed: trace("QML::MapExtContainer::projectDockOverlayShade_ onPressed")
            onClicked: {
                trace("QML::MapExtContainer::projectDockOverlayShade_ onClicked")
                QtHandler.setProjectDockVisible(false)
            }
        }
    }

    LinearGradient {
        id: projectDockOverlayShadow_
        objectName: "projectDockOverlayShadow_"
        anchors.left: projectDock_.right
        anchors.top: projectDock_.top
        anchors.bottom: projectDock_.bottom
        width: pixelScaleFactor * 16
        visible: leftNavIsOverlay && projectDock_.visible
        start: Qt.point(0, 0)
        end: Qt.point(width, 0)
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#48000000" }
            GradientStop { position: 1.0; color: "#00000000" }
        }
    }

    // The library beside the task area. Its width is the dragged or
    // stored one; the panel inside stops short of the right edge.
    KDQuickItemSwipeHandler {
        id: projectDock_
        objectName: "projectDock_"
        property int topInset: libraryDock.topInset
        anchors.top: parent.top
        anchors.topMargin: topInset
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: 240 * pixelScaleFactor
        visible: projectDockVisible
        swipeThreshold: pixelScaleFactor * 64

        onSwipeLeftDetected: {
            trace("KDQuickItemSwipeHandler projectDock_ onSwipeLeftDetected")
            if (menu_content_.flicking) {
                trace(" IGNORE - flicking")
                return
            }
            // A row dragged or swiped in the deck, past this threshold before
            // its own, is no swipe of the sidebar.
            if (menu_content_.isInSourceDragOperation) {
                trace(" IGNORE - row drag")
                return
            }
            QtHandler.setProjectDockVisible(false)
        }

        Rectangle {
            id: projectDockPanel_
            objectName: "projectDockPanel_"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            // The last 56 scaled pixels of the container stay free.
            width: Math.min(projectDock_.width, libraryDock.width - pixelScaleFactor * 56)
            color: libraryBackgroundColor
            opacity: projectDockVisible ? 1 : 0
            onWidthChanged: trace("projectDock_ width changed to " + width)

            Behavior on opacity {
                NumberAnimation { duration: 300 }
            }

            MenuGridView {
                id: menu_content_
                objectName: "menu_content_"
                property int slideInAdjustX: visible && leftNavIsSlideIn ? width : 0
                anchors.fill: parent
                pixelScaleFactor: libraryDock.pixelScaleFactor
                _statusBarTopInset: libraryDock.statusBarTopInset
                _navigationBarBottomInset: libraryDock.navigationBarBottomInset
                _navigationBarBottomInsetBackgroundColor: libraryDock.navigationBarBottomInsetBackgroundColor
                desktopStyle: libraryDock.desktopStyle
                darkUIStyle: libraryDarkUIStyle
                tabBarMarginLeftInset: deviceMarginLeftInset
                itemInboxCount: libraryDock.itemInboxCount
                footerAdjustHeightBy: 0

                // No focus sort picker exists; projects and contexts
                // have theirs.
                onShowSortFocusPicker: {}
                onShowSortProjectsPicker: menus.showSortProjectsPicker()
                onShowSortContextsPicker: menus.showSortContextsPicker()
                onShowFocusActionPicker: menus.showFocusActionPicker()
                onShowProjectsActionPicker: menus.showProjectsActionPicker()
                onShowContextsActionPicker: menus.showContextsActionPicker()
                onToggleCloudLoginPicker: {
                    trace("MapExtContainer onToggleCloudLoginPicker")
                    if (panels && panels.cloudLoginShown) {
                        trace("HIDE cloudLoginPicker")
                        // The list has a hideAllPicker() of its own.
                        libraryDock.hideAllPickersRequested()
                    } else {
                        trace("SHOW cloudLoginPicker")
                        panels.showCloudLoginPicker()
                    }
                }
                onShowUIStylePicker: {
                    trace("MapExtContainer onShowUIStylePicker")
                    panels.showUIStylePicker()
                }
                onShowBackstage: {
                    trace("MapExtContainer MenuGridView onShowBackstage")
                    if (kdPlatformOS === "osx")
                        QtHandler.showPreferences("LIBRARY")
                    else
                        libraryDock.backstageRequested()
                }
            }

            Rectangle {
                id: projectDock_Resizer_
                objectName: "projectDock_Resizer_"
                property bool inResize: false
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 1
                color: libraryDivisionLineColor
                visible: !leftNavIsOverlay

                MouseArea {
                    id: projectDockResizerMouseArea_
                    objectName: "projectDockResizerMouseArea_"
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: cursorShape = Qt.SizeHorCursor
                    onExited: {
                        if (!projectDock_Resizer_.inResize)
                            cursorShape = Qt.ArrowCursor
                    }
                    onPressed: {
                        trace("QML::MapExtContainer::projectDock_Resizer_ onPressed")
                        projectDock_Resizer_.inResize = true
                    }
                    onPositionChanged: {
                        var newWidth = projectDock_.width
                        if (projectDock_Resizer_.inResize && mouse.x !== 0)
                            newWidth = projectDock_Resizer_.x + mouse.x
                        if (newWidth > pixelScaleFactor * 200 && newWidth !== projectDock_.width) {
                            projectDock_.width = newWidth
                            QtHandler.updateLayoutForProjectDockWidth(newWidth)
                        }
                    }
                    // The controller reads the stored width in pixels.
                    onReleased: {
                        cursorShape = Qt.ArrowCursor
                        projectDock_Resizer_.inResize = false
                        QtHandler.saveProjectDockWidth(projectDock_.width)
                    }
                }
            }
        }
    }
}
