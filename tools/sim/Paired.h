#pragma once

#include <cstdint>
#include <vector>

namespace Tessera::Sim {

// Two players' figures on the same seeds, game by game, and how sure their
// difference is: percentile intervals of a bootstrap over the seeds (each
// resample keeps the pairs together).
struct Paired {
    struct Interval {
        double Value = 0.0;
        double Low = 0.0;
        double High = 0.0;
        bool ExcludesZero() const { return Low > 0.0 || High < 0.0; }
    };

    int Games = 0;
    Interval MeanDifference;    // mean of b - a
    Interval MedianDifference;  // median of b less median of a
    Interval MedianRatio;       // median of b over median of a

    // a and b the same length, game i of each on the same seed; level the
    // intervals' confidence (0.95 for 95 %). Deterministic for a seed.
    static Paired Compare(const std::vector<double>& a, const std::vector<double>& b, double level, int resamples = 2000,
                          std::uint64_t seed = 1);
};

}  // namespace Tessera::Sim
