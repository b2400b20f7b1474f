/*
 * Compares two players over the same games by bootstrap. Compare draws games with replacement,
 * works out the mean difference, median difference and median ratio of each resample, and hands
 * the collected draws to Percentiles. The reported values come from the full data; the draws only
 * supply the interval ends.
 */
#include "tools/sim/Paired.h"

#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>

namespace Tessera::Sim {

namespace {

// Takes a copy because nth_element reorders it. For an even count the lower middle value is the
// largest one left of the middle: 4, 1, 3, 2 gives an upper of 3 and a lower of 2, so 2.5. The
// input must not be empty.
double Median(std::vector<double> values) {
    const std::size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
    const double upper = values[middle];
    if (values.size() % 2 == 1) {
        return upper;
    }
    return (upper + *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle))) / 2.0;
}

double Mean(const std::vector<double>& values) {
    double sum = 0.0;
    for (const double value : values) {
        sum += value;
    }
    return sum / static_cast<double>(values.size());
}

double Ratio(double b, double a) {
    // A zero base gives infinity, even for 0 over 0, so no NaN from that division reaches the sort
    // in Percentiles.
    return a != 0.0 ? b / a : std::numeric_limits<double>::infinity();
}

Paired::Interval Percentiles(double value, std::vector<double> draws, double level) {
    std::sort(draws.begin(), draws.end());
    const auto at = [&draws](double fraction) {
        // Adding 0.5 rounds to the nearest rank: with 2000 draws at level 0.95 the ends are draws
        // 50 and 1949, counted from 0.
        const auto index = static_cast<std::size_t>(fraction * static_cast<double>(draws.size() - 1) + 0.5);
        return draws[std::min(index, draws.size() - 1)];
    };
    const double tail = (1.0 - level) / 2.0;
    return {value, at(tail), at(1.0 - tail)};
}

}  // namespace

Paired Paired::Compare(const std::vector<double>& a, const std::vector<double>& b, double level, int resamples, std::uint64_t seed) {
    if (a.size() != b.size() || a.empty() || resamples < 2) {
        throw std::invalid_argument("a paired comparison needs the same games, at least one, of both players");
    }
    const std::size_t games = a.size();
    std::vector<double> differences(games);
    for (std::size_t i = 0; i < games; ++i) {
        differences[i] = b[i] - a[i];
    }
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<std::size_t> pick(0, games - 1);
    std::vector<double> means, medians, ratios;
    std::vector<double> sampleA(games), sampleB(games), sampleDifference(games);
    for (int draw = 0; draw < resamples; ++draw) {
        for (std::size_t i = 0; i < games; ++i) {
            // One index serves both players, which keeps each pair together.
            const std::size_t game = pick(random);
            sampleA[i] = a[game];
            sampleB[i] = b[game];
            sampleDifference[i] = differences[game];
        }
        const double medianA = Median(sampleA);
        const double medianB = Median(sampleB);
        means.push_back(Mean(sampleDifference));
        medians.push_back(medianB - medianA);
        ratios.push_back(Ratio(medianB, medianA));
    }
    Paired paired;
    paired.Games = static_cast<int>(games);
    paired.MeanDifference = Percentiles(Mean(differences), std::move(means), level);
    // This is the difference of the two medians, which can differ from the median of the
    // differences.
    paired.MedianDifference = Percentiles(Median(b) - Median(a), std::move(medians), level);
    paired.MedianRatio = Percentiles(Ratio(Median(b), Median(a)), std::move(ratios), level);
    return paired;
}

}  // namespace Tessera::Sim
