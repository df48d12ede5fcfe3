import QtQuick
import Zolvek.Core

// Where the keyboard is: a ring in the accent colour just outside the control or card it is
// put in, shown while that has the keyboard's focus.
Rectangle {
    // Set by the owner: its visualFocus (controls) or activeFocus (plain items).
    property bool shown: false
    // The corner radius of what it surrounds.
    property real cornerRadius: AppDimens.space8

    anchors.fill: parent
    anchors.margins: -AppDimens.space2 - border.width
    radius: cornerRadius + AppDimens.space2 + border.width
    color: "transparent"
    border.width: 2
    border.color: AppThemes.accent
    visible: shown
    z: 1
}
