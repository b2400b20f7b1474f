#pragma once

#include "common/json/Json.h"
#include "engine/core/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tessera::Tutorial {

// The members of a tutorial model's argument text, read by name. A text that
// is not a JSON object reads as one without members; a member that is
// missing or of the wrong kind reads as its default (0, false, the zero
// point, an empty text or list).
class TutorialModelFields final {
public:
    explicit TutorialModelFields(std::string_view text);

    int Int(std::string_view key) const;
    float Float(std::string_view key) const;
    bool Bool(std::string_view key) const;
    std::string Text(std::string_view key) const;
    std::vector<int> Ints(std::string_view key) const;
    // A member {"x": ..., "y": ...}.
    Engine::Vector2 Point(std::string_view key) const;

private:
    Common::JsonValue _object;
};

}  // namespace Tessera::Tutorial
