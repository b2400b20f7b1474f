#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Resources;
}

namespace Tessera::Ads {

// The house advertisements of desktop and browser builds, asset
// "Configs/AdsConfig": how often they fill, how long they run, and what they
// say, as text ids. Texts with "{0}" show the whole seconds left there.
class HouseAdsConfig final {
public:
    static constexpr std::string_view ResourcePath = "Configs/AdsConfig";

    struct Card {
        std::string Title;
        std::string Text;
    };

    // A missing or broken field is reported and replaced by the value in brackets.
    static HouseAdsConfig Load(const Engine::Resources& resources);

    // Share of loads that fill, 0..1 [1].
    float FillRate() const { return _fillRate; }
    // Seconds before an interstitial offers its close button [3].
    float InterstitialCloseSeconds() const { return _interstitialCloseSeconds; }
    // Seconds a rewarded video runs before the reward is earned [5].
    float RewardedSeconds() const { return _rewardedSeconds; }
    // The banner strip's height in canvas units at the design resolution [100].
    float BannerHeight() const { return _bannerHeight; }
    // The interstitial cards, shown in turn; never empty.
    const std::vector<Card>& InterstitialCards() const { return _interstitialCards; }
    const Card& RewardedCard() const { return _rewardedCard; }
    const std::string& InterstitialCountdown() const { return _interstitialCountdown; }
    const std::string& RewardedCountdown() const { return _rewardedCountdown; }
    const std::string& RewardedEarned() const { return _rewardedEarned; }
    const std::string& CloseCaption() const { return _closeCaption; }
    // The small print on every card and the banner: what this advertising is.
    const std::string& HouseNote() const { return _houseNote; }
    const std::string& BannerText() const { return _bannerText; }

private:
    float _fillRate = 1.0F;
    float _interstitialCloseSeconds = 3.0F;
    float _rewardedSeconds = 5.0F;
    float _bannerHeight = 80.0F;
    std::vector<Card> _interstitialCards{{"ad_tip_stack_title", "ad_tip_stack_text"}};
    Card _rewardedCard{"ad_rewarded_title", "ad_rewarded_text"};
    std::string _interstitialCountdown = "ad_close_countdown";
    std::string _rewardedCountdown = "ad_reward_countdown";
    std::string _rewardedEarned = "ad_reward_earned";
    std::string _closeCaption = "ad_close";
    std::string _houseNote = "ad_house_note";
    std::string _bannerText = "ad_banner";
};

}  // namespace Tessera::Ads
