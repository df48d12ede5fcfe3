import QtQuick
import QtQuick.Layouts
import Zolvek.Core

// The frame of every page but the splash: the app bar above the page's content and, on the
// board page only, the side menu. Children declared inside it are the page's content.
Rectangle {
    id: scaffold

    default property alias body: content.data
    property string title
    // True on pages reached from the board: back arrow, no side menu.
    property bool showBackButton: false
    property bool isHomePage: false
    // When set (the board page), the side menu shows the language selector and calls it with
    // the chosen language code.
    property var localeChangeHandler: null

    readonly property var appController: Controllers.find("ZolvekAppController")
    readonly property var boardController: Controllers.find("CurrencyBoardPageController")
    readonly property string currentLocale: appController && appController.currentLocale !== undefined
                                            ? appController.currentLocale : AppLocale.currentLocale
    readonly property alias menuOpened: sideMenu.opened

    function openMenu() {
        if (!showBackButton)
            sideMenu.open()
    }
    // Closes the side menu; false when it was not open.
    function closeMenu() {
        if (!sideMenu.opened)
            return false
        sideMenu.close()
        return true
    }

    color: AppThemes.pageBackground

    // A press that no control takes moves the keyboard focus off any field.
    MouseArea {
        anchors.fill: parent
        onPressed: mouse => {
            scaffold.forceActiveFocus()
            mouse.accepted = false
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CustomAppBar {
            id: appBar

            objectName: "appBar"
            title: scaffold.title
            showBackButton: scaffold.showBackButton
            isHomePage: scaffold.isHomePage
            currentLocale: scaffold.currentLocale
            Layout.fillWidth: true
            onMenuRequested: scaffold.openMenu()
        }

        Item {
            id: content

            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    SideMenu {
        id: sideMenu

        objectName: "sideMenu"
        anchors.fill: parent
        enabled: !scaffold.showBackButton
        // From the side of the menu button, which stands at the app bar's start.
        fromRight: !appBar.rowLeftToRight
        localeChangeHandler: scaffold.localeChangeHandler
        currentLocale: scaffold.currentLocale
        // Dollar when there is no application controller (or it is being torn down). The enum
        // class is reached through its own name: Qt 6.4 registers it scoped only.
        selectedCurrency: {
            const type = scaffold.appController ? scaffold.appController.selectedCurrency
                                                : undefined
            return type !== undefined ? type : CurrencyConvertorType.CurrencyConvertorType.dollar
        }
        onCurrencyChosen: type => {
            const board = Controllers.find("CurrencyBoardPageController")
            if (board)
                board.onCurrencyChanged(type)
        }
    }
}
