#include "core/markets/kelly.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/base/operation_error.h"

namespace orvanta {

namespace {

// Rounding in the caller's figures (three shares of 33.333...%) must not turn
// a whole book into one that adds up to more than 1.
constexpr double kWholeBookSlack = 1e-9;

void CheckOutcomes(const std::vector<KellyOutcome>& outcomes, double fraction) {
    if (outcomes.empty()) {
        throw OperationError("There are no outcomes to stake on");
    }
    double total = 0.0;
    for (const KellyOutcome& outcome : outcomes) {
        if (!(outcome.probability > 0.0 && outcome.probability < 1.0)) {
            throw OperationError("A probability must lie between 0 and 100%");
        }
        if (!std::isfinite(outcome.odds) || !(outcome.odds > 1.0)) {
            throw OperationError("Odds must be greater than 1");
        }
        total += outcome.probability;
    }
    if (total > 1.0 + kWholeBookSlack) {
        throw OperationError("The probabilities add up to more than 100%");
    }
    if (!(fraction > 0.0 && fraction <= 1.0)) {
        throw OperationError("The Kelly fraction must lie above 0 and at most 1");
    }
}

template <typename Number>
Number AtLeastZero(const Number& value) {
    return value > Number(0) ? value : Number(0);
}

// The rule over numbers of either kind: doubles, or fractions when the inputs
// were exact. Outcomes are taken best p x O first while p x O beats the reserve
// rate R of those taken before them (what the bankroll keeps per unit of the
// probability left uncovered); the first that does not ends the set, since
// every later one has a lower p x O still.
template <typename Number>
BasicKellyFigures<Number> KellyRule(const std::vector<Number>& p, const std::vector<Number>& odds,
                                    const Number& fraction) {
    const Number one(1);
    std::vector<std::size_t> order(p.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<Number> expected;
    for (std::size_t i = 0; i < p.size(); ++i) {
        expected.push_back(p[i] * odds[i]);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return expected[a] > expected[b]; });
    Number uncovered = one;  // 1 - sum p over the outcomes taken
    Number unpaid = one;     // 1 - sum 1/O over them
    Number rate = one;
    std::vector<bool> taken(p.size(), false);
    for (std::size_t i : order) {
        if (!(expected[i] > rate)) {
            break;
        }
        const Number left = AtLeastZero(uncovered - p[i]);
        const Number owed = unpaid - one / odds[i];
        if (!(owed > Number(0))) {
            break;  // only rounding gets here: a whole book's mass is already taken
        }
        uncovered = left;
        unpaid = owed;
        rate = uncovered / unpaid;
        taken[i] = true;
    }
    BasicKellyFigures<Number> rule;
    rule.total = Number(0);
    for (std::size_t i = 0; i < p.size(); ++i) {
        rule.edge.push_back(expected[i] - one);
        const Number full = taken[i] ? AtLeastZero(p[i] - rate / odds[i]) : Number(0);
        rule.stake.push_back(fraction * full);
        rule.total = rule.total + rule.stake.back();
    }
    return rule;
}

// sum p_i ln(1 - F + f_i O_i) + (1 - sum p) ln(1 - F): the bankroll after the
// event, for each outcome and for the probability the book does not list.
double Growth(const std::vector<KellyOutcome>& outcomes, const KellyStakes& stakes) {
    double growth = 0.0;
    double unlisted = 1.0;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const KellyOutcome& o = outcomes[i];
        growth += o.probability * std::log(1.0 - stakes.total + stakes.stake[i] * o.odds);
        unlisted -= o.probability;
    }
    // With every outcome listed nothing is left to lose on, and a full stake
    // would make 0 x ln 0 a NaN.
    if (unlisted > kWholeBookSlack) {
        growth += unlisted * std::log(1.0 - stakes.total);
    }
    return growth;
}

}  // namespace

KellyStakes KellyStakesFor(const std::vector<KellyOutcome>& outcomes, double fraction,
                           std::optional<Fraction> exact_fraction) {
    CheckOutcomes(outcomes, fraction);
    KellyStakes stakes;
    bool exact = exact_fraction.has_value();
    for (const KellyOutcome& o : outcomes) {
        exact = exact && o.exact_probability && o.exact_odds;
    }
    if (exact) {
        try {
            std::vector<Fraction> p, odds;
            for (const KellyOutcome& o : outcomes) {
                p.push_back(*o.exact_probability);
                odds.push_back(*o.exact_odds);
            }
            const KellyFractions rule = KellyRule(p, odds, *exact_fraction);
            for (std::size_t i = 0; i < outcomes.size(); ++i) {
                stakes.edge.push_back(rule.edge[i].ToDouble());
                stakes.stake.push_back(rule.stake[i].ToDouble());
            }
            stakes.total = rule.total.ToDouble();
            stakes.exact = rule;
        } catch (const FractionOverflow&) {
            stakes = KellyStakes();
        }
    }
    if (!stakes.exact) {
        std::vector<double> p, odds;
        for (const KellyOutcome& o : outcomes) {
            p.push_back(o.probability);
            odds.push_back(o.odds);
        }
        const BasicKellyFigures<double> rule = KellyRule(p, odds, fraction);
        stakes.edge = rule.edge;
        stakes.stake = rule.stake;
        stakes.total = rule.total;
    }
    stakes.growth = Growth(outcomes, stakes);
    return stakes;
}

}  // namespace orvanta
