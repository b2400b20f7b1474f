#include "game/flow/GameEndlessFsmObject.h"

#include "engine/core/Log.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/configs/OfferConfig.h"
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
    _offerConfig = std::make_shared<const Configs::OfferConfig>(Configs::OfferConfig::Load(_services.Assets));
    observer = _messageBroker.Receive<Msg::OfferResultMessage>(
        [this](const std::shared_ptr<Msg::OfferResultMessage>& message) { OnOfferResult(message); });
}

GameEndlessFsmObject::~GameEndlessFsmObject() {
    GameEndlessFsmObject::Dispose();
}

void GameEndlessFsmObject::Dispose() {
    BaseGameFSMObject::Dispose();
    observer.Dispose();
}

void GameEndlessFsmObject::OnSpawning() {
    if (!_gamePlayConfig) {
        return;
    }
    const int score = Count(ScoreUid());
    const int band = _offerConfig->GetIndex(score);
    if (band == -1 || band == _indexScore) {
        return;
    }
    _indexScore = band;
    const auto& booster = band % 2 == 1 ? _gamePlayConfig->FrozeConsumable() : _gamePlayConfig->Remove3LineConsumable();
    PauseSpawn();
    _messageBroker.Publish<Msg::UIOpenWindowMessage>(std::make_shared<::UI::Model::UIOfferModel>(booster, score));
}

void GameEndlessFsmObject::OnOfferResult(const std::shared_ptr<Msg::OfferResultMessage>& message) {
    if (!_model) {
        return;
    }
    Ads::IAdsManager& ads = _model->AdsManager();
    auto alive = std::weak_ptr<bool>(_alive);
    // The offer is paid for by the video alone: a skip, a failed video or one closed early gives nothing.
    if (message->IsSkip()) {
        if (ads.CanShowInterstitial()) {
            ads.ShowInterstitial(
                [this, alive] {
                    if (!alive.expired()) {
                        ResumeSpawn();
                    }
                },
                "endless_score");
        } else {
            ResumeSpawn();
        }
        return;
    }
    ads.ShowRewardVideo(
        [this, alive, consumable = message->ConsumableData()](bool isSuccess) {
            if (alive.expired()) {
                return;
            }
            if (isSuccess) {
                _profile.Inventory().Inventory().UpdateConsumables({{consumable.Uid, Count(consumable.Uid) + consumable.Count}});
            }
            ResumeSpawn();
        },
        "endless_score");
}

}  // namespace FSM
