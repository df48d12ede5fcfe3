import QtQuick
import QtQuick.Controls

// A heading of a legal page, in the theme's small-headline style.
Label {
    width: parent ? parent.width : implicitWidth
    wrapMode: Text.Wrap
    font.pixelSize: 24
    topPadding: 8
}
