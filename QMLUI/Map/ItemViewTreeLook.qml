import QtQuick 2.10
import com.kandrovell.KDTheme 1.0
import "ItemViewTree.js" as Rows

// What every part of a list row reads; built on ItemViewTreeState.qml for
// the reason given in ItemViewTreeTask.qml.
ItemViewTreeState {
    // Pills, colours and fonts every part reads.
    property int pillHeight: 14 * pixelScaleFactor
    property color pillBorderColor: "#42ffffff"
    property int contextPillCount: 0
    property bool _globalPillActionEnabled: !Rows.isTouchPlatform(kdPlatformOS)
    property color deactivatedTextColor: "#9a9a9a"
    property color activatedTextColor: "black"
    property color divisionLineColor: "#c8c7cc"
    property font buttonFont: KDTheme.lightFont(buttonFontSize)
    property int buttonFontSize: Rows.fontFactor("button", kdPlatformOS) * pixelScaleFactor
    property font sectionHeaderFont: KDTheme.semiBoldFont(layoutFontSize + 3 * pixelScaleFactor)
    property font sectionHeaderGroupingFont: KDTheme.semiBoldFont(layoutFontSize + 1 * pixelScaleFactor)
    property font sectionHeaderCompletedFont: KDTheme.lightFont(layoutFontSize - 2 * pixelScaleFactor)
    property font layoutFont: KDTheme.labelFontForNode(_itemIsSectionHeader, _itemLevel, layoutFontSize)
    property int layoutFontSize: Rows.fontFactor("layout", kdPlatformOS) * pixelScaleFactor
    property font layoutPreviewFont: KDTheme.previewFontForNode(layoutPreviewFontSize)
    property int layoutPreviewFontSize: Rows.fontFactor("preview", kdPlatformOS) * pixelScaleFactor
    property color layoutNotePreviewColor: deactivatedTextColor
    property font layoutPickerButtonFont: KDTheme.lightFont(layoutPickerButtonFontSize)
    property int layoutPickerButtonFontSize: Rows.fontFactor("pickerButton", kdPlatformOS) * pixelScaleFactor
    property font layoutTimeFont: KDTheme.lightFont(layoutTimeFontSize)
    property int layoutTimeFontSize: Rows.fontFactor("time", kdPlatformOS) * pixelScaleFactor
    property font layoutDurationFont: KDTheme.lightFont(layoutDurationFontSize)
    property int layoutDurationFontSize: Rows.fontFactor("duration", kdPlatformOS) * pixelScaleFactor
    property font longPressInfoFont: KDTheme.lightFont(longPressInfoFontSize)
    property int longPressInfoFontSize: 17 * pixelScaleFactor
}
