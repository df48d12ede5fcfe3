#pragma once

#include "fault_switches.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What the command line (and the environment) asks of the service.
class ServiceOptions {
public:
    quint16 port = 0;
    // Never printed or logged.
    QString token;
    quint64 seed = 0;
    std::optional<QDateTime> startTime;
    bool frozenClock = false;
    QList<FaultSwitches::Setting> faults;
    bool quiet = false;
    // Absent: the field is left out of the answer.
    std::optional<QString> prefLang;
    std::optional<QString> prefCurrency;
    std::optional<int> letter;
    // Symbols whose rows come without an icon address.
    QStringList withoutIcon;

    static void describe(QCommandLineParser& parser);
    // envToken: the value of ZOLVEK_DEMO_TOKEN. On a mistake returns nothing and sets *error.
    [[nodiscard]] static std::optional<ServiceOptions>
    read(const QCommandLineParser& parser, const QString& envToken, QString* error);
};
