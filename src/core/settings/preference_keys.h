#pragma once

// The keys of the preferences store ("$XDG_CONFIG_HOME/Zolvek/Zolvek.conf"), in one place for
// the controllers that write them and the --print mode that only reads them.
namespace PreferenceKeys {
inline constexpr auto firstUse = "first_use";
inline constexpr auto appLocale = "app_locale";
// The display currency by name ("dollar"), and by its rate group's symbol ("USD_IST").
inline constexpr auto savedCurrencyDropDownType = "saved_currency_drop_down_type";
inline constexpr auto savedCurrencyType = "saved_currency_type";
// The symbols of the rows chosen for the board.
inline constexpr auto savedCurrencies = "saved_currencies";
// The symbols of the rows pinned for the compact board (and the tray's tooltip); absent while
// none are chosen.
inline constexpr auto pinnedCurrencies = "pinned_currencies";
// Where the compact board stood and how large it was, as a rectangle in screen coordinates.
inline constexpr auto compactBoardGeometry = "compact_board_geometry";
// Every price alert paused at once from the tray, beside each rule's own pause.
inline constexpr auto alertsPaused = "alerts_paused";
} // namespace PreferenceKeys
