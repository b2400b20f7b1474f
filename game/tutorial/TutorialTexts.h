#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {
class Resources;
}

namespace Tessera::Tutorial {

// Where the tutorial's words come from: a text id ("tutorial_merge") to the
// words shown, from the table "Localization/text_EN" (a JSON array of
// {"id": ..., "text": ...}). Every text of the overlay goes through Text, so
// a translated table takes its place here alone.
class TutorialTexts final {
public:
    static constexpr std::string_view TablePath = "Localization/text_EN";

    TutorialTexts() = default;
    // A missing or broken table is logged once; every text then shows its id.
    explicit TutorialTexts(const Engine::Resources& resources);

    // The words for the id; the id itself when the table has none, so a
    // missing entry is seen rather than a blank.
    std::string Text(std::string_view id) const;

private:
    std::unordered_map<std::string, std::string> _texts;
};

}  // namespace Tessera::Tutorial
