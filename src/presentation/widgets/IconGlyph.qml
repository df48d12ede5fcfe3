import QtQuick
import Zolvek.Core

// One glyph of the application's icon font ("Zolvek-Icons"), by name. Icons are glyphs rather
// than shapes: they share the text's glyph cache instead of a multisampled layer each.
Text {
    id: glyph

    // One of the names in "codePoints" below.
    property string name: "logo"
    property real size: 24
    // Draws the icon mirrored left to right (arrows that follow a direction).
    property bool mirrored: false

    // The glyphs of the font (drawings in assets/icons/, built by scripts/build-icon-font.py).
    readonly property var codePoints: ({
        "share": 0xE900,
        "logo": 0xE901,
        "terms": 0xE902,
        "contact": 0xE903,
        "arrowBack": 0xE904,
        "arrowForward": 0xE905,
        "errorOutline": 0xE906,
        "email": 0xE907,
        "web": 0xE908,
        "add": 0xE909,
        "close": 0xE90A,
        "chevronRight": 0xE90B,
        "attachMoney": 0xE90C,
        "menu": 0xE90D,
        "refresh": 0xE90E,
        "check": 0xE90F
    })

    text: String.fromCodePoint(glyph.codePoints[glyph.name])
    font.family: "Zolvek-Icons"
    font.pixelSize: glyph.size
    color: AppThemes.accent
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    transform: Scale {
        origin.x: glyph.width / 2
        xScale: glyph.mirrored ? -1 : 1
    }
    // A picture: the control that shows it carries the name a screen reader reads.
    Accessible.ignored: true
}
