import QtQuick 2.10

// The room between the appearance picker's sections.
Item {
    // The appearance picker whose spacing the spacer takes.
    property Item picker: null

    width: parent ? parent.width : 0
    height: picker.sectionSpacerHeight
    visible: picker.enableSectionSpacer
}
