#include "game/flow/GameStageFsmObject.h"

#include "common/timeline/ITimeline.h"
#include "engine/core/Log.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/configs/LevelsConfig.h"
#include "game/gameplay/IGamePlayManager.h"
#include "game/gameplay/PlayRequest.h"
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
    // The handler captures this, so the subscription must end before the object does; Dispose sees
    // to that. Without a play manager the message is ignored.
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

void GameStageFsmObject::OnRequest(const GamePlay::PlayRequest& request) {
    BaseGameFSMObject::OnRequest(request);
    if (request.Type != GamePlay::PlayRequest::Kind::LevelComplete || !_gameView) {
        return;
    }
    // The session has cleared the way: the level and the score are the next
    // level's, the reward is the player's and the board is cleared in a moment.
    const int level = request.Level;
    const auto& mode = _model->Mode();
    // A recording keeps the moment; its playback raises it again from the score.
    _messageBroker.Publish<Msg::LevelUpRecord>(level, request.Score);
    _messageBroker.Publish<Analytics::LevelUpEvent>(level + 1);
    if (!request.Uid.empty()) {
        // The panel offers the reward once more for a video.
        _messageBroker.Publish<Msg::UIOpenWindowMessage>(
            std::make_shared<::UI::Model::LevelUpUIModel>(mode, level, level + 1, Common::ConsumablePair{request.Uid, request.Count}));
    }
    UpdateTimeInGame();
    _messageBroker.Publish<Analytics::LevelFinishedEvent>(level, "win", LevelSeconds(), _profile.Info().GetCountStartLevel(level, mode),
                                                          mode, request.Score, 0, IsRelaxedPace());
}

}  // namespace FSM
