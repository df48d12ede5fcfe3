/*
 * Exposes the texts of the current language to QML and C++ through one shared object. Each text
 * property reads through an inline getter that asks the held catalogue afresh, so nothing is
 * cached here and replacing one pointer changes every text at once. setLanguage() does this; it
 * also replaces the Qt translators and then emits languageChanged, the signal all properties
 * share, which makes QML bindings read again. The constructor is private, so C++ goes through
 * instance() and the QML engine through create(), and both get the same object.
 */
#pragma once

#include "l10n/app_localizations.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

// This header names these types only through pointers, so their own headers are not needed here.
// QTranslator stays incomplete as a result, and code that destroys the translator list has to live
// in the .cpp file, where the full type is included.
class QJSEngine;
class QQmlEngine;
class QTranslator;

// The catalogue of the current language as QML reads it: L10n.appTitle and so on, one
// read-only text per message key. setLanguage() swaps the catalogue and the toolkit's own
// texts for its standard controls; every text then notifies languageChanged.
class L10n : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString languageCode READ languageCode NOTIFY languageChanged)
    Q_PROPERTY(QString appTitle READ appTitle NOTIFY languageChanged)
    Q_PROPERTY(QString menu READ menu NOTIFY languageChanged)
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(QString showCurrenciesBy READ showCurrenciesBy NOTIFY languageChanged)
    Q_PROPERTY(QString aboutUs READ aboutUs NOTIFY languageChanged)
    Q_PROPERTY(QString termsAndConditions READ termsAndConditions NOTIFY languageChanged)
    Q_PROPERTY(QString contactUs READ contactUs NOTIFY languageChanged)
    Q_PROPERTY(QString cash READ cash NOTIFY languageChanged)
    Q_PROPERTY(QString transfer READ transfer NOTIFY languageChanged)
    Q_PROPERTY(QString high READ high NOTIFY languageChanged)
    Q_PROPERTY(QString low READ low NOTIFY languageChanged)
    Q_PROPERTY(QString noData READ noData NOTIFY languageChanged)
    Q_PROPERTY(QString currencyManagement READ currencyManagement NOTIFY languageChanged)
    Q_PROPERTY(QString saveChanges READ saveChanges NOTIFY languageChanged)
    Q_PROPERTY(QString currencyToman READ currencyToman NOTIFY languageChanged)
    Q_PROPERTY(QString currencyDollar READ currencyDollar NOTIFY languageChanged)
    Q_PROPERTY(QString currencyEuro READ currencyEuro NOTIFY languageChanged)
    Q_PROPERTY(QString currencyAed READ currencyAed NOTIFY languageChanged)
    Q_PROPERTY(QString currencyTether READ currencyTether NOTIFY languageChanged)
    Q_PROPERTY(QString aboutUsTitle READ aboutUsTitle NOTIFY languageChanged)
    Q_PROPERTY(QString disclaimerTitle READ disclaimerTitle NOTIFY languageChanged)
    Q_PROPERTY(QString appPurposeTitle READ appPurposeTitle NOTIFY languageChanged)
    Q_PROPERTY(QString contactUsTitle READ contactUsTitle NOTIFY languageChanged)
    Q_PROPERTY(QString email READ email NOTIFY languageChanged)
    Q_PROPERTY(QString website READ website NOTIFY languageChanged)
    Q_PROPERTY(QString termsTitle READ termsTitle NOTIFY languageChanged)
    Q_PROPERTY(QString noFinancialAdviceTitle READ noFinancialAdviceTitle NOTIFY languageChanged)
    Q_PROPERTY(
        QString informationalPurposeTitle READ informationalPurposeTitle NOTIFY languageChanged)
    Q_PROPERTY(QString aboutUsDescription READ aboutUsDescription NOTIFY languageChanged)
    Q_PROPERTY(QString disclaimerText READ disclaimerText NOTIFY languageChanged)
    Q_PROPERTY(QString appPurposeText READ appPurposeText NOTIFY languageChanged)
    Q_PROPERTY(QString contactUsDescription READ contactUsDescription NOTIFY languageChanged)
    Q_PROPERTY(QString termsDescription READ termsDescription NOTIFY languageChanged)
    Q_PROPERTY(QString noFinancialAdviceText READ noFinancialAdviceText NOTIFY languageChanged)
    Q_PROPERTY(
        QString informationalPurposeText READ informationalPurposeText NOTIFY languageChanged)
    Q_PROPERTY(QString copiedToClipboard READ copiedToClipboard NOTIFY languageChanged)
    Q_PROPERTY(QString openMenu READ openMenu NOTIFY languageChanged)
    Q_PROPERTY(QString closeMenu READ closeMenu NOTIFY languageChanged)
    Q_PROPERTY(QString back READ back NOTIFY languageChanged)
    Q_PROPERTY(QString manageCurrencies READ manageCurrencies NOTIFY languageChanged)
    Q_PROPERTY(QString close READ close NOTIFY languageChanged)
    Q_PROPERTY(QString sharePriceReport READ sharePriceReport NOTIFY languageChanged)
    Q_PROPERTY(QString loadChartAgain READ loadChartAgain NOTIFY languageChanged)
    Q_PROPERTY(QString chartSummary READ chartSummary NOTIFY languageChanged)
    Q_PROPERTY(QString updatedAt READ updatedAt NOTIFY languageChanged)
    Q_PROPERTY(QString updating READ updating NOTIFY languageChanged)
    Q_PROPERTY(QString candleOpen READ candleOpen NOTIFY languageChanged)
    Q_PROPERTY(QString candleClose READ candleClose NOTIFY languageChanged)
    Q_PROPERTY(QString updateFailedAt READ updateFailedAt NOTIFY languageChanged)
    Q_PROPERTY(QString serviceUnreachable READ serviceUnreachable NOTIFY languageChanged)
    Q_PROPERTY(QString nextTryAt READ nextTryAt NOTIFY languageChanged)
    Q_PROPERTY(QString tryAgain READ tryAgain NOTIFY languageChanged)
    Q_PROPERTY(QString noRowsChosen READ noRowsChosen NOTIFY languageChanged)
    Q_PROPERTY(QString addRowsHint READ addRowsHint NOTIFY languageChanged)
    Q_PROPERTY(QString noProgramForAddress READ noProgramForAddress NOTIFY languageChanged)
    Q_PROPERTY(QString historyUnavailable READ historyUnavailable NOTIFY languageChanged)
    Q_PROPERTY(QString boardListName READ boardListName NOTIFY languageChanged)
    Q_PROPERTY(QString dayChangePercent READ dayChangePercent NOTIFY languageChanged)
    Q_PROPERTY(QString dayChangeUp READ dayChangeUp NOTIFY languageChanged)
    Q_PROPERTY(QString dayChangeDown READ dayChangeDown NOTIFY languageChanged)
    Q_PROPERTY(QString dayChangeUnchanged READ dayChangeUnchanged NOTIFY languageChanged)
    Q_PROPERTY(QString forgetHistory READ forgetHistory NOTIFY languageChanged)
    Q_PROPERTY(QString forgetHistoryQuestion READ forgetHistoryQuestion NOTIFY languageChanged)
    Q_PROPERTY(QString forgetHistoryDetail READ forgetHistoryDetail NOTIFY languageChanged)
    Q_PROPERTY(QString forget READ forget NOTIFY languageChanged)
    Q_PROPERTY(QString cancel READ cancel NOTIFY languageChanged)
    Q_PROPERTY(QString historyForgotten READ historyForgotten NOTIFY languageChanged)
    Q_PROPERTY(QString historyNotForgotten READ historyNotForgotten NOTIFY languageChanged)
    Q_PROPERTY(QString chartRange25h READ chartRange25h NOTIFY languageChanged)
    Q_PROPERTY(QString chartRange7d READ chartRange7d NOTIFY languageChanged)
    Q_PROPERTY(QString chartRange30d READ chartRange30d NOTIFY languageChanged)
    Q_PROPERTY(QString chartRange1y READ chartRange1y NOTIFY languageChanged)
    Q_PROPERTY(QString chartRange25hName READ chartRange25hName NOTIFY languageChanged)
    Q_PROPERTY(QString chartRange7dName READ chartRange7dName NOTIFY languageChanged)
    Q_PROPERTY(QString chartRange30dName READ chartRange30dName NOTIFY languageChanged)
    Q_PROPERTY(QString chartRange1yName READ chartRange1yName NOTIFY languageChanged)
    Q_PROPERTY(QString chartRangeName READ chartRangeName NOTIFY languageChanged)
    Q_PROPERTY(QString chartUnit READ chartUnit NOTIFY languageChanged)
    Q_PROPERTY(QString chartTooFewCandles READ chartTooFewCandles NOTIFY languageChanged)
    Q_PROPERTY(QString chartSummaryDaily READ chartSummaryDaily NOTIFY languageChanged)
    Q_PROPERTY(QString alertsTitle READ alertsTitle NOTIFY languageChanged)
    Q_PROPERTY(QString alertStatusArmed READ alertStatusArmed NOTIFY languageChanged)
    Q_PROPERTY(
        QString alertStatusWaitingForPrice READ alertStatusWaitingForPrice NOTIFY languageChanged)
    Q_PROPERTY(
        QString alertStatusWaitingForReturn READ alertStatusWaitingForReturn NOTIFY languageChanged)
    Q_PROPERTY(QString alertStatusFired READ alertStatusFired NOTIFY languageChanged)
    Q_PROPERTY(QString alertStatusRowMissing READ alertStatusRowMissing NOTIFY languageChanged)
    Q_PROPERTY(QString alertStatusPaused READ alertStatusPaused NOTIFY languageChanged)
    Q_PROPERTY(QString alertAbove READ alertAbove NOTIFY languageChanged)
    Q_PROPERTY(QString alertBelow READ alertBelow NOTIFY languageChanged)
    Q_PROPERTY(QString alertRuleMoveUp READ alertRuleMoveUp NOTIFY languageChanged)
    Q_PROPERTY(QString alertRuleMoveDown READ alertRuleMoveDown NOTIFY languageChanged)
    Q_PROPERTY(QString alertRuleMoveEither READ alertRuleMoveEither NOTIFY languageChanged)
    Q_PROPERTY(QString alertFiredUp READ alertFiredUp NOTIFY languageChanged)
    Q_PROPERTY(QString alertFiredDown READ alertFiredDown NOTIFY languageChanged)
    Q_PROPERTY(QString alertWindowHour READ alertWindowHour NOTIFY languageChanged)
    Q_PROPERTY(QString alertWindowDay READ alertWindowDay NOTIFY languageChanged)
    Q_PROPERTY(QString alertNow READ alertNow NOTIFY languageChanged)
    Q_PROPERTY(QString alertPriceBuy READ alertPriceBuy NOTIFY languageChanged)
    Q_PROPERTY(QString alertPriceSell READ alertPriceSell NOTIFY languageChanged)
    Q_PROPERTY(QString alertShow READ alertShow NOTIFY languageChanged)
    Q_PROPERTY(QString alertsFileDamaged READ alertsFileDamaged NOTIFY languageChanged)
    Q_PROPERTY(QString alertsEmpty READ alertsEmpty NOTIFY languageChanged)
    Q_PROPERTY(QString alertAdd READ alertAdd NOTIFY languageChanged)
    Q_PROPERTY(QString alertMe READ alertMe NOTIFY languageChanged)
    Q_PROPERTY(QString alertEdit READ alertEdit NOTIFY languageChanged)
    Q_PROPERTY(QString alertPause READ alertPause NOTIFY languageChanged)
    Q_PROPERTY(QString alertResume READ alertResume NOTIFY languageChanged)
    Q_PROPERTY(QString alertDelete READ alertDelete NOTIFY languageChanged)
    Q_PROPERTY(QString alertDeleteQuestion READ alertDeleteQuestion NOTIFY languageChanged)
    Q_PROPERTY(QString alertSaveFailed READ alertSaveFailed NOTIFY languageChanged)
    Q_PROPERTY(QString alertNew READ alertNew NOTIFY languageChanged)
    Q_PROPERTY(QString alertEditTitle READ alertEditTitle NOTIFY languageChanged)
    Q_PROPERTY(QString alertRow READ alertRow NOTIFY languageChanged)
    Q_PROPERTY(QString alertKind READ alertKind NOTIFY languageChanged)
    Q_PROPERTY(QString alertKindAbove READ alertKindAbove NOTIFY languageChanged)
    Q_PROPERTY(QString alertKindBelow READ alertKindBelow NOTIFY languageChanged)
    Q_PROPERTY(QString alertKindMove READ alertKindMove NOTIFY languageChanged)
    Q_PROPERTY(QString alertField READ alertField NOTIFY languageChanged)
    Q_PROPERTY(QString alertFieldPrice READ alertFieldPrice NOTIFY languageChanged)
    Q_PROPERTY(QString alertFieldBuy READ alertFieldBuy NOTIFY languageChanged)
    Q_PROPERTY(QString alertFieldSell READ alertFieldSell NOTIFY languageChanged)
    Q_PROPERTY(QString alertLine READ alertLine NOTIFY languageChanged)
    Q_PROPERTY(QString alertPercent READ alertPercent NOTIFY languageChanged)
    Q_PROPERTY(QString alertDirection READ alertDirection NOTIFY languageChanged)
    Q_PROPERTY(QString alertDirectionUp READ alertDirectionUp NOTIFY languageChanged)
    Q_PROPERTY(QString alertDirectionDown READ alertDirectionDown NOTIFY languageChanged)
    Q_PROPERTY(QString alertDirectionEither READ alertDirectionEither NOTIFY languageChanged)
    Q_PROPERTY(QString alertWindow READ alertWindow NOTIFY languageChanged)
    Q_PROPERTY(QString alertLineRefused READ alertLineRefused NOTIFY languageChanged)
    Q_PROPERTY(QString alertPercentRefused READ alertPercentRefused NOTIFY languageChanged)
    Q_PROPERTY(QString alertSave READ alertSave NOTIFY languageChanged)
    Q_PROPERTY(QString alertNoRows READ alertNoRows NOTIFY languageChanged)
    Q_PROPERTY(QString compactBoard READ compactBoard NOTIFY languageChanged)
    Q_PROPERTY(QString openFullWindow READ openFullWindow NOTIFY languageChanged)
    Q_PROPERTY(QString pinRow READ pinRow NOTIFY languageChanged)
    Q_PROPERTY(QString rowPinned READ rowPinned NOTIFY languageChanged)
    Q_PROPERTY(QString pinnedToCompactBoard READ pinnedToCompactBoard NOTIFY languageChanged)
    Q_PROPERTY(QString pinnedRates READ pinnedRates NOTIFY languageChanged)
    Q_PROPERTY(QString noPricesYet READ noPricesYet NOTIFY languageChanged)
    Q_PROPERTY(QString trayOpen READ trayOpen NOTIFY languageChanged)
    Q_PROPERTY(QString pauseAlerts READ pauseAlerts NOTIFY languageChanged)
    Q_PROPERTY(QString resumeAlerts READ resumeAlerts NOTIFY languageChanged)
    Q_PROPERTY(QString quit READ quit NOTIFY languageChanged)
    Q_PROPERTY(QString startWithSession READ startWithSession NOTIFY languageChanged)
    Q_PROPERTY(QString startWithSessionFailed READ startWithSessionFailed NOTIFY languageChanged)
    Q_PROPERTY(QString trayRowPrice READ trayRowPrice NOTIFY languageChanged)
    Q_PROPERTY(QString allAlertsPaused READ allAlertsPaused NOTIFY languageChanged)

public:
    // Defined in the .cpp file because destroying the unique_ptr list needs the complete
    // QTranslator. It unregisters the translators from the application, if one still exists,
    // before they are freed.
    ~L10n() override;

    // Builds the object on the first call and returns the same one from then on. The object
    // belongs to the thread of that first call, and create() asserts that the QML engine lives
    // there too, so the first call should come from the engine's thread. It starts with the
    // English catalogue and no toolkit translators; those come with setLanguage().
    [[nodiscard]] static L10n& instance();
    // Called by the QML engine when it needs the singleton. It hands out the object behind
    // instance() instead of a new one, so a language set from C++ before any QML is loaded is
    // already current there. The caller gets no ownership and must not delete the pointer.
    // qmlEngine is ignored; jsEngine must not be null, since the assertion asks for its thread.
    static L10n* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // Makes a language current: its catalogue, and the toolkit's translations for that
    // language where the system has them (installed on the application, replacing those of
    // the previous language). Only the language code of the text counts ("fa_IR" is "fa");
    // an unsupported or empty code selects English.
    Q_INVOKABLE void setLanguage(const QString& code);

    // Taken from the catalogue rather than stored, so the code cannot disagree with the texts.
    // setLanguage() compares it with the reduced code of the request: with "fa" current, a request
    // for "fa_IR" becomes "fa", matches, and changes no text.
    [[nodiscard]] QString languageCode() const { return m_catalogue->languageCode(); }
    // Hands out shared ownership of the catalogue for C++ code that wants the whole set of texts.
    // setLanguage() replaces the pointer and not the object behind it, so a held copy stays valid
    // but keeps the old language. Call this again after languageChanged to follow a switch.
    [[nodiscard]] std::shared_ptr<const AppLocalizations> localizations() const {
        return m_catalogue;
    }
    // The files of the toolkit's translations installed for the current language.
    [[nodiscard]] QStringList installedToolkitTranslations() const;

    // From here on each getter forwards to the catalogue accessor of the same name and returns the
    // text unchanged. A new message key therefore needs three matching pieces: the accessor in
    // AppLocalizations, a getter here, and a Q_PROPERTY with NOTIFY languageChanged. Without the
    // NOTIFY, a QML binding would keep the text of the language it was first evaluated in. The
    // returned QString is a value: C++ code that stores one must fetch it again after
    // languageChanged.
    [[nodiscard]] QString appTitle() const { return m_catalogue->appTitle(); }
    [[nodiscard]] QString menu() const { return m_catalogue->menu(); }
    // A message text like its neighbours, not the identifier of the current language; code that
    // has to compare or store the language needs languageCode().
    [[nodiscard]] QString language() const { return m_catalogue->language(); }
    [[nodiscard]] QString showCurrenciesBy() const { return m_catalogue->showCurrenciesBy(); }
    // aboutUs() and aboutUsTitle() are separate keys, as are contactUs() and contactUsTitle().
    // Neither is derived from the other here, so a change of wording may have to be made in both.
    [[nodiscard]] QString aboutUs() const { return m_catalogue->aboutUs(); }
    [[nodiscard]] QString termsAndConditions() const { return m_catalogue->termsAndConditions(); }
    [[nodiscard]] QString contactUs() const { return m_catalogue->contactUs(); }
    [[nodiscard]] QString cash() const { return m_catalogue->cash(); }
    [[nodiscard]] QString transfer() const { return m_catalogue->transfer(); }
    [[nodiscard]] QString high() const { return m_catalogue->high(); }
    [[nodiscard]] QString low() const { return m_catalogue->low(); }
    [[nodiscard]] QString noData() const { return m_catalogue->noData(); }
    [[nodiscard]] QString currencyManagement() const { return m_catalogue->currencyManagement(); }
    [[nodiscard]] QString saveChanges() const { return m_catalogue->saveChanges(); }
    // The five currency texts have one getter each, and no function here maps a currency code to
    // its text. Code that starts from such a code must choose the getter itself, and a further
    // currency needs a further key.
    [[nodiscard]] QString currencyToman() const { return m_catalogue->currencyToman(); }
    [[nodiscard]] QString currencyDollar() const { return m_catalogue->currencyDollar(); }
    [[nodiscard]] QString currencyEuro() const { return m_catalogue->currencyEuro(); }
    [[nodiscard]] QString currencyAed() const { return m_catalogue->currencyAed(); }
    [[nodiscard]] QString currencyTether() const { return m_catalogue->currencyTether(); }
    [[nodiscard]] QString aboutUsTitle() const { return m_catalogue->aboutUsTitle(); }
    [[nodiscard]] QString disclaimerTitle() const { return m_catalogue->disclaimerTitle(); }
    [[nodiscard]] QString appPurposeTitle() const { return m_catalogue->appPurposeTitle(); }
    [[nodiscard]] QString contactUsTitle() const { return m_catalogue->contactUsTitle(); }
    // Email and website are catalogue entries like any other text, so each language can supply its
    // own, and bindings to them are refreshed on a switch. They are returned as they stand, with
    // no URL scheme added.
    [[nodiscard]] QString email() const { return m_catalogue->email(); }
    [[nodiscard]] QString website() const { return m_catalogue->website(); }
    [[nodiscard]] QString termsTitle() const { return m_catalogue->termsTitle(); }
    [[nodiscard]] QString noFinancialAdviceTitle() const {
        return m_catalogue->noFinancialAdviceTitle();
    }
    [[nodiscard]] QString informationalPurposeTitle() const {
        return m_catalogue->informationalPurposeTitle();
    }
    [[nodiscard]] QString aboutUsDescription() const { return m_catalogue->aboutUsDescription(); }
    // A title such as disclaimerTitle() and a text such as this one take separate calls. Both
    // answer from the one catalogue pointer, so a pair read after a switch cannot mix two
    // languages.
    [[nodiscard]] QString disclaimerText() const { return m_catalogue->disclaimerText(); }
    [[nodiscard]] QString appPurposeText() const { return m_catalogue->appPurposeText(); }
    [[nodiscard]] QString contactUsDescription() const {
        return m_catalogue->contactUsDescription();
    }
    [[nodiscard]] QString termsDescription() const { return m_catalogue->termsDescription(); }
    [[nodiscard]] QString noFinancialAdviceText() const {
        return m_catalogue->noFinancialAdviceText();
    }
    [[nodiscard]] QString informationalPurposeText() const {
        return m_catalogue->informationalPurposeText();
    }
    [[nodiscard]] QString copiedToClipboard() const { return m_catalogue->copiedToClipboard(); }
    // openMenu() and closeMenu() read like commands but are const getters that return a text. QML
    // sees them as string properties and writes L10n.openMenu without parentheses; of the methods
    // declared here only setLanguage() is marked Q_INVOKABLE.
    [[nodiscard]] QString openMenu() const { return m_catalogue->openMenu(); }
    [[nodiscard]] QString closeMenu() const { return m_catalogue->closeMenu(); }
    [[nodiscard]] QString back() const { return m_catalogue->back(); }
    [[nodiscard]] QString manageCurrencies() const { return m_catalogue->manageCurrencies(); }
    // A key of its own, apart from closeMenu() and candleClose(), because a word that English uses
    // in several places can need a different translation in each.
    [[nodiscard]] QString close() const { return m_catalogue->close(); }
    [[nodiscard]] QString sharePriceReport() const { return m_catalogue->sharePriceReport(); }
    [[nodiscard]] QString loadChartAgain() const { return m_catalogue->loadChartAgain(); }
    [[nodiscard]] QString chartSummary() const { return m_catalogue->chartSummary(); }
    // No time is passed in, and the same holds for updateFailedAt() and nextTryAt(). A caller that
    // wants to show a moment has to add it to the text, and do so again when either the time or
    // the language changes.
    [[nodiscard]] QString updatedAt() const { return m_catalogue->updatedAt(); }
    [[nodiscard]] QString updating() const { return m_catalogue->updating(); }
    [[nodiscard]] QString candleOpen() const { return m_catalogue->candleOpen(); }
    [[nodiscard]] QString candleClose() const { return m_catalogue->candleClose(); }
    [[nodiscard]] QString updateFailedAt() const { return m_catalogue->updateFailedAt(); }
    // Available at all times, whatever the state of the network. This object tracks no failures,
    // so the caller decides when this text applies, and likewise for historyUnavailable() and
    // noPricesYet().
    [[nodiscard]] QString serviceUnreachable() const { return m_catalogue->serviceUnreachable(); }
    [[nodiscard]] QString nextTryAt() const { return m_catalogue->nextTryAt(); }
    [[nodiscard]] QString tryAgain() const { return m_catalogue->tryAgain(); }
    [[nodiscard]] QString noRowsChosen() const { return m_catalogue->noRowsChosen(); }
    [[nodiscard]] QString addRowsHint() const { return m_catalogue->addRowsHint(); }
    [[nodiscard]] QString noProgramForAddress() const { return m_catalogue->noProgramForAddress(); }
    [[nodiscard]] QString historyUnavailable() const { return m_catalogue->historyUnavailable(); }
    [[nodiscard]] QString boardListName() const { return m_catalogue->boardListName(); }
    // No rate or change ever reaches this object. Whoever displays a change compares the numbers
    // first and then picks dayChangeUp(), dayChangeDown() or dayChangeUnchanged();
    // dayChangePercent() does not format a number either.
    [[nodiscard]] QString dayChangePercent() const { return m_catalogue->dayChangePercent(); }
    [[nodiscard]] QString dayChangeUp() const { return m_catalogue->dayChangeUp(); }
    [[nodiscard]] QString dayChangeDown() const { return m_catalogue->dayChangeDown(); }
    [[nodiscard]] QString dayChangeUnchanged() const { return m_catalogue->dayChangeUnchanged(); }
    // Reading this erases nothing. forgetHistory() and forget() only return texts, and the action
    // itself has to be wired up by the code that shows them.
    [[nodiscard]] QString forgetHistory() const { return m_catalogue->forgetHistory(); }
    [[nodiscard]] QString forgetHistoryQuestion() const {
        return m_catalogue->forgetHistoryQuestion();
    }
    [[nodiscard]] QString forgetHistoryDetail() const { return m_catalogue->forgetHistoryDetail(); }
    [[nodiscard]] QString forget() const { return m_catalogue->forget(); }
    [[nodiscard]] QString cancel() const { return m_catalogue->cancel(); }
    // Both outcomes can be read at any moment, so neither says what happened. The code that did
    // the work must choose between historyForgotten() and historyNotForgotten() from its own
    // result.
    [[nodiscard]] QString historyForgotten() const { return m_catalogue->historyForgotten(); }
    [[nodiscard]] QString historyNotForgotten() const { return m_catalogue->historyNotForgotten(); }
    // Every range has two keys, one plain and one ending in Name: chartRange7d() and
    // chartRange7dName(), for instance. With the ranges 25h, 7d, 30d and 1y that makes eight
    // getters; a fifth range would take two more getters, two more properties and the catalogue
    // accessors behind them.
    [[nodiscard]] QString chartRange25h() const { return m_catalogue->chartRange25h(); }
    [[nodiscard]] QString chartRange7d() const { return m_catalogue->chartRange7d(); }
    [[nodiscard]] QString chartRange30d() const { return m_catalogue->chartRange30d(); }
    [[nodiscard]] QString chartRange1y() const { return m_catalogue->chartRange1y(); }
    [[nodiscard]] QString chartRange25hName() const { return m_catalogue->chartRange25hName(); }
    [[nodiscard]] QString chartRange7dName() const { return m_catalogue->chartRange7dName(); }
    [[nodiscard]] QString chartRange30dName() const { return m_catalogue->chartRange30dName(); }
    [[nodiscard]] QString chartRange1yName() const { return m_catalogue->chartRange1yName(); }
    // Despite the similar name this is not a lookup over the ranges above: it takes no range and
    // returns one fixed key. For the name of a given range, call the getter of that range.
    [[nodiscard]] QString chartRangeName() const { return m_catalogue->chartRangeName(); }
    [[nodiscard]] QString chartUnit() const { return m_catalogue->chartUnit(); }
    [[nodiscard]] QString chartTooFewCandles() const { return m_catalogue->chartTooFewCandles(); }
    // A second summary key beside chartSummary(). No parameter switches between the two, so the
    // caller picks the one that suits its chart.
    [[nodiscard]] QString chartSummaryDaily() const { return m_catalogue->chartSummaryDaily(); }
    [[nodiscard]] QString alertsTitle() const { return m_catalogue->alertsTitle(); }
    // Six status texts, from alertStatusArmed() to alertStatusPaused(), are offered side by side.
    // No alert or status value is known here, so the mapping from a status to its getter belongs
    // to the caller; a new status needs a new key and a new branch in that mapping.
    [[nodiscard]] QString alertStatusArmed() const { return m_catalogue->alertStatusArmed(); }
    [[nodiscard]] QString alertStatusWaitingForPrice() const {
        return m_catalogue->alertStatusWaitingForPrice();
    }
    [[nodiscard]] QString alertStatusWaitingForReturn() const {
        return m_catalogue->alertStatusWaitingForReturn();
    }
    [[nodiscard]] QString alertStatusFired() const { return m_catalogue->alertStatusFired(); }
    [[nodiscard]] QString alertStatusRowMissing() const {
        return m_catalogue->alertStatusRowMissing();
    }
    [[nodiscard]] QString alertStatusPaused() const { return m_catalogue->alertStatusPaused(); }
    // alertAbove() and alertKindAbove() are different keys, and so are alertBelow() and
    // alertKindBelow(). Mixing them up compiles, since all return QString, but can put a wording
    // meant for another place on screen.
    [[nodiscard]] QString alertAbove() const { return m_catalogue->alertAbove(); }
    [[nodiscard]] QString alertBelow() const { return m_catalogue->alertBelow(); }
    // Upward movement has several keys: alertRuleMoveUp(), alertFiredUp() and alertDirectionUp().
    // The either-way case exists for the rule and for the direction but has no fired counterpart,
    // so code that reports a fired move must settle on up or down.
    [[nodiscard]] QString alertRuleMoveUp() const { return m_catalogue->alertRuleMoveUp(); }
    [[nodiscard]] QString alertRuleMoveDown() const { return m_catalogue->alertRuleMoveDown(); }
    [[nodiscard]] QString alertRuleMoveEither() const { return m_catalogue->alertRuleMoveEither(); }
    [[nodiscard]] QString alertFiredUp() const { return m_catalogue->alertFiredUp(); }
    [[nodiscard]] QString alertFiredDown() const { return m_catalogue->alertFiredDown(); }
    // Two window lengths have a text, an hour and a day. alertWindow() further down is another key
    // and takes no length, so offering a third length means adding a key for it.
    [[nodiscard]] QString alertWindowHour() const { return m_catalogue->alertWindowHour(); }
    [[nodiscard]] QString alertWindowDay() const { return m_catalogue->alertWindowDay(); }
    [[nodiscard]] QString alertNow() const { return m_catalogue->alertNow(); }
    // alertPriceBuy() and alertPriceSell() are not the texts of alertFieldBuy() and
    // alertFieldSell(). The field set also has a third member, alertFieldPrice(), that has no
    // partner in this pair.
    [[nodiscard]] QString alertPriceBuy() const { return m_catalogue->alertPriceBuy(); }
    [[nodiscard]] QString alertPriceSell() const { return m_catalogue->alertPriceSell(); }
    [[nodiscard]] QString alertShow() const { return m_catalogue->alertShow(); }
    [[nodiscard]] QString alertsFileDamaged() const { return m_catalogue->alertsFileDamaged(); }
    [[nodiscard]] QString alertsEmpty() const { return m_catalogue->alertsEmpty(); }
    [[nodiscard]] QString alertAdd() const { return m_catalogue->alertAdd(); }
    [[nodiscard]] QString alertMe() const { return m_catalogue->alertMe(); }
    [[nodiscard]] QString alertEdit() const { return m_catalogue->alertEdit(); }
    // alertPause() and alertResume() leave every alert as it was. pauseAlerts() and
    // resumeAlerts(), near the end, are other keys with the words reversed, which are easy to
    // confuse when completing a name.
    [[nodiscard]] QString alertPause() const { return m_catalogue->alertPause(); }
    [[nodiscard]] QString alertResume() const { return m_catalogue->alertResume(); }
    [[nodiscard]] QString alertDelete() const { return m_catalogue->alertDelete(); }
    [[nodiscard]] QString alertDeleteQuestion() const { return m_catalogue->alertDeleteQuestion(); }
    [[nodiscard]] QString alertSaveFailed() const { return m_catalogue->alertSaveFailed(); }
    [[nodiscard]] QString alertNew() const { return m_catalogue->alertNew(); }
    [[nodiscard]] QString alertEditTitle() const { return m_catalogue->alertEditTitle(); }
    [[nodiscard]] QString alertRow() const { return m_catalogue->alertRow(); }
    // Tells nothing about a particular alert, since none is passed in. The choices have getters of
    // their own: alertKindAbove(), alertKindBelow() and alertKindMove().
    [[nodiscard]] QString alertKind() const { return m_catalogue->alertKind(); }
    [[nodiscard]] QString alertKindAbove() const { return m_catalogue->alertKindAbove(); }
    [[nodiscard]] QString alertKindBelow() const { return m_catalogue->alertKindBelow(); }
    [[nodiscard]] QString alertKindMove() const { return m_catalogue->alertKindMove(); }
    [[nodiscard]] QString alertField() const { return m_catalogue->alertField(); }
    [[nodiscard]] QString alertFieldPrice() const { return m_catalogue->alertFieldPrice(); }
    [[nodiscard]] QString alertFieldBuy() const { return m_catalogue->alertFieldBuy(); }
    [[nodiscard]] QString alertFieldSell() const { return m_catalogue->alertFieldSell(); }
    [[nodiscard]] QString alertLine() const { return m_catalogue->alertLine(); }
    [[nodiscard]] QString alertPercent() const { return m_catalogue->alertPercent(); }
    [[nodiscard]] QString alertDirection() const { return m_catalogue->alertDirection(); }
    [[nodiscard]] QString alertDirectionUp() const { return m_catalogue->alertDirectionUp(); }
    [[nodiscard]] QString alertDirectionDown() const { return m_catalogue->alertDirectionDown(); }
    [[nodiscard]] QString alertDirectionEither() const {
        return m_catalogue->alertDirectionEither();
    }
    [[nodiscard]] QString alertWindow() const { return m_catalogue->alertWindow(); }
    // No limits are checked here. The code that refuses an input chooses between this text and
    // alertPercentRefused(), and adds any limit it wants to mention.
    [[nodiscard]] QString alertLineRefused() const { return m_catalogue->alertLineRefused(); }
    [[nodiscard]] QString alertPercentRefused() const { return m_catalogue->alertPercentRefused(); }
    [[nodiscard]] QString alertSave() const { return m_catalogue->alertSave(); }
    [[nodiscard]] QString alertNoRows() const { return m_catalogue->alertNoRows(); }
    [[nodiscard]] QString compactBoard() const { return m_catalogue->compactBoard(); }
    [[nodiscard]] QString openFullWindow() const { return m_catalogue->openFullWindow(); }
    [[nodiscard]] QString pinRow() const { return m_catalogue->pinRow(); }
    // A text and not a flag. Used as a condition in QML, rowPinned counts as true for any
    // non-empty string, whether or not a row is pinned; the same applies to allAlertsPaused.
    [[nodiscard]] QString rowPinned() const { return m_catalogue->rowPinned(); }
    [[nodiscard]] QString pinnedToCompactBoard() const {
        return m_catalogue->pinnedToCompactBoard();
    }
    [[nodiscard]] QString pinnedRates() const { return m_catalogue->pinnedRates(); }
    [[nodiscard]] QString noPricesYet() const { return m_catalogue->noPricesYet(); }
    [[nodiscard]] QString trayOpen() const { return m_catalogue->trayOpen(); }
    [[nodiscard]] QString pauseAlerts() const { return m_catalogue->pauseAlerts(); }
    [[nodiscard]] QString resumeAlerts() const { return m_catalogue->resumeAlerts(); }
    // Does not end the program; a control that shows this text needs its own action.
    [[nodiscard]] QString quit() const { return m_catalogue->quit(); }
    // Gives the wording only. Whether the program starts with the session is neither read nor
    // changed here, and startWithSessionFailed() does not report that something failed.
    [[nodiscard]] QString startWithSession() const { return m_catalogue->startWithSession(); }
    [[nodiscard]] QString startWithSessionFailed() const {
        return m_catalogue->startWithSessionFailed();
    }
    // Returns a text and not a number: no row or price is passed in, so the caller has to merge in
    // the values it wants to show.
    [[nodiscard]] QString trayRowPrice() const { return m_catalogue->trayRowPrice(); }
    [[nodiscard]] QString allAlertsPaused() const { return m_catalogue->allAlertsPaused(); }

Q_SIGNALS:
    // Emitted by setLanguage() alone, and only when the language code differs from the current
    // one. By then the catalogue is swapped and the translators have been exchanged, so a slot may
    // rely on both. Selecting English again from the English starting state can install
    // translators without emitting, because no catalogue text differs.
    void languageChanged();

private:
    // Being private, it leaves instance() as the one place that creates the object. This also
    // matters to QML: for a singleton the engine prefers a public default constructor over
    // create(), and would then build a second object that setLanguage() calls from C++ never
    // reach.
    explicit L10n(QObject* parent = nullptr);

    // Appends to the translator list without clearing it, so removeToolkitTranslations() has to
    // run first; otherwise files of the previous language would stay installed beside the new
    // ones. The code goes straight into file names, so it must be the reduced form: "fa" gives
    // qtdeclarative_fa.qm. Without an application it returns early and leaves the loaded flag
    // false, so a later setLanguage() tries again.
    void installToolkitTranslations(const QString& code);
    // Unregisters each translator while it is still alive, then frees them all and resets the
    // flag. It serves both setLanguage() and the destructor, and an empty list is fine.
    void removeToolkitTranslations();

    // Every text getter dereferences this without a check, so it must never be null. The
    // constructor fills it before any getter can run, and setLanguage() asks only for a supported
    // language or English. The const keeps a holder of the shared pointer from altering texts that
    // others read.
    std::shared_ptr<const AppLocalizations> m_catalogue;
    // Owns the translators; the application is given only plain pointers, so an entry must be
    // unregistered before it is destroyed. The order is that of installation, the base file before
    // the qtdeclarative one, and Qt searches the last installed first. Files that were missing or
    // failed to load have no entry, so installedToolkitTranslations() may list fewer than two
    // paths.
    std::vector<std::unique_ptr<QTranslator>> m_toolkitTranslators;
    // Records that installation ran with an application present, not that a file was found: the
    // list can be empty while this is true. It is false at the start and after each removal, and
    // setLanguage() returns early only if it is true and the language is unchanged.
    bool m_toolkitTranslationsLoaded = false;
};
