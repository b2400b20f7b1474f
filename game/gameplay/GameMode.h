#pragma once

#include "game/gameplay/IGameMode.h"

#include <string_view>

namespace Tessera::GamePlay {

class GameModeStage final : public IGameMode {
public:
    const std::string& Name() const override;
};

class GameModeEndless final : public IGameMode {
public:
    const std::string& Name() const override;
};

// The day's challenge: the endless rules with the day's seed, in a save slot of its own.
class GameModeDaily final : public IGameMode {
public:
    const std::string& Name() const override;
    const IGameMode& Rules() const override;
};

// The shared mode objects.
class GameMode final {
public:
    GameMode() = delete;

    static const IGameMode& Stage();
    static const IGameMode& Endless();
    static const IGameMode& Daily();
    // The mode of that name ("Stage", "Endless", "Daily"), or none.
    static const IGameMode* FindByName(std::string_view name);
};

}  // namespace Tessera::GamePlay
