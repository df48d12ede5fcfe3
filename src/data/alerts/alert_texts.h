#pragma once

#include "data/alerts/alert_judge.h"
#include "data/alerts/alert_rule.h"

#include <QDateTime>
#include <QString>

class AppLocalizations;

// A rule, where it stands and a firing in words: in the catalogue's language, numbers in the
// digits formatNumber() uses (the default formatting locale), times in this computer's time zone.
// The alerts page, the notifications and the print mode say them alike.
namespace AlertTexts {

// An amount with its unit's name: "90,000 Toman", "1.0850 Dollar" (formatted as the board formats
// prices in that unit).
[[nodiscard]] QString amount(double value, CurrencyConvertorType unit,
                             const AppLocalizations& l10n);

// What a rule watches: the row's name, with "(buy)" or "(sell)" for those prices.
[[nodiscard]] QString watched(const AlertRule& rule, const QString& rowTitle,
                              const AppLocalizations& l10n);

// The rule: "US dollar above 90,000 Toman", "Gold rises 2 % within 1 hour".
[[nodiscard]] QString rule(const AlertRule& rule, const QString& rowTitle,
                           const AppLocalizations& l10n);

// Where the rule stands: "Armed", "Fired at 14:05; price then 90,412 Toman", …
[[nodiscard]] QString status(const AlertRule& rule, const AppLocalizations& l10n);

// A firing as a notification says it: the summary ("US dollar above 90,000 Toman", "Gold up
// 2.10 % within 1 hour") and the body ("Now 90,412 Toman, 14:05").
struct Message {
    QString summary;
    QString body;
};
[[nodiscard]] Message firing(const AlertRule& rule, const AlertFiring& firing,
                             const QString& rowTitle, const AppLocalizations& l10n);

// "14:05" in the formatting locale's digits, local time.
[[nodiscard]] QString clockTime(const QDateTime& at);

} // namespace AlertTexts
