/*
 * Reads a bot's description and its weights from text, and writes weights back as text.
 * ParseBotSettings takes the strategy first, then applies the settings from left to right to its
 * own copy of the options, so a later one overrides an earlier one and a failure leaves the
 * caller's options as they were. A weights setting goes through ParseWeights, which works on a
 * copy in the same way. On failure the result is empty and the reason is in problem.
 */
#include "tools/sim/BotSettings.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace Tessera::Sim {

namespace {

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "3x", an empty value or one too large for an int gives
    // none.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<SimOptions> ParseBotSettings(std::string_view bot, SimOptions options, std::string& problem) {
    const std::size_t colon = bot.find(':');
    const std::string_view name = bot.substr(0, colon);
    const auto strategy = ParseStrategy(name);
    if (!strategy) {
        problem = fmt::format("no bot is called '{}'", name);
        return std::nullopt;
    }
    options.Bot = *strategy;
    std::string_view rest = colon == std::string_view::npos ? std::string_view{} : bot.substr(colon + 1);
    // A colon at the very end is accepted, since nothing is left to read, but an empty setting
    // between two colons is refused for want of an equals sign.
    while (!rest.empty()) {
        const std::size_t next = rest.find(':');
        const std::string_view setting = rest.substr(0, next);
        rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
        const std::size_t equals = setting.find('=');
        if (equals == std::string_view::npos) {
            problem = fmt::format("'{}' is no key=value setting", setting);
            return std::nullopt;
        }
        const std::string_view key = setting.substr(0, equals);
        const std::string_view value = setting.substr(equals + 1);
        if (key == "weights") {
            std::ifstream file{std::string(value)};
            std::stringstream text;
            text << file.rdbuf();
            // Tests the file, not the text stream: an empty file sets the failure flag only on the
            // text stream, and then simply changes no weight.
            if (!file) {
                problem = fmt::format("cannot read the weights file '{}'", value);
                return std::nullopt;
            }
            // Starts from the weights gathered so far, so a second file changes only the figures
            // it names.
            const auto weights = ParseWeights(text.str(), options.Search.Weighting, problem);
            if (!weights) {
                return std::nullopt;
            }
            options.Search.Weighting = *weights;
            continue;
        }
        const auto number = ParseInt(value);
        if (key == "depth" && number && *number >= 1 && *number <= 3) {
            // The strong bot's depth stops at 2 while the coach's search takes the full number:
            // depth=3 sets 2 and 3.
            options.SearchDepth = std::min(*number, 2);
            options.Search.Depth = *number;
        } else if (key == "beam" && number && *number >= 1) {
            options.Search.Beam = static_cast<std::size_t>(*number);
        } else if (key == "samples" && number && *number >= 1) {
            options.Search.LineSamples = *number;
        } else {
            problem = fmt::format("'{}' is no setting of a bot (depth 1-3, beam, samples, weights)", setting);
            return std::nullopt;
        }
    }
    return options;
}

std::optional<Coach::Weights> ParseWeights(std::string_view text, Coach::Weights base, std::string& problem) {
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string name;
        double value = 0.0;
        // Blank lines and lines whose first word starts with # are skipped.
        if (!(words >> name) || name.front() == '#') {
            continue;
        }
        bool isKnown = false;
        for (std::size_t figure = 0; figure < Coach::Weights::Count; ++figure) {
            if (Coach::Weights::Name(static_cast<Coach::Weights::Figure>(figure)) == name) {
                if (!(words >> value)) {
                    problem = fmt::format("the weight '{}' has no number", name);
                    return std::nullopt;
                }
                // A name given twice keeps its last value.
                base.Of[figure] = value;
                isKnown = true;
            }
        }
        if (!isKnown) {
            problem = fmt::format("no weight is called '{}'", name);
            return std::nullopt;
        }
    }
    return base;
}

std::string WeightsText(const Coach::Weights& weights) {
    std::string text;
    for (std::size_t figure = 0; figure < Coach::Weights::Count; ++figure) {
        // Six significant digits are kept, so 0.12345678 is written as 0.123457 and may not read
        // back exactly.
        text += fmt::format("{} {:.6g}\n", Coach::Weights::Name(static_cast<Coach::Weights::Figure>(figure)), weights.Of[figure]);
    }
    return text;
}

}  // namespace Tessera::Sim
