#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <memory>

class QTranslator;

// The message catalogue of one language: one fixed text per message key, nothing else.
// The texts come from the language's compiled Linguist catalogue (":/i18n/zolvek_<code>.qm"),
// read once through a translator of its own: a catalogue never depends on the translators
// installed on the application, and never changes after it is made.
class AppLocalizations {
public:
    // languageCode must be one of supportedLanguageCodes(); anything else throws
    // std::invalid_argument (use lookupAppLocalizations() for locales).
    explicit AppLocalizations(const QString& languageCode);

    [[nodiscard]] QString languageCode() const { return m_languageCode; }

    [[nodiscard]] QString appTitle() const { return m_texts[idAppTitle]; }
    [[nodiscard]] QString menu() const { return m_texts[idMenu]; }
    [[nodiscard]] QString language() const { return m_texts[idLanguage]; }
    [[nodiscard]] QString showCurrenciesBy() const { return m_texts[idShowCurrenciesBy]; }
    [[nodiscard]] QString aboutUs() const { return m_texts[idAboutUs]; }
    [[nodiscard]] QString termsAndConditions() const { return m_texts[idTermsAndConditions]; }
    [[nodiscard]] QString contactUs() const { return m_texts[idContactUs]; }
    [[nodiscard]] QString cash() const { return m_texts[idCash]; }
    [[nodiscard]] QString transfer() const { return m_texts[idTransfer]; }
    [[nodiscard]] QString high() const { return m_texts[idHigh]; }
    [[nodiscard]] QString low() const { return m_texts[idLow]; }
    [[nodiscard]] QString noData() const { return m_texts[idNoData]; }
    [[nodiscard]] QString currencyManagement() const { return m_texts[idCurrencyManagement]; }
    [[nodiscard]] QString saveChanges() const { return m_texts[idSaveChanges]; }
    [[nodiscard]] QString currencyToman() const { return m_texts[idCurrencyToman]; }
    [[nodiscard]] QString currencyDollar() const { return m_texts[idCurrencyDollar]; }
    [[nodiscard]] QString currencyEuro() const { return m_texts[idCurrencyEuro]; }
    [[nodiscard]] QString currencyAed() const { return m_texts[idCurrencyAed]; }
    [[nodiscard]] QString currencyTether() const { return m_texts[idCurrencyTether]; }
    [[nodiscard]] QString aboutUsTitle() const { return m_texts[idAboutUsTitle]; }
    [[nodiscard]] QString disclaimerTitle() const { return m_texts[idDisclaimerTitle]; }
    [[nodiscard]] QString appPurposeTitle() const { return m_texts[idAppPurposeTitle]; }
    [[nodiscard]] QString contactUsTitle() const { return m_texts[idContactUsTitle]; }
    [[nodiscard]] QString email() const { return m_texts[idEmail]; }
    [[nodiscard]] QString website() const { return m_texts[idWebsite]; }
    [[nodiscard]] QString termsTitle() const { return m_texts[idTermsTitle]; }
    [[nodiscard]] QString noFinancialAdviceTitle() const {
        return m_texts[idNoFinancialAdviceTitle];
    }
    [[nodiscard]] QString informationalPurposeTitle() const {
        return m_texts[idInformationalPurposeTitle];
    }
    [[nodiscard]] QString aboutUsDescription() const { return m_texts[idAboutUsDescription]; }
    [[nodiscard]] QString disclaimerText() const { return m_texts[idDisclaimerText]; }
    [[nodiscard]] QString appPurposeText() const { return m_texts[idAppPurposeText]; }
    [[nodiscard]] QString contactUsDescription() const { return m_texts[idContactUsDescription]; }
    [[nodiscard]] QString termsDescription() const { return m_texts[idTermsDescription]; }
    [[nodiscard]] QString noFinancialAdviceText() const { return m_texts[idNoFinancialAdviceText]; }
    [[nodiscard]] QString informationalPurposeText() const {
        return m_texts[idInformationalPurposeText];
    }
    [[nodiscard]] QString copiedToClipboard() const { return m_texts[idCopiedToClipboard]; }
    // Names that controls give to assistive technology.
    [[nodiscard]] QString openMenu() const { return m_texts[idOpenMenu]; }
    [[nodiscard]] QString closeMenu() const { return m_texts[idCloseMenu]; }
    [[nodiscard]] QString back() const { return m_texts[idBack]; }
    [[nodiscard]] QString manageCurrencies() const { return m_texts[idManageCurrencies]; }
    [[nodiscard]] QString close() const { return m_texts[idClose]; }
    [[nodiscard]] QString sharePriceReport() const { return m_texts[idSharePriceReport]; }
    [[nodiscard]] QString loadChartAgain() const { return m_texts[idLoadChartAgain]; }
    [[nodiscard]] QString chartSummary() const { return m_texts[idChartSummary]; }
    // How old the prices on screen are: "Updated %1" with the time of the last answer, and
    // what the line says while a new answer is awaited.
    [[nodiscard]] QString updatedAt() const { return m_texts[idUpdatedAt]; }
    [[nodiscard]] QString updating() const { return m_texts[idUpdating]; }
    // A candle's first and last price of its hour, as the chart's tooltip names them; not
    // close(), which names the close button.
    [[nodiscard]] QString candleOpen() const { return m_texts[idCandleOpen]; }
    [[nodiscard]] QString candleClose() const { return m_texts[idCandleClose]; }
    // The age line when the last try failed: "%1" is its time.
    [[nodiscard]] QString updateFailedAt() const { return m_texts[idUpdateFailedAt]; }
    // What an empty board says: why it is empty, and what can be done.
    [[nodiscard]] QString serviceUnreachable() const { return m_texts[idServiceUnreachable]; }
    [[nodiscard]] QString nextTryAt() const { return m_texts[idNextTryAt]; }
    [[nodiscard]] QString tryAgain() const { return m_texts[idTryAgain]; }
    [[nodiscard]] QString noRowsChosen() const { return m_texts[idNoRowsChosen]; }
    [[nodiscard]] QString addRowsHint() const { return m_texts[idAddRowsHint]; }
    // The notice when no program on the desktop took an address: "%1" is the address.
    [[nodiscard]] QString noProgramForAddress() const { return m_texts[idNoProgramForAddress]; }
    // The notice when the price history cannot be used and nothing is recorded.
    [[nodiscard]] QString historyUnavailable() const { return m_texts[idHistoryUnavailable]; }
    // The board's list of rows, as a screen reader names it.
    [[nodiscard]] QString boardListName() const { return m_texts[idBoardListName]; }
    // A row's change over 24 hours: "%1" is the number, written as the interface writes numbers.
    [[nodiscard]] QString dayChangePercent() const { return m_texts[idDayChangePercent]; }
    // What a screen reader says of a rise over 24 hours: "%1" is the number.
    [[nodiscard]] QString dayChangeUp() const { return m_texts[idDayChangeUp]; }
    // What a screen reader says of a fall over 24 hours: "%1" is the number.
    [[nodiscard]] QString dayChangeDown() const { return m_texts[idDayChangeDown]; }
    // What a screen reader says of a row whose price is as it was 24 hours ago.
    [[nodiscard]] QString dayChangeUnchanged() const { return m_texts[idDayChangeUnchanged]; }
    // The side menu's entry that empties the price history.
    [[nodiscard]] QString forgetHistory() const { return m_texts[idForgetHistory]; }
    // The title of the confirmation before the price history is emptied.
    [[nodiscard]] QString forgetHistoryQuestion() const { return m_texts[idForgetHistoryQuestion]; }
    // What the confirmation says will be lost.
    [[nodiscard]] QString forgetHistoryDetail() const { return m_texts[idForgetHistoryDetail]; }
    // The confirmation's button that empties the price history.
    [[nodiscard]] QString forget() const { return m_texts[idForget]; }
    // The confirmation's button that leaves everything as it was.
    [[nodiscard]] QString cancel() const { return m_texts[idCancel]; }
    // The notice once the price history has been emptied.
    [[nodiscard]] QString historyForgotten() const { return m_texts[idHistoryForgotten]; }
    // The notice when the price history could not be emptied.
    [[nodiscard]] QString historyNotForgotten() const { return m_texts[idHistoryNotForgotten]; }
    // The chart's ranges as the switch shows them, and in words for a screen reader.
    [[nodiscard]] QString chartRange25h() const { return m_texts[idChartRange25h]; }
    [[nodiscard]] QString chartRange7d() const { return m_texts[idChartRange7d]; }
    [[nodiscard]] QString chartRange30d() const { return m_texts[idChartRange30d]; }
    [[nodiscard]] QString chartRange1y() const { return m_texts[idChartRange1y]; }
    [[nodiscard]] QString chartRange25hName() const { return m_texts[idChartRange25hName]; }
    [[nodiscard]] QString chartRange7dName() const { return m_texts[idChartRange7dName]; }
    [[nodiscard]] QString chartRange30dName() const { return m_texts[idChartRange30dName]; }
    [[nodiscard]] QString chartRange1yName() const { return m_texts[idChartRange1yName]; }
    // The range switch, as a screen reader names it.
    [[nodiscard]] QString chartRangeName() const { return m_texts[idChartRangeName]; }
    // The unit line over a chart: "%1" is the currency's name ("in Dollar").
    [[nodiscard]] QString chartUnit() const { return m_texts[idChartUnit]; }
    // What stands in a chart's place when its range has fewer than two candles.
    [[nodiscard]] QString chartTooFewCandles() const { return m_texts[idChartTooFewCandles]; }
    // The chart in words when its candles are daily ones.
    [[nodiscard]] QString chartSummaryDaily() const { return m_texts[idChartSummaryDaily]; }
    // Price alerts. In a rule or a firing, %1 is the row's name (with the price watched), %2 an
    // amount with its unit ("90,000 Toman") or a percentage, %3 a window ("1 hour"). The status
    // of a fired rule: %1 the time, %2 the price then.
    [[nodiscard]] QString alertsTitle() const { return m_texts[idAlertsTitle]; }
    [[nodiscard]] QString alertStatusArmed() const { return m_texts[idAlertStatusArmed]; }
    [[nodiscard]] QString alertStatusWaitingForPrice() const {
        return m_texts[idAlertStatusWaitingForPrice];
    }
    [[nodiscard]] QString alertStatusWaitingForReturn() const {
        return m_texts[idAlertStatusWaitingForReturn];
    }
    [[nodiscard]] QString alertStatusFired() const { return m_texts[idAlertStatusFired]; }
    [[nodiscard]] QString alertStatusRowMissing() const { return m_texts[idAlertStatusRowMissing]; }
    [[nodiscard]] QString alertStatusPaused() const { return m_texts[idAlertStatusPaused]; }
    [[nodiscard]] QString alertAbove() const { return m_texts[idAlertAbove]; }
    [[nodiscard]] QString alertBelow() const { return m_texts[idAlertBelow]; }
    [[nodiscard]] QString alertRuleMoveUp() const { return m_texts[idAlertRuleMoveUp]; }
    [[nodiscard]] QString alertRuleMoveDown() const { return m_texts[idAlertRuleMoveDown]; }
    [[nodiscard]] QString alertRuleMoveEither() const { return m_texts[idAlertRuleMoveEither]; }
    [[nodiscard]] QString alertFiredUp() const { return m_texts[idAlertFiredUp]; }
    [[nodiscard]] QString alertFiredDown() const { return m_texts[idAlertFiredDown]; }
    [[nodiscard]] QString alertWindowHour() const { return m_texts[idAlertWindowHour]; }
    [[nodiscard]] QString alertWindowDay() const { return m_texts[idAlertWindowDay]; }
    [[nodiscard]] QString alertNow() const { return m_texts[idAlertNow]; }
    [[nodiscard]] QString alertPriceBuy() const { return m_texts[idAlertPriceBuy]; }
    [[nodiscard]] QString alertPriceSell() const { return m_texts[idAlertPriceSell]; }
    [[nodiscard]] QString alertShow() const { return m_texts[idAlertShow]; }
    [[nodiscard]] QString alertsFileDamaged() const { return m_texts[idAlertsFileDamaged]; }
    // The alerts page and the rule editor: the empty page, the per-rule actions, the editor's
    // fields and choices, and what an amount that is refused says next to its field.
    [[nodiscard]] QString alertsEmpty() const { return m_texts[idAlertsEmpty]; }
    [[nodiscard]] QString alertAdd() const { return m_texts[idAlertAdd]; }
    [[nodiscard]] QString alertMe() const { return m_texts[idAlertMe]; }
    [[nodiscard]] QString alertEdit() const { return m_texts[idAlertEdit]; }
    [[nodiscard]] QString alertPause() const { return m_texts[idAlertPause]; }
    [[nodiscard]] QString alertResume() const { return m_texts[idAlertResume]; }
    [[nodiscard]] QString alertDelete() const { return m_texts[idAlertDelete]; }
    [[nodiscard]] QString alertDeleteQuestion() const { return m_texts[idAlertDeleteQuestion]; }
    [[nodiscard]] QString alertSaveFailed() const { return m_texts[idAlertSaveFailed]; }
    [[nodiscard]] QString alertNew() const { return m_texts[idAlertNew]; }
    [[nodiscard]] QString alertEditTitle() const { return m_texts[idAlertEditTitle]; }
    [[nodiscard]] QString alertRow() const { return m_texts[idAlertRow]; }
    [[nodiscard]] QString alertKind() const { return m_texts[idAlertKind]; }
    [[nodiscard]] QString alertKindAbove() const { return m_texts[idAlertKindAbove]; }
    [[nodiscard]] QString alertKindBelow() const { return m_texts[idAlertKindBelow]; }
    [[nodiscard]] QString alertKindMove() const { return m_texts[idAlertKindMove]; }
    [[nodiscard]] QString alertField() const { return m_texts[idAlertField]; }
    [[nodiscard]] QString alertFieldPrice() const { return m_texts[idAlertFieldPrice]; }
    [[nodiscard]] QString alertFieldBuy() const { return m_texts[idAlertFieldBuy]; }
    [[nodiscard]] QString alertFieldSell() const { return m_texts[idAlertFieldSell]; }
    [[nodiscard]] QString alertLine() const { return m_texts[idAlertLine]; }
    [[nodiscard]] QString alertPercent() const { return m_texts[idAlertPercent]; }
    [[nodiscard]] QString alertDirection() const { return m_texts[idAlertDirection]; }
    [[nodiscard]] QString alertDirectionUp() const { return m_texts[idAlertDirectionUp]; }
    [[nodiscard]] QString alertDirectionDown() const { return m_texts[idAlertDirectionDown]; }
    [[nodiscard]] QString alertDirectionEither() const { return m_texts[idAlertDirectionEither]; }
    [[nodiscard]] QString alertWindow() const { return m_texts[idAlertWindow]; }
    [[nodiscard]] QString alertLineRefused() const { return m_texts[idAlertLineRefused]; }
    [[nodiscard]] QString alertPercentRefused() const { return m_texts[idAlertPercentRefused]; }
    [[nodiscard]] QString alertSave() const { return m_texts[idAlertSave]; }
    [[nodiscard]] QString alertNoRows() const { return m_texts[idAlertNoRows]; }
    [[nodiscard]] QString compactBoard() const { return m_texts[idCompactBoard]; }
    [[nodiscard]] QString openFullWindow() const { return m_texts[idOpenFullWindow]; }
    [[nodiscard]] QString pinRow() const { return m_texts[idPinRow]; }
    [[nodiscard]] QString rowPinned() const { return m_texts[idRowPinned]; }
    [[nodiscard]] QString pinnedToCompactBoard() const { return m_texts[idPinnedToCompactBoard]; }
    [[nodiscard]] QString pinnedRates() const { return m_texts[idPinnedRates]; }
    [[nodiscard]] QString noPricesYet() const { return m_texts[idNoPricesYet]; }
    [[nodiscard]] QString trayOpen() const { return m_texts[idTrayOpen]; }
    [[nodiscard]] QString pauseAlerts() const { return m_texts[idPauseAlerts]; }
    [[nodiscard]] QString resumeAlerts() const { return m_texts[idResumeAlerts]; }
    [[nodiscard]] QString quit() const { return m_texts[idQuit]; }
    [[nodiscard]] QString startWithSession() const { return m_texts[idStartWithSession]; }
    [[nodiscard]] QString startWithSessionFailed() const {
        return m_texts[idStartWithSessionFailed];
    }
    [[nodiscard]] QString trayRowPrice() const { return m_texts[idTrayRowPrice]; }
    [[nodiscard]] QString allAlertsPaused() const { return m_texts[idAllAlertsPaused]; }

    // Counted texts, in the form the language uses for n ("%n minutes ago"). %n is left in
    // them, for the caller to fill with n written as the interface writes numbers.
    [[nodiscard]] QString minutesAgo(int n) const { return countedText(u"minutesAgo", n); }
    [[nodiscard]] QString hoursAgo(int n) const { return countedText(u"hoursAgo", n); }
    [[nodiscard]] QString daysAgo(int n) const { return countedText(u"daysAgo", n); }

    // The message ids, in catalogue order, as the translation files name them.
    [[nodiscard]] static const QStringList& messageIds();
    // The ids of the counted texts.
    [[nodiscard]] static const QStringList& countedMessageIds();
    // The text of one message id; empty for an id the catalogue does not have.
    [[nodiscard]] QString text(QStringView id) const;
    // The form of one counted text for n; empty for an id the catalogue does not count.
    [[nodiscard]] QString countedText(QStringView id, int n) const;

    // True exactly when the locale's language code is supported; country and script are
    // ignored, and withdrawn codes count as their current ones ("iw" is "he").
    [[nodiscard]] static bool isSupported(const QLocale& locale);
    // The supported language codes, in the order in which the application offers them.
    [[nodiscard]] static QStringList supportedLanguageCodes();
    // The language code of a locale as the catalogue compares it ("fa" for fa_IR).
    [[nodiscard]] static QString languageCodeOf(const QLocale& locale);

private:
    enum MessageId : std::size_t {
        idAppTitle,
        idMenu,
        idLanguage,
        idShowCurrenciesBy,
        idAboutUs,
        idTermsAndConditions,
        idContactUs,
        idCash,
        idTransfer,
        idHigh,
        idLow,
        idNoData,
        idCurrencyManagement,
        idSaveChanges,
        idCurrencyToman,
        idCurrencyDollar,
        idCurrencyEuro,
        idCurrencyAed,
        idCurrencyTether,
        idAboutUsTitle,
        idDisclaimerTitle,
        idAppPurposeTitle,
        idContactUsTitle,
        idEmail,
        idWebsite,
        idTermsTitle,
        idNoFinancialAdviceTitle,
        idInformationalPurposeTitle,
        idAboutUsDescription,
        idDisclaimerText,
        idAppPurposeText,
        idContactUsDescription,
        idTermsDescription,
        idNoFinancialAdviceText,
        idInformationalPurposeText,
        idCopiedToClipboard,
        idOpenMenu,
        idCloseMenu,
        idBack,
        idManageCurrencies,
        idClose,
        idSharePriceReport,
        idLoadChartAgain,
        idChartSummary,
        idUpdatedAt,
        idUpdating,
        idCandleOpen,
        idCandleClose,
        idUpdateFailedAt,
        idServiceUnreachable,
        idNextTryAt,
        idTryAgain,
        idNoRowsChosen,
        idAddRowsHint,
        idNoProgramForAddress,
        idHistoryUnavailable,
        idBoardListName,
        idDayChangePercent,
        idDayChangeUp,
        idDayChangeDown,
        idDayChangeUnchanged,
        idForgetHistory,
        idForgetHistoryQuestion,
        idForgetHistoryDetail,
        idForget,
        idCancel,
        idHistoryForgotten,
        idHistoryNotForgotten,
        idChartRange25h,
        idChartRange7d,
        idChartRange30d,
        idChartRange1y,
        idChartRange25hName,
        idChartRange7dName,
        idChartRange30dName,
        idChartRange1yName,
        idChartRangeName,
        idChartUnit,
        idChartTooFewCandles,
        idChartSummaryDaily,
        idAlertsTitle,
        idAlertStatusArmed,
        idAlertStatusWaitingForPrice,
        idAlertStatusWaitingForReturn,
        idAlertStatusFired,
        idAlertStatusRowMissing,
        idAlertStatusPaused,
        idAlertAbove,
        idAlertBelow,
        idAlertRuleMoveUp,
        idAlertRuleMoveDown,
        idAlertRuleMoveEither,
        idAlertFiredUp,
        idAlertFiredDown,
        idAlertWindowHour,
        idAlertWindowDay,
        idAlertNow,
        idAlertPriceBuy,
        idAlertPriceSell,
        idAlertShow,
        idAlertsFileDamaged,
        idAlertsEmpty,
        idAlertAdd,
        idAlertMe,
        idAlertEdit,
        idAlertPause,
        idAlertResume,
        idAlertDelete,
        idAlertDeleteQuestion,
        idAlertSaveFailed,
        idAlertNew,
        idAlertEditTitle,
        idAlertRow,
        idAlertKind,
        idAlertKindAbove,
        idAlertKindBelow,
        idAlertKindMove,
        idAlertField,
        idAlertFieldPrice,
        idAlertFieldBuy,
        idAlertFieldSell,
        idAlertLine,
        idAlertPercent,
        idAlertDirection,
        idAlertDirectionUp,
        idAlertDirectionDown,
        idAlertDirectionEither,
        idAlertWindow,
        idAlertLineRefused,
        idAlertPercentRefused,
        idAlertSave,
        idAlertNoRows,
        idCompactBoard,
        idOpenFullWindow,
        idPinRow,
        idRowPinned,
        idPinnedToCompactBoard,
        idPinnedRates,
        idNoPricesYet,
        idTrayOpen,
        idPauseAlerts,
        idResumeAlerts,
        idQuit,
        idStartWithSession,
        idStartWithSessionFailed,
        idTrayRowPrice,
        idAllAlertsPaused,
        messageCount
    };

    QString m_languageCode;
    std::array<QString, messageCount> m_texts;
    // Kept for the counted texts, whose form depends on the number.
    std::shared_ptr<const QTranslator> m_translator;
};

// A new catalogue for the locale's language. Any language outside the supported seven throws
// std::invalid_argument; the message names the locale as QLocale::name() writes it ("fr_FR").
[[nodiscard]] std::shared_ptr<const AppLocalizations> lookupAppLocalizations(const QLocale& locale);
