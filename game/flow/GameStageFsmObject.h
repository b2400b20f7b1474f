#pragma once

#include "engine/core/Subscription.h"
#include "game/flow/BaseGameFSMObject.h"

namespace FSM {

// Stage play: passing the level's target clears the board, raises the level,
// restarts the score and offers the level's reward on the win panel.
class GameStageFsmObject final : public BaseGameFSMObject {
public:
    GameStageFsmObject(Tessera::Replay::IReplayManager& replayManager, Common::IResourcesManager& resourcesManager, IFSM& fsm,
                       Engine::MessageBus& messageBroker, Tessera::Profile::IUserProfile& profile,
                       Tessera::Storages::PreferencesStorage& preferencesStorage, std::shared_ptr<IBaseModel> model,
                       const PlaySessionServices& services);
    ~GameStageFsmObject() override;

    void Dispose() override;

protected:
    void OnRequest(const Tessera::GamePlay::PlayRequest& request) override;

private:
    Engine::Subscription _generateLines;
};

}  // namespace FSM
