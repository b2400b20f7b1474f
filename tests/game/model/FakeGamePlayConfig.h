/*
 * Supplies a gameplay config with fixed answers, so that code under test can run without loading
 * real settings. The value floor is the one answer a test can choose, through the constructor.
 * Durations are zero, and the item and clip getters hand out shared blank objects kept in the
 * config itself.
 */
#pragma once

#include "game/configs/IGamePlayConfig.h"

namespace Tessera::Tests {

// Only the value floor matters to the line generators; everything else answers zero or none.
class FakeGamePlayConfig final : public Configs::IGamePlayConfig {
public:
    // The value is stored as given, with no range check, so a test may pass any floor it wants to
    // try.
    explicit FakeGamePlayConfig(int minNumberValue = 6) : _minNumberValue(minNumberValue) {}

    float TimeSpawnLines() const override { return 0.0F; }
    float TimeFallBlock() const override { return 0.0F; }
    float TimeSmoothPlaceBlock() const override { return 0.0F; }
    float TimeMoveSpawnedBlock() const override { return 0.0F; }
    std::int32_t MinNumberValue() const override { return _minNumberValue; }
    // The line counts are not zero: 3 lines at the start and 1 for each spawn.
    std::int32_t NumberLinesStartGame() const override { return 3; }
    std::int32_t NumberLinesSpawn() const override { return 1; }
    // The item getters return a reference to the same member, so the items cannot be told apart by
    // address, and the reference is valid as long as this config lives.
    const Configs::ConsumableItem& ScoreConsumable() const override { return _noItem; }
    const Configs::ConsumableItem& MaxValueConsumable() const override { return _noItem; }
    const Configs::ConsumableItem& LevelConsumable() const override { return _noItem; }
    const Configs::ConsumableItem& TutorialComplete() const override { return _noItem; }
    const Configs::ConsumableItem& FrozeConsumable() const override { return _noItem; }
    const Configs::ConsumableItem& Remove3LineConsumable() const override { return _noItem; }
    const Configs::AudioClip& MergeClip() const override { return _noClip; }
    float TimeMoveBlock() const override { return 0.0F; }
    float TimeFroze() const override { return 0.0F; }
    const Configs::AudioClip& FrozenClip() const override { return _noClip; }
    float DurationEffectBoosterRemoveLines() const override { return 0.0F; }
    const Configs::AudioClip& DeleteRowAudio() const override { return _noClip; }
    const Configs::AudioClip& ConfettiAudio() const override { return _noClip; }
    const Configs::AudioClip& LineArriveClip() const override { return _noClip; }
    const Configs::AudioClip& DropClip() const override { return _noClip; }
    const Configs::AudioClip& GameOverClip() const override { return _noClip; }
    const Configs::AudioClip& LevelCompleteClip() const override { return _noClip; }
    const Configs::AudioClip& ButtonClickClip() const override { return _noClip; }
    float MinMergeDistance() const override { return 0.0F; }
    // Answers 20, not zero like the numbers around it.
    std::int32_t Value20() const override { return 20; }
    const Configs::ConsumableItem& TimeInGameConsumable() const override { return _noItem; }
    std::int32_t InterstitialLevel() const override { return 0; }
    // The parameter is left unnamed because the answer is zero whatever the move type.
    float GetTimeByMoveType(GamePlay::MoveType /*moveType*/) const override { return 0.0F; }

private:
    int _minNumberValue;
    // Kept as members because the getters return references; a local object would be gone by the
    // time the caller read it.
    Configs::ConsumableItem _noItem;
    Configs::AudioClip _noClip;
};

}  // namespace Tessera::Tests
