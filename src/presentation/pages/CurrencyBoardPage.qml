import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Zolvek.Core

// The home page: the board of rates in the page frame with the side menu. A list of the shown
// rows with the letter banner after the first, placeholders while the board loads, a pull (or
// F5) that refreshes it, and the round add button that opens the management sheet.
AppScaffold {
    id: page

    // Obtained when the page is made: this creates the board controller of the route, which
    // the route's binding has registered.
    readonly property CurrencyBoardPageController controller:
        Controllers.find("CurrencyBoardPageController") as CurrencyBoardPageController

    // The controller's state as the sections read it.
    readonly property bool isLoading: page.controller.isLoading
    // Placeholders stand in for the rows (kept rows of an earlier run stay in view).
    readonly property bool showsPlaceholders: page.controller.showsPlaceholders
    readonly property bool refreshing: page.controller.refreshing
    readonly property CurrencyBoardListModel rows: page.controller.displayCurrencies
    readonly property int shownRowCount: !page.showsPlaceholders ? page.rows.count : 0
    // The letter banner while it is made (it scrolls with the first row).
    property Item banner: null
    readonly property bool tomanDisplay: page.appController.selectedCurrency
                                         === CurrencyConvertorType.CurrencyConvertorType.toman

    // How far the list has been pulled down past its top, by a drag or by the wheel.
    readonly property real pullDistance: Math.max(boardList.dragPull, wheelPull.distance)
    readonly property real refreshTrigger: AppDimens.space60

    // Pull-to-refresh: the board is loaded again; nothing more starts while that runs.
    function refresh() {
        if (page.refreshing)
            return
        page.controller.pullToRefresh()
    }

    function openCurrencySheet() {
        managementSheet.initialSymbols = page.controller.displayedSymbols()
        managementSheet.initialPins = page.controller.pinnedSymbols
        managementSheet.open()
    }

    // The arrow keys on the board: a row, or the banner between the first and second rows when
    // it has a link to open.
    function focusRow(index: int) {
        page.makeCardCurrent(index)
        boardList.forceActiveFocus(Qt.OtherFocusReason)
    }

    // Makes a row current with the focus inside it on its card. The card first, inside its row:
    // the row then takes the focus straight to it, and a screen reader never hears of the banner
    // on the way. The rows are the list's delegates, which the lint knows only as items.
    function makeCardCurrent(index: int) {
        // qmllint disable
        const item = boardList.itemAtIndex(index)
        if (item)
            item.focusCard()
        boardList.currentIndex = index
        if (boardList.currentItem)
            boardList.currentItem.focusCard()
        // qmllint enable
    }

    // The card of the current row (the first child of its delegate), fully in view above the
    // bottom fade and the add button.
    function showCurrentRow() {
        const item = boardList.currentItem
        // qmllint disable
        if (item && boardList.activeFocus)
            page.bringIntoView(boardList, item.card, AppDimens.listBottomInset)
        // qmllint enable
    }

    // Back from a row's page: the focus goes to that row, however it was opened.
    function openedRowFocus(): Item {
        const symbol = page.controller.takeOpenedSymbol()
        const index = symbol !== "" ? page.rows.indexOfSymbol(symbol) : -1
        if (index < 0)
            return null
        page.makeCardCurrent(index)
        return boardList
    }

    // Where the banner starts inside a row's delegate: it closes the first one; 0 elsewhere.
    function bannerTopIn(index: int, item: Item): real {
        return index === 0 ? item.height - AppDimens.bannerHeight : 0
    }

    // Where the reader is: the first row in view, by its symbol (the banner counts as a row),
    // how far the view's top is into it, and the list's offset.
    function readingPlace(): var {
        const top = boardList.contentY
        let index = boardList.indexAt(boardList.width / 2, top)
        if (index < 0)
            index = boardList.indexAt(boardList.width / 2, top + boardList.spacing)
        const item = index >= 0 ? boardList.itemAtIndex(index) : null
        if (!item)
            return { symbol: "", banner: false, offset: 0, contentY: top }
        const offset = top - item.y
        const bannerY = page.bannerTopIn(index, item)
        if (bannerY > 0 && offset >= bannerY)
            return { symbol: "", banner: true, offset: offset - bannerY, contentY: top }
        return { symbol: page.rows.symbolAt(index), banner: false, offset: offset, contentY: top }
    }

    // Back to a reading place after the rows were replaced: to the same row when it is still
    // on the board, else to the same offset.
    function returnTo(place: var) {
        boardList.forceLayout()
        const index = place.banner ? (page.rows.count > 0 ? 0 : -1)
                                   : (place.symbol !== "" ? page.rows.indexOfSymbol(place.symbol) : -1)
        let y = place.contentY
        if (index >= 0) {
            boardList.positionViewAtIndex(index, ListView.Beginning)
            const item = boardList.itemAtIndex(index)
            if (item)
                y = item.y + place.offset + (place.banner ? page.bannerTopIn(0, item) : 0)
        }
        const last = boardList.originY + Math.max(0, boardList.contentHeight - boardList.height)
        boardList.contentY = Math.max(boardList.originY, Math.min(y, last))
    }

    // Whole Toman amounts in the Toman display, and on the Toman rows in every display.
    function isTomanRow(symbol: string): bool {
        return page.tomanDisplay || symbol === "TMN" || symbol === "IRR"
    }

    showBackButton: false
    isHomePage: true
    // The page opens with the focus on the frame's menu button, the first control in reading
    // order: Tab then goes on to the rows and to the add button. Back from a row's page, the
    // focus goes to that row.
    returnFocusHandler: () => page.openedRowFocus()
    // The banner, which the arrow keys reach inside the list, is kept clear of the fade.
    scrollView: boardList
    scrollBottomClear: AppDimens.listBottomInset
    title: L10n.appTitle
    localeChangeHandler: code => page.appController.changeLocale(code)

    PriceAgeLine {
        id: ageLine

        objectName: "priceAge"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        ageText: page.controller.priceAge.text
        spokenText: page.controller.priceAge.accessibleText
        old: page.controller.priceAge.old
    }

    Item {
        id: board

        objectName: "boardBody"
        anchors.top: ageLine.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true

        // While loading: eight placeholders in place of every row and of the banner. Beside the
        // list, not in its header: a list whose model has no rows builds no header.
        Column {
            objectName: "boardPlaceholders"
            y: page.refreshing ? page.refreshTrigger : 0
            width: parent.width
            spacing: AppDimens.space12
            visible: page.showsPlaceholders && !boardList.visible

            Repeater {
                model: page.showsPlaceholders && !boardList.visible ? 8 : 0

                ItemCurrencyBoardShimmer {
                    objectName: "boardPlaceholder"
                    x: AppDimens.space16
                    width: parent.width - 2 * AppDimens.space16
                }
            }
        }

        ListView {
            id: boardList

            // A drag past the top, as long as the list is held.
            readonly property real dragPull: dragging && verticalOvershoot < 0 ? -verticalOvershoot : 0

            objectName: "boardList"
            anchors.fill: parent
            // Scrolls and bounces even when its content is shorter than the view, so that a
            // pull works on a short or empty board.
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.DragAndOvershootBounds
            spacing: AppDimens.space12
            // Hidden, not emptied, while loading: it keeps its place for the rows' return. A
            // list that holds the keyboard stays, rows and all: a screen reader's place is never
            // taken away by a refresh.
            visible: !page.showsPlaceholders || boardList.activeFocus
            model: page.rows
            // Every row is made, not only those in sight, so that a screen reader counts the
            // board's rows rather than the visible ones. Boards hold tens of rows. Only once the
            // first rows are on screen: the rest never delays them.
            property bool makesEveryRow: false
            cacheBuffer: makesEveryRow ? 20000 : 0

            onDraggingChanged: {
                if (!dragging && -verticalOvershoot >= page.refreshTrigger)
                    page.refresh()
            }

            // One stop of the Tab chain; the arrow keys move between the rows (the view keeps
            // the current one in sight) and Enter or Space opens it.
            activeFocusOnTab: true
            keyNavigationEnabled: true
            // The view jumps to the current row: a long glide (End on a long board) would keep
            // the row, and what a screen reader says of it, waiting.
            highlightMoveDuration: 0
            // The keyboard always arrives on a row, also after the rows were replaced.
            onActiveFocusChanged: {
                if (activeFocus && currentIndex < 0 && count > 0)
                    currentIndex = 0
                if (activeFocus)
                    showCurrentRowSoon.restart()
            }
            // The view keeps the current row inside its bounds, but a row at its foot stays
            // under the fade: after the keys have moved, it goes on to clear it.
            Keys.onPressed: event => {
                // Home and End: the first and the last row (the view has no keys for them).
                if ((event.key === Qt.Key_Home || event.key === Qt.Key_End) && count > 0) {
                    page.focusRow(event.key === Qt.Key_Home ? 0 : count - 1)
                    showCurrentRowSoon.restart()
                    event.accepted = true
                    return
                }
                if ([Qt.Key_Up, Qt.Key_Down, Qt.Key_PageUp, Qt.Key_PageDown].includes(event.key))
                    showCurrentRowSoon.restart()
                event.accepted = false
            }
            Accessible.role: Accessible.List
            Accessible.name: L10n.boardListName
            Keys.onDownPressed: event => {
                event.accepted = boardList.currentIndex === 0 && page.banner !== null
                                 && page.banner.enabled
                if (event.accepted)
                    page.banner.forceActiveFocus(Qt.TabFocusReason)
            }
            Keys.onReturnPressed: page.controller.openRow(boardList.currentIndex)
            Keys.onEnterPressed: page.controller.openRow(boardList.currentIndex)
            Keys.onSpacePressed: page.controller.openRow(boardList.currentIndex)

            // The header and the delegate are made in this page's context and read its ids. Qt
            // 6.4's lint flags such reads unless the file says "pragma ComponentBehavior: Bound",
            // with which 6.4 refuses to make a view's header or a Loader's item at all.
            header: Column {
                id: listHeader

                width: listHeader.ListView.view.width
                spacing: AppDimens.space12

                // Room for the spinner while a pull's refresh runs.
                Item {
                    objectName: "refreshSpace"
                    width: parent.width
                    // The page's ids, from the header (no Bound pragma on 6.4, see above).
                    // qmllint disable unqualified
                    height: page.refreshing ? page.refreshTrigger : 0
                    // qmllint enable unqualified

                    Behavior on height {
                        NumberAnimation { duration: 150 }
                    }
                }
            }

            // The row's card takes the keyboard's focus (the view gives it to the current row),
            // so that a screen reader is told of each row the arrow keys reach.
            delegate: FocusScope {
                id: rowDelegate

                required property int index
                required property var row
                required property string symbol
                required property var dayChange
                readonly property Item card: rowCard

                width: rowDelegate.ListView.view.width
                height: rowColumn.implicitHeight

                // Back on the card from the banner inside the first row.
                function focusCard() {
                    rowCard.focus = true
                }

                Column {
                    id: rowColumn

                    width: parent.width
                    spacing: AppDimens.space12

                    // The page's ids, from the delegate (no Bound pragma on 6.4, see the header).
                    // qmllint disable unqualified
                    CurrencyBoardItem {
                        id: rowCard

                        objectName: "boardRow"
                        x: AppDimens.space16
                        width: parent.width - 2 * AppDimens.space16
                        focus: true
                        currency: rowDelegate.row
                        dayChange: rowDelegate.dayChange
                        isToman: page.isTomanRow(rowDelegate.symbol)
                        showsFocus: rowCard.activeFocus
                        onTapped: page.controller.openRow(rowDelegate.index)
                    }

                    // The banner section: the letter after the first row.
                    Loader {
                        x: AppDimens.space16
                        width: parent.width - 2 * AppDimens.space16
                        active: rowDelegate.index === 0
                        visible: active

                        sourceComponent: LetterBanner {
                            id: banner

                            objectName: "letterBanner"
                            letter: page.controller.letter
                            height: AppDimens.bannerHeight
                            // Part of the list's stop: the arrow keys lead past it.
                            Keys.onUpPressed: page.focusRow(0)
                            Keys.onDownPressed: page.focusRow(Math.min(1, boardList.count - 1))
                            Component.onCompleted: page.banner = banner
                        }
                    }
                    // qmllint enable unqualified
                }
            }

            // Lets the last row scroll clear of the add button.
            footer: Item {
                id: listFooter

                objectName: "listBottomInset"
                width: listFooter.ListView.view.width
                height: AppDimens.listBottomInset
            }
        }

        // An empty board says why: the service cannot be reached (and when the next try comes),
        // or no row is chosen. Made only while it shows, so that a screen reader meets it then.
        Loader {
            objectName: "emptyBoardLoader"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -AppDimens.listBottomInset / 2
            active: page.controller.emptyState
                    !== CurrencyBoardPageController.EmptyState.none

            // The page's ids, from the Loader's component (no Bound pragma on 6.4, see the list's
            // header).
            // qmllint disable unqualified
            sourceComponent: Column {
                id: emptyNotice

                readonly property bool unreachable: page.controller.emptyState
                                                    === CurrencyBoardPageController.EmptyState.unreachable

                objectName: "emptyBoard"
                spacing: AppDimens.space16
                Accessible.role: Accessible.AlertMessage
                Accessible.name: page.controller.emptyTitle + " " + page.controller.emptyDetail

                Label {
                    objectName: "emptyBoardTitle"
                    x: AppDimens.space24
                    width: parent.width - 2 * AppDimens.space24
                    text: page.controller.emptyTitle
                    font.pixelSize: AppDimens.fontSize16
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
                Label {
                    objectName: "emptyBoardDetail"
                    x: AppDimens.space24
                    width: parent.width - 2 * AppDimens.space24
                    text: page.controller.emptyDetail
                    color: AppThemes.priceAgeColor
                    font.pixelSize: AppDimens.fontSize14
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    visible: text !== ""
                    Accessible.ignored: true
                }
                // Try again after a failure; with nothing chosen, the sheet the + button opens.
                TextMetrics {
                    id: actionMetrics

                    font.pixelSize: AppDimens.fontSize16
                    font.bold: true
                    text: emptyNotice.unreachable ? L10n.tryAgain : L10n.manageCurrencies
                }
                CustomButton {
                    objectName: "emptyBoardAction"
                    anchors.horizontalCenter: parent.horizontalCenter
                    // As wide as its caption needs, never narrower than a thumb's reach.
                    width: Math.min(parent.width - 2 * AppDimens.space24,
                                    Math.max(AppDimens.space60 * 3,
                                             actionMetrics.advanceWidth + 2 * AppDimens.space32))
                    label: emptyNotice.unreachable ? L10n.tryAgain : L10n.manageCurrencies
                    onPressed: {
                        if (emptyNotice.unreachable)
                            page.controller.tryAgain()
                        else
                            page.controller.showCurrencySelectionBottomSheet()
                    }
                }
            }
            // qmllint enable unqualified
        }

        // Once the view has followed the current row itself.
        Timer {
            id: showCurrentRowSoon

            interval: 0
            onTriggered: page.showCurrentRow()
        }

        // Touchpads (and wheels) pull too: scrolling up while the list is at its top adds up,
        // and enough of it within a short while refreshes. The handler sits above the list and
        // lets every event through, so the list scrolls as usual.
        Item {
            anchors.fill: parent

            WheelHandler {
                id: wheelPull

                property real distance: 0

                target: null
                blocking: false
                orientation: Qt.Vertical
                onWheel: event => {
                    const delta = event.pixelDelta.y !== 0 ? event.pixelDelta.y
                                                           : event.angleDelta.y / 120 * 24
                    if (delta <= 0 || !boardList.atYBeginning || page.refreshing) {
                        distance = 0
                        return
                    }
                    distance += delta
                    wheelQuiet.restart()
                    if (distance >= page.refreshTrigger) {
                        distance = 0
                        page.refresh()
                    }
                }
            }
        }
        Timer {
            id: wheelQuiet

            interval: 400
            onTriggered: wheelPull.distance = 0
        }

        // The pull-to-refresh control: an arrow that turns as the list is pulled, a spinner
        // while the refresh runs.
        Item {
            id: refreshIndicator

            objectName: "refreshIndicator"
            width: AppDimens.space36
            height: width
            anchors.horizontalCenter: parent.horizontalCenter
            y: page.refreshing ? (page.refreshTrigger - height) / 2
                               : Math.min(page.pullDistance, page.refreshTrigger) - height
            visible: page.refreshing || page.pullDistance > 0
            opacity: page.refreshing ? 1 : Math.min(1, page.pullDistance / page.refreshTrigger)

            BusyIndicator {
                objectName: "refreshSpinner"
                anchors.fill: parent
                padding: 0
                running: page.refreshing
                visible: running
                Material.accent: AppThemes.accent
            }
            IconGlyph {
                anchors.fill: parent
                name: "refresh"
                size: parent.width
                color: AppThemes.accent
                visible: !page.refreshing
                rotation: 270 * Math.min(1, page.pullDistance / page.refreshTrigger)
            }
        }

        // The rows fade out behind the add button; presses go through to them.
        Rectangle {
            objectName: "bottomFade"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: AppDimens.listBottomInset
            gradient: Gradient {
                GradientStop {
                    position: 0.0
                    color: Qt.rgba(AppThemes.pageBackground.r, AppThemes.pageBackground.g,
                                   AppThemes.pageBackground.b, 0)
                }
                GradientStop { position: 0.5; color: AppThemes.pageBackground }
                GradientStop { position: 1.0; color: AppThemes.pageBackground }
            }
        }

        RoundButton {
            id: addButton

            objectName: "addButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: AppDimens.space16
            width: AppDimens.space60
            height: AppDimens.space60
            padding: 0
            topInset: 0
            bottomInset: 0
            leftInset: 0
            rightInset: 0
            Material.background: AppThemes.accent
            Accessible.name: L10n.manageCurrencies
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()

            FocusFrame {
                shown: addButton.visualFocus
                cornerRadius: width / 2
            }
            contentItem: Item {
                IconGlyph {
                    anchors.centerIn: parent
                    name: "add"
                    size: AppDimens.space32
                    color: AppThemes.pageBackground
                }
            }
            onClicked: page.controller.showCurrencySelectionBottomSheet()
        }
    }

    // The short notice that the price history was forgotten, above the add button. A screen
    // reader hears it from the controller, through Announcer.
    Rectangle {
        id: forgetNotice

        objectName: "historyForgottenNotice"
        Accessible.ignored: true

        function show() {
            forgetNoticeTimer.restart()
            opacity = 1
        }

        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: AppDimens.space60 + 2 * AppDimens.space16
        width: forgetNoticeText.implicitWidth + 2 * AppDimens.space20
        height: forgetNoticeText.implicitHeight + 2 * AppDimens.space12
        radius: height / 2
        color: AppThemes.accent
        opacity: 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation {
                duration: 200
            }
        }

        Label {
            id: forgetNoticeText

            anchors.centerIn: parent
            Accessible.ignored: true
            text: L10n.historyForgotten
            color: AppThemes.pageBackground
            font.pixelSize: AppDimens.fontSize14
            font.bold: true
        }

        Timer {
            id: forgetNoticeTimer

            interval: 2500
            onTriggered: forgetNotice.opacity = 0
        }
    }

    Connections {
        target: page.controller

        function onHistoryForgotten() {
            forgetNotice.show()
        }
    }

    CurrencyManagementBottomSheet {
        id: managementSheet

        objectName: "managementSheet"
        currencies: page.controller.boardCurrencies
        saveHandler: symbols => page.controller.saveCurrencySelection(symbols)
        pinHandler: symbols => page.controller.savePinnedSymbols(symbols)
    }

    // A new board resets the rows; the reader stays where they were, once the list has laid
    // the new rows out.
    Connections {
        property var placeBeforeReset: null
        // The current row before the reset, by its symbol, where it stood, and whether the
        // list had the keyboard's focus.
        property string currentSymbol: ""
        property int currentIndex: -1
        property bool hadFocus: false

        target: page.rows

        function onModelAboutToBeReset() {
            placeBeforeReset = page.readingPlace()
            currentSymbol = page.rows.symbolAt(boardList.currentIndex)
            currentIndex = boardList.currentIndex
            hadFocus = boardList.activeFocus
        }
        function onModelReset() {
            const place = placeBeforeReset
            if (place)
                Qt.callLater(() => page.returnTo(place))
            // The current row stays the same row when it is still on the board (else the row
            // now in its place), and keeps the keyboard's focus if it had it.
            if (currentIndex < 0 || page.rows.count === 0)
                return
            const index = page.rows.indexOfSymbol(currentSymbol)
            boardList.currentIndex = index >= 0 ? index : Math.min(currentIndex, page.rows.count - 1)
            if (hadFocus)
                page.focusRow(boardList.currentIndex)
        }
    }

    Connections {
        target: page.Window.window
        enabled: !boardList.makesEveryRow && boardList.count > 0 && boardList.visible

        function onFrameSwapped() {
            boardList.makesEveryRow = true
        }
    }

    Connections {
        target: page.controller

        function onCurrencySelectionSheetRequested() {
            page.openCurrencySheet()
        }
    }

    Shortcut {
        sequence: "F5"
        enabled: page.visible
        onActivated: page.refresh()
    }

    Shortcut {
        sequence: "Ctrl+M"
        enabled: page.visible && !page.menuOpened
        onActivated: page.controller.showCurrencySelectionBottomSheet()
    }
}
