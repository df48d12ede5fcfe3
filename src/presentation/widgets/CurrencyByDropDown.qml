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
    property int selectedType: CurrencyConvertorType.dollar

    // A currency was chosen, also the one already shown.
    signal changed(int type)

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
        model: currencies
        textRole: "localizedName"
        valueRole: "type"
        currentIndex: currencies.indexOf(dropdown.selectedType)
        leftPadding: AppDimens.space20
        rightPadding: AppDimens.space20
        background: DropDownFrame {
            highlighted: field.activeFocus || field.popup.visible
        }

        // activated, not a change of index: choosing the currency already shown counts too.
        onActivated: index => {
            const type = field.valueAt(index)
            currentIndex = Qt.binding(() => currencies.indexOf(dropdown.selectedType))
            dropdown.changed(type)
        }
    }
}
