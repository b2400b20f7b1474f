#pragma once

#include "game/configs/ActionData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tessera::Configs {

// One step of the tutorial: the actions run before and after its middle
// point, and the step that follows (an id with no step ends the tutorial).
// Name, description and locale key are labels for whoever edits the script.
struct TutorialStepData {
    std::string StepName;
    std::string Description;
    std::int32_t StepId = 0;
    std::int32_t NextStepId = 0;
    std::string LocaleKey;
    std::vector<ActionData> ActionTypesBefore;
    std::vector<ActionData> ActionTypesAfter;
};

}  // namespace Tessera::Configs
