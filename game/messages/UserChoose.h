#pragma once

#include <cstdint>

namespace Tessera::Messages {

// The player's answer to the continue-after-a-video offer of a lost game.
enum class UserChoose : std::int32_t {
    Undefined = 0,
    SkipAds = 1,
    ViewAds = 2,
};

}  // namespace Tessera::Messages
