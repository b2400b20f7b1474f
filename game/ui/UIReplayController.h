#pragma once

#include "common/windows/Window.h"
#include "engine/core/CompositeSubscription.h"
#include "engine/scene/Handle.h"

namespace Tessera::Replay {
class IReplayService;
}

namespace Tessera::UI {

class UIReplayView;

// The debugging list of saved replays, from the main menu while the
// recorder is switched on: a row plays its record (after the list closes),
// its second button deletes the record's file.
class UIReplayController final : public Common::Window {
public:
    // The replay service outlives the window.
    UIReplayController(const Common::UIAggregator& aggregator, Replay::IReplayService& replayManager);

protected:
    void OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) override;
    void OnClose() override;

private:
    Engine::Handle<UIReplayView> _view;
    Replay::IReplayService& _replayManager;
    Engine::CompositeSubscription _viewEvents;
};

}  // namespace Tessera::UI
