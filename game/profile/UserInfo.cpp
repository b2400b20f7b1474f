/*
 * Counts level starts for two modes, holds a best score per mode name, and converts both to and
 * from JSON. Update and IsSavedForm go through the same readers, so what one would skip is exactly
 * what the other reports as a problem. Loading is tolerant: each of the three parts is restored
 * separately, and a bad entry costs only itself. The start counts are found by the identity of the
 * mode object, the scores by its name.
 */
#include "game/profile/UserInfo.h"

#include "common/inventory/ConfigAsset.h"
#include "engine/core/Log.h"
#include "game/gameplay/GameMode.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <optional>

namespace Tessera::Profile {

namespace {

// The cap for start counts, held in 64 bits so that the sum in AddStarts is made in 64 bits before
// it is narrowed: 2147483640 starts plus 10 gives 2147483647.
constexpr std::int64_t MostCount = std::numeric_limits<std::int32_t>::max();

// Accepts a key only when the whole text is one number that fits 32 bits: "12" gives 12 and "-3"
// gives -3, while "12a" stops early at the "a", and "99999999999" is out of range.
std::optional<std::int32_t> ParseLevel(std::string_view text) {
    std::int32_t level = 0;
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, level);
    if (text.empty() || error != std::errc() || last != end) {
        return std::nullopt;
    }
    return level;
}

// The entries of a saved map that can be read, and how many cannot.
template <typename Map>
struct ReadEntries {
    Map Entries;
    std::size_t Skipped = 0;
};

ReadEntries<std::map<std::int32_t, std::int32_t>> ReadCounts(const Common::JsonValue& saved) {
    ReadEntries<std::map<std::int32_t, std::int32_t>> read;
    for (const auto& [text, count] : saved.items()) {
        const auto level = ParseLevel(text);
        const auto number = Common::ToCount(count);
        if (level && number) {
            // Different texts can name one level: "7" and "07" both give 7, and the one visited
            // later wins without counting as skipped.
            read.Entries[*level] = *number;
        } else {
            ++read.Skipped;
        }
    }
    return read;
}

// Mode names are taken as they are, so the score of a mode this build does not know survives a
// load and the next FillData.
ReadEntries<std::map<std::string, std::int32_t, std::less<>>> ReadScores(const Common::JsonValue& saved) {
    ReadEntries<std::map<std::string, std::int32_t, std::less<>>> read;
    for (const auto& [mode, score] : saved.items()) {
        if (const auto number = Common::ToCount(score)) {
            read.Entries[mode] = *number;
        } else {
            ++read.Skipped;
        }
    }
    return read;
}

void ReportSkipped(std::string_view member, std::size_t skipped) {
    if (skipped > 0) {
        Engine::Log::Error(
            fmt::format("User info: {} entries of \"{}\" are not whole counts of 0 or more and were skipped", skipped, member));
    }
}

// A saved member, or none when it is absent (nothing to do) or of the wrong
// kind (reported).
const Common::JsonValue* Member(const Common::JsonValue& info, const char* key) {
    const auto found = info.find(key);
    if (found == info.end()) {
        return nullptr;
    }
    if (!found->is_object()) {
        Engine::Log::Error(fmt::format("User info: \"{}\" should be a map, not {}; that part is kept as it is", key, found->dump()));
        return nullptr;
    }
    return &*found;
}

// Reads the whole member before touching `entries`, then replaces them outright: levels missing
// from the saved map are gone afterwards, not merged. An absent or wrongly typed member leaves
// `entries` alone.
template <typename Map, typename Read>
void Restore(const Common::JsonValue& info, const char* key, Map& entries, Read read) {
    if (const auto* saved = Member(info, key)) {
        auto restored = read(*saved);
        ReportSkipped(key, restored.Skipped);
        entries = std::move(restored.Entries);
    }
}

}  // namespace

// Compares addresses, so only the shared Stage and Endless objects have counts; another mode
// object gets null even if it has the same name.
std::map<std::int32_t, std::int32_t>* UserInfo::CountsOf(const GamePlay::IGameMode& mode) {
    if (&mode == &GamePlay::GameMode::Stage()) {
        return &_countStartLevel;
    }
    if (&mode == &GamePlay::GameMode::Endless()) {
        return &_countInfinityStartLevel;
    }
    return nullptr;
}

const std::map<std::int32_t, std::int32_t>* UserInfo::CountsOf(const GamePlay::IGameMode& mode) const {
    // Casting const away is harmless here: the other overload only picks a map, and the result
    // becomes pointer to const again.
    return const_cast<UserInfo*>(this)->CountsOf(mode);
}

void UserInfo::StartLevel(std::int32_t level, const GamePlay::IGameMode& mode) {
    AddStarts(level, mode, 1);
}

void UserInfo::AddStarts(std::int32_t level, const GamePlay::IGameMode& mode, std::int64_t count) {
    auto* counts = CountsOf(mode);
    // Checked before the lookup below, which would otherwise create an entry of 0 for a level that
    // was never started.
    if (counts == nullptr || count <= 0) {
        return;
    }
    auto& starts = (*counts)[level];
    // Capped instead of wrapping: a count cannot turn negative.
    starts = static_cast<std::int32_t>(std::min(MostCount, static_cast<std::int64_t>(starts) + count));
}

std::int32_t UserInfo::GetCountStartLevel(std::int32_t level, const GamePlay::IGameMode& mode) const {
    const auto* counts = CountsOf(mode);
    if (counts == nullptr) {
        return 0;
    }
    // Looked up with find, since reading must not add an entry that FillData would then save.
    const auto found = counts->find(level);
    return found == counts->end() ? 0 : found->second;
}

std::int32_t UserInfo::GetBestScore(const GamePlay::IGameMode& mode) const {
    const auto found = _scores.find(mode.Name());
    return found == _scores.end() ? 0 : found->second;
}

void UserInfo::SetBestScore(const GamePlay::IGameMode& mode, std::int32_t score) {
    _scores[mode.Name()] = score;
}

void UserInfo::FillData(Common::JsonValue& data) const {
    const auto counts = [](const std::map<std::int32_t, std::int32_t>& map) {
        auto saved = Common::JsonValue::object();
        for (const auto& [level, count] : map) {
            // JSON keys are text, so level 7 is saved as "7", the form ParseLevel turns back into
            // 7.
            saved[std::to_string(level)] = count;
        }
        return saved;
    };
    auto scores = Common::JsonValue::object();
    for (const auto& [mode, score] : _scores) {
        scores[mode] = score;
    }
    // All three members are written even when empty, and the finished object replaces whatever
    // `data` held under the key. Name is not part of it.
    auto info = Common::JsonValue::object();
    info[CountStartLevelKey] = counts(_countStartLevel);
    info[CountInfinityStartLevelKey] = counts(_countInfinityStartLevel);
    info[ScoresKey] = std::move(scores);
    data[UserInfoKey] = std::move(info);
}

void UserInfo::Update(const Common::JsonValue& data) {
    if (!data.is_object()) {
        return;
    }
    const auto found = data.find(UserInfoKey);
    if (found == data.end()) {
        return;
    }
    if (!found->is_object()) {
        Engine::Log::Error(fmt::format("User info: \"{}\" should be a map, not {}; the info is kept as it is", UserInfoKey, found->dump()));
        return;
    }
    Restore(*found, CountStartLevelKey, _countStartLevel, ReadCounts);
    Restore(*found, CountInfinityStartLevelKey, _countInfinityStartLevel, ReadCounts);
    Restore(*found, ScoresKey, _scores, ReadScores);
}

bool UserInfo::IsSavedForm(const Common::JsonValue& data, std::string& problem) {
    const auto found = data.find(UserInfoKey);
    if (found == data.end()) {
        return true;
    }
    if (!found->is_object()) {
        problem = fmt::format("\"{}\" is not a map", UserInfoKey);
        return false;
    }
    // Stops at the first bad member, so `problem` names just one. An absent member is fine, as
    // Update leaves its part alone.
    for (const char* key : {CountStartLevelKey, CountInfinityStartLevelKey, ScoresKey}) {
        const auto member = found->find(key);
        if (member == found->end()) {
            continue;
        }
        const bool isScores = std::string_view(key) == ScoresKey;
        // The kind is tested first, so the readers only run on a map. A single skipped entry is
        // enough to refuse the form, though Update would still load the rest.
        if (!member->is_object() || (isScores ? ReadScores(*member).Skipped : ReadCounts(*member).Skipped) > 0) {
            problem = fmt::format("\"{}\" of \"{}\" is not a map of whole counts of 0 or more", key, UserInfoKey);
            return false;
        }
    }
    return true;
}

}  // namespace Tessera::Profile
