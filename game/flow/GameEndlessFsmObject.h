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
class GameEndlessFsmObject : public BaseGameFSMObject {
public:
    GameEndlessFsmObject(Tessera::Replay::IReplayManager& replayManager, Common::IResourcesManager& resourcesManager, IFSM& fsm,
                         Engine::MessageBus& messageBroker, Tessera::Profile::IUserProfile& profile,
                         Tessera::Storages::PreferencesStorage& preferencesStorage, std::shared_ptr<IBaseModel> model,
                         const PlaySessionServices& services);
    ~GameEndlessFsmObject() override;

    void Dispose() override;
    // The band last offered; -1 before any.
    int IndexScore() const;

protected:
    void OnRequest(const Tessera::GamePlay::PlayRequest& request) override;

private:
    // The lines held back for the offer come again.
    void AnswerOffer(bool isAccepted);
    void OnOfferResult(const std::shared_ptr<Tessera::Messages::OfferResultMessage>& message);

    Engine::Subscription observer;
};

}  // namespace FSM
