import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "ItemViewTree.js" as Rows

// A list row's identity and the values loaded into every node; built on
// ItemViewTreeTask.qml for the reason given there.
ItemViewTreeTask {
    // Identity and the panel that holds the row.
    property Component mapContainer
    property bool isPartOfDashboard: false
    property string panelUID
    property int loadflag: 0
    property real pixelScaleFactor: 1.0
    property string hidpi: KDTheme.imageHidpiTag(pixelScaleFactor)
    property int uiStyle: 0
    property int _globalFontRenderType: KDTheme.uiFeatureRenderStyle
    property int _itemContainerWidth: 300 * pixelScaleFactor
    property bool _itemIsSectionHeader: false
    property int _itemLevel: 0
    property string thumbnailImageSource
    property bool itemIsReadOnly: false
    property bool isFlatModel: true
    property bool itemIsDragable: Rows.isDragable(itemIsReadOnly, itemUID, itemType)
    property int currentProjectType: 0
    property bool mobileDragStyle: KDTheme.uiFeatureMobileDrag()
    property bool _mobileDragItemIsDisplaced: false
    property int _mobileDragItemXBeforeDisplace: 0
    property int _mobileDragItemYBeforeDisplace: 0
    property bool showDragOverMarker: false
    property int showDragOverMarkerInSegment: 0

    // Further values the controller loads into every node; this row shows
    // none of them.
    property int itemDurationInMinutes: 0
    property int itemReviewDayIndex: 0
    property int itemReviewHourIndex: 0
    property int itemReviewMinuteIndex: 0
    property int itemReviewYear: 0
    property int itemReviewMonth: 0
    property int itemReviewDay: 0
    property int itemReviewHour: 0
    property int itemReviewMinutes: 0
    property int itemStartYear: -1
    property int itemStartMonth: -1
    property int itemStartDay: -1
    property int itemEndYear: -1
    property int itemEndMonth: -1
    property int itemEndDay: -1
    property string itemRepeatPattern
    property string itemCreatedDTS
}
