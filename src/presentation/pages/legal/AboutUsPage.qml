import QtQuick
import Zolvek.Core

// What Zolvek is and is not.
LegalPage {
    title: L10n.aboutUs

    LegalHeading { text: L10n.aboutUsTitle }
    LegalParagraph { text: L10n.aboutUsDescription }
    LegalHeading { text: L10n.disclaimerTitle }
    LegalParagraph { text: L10n.disclaimerText }
    LegalHeading { text: L10n.appPurposeTitle }
    LegalParagraph { text: L10n.appPurposeText }
}
