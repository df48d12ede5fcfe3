import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zolvek.Core

// One card of the board: the icon, the name and the price on the first line and, on
// registered rows, the high (buy) and low (sell) prices on the second. Prices are whole
// numbers in Toman and carry four decimals in any other display currency, more below 0.001
// (three significant digits), so that a tiny price never reads as zero. After the name, the
// row's change over the last 24 hours when the price history reaches back that far.
Item {
    id: card

    // The board row as shown (converted into the display currency): title, symbol, image,
    // price, buyPrice, sellPrice and isRegister, the numbers undefined when missing.
    property var currency: null
    // Prices are whole Toman amounts.
    property bool isToman: false
    // The card is where the keyboard is (the current row of the focused board).
    property bool showsFocus: false
    // The change over the last 24 hours in percent, rounded to two decimals; undefined (or
    // null) when there is none, and then nothing is shown.
    property var dayChange: undefined

    signal tapped()

    readonly property bool isRegister: !!currency && currency.isRegister === true
    readonly property string priceText: formatPrice(currency ? currency.price : undefined)
    readonly property string buyPriceText: formatPrice(currency ? currency.buyPrice : undefined)
    readonly property string sellPriceText: formatPrice(currency ? currency.sellPrice : undefined)

    readonly property bool hasDayChange: typeof card.dayChange === "number"
                                         && isFinite(card.dayChange)
    // 1 for a rise, -1 for a fall, 0 for none (as rounded to two decimals).
    readonly property int dayChangeDirection: !card.hasDayChange ? 0
                                              : card.dayChange > 0 ? 1
                                              : card.dayChange < 0 ? -1 : 0
    readonly property string dayChangeNumber:
        card.hasDayChange ? Formatters.current.formatNumber(Math.abs(card.dayChange), 2) : ""
    readonly property string dayChangeText: {
        if (!card.hasDayChange)
            return ""
        const arrow = card.dayChangeDirection > 0 ? "\u25B2 "
                                                  : card.dayChangeDirection < 0 ? "\u25BC " : ""
        return arrow + L10n.dayChangePercent.arg(card.dayChangeNumber)
    }
    readonly property string dayChangeSpoken: {
        if (!card.hasDayChange)
            return ""
        if (card.dayChangeDirection > 0)
            return L10n.dayChangeUp.arg(card.dayChangeNumber)
        if (card.dayChangeDirection < 0)
            return L10n.dayChangeDown.arg(card.dayChangeNumber)
        return L10n.dayChangeUnchanged
    }

    // A price goes to the formatter as its decimal text; a missing one as text that is no
    // number, which shows as zero. Through Formatters.current, so that a change of language
    // formats it anew.
    function formatPrice(value) {
        const text = value === undefined || value === null ? "null" : String(value)
        return Formatters.current.formatPrice(text, card.isToman)
    }

    // One item for a screen reader: the name, the price, on registered rows the two values
    // with the labels the card shows, and the day's change when there is one.
    readonly property string spokenText: {
        const name = card.currency && card.currency.title ? card.currency.title : ""
        let text = name + ", " + card.priceText
        if (card.isRegister)
            text += "; " + L10n.high + " " + card.buyPriceText + "; " + L10n.low + " "
                    + card.sellPriceText
        if (card.dayChangeSpoken !== "")
            text += "; " + card.dayChangeSpoken
        return text
    }

    // What a screen reader is given: the spoken text, except that the row with the keyboard's
    // focus keeps the text it was reached with while a refresh changes its prices (a changed
    // name would be read out at once: a refresh is silent). It is current again once the focus
    // moves on, and when the row is reached again.
    property string _heldText
    onActiveFocusChanged: card._heldText = card.activeFocus ? card.spokenText : ""

    implicitHeight: box.implicitHeight + AppDimens.space6
    Accessible.role: Accessible.ListItem
    Accessible.name: card.activeFocus && card._heldText !== "" ? card._heldText : card.spokenText

    // The card's shadow: space6 below it, with an alpha of space6.
    Rectangle {
        y: AppDimens.space6
        width: box.width
        height: box.height
        radius: box.radius
        color: Qt.rgba(0, 0, 0, AppDimens.space6 / 255)
    }

    Rectangle {
        id: box

        width: parent.width
        implicitHeight: column.implicitHeight + 2 * AppDimens.space16
        radius: AppDimens.space16
        color: AppThemes.cardBackground

        // A Column, not a ColumnLayout: Qt 6.4 lays a RowLayout nested in a ColumnLayout out
        // with the direction it had before a change of LayoutMirroring, so a language switch
        // left the rows in the previous direction.
        Column {
            id: column

            anchors.fill: parent
            anchors.margins: AppDimens.space16
            spacing: AppDimens.space8

            RowLayout {
                width: column.width
                spacing: AppDimens.space12

                CurrencyNetworkImage {
                    objectName: "icon"
                    imageUrl: card.currency ? card.currency.image : ""
                    Layout.preferredWidth: AppDimens.iconSize50
                    Layout.preferredHeight: AppDimens.iconSize50
                }

                Label {
                    id: nameLabel

                    objectName: "title"
                    Accessible.ignored: true
                    text: card.currency ? card.currency.title : ""
                    font.pixelSize: AppDimens.fontSize18
                    font.bold: true
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Layout.maximumWidth: column.width / 2
                }

                // The day's change, beside the name: the line has room there, and the name, the
                // price and the card's height stay as they are.
                Label {
                    objectName: "dayChange"
                    Accessible.ignored: true
                    visible: card.hasDayChange
                    text: card.dayChangeText
                    color: card.dayChangeDirection > 0 ? AppThemes.riseColor
                         : card.dayChangeDirection < 0 ? AppThemes.fallColor
                         : nameLabel.color
                    font.pixelSize: AppDimens.fontSize14
                    font.bold: true
                    maximumLineCount: 1
                    wrapMode: Text.NoWrap
                }

                // Takes the rest of the line and shrinks its font, down to 12 pixels, when the
                // number does not fit.
                Label {
                    id: price

                    objectName: "price"
                    Accessible.ignored: true
                    text: card.priceText
                    font.pixelSize: AppDimens.fontSize18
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

            RowLayout {
                objectName: "highLowLine"
                visible: card.isRegister
                width: column.width
                spacing: AppDimens.space4

                Item {
                    Layout.fillWidth: true
                }
                Label {
                    Accessible.ignored: true
                    text: L10n.high + " : "
                    font.pixelSize: AppDimens.fontSize14
                }
                Label {
                    objectName: "buyPrice"
                    Accessible.ignored: true
                    text: card.buyPriceText
                    color: AppThemes.boardBuyColor
                    font.pixelSize: AppDimens.fontSize14
                    font.bold: true
                }
                Item {
                    Layout.preferredWidth: AppDimens.space12
                }
                Label {
                    Accessible.ignored: true
                    text: L10n.low + " : "
                    font.pixelSize: AppDimens.fontSize14
                }
                Label {
                    objectName: "sellPrice"
                    Accessible.ignored: true
                    text: card.sellPriceText
                    color: AppThemes.boardSellColor
                    font.pixelSize: AppDimens.fontSize14
                    font.bold: true
                }
            }
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: card.tapped()
        }

        FocusFrame {
            shown: card.showsFocus
            cornerRadius: box.radius
        }
    }
}
