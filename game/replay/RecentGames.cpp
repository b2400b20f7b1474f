/*
 * Keeps the latest games as numbered replay files and clears away the oldest. Keep checks a
 * recording, decides from its identity whether it continues the game last kept, writes the file
 * and then prunes. Numbered lists the files from the highest number down, and both the next free
 * number and the pruning rest on that order.
 */
#include "game/replay/RecentGames.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "game/gameplay/IGameMode.h"
#include "game/replay/ActionReplayFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Tessera::Replay {

namespace {

constexpr std::string_view Prefix = "last-";
constexpr std::string_view Suffix = ".replay";

}  // namespace

RecentGames::RecentGames(const Engine::DataFolder& folder, const Model::Field::IFieldConfig& grid) : _folder(folder), _grid(grid) {}

std::optional<std::uint64_t> RecentGames::NumberOf(std::string_view name) {
    // The name must be longer than prefix and suffix together, so at least one character is left
    // between them: "last-000042.replay" leaves "000042", which gives 42.
    if (name.size() <= Prefix.size() + Suffix.size() || name.substr(0, Prefix.size()) != Prefix ||
        name.substr(name.size() - Suffix.size()) != Suffix) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(Prefix.size(), name.size() - Prefix.size() - Suffix.size());
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Digits must fill the whole middle, so "last-12a.replay" is not one of these names.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return number;
}

std::vector<std::pair<std::uint64_t, std::string>> RecentGames::Numbered() const {
    std::vector<std::pair<std::uint64_t, std::string>> numbered;
    for (std::string& name : _folder.ListFiles(Pattern)) {
        if (const auto number = NumberOf(name)) {
            numbered.emplace_back(*number, std::move(name));
        }
    }
    // Sorted by number, not by text: as text, "last-1000000" would come before "last-999999".
    std::sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return numbered;
}

void RecentGames::Keep(std::string_view text) {
    const ActionReplayFile::Decoded decoded = ActionReplayFile::Decode(text, _grid);
    if (!decoded.Content) {
        Engine::Log::Warning("A game's replay is not kept: " + decoded.Refusal);
        return;
    }
    const ActionRecording& recording = *decoded.Content;
    if (recording.Actions.empty()) {
        return;
    }
    // A game goes on under its own seed from its own start; a new game, or a
    // saved one continued, brings another.
    const std::string identity = fmt::format("{} {} {}", recording.Mode ? recording.Mode->Name() : std::string(), recording.Seed,
                                             recording.Board.is_null() ? std::string() : recording.Board.dump());
    // The same identity writes over the same file. Otherwise the number is one past the highest
    // present: after 41 comes "last-000042.replay".
    if (identity != _lastIdentity || _lastName.empty()) {
        const auto numbered = Numbered();
        _lastName = fmt::format("{}{:06}{}", Prefix, numbered.empty() ? 1 : numbered.front().first + 1, Suffix);
        _lastIdentity = identity;
    }
    // A failed write returns before pruning, so no older game is deleted for one that was not
    // saved.
    if (!_folder.WriteText(_lastName, text)) {
        return;
    }
    Prune();
}

std::vector<std::string> RecentGames::Names() const {
    std::vector<std::string> names;
    for (auto& [number, name] : Numbered()) {
        names.push_back(std::move(name));
    }
    return names;
}

void RecentGames::Prune() const {
    const auto numbered = Numbered();
    // The first Kept entries are the newest and stay; with 12 files, those at 10 and 11 go.
    for (std::size_t i = Kept; i < numbered.size(); ++i) {
        _folder.Delete(numbered[i].second);
    }
}

}  // namespace Tessera::Replay
