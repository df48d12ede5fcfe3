import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zolvek
import Zolvek.Core

// A row's candles: the service's last 25 hours against the US dollar, or 7 days, 30 days or a
// year from the local price history in the display currency, as the range switch chooses. A
// header with the name, the latest close and the highest high and lowest low, the switch with
// the chart's unit, then the candle chart. While a fetch runs the chart gives way to a spinner;
// after a failure "No Data" stands in its place, and a range of the history with fewer than two
// candles says so; a tap on the panel loads the range again.
AppScaffold {
    id: page

    // Obtained when the page is made: this creates the chart controller of the route, which the
    // route's binding has registered.
    readonly property CurrencyBoardChartPageController controller:
        Controllers.find("CurrencyBoardChartPageController") as CurrencyBoardChartPageController
    readonly property var row: page.controller.currencyBoardData
    readonly property PriceHistoryChart history: page.controller.history
    // The range shown is read from the price history: its candles are the history's.
    readonly property bool fromHistory: page.controller.range !== ChartRange.ChartRange.hours25
    readonly property var candles: page.fromHistory ? page.history.candles
                                                    : page.controller.candles
    readonly property int candleCount: page.fromHistory ? page.history.candleCount
                                                        : page.controller.candleCount
    readonly property real lastClose: page.fromHistory ? page.history.lastClose
                                                       : page.controller.lastClose
    readonly property real highestHigh: page.fromHistory ? page.history.highestHigh
                                                         : page.controller.highestHigh
    readonly property real lowestLow: page.fromHistory ? page.history.lowestLow
                                                       : page.controller.lowestLow
    // A re-read of the history leaves the chart in place; only a new range waits for it.
    readonly property bool loading: page.fromHistory ? !page.history.loaded
                                                     : page.controller.isLoading
    readonly property string errorText: page.fromHistory ? "" : page.controller.errorText
    readonly property bool tooFew: page.fromHistory && page.history.loaded
                                   && page.history.candleCount < 2
    // What the chart's values are in: the dollar over 25 hours, else the display currency.
    readonly property string unitText: L10n.chartUnit.arg(page.fromHistory
                                                          ? page.history.currencyName
                                                          : L10n.currencyDollar)

    // The chart in words, for those who cannot see the candles: the symbol, the hours the
    // candles span and the three values of the header.
    readonly property string chartSummary: {
        const candles = page.candles
        if (!page.row || candles.length === 0)
            return ""
        const time = candle => Formatters.current.formatDateTime(candle.datetime,
                                                                 "yyyy-MM-dd HH:mm")
        const daily = page.controller.range === ChartRange.ChartRange.days30
                      || page.controller.range === ChartRange.ChartRange.year1
        return (daily ? L10n.chartSummaryDaily : L10n.chartSummary).arg(page.row.symbol)
            .arg(time(candles[0])).arg(time(candles[candles.length - 1]))
            .arg(page.headerValue(page.lastClose))
            .arg(page.headerValue(page.highestHigh))
            .arg(page.headerValue(page.lowestLow))
    }

    // A header value: a dash while there are no candles, so that a failed load never reads
    // as a price of zero; four decimals, or three significant digits below 0.001.
    function headerValue(value: real): string {
        return page.candleCount > 0 ? Formatters.current.formatPrice(value, false) : "\u2013"
    }

    // The chart card in words: the row, then its summary, or the error in the chart's place.
    // A fetch under way is told once, by the announcement F5 makes, not by this name.
    readonly property string spokenChart: {
        const name = page.row ? page.row.title : ""
        if (page.fromHistory) {
            const told = page.tooFew ? L10n.chartTooFewCandles : page.chartSummary
            return [name, page.unitText, told].filter(part => part !== "").join(". ")
        }
        const state = page.errorText !== "" && !page.loading ? page.errorText : page.chartSummary
        return state !== "" && name !== "" ? name + ". " + state : name + state
    }

    // A fetch the person asked for (F5, a tap or Enter on the chart) is answered for a screen
    // reader: "Updating…" now, and the age line once it is over.
    property bool _fetchAsked: false

    function refetch() {
        page._fetchAsked = true
        Announcer.announce(L10n.updating)
        page.controller.refetch()
    }

    Connections {
        target: page.controller

        function onIsLoadingChanged() {
            if (page.fromHistory || page.loading || !page._fetchAsked)
                return
            page._fetchAsked = false
            Announcer.announce(page.controller.priceAge.accessibleText)
        }
    }

    // A range of the history read again: the chart in words, as it now stands.
    Connections {
        target: page.history

        function onIsLoadingChanged() {
            if (!page.fromHistory || page.history.isLoading || !page._fetchAsked)
                return
            page._fetchAsked = false
            Announcer.announce(page.spokenChart)
        }
    }

    showBackButton: true
    title: L10n.appTitle
    // The page opens on the chart, which a screen reader then reads out in words.
    initialFocusItem: chartCard
    // The chart card, when Tab reaches it, is scrolled fully into view.
    scrollView: flickable

    Shortcut {
        sequence: "F5"
        enabled: page.visible
        onActivated: page.refetch()
    }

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

    Flickable {
        id: flickable

        anchors.top: ageLine.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: content.implicitHeight + AppDimens.space16
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: content

            x: AppDimens.space16
            width: flickable.width - 2 * AppDimens.space16
            spacing: AppDimens.space16

            // The header card.
            Rectangle {
                objectName: "headerCard"
                implicitHeight: header.implicitHeight + 2 * AppDimens.space20
                radius: AppDimens.space20
                color: AppThemes.background
                border.width: AppDimens.borderWidth
                border.color: AppThemes.cardBorderColor
                Layout.fillWidth: true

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
                                objectName: "lastClose"
                                text: page.headerValue(page.lastClose)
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
                        spacing: AppDimens.space4
                        Layout.fillWidth: true

                        Label {
                            text: L10n.high + " : "
                            font.pixelSize: AppDimens.fontSize16
                        }
                        Label {
                            objectName: "highestHigh"
                            text: page.headerValue(page.highestHigh)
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
                            objectName: "lowestLow"
                            text: page.headerValue(page.lowestLow)
                            color: AppThemes.summaryLowColor
                            font.pixelSize: AppDimens.fontSize16
                            font.bold: true
                        }
                    }
                }
            }

            AlertMeButton {
                objectName: "alertMeButton"
                symbol: page.row && page.row.symbol ? page.row.symbol : ""
                rowTitle: page.row && page.row.title ? page.row.title : ""
                Layout.alignment: Qt.AlignRight
            }

            // The range switch, and what the chart's values are in.
            RowLayout {
                spacing: AppDimens.space12
                Layout.fillWidth: true

                RangeSwitch {
                    objectName: "rangeSwitch"
                    ranges: [ChartRange.ChartRange.hours25, ChartRange.ChartRange.days7,
                        ChartRange.ChartRange.days30, ChartRange.ChartRange.year1]
                    current: page.controller.range
                    onChosen: range => page.controller.range = range
                }

                Label {
                    objectName: "unitLine"
                    text: page.unitText
                    color: AppThemes.accent
                    font.pixelSize: AppDimens.fontSize14
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }

            // The chart card: one tap target that fetches again.
            Rectangle {
                id: chartCard

                objectName: "chartCard"
                radius: AppDimens.space20
                color: AppThemes.cardBackground
                Layout.fillWidth: true
                Layout.preferredHeight: AppDimens.chartHeight

                TapHandler {
                    objectName: "refetchTap"
                    onTapped: page.refetch()
                }

                // The card is the chart's one control: a stop of the Tab chain where Enter or
                // Space fetches again, as a tap does. A screen reader reads it as the chart in
                // words (or what stands in the chart's place), then what it does.
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: page.spokenChart
                Accessible.description: L10n.loadChartAgain
                Accessible.onPressAction: page.refetch()
                Keys.onReturnPressed: page.refetch()
                Keys.onEnterPressed: page.refetch()
                Keys.onSpacePressed: page.refetch()

                FocusFrame {
                    shown: chartCard.activeFocus
                    cornerRadius: chartCard.radius
                }

                CandlestickChart {
                    id: chart

                    objectName: "chart"
                    anchors.fill: parent
                    anchors.margins: AppDimens.space12
                    visible: page.candleCount > 0 && !page.loading && !page.tooFew
                    font: labelFont.font
                    lineWidth: AppDimens.borderWidth
                    chartData: page.fromHistory ? page.history.chartData
                                                : page.controller.chartData
                    // What the candles show, for those who cannot see them.
                    Accessible.role: Accessible.Chart
                    Accessible.name: page.row ? page.row.title : ""
                    Accessible.description: page.chartSummary
                }

                // The chart's labels take the page's font, small.
                Label {
                    id: labelFont

                    visible: false
                    font.pixelSize: AppDimens.fontSize12
                }

                // Fewer than two candles of the history make no chart: said in words instead.
                Label {
                    objectName: "tooFewText"
                    anchors.centerIn: parent
                    width: parent.width - 2 * AppDimens.space16
                    visible: page.tooFew
                    text: L10n.chartTooFewCandles
                    font.pixelSize: AppDimens.fontSize14
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                Label {
                    objectName: "errorText"
                    anchors.centerIn: parent
                    width: parent.width - 2 * AppDimens.space16
                    visible: page.errorText !== "" && !page.loading
                    text: page.errorText
                    color: AppThemes.errorTextColor
                    font.pixelSize: AppDimens.fontSize14
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                BusyIndicator {
                    objectName: "loadingIndicator"
                    anchors.centerIn: parent
                    running: page.loading
                    visible: running
                    Material.accent: AppThemes.accent
                }
            }
        }
    }
}
