import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zolvek.Core

// One registered board row in full: icon, name and price with its high and low, then the
// cash and the transfer quotes, each with a share button that copies a short price report, and
// the row's chart from the local price history.
AppScaffold {
    id: page

    // Obtained when the page is made: this creates the detail controller of the route, which the
    // route's binding has registered.
    readonly property CurrencyBoardDetailPageController controller:
        Controllers.find("CurrencyBoardDetailPageController") as CurrencyBoardDetailPageController
    readonly property var row: page.controller.currencyBoardData
    readonly property bool isToman: page.controller.isToman

    // A price as the page shows it: whole in Toman, else four decimals; 0 when absent.
    // Formatters.current is read so that a change of language formats the price anew.
    function priceText(value): string {
        return Formatters.current ? page.controller.priceText(value, page.isToman) : ""
    }

    // The row in words: its name and price and, on registered rows, the high and low.
    function spokenPrices(title: string, quote: var): string {
        if (!quote)
            return title
        const main = (title !== "" ? title + ", " : "") + page.priceText(quote.price)
        if (quote.buyPrice === undefined && quote.sellPrice === undefined)
            return main
        return main + "; " + L10n.high + " " + page.priceText(quote.buyPrice) + "; " + L10n.low
                + " " + page.priceText(quote.sellPrice)
    }

    showBackButton: true
    title: L10n.appTitle
    // The page opens on its row's name and prices, which a screen reader then reads out.
    initialFocusItem: headerCard
    // The header card stays put above the quotes: a share button that Tab reaches is scrolled
    // out from under it.
    scrollView: flickable

    // A price entry: its title, then the low and high on the start side and the price with
    // the share button on the end side.
    component PriceEntry: ColumnLayout {
        id: entry

        property var quote: null
        // Prices as the page shows them (an inline component cannot reach the page's ids).
        required property CurrencyBoardDetailPageController controller
        property bool isToman: false
        signal shareRequested()

        // Formatters.current is read so that a change of language formats the price anew.
        function priceText(value): string {
            return Formatters.current ? entry.controller.priceText(value, entry.isToman) : ""
        }

        // The entry's prices in words, for its share button.
        readonly property string spokenPrices: entry.quote
            ? entry.priceText(entry.quote.price) + "; " + L10n.high + " "
              + entry.priceText(entry.quote.buyPrice) + "; " + L10n.low + " "
              + entry.priceText(entry.quote.sellPrice)
            : ""

        spacing: AppDimens.space8
        // Ctrl+C where the entry has the keyboard (its share button) copies its report too.
        Keys.onPressed: event => {
            if (event.matches(StandardKey.Copy)) {
                entry.shareRequested()
                event.accepted = true
            }
        }

        Label {
            objectName: "entryTitle"
            text: entry.quote ? entry.quote.title : ""
            font.pixelSize: AppDimens.fontSize16
            font.bold: true
            wrapMode: Text.Wrap
            // The service writes the titles in Latin letters; they start where the page starts.
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: AppDimens.space12
            Layout.fillWidth: true

            ColumnLayout {
                spacing: AppDimens.space4

                Label {
                    objectName: "entryLow"
                    text: L10n.low + " : " + entry.priceText(entry.quote ? entry.quote.sellPrice
                                                                       : undefined)
                    color: AppThemes.quoteSellColor
                    font.pixelSize: AppDimens.fontSize16
                }
                Label {
                    objectName: "entryHigh"
                    text: L10n.high + " : " + entry.priceText(entry.quote ? entry.quote.buyPrice
                                                                        : undefined)
                    color: AppThemes.quoteBuyColor
                    font.pixelSize: AppDimens.fontSize16
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Label {
                objectName: "entryPrice"
                text: entry.priceText(entry.quote ? entry.quote.price : undefined)
                font.pixelSize: AppDimens.fontSize16
                font.bold: true
            }

            Rectangle {
                id: shareButton

                objectName: "shareButton"
                implicitWidth: shareGlyph.implicitWidth + 2 * AppDimens.space8
                implicitHeight: implicitWidth
                radius: AppDimens.space8
                color: shareArea.pressed ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
                border.width: AppDimens.borderWidth
                border.color: AppThemes.accent
                Accessible.role: Accessible.Button
                Accessible.name: L10n.sharePriceReport.arg(entry.quote ? entry.quote.title : "")
                // The prices the report holds, as the entry shows them.
                Accessible.description: entry.spokenPrices
                Accessible.onPressAction: entry.shareRequested()
                activeFocusOnTab: true
                Keys.onReturnPressed: entry.shareRequested()
                Keys.onEnterPressed: entry.shareRequested()
                Keys.onSpacePressed: entry.shareRequested()

                FocusFrame {
                    shown: shareButton.activeFocus
                    cornerRadius: shareButton.radius
                }

                IconGlyph {
                    id: shareGlyph

                    anchors.centerIn: parent
                    name: "share"
                    size: AppDimens.space12 * 1.5
                }

                MouseArea {
                    id: shareArea

                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: entry.shareRequested()
                }
            }
        }
    }

    // A card of quotes: its title centred, then one entry per quote.
    component QuotePanel: Rectangle {
        id: panel

        property string heading
        property var quotes: []
        required property CurrencyBoardDetailPageController controller
        property bool isToman: false
        signal shareRequested(int index)

        implicitHeight: panelColumn.implicitHeight + 2 * AppDimens.space20
        radius: AppDimens.space20
        color: AppThemes.cardBackground

        ColumnLayout {
            id: panelColumn

            anchors.fill: parent
            anchors.margins: AppDimens.space20
            spacing: AppDimens.space16

            Label {
                objectName: "panelTitle"
                text: panel.heading
                font.pixelSize: AppDimens.fontSize18
                font.bold: true
                color: AppThemes.accent
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }

            Repeater {
                model: panel.quotes

                PriceEntry {
                    id: quoteEntry

                    required property var modelData
                    required property int index

                    quote: quoteEntry.modelData
                    // The panel's ids, from its entries (no Bound pragma on 6.4: see the Loader).
                    // qmllint disable unqualified
                    controller: panel.controller
                    isToman: panel.isToman
                    onShareRequested: panel.shareRequested(quoteEntry.index)
                    // qmllint enable unqualified
                    Layout.fillWidth: true
                }
            }
        }
    }

    function share(kind: string, index: int) {
        const copied = kind === "cash" ? page.controller.shareCash(index)
                                       : page.controller.shareRemittance(index)
        if (copied) {
            shareNotice.show()
            Announcer.announce(L10n.copiedToClipboard)
        }
    }

    // The header card stays in place above the quotes, which scroll below it.
    Rectangle {
        id: headerCard

        objectName: "headerCard"
        // A stop of the Tab chain, so that the keyboard reaches the row's prices.
        activeFocusOnTab: true
        Accessible.role: Accessible.StaticText
        Accessible.name: page.row && page.row.title
                         ? page.spokenPrices(page.row.title, page.row.isRegister === true
                                                             ? page.row
                                                             : { price: page.row.price })
                         : L10n.appTitle
        Accessible.focusable: true
        x: AppDimens.space16
        y: AppDimens.space16
        width: parent.width - 2 * AppDimens.space16
        implicitHeight: header.implicitHeight + 2 * AppDimens.space20
        radius: AppDimens.space20
        color: AppThemes.background
        border.width: AppDimens.borderWidth
        border.color: AppThemes.cardBorderColor

        FocusFrame {
            shown: headerCard.activeFocus
            cornerRadius: headerCard.radius
        }

        ColumnLayout {
            id: header

            anchors.fill: parent
            anchors.margins: AppDimens.space20
            spacing: AppDimens.space12

            // Made once the row has arrived: a mirrored row layout keeps the
            // position an empty title had when the title's width changes later.
            Loader {
                active: !!page.row
                Layout.fillWidth: true

                // The item reads the page's ids: with "pragma ComponentBehavior: Bound",
                // which 6.4's lint asks for, 6.4 refuses to make a Loader's item at all.
                // qmllint disable unqualified
                sourceComponent: RowLayout {
                    spacing: AppDimens.space12

                    CurrencyNetworkImage {
                        objectName: "icon"
                        imageUrl: page.row.image
                        Layout.preferredWidth: AppDimens.iconSize50
                        Layout.preferredHeight: AppDimens.iconSize50
                    }

                    Label {
                        objectName: "rowTitle"
                        text: page.row.title
                        font.pixelSize: AppDimens.fontSize20
                        font.bold: true
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        Layout.maximumWidth: header.width / 2
                    }

                    // Takes the rest of the line; its font shrinks down to 12 pixels when
                    // the number does not fit.
                    Label {
                        objectName: "price"
                        text: page.priceText(page.row.price)
                        font.pixelSize: AppDimens.fontSize24
                        font.bold: true
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 12
                        maximumLineCount: 1
                        wrapMode: Text.NoWrap
                        horizontalAlignment: Text.AlignRight
                        verticalAlignment: Text.AlignVCenter
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        Layout.preferredHeight: implicitHeight
                    }
                }
                // qmllint enable unqualified
            }

            RowLayout {
                objectName: "highLowLine"
                visible: page.row.isRegister === true
                spacing: AppDimens.space4
                Layout.fillWidth: true

                Label {
                    text: L10n.high + " : "
                    font.pixelSize: AppDimens.fontSize16
                }
                Label {
                    objectName: "buyPrice"
                    text: page.priceText(page.row.buyPrice)
                    color: AppThemes.summaryHighColor
                    font.pixelSize: AppDimens.fontSize16
                    font.bold: true
                }
                Item {
                    Layout.fillWidth: true
                }
                Label {
                    text: L10n.low + " : "
                    font.pixelSize: AppDimens.fontSize16
                }
                Label {
                    objectName: "sellPrice"
                    text: page.priceText(page.row.sellPrice)
                    color: AppThemes.summaryLowColor
                    font.pixelSize: AppDimens.fontSize16
                    font.bold: true
                }
            }
        }
    }

    Flickable {
        id: flickable

        objectName: "detailFlickable"
        anchors.top: headerCard.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * AppDimens.space16
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: content

            x: AppDimens.space16
            y: AppDimens.space16
            width: flickable.width - 2 * AppDimens.space16
            spacing: AppDimens.space16

            AlertMeButton {
                objectName: "alertMeButton"
                symbol: page.row && page.row.symbol ? page.row.symbol : ""
                rowTitle: page.row && page.row.title ? page.row.title : ""
                Layout.alignment: Qt.AlignRight
            }

            QuotePanel {
                objectName: "cashPanel"
                heading: L10n.cash
                quotes: page.row.cashs
                controller: page.controller
                isToman: page.isToman
                Layout.fillWidth: true
                onShareRequested: index => page.share("cash", index)
            }

            QuotePanel {
                objectName: "transferPanel"
                heading: L10n.transfer
                quotes: page.row.remittances
                controller: page.controller
                isToman: page.isToman
                Layout.fillWidth: true
                onShareRequested: index => page.share("transfer", index)
            }

            // The row's price over days and a year, from the price history.
            HistoryChartPanel {
                objectName: "historyPanel"
                history: page.controller.history
                symbol: page.row && page.row.symbol ? page.row.symbol : ""
                title: page.row && page.row.title ? page.row.title : ""
                Layout.fillWidth: true
            }
        }
    }

    // A short notice that the report is on the clipboard.
    Rectangle {
        id: shareNotice

        objectName: "shareNotice"
        // Said through Announcer (see share()), whatever the notice's own brief life.
        Accessible.ignored: true

        function show() {
            noticeTimer.restart()
            opacity = 1
        }

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: AppDimens.space36
        width: noticeText.implicitWidth + 2 * AppDimens.space20
        height: noticeText.implicitHeight + 2 * AppDimens.space12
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
            id: noticeText

            anchors.centerIn: parent
            Accessible.ignored: true
            text: L10n.copiedToClipboard
            color: AppThemes.pageBackground
            font.pixelSize: AppDimens.fontSize14
            font.bold: true
        }

        Timer {
            id: noticeTimer

            interval: 1500
            onTriggered: shareNotice.opacity = 0
        }
    }
}
