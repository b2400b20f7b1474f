/*
 * Adds the booster offer to the common game. OnRequest turns the session's OfferWanted request
 * into an offer window, and the player's choice comes back over the bus to OnOfferResult. A skip
 * leads to an interstitial when one can be shown, any other choice to a reward video, and
 * AnswerOffer then hands the outcome to the session. An ad can end after this state is gone, so
 * the ad callbacks check _alive before they touch it.
 */
#include "game/flow/GameEndlessFsmObject.h"

#include "engine/core/Log.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/configs/OfferConfig.h"
#include "game/gameplay/PlaySession.h"
#include "game/messages/Messages.h"
#include "game/profile/IUserProfile.h"
#include "game/services/IAdsManager.h"
#include "game/ui/WindowModels.h"

namespace FSM {

namespace Msg = Tessera::Messages;

using namespace Tessera;

GameEndlessFsmObject::GameEndlessFsmObject(Replay::IReplayManager& replayManager, Common::IResourcesManager& resourcesManager, IFSM& fsm,
                                           Engine::MessageBus& messageBroker, Profile::IUserProfile& profile,
                                           Storages::PreferencesStorage& preferencesStorage, std::shared_ptr<IBaseModel> model,
                                           const PlaySessionServices& services)
    : BaseGameFSMObject(replayManager, resourcesManager, fsm, messageBroker, profile, preferencesStorage, std::move(model), services) {
    observer = _messageBroker.Receive<Msg::OfferResultMessage>(
        [this](const std::shared_ptr<Msg::OfferResultMessage>& message) { OnOfferResult(message); });
}

GameEndlessFsmObject::~GameEndlessFsmObject() {
    // Names this class's own version: in a destructor the overrides of derived classes are already
    // out of reach.
    GameEndlessFsmObject::Dispose();
}

void GameEndlessFsmObject::Dispose() {
    BaseGameFSMObject::Dispose();
    observer.Dispose();
}

int GameEndlessFsmObject::IndexScore() const {
    // Without a session this gives the same -1 as before the first offer.
    return Session() ? Session()->OfferBand() : -1;
}

void GameEndlessFsmObject::OnRequest(const GamePlay::PlayRequest& request) {
    BaseGameFSMObject::OnRequest(request);
    if (request.Type != GamePlay::PlayRequest::Kind::OfferWanted || !_gamePlayConfig) {
        return;
    }
    const auto& froze = _gamePlayConfig->FrozeConsumable();
    // A uid that is not FrozeConsumable's, or a configuration without that booster, falls to
    // Remove3LineConsumable.
    const auto& booster = froze && froze->Uid() == request.Uid ? froze : _gamePlayConfig->Remove3LineConsumable();
    _messageBroker.Publish<Msg::UIOpenWindowMessage>(std::make_shared<::UI::Model::UIOfferModel>(booster, request.Score));
}

void GameEndlessFsmObject::AnswerOffer(bool isAccepted) {
    // The session may be gone by the time an ad ends; then there is nothing left to answer.
    if (Session()) {
        Act(GamePlay::PlayAction::AnswerOffer(isAccepted));
    }
}

void GameEndlessFsmObject::OnOfferResult(const std::shared_ptr<Msg::OfferResultMessage>& message) {
    if (!_model) {
        return;
    }
    Ads::IAdsManager& ads = _model->AdsManager();
    // Held weakly, so a waiting callback does not keep the flag alive and can see that it has
    // expired.
    auto alive = std::weak_ptr<bool>(_alive);
    // The offer is paid for by the video alone: a skip, a failed video or one closed early gives nothing.
    if (message->IsSkip()) {
        if (ads.CanShowInterstitial()) {
            ads.ShowInterstitial(
                [this, alive] {
                    if (!alive.expired()) {
                        AnswerOffer(false);
                    }
                },
                "endless_score");
        } else {
            // With no interstitial to wait for, the refusal is given at once; otherwise the offer
            // would stay unanswered.
            AnswerOffer(false);
        }
        return;
    }
    ads.ShowRewardVideo(
        [this, alive, consumable = message->ConsumableData()](bool isSuccess) {
            if (alive.expired()) {
                return;
            }
            if (isSuccess) {
                // The update is given the new total, not the difference: with 3 held and 1 offered
                // it gets 4.
                _profile.Inventory().Inventory().UpdateConsumables({{consumable.Uid, Count(consumable.Uid) + consumable.Count}});
            }
            // Comes after the inventory update, so an accepted booster is already counted. A
            // failed video is answered too, with false.
            AnswerOffer(isSuccess);
        },
        "endless_score");
}

}  // namespace FSM
