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
    // Asked first when the page is on top again: returns the item to give the focus to (the
    // board: its rows, at the row that opened the page), or null for what had it before.
    property var returnFocusHandler: null
    // A page was opened over this one and it has not been on top since.
    property bool _covered: false
    // Where the focus goes back to, until the page has settled on top again.
    property Item _returnTarget: null
    // The Tab stop of the page (app bar or content) that had the focus last: where the focus
    // goes when it falls back to the window.
    property Item _lastFocused: null
    // The item of the page, its side menu included, that had the focus last.
    property Item _lastFocusedInPage: null
    // The page's scrolling content: a control in it that takes the keyboard's focus is
    // scrolled fully into view, clear of scrollBottomClear at the view's foot (where a fade or
    // a floating button covers it).
    property Flickable scrollView: null
    property real scrollBottomClear: 0
    readonly property Item keyboardFocusItem: scaffold.Window.window
                                              ? scaffold.Window.window.activeFocusItem : null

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

    // Scrolls view so that target, with its focus ring, stands fully in the part of the view
    // that nothing covers (bottomClear high at its foot); as little as needed.
    function bringIntoView(view: Flickable, target: Item, bottomClear: real) {
        if (!view || !target || view.height <= 0)
            return
        // The focus ring stands this far outside what it surrounds.
        const ring = AppDimens.space2 + 2
        const box = target.mapToItem(view.contentItem, 0, 0, target.width, target.height)
        const top = box.y - ring
        const bottom = box.y + box.height + ring
        const clearHeight = Math.max(0, view.height - bottomClear)
        let y = view.contentY
        if (bottom > y + clearHeight)
            y = bottom - clearHeight
        if (top < y)
            y = top
        const first = view.originY - view.topMargin
        const last = view.originY + view.contentHeight + view.bottomMargin - view.height
        y = Math.max(first, Math.min(y, Math.max(first, last)))
        if (y !== view.contentY) {
            view.cancelFlick()
            view.contentY = y
        }
    }

    // The control that Tab stops at for item: a list for its rows.
    function _tabStopOf(item: Item): Item {
        for (let up = item; up && up !== frame; up = up.parent) {
            if (up.activeFocusOnTab)
                return up
        }
        return item
    }

    // Whether item lies inside ancestor.
    function _isInside(item: Item, ancestor: Item): bool {
        for (let up = item; up; up = up.parent) {
            if (up === ancestor)
                return true
        }
        return false
    }

    onKeyboardFocusItemChanged: {
        const view = scaffold.scrollView
        const item = scaffold.keyboardFocusItem
        if (item && scaffold._isInside(item, scaffold))
            scaffold._lastFocusedInPage = item
        if (item && scaffold._isInside(item, frame))
            scaffold._lastFocused = scaffold._tabStopOf(item)
        if (view && item && scaffold._isInside(item, view.contentItem))
            scaffold.bringIntoView(view, item, scaffold.scrollBottomClear)
    }

    // Gives the keyboard's focus to what had it before a page covered this one (or what the
    // page names instead), else to the page's control that had it last, else to the page's
    // first element.
    // Called again while the page comes back (when the focus falls back to the window as the
    // covering page goes): the target is chosen once per return.
    function restoreFocus() {
        if (scaffold._covered) {
            scaffold._covered = false
            const handler = scaffold.returnFocusHandler
            const chosen = typeof handler === "function" ? handler() : null
            scaffold._returnTarget = chosen ? chosen : scaffold._focusBeforeCovered
            scaffold._focusBeforeCovered = null
        }
        const target = scaffold._returnTarget ? scaffold._returnTarget : scaffold._lastFocused
        if (target && target.visible && target.enabled)
            target.forceActiveFocus(Qt.OtherFocusReason)
        else if (scaffold.initialFocusItem)
            scaffold.initialFocusItem.forceActiveFocus(Qt.OtherFocusReason)
    }

    StackView.onActivated: {
        scaffold.restoreFocus()
        scaffold._returnTarget = null
    }
    StackView.onDeactivating: {
        const window = scaffold.Window.window
        const focused = window ? window.activeFocusItem : null
        // The page coming over this one may have taken the focus already: then what had it
        // last on this page (its side menu included) gets it back.
        scaffold._focusBeforeCovered = focused && scaffold._isInside(focused, scaffold)
                                       ? focused : scaffold._lastFocusedInPage
        scaffold._covered = true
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
        id: frame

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
        fallbackFocusItem: scaffold._lastFocused ? scaffold._lastFocused
                                                 : scaffold.initialFocusItem
        currentLocale: scaffold.currentLocale
        selectedCurrency: scaffold.appController.selectedCurrency
        onCurrencyChosen: type => scaffold.boardController.onCurrencyChanged(type)
        historyAvailable: scaffold.boardController ? scaffold.boardController.historyAvailable
                                                   : false
        onForgetHistoryConfirmed: scaffold.boardController.forgetPriceHistory()
        onCompactBoardChosen: scaffold.appController.openCompactBoard()
    }

    Shortcut {
        sequence: "F10"
        enabled: scaffold.visible && !scaffold.showBackButton
        onActivated: scaffold.toggleMenu()
    }
}
