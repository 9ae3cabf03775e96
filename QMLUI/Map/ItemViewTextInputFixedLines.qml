import QtQuick 2.10

// A card's title editor: the list rows' in-place editor with a preview cut
// to a fixed number of lines and, unless it grows with its font, an input
// of exactly that many lines at the frame's top, so the card knows its
// title area's height before the input is ever made.
ItemViewTextInput {
    pixelScaleFactor: qtPixelScaleFactor

    property int previewMaximumLineCount: Math.floor((heightAdjustedByFontSize ? 8 : 1) * pixelScaleFactor)
    property int previewWrapMode: heightAdjustedByFontSize ? Text.WordWrap : Text.NoWrap
    property int previewElide: heightAdjustedByFontSize ? Text.ElideNone : Text.ElideRight

    _previewLines: previewMaximumLineCount
    _previewWrap: previewWrapMode
    _previewElide: previewElide
    _fixedLines: true
    _accessibleName: "ItemViewTreeTextInput"
}
