import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zolvek.Core

// The compact board: a small window of its own with the pinned rows (name, the day's change and
// the price, written as the board writes them), the age line and a button back to the full
// window. Above other windows where the window system lets a program ask for it (X11); an
// ordinary window elsewhere. It keeps where it stood and its size in the preferences.
ApplicationWindow {
    id: compact

    // The full window, shown and raised by the way back.
    property Window mainWindow: null
    // The board's controller: none until the board route has opened (the splash is still up).
    property CurrencyBoardPageController board: null
    readonly property ZolvekAppController appController:
        Controllers.find("ZolvekAppController") as ZolvekAppController
    readonly property string themeLocale: compact.appController.currentLocale !== ""
                                          ? compact.appController.currentLocale : "en"
    readonly property bool tomanDisplay: compact.appController.selectedCurrency
                                         === CurrencyConvertorType.CurrencyConvertorType.toman
    readonly property CurrencyBoardListModel rows: compact.board ? compact.board.pinnedRows : null
    readonly property int defaultWidth: 360
    readonly property int rowHeight: AppDimens.space44

    // Shows the window where it stood last, or at the top of the screen's end side the first time.
    function showWindow() {
        compact.findBoard()
        if (!compact.visible) {
            const kept = compact.appController.compactBoardGeometry()
            if (kept.width > 0 && kept.height > 0) {
                compact.x = kept.x
                compact.y = kept.y
                compact.width = kept.width
                compact.height = kept.height
            } else {
                compact.width = compact.defaultWidth
                compact.height = compact.fittingHeight()
                compact.x = AppLocale.rightToLeft ? Screen.virtualX + AppDimens.space24
                                                  : Screen.virtualX + Screen.desktopAvailableWidth
                                                    - compact.width - AppDimens.space24
                compact.y = Screen.virtualY + AppDimens.space60
            }
        }
        // The window is made inside the full one, which would make it that one's dialog.
        compact.transientParent = null
        compact.show()
        compact.raise()
        compact.requestActivate()
        rowList.forceActiveFocus(Qt.OtherFocusReason)
    }

    // Tall enough for the pinned rows (three while there are none yet).
    function fittingHeight(): int {
        const count = compact.rows && compact.rows.count > 0 ? compact.rows.count : 3
        return header.implicitHeight + count * (compact.rowHeight + rowList.spacing)
               + footer.height + 4 * AppDimens.space8
    }

    function findBoard() {
        if (!compact.board)
            compact.board = Controllers.find("CurrencyBoardPageController")
                            as CurrencyBoardPageController
    }

    function showMainWindow() {
        const main = compact.mainWindow
        if (!main)
            return
        if (main.visibility === Window.Minimized || main.visibility === Window.Hidden)
            main.showNormal()
        main.show()
        main.raise()
        main.requestActivate()
    }

    function keepGeometry() {
        if (compact.visible && compact.width > 0 && compact.height > 0)
            compact.appController.saveCompactBoardGeometry(Qt.rect(compact.x, compact.y,
                                                                   compact.width, compact.height))
    }

    title: L10n.compactBoard
    visible: false
    // A window of its own, not a dialog of the full one: it stays while that one is hidden.
    transientParent: null
    flags: Qt.platform.pluginName === "xcb" ? Qt.Window | Qt.WindowStaysOnTopHint : Qt.Window
    minimumWidth: 240
    minimumHeight: 140
    color: AppThemes.pageBackground
    font.family: AppThemes.fontFamily(compact.themeLocale)

    LayoutMirroring.enabled: AppLocale.rightToLeft
    LayoutMirroring.childrenInherit: true

    Material.theme: Material.Dark
    Material.primary: AppThemes.primaryColor
    Material.accent: AppThemes.accent
    Material.background: AppThemes.pageBackground

    onXChanged: keepSoon.restart()
    onYChanged: keepSoon.restart()
    onWidthChanged: keepSoon.restart()
    onHeightChanged: keepSoon.restart()
    onClosing: compact.keepGeometry()

    // A move or a drag of its edge sends many changes: kept once it has stopped.
    Timer {
        id: keepSoon

        interval: 400
        onTriggered: compact.keepGeometry()
    }

    // The board's route opens after the splash: the window may be asked for before.
    Connections {
        target: Navigator
        enabled: !compact.board

        function onStackChanged() {
            compact.findBoard()
        }
    }

    // Anchored rather than in a column layout: Qt 6.4 keeps a row layout nested in a column
    // layout in the direction it had before a change of language.
    Item {
        anchors.fill: parent
        anchors.topMargin: AppDimens.space8
        anchors.bottomMargin: AppDimens.space8

        RowLayout {
            id: header

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: AppDimens.space8
            anchors.rightMargin: AppDimens.space8
            spacing: AppDimens.space8

            Label {
                objectName: "compactTitle"
                text: L10n.compactBoard
                color: AppThemes.accent
                font.pixelSize: AppDimens.fontSize16
                font.bold: true
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                Accessible.ignored: true
            }

            // Back to the full window.
            ToolButton {
                id: openFull

                objectName: "openFullWindow"
                text: L10n.openFullWindow
                display: AbstractButton.IconOnly
                Accessible.name: L10n.openFullWindow
                ToolTip.visible: openFull.hovered || openFull.visualFocus
                ToolTip.text: L10n.openFullWindow
                ToolTip.delay: 500
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: compact.showMainWindow()

                FocusFrame {
                    shown: openFull.visualFocus
                    cornerRadius: width / 2
                }
                contentItem: Item {
                    implicitWidth: AppDimens.space32
                    implicitHeight: AppDimens.space32

                    // The board's logo: the full window is the board.
                    IconGlyph {
                        anchors.centerIn: parent
                        name: "logo"
                        size: AppDimens.iconSize24
                    }
                }
            }
        }

        ListView {
            id: rowList

            objectName: "compactRows"
            anchors.top: header.bottom
            anchors.bottom: footer.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.topMargin: AppDimens.space4
            anchors.bottomMargin: AppDimens.space4
            clip: true
            model: compact.rows
            spacing: AppDimens.space4
            boundsBehavior: Flickable.StopAtBounds
            // One stop of the Tab chain: the arrow keys move between the rows.
            activeFocusOnTab: true
            keyNavigationEnabled: true
            highlightMoveDuration: 0
            onActiveFocusChanged: {
                if (activeFocus && currentIndex < 0 && count > 0)
                    currentIndex = 0
            }
            Accessible.role: Accessible.List
            Accessible.name: L10n.pinnedRates

            // The window's ids, from the delegate: the Bound pragma makes 6.4 refuse some views.
            // qmllint disable unqualified
            delegate: CompactBoardRow {
                id: rowItem

                required property int index
                required property var row
                required property string symbol
                required property var dayChange

                objectName: "compactRow"
                x: AppDimens.space8
                width: rowItem.ListView.view.width - 2 * AppDimens.space8
                height: compact.rowHeight
                currency: rowItem.row
                change: rowItem.dayChange
                isToman: compact.tomanDisplay || rowItem.symbol === "TMN" || rowItem.symbol === "IRR"
                focus: rowItem.ListView.isCurrentItem
                showsFocus: rowItem.ListView.isCurrentItem && rowList.activeFocus
            }
            // qmllint enable unqualified

            Label {
                objectName: "compactEmpty"
                anchors.centerIn: parent
                visible: rowList.count === 0
                text: L10n.noPricesYet
                color: AppThemes.priceAgeColor
                font.pixelSize: AppDimens.fontSize14
            }
        }

        PriceAgeLine {
            id: footer

            objectName: "compactPriceAge"
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            leftPadding: AppDimens.space8
            rightPadding: AppDimens.space8
            ageText: compact.board ? compact.board.priceAge.text : ""
            spokenText: compact.board ? compact.board.priceAge.accessibleText : ""
            old: compact.board ? compact.board.priceAge.old : false
            // The board's own line tells it already.
            announcesAge: false
        }
    }

    Shortcut {
        sequence: "Escape"
        onActivated: compact.close()
    }

    Shortcut {
        sequence: "Ctrl+Q"
        onActivated: Qt.quit()
    }
}
