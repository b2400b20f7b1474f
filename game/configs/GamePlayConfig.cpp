/*
 * Builds the gameplay config from its asset and answers how long each kind of move takes. Load
 * reads the fields into a plain data struct, checks the consumables against each other and only
 * then hands the data to the constructor, which checks again that no consumable is null. Numbers
 * and clips have fallbacks, while a consumable problem ends in a refusal instead of a config. Once
 * built, the data is not changed; a variant is made from a copy.
 */
#include "game/configs/GamePlayConfig.h"

#include "common/inventory/ConfigAsset.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace Tessera::Configs {

namespace {

// More lines than any grid has rows would only make the generator spin.
constexpr std::int32_t MostLinesAtOnce = 64;
// A shorter spawn interval would push the board up every few frames.
constexpr float LeastSpawnInterval = 0.1F;

// Volume 0 and an empty clip path make a clip object that plays nothing, so a clip field need not
// stay null.
AudioClip SilentClip(std::string name) {
    return std::make_shared<const AudioClipConfig>(std::move(name), "", 0.0F, false, false);
}

}  // namespace

// Throws when a consumable is null, which covers data put together by hand as well as data from
// Load. Null clips are filled in rather than refused.
GamePlayConfig::GamePlayConfig(GamePlayConfigData data) : _data(std::move(data)) {
    for (const auto* item : {&_data.LevelConsumable, &_data.MaxValueConsumable, &_data.ScoreConsumable, &_data.TutorialConsumable,
                             &_data.FrozeConsumable, &_data.Remove3LineConsumable, &_data.TimeInGameConsumable}) {
        if (!*item) {
            throw std::invalid_argument("GamePlayConfig needs every consumable item");
        }
    }
    for (auto* clip : {&_data.MergeClip, &_data.DeleteRowAudio, &_data.ConfettiAudio, &_data.FrozenClip, &_data.LineArriveClip,
                       &_data.DropClip, &_data.GameOverClip, &_data.LevelCompleteClip, &_data.ButtonClickClip}) {
        if (!*clip) {
            *clip = SilentClip("");
        }
    }
}

// The switch has no default, so a compiler can warn when a new move type is left out. Delete has
// no time of its own and takes the 0 at the end.
float GamePlayConfig::GetTimeByMoveType(GamePlay::MoveType moveType) const {
    switch (moveType) {
    case GamePlay::MoveType::Fall:
        return _data.TimeFallBlock;
    case GamePlay::MoveType::Merge:
    case GamePlay::MoveType::MoveUp:
        return _data.TimeMoveBlock;
    case GamePlay::MoveType::Spawn:
        return _data.TimeMoveSpawnedBlock;
    case GamePlay::MoveType::Force:
        return _data.TimeMoveBlockForce;
    case GamePlay::MoveType::Delete:
        break;
    }
    return 0.0F;
}

ConfigLoad<GamePlayConfig> GamePlayConfig::Load(const Engine::Resources& resources) {
    const auto asset = Common::ConfigAsset::Load(resources, ResourcePath);
    if (!asset.IsLoaded()) {
        return {nullptr, fmt::format("{} is missing or broken; the game cannot start without it", ResourcePath)};
    }
    const auto fields = asset.Fields();
    std::string refusal;
    struct Named {
        std::string_view Field;
        const ConsumableItem* Item;
    };
    std::vector<Named> items;
    // Loads one consumable and notes it for the duplicate check. Without a path the target stays
    // null. Only the first failure becomes the refusal, but the remaining fields are still read,
    // so one start can report several broken ones.
    const auto item = [&](std::string_view field, ConsumableItem& target) {
        const auto path = fields.RequiredString(field);
        if (path) {
            target = Common::BaseConsumableItemConfig::Load(resources, *path, fields, field);
        }
        if (!target && refusal.empty()) {
            refusal = fields.Describe(field, "names no loadable consumable; the game cannot start without it");
        }
        // Points into data, so the list may be read only until data is moved into the config.
        items.push_back({field, &target});
    };
    // An empty or absent path is a valid choice of no sound and does not try to load anything.
    const auto clip = [&](std::string_view field) -> AudioClip {
        const auto path = fields.String(field, "");
        return path.empty() ? SilentClip("") : AudioClipConfig::Load(resources, path, fields, field);
    };

    // Supplies the fallback numbers, so they are written down only in the struct's member
    // initialisers.
    const GamePlayConfigData defaults;
    GamePlayConfigData data;
    data.InterstitialLevel = fields.Int("_interstitialLevel", defaults.InterstitialLevel, 0);
    item("_levelConsumable", data.LevelConsumable);
    item("_maxValueConsumable", data.MaxValueConsumable);
    data.MergeClip = clip("_mergeClipConfig");
    data.DeleteRowAudio = clip("_deleteRowAudio");
    data.ConfettiAudio = clip("_confettiAudio");
    data.LineArriveClip = clip("_lineArriveClip");
    data.DropClip = clip("_dropClip");
    data.GameOverClip = clip("_gameOverClip");
    data.LevelCompleteClip = clip("_levelCompleteClip");
    data.ButtonClickClip = clip("_buttonClickClip");
    data.MinNumberValue = fields.Int("_minNumberValue", defaults.MinNumberValue, 1);
    // The last two arguments are the bounds: 65 lines is over the limit of 64 and gives the
    // default of 1. The starting lines may also be 0, for an empty board.
    data.NumberLinesSpawn = fields.Int("_numberLinesSpawn", defaults.NumberLinesSpawn, 1, MostLinesAtOnce);
    data.NumberLinesStartGame = fields.Int("_numberLinesStartGame", defaults.NumberLinesStartGame, 0, MostLinesAtOnce);
    item("_scoreConsumable", data.ScoreConsumable);
    data.TimeFallBlock = fields.Float("_timeFallBlock", defaults.TimeFallBlock, 0.0F);
    data.TimeSmoothPlaceBlock = fields.Float("_timeSmoothPlaceBlock", defaults.TimeSmoothPlaceBlock, 0.0F);
    data.TimeMoveBlock = fields.Float("_timeMoveBlock", defaults.TimeMoveBlock, 0.0F);
    data.TimeMoveSpawnedBlock = fields.Float("_timeMoveSpawnedBlock", defaults.TimeMoveSpawnedBlock, 0.0F);
    data.TimeMoveBlockForce = fields.Float("_timeMoveBlockForce", defaults.TimeMoveBlockForce, 0.0F);
    data.TimeSpawnLines = fields.Float("_timeSpawnLines", defaults.TimeSpawnLines, LeastSpawnInterval);
    item("_tutorialConsumable", data.TutorialConsumable);
    item("_frozeConsumable", data.FrozeConsumable);
    item("_remove3LineConsumable", data.Remove3LineConsumable);
    data.TimeFroze = fields.Float("_timeFroze", defaults.TimeFroze, 0.0F);
    data.FrozenClip = clip("_frozenClip");
    data.DurationEffectBoosterRemoveLines =
        fields.Float("_durationEffectBoosterRemoveLines", defaults.DurationEffectBoosterRemoveLines, 0.0F);
    data.MinMergeDistance = fields.Float("_minMergeDistance", defaults.MinMergeDistance);
    data.Value20 = fields.Int("_value20", defaults.Value20, 1);
    item("_baseConsumableItemConfig", data.TimeInGameConsumable);

    // Must come before the comparison below, which dereferences every item and would meet a null
    // one.
    if (!refusal.empty()) {
        return {nullptr, refusal};
    }
    // Two roles sharing one counter would make, say, every merge change the level.
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Compares each pair once, in the order the items were loaded. If "_levelConsumable" and
        // "_scoreConsumable" name the same uid, the report lands on "_scoreConsumable", the later
        // one, and quotes the earlier.
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if ((*items[i].Item)->Uid() == (*items[j].Item)->Uid()) {
                const auto problem = fmt::format("names the consumable \"{}\" that \"{}\" names too; the game cannot start",
                                                 (*items[j].Item)->Uid(), items[i].Field);
                fields.Report(items[j].Field, problem);
                refusal = fields.Describe(items[j].Field, problem);
                return {nullptr, refusal};
            }
        }
    }
    // A different uid is only reported, since the game can still run with it.
    if (data.TimeInGameConsumable->Uid() != TimeInGameUid) {
        fields.Report("_baseConsumableItemConfig",
                      fmt::format("names \"{}\"; the rate-us prompt counts play time under \"{}\" and will see none",
                                  data.TimeInGameConsumable->Uid(), TimeInGameUid));
    }
    return {std::make_shared<const GamePlayConfig>(std::move(data)), ""};
}

// Changes a copy, so whoever holds this config keeps the old pace. A factor of 0.5 turns an
// interval of 10 seconds into 5; the other times stay as they are.
std::shared_ptr<const GamePlayConfig> GamePlayConfig::Paced(float factor) const {
    GamePlayConfigData data = _data;
    data.TimeSpawnLines *= factor;
    return std::make_shared<const GamePlayConfig>(std::move(data));
}

}  // namespace Tessera::Configs
