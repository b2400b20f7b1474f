#pragma once

#include "game/configs/ConfigLoad.h"
#include "game/configs/IGamePlayConfig.h"

#include <cstdint>
#include <string_view>

namespace Engine {
class Resources;
}

namespace Tessera::Configs {

// Every value of the gameplay config. The numbers default to the values a
// broken asset falls back to; the references have no default.
struct GamePlayConfigData {
    std::int32_t InterstitialLevel = 3;
    ConsumableItem LevelConsumable;
    ConsumableItem MaxValueConsumable;
    AudioClip MergeClip;
    AudioClip DeleteRowAudio;
    AudioClip ConfettiAudio;
    AudioClip LineArriveClip;
    AudioClip DropClip;
    AudioClip GameOverClip;
    AudioClip LevelCompleteClip;
    AudioClip ButtonClickClip;
    std::int32_t MinNumberValue = 6;
    std::int32_t NumberLinesSpawn = 1;
    std::int32_t NumberLinesStartGame = 3;
    ConsumableItem ScoreConsumable;
    float TimeFallBlock = 0.06F;
    float TimeSmoothPlaceBlock = 0.1F;
    float TimeMoveBlock = 0.15F;
    float TimeMoveSpawnedBlock = 0.2F;
    float TimeMoveBlockForce = 0.12F;
    float TimeSpawnLines = 10.0F;
    ConsumableItem TutorialConsumable;
    ConsumableItem FrozeConsumable;
    ConsumableItem Remove3LineConsumable;
    float TimeFroze = 15.0F;
    AudioClip FrozenClip;
    float DurationEffectBoosterRemoveLines = 0.6F;
    float MinMergeDistance = 0.5F;
    std::int32_t Value20 = 20;
    ConsumableItem TimeInGameConsumable;
};

// The gameplay config asset "Configs/GamePlayConfig". Its keys are the field
// names ("_timeSpawnLines"); consumable items and clips hold the resource
// path of their own asset.
class GamePlayConfig final : public IGamePlayConfig {
public:
    static constexpr std::string_view ResourcePath = "Configs/GamePlayConfig";
    // The rate-us flow reads play time by this uid, so the time-in-game item must be named so.
    static constexpr std::string_view TimeInGameUid = "TimeInGame";

    // Missing clips become silent ones; every consumable item must be set.
    explicit GamePlayConfig(GamePlayConfigData data);

    // Numbers that are missing, of the wrong kind or out of range are
    // reported and take their defaults; a clip that cannot be loaded is
    // silent. A consumable item that is missing or cannot be loaded, or two
    // items naming one consumable, refuse the config: the game's counters
    // would have no names.
    static ConfigLoad<GamePlayConfig> Load(const Engine::Resources& resources);
    // The same config with lines rising factor times the interval apart.
    std::shared_ptr<const GamePlayConfig> Paced(float factor) const;

    float TimeSpawnLines() const override { return _data.TimeSpawnLines; }
    float TimeFallBlock() const override { return _data.TimeFallBlock; }
    float TimeSmoothPlaceBlock() const override { return _data.TimeSmoothPlaceBlock; }
    float TimeMoveSpawnedBlock() const override { return _data.TimeMoveSpawnedBlock; }
    std::int32_t MinNumberValue() const override { return _data.MinNumberValue; }
    std::int32_t NumberLinesStartGame() const override { return _data.NumberLinesStartGame; }
    std::int32_t NumberLinesSpawn() const override { return _data.NumberLinesSpawn; }
    const ConsumableItem& ScoreConsumable() const override { return _data.ScoreConsumable; }
    const ConsumableItem& MaxValueConsumable() const override { return _data.MaxValueConsumable; }
    const ConsumableItem& LevelConsumable() const override { return _data.LevelConsumable; }
    const ConsumableItem& TutorialComplete() const override { return _data.TutorialConsumable; }
    const ConsumableItem& FrozeConsumable() const override { return _data.FrozeConsumable; }
    const ConsumableItem& Remove3LineConsumable() const override { return _data.Remove3LineConsumable; }
    const AudioClip& MergeClip() const override { return _data.MergeClip; }
    float TimeMoveBlock() const override { return _data.TimeMoveBlock; }
    float TimeFroze() const override { return _data.TimeFroze; }
    const AudioClip& FrozenClip() const override { return _data.FrozenClip; }
    float DurationEffectBoosterRemoveLines() const override { return _data.DurationEffectBoosterRemoveLines; }
    const AudioClip& DeleteRowAudio() const override { return _data.DeleteRowAudio; }
    const AudioClip& ConfettiAudio() const override { return _data.ConfettiAudio; }
    const AudioClip& LineArriveClip() const override { return _data.LineArriveClip; }
    const AudioClip& DropClip() const override { return _data.DropClip; }
    const AudioClip& GameOverClip() const override { return _data.GameOverClip; }
    const AudioClip& LevelCompleteClip() const override { return _data.LevelCompleteClip; }
    const AudioClip& ButtonClickClip() const override { return _data.ButtonClickClip; }
    float MinMergeDistance() const override { return _data.MinMergeDistance; }
    std::int32_t Value20() const override { return _data.Value20; }
    const ConsumableItem& TimeInGameConsumable() const override { return _data.TimeInGameConsumable; }
    std::int32_t InterstitialLevel() const override { return _data.InterstitialLevel; }
    float GetTimeByMoveType(GamePlay::MoveType moveType) const override;
    // The values as loaded, to make a variant of the config from.
    const GamePlayConfigData& Data() const { return _data; }

private:
    GamePlayConfigData _data;
};

}  // namespace Tessera::Configs
