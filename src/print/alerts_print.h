#pragma once

#include "data/alerts/alert_rule.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

// zolvek --print --alerts: the price alerts of alerts.json and where they stand, read without
// changing the file.
namespace AlertsPrint {

// The rules in the file, or why they cannot be read (a damaged file, one of a newer format, one
// that cannot be opened); no file is no rules. Only reads: nothing is moved aside or written.
struct Reading {
    QList<AlertRule> rules;
    std::optional<QString> problem;
};
[[nodiscard]] Reading read(const QString& path);

// One line per rule: its symbol, the rule in words (the row named by its title from `titles`,
// else by its symbol) and where it stands, in the catalogue's language.
[[nodiscard]] QString table(const QList<AlertRule>& rules, const QHash<QString, QString>& titles,
                            const AppLocalizations& l10n);

// {"rules": [...]}, each rule in plain fields: the file's names for its kind, field, direction
// and window, its unit by symbol, where it stands as a key ("armed", "waitingForReturn", ...),
// times in ISO 8601 UTC, null where a field does not apply.
[[nodiscard]] QByteArray json(const QList<AlertRule>& rules);

// The key of where a rule stands, as the JSON says it.
[[nodiscard]] QString statusKey(AlertStatus status);

} // namespace AlertsPrint
