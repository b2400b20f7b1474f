#pragma once

#include "common/inventory/BaseConsumableItemConfig.h"
#include "game/configs/AudioClipConfig.h"
#include "game/gameplay/MoveType.h"

#include <cstdint>
#include <memory>

namespace Tessera::Configs {

using ConsumableItem = std::shared_ptr<const Common::BaseConsumableItemConfig>;
using AudioClip = std::shared_ptr<const AudioClipConfig>;

// The read-only tuning of play. Durations are in seconds. Consumable items are
// never null; a clip without a sound plays nothing.
class IGamePlayConfig {
public:
    virtual ~IGamePlayConfig() = default;

    // Interval of the spawn timer that pushes the board up.
    virtual float TimeSpawnLines() const = 0;
    virtual float TimeFallBlock() const = 0;
    // The glide that settles a dragged block on its cell.
    virtual float TimeSmoothPlaceBlock() const = 0;
    virtual float TimeMoveSpawnedBlock() const = 0;
    // The lowest top value the line generator works with.
    virtual std::int32_t MinNumberValue() const = 0;
    virtual std::int32_t NumberLinesStartGame() const = 0;
    virtual std::int32_t NumberLinesSpawn() const = 0;
    virtual const ConsumableItem& ScoreConsumable() const = 0;
    // The highest piece value of the current game.
    virtual const ConsumableItem& MaxValueConsumable() const = 0;
    virtual const ConsumableItem& LevelConsumable() const = 0;
    virtual const ConsumableItem& TutorialComplete() const = 0;
    virtual const ConsumableItem& FrozeConsumable() const = 0;
    virtual const ConsumableItem& Remove3LineConsumable() const = 0;
    virtual const AudioClip& MergeClip() const = 0;
    // A merge or a push up.
    virtual float TimeMoveBlock() const = 0;
    // How long the freeze booster stops the spawn timer.
    virtual float TimeFroze() const = 0;
    virtual const AudioClip& FrozenClip() const = 0;
    virtual float DurationEffectBoosterRemoveLines() const = 0;
    virtual const AudioClip& DeleteRowAudio() const = 0;
    virtual const AudioClip& ConfettiAudio() const = 0;
    // A new line pushing the board up.
    virtual const AudioClip& LineArriveClip() const = 0;
    // The player letting go of a held block.
    virtual const AudioClip& DropClip() const = 0;
    virtual const AudioClip& GameOverClip() const = 0;
    virtual const AudioClip& LevelCompleteClip() const = 0;
    // Every caption and icon button of the windows.
    virtual const AudioClip& ButtonClickClip() const = 0;
    virtual float MinMergeDistance() const = 0;
    // The piece value whose creation by a merge is a milestone.
    virtual std::int32_t Value20() const = 0;
    // Total play time in whole seconds.
    virtual const ConsumableItem& TimeInGameConsumable() const = 0;
    // The first level from which interstitial advertising is shown.
    virtual std::int32_t InterstitialLevel() const = 0;
    // The animation duration of one move record; 0 for Delete and unknown types.
    virtual float GetTimeByMoveType(GamePlay::MoveType moveType) const = 0;
};

}  // namespace Tessera::Configs
