#pragma once

#include "engine/core/Subscription.h"
#include "game/flow/BaseGameFSMObject.h"

#include <memory>

namespace Tessera::Configs {
class OfferConfig;
}
namespace Tessera::Messages {
class OfferResultMessage;
}

namespace FSM {

// Endless play: no levels; when the score enters a new band of the offer
// table, the game pauses and offers a booster.
class GameEndlessFsmObject final : public BaseGameFSMObject {
public:
    GameEndlessFsmObject(Tessera::Replay::IReplayManager& replayManager, Common::IResourcesManager& resourcesManager, IFSM& fsm,
                         Engine::MessageBus& messageBroker, Tessera::Profile::IUserProfile& profile,
                         Tessera::Storages::PreferencesStorage& preferencesStorage, std::shared_ptr<IBaseModel> model,
                         const PlaySessionServices& services);
    ~GameEndlessFsmObject() override;

    void Dispose() override;
    // The band last offered; -1 before any.
    int IndexScore() const { return _indexScore; }

protected:
    void OnSpawning() override;

private:
    void OnOfferResult(const std::shared_ptr<Tessera::Messages::OfferResultMessage>& message);

    std::shared_ptr<const Tessera::Configs::OfferConfig> _offerConfig;
    int _indexScore = -1;
    Engine::Subscription observer;
};

}  // namespace FSM
