/*
 * Plays the part of an advertising network with the game's own cards. A load only decides whether
 * it fills and sets a ready flag; a successful show uses that flag up, puts a card in the Modal
 * layer and reports it displayed. The card's events are translated into notifications until
 * Dismiss removes it and reports it hidden. Notifications are raised inside the call that causes
 * them, so a listener may call back before that call returns; loads, shows and Dismiss therefore
 * change their state before raising.
 */
#include "game/services/HouseAdsNetwork.h"

#include "common/windows/GUILayerHolder.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/services/HouseAdView.h"
#include "game/services/HouseBannerView.h"

#include <utility>

namespace Tessera::Ads {

HouseAdsNetwork::HouseAdsNetwork(Engine::Scene& scene, const Engine::TemplateRegistry& templates, HouseAdsConfig config,
                                 AdsNetworkChoice choice)
    : _scene(scene), _templates(templates), _config(std::move(config)), _choice(choice) {
    switch (_choice) {
    case AdsNetworkChoice::House:
        Engine::Log::Info("Advertising: house advertisements of this build; no paid advertising");
        break;
    case AdsNetworkChoice::None:
        Engine::Log::Info("Advertising: none; no advertisement ever fills");
        break;
    case AdsNetworkChoice::Fail:
        Engine::Log::Info("Advertising: advertisements load but fail to display");
        break;
    }
}

void HouseAdsNetwork::SetSdkKey(std::string_view /*sdkKey*/) {
    // House advertisements need no key.
}

void HouseAdsNetwork::InitializeSdk() {
    // There is no SDK to wait for, so this is raised before InitializeSdk returns; listeners must
    // have subscribed by then.
    _notifications.SdkInitialized.Raise();
}

void HouseAdsNetwork::CreateBanner(std::string_view /*adUnitId*/) {
    // Only the fill is decided here; the view is made by the first ShowBanner that finds a Modal
    // layer, and later shows reactivate it.
    _isBannerLoaded = Fills();
    if (_isBannerLoaded) {
        _notifications.BannerLoaded.Raise();
    } else {
        _notifications.BannerLoadFailed.Raise(NoFill);
    }
}

void HouseAdsNetwork::ShowBanner(std::string_view /*adUnitId*/) {
    if (!_isBannerLoaded || _choice == AdsNetworkChoice::Fail) {
        return;
    }
    if (HouseBannerView* banner = _banner.Get()) {
        banner->GetGameObject().SetActive(true);
        return;
    }
    // Before the user interface exists there is nowhere to put it; the next show will.
    if (Engine::GameObject* object = CreateInModal("prefabs/HouseBannerView")) {
        if (auto* banner = object->GetComponent<HouseBannerView>()) {
            banner->SetContent(_config.BannerHeight(), _config.BannerText(), _config.HouseNote());
            _banner = banner->GetHandle<HouseBannerView>();
        }
    }
}

void HouseAdsNetwork::HideBanner(std::string_view /*adUnitId*/) {
    if (HouseBannerView* banner = _banner.Get()) {
        banner->GetGameObject().SetActive(false);
    }
}

HouseBannerView* HouseAdsNetwork::ShownBanner() const {
    HouseBannerView* banner = _banner.Get();
    return banner && banner->GetGameObject().IsActiveInHierarchy() ? banner : nullptr;
}

void HouseAdsNetwork::LoadInterstitial(std::string_view /*adUnitId*/) {
    // An advertisement already held is kept: nothing is raised and no fill credit is spent.
    if (_isInterstitialReady) {
        return;
    }
    _isInterstitialReady = Fills();
    if (_isInterstitialReady) {
        _notifications.InterstitialLoaded.Raise();
    } else {
        _notifications.InterstitialLoadFailed.Raise(NoFill);
    }
}

bool HouseAdsNetwork::IsInterstitialReady(std::string_view /*adUnitId*/) const {
    return _isInterstitialReady;
}

void HouseAdsNetwork::ShowInterstitial(std::string_view /*adUnitId*/) {
    // The flag is tested first, so without a filled load no view is created. When ShowCard fails
    // the flag stays set, so the load is not lost.
    if (!_isInterstitialReady || !ShowCard("prefabs/HouseInterstitialView", false)) {
        _notifications.InterstitialDisplayFailed.Raise(DisplayFailed);
        return;
    }
    _notifications.InterstitialDisplayed.Raise();
}

void HouseAdsNetwork::LoadRewardedAd(std::string_view /*adUnitId*/) {
    if (_isRewardedReady) {
        return;
    }
    _isRewardedReady = Fills();
    if (_isRewardedReady) {
        _notifications.RewardedLoaded.Raise();
    } else {
        _notifications.RewardedLoadFailed.Raise(NoFill);
    }
}

bool HouseAdsNetwork::IsRewardedAdReady(std::string_view /*adUnitId*/) const {
    return _isRewardedReady;
}

void HouseAdsNetwork::ShowRewardedAd(std::string_view /*adUnitId*/) {
    if (!_isRewardedReady || !ShowCard("prefabs/HouseRewardedView", true)) {
        _notifications.RewardedDisplayFailed.Raise(DisplayFailed);
        return;
    }
    // Raised after ShowCard has stored the view, so ShownAd already returns it to listeners.
    _notifications.RewardedDisplayed.Raise();
}

bool HouseAdsNetwork::Fills() {
    if (_choice == AdsNetworkChoice::None) {
        return false;
    }
    // Each load adds the fill rate and a fill costs 1: at 0.25 the credit goes 0.25, 0.5, 0.75, 1,
    // so the fourth load fills. Banner, interstitial and rewarded loads draw on the same credit.
    // The tolerance lets a rate such as 0.1, whose float sum may end just under 1, still fill on
    // time.
    _fillCredit += _config.FillRate();
    if (_fillCredit < 1.0F - 1e-6F) {
        return false;
    }
    _fillCredit -= 1.0F;
    return true;
}

Engine::GameObject* HouseAdsNetwork::CreateInModal(const char* path) {
    auto* layers = _scene.FindObjectOfType<Common::GUILayerHolder>();
    Engine::GameObject* modal = layers ? layers->GetLayer(Common::GUILayer::Modal) : nullptr;
    if (!modal) {
        Engine::Log::Warning(std::string("House advertising: no Modal layer to show ") + path + " in");
        return nullptr;
    }
    Engine::GameObject* object = _templates.Instantiate(path, _scene);
    if (object) {
        object->SetParent(modal, false);
    }
    return object;
}

bool HouseAdsNetwork::ShowCard(const char* path, bool isRewarded) {
    // One full-screen advertisement at a time, and none in the failing build.
    if (_shown || _choice == AdsNetworkChoice::Fail) {
        return false;
    }
    Engine::GameObject* object = CreateInModal(path);
    HouseAdView* view = object ? object->GetComponent<HouseAdView>() : nullptr;
    if (!view) {
        // An object without a HouseAdView would stay in the layer with nothing to close it, so it
        // is removed again.
        if (object) {
            _scene.Destroy(*object);
        }
        return false;
    }
    if (isRewarded) {
        // Spent only now that the view exists; the next show needs a new load.
        _isRewardedReady = false;
        const auto& card = _config.RewardedCard();
        view->SetContent(card.Title, card.Text, _config.HouseNote(), _config.CloseCaption());
        // The close button is there from the start. Closing early ends the subscriptions in
        // Dismiss, so RewardEarned is not raised; a full count raises it before RewardedHidden.
        view->Play(_config.RewardedSeconds(), _config.RewardedCountdown(), _config.RewardedEarned(), true);
        _shownEvents += view->Finished.Subscribe([this] { _notifications.RewardEarned.Raise(); });
        _shownEvents += view->CardClicked.Subscribe([this] { _notifications.RewardedClicked.Raise(); });
    } else {
        _isInterstitialReady = false;
        const auto& cards = _config.InterstitialCards();
        // The counter moves only when a card goes up; with three cards the indexes run 0, 1, 2, 0.
        // The modulo needs a non-empty list, which HouseAdsConfig ensures.
        const auto& card = cards[_nextCard++ % cards.size()];
        view->SetContent(card.Title, card.Text, _config.HouseNote(), _config.CloseCaption());
        view->Play(_config.InterstitialCloseSeconds(), _config.InterstitialCountdown(), {}, false);
        // Taking up the card's offer ends the advertisement, as a click on a real one leaves the game.
        _shownEvents += view->CardClicked.Subscribe([this] {
            _notifications.InterstitialClicked.Raise();
            Dismiss();
        });
    }
    _shownEvents += view->CloseClicked.Subscribe([this] { Dismiss(); });
    _isRewardedShown = isRewarded;
    _shown = view->GetHandle<HouseAdView>();
    return true;
}

void HouseAdsNetwork::Dismiss() {
    HouseAdView* view = _shown.Get();
    // A second dismissal finds no view and raises nothing, so a card is reported hidden at most
    // once.
    if (!view) {
        return;
    }
    // Cleared before anyone hears of it: the listener may show the next one at once.
    _shown = {};
    _shownEvents.Dispose();
    _scene.Destroy(view->GetGameObject());
    if (_isRewardedShown) {
        _notifications.RewardedHidden.Raise();
    } else {
        _notifications.InterstitialHidden.Raise();
    }
}

}  // namespace Tessera::Ads
