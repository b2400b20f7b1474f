/*
 * Decodes the argument text once in the constructor and answers each lookup from the kept object,
 * so the models can read members without handling errors. The simple readers give the parse helper
 * a default and repeat it in value_or, which covers an empty result too.
 */
#include "game/tutorial/TutorialModelFields.h"

#include "common/json/ParseUtils.h"

namespace Tessera::Tutorial {

TutorialModelFields::TutorialModelFields(std::string_view text) {
    auto json = Common::Json::Decode(text);
    // The text [1, 2] decodes but is not an object, so it is replaced by an empty object, just
    // like text that fails to decode.
    _object = json && json->is_object() ? std::move(*json) : Common::JsonValue::object();
}

int TutorialModelFields::Int(std::string_view key) const {
    return Common::ParseUtils::TryParse<int>(key, _object, 0).value_or(0);
}

float TutorialModelFields::Float(std::string_view key) const {
    return Common::ParseUtils::TryParse<float>(key, _object, 0.0F).value_or(0.0F);
}

bool TutorialModelFields::Bool(std::string_view key) const {
    return Common::ParseUtils::TryParse<bool>(key, _object, false).value_or(false);
}

std::string TutorialModelFields::Text(std::string_view key) const {
    return Common::ParseUtils::TryParse<std::string>(key, _object, {}).value_or(std::string());
}

std::vector<int> TutorialModelFields::Ints(std::string_view key) const {
    return Common::ParseUtils::TryParseList<int>(key, _object, {}).value_or(std::vector<int>());
}

Engine::Vector2 TutorialModelFields::Point(std::string_view key) const {
    const auto found = _object.find(key);
    // A member that is no object gives the default point, while coordinates fall back one by one:
    // {"x": 5} gives (5, 0).
    if (found == _object.end() || !found->is_object()) {
        return {};
    }
    const auto x = Common::ParseUtils::TryParse<float>("x", *found, 0.0F).value_or(0.0F);
    const auto y = Common::ParseUtils::TryParse<float>("y", *found, 0.0F).value_or(0.0F);
    return {x, y};
}

}  // namespace Tessera::Tutorial
