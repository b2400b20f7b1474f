#pragma once

#include <string_view>

namespace Tessera::Audio {

// The mixer groups; each member's name is the group's name in the mixer asset.
enum class NamesMixerGroup { Master = 0, FX = 1, AMBIENCE = 2, MUSIC = 3 };

constexpr std::string_view Name(NamesMixerGroup group) {
    switch (group) {
    case NamesMixerGroup::Master:
        return "Master";
    case NamesMixerGroup::FX:
        return "FX";
    case NamesMixerGroup::AMBIENCE:
        return "AMBIENCE";
    case NamesMixerGroup::MUSIC:
        return "MUSIC";
    }
    return "Master";
}

}  // namespace Tessera::Audio
