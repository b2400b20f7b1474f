/*
 * Builds an event's log text from its parameters: strings go in without quotes, other values as
 * encoded JSON.
 */
#include "game/services/BaseAnalyticsEvent.h"

namespace Tessera::Analytics {

std::string BaseAnalyticsEvent::GetDebugMessage() const {
    std::string text = _eventName + " - ";
    for (const auto& [key, value] : _data.items()) {
        text += key + ":" + (value.is_string() ? value.get<std::string>() : Common::Json::Encode(value)) + " , ";
    }
    return text;
}

}  // namespace Tessera::Analytics
