/*
 * Defines small data carriers, one for each window, that are filled by whoever opens a window and
 * read by its controller. Each constructor hands its window key, an id and the modal flag to
 * BaseWindowModel and stores the rest for the getters. Game objects are held as plain references,
 * while texts, numbers, rewards and callbacks are held by value. A controller gets the model as a
 * pointer to the const base and casts it down to the type it expects, as UIWinPanelController does
 * with LevelUpUIModel.
 */
#pragma once

#include "common/inventory/ConsumablePair.h"
#include "common/windows/BaseWindowModel.h"
#include "game/ui/WindowTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Common {
// Declarations are enough for these types, since the models hold them only by reference or shared
// pointer; code that calls into them includes the full headers.
class BaseConsumableItemConfig;
}
namespace Tessera::GamePlay {
class IGameMode;
class IGamePlayManager;
}  // namespace Tessera::GamePlay
namespace Tessera::Model::Field {
class IGameField;
}
namespace Tessera::Profile {
class IUserProfile;
}
namespace Tessera::View {
class IGameView;
}

// The models of the game's windows. Each fixes its window's key and carries
// what the window shows; what it refers to outlives the open window.
namespace UI::Model {

using Common::BaseWindowModel;

// The one model here that can change after construction, through SetNote. The caller chooses its
// id and whether it is modal; by default it is not.
class GameWindowModel final : public BaseWindowModel {
public:
    GameWindowModel(Tessera::View::IGameView& gameView, Tessera::Model::Field::IGameField& field,
                    Tessera::GamePlay::IGamePlayManager& gamePlayManager, Tessera::Profile::IUserProfile& profile, std::int32_t id = 0,
                    bool isModal = false)
        : BaseWindowModel(Tessera::UI::WindowTypes::Game(), id, isModal),
          _gameView(gameView),
          _field(field),
          _gamePlayManager(gamePlayManager),
          _profile(profile) {}

    // These getters are const yet return mutable references, so a window holding a const model can
    // still act on the game through it.
    Tessera::View::IGameView& GameView() const { return _gameView; }
    Tessera::Model::Field::IGameField& Field() const { return _field; }
    Tessera::GamePlay::IGamePlayManager& GamePlayManager() const { return _gamePlayManager; }
    Tessera::Profile::IUserProfile& Profile() const { return _profile; }
    // The HUD's line under the score, as a text id and its values; an empty id for none.
    const std::string& NoteId() const { return _noteId; }
    const std::vector<std::string>& NoteValues() const { return _noteValues; }
    // Replaces the id and the values together, so values of an earlier note never stay with a new
    // id. An empty id takes the note away. Nothing is signalled from here: a window sees the
    // change only when it reads the model again.
    void SetNote(std::string noteId, std::vector<std::string> values) {
        _noteId = std::move(noteId);
        _noteValues = std::move(values);
    }

private:
    std::string _noteId;
    std::vector<std::string> _noteValues;
    // The reference members must be bound in the constructor and cannot be pointed elsewhere, so
    // another game needs another model.
    Tessera::View::IGameView& _gameView;
    Tessera::Model::Field::IGameField& _field;
    Tessera::GamePlay::IGamePlayManager& _gamePlayManager;
    Tessera::Profile::IUserProfile& _profile;
};

class ContinueGameUIModel final : public BaseWindowModel {
public:
    // Modal with the fixed id 0. The mode is only referred to, so passing a temporary would leave
    // the reference dangling.
    explicit ContinueGameUIModel(const Tessera::GamePlay::IGameMode& mode)
        : BaseWindowModel(Tessera::UI::WindowTypes::ContinueGame(), 0, true), _mode(mode) {}
    const Tessera::GamePlay::IGameMode& Mode() const { return _mode; }

private:
    const Tessera::GamePlay::IGameMode& _mode;
};

// The offer to continue a lost game after a video.
class UIAdsModel final : public BaseWindowModel {
public:
    // Unlike the other models built on a game mode, this one leaves the id and the modal flag to
    // the caller.
    UIAdsModel(const Tessera::GamePlay::IGameMode& mode, std::int32_t id = 0, bool isModal = false)
        : BaseWindowModel(Tessera::UI::WindowTypes::AdsPanel(), id, isModal), _mode(mode) {}
    const Tessera::GamePlay::IGameMode& Mode() const { return _mode; }

private:
    const Tessera::GamePlay::IGameMode& _mode;
};

class GameOverUIModel final : public BaseWindowModel {
public:
    // The numbers are copied as they stand when the game is lost, so later changes elsewhere do
    // not alter what the window shows; the mode is a reference and does show its current state.
    GameOverUIModel(const Tessera::GamePlay::IGameMode& mode, int maxLevel, int score, int scoreLevel)
        : BaseWindowModel(Tessera::UI::WindowTypes::GameOver(), 0, true),
          _mode(mode),
          _maxLevel(maxLevel),
          _score(score),
          _scoreLevel(scoreLevel) {}
    const Tessera::GamePlay::IGameMode& Mode() const { return _mode; }
    int MaxLevel() const { return _maxLevel; }
    int Score() const { return _score; }
    // The score the level requires.
    int ScoreLevel() const { return _scoreLevel; }

private:
    const Tessera::GamePlay::IGameMode& _mode;
    int _maxLevel;
    int _score;
    int _scoreLevel;
};

// The win panel of a stage level.
class LevelUpUIModel final : public BaseWindowModel {
public:
    // The reward is taken by value and moved into place, so the model owns it whatever becomes of
    // the caller's copy.
    LevelUpUIModel(const Tessera::GamePlay::IGameMode& gameMode, int level, int nextLevel, Common::ConsumablePair reward)
        : BaseWindowModel(Tessera::UI::WindowTypes::WinPanel(), 0, true),
          _gameMode(gameMode),
          _level(level),
          _nextLevel(nextLevel),
          _reward(std::move(reward)) {}
    const Tessera::GamePlay::IGameMode& GameMode() const { return _gameMode; }
    int Level() const { return _level; }
    // The level the win panel names; its controller does not read Level.
    int NextLevel() const { return _nextLevel; }
    // The controller finds the icon by this pair's Uid and shows its Count, and after a successful
    // video adds the same Count to the inventory.
    const Common::ConsumablePair& Reward() const { return _reward; }

private:
    const Tessera::GamePlay::IGameMode& _gameMode;
    int _level;
    int _nextLevel;
    Common::ConsumablePair _reward;
};

// The endless mode's booster offer.
class UIOfferModel final : public BaseWindowModel {
public:
    // The shared pointer keeps the booster's config alive as long as the model. Null is not
    // checked here, so a reader has to allow for it or the caller must not pass it.
    UIOfferModel(std::shared_ptr<const Common::BaseConsumableItemConfig> consumable, int score)
        : BaseWindowModel(Tessera::UI::WindowTypes::Offer(), 0, true), _consumable(std::move(consumable)), _score(score) {}
    const std::shared_ptr<const Common::BaseConsumableItemConfig>& Consumable() const { return _consumable; }
    int Score() const { return _score; }

private:
    std::shared_ptr<const Common::BaseConsumableItemConfig> _consumable;
    int _score;
};

// Carries no data: the key alone selects the window, and the modal flag is set.
class PauseUIModel final : public BaseWindowModel {
public:
    PauseUIModel() : BaseWindowModel(Tessera::UI::WindowTypes::PausePanel(), 0, true) {}
};

// Without data too, but not modal, like the settings, statistics and replay models below.
class LanguageUIModel final : public BaseWindowModel {
public:
    LanguageUIModel() : BaseWindowModel(Tessera::UI::WindowTypes::Language(), 0, false) {}
};

class SettingsUIModel final : public BaseWindowModel {
public:
    SettingsUIModel() : BaseWindowModel(Tessera::UI::WindowTypes::Settings(), 0, false) {}
};

class StatisticsUIModel final : public BaseWindowModel {
public:
    StatisticsUIModel() : BaseWindowModel(Tessera::UI::WindowTypes::Statistics(), 0, false) {}
};

class RateUsUiModel final : public BaseWindowModel {
public:
    // The callback may be an empty function, and calling an empty std::function throws, so test it
    // first. What it captures by reference must still exist when the window calls it.
    explicit RateUsUiModel(std::function<void()> callBack)
        : BaseWindowModel(Tessera::UI::WindowTypes::RateUs(), 0, true), _callBack(std::move(callBack)) {}
    const std::function<void()>& CallBack() const { return _callBack; }

private:
    std::function<void()> _callBack;
};

// The generic message: its header, text and button captions are text ids.
class MessageWindowModel final : public BaseWindowModel {
public:
    using ButtonData = std::pair<std::string, std::function<void()>>;

    // The description's values fill its "{0}", "{1}", ... in order.
    MessageWindowModel(std::string header, std::string description, std::vector<ButtonData> buttons,
                       std::vector<std::string> descriptionValues = {})
        : BaseWindowModel(Tessera::UI::WindowTypes::Message(), 0, true),
          _header(std::move(header)),
          _description(std::move(description)),
          _buttons(std::move(buttons)),
          _descriptionValues(std::move(descriptionValues)) {}
    // The model keeps the ids and the values apart and fills in nothing itself; whoever shows the
    // message looks up the text and puts the values in.
    const std::string& Header() const { return _header; }
    const std::string& Description() const { return _description; }
    const std::vector<std::string>& DescriptionValues() const { return _descriptionValues; }
    // Caption and click action of each button, in order.
    const std::vector<ButtonData>& Buttons() const { return _buttons; }

private:
    std::string _header;
    std::string _description;
    // The order is the order of the buttons, and each action is stored beside its caption so that
    // the two cannot drift apart. An action may be an empty function, as nothing here checks it.
    std::vector<ButtonData> _buttons;
    std::vector<std::string> _descriptionValues;
};

// Carries nothing about the replay itself, so the window has to get its recording from elsewhere.
class UIReplayModel final : public BaseWindowModel {
public:
    UIReplayModel() : BaseWindowModel(Tessera::UI::WindowTypes::Replay(), 0, false) {}
};

}  // namespace UI::Model
