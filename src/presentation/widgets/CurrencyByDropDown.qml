import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zolvek.Core

// The display-currency selector: a caption above a drop-down of the five display currencies
// in their fixed order, by their names in the current language.
ColumnLayout {
    id: dropdown

    property string label
    // The CurrencyConvertorType shown as chosen.
    property int selectedType: CurrencyConvertorType.CurrencyConvertorType.dollar

    // A currency was chosen, also the one already shown.
    signal changed(int type)

    // Gives the drop-down field the keyboard's focus.
    function focusField() {
        field.forceActiveFocus(Qt.OtherFocusReason)
    }

    spacing: AppDimens.space4

    CurrencyConvertorTypeModel {
        id: currencies
    }

    Label {
        text: dropdown.label
        font.pixelSize: AppDimens.fontSize14
        Layout.fillWidth: true
    }

    ComboBox {
        id: field

        objectName: "currencyField"
        Layout.fillWidth: true
        // Named by its caption; the entry shown is read out after it (Qt 6.4 tells a screen
        // reader no value of its own for a combo box).
        Accessible.name: dropdown.label
        Accessible.description: field.displayText
        model: currencies
        textRole: "localizedName"
        valueRole: "type"
        currentIndex: currencies.indexOf(dropdown.selectedType)
        leftPadding: AppDimens.space20
        rightPadding: AppDimens.space20
        background: DropDownFrame {
            highlighted: field.activeFocus || field.popup.visible
        }
        // The shown entry at the field's start, clear of the arrow in either direction
        // (AlignLeft follows the layout's mirroring).
        contentItem: Label {
            leftPadding: field.mirrored ? field.indicator.width + AppDimens.space4 : 0
            rightPadding: field.mirrored ? 0 : field.indicator.width + AppDimens.space4
            text: field.displayText
            font: field.font
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        // activated, not a change of index: choosing the currency already shown counts too.
        onActivated: index => {
            const type = field.valueAt(index)
            currentIndex = Qt.binding(() => currencies.indexOf(dropdown.selectedType))
            dropdown.changed(type)
        }
    }
}
