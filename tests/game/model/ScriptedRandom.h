/*
 * Stands in for the engine's random generator with a fixed list of answers. A wrong draw is
 * reported as a non-fatal test failure and still gets an answer, so the code under test runs on to
 * its end. A test compares Draws afterwards and asks IsExhausted whether the script was used up.
 */
#pragma once

#include "engine/core/IRandom.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace Tessera::Tests {

// Answers each draw with the next scripted value and records the range asked
// for, so a test pins the order and the ranges of the draws.
class ScriptedRandom final : public Engine::IRandom {
public:
    struct Draw {
        int Min;
        int MaxExclusive;
        bool operator==(const Draw&) const = default;
    };

    explicit ScriptedRandom(std::vector<int> answers) : _answers(std::move(answers)) {}

    void Seed(std::uint64_t /*seed*/) override { ADD_FAILURE() << "generators never seed the shared random generator"; }

    int Random(int min, int maxExclusive) override {
        // Logged before the script is checked, so an unscripted draw also appears in Draws and the
        // number in the failure message counts from 1.
        Draws.push_back({min, maxExclusive});
        if (_next >= _answers.size()) {
            ADD_FAILURE() << "unscripted draw " << Draws.size() << " in [" << min << ", " << maxExclusive << ")";
            return min;
        }
        const int answer = _answers[_next++];
        // An empty or reversed range accepts only min: (3, 3) must be answered with 3, while (0,
        // 4) takes 0 to 3.
        const bool isInRange = maxExclusive <= min ? answer == min : answer >= min && answer < maxExclusive;
        EXPECT_TRUE(isInRange) << "draw " << Draws.size() << ": " << answer << " is not in [" << min << ", " << maxExclusive << ")";
        return answer;
    }

    // False means fewer draws than scripted. Extra draws don't advance _next, so they leave this
    // true and fail in Random instead.
    bool IsExhausted() const { return _next == _answers.size(); }

    std::vector<Draw> Draws;

private:
    std::vector<int> _answers;
    std::size_t _next = 0;
};

inline std::ostream& operator<<(std::ostream& out, const ScriptedRandom::Draw& draw) {
    return out << "[" << draw.Min << ", " << draw.MaxExclusive << ")";
}

}  // namespace Tessera::Tests
