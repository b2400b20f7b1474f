#pragma once

#include "engine/core/IRandom.h"

#include <random>

namespace Engine {

// mt19937_64 with our own unbiased range reduction: the standard
// distributions differ between standard libraries, and a recorded game must
// replay identically on every platform.
class RandomGenerator final : public IRandom {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _engine(seed) {}

    void Seed(std::uint64_t seed) override { _engine.seed(seed); }
    int Random(int min, int maxExclusive) override;

private:
    std::mt19937_64 _engine;
};

}  // namespace Engine
