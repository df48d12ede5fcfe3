#pragma once

#include "core/enum/currency_convertor_type.h"
#include "core/settings/preference_keys.h"
#include "data/history/price_history_types.h"
#include "data/model/currencies_board_response.h"
#include "data/model/letter_response.h"
#include "data/model/rate_groups.h"
#include "platform/controller.h"
#include "presentation/controllers/currency_board_list_model.h"
#include "presentation/controllers/price_age.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QStringList>
#include <QTimer>
#include <QtQmlIntegration>

#include <chrono>
#include <memory>

class FetchCurrenciesBoardUseCase;
class FetchGroupIdCurrenciesUseCase;
class FetchLetterUseCase;
class LastKnownBoardStore;
class AlertBook;
class PriceHistoryStore;
class Navigator;
class QSettings;
class ZolvekAppController;

// The state of the currency board: rows sorted by order, the user's chosen symbols, the rows
// shown converted into the display currency, the rate groups, one letter, and the 60-second
// refresh.
class CurrencyBoardPageController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the board route's binding")

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // True from a pull-to-refresh until its board answer has been handled.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(CurrencyBoardListModel* displayCurrencies READ displayCurrenciesModel CONSTANT)
    Q_PROPERTY(QVariantList boardCurrencies READ boardCurrenciesList NOTIFY boardCurrenciesChanged)
    Q_PROPERTY(QStringList savedSymbols READ savedSymbols NOTIFY savedSymbolsChanged)
    // The rows pinned for the compact board, in board order: the chosen ones the board lists,
    // else its first three shown rows. Before any board, the chosen ones as stored.
    Q_PROPERTY(QStringList pinnedSymbols READ pinnedSymbols NOTIFY pinnedSymbolsChanged)
    // The pinned rows as the board shows them: converted, with the day's change.
    Q_PROPERTY(CurrencyBoardListModel* pinnedRows READ pinnedRowsModel CONSTANT)
    Q_PROPERTY(LetterResponse letter READ letter NOTIFY letterChanged)
    // How old the rows are: the time of the last board answer handled.
    Q_PROPERTY(PriceAge* priceAge READ priceAge CONSTANT)
    // The placeholders stand in for the rows: while the board loads over live rows, and while
    // any request runs with no rows on the board. Rows kept from an earlier run stay in view.
    Q_PROPERTY(bool showsPlaceholders READ showsPlaceholders NOTIFY boardStateChanged)
    // Why the board is empty when it shows neither rows nor placeholders, with what it says.
    Q_PROPERTY(EmptyState emptyState READ emptyState NOTIFY boardStateChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY boardStateChanged)
    Q_PROPERTY(QString emptyDetail READ emptyDetail NOTIFY boardStateChanged)
    // The price history can be read and emptied (false without one, or when it cannot be used).
    Q_PROPERTY(bool historyAvailable READ historyAvailable NOTIFY historyAvailableChanged)

public:
    enum class EmptyState {
        none,          // rows or placeholders are shown
        unreachable,   // the board request failed and no board is at hand
        nothingChosen, // a board is at hand but none of its rows is chosen
    };
    Q_ENUM(EmptyState)

    static constexpr auto savedCurrenciesKey = PreferenceKeys::savedCurrencies;
    static constexpr auto pinnedCurrenciesKey = PreferenceKeys::pinnedCurrencies;
    // How many of the board's first rows stand pinned while none are chosen.
    static constexpr int defaultPinCount = 3;
    static constexpr std::chrono::milliseconds defaultRefreshPeriod{60000};

    struct Dependencies {
        std::shared_ptr<FetchCurrenciesBoardUseCase> fetchCurrenciesBoardUseCase;
        std::shared_ptr<FetchGroupIdCurrenciesUseCase> fetchGroupIdCurrenciesUseCase;
        std::shared_ptr<FetchLetterUseCase> fetchLetterUseCase;
        std::shared_ptr<QSettings> preferences;
        ZolvekAppController* appController = nullptr;
        Navigator* navigator = nullptr;
        std::chrono::milliseconds refreshPeriod = defaultRefreshPeriod;
        // Where the board of every answer handled is kept, and read from when the first
        // request fails; none keeps nothing.
        std::shared_ptr<LastKnownBoardStore> lastKnownBoard = nullptr;
        // Where every live answer is recorded, with the rates in force; none records nothing.
        std::shared_ptr<PriceHistoryStore> priceHistory = nullptr;
        // Judges the price alerts on every live answer; none judges nothing.
        std::shared_ptr<AlertBook> alerts = nullptr;
        PriceAge::Clock clock = &PriceAge::systemClock;
    };

    explicit CurrencyBoardPageController(Dependencies dependencies);
    ~CurrencyBoardPageController() override;

    void onReady() override;
    void onClose() override;

    void init();
    // Loads the board; completes when the board answer has been handled (the rate groups,
    // sorting and conversion follow without being awaited).
    QCoro::Task<> fetchCurrencies();
    QCoro::Task<> fetchRateGroupsCurrencies();
    QCoro::Task<> fetchLetterRandom();

    // The empty board's button after a failure: the board is asked for now.
    Q_INVOKABLE void tryAgain();
    // Pull-to-refresh: fetchCurrencies() with `refreshing` set until it completes.
    Q_INVOKABLE void pullToRefresh();
    // The round add button: asks the page to open the management sheet.
    Q_INVOKABLE void showCurrencySelectionBottomSheet();
    // The sheet's save callback with the ticked symbols, in set order.
    Q_INVOKABLE void saveCurrencySelection(const QStringList& symbols);
    // The pins the person chose, as the sheet hands them over; an empty list goes back to the
    // default (the board's first rows), and nothing is stored then.
    Q_INVOKABLE void savePinnedSymbols(const QStringList& symbols);
    // The symbols of the rows shown, in display order: the sheet's initial ticks.
    [[nodiscard]] Q_INVOKABLE QStringList displayedSymbols() const;
    Q_INVOKABLE void onCurrencyChanged(CurrencyConvertorTypes::CurrencyConvertorType type);
    // A tap on a shown row: the detail page for registered rows, else the chart page.
    Q_INVOKABLE void openRow(int index);
    // The symbol of the row whose page was opened last, given once: the board puts the
    // keyboard's focus back on that row when it is on top again. Empty when no row has opened a
    // page since the last call.
    Q_INVOKABLE QString takeOpenedSymbol();
    // Opens the page of the shown row with this symbol, in place of a row's page already shown;
    // false when no shown row has it.
    bool openSymbol(const QString& symbol);
    // The title of the board row with this symbol, as received; empty when there is none.
    [[nodiscard]] QString rowTitle(const QString& symbol) const;
    // The side menu's "Forget price history", once confirmed: empties the history, and the
    // day's changes go with it. Says how it went: a notice, or the snack bar on a failure.
    Q_INVOKABLE void forgetPriceHistory();
    // forgetPriceHistory(), to be awaited; true when the history is empty afterwards.
    QCoro::Task<bool> forgetHistory();

    void openCurrencyDetailPage(const CurrenciesBoardResponse& row);
    void openCurrencyChartBottomSheet(const CurrenciesBoardResponse& row);
    void _openRowPage(const QString& route, const QVariantMap& arguments);
    // Rebuilds the rows shown (one model reset) from the received ones, in the display currency.
    void updateDisplayPricesByCurrency();
    [[nodiscard]] CurrenciesBoardResponse _convertCurrencyTo(const CurrenciesBoardResponse& row,
                                                             const QString& targetSymbol) const;

    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] bool refreshing() const { return m_refreshing; }
    [[nodiscard]] CurrencyBoardListModel* displayCurrenciesModel() { return &m_displayCurrencies; }
    [[nodiscard]] const QList<CurrenciesBoardResponse>& displayCurrencies() const {
        return m_displayCurrencies.rows();
    }
    [[nodiscard]] const QList<CurrenciesBoardResponse>& boardCurrencies() const {
        return m_boardCurrencies;
    }
    [[nodiscard]] QVariantList boardCurrenciesList() const;
    [[nodiscard]] QStringList savedSymbols() const { return m_savedSymbols; }
    [[nodiscard]] QStringList pinnedSymbols() const { return m_pinnedSymbols; }
    [[nodiscard]] CurrencyBoardListModel* pinnedRowsModel() { return &m_pinnedRows; }
    [[nodiscard]] const QList<CurrenciesBoardResponse>& pinnedRows() const {
        return m_pinnedRows.rows();
    }
    [[nodiscard]] const RateGroups& rateGroups() const { return m_rateGroups; }
    [[nodiscard]] LetterResponse letter() const { return m_letter; }
    [[nodiscard]] bool autoRefreshActive() const { return m_autoRefreshTimer != nullptr; }
    [[nodiscard]] PriceAge* priceAge() { return &m_priceAge; }
    [[nodiscard]] bool showsPlaceholders() const { return m_showsPlaceholders; }
    [[nodiscard]] EmptyState emptyState() const { return m_emptyState; }
    [[nodiscard]] QString emptyTitle() const;
    [[nodiscard]] QString emptyDetail() const;
    // When the timer asks for the board next; invalid while no timer runs.
    [[nodiscard]] QDateTime nextTryAt() const { return m_nextTryAt; }
    [[nodiscard]] bool historyAvailable() const;

Q_SIGNALS:
    void isLoadingChanged();
    void refreshingChanged();
    void boardCurrenciesChanged();
    void savedSymbolsChanged();
    void pinnedSymbolsChanged();
    void letterChanged();
    void currencySelectionSheetRequested();
    void boardStateChanged();
    void historyAvailableChanged();
    // The history was emptied from the side menu: the page shows a notice.
    void historyForgotten();
    // The recorded prices of a day ago were read for the rows received at that time.
    void dayChangesRead(const QDateTime& receivedAt);

private:
    void _startAutoRefresh();
    void _loadSavedSymbols();
    void _saveSelectedSymbols();
    // The default selection when none is saved, then the chosen rows shown, converted.
    void _updateDisplayCurrencies();
    QCoro::Task<> _applyBoard(QList<CurrenciesBoardResponse> rows, QDateTime answeredAt);
    // After a failed first request: the board of an earlier run, when one was kept.
    void _showLastKnownBoard();
    // Puts rows answered at that time on the board, sorted and shown in the display currency.
    // A refresh the person asked for (a pull, F5, "Try again") is answered for a screen reader:
    // "Updating…" at once, the age line once the answer is on the board or the try failed.
    void _refreshAsked();
    void _answerAskedRefresh();
    void _showBoard(QList<CurrenciesBoardResponse> rows, const QDateTime& answeredAt,
                    bool fromEarlierRun);
    void setLoading(bool loading);
    // A request of the board, the rate groups or the letter starts or ends.
    void requestStarted();
    void requestEnded();
    // Derives the placeholders and the empty state from the requests and rows at hand.
    void updateBoardState();
    void setSavedSymbols(QStringList symbols);
    // The pins in force from the chosen ones and the board, and their rows in the display
    // currency.
    void _updatePinnedRows();
    // Reads, off this thread, the recorded prices nearest to 24 hours before the rows' receipt,
    // for every row of the board; the day's changes are then worked out again.
    QCoro::Task<> _readDayChanges(QDateTime receivedAt);
    // Per row shown, its change against the price read for its symbol, in the display currency.
    [[nodiscard]] QList<std::optional<double>>
    _dayChanges(const QList<CurrenciesBoardResponse>& shownRows) const;
    void _showDayChanges();
    void _forgetDayChanges();

    Dependencies m_dependencies;
    QList<CurrenciesBoardResponse> m_boardCurrencies;
    CurrencyBoardListModel m_displayCurrencies;
    QStringList m_savedSymbols;
    // As stored; m_pinnedSymbols are those in force.
    QStringList m_chosenPins;
    QStringList m_pinnedSymbols;
    CurrencyBoardListModel m_pinnedRows;
    RateGroups m_rateGroups;
    LetterResponse m_letter;
    QString m_openedSymbol;
    bool m_isLoading = false;
    bool m_refreshing = false;
    bool m_closed = false;
    bool m_lastKnownBoardTried = false;
    // Rows of an earlier run are on the board; live rows have not come yet.
    bool m_showingKeptBoard = false;
    // The last board request failed.
    bool m_boardFailed = false;
    bool m_refreshAsked = false;
    // An answer is waiting for its rate groups before it shows.
    bool m_applyingBoard = false;
    int m_requestsRunning = 0;
    bool m_showsPlaceholders = false;
    EmptyState m_emptyState = EmptyState::none;
    QDateTime m_nextTryAt;
    std::unique_ptr<QTimer> m_autoRefreshTimer;
    PriceAge m_priceAge;
    // Per symbol, the recorded price nearest to a day before the rows on the board came.
    QHash<QString, HistoryPoint> m_dayAgo;
    // Counts the reads of m_dayAgo: only the latest one is taken.
    int m_dayAgoReads = 0;
};
