import QtQuick 2.10
import com.kandrovell.KDTheme 1.0

// The note editor's popover list of font families: one row a line high for
// each name of the model, no title and no separators; its host gives it
// its height. A click reports the row's name.
PopOver4Picker {
    id: pickerFontFamily
    objectName: "pickerFontFamily_"

    property int lineHeight: (kdPlatformOS === "ios" ? 43 : kdPlatformOS === "android" ? 48
                              : kdPlatformOS === "winrt" ? 42 : 24) * pixelScaleFactor
    property alias model: contentFrame_.model

    signal fontFamilySelectionChanged(string fontFamily)

    pixelScaleFactor: qtPixelScaleFactor

    function resetSelection() { contentFrame_.rows.resetSelection() }
    function setSelectedForIndex(index) { contentFrame_.rows.setSelectedForIndex(index) }
    function isSelected(index) { return contentFrame_.rows.isMarked(index) }

    PickerListContent {
        id: contentFrame_
        objectName: "contentFrame_"
        holder: pickerFontFamily
        rowsName: "pickerFontFamilyRows_"
        rowKind: "font"
        rows.lineHeight: pickerFontFamily.lineHeight
        rows.rowsBelowChosen: 5
        rows.onRowClicked: pickerFontFamily.fontFamilySelectionChanged(label)
    }
}
