/*
 * Restores the interface language and display currency at start, and applies and stores later
 * changes to them. Until the finance service has answered once, start-up takes both from its
 * proposal; afterwards it takes them from the preferences. Applying and storing are separate
 * steps, so a caller that wants a choice to outlast the run must do both. Writes to the
 * preferences go through one helper, which also flushes them.
 */
#include "presentation/controllers/zolvek_app_controller.h"

#include "domain/usecase/fetch_pref_lang_use_case.h"
#include "platform/app_locale.h"
#include "platform/uncaught_errors.h"
#include "utils/formatters.h"
#include "utils/utils.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSettings>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
QString key(const char* name) {
    return QString::fromLatin1(name);
}
} // namespace

// The preferences and the use case are dereferenced without a null check, and the locale is held
// by reference, so it must outlive the controller.
ZolvekAppController::ZolvekAppController(std::shared_ptr<QSettings> preferences,
                                         std::shared_ptr<FetchPrefLangUseCase> fetchPrefLangUseCase,
                                         AppLocale& appLocale)
    : m_preferences(std::move(preferences))
    , m_fetchPrefLangUseCase(std::move(fetchPrefLangUseCase))
    , m_appLocale(appLocale) {}

void ZolvekAppController::onInit() {
    if (!m_preferences->value(key(firstUseKey)).toBool()) {
        // Until the answer arrives no language has been applied and the currency stays at dollar.
        UncaughtErrors::runDetached(fetchPrefLang());
        return;
    }
    _applyLocale(m_preferences->value(key(appLocaleKey), u"en"_s).toString());
    loadSelectedCurrency();
}

QCoro::Task<> ZolvekAppController::fetchPrefLang() {
    const auto result = co_await m_fetchPrefLangUseCase->call();
    const auto proposal = result.fold(
        [](const ErrorResponse& failure) {
            Utils::showSnackBar(failure.displayMessage());
            return std::optional<PrefLangResponse>();
        },
        [](const PrefLangResponse& answer) { return std::optional(answer); });
    if (!proposal)
        co_return;
    // Set only after an answer: a failed request returns above, so the next start asks again. An
    // answer lacking language or currency still counts, and later starts fall back to "en" and
    // dollar.
    store(firstUseKey, true);
    if (!proposal->lang() || !proposal->currency())
        co_return;

    const QString language = AppLocale::languageOf(proposal->lang()->toLower());
    _applyLocale(language);
    // An unknown symbol throws: the error goes to the error hook and nothing more is stored.
    setSelectedCurrency(CurrencyConvertorTypes::fromSymbol(*proposal->currency()));
    saveSelectedCurrency(m_selectedCurrency);
    store(appLocaleKey, language);
}

void ZolvekAppController::changeLocale(const QString& locale) {
    _applyLocale(locale);
    store(appLocaleKey, AppLocale::languageOf(locale));
}

void ZolvekAppController::_applyLocale(const QString& locale) {
    const QString language = AppLocale::languageOf(locale);
    if (m_currentLocale != language) {
        m_currentLocale = language;
        // Directly connected slots run before the two calls below have switched the translations
        // and number formatting.
        Q_EMIT currentLocaleChanged();
    }
    m_appLocale.updateLocale(language);
    setDefaultFormattingLocale(language);
}

void ZolvekAppController::saveSelectedCurrency(CurrencyConvertorType type) {
    store(savedCurrencyDropDownTypeKey, CurrencyConvertorTypes::name(type));
    // Loading reads back the name alone, not this symbol.
    store(savedCurrencyTypeKey, CurrencyConvertorTypes::symbol(type));
}

void ZolvekAppController::loadSelectedCurrency() {
    const QVariant saved = m_preferences->value(key(savedCurrencyDropDownTypeKey));
    // A missing key is normal and keeps the current currency; only a stored but unknown name is
    // reported.
    if (!saved.isValid())
        return;
    if (const auto type = CurrencyConvertorTypes::fromName(saved.toString())) {
        setSelectedCurrency(*type);
        return;
    }
    UncaughtErrors::report(u"No display currency is named \"%1\""_s.arg(saved.toString()));
}

// Changes the value in memory only; saveSelectedCurrency() makes it last.
void ZolvekAppController::setSelectedCurrency(CurrencyConvertorType type) {
    if (m_selectedCurrency == type)
        return;
    m_selectedCurrency = type;
    Q_EMIT selectedCurrencyChanged();
}

void ZolvekAppController::openCompactBoard() {
    Q_EMIT compactBoardRequested();
}

QRect ZolvekAppController::compactBoardGeometry() const {
    const QRect stored = m_preferences->value(key(compactBoardGeometryKey)).toRect();
    if (!stored.isValid())
        return {};
    // Kept on another set of screens, it may lie off every screen there is now.
    const QList<QScreen*> screens = QGuiApplication::screens();
    const bool onAScreen =
        std::any_of(screens.cbegin(), screens.cend(), [&](const QScreen* screen) {
            // A partial overlap is enough: with a single screen 1920 wide, a board at x = 1900 is
            // kept, one at x = 2000 yields an empty rectangle.
            return screen->availableVirtualGeometry().intersects(stored);
        });
    return onAScreen ? stored : QRect();
}

void ZolvekAppController::saveCompactBoardGeometry(const QRect& geometry) {
    // An unchanged place costs no disk write. A stored place off the screens compares as empty, so
    // any valid one replaces it.
    if (!geometry.isValid() || geometry == compactBoardGeometry())
        return;
    store(compactBoardGeometryKey, geometry);
}

void ZolvekAppController::store(const char* name, const QVariant& value) {
    m_preferences->setValue(key(name), value);
    // Written through at once: QSettings replaces the file atomically, so a killed program
    // keeps every value written before.
    m_preferences->sync();
}
