/*
 * Reads the advertising strings of one settings asset and keeps those whose form is right. Load
 * opens the asset and passes each field through ReadChecked with the predicate for its kind,
 * IsSdkKey or IsAdUnitId. A text that fails is reported and replaced by an empty string, so one
 * bad field leaves the others usable.
 */
#include "game/services/AdsConfig.h"

#include "common/inventory/ConfigAsset.h"

#include <algorithm>
#include <utility>

namespace Tessera::Ads {

namespace {

std::string ReadChecked(const Common::ConfigFields& fields, std::string_view field, bool (*isValid)(std::string_view),
                        std::string_view form) {
    std::string text = fields.String(field, {});
    // An empty text skips the check and is returned as it is; the message below is for a text that
    // is present but malformed.
    if (!text.empty() && !isValid(text)) {
        fields.Report(field, std::string("is not ") + std::string(form) + "; advertising of this kind stays off");
        return {};
    }
    return text;
}

}  // namespace

AdsConfig::AdsConfig(std::string sdkKey, std::string interstitialAdUnitId, std::string rewardedAdUnitId, std::string bannerAdUnitId)
    : _sdkKey(std::move(sdkKey)),
      _interstitialAdUnitId(std::move(interstitialAdUnitId)),
      _rewardedAdUnitId(std::move(rewardedAdUnitId)),
      _bannerAdUnitId(std::move(bannerAdUnitId)) {}

AdsConfig AdsConfig::Load(const Engine::Resources& resources, std::string_view path) {
    const auto asset = Common::ConfigAsset::Load(resources, path);
    const auto fields = asset.Fields();
    constexpr std::string_view UnitForm = "16 lower-case hexadecimal digits";
    return AdsConfig(ReadChecked(fields, "SdkKey", IsSdkKey, "86 letters, digits, '-' or '_'"),
                     ReadChecked(fields, "InterstitialAdUnitId", IsAdUnitId, UnitForm),
                     ReadChecked(fields, "RewardedAdUnitId", IsAdUnitId, UnitForm),
                     ReadChecked(fields, "BannerAdUnitId", IsAdUnitId, UnitForm));
}

// all_of is true for an empty range, so it is the length test that turns an empty key away.
bool AdsConfig::IsSdkKey(std::string_view text) {
    return text.size() == 86 && std::all_of(text.begin(), text.end(), [](char letter) {
               return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
                      letter == '-' || letter == '_';
           });
}

// Sixteen characters of 0-9 and a-f pass; the same text with one 'A' in it does not.
bool AdsConfig::IsAdUnitId(std::string_view text) {
    return text.size() == 16 && std::all_of(text.begin(), text.end(), [](char letter) {
               return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f');
           });
}

}  // namespace Tessera::Ads
