import QtQuick
import Zolvek.Core

// The outline of the menu's drop-down fields.
Rectangle {
    property bool highlighted: false

    implicitHeight: 48
    color: "transparent"
    radius: AppDimens.space8
    border.width: AppDimens.borderWidth
    border.color: highlighted ? AppThemes.accent : Qt.rgba(1, 1, 1, 0.38)
}
