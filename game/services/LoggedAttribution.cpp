/*
 * Joins an event's name and its values into one log line.
 */
#include "game/services/LoggedAttribution.h"

#include "engine/core/Log.h"

namespace Tessera::Analytics {

void LoggedAttribution::SendInAppEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    std::string text = "Attribution (no SDK in this build): " + name;
    // A map runs in key order, so b=2 and a=1 come out as "a=1 b=2".
    for (const auto& [key, value] : values) {
        text += " " + key + "=" + value;
    }
    Engine::Log::Info(text);
}

}  // namespace Tessera::Analytics
