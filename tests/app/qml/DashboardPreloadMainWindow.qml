import QtQuick 2.10
import QtQuick.Window 2.2

// A main window document whose container makes its dashboard settings
// inspector only when the deferred preloads ask for it.
Window {
    property real pixelScaleFactor: 1
    property var applicationHandler
    visible: false

    Item {
        objectName: "mapLayoutItem"
        function preloadDashboardInspector() { dashboardLoader.active = true }

        Item {
            objectName: "mapExtContainer"

            Loader {
                id: dashboardLoader
                active: false
                sourceComponent: Item {
                    objectName: "mapExtDashboardInspectorDetails"
                    property int displayPreviewItems: 6
                }
            }
        }
    }
}
