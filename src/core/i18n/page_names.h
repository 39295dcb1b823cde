#pragma once

// The names of the main window's pages, as its tabs show them and as
// orvanta-calc heads their tables with.

#include "core/i18n/catalogue.h"

namespace orvanta::page_names {

inline constexpr CatalogueText kParlay{"FrmMain", "PARLAY_BETTING", "PARLAY_BETTING"};
inline constexpr CatalogueText kArbitrage{"FrmMain", "ARBITRAGE", "ARBITRAGE"};
inline constexpr CatalogueText kProbability{"FrmMain", "PROBABILITY", "PROBABILITY"};
inline constexpr CatalogueText kOdds{"FrmMain", "ODDS", "ODDS"};
inline constexpr CatalogueText kBetSlip{"FrmMain", "BET_SLIP", "BET SLIP"};

}  // namespace orvanta::page_names
