#pragma once

#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/GamePlayTables.h"

#include <memory>

namespace Engine {
class IRandom;
class MessageBus;
}  // namespace Engine
namespace Tessera::Configs {
class IGamePlayConfig;
class OfferConfig;
}  // namespace Tessera::Configs
namespace Tessera::Model::Field {
class IFieldConfig;
}
namespace Tessera::Profile {
class IUserProfile;
}
namespace Tessera::Storages {
class PreferencesStorage;
}
namespace Tessera::Tutorial {
class ITutorialManager;
}

namespace Tessera::GamePlay {

class IGameMode;

// Everything one game in progress is made of besides its own state. All of
// it must outlive the session.
struct PlaySessionSetup {
    const IGameMode& Mode;
    const Configs::IGamePlayConfig& Config;
    const Model::Field::IFieldConfig& Grid;
    const Tutorial::ITutorialManager& Tutorial;
    // The score's changes are heard on it, at the very merge that makes them.
    Engine::MessageBus& Bus;
    // The stock of boosters, the score and the level are its inventory's.
    Profile::IUserProfile& Profile;
    Engine::IRandom& Random;
    GamePlayTables Tables;
    // The endless mode's score bands; null where no offer is ever made.
    std::shared_ptr<const Configs::OfferConfig> Offers;
    // Kept for the manager's sake; may be null.
    Storages::PreferencesStorage* Preferences = nullptr;
    // Where lines come from besides the line table (a test's script).
    GamePlayManager::GeneratorFactory Generators;
    // An older recording played back: its lines, fed in as its spawns come.
    // Given, every line comes from it, none by the spawn clock and none early
    // for a board left without a move.
    GamePlayManager::RecordedLinesSource RecordedLines = nullptr;
};

}  // namespace Tessera::GamePlay
