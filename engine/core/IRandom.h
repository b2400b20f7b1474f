#pragma once

#include <cstdint>

namespace Engine {

// The one source of randomness game rules may use, so every game can be replayed.
class IRandom {
public:
    virtual ~IRandom() = default;

    virtual void Seed(std::uint64_t seed) = 0;
    // Uniform in [min, maxExclusive) when min < maxExclusive; min otherwise.
    virtual int Random(int min, int maxExclusive) = 0;
};

}  // namespace Engine
