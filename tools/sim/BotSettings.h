#pragma once

#include "game/coach/Weights.h"
#include "tools/sim/SimGame.h"

#include <optional>
#include <string>
#include <string_view>

namespace Tessera::Sim {

// A bot as the command line names it: its strategy, then settings after
// colons, `ceiling:depth=2:beam=3:samples=3:weights=FILE` (depth is the strong
// bot's too). Unknown names, keys and values are refused with a problem.
std::optional<SimOptions> ParseBotSettings(std::string_view bot, SimOptions options, std::string& problem);

// Weights as text, one "name value" a line (the names of Coach::Weights::Name);
// figures the text leaves out keep the value of `base`.
std::optional<Coach::Weights> ParseWeights(std::string_view text, Coach::Weights base, std::string& problem);
std::string WeightsText(const Coach::Weights& weights);

}  // namespace Tessera::Sim
