import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zolvek.Core

// The language selector of the side menu: a caption above a drop-down of language labels.
ColumnLayout {
    id: dropdown

    property string label
    // The language code of the entry shown as selected.
    property string selectedLanguageCode: "en"
    // The entries, in order: a label and the language code it stands for.
    property var languages: [
        { label: "EN", code: "en" },
        { label: "FA", code: "fa" },
        { label: "AR", code: "ar" },
        { label: "UR", code: "ur" },
        { label: "PS", code: "ps" },
        { label: "DE", code: "de" },
        { label: "TR", code: "tr" }
    ]

    // A language was chosen, also the one already selected.
    signal changed(string languageCode)

    function indexOfCode(code) {
        for (let i = 0; i < languages.length; ++i) {
            if (languages[i].code === code)
                return i
        }
        return -1
    }

    // Gives the drop-down field the keyboard's focus.
    function focusField() {
        field.forceActiveFocus(Qt.OtherFocusReason)
    }

    spacing: AppDimens.space4

    Label {
        text: dropdown.label
        font.pixelSize: AppDimens.fontSize14
        Layout.fillWidth: true
    }

    ComboBox {
        id: field

        objectName: "languageField"
        Layout.fillWidth: true
        // Named by its caption; the entry shown is read out after it (Qt 6.4 tells a screen
        // reader no value of its own for a combo box).
        Accessible.name: dropdown.label
        Accessible.description: field.displayText
        model: dropdown.languages
        textRole: "label"
        valueRole: "code"
        currentIndex: dropdown.indexOfCode(dropdown.selectedLanguageCode)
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

        // A choice of language rebuilds the whole program, so it is made only from the open
        // list: on the closed field the arrow keys open it instead of stepping through.
        Keys.onUpPressed: event => field.openInsteadOfStepping(event)
        Keys.onDownPressed: event => field.openInsteadOfStepping(event)

        function openInsteadOfStepping(event: KeyEvent) {
            event.accepted = !field.popup.visible
            if (event.accepted)
                field.popup.open()
        }

        // activated, not a change of index: choosing the entry already shown counts too.
        onActivated: index => {
            const code = dropdown.languages[index].code
            // Back to what the owner says is selected, whatever it does with the choice.
            currentIndex = Qt.binding(() => dropdown.indexOfCode(dropdown.selectedLanguageCode))
            dropdown.changed(code)
        }
    }
}
