/*
 * Runs the panel for a won stage level and turns the player's answer into messages. OnInitialize
 * keeps the model, starts the clip, creates the view and subscribes to it: closing the view
 * publishes ContinueGameRecord, while the video offer goes through the ads manager to
 * OnRewardVideo. The video's result comes back later, so _model doubles as the sign that the panel
 * is still unanswered, and OnClose clears it.
 */
#include "game/ui/UIWinPanelController.h"

#include "common/inventory/BaseConsumableItemConfig.h"
#include "engine/core/Log.h"
#include "game/configs/IGamePlayConfig.h"
#include "game/messages/Messages.h"
#include "game/profile/IUserProfile.h"
#include "game/services/IAdsManager.h"
#include "game/ui/UIWinPanel.h"
#include "game/ui/WindowModels.h"
#include "game/ui/WindowTypes.h"

#include <string>

namespace Tessera::UI {

UIWinPanelController::UIWinPanelController(const Common::UIAggregator& aggregator, Profile::IUserProfile& profile,
                                           Ads::IAdsManager& adsManager, const Configs::IGamePlayConfig& gamePlayConfig)
    : Window(aggregator, WindowTypes::WinPanel(), true), _adsManager(adsManager), _profile(profile), _gamePlayConfig(gamePlayConfig) {}

void UIWinPanelController::OnInitialize(const std::shared_ptr<const Common::BaseWindowModel>& model) {
    // A model of another type gives null here and takes the same way out as a view that could not
    // be created.
    _model = std::dynamic_pointer_cast<const ::UI::Model::LevelUpUIModel>(model);
    _Aggregator.MessagePublisher().Publish<Messages::PlayAudioClipMessage>(_gamePlayConfig.LevelCompleteClip());
    UIWinPanel* view = _model ? CreateView<UIWinPanel>("UIWinPanel", Common::GUILayer::Windows) : nullptr;
    if (!view) {
        // The level is won all the same: play goes on.
        Engine::Log::Warning("The level-complete window could not be shown; play goes on");
        Close(Common::WindowResult::Undefined);
        _Aggregator.MessagePublisher().Publish<Messages::ContinueGameRecord>();
        return;
    }
    _viewEvents += view->Close.Subscribe([this] { _Aggregator.MessagePublisher().Publish<Messages::ContinueGameRecord>(); });
    _viewEvents += view->ClickX2Button.Subscribe(
        [this] { _adsManager.ShowRewardVideo([this](bool isSuccess) { OnRewardVideo(isSuccess); }, "WinPanel_x2"); });
    view->SetX2Enabled(_adsManager.IsAvailable());
    view->ShowWinPanel(_model->NextLevel(), IconOf(_model->Reward().Uid), _model->Reward().Count);
}

std::string UIWinPanelController::IconOf(const std::string& uid) const {
    // Addresses of the config's own pointers, so nothing is copied; either pointer may be null and
    // is then skipped.
    for (const auto* reward : {&_gamePlayConfig.FrozeConsumable(), &_gamePlayConfig.Remove3LineConsumable()}) {
        if (*reward && (*reward)->Uid() == uid) {
            return (*reward)->Sprite();
        }
    }
    Engine::Log::Warning("The level-complete window has no icon for the reward " + uid);
    return {};
}

void UIWinPanelController::OnRewardVideo(bool isSuccess) {
    // The local copy keeps the reward and the mode readable after Close, since OnClose resets
    // _model.
    const auto model = _model;
    if (!model) {
        return;  // the panel was answered already
    }
    Close(Common::WindowResult::Undefined);
    Engine::Log::Info(std::string("REWARD isSuccess = ") + (isSuccess ? "True" : "False"));
    if (isSuccess) {
        Common::IInventory& inventory = _profile.Inventory().Inventory();
        const auto& reward = model->Reward();
        // The entry carries the new total, not the increase: with 2 held and a reward of 1, it is
        // 3.
        inventory.UpdateConsumables({{reward.Uid, inventory.GetConsumableCount(reward.Uid) + reward.Count}});
    }
    Engine::IMessagePublisher& bus = _Aggregator.MessagePublisher();
    // Both messages go out after a failed video too, which costs the player only the second
    // reward.
    bus.Publish<Messages::CheckRateUsMessage>(model->GameMode());
    bus.Publish<Messages::ContinueGameRecord>();
}

void UIWinPanelController::OnClose() {
    _viewEvents.Dispose();
    _model.reset();
}

}  // namespace Tessera::UI
