#pragma once

#include "common/windows/Window.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/scene/Handle.h"
#include "game/messages/UserChoose.h"
#include "game/ui/UIAdsPanelView.h"

namespace Tessera::Ads {
class IAdsManager;
}

namespace Tessera::UI {

// After a lost game: continue it for a video, or let it end. Every opening
// answers the play state with exactly one AdsSkipMessage: ViewAds once a
// video was watched to its reward, SkipAds when the player declines or the
// video was not watched, and the choice so far (Undefined) when the
// countdown runs out.
class UIAdsPanelController final : public Common::Window {
public:
    // The advertising manager outlives the window.
    UIAdsPanelController(const Common::UIAggregator& aggregator, Ads::IAdsManager& adsManager);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override;

private:
    void OnContinue();
    void OnSkip();
    void OnCountdownEnded();
    void Answer(Messages::UserChoose choice);

    Ads::IAdsManager& _adsManager;
    Engine::Handle<UIAdsPanelView> _view;
    Messages::UserChoose _userChoose = Messages::UserChoose::Undefined;
    Engine::CompositeSubscription _viewEvents;
};

}  // namespace Tessera::UI
