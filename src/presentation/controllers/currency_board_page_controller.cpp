/*
 * Runs the currency board: it requests the board, rate groups and a letter, and keeps the chosen
 * and pinned rows converted to the display currency. A board answer waits for the rate groups,
 * then is sorted, stored and shown, and after that saved, judged for alerts and recorded. Display
 * rows are derived from the stored unconverted board, so a change of currency or selection needs
 * no new request. Requests are coroutines that can outlive the page, hence the guarded pointer
 * checked after each wait. Loading flags and a request count together decide between placeholders,
 * rows and an empty-board message.
 */
#include "presentation/controllers/currency_board_page_controller.h"

#include "core/conversion/board_selection.h"
#include "core/conversion/currency_conversion.h"
#include "data/alerts/alert_book.h"
#include "data/history/price_history_store.h"
#include "data/local/last_known_board_store.h"
#include "data/model/time_series.h"
#include "domain/usecase/fetch_currencies_board_use_case.h"
#include "domain/usecase/fetch_group_id_currencies_use_case.h"
#include "domain/usecase/fetch_letter_use_case.h"
#include "l10n/l10n.h"
#include "platform/announcer.h"
#include "platform/navigator.h"
#include "platform/uncaught_errors.h"
#include "presentation/controllers/zolvek_app_controller.h"
#include "utils/formatters.h"
#include "utils/utils.h"

#include <QPointer>
#include <QSettings>

#include <cmath>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

QString key(const char* name) {
    return QString::fromLatin1(name);
}

constexpr qint64 secondsInADay = 24 * 60 * 60;

// The change from `then` to `now` in percent, rounded to two decimals (a change that rounds to
// zero is plain zero, never -0).
std::optional<double> percentChange(std::optional<double> then, std::optional<double> now) {
    // A starting price of zero or less gives no meaningful percentage, and zero would also divide
    // by zero.
    if (!then || !now || !std::isfinite(*then) || !std::isfinite(*now) || *then <= 0)
        return std::nullopt;
    // From 80000 to 81000 the ratio is 0.0125; times 10000 it is 125, rounded and divided by 100
    // it is 1.25 percent.
    const double rounded = std::round((*now - *then) / *then * 10000.0) / 100.0;
    // Two finite prices can still overflow here, for instance when the earlier one is extremely
    // small.
    if (!std::isfinite(rounded))
        return std::nullopt;
    // From 100000 to 99999.9 the rounding yields -0.0, which compares equal to 0.0 and is
    // therefore replaced by the positive zero.
    return rounded == 0.0 ? 0.0 : rounded;
}

} // namespace

// The age tracker reads from m_dependencies, since the parameter has already been moved from by
// then.
CurrencyBoardPageController::CurrencyBoardPageController(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    // Old once two refreshes in a row have not brought a new answer.
    , m_priceAge(m_dependencies.clock, 2 * m_dependencies.refreshPeriod) {
    Q_ASSERT(m_dependencies.appController);
    Q_ASSERT(m_dependencies.navigator);
    // The empty board's texts follow the language and its digits.
    connect(&L10n::instance(), &L10n::languageChanged, this,
            &CurrencyBoardPageController::boardStateChanged);
    connect(&Formatters::instance(), &Formatters::localeChanged, this,
            &CurrencyBoardPageController::boardStateChanged);
    // Only a reset can turn the shown rows from none to some or back: an update in place keeps
    // their number, so it needs no new decision about the empty board.
    connect(&m_displayCurrencies, &QAbstractItemModel::modelReset, this,
            &CurrencyBoardPageController::updateBoardState);
    if (PriceHistoryStore* history = m_dependencies.priceHistory.get()) {
        connect(history, &PriceHistoryStore::forgotten, this,
                &CurrencyBoardPageController::_forgetDayChanges);
        // A problem that leaves the history usable keeps the changes on the board; they go only
        // when the history is no longer available.
        connect(history, &PriceHistoryStore::problemFound, this, [this] {
            if (!historyAvailable())
                _forgetDayChanges();
            Q_EMIT historyAvailableChanged();
        });
    }
}

CurrencyBoardPageController::~CurrencyBoardPageController() = default;

void CurrencyBoardPageController::onReady() {
    init();
}

// The saved selection has to be loaded before any board is shown: _updateDisplayCurrencies takes
// an empty selection for a first run and writes the default one to the preferences, over the
// stored choice.
void CurrencyBoardPageController::init() {
    // Each step starts without waiting for the one before: the board and the letter requests
    // are in flight together, and the display currency is back before the board answers.
    _loadSavedSymbols();
    UncaughtErrors::runDetached(fetchCurrencies());
    m_dependencies.appController->loadSelectedCurrency();
    // The board of an earlier run shows at once, in the restored display currency, while the
    // first request runs: offline, that request takes its three attempts before it fails.
    _showLastKnownBoard();
    UncaughtErrors::runDetached(fetchLetterRandom());
}

// A request under way is not cancelled. The flag keeps its completion from starting a new refresh
// timer, and the cleared time removes the next-try hint from the empty board.
void CurrencyBoardPageController::onClose() {
    m_closed = true;
    m_autoRefreshTimer.reset();
    m_nextTryAt = {};
}

// One round of the board request, used by the first load, the timer, a retry and a pull. The page
// may be destroyed during the wait, so no member may be touched after it until self has been
// checked.
QCoro::Task<> CurrencyBoardPageController::fetchCurrencies() {
    QPointer<CurrencyBoardPageController> self(this);
    setLoading(true);
    requestStarted();
    m_priceAge.setUpdating(true);
    auto result = co_await m_dependencies.fetchCurrenciesBoardUseCase->call();
    if (!self)
        co_return;
    std::move(result).fold(
        [this](ErrorResponse&& failure) {
            m_boardFailed = true;
            Utils::showSnackBar(failure.displayMessage());
            _showLastKnownBoard();
        },
        [this](QList<CurrenciesBoardResponse>&& rows) {
            m_boardFailed = false;
            // Applying goes on after this function has ended, because it waits for the rate
            // groups. Until the flag is cleared, the spoken result of an asked refresh is held
            // back.
            m_applyingBoard = true;
            // The clock is read here, when the board arrives, so the time spent waiting for the
            // rate groups does not make the prices look newer.
            UncaughtErrors::runDetached(
                _applyBoard(std::move(rows), m_dependencies.clock().toUTC()));
        });
    // Runs after failures as well as answers, so a failed try is followed by another one a full
    // period later.
    _startAutoRefresh();
    m_priceAge.setUpdating(false);
    setLoading(false);
    // With the rate groups still on their way the count falls from 2 to 1, not to 0, so a board
    // without rows keeps its placeholders although the loading flag is already off.
    requestEnded();
    _answerAskedRefresh();
}

// The parameters are taken by value because they must live in the coroutine across the wait. If
// the group request fails, the wait still ends normally and the rows are converted with the groups
// already held.
QCoro::Task<> CurrencyBoardPageController::_applyBoard(QList<CurrenciesBoardResponse> rows,
                                                       QDateTime answeredAt) {
    QPointer<CurrencyBoardPageController> self(this);
    co_await fetchRateGroupsCurrencies();
    if (!self)
        co_return;
    m_lastKnownBoardTried = true; // the service's rows are shown: an older board never is
    m_showingKeptBoard = false;
    _showBoard(std::move(rows), answeredAt, false);
    // Must follow _showBoard, since the symbols to look up are taken from the board stored there.
    UncaughtErrors::runDetached(_readDayChanges(answeredAt));
    if (m_dependencies.lastKnownBoard) {
        // What is saved is the whole sorted board in its unconverted prices, not the selection on
        // screen, so a later run can apply another selection or currency to it.
        UncaughtErrors::runDetached(m_dependencies.lastKnownBoard->save(
            {.answeredAt = answeredAt, .rows = m_boardCurrencies, .rateGroups = m_rateGroups}));
    }
    // Only here: a kept board is no answer of the service, and is neither recorded nor judged.
    if (m_dependencies.priceHistory || m_dependencies.alerts) {
        HistoryAnswer answer =
            HistoryAnswer::fromBoard(answeredAt, m_boardCurrencies, m_rateGroups);
        if (m_dependencies.alerts) {
            // Quotes and rates are copied here, because the same answer is moved into the history
            // below.
            AlertAnswer judged{
                .receivedAt = answer.receivedAt,
                .live = true,
                .pricesOld = m_priceAge.isOld(),
                .quotes = answer.quotes,
                .rates = answer.rates,
            };
            UncaughtErrors::runDetached(m_dependencies.alerts->judge(std::move(judged)));
        }
        if (m_dependencies.priceHistory)
            UncaughtErrors::runDetached(m_dependencies.priceHistory->record(std::move(answer)));
    }
    m_applyingBoard = false;
    // If the rate groups came back without a real wait, the age is still marked as updating and
    // this call does nothing; fetchCurrencies then makes the announcement at its end.
    _answerAskedRefresh();
}

void CurrencyBoardPageController::_showLastKnownBoard() {
    if (m_lastKnownBoardTried || !m_dependencies.lastKnownBoard)
        return;
    // Set before loading, so a missing board is not looked for again after the next failed
    // request.
    m_lastKnownBoardTried = true;
    std::optional<LastKnownBoard> board =
        m_dependencies.lastKnownBoard->load(m_dependencies.clock());
    if (!board)
        return;
    // Groups that the service has sent in this run are newer than the kept ones.
    for (const auto& [groupKey, currencies] : board->rateGroups) {
        if (!currencies.isEmpty() && !m_rateGroups.contains(groupKey))
            m_rateGroups.insert(groupKey, currencies);
    }
    // Has to be set before the rows go on screen: the model reset they cause runs
    // updateBoardState, which reads this flag.
    m_showingKeptBoard = true;
    const QDateTime answeredAt = board->answeredAt;
    _showBoard(std::move(board->rows), answeredAt, true);
    UncaughtErrors::runDetached(_readDayChanges(answeredAt));
}

// Expects m_rateGroups to be up to date, since the conversion happens inside. Sorting comes before
// storing because the pinned rows are collected in the order of the stored board.
void CurrencyBoardPageController::_showBoard(QList<CurrenciesBoardResponse> rows,
                                             const QDateTime& answeredAt, bool fromEarlierRun) {
    sortBoardRows(rows);
    m_boardCurrencies = std::move(rows);
    Q_EMIT boardCurrenciesChanged();
    _updateDisplayCurrencies();
    m_priceAge.setAnsweredAt(answeredAt, fromEarlierRun);
}

// A failure only shows a message: the groups held so far stay, and the caller is not told.
QCoro::Task<> CurrencyBoardPageController::fetchRateGroupsCurrencies() {
    QPointer<CurrencyBoardPageController> self(this);
    setLoading(true);
    requestStarted();
    auto result = co_await m_dependencies.fetchGroupIdCurrenciesUseCase->call();
    if (!self)
        co_return;
    std::move(result).fold(
        [](ErrorResponse&& failure) { Utils::showSnackBar(failure.displayMessage()); },
        [this](RateGroups&& groups) {
            // Groups are added or replaced, never removed; an empty group changes nothing.
            for (const auto& [groupKey, currencies] : groups) {
                if (!currencies.isEmpty())
                    m_rateGroups.insert(groupKey, currencies);
            }
        });
    setLoading(false);
    requestEnded();
}

// A failed request leaves the earlier letter in place and sends no change signal.
QCoro::Task<> CurrencyBoardPageController::fetchLetterRandom() {
    QPointer<CurrencyBoardPageController> self(this);
    setLoading(true);
    requestStarted();
    auto result = co_await m_dependencies.fetchLetterUseCase->call();
    if (!self)
        co_return;
    std::move(result).fold(
        [](ErrorResponse&& failure) { Utils::showSnackBar(failure.displayMessage()); },
        [this](LetterResponse&& letter) {
            m_letter = std::move(letter);
            Q_EMIT letterChanged();
        });
    setLoading(false);
    requestEnded();
}

void CurrencyBoardPageController::tryAgain() {
    _refreshAsked();
    UncaughtErrors::runDetached(fetchCurrencies());
}

// Only refreshes the user asks for pass through here, so the timer's rounds are not announced.
void CurrencyBoardPageController::_refreshAsked() {
    m_refreshAsked = true;
    Announcer::instance().announce(L10n::instance().localizations()->updating());
}

// Called at the end of both fetchCurrencies and _applyBoard; whichever finishes last finds the
// conditions met. Clearing the flag makes several requests asked in the meantime share one
// announcement.
void CurrencyBoardPageController::_answerAskedRefresh() {
    // Once the answer is on the board (or the try has failed) and the age line says so.
    if (!m_refreshAsked || m_applyingBoard || m_priceAge.isUpdating())
        return;
    m_refreshAsked = false;
    Announcer::instance().announce(m_priceAge.accessibleText());
}

void CurrencyBoardPageController::pullToRefresh() {
    _refreshAsked();
    // The page is passed as a parameter and not captured: parameters are kept in the coroutine,
    // while captures would be gone with the lambda object as soon as this function returns.
    auto refresh = [](QPointer<CurrencyBoardPageController> self) -> QCoro::Task<> {
        self->m_refreshing = true;
        Q_EMIT self->refreshingChanged();
        // Ends with the board request itself, so the refreshing state can be over while the rate
        // groups are still being fetched and the old rows are still shown.
        co_await self->fetchCurrencies();
        if (!self)
            co_return;
        self->m_refreshing = false;
        Q_EMIT self->refreshingChanged();
    };
    UncaughtErrors::runDetached(refresh(this));
}

void CurrencyBoardPageController::_startAutoRefresh() {
    if (m_closed)
        return; // no timer outlives the page
    // Replacing the timer drops the earlier one, so after a manual refresh the full period counts
    // from that refresh and two timers never run side by side.
    m_autoRefreshTimer = std::make_unique<QTimer>();
    m_autoRefreshTimer->setInterval(m_dependencies.refreshPeriod);
    connect(m_autoRefreshTimer.get(), &QTimer::timeout, this,
            [this] { UncaughtErrors::runDetached(fetchCurrencies()); });
    m_autoRefreshTimer->start();
    m_nextTryAt = m_dependencies.clock().toUTC().addMSecs(m_dependencies.refreshPeriod.count());
    // Sent directly because updateBoardState stays silent when only the next-try time has changed,
    // and the hint on the empty board shows that time.
    Q_EMIT boardStateChanged();
}

void CurrencyBoardPageController::_loadSavedSymbols() {
    m_chosenPins = m_dependencies.preferences->value(key(pinnedCurrenciesKey)).toStringList();
    _updatePinnedRows();
    const QVariant stored = m_dependencies.preferences->value(key(savedCurrenciesKey));
    // With nothing stored the selection stays empty, which makes the first board shown fill in the
    // default one. The pins are handled above this return, so they load either way.
    if (!stored.isValid())
        return;
    setSavedSymbols(stored.toStringList());
}

// An empty list removes the key, and from then on the pins follow the first rows on the board.
// m_chosenPins is the stored wish; m_pinnedSymbols is what it comes to on the current board.
void CurrencyBoardPageController::savePinnedSymbols(const QStringList& symbols) {
    m_chosenPins = symbols;
    m_chosenPins.removeDuplicates();
    if (m_chosenPins.isEmpty())
        m_dependencies.preferences->remove(key(pinnedCurrenciesKey));
    else
        m_dependencies.preferences->setValue(key(pinnedCurrenciesKey), m_chosenPins);
    m_dependencies.preferences->sync();
    _updatePinnedRows();
}

// Works out the effective pins and rebuilds their rows. It depends on the stored board, the shown
// rows, the rate groups and the display currency, so it has to run after a change to any of them.
void CurrencyBoardPageController::_updatePinnedRows() {
    QStringList pins;
    if (m_boardCurrencies.isEmpty()) {
        // Nothing to check them against yet: whoever shows them waits for prices anyway.
        pins = m_chosenPins;
    } else {
        // A chosen row the service no longer lists stays stored, and is back when it is.
        for (const CurrenciesBoardResponse& row : std::as_const(m_boardCurrencies)) {
            // The board is walked, not the choice, so the pins come out in board order; the last
            // check skips a symbol the board lists twice.
            const QString symbol = row.symbol().value_or(QString());
            if (!symbol.isEmpty() && m_chosenPins.contains(symbol) && !pins.contains(symbol))
                pins.append(symbol);
        }
        // Reached when nothing is pinned and also when none of the chosen symbols is listed at the
        // moment.
        if (pins.isEmpty()) {
            for (const CurrenciesBoardResponse& row : displayCurrencies()) {
                if (pins.size() == defaultPinCount)
                    break;
                pins.append(row.symbol().value_or(QString()));
            }
        }
    }
    const QString target =
        CurrencyConvertorTypes::symbol(m_dependencies.appController->selectedCurrency());
    QList<CurrenciesBoardResponse> rows =
        selectedBoardRows(m_boardCurrencies, pins, target, m_rateGroups);
    // Computed while rows is still filled; the next line moves it away.
    QList<std::optional<double>> changes = _dayChanges(rows);
    m_pinnedRows.replaceAll(std::move(rows), std::move(changes));
    // The signal comes after the rows have been replaced, so a listener finds pinned rows that
    // match the new symbols.
    if (pins != m_pinnedSymbols) {
        m_pinnedSymbols = std::move(pins);
        Q_EMIT pinnedSymbolsChanged();
    }
}

void CurrencyBoardPageController::_saveSelectedSymbols() {
    m_dependencies.preferences->setValue(key(savedCurrenciesKey), m_savedSymbols);
    m_dependencies.preferences->sync();
}

void CurrencyBoardPageController::_updateDisplayCurrencies() {
    // An empty selection counts as no choice: clearing it brings the default rows back, and these
    // are stored as if they had been chosen.
    if (m_savedSymbols.isEmpty()) {
        setSavedSymbols(defaultBoardSelection(m_boardCurrencies));
        _saveSelectedSymbols();
    }
    // The chosen rows go on screen in one step, already converted: unconverted rows put there
    // first would only be replaced at once, rebuilding every row of the board twice.
    updateDisplayPricesByCurrency();
}

void CurrencyBoardPageController::updateDisplayPricesByCurrency() {
    const QString target =
        CurrencyConvertorTypes::symbol(m_dependencies.appController->selectedCurrency());
    // Always starts from the unconverted board and not from the rows on screen, so switching
    // currencies repeatedly does not convert a price twice.
    QList<CurrenciesBoardResponse> rows =
        selectedBoardRows(m_boardCurrencies, m_savedSymbols, target, m_rateGroups);
    QList<std::optional<double>> changes = _dayChanges(rows);
    m_displayCurrencies.replaceAll(std::move(rows), std::move(changes));
    // The default pins are the first rows shown: they follow every change of these.
    _updatePinnedRows();
}

bool CurrencyBoardPageController::historyAvailable() const {
    return m_dependencies.priceHistory && m_dependencies.priceHistory->isAvailable();
}

QCoro::Task<> CurrencyBoardPageController::_readDayChanges(QDateTime receivedAt) {
    // Held here: the store outlives the read, whatever happens to this page meanwhile.
    const std::shared_ptr<PriceHistoryStore> history = m_dependencies.priceHistory;
    if (!history || !history->isAvailable() || !receivedAt.isValid())
        co_return;
    QStringList symbols;
    for (const CurrenciesBoardResponse& row : std::as_const(m_boardCurrencies)) {
        if (row.symbol() && !row.symbol()->isEmpty())
            symbols.append(*row.symbol());
    }
    // Numbers this read so that an outdated one can be recognised: if read 3 is waiting and a
    // forgetting raises the counter to 4, read 3 returns, finds 4 and drops its result.
    const int read = ++m_dayAgoReads;
    QPointer<CurrencyBoardPageController> self(this);
    // The target is 24 hours before the answer, not before now, so the changes of a kept board are
    // measured from the time its prices were received.
    QHash<QString, HistoryPoint> dayAgo =
        co_await history->nearest(symbols, receivedAt.toUTC().addSecs(-secondsInADay));
    // A later answer, or a forgetting, has started anew meanwhile.
    if (!self || read != m_dayAgoReads)
        co_return;
    // Checked once more because the history can become unavailable during the wait; its result is
    // then not shown.
    m_dayAgo = history->isAvailable() ? std::move(dayAgo) : QHash<QString, HistoryPoint>();
    _showDayChanges();
    Q_EMIT dayChangesRead(receivedAt);
}

// Returns one entry per given row, in the same order, left empty where no change can be told. The
// rows must already be in the display currency, as their prices are compared as they stand.
QList<std::optional<double>>
CurrencyBoardPageController::_dayChanges(const QList<CurrenciesBoardResponse>& shownRows) const {
    QList<std::optional<double>> changes(shownRows.size());
    if (m_dayAgo.isEmpty())
        return changes;
    const CurrencyConvertorType type = m_dependencies.appController->selectedCurrency();
    const DisplayRates ratesNow = DisplayRates::fromRateGroups(m_rateGroups);
    for (qsizetype i = 0; i < shownRows.size(); ++i) {
        const CurrenciesBoardResponse& row = shownRows.at(i);
        const auto found = m_dayAgo.constFind(row.symbol().value_or(QString()));
        if (found == m_dayAgo.cend())
            continue;
        // Both prices in the same unit: a rate missing now or then leaves that price in Toman.
        if (ratesNow.rate(type).has_value() != found->rates.rate(type).has_value())
            continue;
        // The old price is converted with the rates stored beside it, not with today's, so a move
        // of the display currency itself is part of the change.
        const std::optional<double> then = found->rates.convert(*row.symbol(), found->price, type);
        changes[i] = percentChange(then, row.price());
    }
    return changes;
}

// Prices and rows stay as they are; only the change column is computed again, for both models.
void CurrencyBoardPageController::_showDayChanges() {
    m_displayCurrencies.setDayChanges(_dayChanges(displayCurrencies()));
    m_pinnedRows.setDayChanges(_dayChanges(pinnedRows()));
}

void CurrencyBoardPageController::_forgetDayChanges() {
    ++m_dayAgoReads; // a read under way is of the history as it was
    m_dayAgo.clear();
    _showDayChanges();
}

void CurrencyBoardPageController::forgetPriceHistory() {
    // The lambda takes the page as a parameter for the same reason as in pullToRefresh: the
    // coroutine outlives the lambda object.
    UncaughtErrors::runDetached([](QPointer<CurrencyBoardPageController> self) -> QCoro::Task<> {
        co_await self->forgetHistory();
    }(this));
}

QCoro::Task<bool> CurrencyBoardPageController::forgetHistory() {
    const AppLocalizations& texts = *L10n::instance().localizations();
    const std::shared_ptr<PriceHistoryStore> history = m_dependencies.priceHistory;
    if (!historyAvailable()) {
        Utils::showSnackBar(texts.historyUnavailable());
        co_return false;
    }
    // Raised before the wait, so a read that began earlier cannot put changes from the old history
    // back on the board while it is being erased.
    ++m_dayAgoReads;
    QPointer<CurrencyBoardPageController> self(this);
    const bool forgotten = co_await history->forgetAll();
    // The result is still reported to the caller when the page is gone, but no message or signal
    // can be sent any more.
    if (!self)
        co_return forgotten;
    if (!forgotten) {
        // The texts are fetched anew after the wait, since the language may have changed
        // meanwhile.
        Utils::showSnackBar(L10n::instance().localizations()->historyNotForgotten());
        co_return false;
    }
    // The store's own signal has taken the changes off the board already.
    _forgetDayChanges();
    Announcer::instance().announce(L10n::instance().localizations()->historyForgotten());
    Q_EMIT historyForgotten();
    co_return true;
}

CurrenciesBoardResponse
CurrencyBoardPageController::_convertCurrencyTo(const CurrenciesBoardResponse& row,
                                                const QString& targetSymbol) const {
    return convertCurrencyTo(row, targetSymbol, m_rateGroups);
}

void CurrencyBoardPageController::showCurrencySelectionBottomSheet() {
    Q_EMIT currencySelectionSheetRequested();
}

QStringList CurrencyBoardPageController::displayedSymbols() const {
    QStringList symbols;
    for (const auto& row : displayCurrencies())
        symbols.append(row.symbol().value_or(QString()));
    return symbols;
}

// The choice is stored before the rows are rebuilt from it. An empty choice is replaced by the
// default selection in the last step.
void CurrencyBoardPageController::saveCurrencySelection(const QStringList& symbols) {
    setSavedSymbols(symbols);
    _saveSelectedSymbols();
    _updateDisplayCurrencies();
}

// The new currency must be set first, because the conversion reads it back from the app
// controller.
void CurrencyBoardPageController::onCurrencyChanged(CurrencyConvertorType type) {
    m_dependencies.appController->setSelectedCurrency(type);
    m_dependencies.appController->saveSelectedCurrency(type);
    updateDisplayPricesByCurrency();
}

void CurrencyBoardPageController::openRow(int index) {
    if (index < 0 || index >= displayCurrencies().size())
        return;
    // A copy, so that a refresh replacing the model's list cannot pull the row away while its page
    // is being opened.
    const CurrenciesBoardResponse row = displayCurrencies().at(index);
    if (row.isRegister().value_or(false))
        openCurrencyDetailPage(row);
    else
        openCurrencyChartBottomSheet(row);
}

// Hands the symbol out once and clears it: a second call returns an empty string until another row
// is opened.
QString CurrencyBoardPageController::takeOpenedSymbol() {
    return std::exchange(m_openedSymbol, QString());
}

// The row goes along with its prices already converted, and the flag tells the page whether they
// are in Toman. Both keys and the bool type must match what the detail controller reads in
// onReady, which throws otherwise.
void CurrencyBoardPageController::openCurrencyDetailPage(const CurrenciesBoardResponse& row) {
    m_openedSymbol = row.symbol().value_or(QString());
    const bool isToman =
        m_dependencies.appController->selectedCurrency() == CurrencyConvertorType::toman;
    _openRowPage(u"/currency_board_detail_page"_s,
                 {{u"currency_board_data"_s, QVariant::fromValue(row)}, {u"is_tmn"_s, isToman}});
}

void CurrencyBoardPageController::openCurrencyChartBottomSheet(const CurrenciesBoardResponse& row) {
    m_openedSymbol = row.symbol().value_or(QString());
    // The pair is built from the row's symbol: BTC becomes BTC/USD, whatever the display currency
    // is.
    const TimeSeriesRequest request(
        TimeSeriesRequest::Fields{.symbol = row.symbol().value_or(QString()) + u"/USD"_s,
                                  .interval = u"1h"_s,
                                  .range = u"25"_s});
    _openRowPage(u"/currency_board_chart_page"_s,
                 {{u"currency_board_data"_s, QVariant::fromValue(row)},
                  {u"time_series_request"_s, QVariant::fromValue(request)}});
}

void CurrencyBoardPageController::_openRowPage(const QString& route, const QVariantMap& arguments) {
    // One row's page at a time: a row opened from elsewhere (an alert) takes the place of the
    // row's page shown, so that Back still leads to the board.
    static const QStringList rowPages{u"/currency_board_detail_page"_s,
                                      u"/currency_board_chart_page"_s};
    if (rowPages.contains(m_dependencies.navigator->currentRoute()))
        m_dependencies.navigator->replaceTop(route, arguments);
    else
        m_dependencies.navigator->toNamed(route, arguments);
}

// Looks only at the rows on screen: a symbol the service lists but the user has not chosen returns
// false and opens nothing.
bool CurrencyBoardPageController::openSymbol(const QString& symbol) {
    const QList<CurrenciesBoardResponse>& rows = displayCurrencies();
    for (int index = 0; index < rows.size(); ++index) {
        if (rows.at(index).symbol() == symbol) {
            openRow(index);
            return true;
        }
    }
    return false;
}

QString CurrencyBoardPageController::rowTitle(const QString& symbol) const {
    // Searches the whole board, so rows that are not on display have a title as well.
    for (const CurrenciesBoardResponse& row : m_boardCurrencies) {
        if (row.symbol() == symbol)
            return row.title().value_or(QString());
    }
    return {};
}

QVariantList CurrencyBoardPageController::boardCurrenciesList() const {
    QVariantList rows;
    rows.reserve(m_boardCurrencies.size());
    for (const auto& row : m_boardCurrencies)
        rows.append(QVariant::fromValue(row));
    return rows;
}

// This is a plain flag shared by all requests, so the first one to end switches it off while
// others still run; m_requestsRunning covers that gap.
void CurrencyBoardPageController::setLoading(bool loading) {
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    // The placeholders first: whoever hears of the loading sees them already decided.
    updateBoardState();
    Q_EMIT isLoadingChanged();
}

void CurrencyBoardPageController::requestStarted() {
    ++m_requestsRunning;
    updateBoardState();
}

// Each requestStarted needs exactly one call of this. A missed one would keep the count above zero
// and leave placeholders on an empty board for good.
void CurrencyBoardPageController::requestEnded() {
    --m_requestsRunning;
    updateBoardState();
}

// Decides afresh what stands in for the rows, and signals only when the decision differs from the
// last one, so it can be called after any change.
void CurrencyBoardPageController::updateBoardState() {
    const bool noRows = displayCurrencies().isEmpty();
    // Never a blank board while a request runs; kept rows are better than placeholders.
    const bool placeholders =
        (m_isLoading && !m_showingKeptBoard) || (m_requestsRunning > 0 && noRows);
    EmptyState empty = EmptyState::none;
    if (!placeholders && noRows) {
        // The service is blamed only when the last try failed and no board is held at all; with a
        // board in memory, the lack of rows comes from the selection.
        empty = m_boardFailed && m_boardCurrencies.isEmpty() ? EmptyState::unreachable
                                                             : EmptyState::nothingChosen;
    }
    if (placeholders == m_showsPlaceholders && empty == m_emptyState)
        return;
    m_showsPlaceholders = placeholders;
    m_emptyState = empty;
    Q_EMIT boardStateChanged();
}

QString CurrencyBoardPageController::emptyTitle() const {
    const AppLocalizations& texts = *L10n::instance().localizations();
    switch (m_emptyState) {
    case EmptyState::unreachable:
        return texts.serviceUnreachable();
    case EmptyState::nothingChosen:
        return texts.noRowsChosen();
    case EmptyState::none:
        break;
    }
    return {};
}

QString CurrencyBoardPageController::emptyDetail() const {
    const AppLocalizations& texts = *L10n::instance().localizations();
    switch (m_emptyState) {
    case EmptyState::unreachable:
        // There is no time before the first request has ended or after the page has closed, so the
        // hint is left out.
        if (!m_nextTryAt.isValid())
            return {};
        // The time is stored in UTC and turned into local time only for display.
        return texts.nextTryAt().arg(
            Formatters::instance().formatDateTime(m_nextTryAt.toLocalTime(), u"HH:mm"_s));
    case EmptyState::nothingChosen:
        return texts.addRowsHint();
    case EmptyState::none:
        break;
    }
    return {};
}

void CurrencyBoardPageController::setSavedSymbols(QStringList symbols) {
    // The order counts as well: the same symbols in another order are a change. This sets the
    // selection in memory only; writing it to the preferences is left to _saveSelectedSymbols.
    if (m_savedSymbols == symbols)
        return;
    m_savedSymbols = std::move(symbols);
    Q_EMIT savedSymbolsChanged();
}
