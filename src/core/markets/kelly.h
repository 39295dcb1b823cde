#pragma once

// Stakes by the Kelly criterion for outcomes of one event, which exclude each
// other: the closed-form rule (sort by p x O, take outcomes while p x O exceeds
// the reserve rate R = (1 - sum p) / (1 - sum 1/O) over those taken, stake
// p - R / O on each), scaled by a fraction (1 = full Kelly).

#include <optional>
#include <vector>

#include "core/numeric/fraction.h"

namespace orvanta {

struct KellyOutcome {
    KellyOutcome() = default;
    KellyOutcome(double p, double o) : probability(p), odds(o) {}

    double probability = 0.0;  // as a fraction, 0 < p < 1
    double odds = 0.0;         // decimal odds offered, > 1
    // The same two exactly, when they were typed as exact figures.
    std::optional<Fraction> exact_probability;
    std::optional<Fraction> exact_odds;
};

// Edges, shares and their sum, in numbers of either kind.
template <typename Number>
struct BasicKellyFigures {
    std::vector<Number> edge;
    std::vector<Number> stake;
    Number total{};
};
using KellyFractions = BasicKellyFigures<Fraction>;

struct KellyStakes {
    std::vector<double> edge;   // p x O - 1 for each outcome, as a fraction
    std::vector<double> stake;  // share of the bankroll for each outcome (0 when none)
    double total = 0.0;         // the shares added up
    double growth = 0.0;        // expected log growth of the bankroll per bet
    // The same figures as fractions, when every outcome and the Kelly fraction
    // were exact and nothing outgrew 64 bits; the doubles are then these rounded.
    std::optional<KellyFractions> exact;
};

// Throws OperationError with a clear English message on an empty set, a
// probability outside (0, 1), probabilities adding up to more than 1, odds of
// 1 or less, or a fraction outside (0, 1].
KellyStakes KellyStakesFor(const std::vector<KellyOutcome>& outcomes, double fraction,
                           std::optional<Fraction> exact_fraction = std::nullopt);

}  // namespace orvanta
