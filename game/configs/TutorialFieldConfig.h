#pragma once

#include "game/configs/FieldData.h"

#include <string_view>
#include <vector>

namespace Engine {
class Resources;
}

namespace Tessera::Configs {

// The prepared board of the tutorial, from the config asset
// "Configs/TutorialFieldConfig": {"_fields": [{"Index": 66, "Value": 3}, ...]}.
// Cells without an entry stay empty.
class TutorialFieldConfig final {
public:
    static constexpr std::string_view ResourcePath = "Configs/TutorialFieldConfig";

    explicit TutorialFieldConfig(std::vector<FieldData> fields);

    // Entries with a missing or wrong member are reported and left out; a
    // board left without entries (or no asset) is reported and replaced by
    // DefaultFields(), so the tutorial always has something to teach on.
    static TutorialFieldConfig Load(const Engine::Resources& resources);
    // The board the game falls back to; the shipped asset holds the same cells.
    static std::vector<FieldData> DefaultFields();

    const std::vector<FieldData>& Fields() const { return _fields; }
    // The Value of the first entry for this cell, 0 (empty) when there is none.
    int GetValue(int index) const;

private:
    std::vector<FieldData> _fields;
};

}  // namespace Tessera::Configs
