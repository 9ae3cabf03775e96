import QtQuick 2.10
import QtQuick.Controls 2.3
import com.kandrovell.KDTheme 1.0

// A page of the appearance picker: a column that scrolls up and down only,
// opened by a spacer. Its rows go into the column. A page shows while the
// stack holds it in view, both pages during a transition.
Flickable {
    id: pickerUIStylePage

    // The appearance picker whose scale and spacing the page takes.
    property Item picker: null
    property string title
    default property alias rows: scopeFieldSelectionRow.data

    clip: true
    pixelAligned: true
    contentHeight: scopeFieldSelectionRow.height
    flickableDirection: Flickable.VerticalFlick
    visible: StackView.status !== StackView.Inactive
    onContentXChanged: {
        if (contentX !== 0)
            contentX = 0
    }
    ScrollBar.vertical: pageVerticalScrollbar_.enabled ? pageVerticalScrollbar_ : null

    ScrollBar {
        id: pageVerticalScrollbar_
        objectName: pickerUIStylePage.objectName + "VerticalScrollbar_"
        parent: pickerUIStylePage
        enabled: !KDTheme.uiFeatureTouchOptimized()
        visible: enabled
        interactive: enabled
    }

    Column {
        id: scopeFieldSelectionRow
        objectName: "scopeFieldSelectionRow"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        clip: true

        PickerUIStyleSpacer { picker: pickerUIStylePage.picker }
    }
}
