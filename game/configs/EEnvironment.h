#pragma once

#include <optional>
#include <string_view>

namespace Tessera::Configs {

// Which audience a build is for.
enum class EEnvironment { Development, Test, Production };

std::string_view ToString(EEnvironment environment);
// The member's name, exactly; none otherwise.
std::optional<EEnvironment> ParseEnvironment(std::string_view text);

}  // namespace Tessera::Configs
