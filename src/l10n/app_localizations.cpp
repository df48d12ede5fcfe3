/*
 * Loads the compiled texts of one language and answers lookups by message id or by locale.
 * lookupAppLocalizations() reduces a locale to its language code and constructs the catalogue,
 * whose constructor copies every fixed text into an array. That array is indexed by position, so
 * messageIds() and the MessageId enum in the header must list the same messages in the same order.
 * Counted texts stay outside the array and are asked of the kept translator on each call, since
 * their form depends on a number.
 */
#include "l10n/app_localizations.h"

#include <QTranslator>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The order in which lookupAppLocalizations() compares the codes.
constexpr std::array lookupOrder{u"ar", u"de", u"en", u"fa", u"ps", u"tr", u"ur"};

} // namespace

// Either completes with a loaded catalogue or throws, so no half-filled object is ever seen:
// std::invalid_argument for an unknown code, std::runtime_error when the catalogue file does not
// load.
AppLocalizations::AppLocalizations(const QString& languageCode)
    : m_languageCode(languageCode) {
    // Checked before the file name is built, so that a wrong code is told apart from a catalogue
    // that fails to load.
    if (!supportedLanguageCodes().contains(languageCode))
        throw std::invalid_argument(
            (u"Unsupported language code for the catalogue: "_s + languageCode).toStdString());

    // For "fa" this gives ":/i18n/zolvek_fa.qm"; the leading colon is Qt's resource system, so the
    // file is looked for among the resources and not on disk.
    const QString file = u":/i18n/zolvek_"_s + languageCode + u".qm"_s;
    auto translator = std::make_shared<QTranslator>();
    if (!translator->load(file))
        throw std::runtime_error((u"Cannot load the compiled catalogue "_s + file).toStdString());

    // Id-based catalogues key every message by its id, with an empty context.
    const QStringList& ids = messageIds();
    // Position i in messageIds() fills slot i, which the getters read through the enum: i = 1 asks
    // for "menu" and fills m_texts[idMenu]. An id the file lacks leaves an empty text here and
    // throws nothing.
    for (std::size_t i = 0; i < messageCount; ++i)
        m_texts[i] = translator->translate(nullptr, ids.at(qsizetype(i)).toLatin1().constData());
    // Handed over last, as load() needs a non-const translator while the member is const and is
    // only read from then on.
    m_translator = std::move(translator);
}

// The id is checked against the counted list first, so a fixed id such as "menu" gives an empty
// text here even though the catalogue has it. The null argument before n is the disambiguation,
// which stays unused.
QString AppLocalizations::countedText(QStringView id, int n) const {
    if (!countedMessageIds().contains(id))
        return {};
    // The compiled catalogue knows the language's plural rules and picks the form for n.
    return m_translator->translate(nullptr, id.toLatin1().constData(), nullptr, n);
}

// Kept apart from messageIds() because these have no slot in m_texts; an id missing here gets an
// empty text from countedText().
const QStringList& AppLocalizations::countedMessageIds() {
    // The N form of the macro marks the id as taking a number, so that lupdate keeps plural forms
    // for it; at run time it is just the id.
    static const QStringList ids{QString::fromLatin1(QT_TRID_N_NOOP("minutesAgo")),
                                 QString::fromLatin1(QT_TRID_N_NOOP("hoursAgo")),
                                 QString::fromLatin1(QT_TRID_N_NOOP("daysAgo"))};
    return ids;
}

// Built once, on the first call, and then shared by all catalogues. A new message needs its id
// here and its enumerator in MessageId at the same position.
const QStringList& AppLocalizations::messageIds() {
    // QT_TRID_NOOP marks the ids for lupdate, so that updating the translation files keeps them.
    static const QStringList ids = [] {
        // The position in this list is the index into m_texts: "appTitle" is 0, as is idAppTitle.
        // Swapping two entries without swapping their enumerators would make two getters return
        // each other's text.
        const char* const list[] = {
            QT_TRID_NOOP("appTitle"),
            QT_TRID_NOOP("menu"),
            QT_TRID_NOOP("language"),
            QT_TRID_NOOP("showCurrenciesBy"),
            QT_TRID_NOOP("aboutUs"),
            QT_TRID_NOOP("termsAndConditions"),
            QT_TRID_NOOP("contactUs"),
            QT_TRID_NOOP("cash"),
            QT_TRID_NOOP("transfer"),
            QT_TRID_NOOP("high"),
            QT_TRID_NOOP("low"),
            QT_TRID_NOOP("noData"),
            QT_TRID_NOOP("currencyManagement"),
            QT_TRID_NOOP("saveChanges"),
            QT_TRID_NOOP("currencyToman"),
            QT_TRID_NOOP("currencyDollar"),
            QT_TRID_NOOP("currencyEuro"),
            QT_TRID_NOOP("currencyAed"),
            QT_TRID_NOOP("currencyTether"),
            QT_TRID_NOOP("aboutUsTitle"),
            QT_TRID_NOOP("disclaimerTitle"),
            QT_TRID_NOOP("appPurposeTitle"),
            QT_TRID_NOOP("contactUsTitle"),
            QT_TRID_NOOP("email"),
            QT_TRID_NOOP("website"),
            QT_TRID_NOOP("termsTitle"),
            QT_TRID_NOOP("noFinancialAdviceTitle"),
            QT_TRID_NOOP("informationalPurposeTitle"),
            QT_TRID_NOOP("aboutUsDescription"),
            QT_TRID_NOOP("disclaimerText"),
            QT_TRID_NOOP("appPurposeText"),
            QT_TRID_NOOP("contactUsDescription"),
            QT_TRID_NOOP("termsDescription"),
            QT_TRID_NOOP("noFinancialAdviceText"),
            QT_TRID_NOOP("informationalPurposeText"),
            QT_TRID_NOOP("copiedToClipboard"),
            QT_TRID_NOOP("openMenu"),
            QT_TRID_NOOP("closeMenu"),
            QT_TRID_NOOP("back"),
            QT_TRID_NOOP("manageCurrencies"),
            QT_TRID_NOOP("close"),
            QT_TRID_NOOP("sharePriceReport"),
            QT_TRID_NOOP("loadChartAgain"),
            QT_TRID_NOOP("chartSummary"),
            QT_TRID_NOOP("updatedAt"),
            QT_TRID_NOOP("updating"),
            QT_TRID_NOOP("candleOpen"),
            QT_TRID_NOOP("candleClose"),
            QT_TRID_NOOP("updateFailedAt"),
            QT_TRID_NOOP("serviceUnreachable"),
            QT_TRID_NOOP("nextTryAt"),
            QT_TRID_NOOP("tryAgain"),
            QT_TRID_NOOP("noRowsChosen"),
            QT_TRID_NOOP("addRowsHint"),
            QT_TRID_NOOP("noProgramForAddress"),
            QT_TRID_NOOP("historyUnavailable"),
            QT_TRID_NOOP("boardListName"),
            QT_TRID_NOOP("dayChangePercent"),
            QT_TRID_NOOP("dayChangeUp"),
            QT_TRID_NOOP("dayChangeDown"),
            QT_TRID_NOOP("dayChangeUnchanged"),
            QT_TRID_NOOP("forgetHistory"),
            QT_TRID_NOOP("forgetHistoryQuestion"),
            QT_TRID_NOOP("forgetHistoryDetail"),
            QT_TRID_NOOP("forget"),
            QT_TRID_NOOP("cancel"),
            QT_TRID_NOOP("historyForgotten"),
            QT_TRID_NOOP("historyNotForgotten"),
            QT_TRID_NOOP("chartRange25h"),
            QT_TRID_NOOP("chartRange7d"),
            QT_TRID_NOOP("chartRange30d"),
            QT_TRID_NOOP("chartRange1y"),
            QT_TRID_NOOP("chartRange25hName"),
            QT_TRID_NOOP("chartRange7dName"),
            QT_TRID_NOOP("chartRange30dName"),
            QT_TRID_NOOP("chartRange1yName"),
            QT_TRID_NOOP("chartRangeName"),
            QT_TRID_NOOP("chartUnit"),
            QT_TRID_NOOP("chartTooFewCandles"),
            QT_TRID_NOOP("chartSummaryDaily"),
            QT_TRID_NOOP("alertsTitle"),
            QT_TRID_NOOP("alertStatusArmed"),
            QT_TRID_NOOP("alertStatusWaitingForPrice"),
            QT_TRID_NOOP("alertStatusWaitingForReturn"),
            QT_TRID_NOOP("alertStatusFired"),
            QT_TRID_NOOP("alertStatusRowMissing"),
            QT_TRID_NOOP("alertStatusPaused"),
            QT_TRID_NOOP("alertAbove"),
            QT_TRID_NOOP("alertBelow"),
            QT_TRID_NOOP("alertRuleMoveUp"),
            QT_TRID_NOOP("alertRuleMoveDown"),
            QT_TRID_NOOP("alertRuleMoveEither"),
            QT_TRID_NOOP("alertFiredUp"),
            QT_TRID_NOOP("alertFiredDown"),
            QT_TRID_NOOP("alertWindowHour"),
            QT_TRID_NOOP("alertWindowDay"),
            QT_TRID_NOOP("alertNow"),
            QT_TRID_NOOP("alertPriceBuy"),
            QT_TRID_NOOP("alertPriceSell"),
            QT_TRID_NOOP("alertShow"),
            QT_TRID_NOOP("alertsFileDamaged"),
            QT_TRID_NOOP("alertsEmpty"),
            QT_TRID_NOOP("alertAdd"),
            QT_TRID_NOOP("alertMe"),
            QT_TRID_NOOP("alertEdit"),
            QT_TRID_NOOP("alertPause"),
            QT_TRID_NOOP("alertResume"),
            QT_TRID_NOOP("alertDelete"),
            QT_TRID_NOOP("alertDeleteQuestion"),
            QT_TRID_NOOP("alertSaveFailed"),
            QT_TRID_NOOP("alertNew"),
            QT_TRID_NOOP("alertEditTitle"),
            QT_TRID_NOOP("alertRow"),
            QT_TRID_NOOP("alertKind"),
            QT_TRID_NOOP("alertKindAbove"),
            QT_TRID_NOOP("alertKindBelow"),
            QT_TRID_NOOP("alertKindMove"),
            QT_TRID_NOOP("alertField"),
            QT_TRID_NOOP("alertFieldPrice"),
            QT_TRID_NOOP("alertFieldBuy"),
            QT_TRID_NOOP("alertFieldSell"),
            QT_TRID_NOOP("alertLine"),
            QT_TRID_NOOP("alertPercent"),
            QT_TRID_NOOP("alertDirection"),
            QT_TRID_NOOP("alertDirectionUp"),
            QT_TRID_NOOP("alertDirectionDown"),
            QT_TRID_NOOP("alertDirectionEither"),
            QT_TRID_NOOP("alertWindow"),
            QT_TRID_NOOP("alertLineRefused"),
            QT_TRID_NOOP("alertPercentRefused"),
            QT_TRID_NOOP("alertSave"),
            QT_TRID_NOOP("alertNoRows"),
            QT_TRID_NOOP("compactBoard"),
            QT_TRID_NOOP("openFullWindow"),
            QT_TRID_NOOP("pinRow"),
            QT_TRID_NOOP("rowPinned"),
            QT_TRID_NOOP("pinnedToCompactBoard"),
            QT_TRID_NOOP("pinnedRates"),
            QT_TRID_NOOP("noPricesYet"),
            QT_TRID_NOOP("trayOpen"),
            QT_TRID_NOOP("pauseAlerts"),
            QT_TRID_NOOP("resumeAlerts"),
            QT_TRID_NOOP("quit"),
            QT_TRID_NOOP("startWithSession"),
            QT_TRID_NOOP("startWithSessionFailed"),
            QT_TRID_NOOP("trayRowPrice"),
            QT_TRID_NOOP("allAlertsPaused"),
        };
        QStringList result;
        for (const char* id : list)
            result.append(QString::fromLatin1(id));
        return result;
    }();
    // Compares the counts only, and only in builds with assertions on; a difference in order
    // passes unnoticed.
    Q_ASSERT(std::size_t(ids.size()) == messageCount);
    return ids;
}

// A linear search whose position doubles as the index into m_texts. Counted ids are not in
// messageIds(), so text(u"minutesAgo") is empty; countedText() answers those.
QString AppLocalizations::text(QStringView id) const {
    const qsizetype index = messageIds().indexOf(id);
    return index < 0 ? QString() : m_texts[std::size_t(index)];
}

QString AppLocalizations::languageCodeOf(const QLocale& locale) {
    // languageToCode() gives the current code of the language, so withdrawn codes never count.
    return QLocale::languageToCode(locale.language());
}

// Only the language decides: fa_IR becomes "fa" and is supported, fr_FR becomes "fr" and is not.
bool AppLocalizations::isSupported(const QLocale& locale) {
    return supportedLanguageCodes().contains(languageCodeOf(locale));
}

// Must hold the same codes as lookupOrder: a code only here would pass isSupported() and still
// make lookupAppLocalizations() throw. Each code also needs its own compiled catalogue among the
// resources.
QStringList AppLocalizations::supportedLanguageCodes() {
    return {u"en"_s, u"fa"_s, u"ar"_s, u"ur"_s, u"ps"_s, u"de"_s, u"tr"_s};
}

// Every call loads a new catalogue, so callers that want one instance must keep the pointer. A
// supported language can still throw std::runtime_error from the constructor.
std::shared_ptr<const AppLocalizations> lookupAppLocalizations(const QLocale& locale) {
    const QString code = AppLocalizations::languageCodeOf(locale);
    // Codes are compared whole and no two entries are equal, so the order does not change the
    // result. For a locale such as fr_FR no entry matches "fr", and the loop falls through to the
    // throw.
    for (const char16_t* candidate : lookupOrder) {
        if (code == QStringView(candidate))
            return std::make_shared<const AppLocalizations>(code);
    }
    // Names the full locale and not just the code, so the message shows "fr_FR" where the
    // comparison saw "fr".
    throw std::invalid_argument(
        (u"AppLocalizations.delegate failed to load unsupported locale \""_s + locale.name() +
         u"\". This is likely an issue with the localizations generation tool. Please file "
         "a report that includes the catalogue generator's configuration that was used."_s)
            .toStdString());
}
