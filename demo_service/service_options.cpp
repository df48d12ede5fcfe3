/*
 * Declares the command line options and turns their parsed values into one ServiceOptions.
 * describe has to run before the parser parses, because read asks for the options through the same
 * name constants and relies on the defaults set there. read goes through the values in order and
 * stops at the first mistake, leaving its text in *error and returning no options. A token or seed
 * that nobody gave is drawn at random.
 */
#include "service_options.h"

#include "letter_catalogue.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace {

const QString portOption = u"port"_s;
const QString tokenOption = u"token"_s;
const QString seedOption = u"seed"_s;
const QString startTimeOption = u"start-time"_s;
const QString frozenClockOption = u"frozen-clock"_s;
const QString faultOption = u"fault"_s;
const QString quietOption = u"quiet"_s;
const QString prefLangOption = u"pref-lang"_s;
const QString prefCurrencyOption = u"pref-currency"_s;
const QString letterOption = u"letter"_s;
const QString withoutIconOption = u"without-icon"_s;

// "-" leaves the field out of the answer.
std::optional<QString> fieldOrAbsent(const QString& value) {
    if (value == u"-"_s)
        return std::nullopt;
    // An empty text is kept as a value, which differs from absent.
    return value;
}

QString randomToken() {
    // 24 bytes are six whole 32-bit words, so the range handed to generate ends exactly at the end
    // of the buffer. In hex they become 48 characters, all accepted by isUsableToken.
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(bytes.data()),
                                         reinterpret_cast<quint32*>(bytes.data() + bytes.size()));
    return QString::fromLatin1(bytes.toHex());
}

bool isUsableToken(const QString& token) {
    for (const QChar c : token) {
        // Leaves 0x21 to 0x7e. An empty token never enters this loop, so the last return has to
        // refuse it.
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f)
            return false;
    }
    return !token.isEmpty();
}

} // namespace

void ServiceOptions::describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        u"A finance service for trying and testing Zolvek: the board, rate groups, preferred "
        "language, letters and time series, with prices in Toman that move every minute. It "
        "listens on 127.0.0.1 only and prints its base address as the first line of output."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    // Port, pref-lang and pref-currency carry default values, which lets read take them without
    // asking isSet.
    parser.addOptions({
        {portOption, u"Port to listen on; 0 takes a free one (default)."_s, u"N"_s, u"0"_s},
        {tokenOption,
         u"Access token that requests must carry as \"Authorization: Bearer <token>\". "
         "Default: the environment variable ZOLVEK_DEMO_TOKEN, else a random one. Never printed."_s,
         u"T"_s},
        {seedOption, u"Seed of the price walks and of the letter draw (default: random)."_s,
         u"N"_s},
        {startTimeOption, u"Clock start, ISO 8601 (UTC unless an offset is given); default: now."_s,
         u"ISO8601"_s},
        {frozenClockOption, u"Keep the clock at its start; only the control path moves it."_s},
        {faultOption,
         u"Switch on a fault: endpoint=kind[:arg][@times], repeatable. Endpoints: board, "
         "rate-groups, pref-lang, letter, time-series, all. Kinds: a status 400-599, empty, "
         "null, malformed, shape, delay:N, close, redirect[:same], redirect:other."_s,
         u"SPEC"_s},
        {quietOption, u"Do not log requests on standard error."_s},
        {prefLangOption, u"Language that pref-lang proposes (default en; - leaves it out)."_s,
         u"CODE"_s, u"en"_s},
        {prefCurrencyOption,
         u"Currency that pref-lang proposes (default USD_IST; - leaves it out)."_s, u"SYMBOL"_s,
         u"USD_IST"_s},
        {letterOption,
         u"Always answer this letter (1-%1) instead of a random one."_s.arg(
             LetterCatalogue::letters().size()),
         u"ID"_s},
        {withoutIconOption,
         u"Leave the icon address out of this symbol's row, repeatable (every row has one by "
         "default)."_s,
         u"SYMBOL"_s},
    });
}

std::optional<ServiceOptions> ServiceOptions::read(const QCommandLineParser& parser,
                                                   const QString& envToken, QString* error) {
    ServiceOptions options;
    bool ok = false;

    const uint port = parser.value(portOption).toUInt(&ok);
    // Text that is no number clears ok, while 65536 parses and is stopped by the range test, so
    // the cast to quint16 below cannot cut off bits.
    if (!ok || port > 65535) {
        *error = u"--port takes a number from 0 to 65535"_s;
        return std::nullopt;
    }
    options.port = static_cast<quint16>(port);

    // A --token that is given wins even when it is empty, and then fails the check below. An empty
    // envToken counts as not set and leads to a random token.
    if (parser.isSet(tokenOption))
        options.token = parser.value(tokenOption);
    else if (!envToken.isEmpty())
        options.token = envToken;
    else
        options.token = randomToken();
    if (!isUsableToken(options.token)) {
        *error = u"the access token must be printable ASCII without spaces"_s;
        return std::nullopt;
    }

    if (parser.isSet(seedOption)) {
        options.seed = parser.value(seedOption).toULongLong(&ok);
        if (!ok) {
            *error = u"--seed takes a whole number"_s;
            return std::nullopt;
        }
    } else {
        options.seed = QRandomGenerator::system()->generate64();
    }

    if (parser.isSet(startTimeOption)) {
        QDateTime start = QDateTime::fromString(parser.value(startTimeOption), Qt::ISODateWithMs);
        if (!start.isValid()) {
            *error = u"--start-time takes an ISO 8601 date and time, as in 2025-07-03T14:00:00Z"_s;
            return std::nullopt;
        }
        // A text without an offset parses as local time. Setting the spec keeps the clock reading
        // and only relabels it, so 14:00 means 14:00 UTC whatever the machine's zone. A text such
        // as 14:00+02:00 skips this and toUTC converts it to 12:00.
        if (start.timeSpec() == Qt::LocalTime)
            start.setTimeSpec(Qt::UTC);
        options.startTime = start.toUTC();
    }
    options.frozenClock = parser.isSet(frozenClockOption);

    for (const QString& spec : parser.values(faultOption)) {
        // One bad spec refuses the whole command line. The text that parseSetting leaves in *error
        // is kept and prefixed with the option's name.
        auto setting = FaultSwitches::parseSetting(spec, error);
        if (!setting) {
            *error = u"--fault %1"_s.arg(*error);
            return std::nullopt;
        }
        options.faults << *setting;
    }

    options.quiet = parser.isSet(quietOption);
    options.prefLang = fieldOrAbsent(parser.value(prefLangOption));
    options.prefCurrency = fieldOrAbsent(parser.value(prefCurrencyOption));

    if (parser.isSet(letterOption)) {
        const int id = parser.value(letterOption).toInt(&ok);
        // ok is tested first because toInt gives 0 for text that is no number; find then decides
        // whether the id exists.
        if (!ok || !LetterCatalogue::find(id)) {
            *error =
                u"--letter takes a letter id from 1 to %1"_s.arg(LetterCatalogue::letters().size());
            return std::nullopt;
        }
        options.letter = id;
    }
    // Symbols are taken as typed, without checking that such a row exists.
    options.withoutIcon = parser.values(withoutIconOption);
    return options;
}
