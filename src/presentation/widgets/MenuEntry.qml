import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zolvek.Core

// An entry of the side menu: a glyph of the icon font and a text.
ItemDelegate {
    id: entry

    property int codePoint
    property alias label: caption.text

    topPadding: AppDimens.space8
    bottomPadding: AppDimens.space8
    horizontalPadding: 0

    contentItem: RowLayout {
        spacing: AppDimens.space16

        IconGlyph {
            codePoint: entry.codePoint
            size: AppDimens.iconSize24
            Layout.preferredWidth: AppDimens.space32
        }
        Label {
            id: caption

            font.pixelSize: AppDimens.fontSize16
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }
}
