#pragma once

#include <optional>
#include <string_view>

namespace Tessera::Ads {

// Which advertising a desktop or browser build runs with ("--ads").
enum class AdsNetworkChoice {
    House,  // our own cards: every path of advertising works for real
    None,   // nothing ever fills: the game must play without advertising
    Fail,   // advertisements load but never display
};

// "house", "none" or "fail"; none for anything else.
inline std::optional<AdsNetworkChoice> ParseAdsNetworkChoice(std::string_view text) {
    if (text == "house") {
        return AdsNetworkChoice::House;
    }
    if (text == "none") {
        return AdsNetworkChoice::None;
    }
    if (text == "fail") {
        return AdsNetworkChoice::Fail;
    }
    return std::nullopt;
}

}  // namespace Tessera::Ads
