/*
 * Reads the price alert rules from their file and renders them as a text table or as JSON. read()
 * decodes the file's bytes without writing, and its result carries either the rules or a problem
 * in words. table() and json() take the decoded rules and do no file access, so a caller checks
 * the problem first and then picks one of them.
 */
#include "print/alerts_print.h"

#include "data/alerts/alert_rule_store.h"
#include "data/alerts/alert_texts.h"
#include "data/local/versioned_json_file.h"
#include "l10n/app_localizations.h"
#include "platform/app_locale.h"
#include "print/plain_json.h"
#include "print/text_table.h"
#include "utils/json/format_error.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace AlertsPrint {

Reading read(const QString& path) {
    Reading reading;
    QFile file(path);
    // A missing file returns the empty reading without a problem, so that having no alerts is not
    // reported as a failure.
    if (!file.exists())
        return reading;
    if (!file.open(QIODevice::ReadOnly)) {
        reading.problem =
            u"the price alerts in %1 cannot be read: %2."_s.arg(path, file.errorString());
        return reading;
    }
    const QByteArray bytes = file.readAll();
    // Decoded here rather than loaded through the store, which would move a damaged file aside.
    const AlertRuleStore store(path);
    // If decode() throws, the assignment does not take place: rules stays empty and only problem
    // is filled.
    try {
        reading.rules = store.decode(bytes);
    } catch (const VersionedJsonFile::NewerFormat& newer) {
        reading.problem =
            u"the price alerts in %1 are of format %2, newer than this version reads (%3); the "
            u"file is left as it is."_s.arg(path)
                .arg(newer.format)
                .arg(AlertRuleStore::formatVersion);
    } catch (const FormatError& error) {
        reading.problem =
            u"the price alerts in %1 are damaged (%2); the file is left as it is."_s.arg(
                path, error.message());
    }
    return reading;
}

QString table(const QList<AlertRule>& rules, const QHash<QString, QString>& titles,
              const AppLocalizations& l10n) {
    // A sentence of a right-to-left language reads right to left even where it starts with a
    // row's Latin name ("US dollar بالای ۹۰٬۰۰۰ تومان"): isolated as right-to-left (RLI … PDI),
    // it neither reads backwards nor reorders the columns around it.
    const bool rightToLeft = AppLocale::isRightToLeft(l10n.languageCode());
    const auto sentence = [rightToLeft](const QString& text) {
        return rightToLeft ? QChar(0x2067) + text + QChar(0x2069) : isolateIfRightToLeft(text);
    };
    QList<QStringList> lines;
    lines.reserve(rules.size());
    for (const AlertRule& rule : rules) {
        // A symbol without an entry in titles gives an empty title here, which leaves the naming
        // of the row to AlertTexts::rule().
        lines.append({rule.symbol,
                      sentence(AlertTexts::rule(rule, titles.value(rule.symbol), l10n)),
                      sentence(AlertTexts::status(rule, l10n))});
    }
    return renderTable(lines, {false, false, false});
}

// The switch has no default, so compilers can warn when a new status has no case. Until it gets
// one, it would be printed as "waitingForReturn" by the return at the end.
QString statusKey(AlertStatus status) {
    switch (status) {
    case AlertStatus::paused:
        return u"paused"_s;
    case AlertStatus::rowMissing:
        return u"rowMissing"_s;
    case AlertStatus::waitingForPrice:
        return u"waitingForPrice"_s;
    case AlertStatus::armed:
        return u"armed"_s;
    case AlertStatus::waitingForReturn:
        break;
    }
    return u"waitingForReturn"_s;
}

QByteArray json(const QList<AlertRule>& rules) {
    const QJsonValue none(QJsonValue::Null);
    QJsonArray list;
    for (const AlertRule& rule : rules) {
        // A rule is either a line rule or a percent rule. A line rule fills "line" and leaves
        // "percent", "direction" and "window" null; a percent rule does the opposite. The keys are
        // present in both, so a reader need not test for them.
        const bool line = rule.isLineRule();
        // For the optional parts of the state, the test is whether a value is there, not what it
        // is: armed holding false is written as false, and null means that nothing is recorded
        // yet.
        list.append(QJsonObject{
            {u"id"_s, rule.id},
            {u"symbol"_s, rule.symbol},
            {u"kind"_s, AlertRuleStore::kindName(rule.kind)},
            {u"field"_s, priceFieldName(rule.field)},
            {u"unit"_s, CurrencyConvertorTypes::symbol(rule.unit)},
            {u"line"_s, line ? QJsonValue(rule.line) : none},
            {u"percent"_s, line ? none : QJsonValue(rule.percent)},
            {u"direction"_s,
             line ? none : QJsonValue(AlertRuleStore::directionName(rule.direction))},
            {u"window"_s, line ? none : QJsonValue(AlertRuleStore::windowName(rule.window))},
            {u"paused"_s, rule.paused},
            {u"status"_s, statusKey(statusOf(rule))},
            {u"armed"_s, rule.state.armed ? QJsonValue(*rule.state.armed) : none},
            {u"firedAt"_s, rule.state.firedAt
                               ? QJsonValue(rule.state.firedAt->toUTC().toString(Qt::ISODateWithMs))
                               : none},
            {u"firedValue"_s, rule.state.firedValue ? QJsonValue(*rule.state.firedValue) : none},
            {u"rowMissing"_s, rule.state.rowMissing}});
    }
    return indentedJson(QJsonObject{{u"rules"_s, list}});
}

} // namespace AlertsPrint
