#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Resource paths are relative, without extension, "/"-separated
// ("Configs/GamePlayConfig") and matched case-insensitively.
class ResourcePath final {
public:
    ResourcePath() = delete;

    // The lookup key (lower case, no leading or doubled "/"), or none for a path
    // that could leave the resource folder (absolute, "..", "\\", empty, NUL).
    static std::optional<std::string> Key(std::string_view path);
};

}  // namespace Engine
