/*
 * Translates build environments to and from their spelled names through one shared table, so the
 * two directions cannot drift apart.
 */
#include "game/configs/EEnvironment.h"

#include <array>
#include <utility>

namespace Tessera::Configs {

namespace {

constexpr std::array<std::pair<EEnvironment, std::string_view>, 3> EnvironmentNames{{
    {EEnvironment::Development, "Development"},
    {EEnvironment::Test, "Test"},
    {EEnvironment::Production, "Production"},
}};

}  // namespace

std::string_view ToString(EEnvironment environment) {
    for (const auto& [member, name] : EnvironmentNames) {
        if (member == environment) {
            return name;
        }
    }
    // Reached for a value outside the table, such as a cast integer, which then reads as
    // Development.
    return "Development";
}

std::optional<EEnvironment> ParseEnvironment(std::string_view text) {
    for (const auto& [member, name] : EnvironmentNames) {
        if (name == text) {
            return member;
        }
    }
    return std::nullopt;
}

}  // namespace Tessera::Configs
