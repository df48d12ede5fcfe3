import QtQuick
import QtQuick.Layouts
import Zolvek.Core

// The thin line between entries of the side menu.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: AppDimens.borderWidth
    color: Qt.rgba(1, 1, 1, 0.12)
}
