#pragma once

#include <cstdint>

namespace Tessera::GamePlay {

// Why the game in progress stands still. Each reason is held by one cause
// and released only by that cause's end.
enum class PauseReason : std::uint8_t {
    PauseWindow = 0,    // the pause window is open
    RateUs = 1,         // the rate-us question is open
    Background = 2,     // the window is unfocused, minimised or hidden (the page, in a browser)
    FullScreenAd = 3,   // an interstitial or a rewarded video covers the board
    MessageWindow = 4,  // a message (that progress cannot be saved, say) is being read
};

}  // namespace Tessera::GamePlay
