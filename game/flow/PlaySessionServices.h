#pragma once

#include "game/gameplay/GamePlayTables.h"

#include <cstdint>
#include <optional>

namespace Engine {
class IRandom;
class Resources;
class Scene;
}  // namespace Engine
namespace Tessera::Profile {
class IGameSettings;
}

namespace Tessera::Services {
class DailyChallenge;
class PlayAnnouncer;
}  // namespace Tessera::Services

namespace FSM {

// What a play session needs of the engine besides the game's services: the
// config assets, the scene its view lives in (and its clock), and the shared
// random generator it seeds.
struct PlaySessionServices {
    const Engine::Resources& Assets;
    Engine::Scene& World;
    Engine::IRandom& Random;
    // The line, level and tutorial tables, read once at start-up.
    Tessera::GamePlay::GamePlayTables Tables;
    // Every session is seeded with this instead of the clock (a reproducible run).
    std::optional<std::uint64_t> FixedSeed;
    // Tells a screen reader what happens in play; none: nothing is said.
    Tessera::Services::PlayAnnouncer* Announcer = nullptr;
    // Read as each game starts (its pace); none plays every game at the normal pace.
    Tessera::Profile::IGameSettings* Settings = nullptr;
    // The day a daily game plays and the records it counts for; none: a daily game counts for nothing.
    Tessera::Services::DailyChallenge* Daily = nullptr;
};

}  // namespace FSM
