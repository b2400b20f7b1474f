#pragma once

#include "common/json/Json.h"
#include "game/gameplay/IGameMode.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Tessera::Profile {

// How often each level was started in each mode, and the best score per mode.
//
// Saved under "UserInfo" as
//   {"CountStartLevel": {"<level>": <starts>, ...},
//    "CountInfinityStartLevel": {"<level>": <starts>, ...},
//    "Scores": {"Stage": <best>, "Endless": <best>}}
// Each of the three members that is present replaces its part of the info,
// so an empty map (what older saves hold) leaves the info as it is.
class UserInfo final {
public:
    static constexpr const char* UserInfoKey = "UserInfo";
    static constexpr const char* CountStartLevelKey = "CountStartLevel";
    static constexpr const char* CountInfinityStartLevelKey = "CountInfinityStartLevel";
    static constexpr const char* ScoresKey = "Scores";

    std::string Name = "Player";

    // One more start of the level in that mode; nothing for an unknown mode.
    void StartLevel(std::int32_t level, const GamePlay::IGameMode& mode);
    // `count` more starts at once, as that many StartLevel calls would record.
    void AddStarts(std::int32_t level, const GamePlay::IGameMode& mode, std::int64_t count);
    std::int32_t GetCountStartLevel(std::int32_t level, const GamePlay::IGameMode& mode) const;
    std::int32_t GetBestScore(const GamePlay::IGameMode& mode) const;
    // Unconditional: callers compare first.
    void SetBestScore(const GamePlay::IGameMode& mode, std::int32_t score);

    void FillData(Common::JsonValue& data) const;
    // Restores from data["UserInfo"] when it is a map; otherwise nothing. A
    // member of the wrong kind is reported and its part kept; bad entries of a
    // member are reported once and skipped.
    void Update(const Common::JsonValue& data);
    // Whether Update reads all of a saved form's info: true without one,
    // otherwise false with what is wrong in `problem`.
    static bool IsSavedForm(const Common::JsonValue& data, std::string& problem);

private:
    std::map<std::int32_t, std::int32_t>* CountsOf(const GamePlay::IGameMode& mode);
    const std::map<std::int32_t, std::int32_t>* CountsOf(const GamePlay::IGameMode& mode) const;

    std::map<std::int32_t, std::int32_t> _countStartLevel;
    std::map<std::int32_t, std::int32_t> _countInfinityStartLevel;
    std::map<std::string, std::int32_t, std::less<>> _scores;
};

}  // namespace Tessera::Profile
