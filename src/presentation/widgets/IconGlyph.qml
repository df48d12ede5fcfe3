import QtQuick
import QtQuick.Controls
import Zolvek.Core

// One glyph of the application's icon font ("Zolvek-Icons"), by name.
Label {
    id: glyph

    // One of the names in "codePoints" below.
    property string name: "logo"
    property real size: 24

    // The glyphs of the font, under the names its build script gives them.
    readonly property var codePoints: ({
        "share": 0xE900,
        "logo": 0xE901,
        "terms": 0xE902,
        "contact": 0xE903,
        "menu": 0xE90D
    })

    text: String.fromCodePoint(glyph.codePoints[glyph.name])
    font.family: "Zolvek-Icons"
    font.pixelSize: glyph.size
    color: AppThemes.accent
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    // A picture: the control that shows it carries the name a screen reader reads.
    Accessible.ignored: true
}
