import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zolvek.Core

// An entry of the side menu: a glyph of the icon font and a text.
ItemDelegate {
    id: entry

    // The glyph's name (see IconGlyph).
    property string iconName
    property string label

    Accessible.name: entry.label
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    topPadding: AppDimens.space8
    bottomPadding: AppDimens.space8
    horizontalPadding: 0

    FocusFrame {
        shown: entry.visualFocus
    }

    contentItem: RowLayout {
        spacing: AppDimens.space16

        IconGlyph {
            name: entry.iconName
            size: AppDimens.iconSize24
            Layout.preferredWidth: AppDimens.space32
        }
        Label {
            text: entry.label
            font.pixelSize: AppDimens.fontSize16
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }
}
