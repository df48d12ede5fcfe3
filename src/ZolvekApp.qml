import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: root

    title: "Zolvek"
    color: "#181D1C"
    visible: false
}
