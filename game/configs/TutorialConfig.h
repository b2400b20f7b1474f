#pragma once

#include "game/configs/TutorialStepData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Resources;
}

namespace Tessera::Configs {

// The tutorial's script, from the config asset "Configs/TutorialConfig":
//   {"_steps": [{"_stepId": 1, "_nextStepId": 2,
//                "_actionTypesBefore": [{"_actionType": 1, "_arguments": "UIGameController"}, ...],
//                "_actionTypesAfter": [...]}, ...]}
// Labels ("_stepName", "_description", "_localeKey", "_dataName",
// "_dataDescription") may be left out.
class TutorialConfig final {
public:
    static constexpr std::string_view ResourcePath = "Configs/TutorialConfig";

    explicit TutorialConfig(std::vector<TutorialStepData> steps = {});

    // The script in a JSON text, or none with what is wrong in `problem`: not
    // JSON, a step or an action of the wrong shape, or an action type that
    // names no kind. A script is taken whole or not at all, so a player never
    // meets half of one.
    static std::optional<TutorialConfig> Parse(std::string_view text, std::string& problem);
    // The shipped script. A missing or broken asset is logged in one line and
    // answers an empty script: the tutorial then ends as soon as it starts,
    // and the player gets a normal game.
    static TutorialConfig Load(const Engine::Resources& resources);

    const std::vector<TutorialStepData>& Steps() const { return _steps; }
    // The first step with this id, or null.
    const TutorialStepData* GetStepData(std::int32_t step) const;

private:
    std::vector<TutorialStepData> _steps;
};

}  // namespace Tessera::Configs
