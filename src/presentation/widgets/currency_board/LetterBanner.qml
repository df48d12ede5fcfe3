import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Layouts
import Zolvek
import Zolvek.Core

// The letter, an announcement, as a white card: its picture when it has a usable one and is
// not switched off, else its name and description. A letter with a link opens it in the
// browser when tapped; only http and https links ever leave the application, since the link
// comes from the network.
AbstractButton {
    id: banner

    // A LetterResponse; every field may be missing (empty text, undefined flag).
    property var letter: null

    readonly property string _name: _trimmed("name")
    readonly property string _description: _trimmed("description")
    readonly property string _link: _trimmed("link")
    readonly property string _image: _trimmed("image")
    readonly property bool _hasValidImage: _image !== "" && WebLinks.isAbsoluteAddress(_image)
    readonly property bool _isClickable: _link !== ""
    // false never hides the card: it only puts the text in place of the picture.
    readonly property bool _showsPicture: _hasValidImage && (!letter || letter.isActive !== false)
    // What the card shows: "picture", "placeholder" (the picture is loading) or "text".
    readonly property string content: {
        if (!banner._showsPicture || banner._pictureStatus === Image.Error
                || banner._pictureStatus === Image.Null)
            return "text"
        return banner._pictureStatus === Image.Ready ? "picture" : "placeholder"
    }
    readonly property string titleText: _name !== "" ? _name : "Letter"
    // The status of the picture inside the card, which reports it: ids inside the contentItem
    // would keep the toolkit from deferring it.
    property int _pictureStatus: Image.Null

    function _trimmed(field) {
        const value = letter ? letter[field] : undefined
        return typeof value === "string" ? value.trim() : ""
    }

    function _openLink(text) {
        WebLinks.openExternalLink(text)
    }

    enabled: _isClickable
    hoverEnabled: _isClickable
    padding: 0
    implicitHeight: AppDimens.bannerHeight
    // A letter with a link takes the keyboard's focus from the board's arrow keys (it is part
    // of the board's stop of the Tab chain); Enter or Space opens the link.
    focusPolicy: Qt.NoFocus
    Accessible.role: Accessible.Link
    Accessible.name: banner.titleText
    Accessible.description: banner._description
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    onClicked: _openLink(_link)

    FocusFrame {
        shown: banner.activeFocus
        cornerRadius: AppDimens.space16
    }

    HoverHandler {
        cursorShape: banner._isClickable ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    background: Rectangle {
        color: "white"
        radius: AppDimens.space16
    }

    contentItem: Item {
        // Everything inside is clipped to the card's rounded corners.
        layer.enabled: true
        layer.effect: RoundedClip {
            objectName: "letterClip"
            radius: AppDimens.space16
        }

        Image {
            objectName: "letterPicture"
            anchors.fill: parent
            // Loaded through the image cache, which makes http and https requests only.
            source: banner._showsPicture && WebLinks.isWebAddress(banner._image) ? banner._image
                                                                                  : ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            visible: banner.content === "picture"
            onStatusChanged: banner._pictureStatus = status
        }

        // _placeholderShimmer: a plain dark box while the picture loads.
        Rectangle {
            objectName: "letterPlaceholder"
            anchors.fill: parent
            color: AppThemes.pageBackground
            visible: banner.content === "placeholder"
        }

        // _fallbackText
        RowLayout {
            objectName: "letterText"
            anchors.fill: parent
            anchors.leftMargin: AppDimens.space16
            anchors.rightMargin: AppDimens.space16
            spacing: AppDimens.space12
            visible: banner.content === "text"

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: AppDimens.space4

                Label {
                    objectName: "letterTitle"
                    text: banner.titleText
                    color: AppThemes.pageBackground
                    font.pixelSize: AppDimens.fontSize16
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "letterDescription"
                    text: banner._description
                    visible: banner._description !== ""
                    color: AppThemes.accent
                    font.pixelSize: AppDimens.fontSize14
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: 2
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                }
            }

            IconGlyph {
                objectName: "letterChevron"
                name: "chevronRight"
                // Points forward in the page's direction.
                mirrored: banner.LayoutMirroring.enabled
                size: AppDimens.space32
                color: AppThemes.accent
                Layout.alignment: Qt.AlignVCenter
            }
        }

        Ripple {
            anchors.fill: parent
            clipRadius: AppDimens.space16
            pressed: banner.pressed
            anchor: banner
            active: banner.down || banner.hovered
            color: Qt.rgba(0, 0, 0, 0.12)
            visible: banner._isClickable
        }
    }
}
