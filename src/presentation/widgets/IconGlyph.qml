import QtQuick
import QtQuick.Controls
import Zolvek.Core

// One glyph of the application's icon font ("Zolvek-Icons"), by code point.
Label {
    id: glyph

    property int codePoint: 0xE901
    property real size: 24

    text: String.fromCodePoint(codePoint)
    font.family: "Zolvek-Icons"
    font.pixelSize: size
    color: AppThemes.accent
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
