#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Prices to display text in the process-wide default locale (QLocale::setDefault): grouped
// thousands, and either no fraction (a whole number with decimals <= 0) or exactly `decimals`
// fraction digits. Text is parsed in the plain decimal syntax and counts as 0 when it does not
// parse; numbers are taken as they are; any other value gives the empty text. Halves round away
// from zero, judged on the shortest decimal form of the number, so 1.005 with two decimals
// gives 1.01 as it reads, not 1.00 as its binary value would. A result that rounds to zero
// carries no sign.
[[nodiscard]] QString formatNumber(const QVariant& value, int decimals = 0);

// The fraction digits of a price that is not shown as whole Toman: four, and for a non-zero price
// below 0.001 in magnitude 2 - floor(log10 |value|), its first three significant digits
// (0.0000121, 0.000807), so that a tiny price never reads as a missing one (0.0000).
[[nodiscard]] int priceDecimals(double value);

// A price as the pages and the print table show it: a whole Toman amount when `whole`, else
// with priceDecimals() fraction digits. The value is read as formatNumber() reads it.
[[nodiscard]] QString formatPrice(const QVariant& value, bool whole);

// A moment in local time as the age line and the alerts write it: "14:05" on the day of `now`,
// else with its date, "2026-12-17 14:05"; in the default formatting locale's digits.
[[nodiscard]] QString formatMoment(const QDateTime& moment, const QDateTime& now);

// The default formatting locale for an interface language: fa_IR for "fa", en_US for every
// other code. The program starts with en_US, whatever the system's locale.
void setDefaultFormattingLocale(const QString& languageCode);

// formatNumber() for QML. Bindings call it through `current`, which changes with the
// formatting locale, so that every number on screen is formatted anew when the language
// changes: Formatters.current.formatNumber(price, 4).
class Formatters : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(Formatters* current READ current NOTIFY localeChanged)

public:
    [[nodiscard]] static Formatters& instance();
    static Formatters* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    [[nodiscard]] Formatters* current() { return this; }
    Q_INVOKABLE [[nodiscard]] QString formatNumber(const QVariant& value, int decimals = 0) const;
    Q_INVOKABLE [[nodiscard]] QString formatPrice(const QVariant& value, bool whole) const;
    // A time written with a QDateTime format ("yyyy-MM-dd HH:mm"), in the digits of the default
    // formatting locale.
    Q_INVOKABLE [[nodiscard]] QString formatDateTime(const QDateTime& time,
                                                     const QString& format) const;

Q_SIGNALS:
    // The default formatting locale has changed.
    void localeChanged();

private:
    // Private, so that QML takes the one instance from create() instead of making its own.
    explicit Formatters(QObject* parent = nullptr)
        : QObject(parent) {}
};
