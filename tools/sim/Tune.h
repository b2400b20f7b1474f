#pragma once

#include "game/coach/Weights.h"
#include "game/gameplay/PlayRules.h"
#include "tools/sim/SimGame.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace Tessera::Sim {

struct TuneOptions {
    std::uint64_t FirstSeed = 1;  // tuning seeds: keep them apart from the seeds figures are measured on
    int Games = 32;               // games per tried set of weights, the same seeds for every set
    int Rounds = 4;
    int Jobs = 1;
    double Step = 0.4;  // each weight is tried at (1 +- Step) times itself at first
};

// Coordinate search over the ceiling bot's weights: each weight in turn is
// tried a step up and a step down, every try played on the same seeds, and
// the best kept when it survives more lines on the mean; a weight that gains
// nothing has its step halved for the next round. report is told every set
// kept, with its mean lines.
Coach::Weights Tune(const GamePlay::PlayRules& world, SimOptions options, const TuneOptions& tune,
                    const std::function<void(std::string_view)>& report);

}  // namespace Tessera::Sim
