import QtQuick
import Zolvek.Core

// The home page: the board of rates in the page frame with the side menu.
AppScaffold {
    id: page

    // Obtained when the page is made: this creates the board controller of the route.
    readonly property var controller: Controllers.find("CurrencyBoardPageController")

    showBackButton: false
    isHomePage: true
    title: L10n.appTitle
    localeChangeHandler: code => {
        if (page.appController)
            page.appController.changeLocale(code)
    }

    // The board itself comes here.
    Item {
        objectName: "boardBody"
        anchors.fill: parent
    }
}
