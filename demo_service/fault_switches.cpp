/*
 * Builds fault settings from text or JSON and hands the stored faults out request by request. Both
 * parsers return a Setting without touching the map, so bad input leaves the current faults as
 * they are until set() is called. take() counts a limited fault down and drops it once used up.
 */
#include "fault_switches.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<QList<Endpoint>> endpointsNamed(const QString& name, QString* error) {
    if (name == u"all"_s)
        return QList<Endpoint>(Endpoints::all.begin(), Endpoints::all.end());
    if (const auto endpoint = Endpoints::fromName(name))
        return QList<Endpoint>{*endpoint};
    QStringList names;
    for (const Endpoint endpoint : Endpoints::all)
        names << Endpoints::name(endpoint);
    *error = u"unknown endpoint \"%1\"; use %2 or all"_s.arg(name, names.join(u", "_s));
    return std::nullopt;
}

} // namespace

std::optional<FaultSwitches::Setting> FaultSwitches::parseSetting(const QString& text,
                                                                  QString* error) {
    // Splits at the first equals sign. Spaces around it do no harm, since the name is trimmed here
    // and the fault text in Fault::parse().
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0) {
        *error = u"\"%1\": write endpoint=fault, as in board=503"_s.arg(text);
        return std::nullopt;
    }
    auto endpoints = endpointsNamed(text.left(equals).trimmed(), error);
    if (!endpoints)
        return std::nullopt;
    auto fault = Fault::parse(text.mid(equals + 1), error);
    if (!fault)
        return std::nullopt;
    return Setting{std::move(*endpoints), *fault};
}

std::optional<FaultSwitches::Setting> FaultSwitches::settingFromJson(const QJsonObject& json,
                                                                     QString* error) {
    const QJsonValue endpoint = json.value(u"endpoint"_s);
    const QJsonValue faultText = json.value(u"fault"_s);
    if (!endpoint.isString() || !faultText.isString()) {
        *error = u"the body needs the texts \"endpoint\" and \"fault\""_s;
        return std::nullopt;
    }
    auto endpoints = endpointsNamed(endpoint.toString(), error);
    if (!endpoints)
        return std::nullopt;
    auto fault = Fault::parse(faultText.toString(), error);
    if (!fault)
        return std::nullopt;

    // A count given here replaces one in the fault text: "delay:2@5" with times 3 hits three
    // requests. Absent or null keeps the count from the text.
    const QJsonValue times = json.value(u"times"_s);
    if (!times.isUndefined() && !times.isNull()) {
        // A value that is not a number becomes -1 and is refused; 2.5 is refused because it
        // differs from its whole part, 2.
        const double count = times.toDouble(-1);
        if (!times.isDouble() || count < 1 || count != static_cast<int>(count)) {
            *error = u"\"times\" must be a whole number from 1"_s;
            return std::nullopt;
        }
        fault->remaining = static_cast<int>(count);
    }
    return Setting{std::move(*endpoints), *fault};
}

// Each endpoint gets its own copy and so its own countdown: "all=503@2" fails two requests on each
// endpoint, not two in total. An earlier fault is replaced along with its count.
void FaultSwitches::set(const Setting& setting) {
    for (const Endpoint endpoint : setting.endpoints)
        m_faults[endpoint] = setting.fault;
}

void FaultSwitches::clear() {
    m_faults.clear();
}

void FaultSwitches::clear(Endpoint endpoint) {
    m_faults.erase(endpoint);
}

std::optional<Fault> FaultSwitches::take(Endpoint endpoint) {
    const auto found = m_faults.find(endpoint);
    if (found == m_faults.end())
        return std::nullopt;
    // Copied first, because the erase below destroys the entry. The copy keeps the count from
    // before this request.
    Fault fault = found->second;
    // With "@2" the first call leaves 1 and the second reaches 0 and erases the entry. A fault
    // without a count skips the decrement and stays.
    if (found->second.remaining && --*found->second.remaining <= 0)
        m_faults.erase(found);
    return fault;
}

QJsonObject FaultSwitches::toJson() const {
    QJsonObject json;
    for (const auto& [endpoint, fault] : m_faults)
        json.insert(Endpoints::name(endpoint), fault.toString());
    return json;
}
