import QtQuick
import Zolvek.Core

// How to reach us: the contact e-mail address and website from the settings.
LegalPage {
    title: L10n.contactUs

    LegalHeading { text: L10n.contactUsTitle }
    LegalParagraph { text: L10n.contactUsDescription }

    ContactEntry {
        objectName: "emailEntry"
        iconName: "email"
        title: L10n.email
        subtitle: AppInfo.contactEmail
        onClicked: AppInfo.openUrl("mailto:" + AppInfo.contactEmail)
    }
    ContactEntry {
        objectName: "websiteEntry"
        iconName: "web"
        title: L10n.website
        subtitle: AppInfo.contactWebsite
        onClicked: AppInfo.openUrl("https://" + AppInfo.contactWebsite)
    }
}
