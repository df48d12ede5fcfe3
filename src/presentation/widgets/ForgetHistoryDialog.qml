import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zolvek.Core

// Asks before the price history is emptied: what will be lost, "Forget" and "Cancel". Cancel
// has the keyboard's focus when it opens, so that Enter alone never deletes anything; Escape
// and a press outside cancel. A Dialog, whose title names it for a screen reader.
Dialog {
    id: dialog

    // What had the keyboard's focus when the dialog opened; it gets it back when cancelled.
    property Item _focusBeforeOpened: null

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 2 * AppDimens.space44 : 0, AppDimens.space44 * 12)
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    title: L10n.forgetHistoryQuestion

    onAboutToShow: {
        const window = dialog.parent ? dialog.parent.Window.window : null
        dialog._focusBeforeOpened = window ? window.activeFocusItem : null
        // The title names the dialog for a screen reader only when one was running as the
        // dialog was made: named here, whenever it opens, in the language shown.
        const frame = dialog.contentItem ? dialog.contentItem.parent : null
        if (frame)
            frame.Accessible.name = dialog.title
    }
    onOpened: cancelButton.forceActiveFocus(Qt.TabFocusReason)
    onRejected: {
        if (dialog._focusBeforeOpened)
            dialog._focusBeforeOpened.forceActiveFocus(Qt.OtherFocusReason)
        dialog._focusBeforeOpened = null
    }
    onAccepted: dialog._focusBeforeOpened = null

    // A header of its own, without eliding: the style's title header, like any eliding one,
    // makes the dialog's height depend on itself.
    header: Label {
        objectName: "forgetHistoryTitle"
        Accessible.ignored: true
        text: dialog.title
        padding: AppDimens.space20
        bottomPadding: 0
        font.pixelSize: AppDimens.fontSize18
        font.bold: true
    }

    Label {
        objectName: "forgetHistoryDetail"
        width: dialog.availableWidth
        text: L10n.forgetHistoryDetail
        wrapMode: Text.Wrap
        font.pixelSize: AppDimens.fontSize14
    }

    // The buttons at the end of the line, the confirming one last; their own handlers, not
    // button-box roles, accept or reject.
    footer: RowLayout {
        spacing: AppDimens.space8

        Item {
            Layout.fillWidth: true
        }
        Button {
            id: cancelButton

            objectName: "cancelForgetButton"
            text: L10n.cancel
            flat: true
            onClicked: dialog.reject()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
        }
        Button {
            objectName: "confirmForgetButton"
            text: L10n.forget
            flat: true
            onClicked: dialog.accept()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
        }
        Item {
            Layout.preferredWidth: AppDimens.space8
        }
    }
}
