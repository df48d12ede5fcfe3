import QtQuick
import Zolvek.Core

// A page of the test routes: it obtains its route's controller when it is made, as the
// application's pages do.
Rectangle {
    property string route
    property var controller: null

    color: "#181D1C"
    Component.onCompleted: {
        route = Navigator.currentRoute
        controller = Controllers.find("controller" + route)
    }
}
