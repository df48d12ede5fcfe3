import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zolvek.Core

// A way to reach us: an icon in the accent colour, a title and the address as it is.
ItemDelegate {
    id: entry

    property string iconName
    property string title
    property string subtitle

    width: parent ? parent.width : implicitWidth
    horizontalPadding: 0
    Accessible.name: entry.title
    focusPolicy: Qt.StrongFocus
    Accessible.description: entry.subtitle
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    FocusFrame {
        shown: entry.visualFocus
    }

    contentItem: RowLayout {
        spacing: 16

        IconGlyph {
            name: entry.iconName
            size: 24
            color: AppThemes.accent
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true

            // Both lines start where the page starts, next to the icon, whatever their script.
            Label {
                text: entry.title
                font.pixelSize: 16
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
            }
            Label {
                objectName: "contactAddress"
                text: entry.subtitle
                opacity: 0.7
                font.pixelSize: 14
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
            }
        }
    }
}
