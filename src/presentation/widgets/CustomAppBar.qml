import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zolvek.Core

// The bar above every page but the splash: the leading button (back arrow, or the menu
// button), then at the row's end the title on the home page and the logo.
//
// The row runs against its page: left to right for "fa", "ar", "ur" and "ps", right to left
// otherwise (also while no language is applied). On an English page the leading button stands
// at the right edge and the logo at the left; on a Persian page the other way round.
Rectangle {
    id: bar

    property string title
    property bool showBackButton: false
    property bool isHomePage: false
    // The application controller's current language code (may be empty).
    property string currentLocale

    // The back arrow or the menu button.
    readonly property alias leadingButton: leadingButton

    // The menu button was pressed.
    signal menuRequested()

    readonly property bool rowLeftToRight: /^(fa|ar|ur|ps)$/.test(bar.currentLocale)

    color: AppThemes.appBarBackground
    implicitHeight: row.implicitHeight + 2 * AppDimens.space8

    LayoutMirroring.enabled: !rowLeftToRight
    LayoutMirroring.childrenInherit: true

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: AppDimens.space32
        anchors.rightMargin: AppDimens.space32
        anchors.topMargin: AppDimens.space8
        anchors.bottomMargin: AppDimens.space8
        spacing: AppDimens.space12

        ToolButton {
            id: leadingButton

            objectName: "leadingButton"
            Accessible.name: bar.showBackButton ? L10n.back : L10n.openMenu
            onClicked: bar.showBackButton ? Navigator.back() : bar.menuRequested()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()

            FocusFrame {
                shown: leadingButton.visualFocus
                cornerRadius: width / 2
            }

            contentItem: Item {
                implicitWidth: AppDimens.iconSize24
                implicitHeight: AppDimens.iconSize24

                // The standard back arrow follows the bar's direction: it points to the
                // bar's start.
                IconGlyph {
                    anchors.centerIn: parent
                    visible: bar.showBackButton
                    name: "arrowBack"
                    size: AppDimens.iconSize24
                    color: AppThemes.appBarIconColor
                    mirrored: !bar.rowLeftToRight
                }
                IconGlyph {
                    anchors.centerIn: parent
                    visible: !bar.showBackButton
                    name: "menu"
                    size: AppDimens.iconSize18
                    color: AppThemes.appBarIconColor
                }
            }
        }

        Item {
            Layout.fillWidth: true
        }

        Label {
            objectName: "title"
            visible: bar.isHomePage
            text: bar.title
            color: AppThemes.appBarTitleColor
            font.pixelSize: AppDimens.fontSize28
            font.weight: AppThemes.appBarTitleFontWeight
            elide: Text.ElideRight
            Layout.maximumWidth: bar.width / 2
        }

        IconGlyph {
            objectName: "logo"
            name: "logo"
            size: AppDimens.space32
            color: AppThemes.appBarIconColor
        }
    }
}
