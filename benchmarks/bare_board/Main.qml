import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// Thirty rows of a name and a price, as plain as a Qt Quick board gets.
ApplicationWindow {
    width: 1024
    height: 700
    visible: true
    title: "bare board"
    Material.theme: Material.Dark

    ListView {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        model: 30

        delegate: Rectangle {
            required property int index

            width: ListView.view.width
            height: 64
            radius: 16
            color: "#262b2a"

            Label {
                anchors.left: parent.left
                anchors.leftMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: "Currency " + parent.index
                font.pixelSize: 20
            }
            Label {
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: (1000 + parent.index * 37.5).toFixed(4)
                font.pixelSize: 20
            }
        }
    }
}
