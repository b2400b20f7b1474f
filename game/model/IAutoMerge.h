#pragma once

namespace Tessera::Configs {
class IGamePlayConfig;
}

namespace Tessera::GamePlay {
class MovingData;
}

namespace Tessera::Model::Field {

class IGameField;

// A merge the board makes by itself, without the player.
class IAutoMerge {
public:
    virtual ~IAutoMerge() = default;

    // Merges what the rule finds on the board, appending one record per
    // merge; true when anything merged.
    virtual bool Process(GamePlay::MovingData& data, IGameField& gameField, const Configs::IGamePlayConfig& config) = 0;
};

}  // namespace Tessera::Model::Field
