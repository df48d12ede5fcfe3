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
    // An entry that switches something on and off shows a switch at its end and is read as
    // checkable; it stays bound to what it shows, the click handler changes that.
    property bool showsSwitch: false
    property bool switchedOn: false

    Accessible.name: entry.label
    Accessible.checkable: entry.showsSwitch
    Accessible.checked: entry.showsSwitch && entry.switchedOn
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
        Switch {
            objectName: "entrySwitch"
            visible: entry.showsSwitch
            checked: entry.switchedOn
            // Only shows the state: the entry takes the clicks and the keyboard.
            checkable: false
            focusPolicy: Qt.NoFocus
            // Named like its entry, which is what a screen reader reaches by the keyboard.
            Accessible.name: entry.label
            onClicked: entry.clicked()
        }
    }
}
