import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Zolvek.Core

// The common raised button in the accent colour. While isLoading is true a small activity
// indicator replaces the caption; the button stays pressable.
Item {
    id: root

    property string label
    property bool isLoading: false

    signal pressed()

    // The caption, or the activity indicator in its place. A type of its own, so that the
    // button's contentItem holds no ids and the toolkit can still defer it.
    component Content: Item {
        id: content

        property string label
        property bool isLoading: false

        implicitHeight: Math.max(caption.implicitHeight, busy.implicitHeight)
        implicitWidth: caption.implicitWidth

        Label {
            id: caption

            anchors.centerIn: parent
            // The button carries the name.
            Accessible.ignored: true
            visible: !content.isLoading
            text: content.label
            color: AppThemes.pageBackground
            font.pixelSize: AppDimens.fontSize16
            font.bold: true
        }
        BusyIndicator {
            id: busy

            anchors.centerIn: parent
            visible: content.isLoading
            running: content.isLoading
            implicitWidth: caption.implicitHeight + 8
            implicitHeight: caption.implicitHeight + 8
            Material.accent: AppThemes.pageBackground
        }
    }

    implicitWidth: 200
    implicitHeight: button.implicitHeight

    Button {
        id: button

        objectName: "customButtonControl"
        anchors.fill: parent
        highlighted: true
        topPadding: AppDimens.space16
        bottomPadding: AppDimens.space16
        Material.accent: AppThemes.accent
        background: Rectangle {
            radius: AppDimens.space24
            color: button.down ? Qt.darker(AppThemes.accent, 1.15) : AppThemes.accent
            implicitHeight: 48
        }
        contentItem: Content {
            label: root.label
            isLoading: root.isLoading
        }
        Accessible.name: root.label
        onClicked: root.pressed()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()

        FocusFrame {
            shown: button.visualFocus
            cornerRadius: AppDimens.space24
        }
    }
}
