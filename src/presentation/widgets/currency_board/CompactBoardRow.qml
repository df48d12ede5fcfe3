import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zolvek.Core

// One row of the compact board on one line: the name, the day's change when there is one, and
// the price, each written as the board's card writes it.
Rectangle {
    id: line

    // The board row as shown (converted into the display currency).
    property var currency: null
    property bool isToman: false
    // The change over the last 24 hours in percent; undefined or null when there is none.
    property var change: undefined
    property bool showsFocus: false

    readonly property string titleText: line.currency && line.currency.title
                                        ? line.currency.title : ""
    readonly property string priceText: {
        const value = line.currency ? line.currency.price : undefined
        return Formatters.current.formatPrice(value === undefined || value === null ? "null"
                                                                                   : String(value),
                                              line.isToman)
    }
    readonly property bool hasChange: typeof line.change === "number" && isFinite(line.change)
    readonly property int direction: !line.hasChange ? 0 : line.change > 0 ? 1
                                                     : line.change < 0 ? -1 : 0
    readonly property string changeNumber:
        line.hasChange ? Formatters.current.formatNumber(Math.abs(line.change), 2) : ""
    readonly property string changeText: {
        if (!line.hasChange)
            return ""
        const arrow = line.direction > 0 ? "\u25B2 " : line.direction < 0 ? "\u25BC " : ""
        return arrow + L10n.dayChangePercent.arg(line.changeNumber)
    }
    readonly property string spokenText: {
        let text = line.titleText + ", " + line.priceText
        if (line.direction > 0)
            text += "; " + L10n.dayChangeUp.arg(line.changeNumber)
        else if (line.direction < 0)
            text += "; " + L10n.dayChangeDown.arg(line.changeNumber)
        else if (line.hasChange)
            text += "; " + L10n.dayChangeUnchanged
        return text
    }

    radius: AppDimens.space8
    color: AppThemes.cardBackground
    Accessible.role: Accessible.ListItem
    Accessible.name: line.spokenText

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: AppDimens.space12
        anchors.rightMargin: AppDimens.space12
        spacing: AppDimens.space8

        Label {
            objectName: "title"
            Accessible.ignored: true
            text: line.titleText
            font.pixelSize: AppDimens.fontSize14
            font.bold: true
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft
            Layout.maximumWidth: line.width / 2
        }
        Label {
            objectName: "dayChange"
            Accessible.ignored: true
            visible: line.hasChange
            text: line.changeText
            color: line.direction > 0 ? AppThemes.riseColor
                 : line.direction < 0 ? AppThemes.fallColor : AppThemes.priceAgeColor
            font.pixelSize: AppDimens.fontSize12
            font.bold: true
            maximumLineCount: 1
        }
        // The rest of the line; the number shrinks rather than being cut.
        Label {
            objectName: "price"
            Accessible.ignored: true
            text: line.priceText
            font.pixelSize: AppDimens.fontSize16
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            maximumLineCount: 1
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.preferredHeight: implicitHeight
        }
    }

    FocusFrame {
        shown: line.showsFocus
        cornerRadius: line.radius
    }
}
