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

// The two shared mode objects.
class GameMode final {
public:
    GameMode() = delete;

    static const IGameMode& Stage();
    static const IGameMode& Endless();
    // The mode of that name ("Stage", "Endless"), or none.
    static const IGameMode* FindByName(std::string_view name);
};

}  // namespace Tessera::GamePlay
