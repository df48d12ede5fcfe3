import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Zolvek.Core

// The root of the interface: the window, its theme and text direction for the current
// language, the route view that starts at the splash, and the error snack bar above it all.
ApplicationWindow {
    id: root

    // Put in at start-up, before the window is made.
    readonly property ZolvekAppController appController:
        Controllers.find("ZolvekAppController") as ZolvekAppController
    // The theme follows the application controller's language, English while none is applied.
    readonly property string themeLocale: root.appController.currentLocale !== ""
                                          ? root.appController.currentLocale : "en"
    property bool dimensPending: false
    // The compact board, made when first asked for: never before the first frame.
    property CompactBoardWindow compactBoard: null
    property bool firstFrameOut: false
    property bool compactBoardAsked: false

    function openCompactBoard() {
        // Started into the tray, start-up has ended without a frame of this window.
        if (!root.firstFrameOut && root.visible) {
            root.compactBoardAsked = true
            return
        }
        if (!root.compactBoard)
            root.compactBoard = compactBoardComponent.createObject(root, { mainWindow: root })
                                as CompactBoardWindow
        root.compactBoard.showWindow()
    }

    // After the next drawn frame, recompute the size table once.
    function initAppDimenAfterNextFrame() {
        dimensPending = true
        root.update()
    }

    title: "Zolvek"
    visible: false
    color: AppThemes.pageBackground
    font.family: AppThemes.fontFamily(root.themeLocale)

    // On the window, not on an item in it: popups (the sheet, drop-down lists) live in the
    // window's overlay, outside every page, and take their direction from here.
    LayoutMirroring.enabled: AppLocale.rightToLeft
    LayoutMirroring.childrenInherit: true

    Material.theme: Material.Dark
    Material.primary: AppThemes.primaryColor
    Material.accent: AppThemes.accent
    Material.background: AppThemes.pageBackground

    Item {
        id: shell

        anchors.fill: parent

        // The pages, blurred slightly while the snack bar shows.
        Item {
            id: pages

            objectName: "pages"
            anchors.fill: parent
            layer.enabled: SnackBar.showing
            layer.effect: BlurEffect {
                objectName: "pagesBlur"
                deviation: 2
            }

            RouteView {
                id: routeView

                objectName: "routeView"
                anchors.fill: parent
                initialRoute: "/"
            }
        }

        SnackBarHost {
            anchors.fill: parent
        }

        AnnouncementHost {}
    }

    // When the item with the focus goes (its page popped, say), the focus falls back to the
    // window, the route view or the page itself; the page shown passes it on to its control.
    function focusIsLost(): bool {
        const item = root.activeFocusItem
        return item === root.contentItem || item === routeView || item === routeView.currentItem
    }
    function focusShownPage() {
        const page = routeView.currentItem as AppScaffold
        if (page && root.focusIsLost())
            page.restoreFocus()
    }
    onActiveFocusItemChanged: {
        if (root.focusIsLost())
            focusShownPageSoon.start()
    }

    Timer {
        id: focusShownPageSoon

        interval: 0
        onTriggered: root.focusShownPage()
    }

    Shortcut {
        sequence: "Ctrl+Q"
        onActivated: Qt.quit()
    }

    Shortcut {
        sequences: ["Escape", "Alt+Left"]
        onActivated: routeView.goBack()
    }

    Connections {
        target: root
        enabled: root.dimensPending
        function onFrameSwapped() {
            root.dimensPending = false
            AppDimens.initAppDimen()
        }
    }

    // Every language change rebuilds the texts, fonts and direction; the size table follows
    // after the frame that shows them.
    Connections {
        target: AppLocale
        function onLocaleChanged() {
            root.initAppDimenAfterNextFrame()
        }
    }

    Connections {
        target: root
        enabled: !root.firstFrameOut
        function onFrameSwapped() {
            root.firstFrameOut = true
            if (root.compactBoardAsked)
                openCompactBoardSoon.start()
        }
    }

    Connections {
        target: root.appController
        function onCompactBoardRequested() {
            root.openCompactBoard()
        }
    }

    Timer {
        id: openCompactBoardSoon

        interval: 0
        onTriggered: root.openCompactBoard()
    }

    Component {
        id: compactBoardComponent

        CompactBoardWindow {
            objectName: "compactBoard"
        }
    }

    Component.onCompleted: initAppDimenAfterNextFrame()
}
