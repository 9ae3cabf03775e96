import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "ItemViewTree.js" as Rows

// What every part of a list row reads; built on ItemViewTreeState.qml for
// the reason given in ItemViewTreeTask.qml.
ItemViewTreeState {
    // The platform's name, read from the context once a row: each read of
    // the context's value makes a new script string.
    readonly property string _platformOS: kdPlatformOS

    // Pills, colours and fonts every part reads.
    property int pillHeight: 14 * pixelScaleFactor
    property color pillBorderColor: "#42ffffff"
    property int contextPillCount: 0
    property bool _globalPillActionEnabled: !Rows.isTouchPlatform(_platformOS)
    property color deactivatedTextColor: "#9a9a9a"
    property color activatedTextColor: "black"
    property color divisionLineColor: "#c8c7cc"
    property font sectionHeaderFont: KDTheme.semiBoldFont(layoutFontSize + 3 * pixelScaleFactor)
    property font sectionHeaderGroupingFont: KDTheme.semiBoldFont(layoutFontSize + 1 * pixelScaleFactor)
    property font sectionHeaderCompletedFont: KDTheme.lightFont(layoutFontSize - 2 * pixelScaleFactor)
    property font layoutFont: KDTheme.labelFontForNode(_itemIsSectionHeader, _itemLevel, layoutFontSize)
    property int layoutFontSize: Rows.fontFactor("layout", _platformOS) * pixelScaleFactor
    property font layoutPreviewFont: KDTheme.previewFontForNode(layoutPreviewFontSize)
    property int layoutPreviewFontSize: Rows.fontFactor("preview", _platformOS) * pixelScaleFactor
    property color layoutNotePreviewColor: deactivatedTextColor
    property font layoutDurationFont: KDTheme.lightFont(layoutDurationFontSize)
    property int layoutDurationFontSize: Rows.fontFactor("duration", _platformOS) * pixelScaleFactor
}
