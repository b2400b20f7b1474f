/*
 * Tunes the ceiling bot's weights by hill climbing, one weight at a time. Each candidate plays the
 * same seeds through PlayGames and is scored by the mean number of lines it survives, so
 * candidates differ by their weights and not by their games. A candidate is kept only if it beats
 * the best so far, and progress goes out through report.
 */
#include "tools/sim/Tune.h"

#include "tools/sim/BotSettings.h"
#include "tools/sim/Farm.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace Tessera::Sim {

Coach::Weights Tune(const GamePlay::PlayRules& world, SimOptions options, const TuneOptions& tune,
                    const std::function<void(std::string_view)>& report) {
    options.Bot = Strategy::Ceiling;
    // Overwrites the weights in this function's own copy of the options. Games must be above 0, as
    // it is the divisor.
    const auto lines = [&](const Coach::Weights& weights) {
        options.Search.Weighting = weights;
        double sum = 0.0;
        for (const auto& result : PlayGames(world, options, tune.FirstSeed, tune.Games, tune.Jobs)) {
            sum += result.Turns;
        }
        return sum / tune.Games;
    };
    Coach::Weights best = options.Search.Weighting;
    double bestLines = lines(best);
    report(fmt::format("start: {:.2f} lines\n{}", bestLines, WeightsText(best)));
    std::array<double, Coach::Weights::Count> steps;
    steps.fill(tune.Step);
    for (int round = 0; round < tune.Rounds; ++round) {
        for (std::size_t figure = 0; figure < Coach::Weights::Count; ++figure) {
            bool isBetter = false;
            // Up is tried first, and down only if up did not help. A weight of 2 with a step of
            // 0.5 is tried at 3, then at 1.
            for (const double sign : {1.0, -1.0}) {
                Coach::Weights tried = best;
                double& weight = tried.Of[figure];
                // A weight at 0 is tried at a small value of either sign.
                weight = weight == 0.0 ? sign * steps[figure] : weight * (1.0 + sign * steps[figure]);
                const double triedLines = lines(tried);
                if (triedLines > bestLines) {
                    best = tried;
                    bestLines = triedLines;
                    isBetter = true;
                    report(fmt::format("round {}, {} to {:.4g}: {:.2f} lines", round + 1,
                                       Coach::Weights::Name(static_cast<Coach::Weights::Figure>(figure)), weight, bestLines));
                    break;
                }
            }
            if (!isBetter) {
                // Neither direction helped, so the next round searches closer to the current
                // value; the step never grows back.
                steps[figure] /= 2.0;
            }
        }
    }
    report(fmt::format("tuned: {:.2f} lines\n{}", bestLines, WeightsText(best)));
    return best;
}

}  // namespace Tessera::Sim
