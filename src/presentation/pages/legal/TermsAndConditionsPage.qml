import QtQuick
import Zolvek.Core

// The terms of use.
LegalPage {
    title: L10n.termsAndConditions

    LegalHeading { text: L10n.termsTitle }
    LegalParagraph { text: L10n.termsDescription }
    LegalHeading { text: L10n.noFinancialAdviceTitle }
    LegalParagraph { text: L10n.noFinancialAdviceText }
    LegalHeading { text: L10n.informationalPurposeTitle }
    LegalParagraph { text: L10n.informationalPurposeText }
}
