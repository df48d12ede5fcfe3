import QtQuick
import QtQuick.Controls

// The frame of the About, Terms and Contact pages: back arrow, no menu, and a vertically
// scrolling, start-aligned column. Children declared inside it go into that column.
AppScaffold {
    id: page

    default property alias sections: column.data

    showBackButton: true
    // A control that Tab reaches is scrolled fully into view.
    scrollView: flickable

    Flickable {
        id: flickable

        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * 16
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: column

            objectName: "legalColumn"
            x: 16
            y: 16
            width: flickable.width - 2 * 16
            spacing: 12
        }
    }
}
