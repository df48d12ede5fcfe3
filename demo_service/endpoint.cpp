/*
 * Maps each endpoint to its short name and its URL path, and finds an endpoint by its short name.
 * The reverse lookup compares against the result of the forward one, so the names are spelled in
 * one switch only.
 */
#include "endpoint.h"

using namespace Qt::StringLiterals;

namespace Endpoints {

QString name(Endpoint endpoint) {
    switch (endpoint) {
    case Endpoint::Board:
        return u"board"_s;
    case Endpoint::RateGroups:
        return u"rate-groups"_s;
    case Endpoint::PrefLang:
        return u"pref-lang"_s;
    case Endpoint::Letter:
        return u"letter"_s;
    case Endpoint::TimeSeries:
        return u"time-series"_s;
    }
    // Undefined behaviour if reached, so a new enumerator needs a case in both switches.
    Q_UNREACHABLE();
    return {};
}

QString path(Endpoint endpoint) {
    switch (endpoint) {
    case Endpoint::Board:
        return u"/FinanceApi/Home/currencies"_s;
    case Endpoint::RateGroups:
        return u"/FinanceApi/Home/currencies/fv3"_s;
    case Endpoint::PrefLang:
        return u"/FinanceApi/pref-lang"_s;
    case Endpoint::Letter:
        return u"/LetterSystem/random"_s;
    case Endpoint::TimeSeries:
        return u"/FinanceApi/time-series"_s;
    }
    Q_UNREACHABLE();
    return {};
}

// The match is exact: "board" gives Board, while "Board" gives nothing.
std::optional<Endpoint> fromName(const QString& name) {
    for (const Endpoint endpoint : all) {
        if (Endpoints::name(endpoint) == name)
            return endpoint;
    }
    return std::nullopt;
}

} // namespace Endpoints
