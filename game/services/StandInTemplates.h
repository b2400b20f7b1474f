#pragma once

namespace Engine {
class TemplateRegistry;
}

namespace Tessera::Ads {

// The views the desktop stand-ins for the advertising network and the store
// draw themselves: "prefabs/HouseInterstitialView", "prefabs/HouseRewardedView",
// "prefabs/HouseBannerView" and "prefabs/LocalStoreConfirmView".
void RegisterStandInTemplates(Engine::TemplateRegistry& templates);

}  // namespace Tessera::Ads
