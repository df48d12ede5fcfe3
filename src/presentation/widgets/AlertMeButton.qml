import QtQuick
import QtQuick.Controls
import Zolvek.Core

// "Alert me" on a row's page: opens the rule editor for a new rule on that row, its line at the
// row's current price in the display currency.
Button {
    id: button

    // The row's symbol and its name, for a screen reader.
    property string symbol
    property string rowTitle

    text: L10n.alertMe
    flat: true
    enabled: button.symbol !== ""
    Accessible.name: button.text
    Accessible.description: button.rowTitle
    onClicked: Navigator.toNamed("/alert_editor_page", { "alert_symbol": button.symbol })
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    FocusFrame {
        shown: button.visualFocus
        cornerRadius: AppDimens.space8
    }
}
