/*
 * Decides which rules fire on one board answer and moves each rule's state forward. judge() first
 * turns away answers that must not count, then finds each rule's price in the rule's own unit
 * through valueOf() and hands it to judgeLine() or judgeMove(). The state lives in the rules,
 * which are changed in place, so the caller has to keep and save them; the judge itself remembers
 * only the time of the last answer. arm() uses the same price and line test, without firing.
 */
#include "data/alerts/alert_judge.h"

#include <cmath>

namespace {

const HistoryQuote* quoteOf(const AlertAnswer& answer, const QString& symbol) {
    for (const HistoryQuote& quote : answer.quotes) {
        if (quote.symbol == symbol)
            return &quote;
    }
    return nullptr;
}

// A Toman price of the rule's row in the rule's unit with the given rates. The board shows Toman
// without any rate; every other unit needs its own.
std::optional<double> inUnit(const AlertRule& rule, std::optional<double> toman,
                             const DisplayRates& rates) {
    if (!toman || (rule.unit != CurrencyConvertorType::toman && !rates.rate(rule.unit)))
        return std::nullopt;
    return rates.convert(rule.symbol, toman, rule.unit);
}

// Strict on both sides: with a line of 200, a price of exactly 200 is past it for neither kind.
bool isPast(const AlertRule& rule, double value) {
    return rule.kind == AlertKind::above ? value > rule.line : value < rule.line;
}

// With a line of 200 the margin is 200 * 0.005 = 1, so an "above" rule is back at 199 or lower and
// a "below" rule at 201 or higher.
bool isBackByMargin(const AlertRule& rule, double value) {
    const double margin = std::abs(rule.line) * AlertJudge::rearmMargin;
    return rule.kind == AlertKind::above ? value <= rule.line - margin
                                         : value >= rule.line + margin;
}

// For an "above 200" rule of unknown state, 205 only records the far side; 199 arms it; 201 fires
// and disarms it; 199.5 leaves it disarmed; 199 arms it again.
std::optional<AlertFiring> judgeLine(AlertRule& rule, double value, const QDateTime& at) {
    AlertRule::State& state = rule.state;
    if (!state.armed) {
        state.armed = !isPast(rule, value);
        return std::nullopt;
    }
    if (*state.armed) {
        if (!isPast(rule, value))
            return std::nullopt;
        state.armed = false;
        state.firedAt = at;
        state.firedValue = value;
        return AlertFiring{
            .ruleId = rule.id, .at = at, .value = value, .reference = {}, .changePercent = {}};
    }
    if (isBackByMargin(rule, value))
        state.armed = true;
    return std::nullopt;
}

std::optional<AlertFiring> judgeMove(AlertRule& rule, double value, const AlertAnswer& answer,
                                     const AlertReferences& references) {
    const QHash<QString, HistoryPoint>& points =
        rule.window == AlertWindow::oneHour ? references.hourAgo : references.dayAgo;
    const auto point = points.constFind(rule.symbol);
    if (point == points.constEnd())
        return std::nullopt;
    // The old price is converted with the rates recorded beside it, not with the answer's, so in
    // units other than Toman the move includes the change of the rate itself.
    const std::optional<double> then = inUnit(rule, point->of(rule.field), point->rates);
    if (!then || *then == 0)
        return std::nullopt;
    // Once per window; measured both ways, so that a clock set back does not fire it again.
    AlertRule::State& state = rule.state;
    // A one-hour rule that fired at 10:00 is passed over at 10:59 and judged again at 11:00.
    if (state.firedAt &&
        std::chrono::abs(std::chrono::milliseconds(state.firedAt->msecsTo(answer.receivedAt))) <
            windowLength(rule.window))
        return std::nullopt;
    // From 100 to 105 the change is +5, which fires a 5 percent rule looking up or either way; one
    // looking down needs 95 or less. Dividing by the absolute value keeps the sign of the move
    // when the old price is negative.
    const double change = (value - *then) / std::abs(*then) * 100;
    const bool moved = (rule.direction != AlertDirection::down && change >= rule.percent) ||
                       (rule.direction != AlertDirection::up && -change >= rule.percent);
    if (!moved)
        return std::nullopt;
    state.firedAt = answer.receivedAt;
    state.firedValue = value;
    return AlertFiring{.ruleId = rule.id,
                       .at = answer.receivedAt,
                       .value = value,
                       .reference = *then,
                       .changePercent = change};
}

} // namespace

std::optional<double> AlertJudge::valueOf(const AlertRule& rule, const AlertAnswer& answer) {
    const HistoryQuote* quote = quoteOf(answer, rule.symbol);
    if (!quote)
        return std::nullopt;
    return inUnit(rule, quote->of(rule.field), answer.rates);
}

void AlertJudge::arm(AlertRule& rule, const AlertAnswer& answer) {
    // The old side is dropped first, so without a price the rule ends up unknown, not armed by an
    // outdated one. firedAt is left as it is, so a resumed move rule still waits out its window.
    rule.state.armed.reset();
    if (!rule.isLineRule())
        return;
    if (const std::optional<double> value = valueOf(rule, answer))
        rule.state.armed = !isPast(rule, *value);
}

QList<AlertFiring> AlertJudge::judge(QList<AlertRule>& rules, const AlertAnswer& answer,
                                     const AlertReferences& references) {
    QList<AlertFiring> fired;
    if (!answer.live || answer.pricesOld || answer.receivedAt == m_lastJudged)
        return fired;
    m_lastJudged = answer.receivedAt;
    for (AlertRule& rule : rules) {
        if (rule.paused)
            continue;
        // Set before the price is looked up: a row that is there without a usable price is not
        // missing, and the rule's armed state then stays as it was.
        rule.state.rowMissing = quoteOf(answer, rule.symbol) == nullptr;
        const std::optional<double> value = valueOf(rule, answer);
        if (!value)
            continue;
        const std::optional<AlertFiring> firing = rule.isLineRule()
                                                      ? judgeLine(rule, *value, answer.receivedAt)
                                                      : judgeMove(rule, *value, answer, references);
        if (firing)
            fired.append(*firing);
    }
    return fired;
}
