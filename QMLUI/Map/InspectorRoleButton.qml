import QtQuick 2.10

// The round button of one role of a row of roles, opening that role's
// picker. The row holds the roles' letters and the steps of a press.
MapExtInspectorContextPicker {
    // The inspector whose scale, colours and fonts the part takes.
    property Item inspector: null
    property Item rolesRow: null
    property Item scrollView: null

    property int role
    anchors.verticalCenter: parent.verticalCenter
    contextType: rolesRow.roles[role]
    showPickerAsPopover: false
    width: inspector.pickerButtonSize
    height: width
    font: inspector.pickerButtonFont
    radius: inspector.pickerButtonRadius
    visible: !inspector.itemIsReadOnly
    itemModelIndex: inspector.itemModelIndex
    displayOffsetX: rolesRow.x
    // The row's y in the inspector, as mapY2Scroll() gives it; read
    // through the rows' top, since a binding on the header's height
    // would run inside the title's own height binding.
    displayOffsetY: rolesRow.y + scrollView.y - scrollView.contentY
    onPickerRequested: rolesRow.roleSteps(role)
}
