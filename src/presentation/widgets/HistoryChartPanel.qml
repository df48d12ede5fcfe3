import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zolvek
import Zolvek.Core

// A row's chart from the local price history, in the display currency: the range switch ("7 d",
// "30 d", "1 y") with the chart's unit, then a card with the candles, or in their place the
// words that say the range has fewer than two. The card is a stop of the Tab chain that a
// screen reader reads as the chart in words; Enter, Space or a tap reads the history again.
ColumnLayout {
    id: panel

    required property PriceHistoryChart history
    // The row: its symbol and its name, for the chart in words.
    property string symbol
    property string title

    readonly property bool tooFew: panel.history.loaded && panel.history.candleCount < 2
    readonly property string unitText: L10n.chartUnit.arg(panel.history.currencyName)

    // A price of the summary: four decimals, or three significant digits below 0.001.
    function value(price: real): string {
        return Formatters.current.formatPrice(price, false)
    }

    readonly property string chartSummary: {
        const candles = panel.history.candles
        if (candles.length === 0)
            return ""
        const time = candle => Formatters.current.formatDateTime(candle.datetime,
                                                                 "yyyy-MM-dd HH:mm")
        const hourly = panel.history.range === ChartRange.ChartRange.days7
        return (hourly ? L10n.chartSummary : L10n.chartSummaryDaily).arg(panel.symbol)
            .arg(time(candles[0])).arg(time(candles[candles.length - 1]))
            .arg(panel.value(panel.history.lastClose))
            .arg(panel.value(panel.history.highestHigh))
            .arg(panel.value(panel.history.lowestLow))
    }

    readonly property string spokenChart: {
        const told = panel.tooFew ? L10n.chartTooFewCandles : panel.chartSummary
        return [panel.title, panel.unitText, told].filter(part => part !== "").join(". ")
    }

    // A read the person asked for is answered with the chart in words once it is over.
    property bool _reloadAsked: false

    function reload() {
        panel._reloadAsked = true
        Announcer.announce(L10n.updating)
        panel.history.reload()
    }

    Connections {
        target: panel.history

        function onIsLoadingChanged() {
            if (panel.history.isLoading || !panel._reloadAsked)
                return
            panel._reloadAsked = false
            Announcer.announce(panel.spokenChart)
        }
    }

    spacing: AppDimens.space12

    RowLayout {
        spacing: AppDimens.space12
        Layout.fillWidth: true

        RangeSwitch {
            objectName: "rangeSwitch"
            ranges: [ChartRange.ChartRange.days7, ChartRange.ChartRange.days30,
                ChartRange.ChartRange.year1]
            current: panel.history.range
            onChosen: range => panel.history.range = range
        }

        Label {
            objectName: "unitLine"
            text: panel.unitText
            color: AppThemes.accent
            font.pixelSize: AppDimens.fontSize14
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }

    Rectangle {
        id: chartCard

        objectName: "historyChartCard"
        radius: AppDimens.space20
        color: AppThemes.cardBackground
        Layout.fillWidth: true
        Layout.preferredHeight: AppDimens.chartHeight
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: panel.spokenChart
        Accessible.description: L10n.loadChartAgain
        Accessible.onPressAction: panel.reload()
        Keys.onReturnPressed: panel.reload()
        Keys.onEnterPressed: panel.reload()
        Keys.onSpacePressed: panel.reload()

        TapHandler {
            onTapped: panel.reload()
        }

        FocusFrame {
            shown: chartCard.activeFocus
            cornerRadius: chartCard.radius
        }

        CandlestickChart {
            objectName: "historyChart"
            anchors.fill: parent
            anchors.margins: AppDimens.space12
            visible: panel.history.loaded && !panel.tooFew
            font: labelFont.font
            lineWidth: AppDimens.borderWidth
            chartData: panel.history.chartData
            Accessible.role: Accessible.Chart
            Accessible.name: panel.title
            Accessible.description: panel.chartSummary
        }

        // The chart's labels take the page's font, small.
        Label {
            id: labelFont

            visible: false
            font.pixelSize: AppDimens.fontSize12
        }

        Label {
            objectName: "tooFewText"
            anchors.centerIn: parent
            width: parent.width - 2 * AppDimens.space16
            visible: panel.tooFew
            text: L10n.chartTooFewCandles
            font.pixelSize: AppDimens.fontSize14
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        BusyIndicator {
            anchors.centerIn: parent
            running: !panel.history.loaded
            visible: running
            Material.accent: AppThemes.accent
        }
    }
}
