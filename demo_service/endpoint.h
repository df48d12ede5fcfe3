#pragma once

#include <QString>

#include <array>
#include <optional>

// The five finance endpoints. Fault switches are set per endpoint, under the short names below.
enum class Endpoint { Board, RateGroups, PrefLang, Letter, TimeSeries };

namespace Endpoints {

inline constexpr std::array all{Endpoint::Board, Endpoint::RateGroups, Endpoint::PrefLang,
                                Endpoint::Letter, Endpoint::TimeSeries};

// "board", "rate-groups", "pref-lang", "letter", "time-series".
[[nodiscard]] QString name(Endpoint endpoint);
// The path the endpoint answers on, e.g. "/FinanceApi/Home/currencies".
[[nodiscard]] QString path(Endpoint endpoint);
[[nodiscard]] std::optional<Endpoint> fromName(const QString& name);

} // namespace Endpoints
