#pragma once

namespace Engine {
class TemplateRegistry;
}
namespace Tessera::Locale {
class TextLocalizer;
}

namespace Tessera::Ads {

// The views the desktop stand-ins for the advertising network and the store
// draw themselves: "prefabs/HouseInterstitialView", "prefabs/HouseRewardedView",
// "prefabs/HouseBannerView" and "prefabs/LocalStoreConfirmView". The house
// advertisements say their texts in the player's language; the locale
// service must outlive every object built.
void RegisterStandInTemplates(Engine::TemplateRegistry& templates, const Locale::TextLocalizer& texts);

}  // namespace Tessera::Ads
