#pragma once

#include <cstdint>
#include <string>

namespace Tessera::Ads {

// The kinds of advertisement; the member names are the texts analytics receives.
enum class AdsType : std::int32_t {
    banner = 0,
    rewarded = 1,
    interstitial = 2,
};

inline std::string AdsTypeName(AdsType type) {
    switch (type) {
    case AdsType::banner:
        return "banner";
    case AdsType::rewarded:
        return "rewarded";
    case AdsType::interstitial:
        return "interstitial";
    }
    return "banner";
}

}  // namespace Tessera::Ads
