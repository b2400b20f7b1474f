#pragma once

#include "game/configs/ActionType.h"

#include <string>

namespace Tessera::Configs {

// One action of a tutorial step as the script stores it. The two labels are
// for whoever edits the script; the arguments are a JSON object's text for
// most kinds and a window's class name for the window waits.
struct ActionData {
    std::string DataName;
    std::string DataDescription;
    ActionType Type = ActionType::Undefined;
    std::string Arguments;
};

}  // namespace Tessera::Configs
