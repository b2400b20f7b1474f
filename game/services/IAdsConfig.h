#pragma once

#include <string>

namespace Tessera::Ads {

// The advertising SDK's settings of one platform (build settings, read-only).
class IAdsConfig {
public:
    virtual ~IAdsConfig() = default;

    // 86 characters: letters, digits, '-' and '_'.
    virtual const std::string& SdkKey() const = 0;
    // Each 16 lower-case hexadecimal digits.
    virtual const std::string& InterstitialAdUnitId() const = 0;
    virtual const std::string& RewardedAdUnitId() const = 0;
    virtual const std::string& BannerAdUnitId() const = 0;
};

}  // namespace Tessera::Ads
