import QtQuick
import QtQuick.Controls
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

    // Put in at start-up, before any page is made.
    readonly property ZolvekAppController appController:
        Controllers.find("ZolvekAppController") as ZolvekAppController
    // Every page with this frame is opened from the board, whose route is still on the stack.
    readonly property CurrencyBoardPageController boardController:
        Controllers.find("CurrencyBoardPageController") as CurrencyBoardPageController
    readonly property string currentLocale: scaffold.appController.currentLocale
    readonly property alias menuOpened: sideMenu.opened
    // What takes the keyboard's focus when the page opens: the leading button unless the page
    // names something better.
    property Item initialFocusItem: appBar.leadingButton
    // What had the focus when another page was opened over this one; it gets it back.
    property Item _focusBeforeCovered: null

    function openMenu() {
        if (!scaffold.showBackButton)
            sideMenu.open()
    }
    function toggleMenu() {
        if (!scaffold.closeMenu())
            scaffold.openMenu()
    }
    // Closes the side menu; false when it was not open.
    function closeMenu(): bool {
        if (!sideMenu.opened)
            return false
        sideMenu.close()
        return true
    }

    color: AppThemes.pageBackground

    // Gives the keyboard's focus to what had it before a page covered this one, else to the
    // page's first element.
    function restoreFocus() {
        const previous = scaffold._focusBeforeCovered
        scaffold._focusBeforeCovered = null
        if (previous && previous.visible && previous.enabled)
            previous.forceActiveFocus(Qt.OtherFocusReason)
        else if (scaffold.initialFocusItem)
            scaffold.initialFocusItem.forceActiveFocus(Qt.OtherFocusReason)
    }

    StackView.onActivated: scaffold.restoreFocus()
    StackView.onDeactivating: {
        const window = scaffold.Window.window
        scaffold._focusBeforeCovered = window ? window.activeFocusItem : null
    }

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
        // Under the open menu nothing takes the keyboard's focus.
        enabled: !sideMenu.opened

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
        fallbackFocusItem: scaffold.initialFocusItem
        currentLocale: scaffold.currentLocale
        selectedCurrency: scaffold.appController.selectedCurrency
        onCurrencyChosen: type => scaffold.boardController.onCurrencyChanged(type)
    }

    Shortcut {
        sequence: "F10"
        enabled: scaffold.visible && !scaffold.showBackButton
        onActivated: scaffold.toggleMenu()
    }
}
