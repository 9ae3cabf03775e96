import QtQuick 2.10

// The title row of a section of the dashboard settings inspector: the
// project icon, the title and an inset line along the bottom.
Rectangle {
    id: sectionHeader

    // The inspector whose scale, colours and fonts the row takes.
    property Item inspector: null
    property alias title: sectionTitle.text

    width: inspector.width
    height: inspector.labelLineHeight
    color: inspector.labelLineBackgroundColor

    InspectorThemedRowIcon {
        objectName: "sectionIcon"
        inspector: sectionHeader.inspector
        baseName: "project"
    }

    Text {
        id: sectionTitle
        objectName: "sectionTitle"
        anchors.fill: parent
        anchors.leftMargin: 44 * inspector.pixelScaleFactor
        anchors.rightMargin: 8 * inspector.pixelScaleFactor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font: inspector.labelFont
        color: inspector.activatedTextColor
        renderType: inspector._globalFontRenderType
    }

    Rectangle {
        anchors.bottom: parent.bottom
        x: 38 * inspector.pixelScaleFactor
        width: parent.width - x
        height: 1 * inspector.pixelScaleFactor
        color: inspector.divisionLineColor
    }
}
