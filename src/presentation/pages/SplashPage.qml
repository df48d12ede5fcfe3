import QtQuick
import QtQuick.Controls
import Qt.labs.lottieqt
import Zolvek.Core

// The first route: the animation and the product name while the application decides its
// language. Its controller moves on to the board after a fixed delay.
Rectangle {
    id: page

    // Obtained first: this creates the controller, which starts the delay.
    readonly property SplashPageController controller:
        Controllers.find("SplashPageController") as SplashPageController

    color: AppThemes.pageBackground

    Column {
        anchors.centerIn: parent

        LottieAnimation {
            id: animation

            objectName: "splashAnimation"
            anchors.horizontalCenter: parent.horizontalCenter
            // At the animation's own size.
            width: implicitWidth > 0 ? implicitWidth : 200
            height: implicitHeight > 0 ? implicitHeight : 200
            source: "qrc:/assets/anim/loading.json"
            loops: LottieAnimation.Infinite
            autoPlay: true
        }

        Label {
            objectName: "splashTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            // The product name, the same in every language.
            text: "Zolvek"
            color: AppThemes.accent
            font.pixelSize: AppDimens.fontSize70
            font.weight: Font.Black
        }
    }
}
