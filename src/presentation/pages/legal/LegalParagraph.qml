import QtQuick
import QtQuick.Controls

// A paragraph of a legal page, in the theme's large body style.
Label {
    width: parent ? parent.width : implicitWidth
    wrapMode: Text.Wrap
    font.pixelSize: 16
    lineHeight: 1.3
}
