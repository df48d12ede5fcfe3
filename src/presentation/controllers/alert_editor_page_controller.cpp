/*
 * Holds the fields of one alert rule while it is edited and turns them into a stored rule. The
 * constructor copies the board's rows, then onReady() fills the fields from an existing rule or
 * starts a new one. The setters keep the fields consistent with each other and clear refusals.
 * Saving runs from save() through submit() to rule(), which checks the amounts before the book is
 * asked to store anything. The row index points into the copied rows and is -1 when there are
 * none.
 */
#include "presentation/controllers/alert_editor_page_controller.h"

#include "data/alerts/alert_book.h"
#include "data/alerts/alert_judge.h"
#include "l10n/l10n.h"
#include "platform/navigator.h"
#include "platform/uncaught_errors.h"
#include "presentation/controllers/alerts_page_controller.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "utils/converter/typed_amount.h"
#include "utils/formatters.h"
#include "utils/utils.h"

#include <QLocale>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// Inclusive bound: 1000 is accepted by rule() and 1000.5 is refused.
constexpr double maxPercent = 1000;

// An amount the person typed earlier, written back as it was: its shortest form in the digits of
// the formatting locale, which the editor reads again as typed.
QString typedText(double value) {
    // Format 'f' avoids an exponent and the shortest precision avoids padding, so 0.5 is written
    // with one decimal and 1500000 without separators.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', QLocale::FloatingPointShortest);
}

// Guards the indexes that QML sets. An index out of range gives the first choice, not the nearest
// one: for Kind, both -1 and 3 become above.
template <typename E>
E clamped(E value, E last) {
    const int index = static_cast<int>(value);
    return index < 0 || index > static_cast<int>(last) ? E{} : value;
}

} // namespace

AlertEditorPageController::AlertEditorPageController(Dependencies dependencies)
    : m_dependencies(std::move(dependencies)) {
    // The unit's name and the prefilled price follow the language shown.
    connect(&L10n::instance(), &L10n::languageChanged, this,
            &AlertEditorPageController::unitNameChanged);
    loadRows();
}

void AlertEditorPageController::loadRows() {
    m_rows.clear();
    if (!m_dependencies.board)
        return;
    for (const auto& row : m_dependencies.board->boardCurrencies()) {
        // A rule finds its row by symbol, so a row without one cannot be offered. Indexes into
        // m_rows can therefore differ from positions on the board.
        if (!row.symbol() || row.symbol()->isEmpty())
            continue;
        m_rows.append({.symbol = *row.symbol(),
                       .title = row.title().value_or(*row.symbol()),
                       .registered = row.isRegister().value_or(false)});
    }
}

void AlertEditorPageController::onReady() {
    const QVariantMap arguments =
        m_dependencies.navigator ? m_dependencies.navigator->arguments() : QVariantMap();
    const QString id =
        arguments.value(QString::fromLatin1(AlertsPageController::ruleIdArgument)).toString();
    // An id that is no longer in the book gives no rule, and the editor then starts a new one.
    const AlertRule* rule =
        m_dependencies.book && !id.isEmpty() ? m_dependencies.book->find(id) : nullptr;
    if (rule)
        loadRule(*rule);
    else
        startRule(
            arguments.value(QString::fromLatin1(AlertsPageController::symbolArgument)).toString());
}

// Writes the fields directly instead of through the setters, which would adjust one field while
// others still hold old values. The signals come after all the assignments, so whoever reads a
// property in response sees the whole rule.
void AlertEditorPageController::loadRule(const AlertRule& rule) {
    m_isNew = false;
    m_original = rule;
    m_unit = rule.unit;
    m_rowIndex = -1;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).symbol == rule.symbol)
            m_rowIndex = i;
    }
    // The added row counts as registered so that rule() keeps a watched buy or sell price instead
    // of replacing it with the plain price.
    if (m_rowIndex < 0) {
        // Its row has left the board: the rule keeps it, named by its symbol.
        m_rows.append({.symbol = rule.symbol, .title = rule.symbol, .registered = true});
        m_rowIndex = static_cast<int>(m_rows.size()) - 1;
    }
    m_kind = rule.kind == AlertKind::above   ? Kind::above
             : rule.kind == AlertKind::below ? Kind::below
                                             : Kind::move;
    // This cast, like the one for the direction and those back in rule(), relies on both enums
    // listing their values in the same order.
    m_field = static_cast<Field>(rule.field);
    m_lineText = rule.isLineRule() ? typedText(rule.line) : QString();
    m_percentText = rule.isLineRule() ? QString() : typedText(rule.percent);
    m_direction = static_cast<Direction>(rule.direction);
    m_window = rule.window == AlertWindow::oneHour ? Window::oneHour : Window::oneDay;
    Q_EMIT ruleLoaded();
    Q_EMIT rowIndexChanged();
    Q_EMIT kindChanged();
    Q_EMIT fieldChanged();
    Q_EMIT lineTextChanged();
    Q_EMIT percentTextChanged();
    Q_EMIT directionChanged();
    Q_EMIT windowChanged();
    Q_EMIT unitNameChanged();
}

// The unit is taken once and stays with the rule even if the display currency changes later. An
// empty or unknown symbol leaves the first row selected.
void AlertEditorPageController::startRule(const QString& symbol) {
    m_isNew = true;
    m_unit = m_dependencies.displayCurrency ? m_dependencies.displayCurrency()
                                            : CurrencyConvertorType::toman;
    m_rowIndex = m_rows.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).symbol == symbol)
            m_rowIndex = i;
    }
    Q_EMIT ruleLoaded();
    Q_EMIT rowIndexChanged();
    Q_EMIT unitNameChanged();
    // Comes last because the price depends on the row and the unit set above.
    prefillLine();
}

QStringList AlertEditorPageController::rowNames() const {
    QStringList names;
    for (const Row& row : m_rows)
        names.append(row.title);
    return names;
}

void AlertEditorPageController::setRowIndex(int index) {
    if (index < 0 || index >= m_rows.size() || index == m_rowIndex)
        return;
    m_rowIndex = index;
    Q_EMIT rowIndexChanged();
    // Only registered rows have buy and sell prices, so moving from one to an unregistered row
    // puts the watched price back to the plain one. This precedes the prefill, which reads
    // m_field.
    if (!rowRegistered() && m_field != Field::price) {
        m_field = Field::price;
        Q_EMIT fieldChanged();
    }
    // A changed rule keeps its line here; only a new rule's line follows the row.
    if (m_isNew)
        prefillLine();
}

bool AlertEditorPageController::rowRegistered() const {
    return m_rowIndex >= 0 && m_rowIndex < m_rows.size() && m_rows.at(m_rowIndex).registered;
}

void AlertEditorPageController::setKind(Kind kind) {
    kind = clamped(kind, Kind::move);
    if (kind == m_kind)
        return;
    m_kind = kind;
    Q_EMIT kindChanged();
    // The kind decides which amount is read, so a refusal shown for the previous kind no longer
    // applies.
    setRefusals(false, false);
}

void AlertEditorPageController::setField(Field field) {
    // On an unregistered row every choice becomes the plain price.
    field = rowRegistered() ? clamped(field, Field::sell) : Field::price;
    if (field == m_field)
        return;
    m_field = field;
    Q_EMIT fieldChanged();
    if (m_isNew)
        prefillLine();
}

void AlertEditorPageController::setLineText(const QString& text) {
    if (text == m_lineText)
        return;
    m_lineText = text;
    Q_EMIT lineTextChanged();
    // Only the line's own refusal is cleared. prefillLine() also comes through here, so a
    // prefilled price clears it too.
    setRefusals(false, m_percentRefused);
}

void AlertEditorPageController::setPercentText(const QString& text) {
    if (text == m_percentText)
        return;
    m_percentText = text;
    Q_EMIT percentTextChanged();
    setRefusals(m_lineRefused, false);
}

void AlertEditorPageController::setDirection(Direction direction) {
    direction = clamped(direction, Direction::either);
    if (direction == m_direction)
        return;
    m_direction = direction;
    Q_EMIT directionChanged();
}

void AlertEditorPageController::setWindow(Window window) {
    window = clamped(window, Window::oneDay);
    if (window == m_window)
        return;
    m_window = window;
    Q_EMIT windowChanged();
}

QString AlertEditorPageController::unitName() const {
    return CurrencyConvertorTypes::localizedName(m_unit, *L10n::instance().localizations());
}

// Builds a throwaway rule and an answer from the board's present prices, and lets AlertJudge work
// out the value in the rule's unit. The result replaces whatever the line field held, including
// typed text.
void AlertEditorPageController::prefillLine() {
    if (m_rowIndex < 0 || !m_dependencies.board)
        return;
    AlertRule probe;
    probe.symbol = m_rows.at(m_rowIndex).symbol;
    probe.field = static_cast<PriceField>(m_field);
    probe.unit = m_unit;
    const HistoryAnswer board =
        HistoryAnswer::fromBoard(m_dependencies.clock(), m_dependencies.board->boardCurrencies(),
                                 m_dependencies.board->rateGroups());
    const AlertAnswer answer{.receivedAt = board.receivedAt,
                             .live = true,
                             .pricesOld = false,
                             .quotes = board.quotes,
                             .rates = board.rates};
    const std::optional<double> price = AlertJudge::valueOf(probe, answer);
    // Without a price in the unit (the board has not come, or lacks the unit's rate) the line
    // is left for the person to type.
    setLineText(price ? formatPrice(*price, m_unit == CurrencyConvertorType::toman) : QString());
}

// Both flags share one signal, sent only when at least one of them changes.
void AlertEditorPageController::setRefusals(bool line, bool percent) {
    if (line == m_lineRefused && percent == m_percentRefused)
        return;
    m_lineRefused = line;
    m_percentRefused = percent;
    Q_EMIT refusalsChanged();
}

// Besides building the rule this updates the refusals, so it is more than a getter. For a new rule
// each call makes a fresh id and creation time.
std::optional<AlertRule> AlertEditorPageController::rule() {
    if (m_rowIndex < 0 || m_rowIndex >= m_rows.size())
        return std::nullopt;
    // A changed rule starts from the original, so what the editor does not show, such as its
    // paused flag, is carried over.
    AlertRule rule = m_isNew ? AlertRule{} : m_original;
    if (m_isNew) {
        rule.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        rule.unit = m_unit;
        rule.createdAt = m_dependencies.clock();
    }
    const QString symbol = m_rows.at(m_rowIndex).symbol;
    if (symbol != rule.symbol)
        rule.state = {}; // what was known of another row says nothing of this one
    rule.symbol = symbol;
    rule.kind = m_kind == Kind::above   ? AlertKind::above
                : m_kind == Kind::below ? AlertKind::below
                                        : AlertKind::move;
    rule.field = rowRegistered() ? static_cast<PriceField>(m_field) : PriceField::price;
    rule.direction = static_cast<AlertDirection>(m_direction);
    rule.window = m_window == Window::oneHour ? AlertWindow::oneHour : AlertWindow::oneDay;
    // The kind must be set before this test, which picks the one amount to read; the other field's
    // text is ignored and its refusal cleared. Unreadable text, 0 and -5 are all refused as a
    // line.
    if (rule.isLineRule()) {
        const TypedAmount::Reading line = TypedAmount::read(m_lineText);
        const bool accepted = line.value && *line.value > 0;
        setRefusals(!accepted, false);
        if (!accepted)
            return std::nullopt;
        rule.line = *line.value;
    } else {
        const TypedAmount::Reading percent = TypedAmount::read(m_percentText);
        // With the bounds above, 0 is refused, while 0.5 and 1000 pass.
        const bool accepted = percent.value && *percent.value > 0 && *percent.value <= maxPercent;
        setRefusals(false, !accepted);
        if (!accepted)
            return std::nullopt;
        rule.percent = *percent.value;
    }
    return rule;
}

QCoro::Task<bool> AlertEditorPageController::submit() {
    // Runs before the other checks, so a refused amount is marked even when there is no book or a
    // save is under way.
    std::optional<AlertRule> made = rule();
    if (!made || !m_dependencies.book || m_saving)
        co_return false;
    QPointer<AlertEditorPageController> self(this);
    // Set before the wait so that a second submit() meanwhile returns false instead of storing the
    // rule twice.
    m_saving = true;
    Q_EMIT savingChanged();
    const bool stored = co_await m_dependencies.book->put(std::move(*made));
    // The editor may have been destroyed during the write; the result is still returned, but no
    // member is touched.
    if (!self)
        co_return stored;
    m_saving = false;
    Q_EMIT savingChanged();
    if (stored) {
        Q_EMIT saved();
    } else {
        Utils::showSnackBar(L10n::instance().localizations()->alertSaveFailed());
    }
    co_return stored;
}

void AlertEditorPageController::save() {
    // The pointer is passed as a parameter, not captured, because a coroutine keeps its parameters
    // in its own frame while the captures die with the temporary lambda.
    UncaughtErrors::runDetached([](QPointer<AlertEditorPageController> self) -> QCoro::Task<> {
        const bool stored = co_await self->submit();
        // The editor closes only after a successful save, so after a refusal or a failure the
        // typed values remain on screen.
        if (stored && self && self->m_dependencies.navigator)
            self->m_dependencies.navigator->back();
    }(this));
}

// Nothing needs undoing, since edits live only in this controller's fields until submit() hands
// them to the book.
void AlertEditorPageController::cancel() {
    if (m_dependencies.navigator)
        m_dependencies.navigator->back();
}
