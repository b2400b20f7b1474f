#include "game/flow/GameStageFsmObject.h"

#include "common/timeline/ITimeline.h"
#include "engine/core/Log.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/configs/LevelsConfig.h"
#include "game/gameplay/IGamePlayManager.h"
#include "game/messages/Messages.h"
#include "game/model/FieldConfig.h"
#include "game/profile/IUserProfile.h"
#include "game/services/LevelEvents.h"
#include "game/ui/WindowModels.h"
#include "game/view/IGameView.h"

namespace FSM {

namespace Msg = Tessera::Messages;

using namespace Tessera;

GameStageFsmObject::GameStageFsmObject(Replay::IReplayManager& replayManager, Common::IResourcesManager& resourcesManager, IFSM& fsm,
                                       Engine::MessageBus& messageBroker, Profile::IUserProfile& profile,
                                       Storages::PreferencesStorage& preferencesStorage, std::shared_ptr<IBaseModel> model,
                                       const PlaySessionServices& services)
    : BaseGameFSMObject(replayManager, resourcesManager, fsm, messageBroker, profile, preferencesStorage, std::move(model), services) {
    _generateLines = _messageBroker.Receive<Msg::GenerateLinesMessage>([this](const Msg::GenerateLinesMessage&) {
        if (_gamePlayManager) {
            _gamePlayManager->NewGame();
        }
    });
}

GameStageFsmObject::~GameStageFsmObject() {
    GameStageFsmObject::Dispose();
}

void GameStageFsmObject::Dispose() {
    _generateLines.Dispose();
    BaseGameFSMObject::Dispose();
}

void GameStageFsmObject::OnConsumable(const Msg::UpdateConsumablesMessage& message) {
    BaseGameFSMObject::OnConsumable(message);
    if (!_gamePlayManager || !message.Contains(ScoreUid())) {
        return;
    }
    const int score = Count(ScoreUid());
    const int level = Count(LevelUid());
    if (score > _gamePlayManager->LevelsConfig().GetScoreByLevel(level)) {
        _messageBroker.Publish<Msg::LevelUpRecord>(level, score);
    }
}

void GameStageFsmObject::OnLevelUpRecord(const Msg::LevelUpRecord& record) {
    if (!_gameView) {
        return;
    }
    const int level = record.CurrentLevel();
    const auto& mode = _model->Mode();
    // 1.
    PauseSpawn();
    // 2.
    Common::AddDelay(_gameView->Timeline(), ClearBoardDelay);
    Common::Add(_gameView->Timeline(), [this] {
        if (_gamePlayManager) {
            _gamePlayManager->RemoveBottomLines(_fieldConfig->CountRows(), true);
        }
    });
    // 3.
    const auto rewards = _gamePlayManager->LevelsConfig().GetRewardByLevel(level);
    // 4.
    _messageBroker.Publish<Analytics::LevelUpEvent>(level + 1);
    // 5.
    _profile.Inventory().Inventory().UpdateConsumables({{LevelUid(), level + 1}, {ScoreUid(), 0}});
    // 6.
    if (rewards.empty()) {
        Engine::Log::Error("The level table has no reward for level " + std::to_string(level));
    } else {
        // The reward is the player's as the level is won; the panel offers it once more for a video.
        const auto& reward = rewards.front();
        _profile.Inventory().Inventory().UpdateConsumables({{reward.Uid, Count(reward.Uid) + reward.Count}});
        _messageBroker.Publish<Msg::UIOpenWindowMessage>(
            std::make_shared<::UI::Model::LevelUpUIModel>(mode, level, level + 1, rewards.front()));
    }
    // 7.
    UpdateTimeInGame();
    // 8.
    _messageBroker.Publish<Analytics::LevelFinishedEvent>(level, "win", LevelSeconds(), _profile.Info().GetCountStartLevel(level, mode),
                                                          mode, record.Score(), 0, IsRelaxedPace());
}

}  // namespace FSM
