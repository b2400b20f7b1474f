/*
 * Loads the text table into a map once, at construction, and answers lookups from that map. After
 * a failed load the map stays empty, so each lookup falls through to the id.
 */
#include "game/tutorial/TutorialTexts.h"

#include "common/json/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Tessera::Tutorial {

TutorialTexts::TutorialTexts(const Engine::Resources& resources) {
    const auto text = resources.LoadText(TablePath);
    const auto json = text ? Common::Json::Decode(*text) : std::nullopt;
    if (!json || !json->is_array()) {
        Engine::Log::Error(fmt::format("{} is not a list of texts: the tutorial shows text ids", TablePath));
        return;
    }
    for (const auto& entry : *json) {
        // An entry without a string id and a string text is skipped without a log, and the rest
        // still load. Of two entries with the same id, emplace keeps the first.
        if (entry.is_object() && entry.contains("id") && entry["id"].is_string() && entry.contains("text") && entry["text"].is_string()) {
            _texts.emplace(entry["id"].get<std::string>(), entry["text"].get<std::string>());
        }
    }
}

std::string TutorialTexts::Text(std::string_view id) const {
    const auto found = _texts.find(std::string(id));
    return found != _texts.end() ? found->second : std::string(id);
}

}  // namespace Tessera::Tutorial
