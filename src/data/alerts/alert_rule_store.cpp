/*
 * Translates the rule list to and from the JSON kept in the alerts file. Saving runs from encode()
 * through encodeRule() to m_file, which handles the document around the list; loading comes back
 * through decodeRules() and decodeRule(). Decoding is strict about what a rule means and lenient
 * about most of its state, and reports bad content by throwing FormatError. The name tables serve
 * both directions, so what is written can be read back.
 */
#include "data/alerts/alert_rule_store.h"

#include "utils/json/format_error.h"
#include "utils/json/linked_map.h"

#include <QSet>
#include <QStandardPaths>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

template <typename Enum, std::size_t N>
using Names = std::array<std::pair<Enum, QLatin1StringView>, N>;

// These texts are stored in the file: changing one makes files that hold the old text fail to
// decode.
constexpr Names<AlertKind, 3> kindNames{
    {{AlertKind::above, "above"_L1}, {AlertKind::below, "below"_L1}, {AlertKind::move, "move"_L1}}};
constexpr Names<PriceField, 3> fieldNames{
    {{PriceField::price, "price"_L1}, {PriceField::buy, "buy"_L1}, {PriceField::sell, "sell"_L1}}};
constexpr Names<AlertDirection, 3> directionNames{{{AlertDirection::up, "up"_L1},
                                                   {AlertDirection::down, "down"_L1},
                                                   {AlertDirection::either, "either"_L1}}};
constexpr Names<AlertWindow, 2> windowNames{
    {{AlertWindow::oneHour, "1h"_L1}, {AlertWindow::oneDay, "24h"_L1}}};

// A value without a table entry gives an empty text, which the reader then refuses, so a new enum
// value needs its entry here before it can be saved.
template <typename Enum, std::size_t N>
QString nameOf(const Names<Enum, N>& names, Enum value) {
    for (const auto& [each, name] : names) {
        if (each == value)
            return name;
    }
    return {};
}

// An unknown name throws instead of falling back to a default, since a guessed kind or direction
// would make the rule watch for something else.
template <typename Enum, std::size_t N>
Enum valueOf(const Names<Enum, N>& names, const QString& key, const QString& name) {
    for (const auto& [each, text] : names) {
        if (text == name)
            return each;
    }
    throw FormatError(u"\"%1\" is \"%2\", which is not one of its values"_s.arg(key, name));
}

using JsonFields::member;
using JsonFields::number;
using JsonFields::text;

// A time with an offset is brought to UTC, as the rule's fields expect: 12:00 at +03:30 becomes
// 08:30.
QDateTime time(const QString& key, const QString& text) {
    QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!at.isValid())
        throw FormatError(u"\"%1\" is not a time"_s.arg(key));
    return at.toUTC();
}

JsonValue timeJson(const QDateTime& at) {
    return at.toUTC().toString(Qt::ISODateWithMs);
}

LinkedMap encodeRule(const AlertRule& rule) {
    LinkedMap json;
    json.insert(u"id"_s, rule.id);
    json.insert(u"symbol"_s, rule.symbol);
    json.insert(u"kind"_s, nameOf(kindNames, rule.kind));
    json.insert(u"field"_s, priceFieldName(rule.field));
    json.insert(u"unit"_s, CurrencyConvertorTypes::symbol(rule.unit));
    // Only the members its kind uses are written, so values left over from the other kind are not
    // kept and come back as the struct's defaults.
    if (rule.isLineRule()) {
        json.insert(u"line"_s, rule.line);
    } else {
        json.insert(u"percent"_s, rule.percent);
        json.insert(u"direction"_s, nameOf(directionNames, rule.direction));
        json.insert(u"window"_s, nameOf(windowNames, rule.window));
    }
    json.insert(u"paused"_s, rule.paused);
    json.insert(u"createdAt"_s, timeJson(rule.createdAt));
    // An unset optional is written as an empty JsonValue under its key; decodeRule() takes a value
    // of another type than expected as unset.
    LinkedMap state;
    state.insert(u"armed"_s, rule.state.armed ? JsonValue(*rule.state.armed) : JsonValue());
    state.insert(u"firedAt"_s, rule.state.firedAt ? timeJson(*rule.state.firedAt) : JsonValue());
    state.insert(u"firedValue"_s,
                 rule.state.firedValue ? JsonValue(*rule.state.firedValue) : JsonValue());
    state.insert(u"rowMissing"_s, rule.state.rowMissing);
    json.insert(u"state"_s, std::move(state));
    return json;
}

AlertRule decodeRule(const LinkedMap& json) {
    AlertRule rule;
    rule.id = text(json, u"id"_s);
    rule.symbol = text(json, u"symbol"_s);
    // The kind has to be decoded before isLineRule() is asked below, because it decides which
    // members are required.
    rule.kind = valueOf(kindNames, u"kind"_s, text(json, u"kind"_s));
    const std::optional<PriceField> field = priceFieldFromName(text(json, u"field"_s));
    if (!field)
        throw FormatError(u"\"field\" is not price, buy or sell"_s);
    rule.field = *field;
    // Turned into a FormatError so that a bad unit reaches the caller as the same kind of error as
    // other bad content.
    try {
        rule.unit = CurrencyConvertorTypes::fromSymbol(text(json, u"unit"_s));
    } catch (const std::invalid_argument&) {
        throw FormatError(u"\"unit\" is not a display currency"_s);
    }
    if (rule.isLineRule()) {
        rule.line = number(json, u"line"_s);
        // Written as a negation so that NaN, for which every comparison is false, is refused along
        // with zero and negative numbers.
        if (!(rule.line > 0))
            throw FormatError(u"\"line\" is not a positive number"_s);
    } else {
        rule.percent = number(json, u"percent"_s);
        // Both ends matter: 0 would let a move rule fire without any move, while 1000 itself is
        // still accepted.
        if (!(rule.percent > 0 && rule.percent <= 1000))
            throw FormatError(u"\"percent\" is not above 0 and at most 1000"_s);
        rule.direction = valueOf(directionNames, u"direction"_s, text(json, u"direction"_s));
        rule.window = valueOf(windowNames, u"window"_s, text(json, u"window"_s));
    }
    const JsonValue paused = member(json, u"paused"_s);
    if (!paused.isBool())
        throw FormatError(u"\"paused\" is not true or false"_s);
    rule.paused = paused.toBool();
    rule.createdAt = time(u"createdAt"_s, text(json, u"createdAt"_s));

    const JsonValue stateJson = member(json, u"state"_s);
    if (!stateJson.isObject())
        throw FormatError(u"\"state\" is not an object"_s);
    const LinkedMap state = stateJson.toObject();
    // Missing state is tolerated: without a usable "armed" a line rule starts as unknown and takes
    // its side from the next price judged. A "firedAt" that is text but not a time still throws.
    if (const JsonValue armed = state.value(u"armed"_s); armed.isBool())
        rule.state.armed = armed.toBool();
    if (const JsonValue firedAt = state.value(u"firedAt"_s); firedAt.isString())
        rule.state.firedAt = time(u"firedAt"_s, firedAt.toString());
    if (const JsonValue firedValue = state.value(u"firedValue"_s); firedValue.isNumber())
        rule.state.firedValue = firedValue.toDouble();
    rule.state.rowMissing =
        state.value(u"rowMissing"_s).isBool() && state.value(u"rowMissing"_s).toBool();
    return rule;
}

} // namespace

QString AlertRuleStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Zolvek/"_s +
           QString::fromLatin1(fileName);
}

// The path, the label and the format version are handed to m_file once, so encode(), decode(),
// load() and save() all work with the same ones.
AlertRuleStore::AlertRuleStore(QString path)
    : m_file(std::move(path), u"The price alerts"_s, formatVersion) {}

namespace {

// All or nothing: one bad rule throws away the whole result, so a caller never gets a shortened
// list that a later save would write over the full one.
QList<AlertRule> decodeRules(const LinkedMap& json) {
    const JsonValue rules = member(json, u"rules"_s);
    if (!rules.isList())
        throw FormatError(u"\"rules\" is not a list"_s);
    QList<AlertRule> result;
    QSet<QString> ids;
    for (const JsonValue& rule : rules.toList()) {
        if (!rule.isObject())
            throw FormatError(u"a rule is not an object"_s);
        result.append(decodeRule(rule.toObject()));
        // Ids must be unique because AlertBook addresses rules by them: find() and put() stop at
        // the first match, while remove() takes out all that match.
        if (ids.contains(result.last().id))
            throw FormatError(u"two rules have the id %1"_s.arg(result.last().id));
        ids.insert(result.last().id);
    }
    return result;
}

} // namespace

// This and the two lookups below give the words used in the file, so they are fixed identifiers
// and not translated text.
QString AlertRuleStore::kindName(AlertKind kind) {
    return nameOf(kindNames, kind);
}

QString AlertRuleStore::directionName(AlertDirection direction) {
    return nameOf(directionNames, direction);
}

QString AlertRuleStore::windowName(AlertWindow window) {
    return nameOf(windowNames, window);
}

QByteArray AlertRuleStore::encode(const QList<AlertRule>& rules) const {
    JsonList list;
    list.reserve(rules.size());
    for (const AlertRule& rule : rules)
        list.append(encodeRule(rule));
    LinkedMap members;
    members.insert(u"rules"_s, std::move(list));
    return m_file.encode(std::move(members));
}

// Unlike load(), this works on bytes already in memory and lets a FormatError from the rules reach
// the caller.
QList<AlertRule> AlertRuleStore::decode(QByteArrayView bytes) const {
    return decodeRules(m_file.document(bytes));
}

// decodeRules() is passed as the reader of the document's content, so loading applies the same
// checks as decode().
AlertRuleStore::Loaded AlertRuleStore::load(const QDateTime& now) {
    return m_file.load<QList<AlertRule>>(now, decodeRules);
}

// The rules are encoded before m_file.save() is called, so a change made while the returned task
// is pending is not part of this write and needs a save of its own.
QCoro::Task<bool> AlertRuleStore::save(const QList<AlertRule>& rules) {
    return m_file.save(encode(rules));
}
