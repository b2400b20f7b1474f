/*
 * Keeps each mode's totals by kind of game and the games still in progress, and converts both to
 * and from the saved profile. Play opens a game's record or returns the open one, and Finish moves
 * it into the totals. FillData writes everything under StatisticsKey; Update reads it back through
 * Read, which builds a separate form first, so a form with an error leaves the present figures
 * untouched. IsSavedForm runs the same reading only for its verdict.
 */
#include "game/profile/PlayerStatistics.h"

#include "common/inventory/ConfigAsset.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <utility>

namespace Tessera::Profile {

namespace {

constexpr const char* VersionKey = "Version";
constexpr const char* ModesKey = "Modes";
constexpr const char* InProgressKey = "InProgress";

// These names are keys in saved profiles: after a rename, KindNamed would no longer know the old
// key and Read would refuse the whole form.
const char* KindName(GameKind kind) {
    switch (kind) {
    case GameKind::Ranked:
        return "Ranked";
    case GameKind::Relaxed:
        return "Relaxed";
    case GameKind::Assisted:
        return "Assisted";
    }
    // Reached only by a value outside the enum.
    return "Ranked";
}

std::optional<GameKind> KindNamed(std::string_view name) {
    for (const GameKind kind : AllGameKinds) {
        if (name == KindName(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

// The reading of a saved value, or the reason it cannot be read.
struct Reader {
    // Empty as long as everything read so far was good. After a failure the methods below return
    // null, 0, false or a partly filled record, so a result counts only while this is empty.
    std::string Problem;

    const Common::JsonValue* Member(const Common::JsonValue& object, const char* key) {
        const auto found = object.find(key);
        if (found == object.end()) {
            Problem = fmt::format("\"{}\" is missing", key);
            return nullptr;
        }
        return &*found;
    }
    std::int32_t Count(const Common::JsonValue& object, const char* key) {
        const auto* value = Member(object, key);
        const auto count = value ? Common::ToCount(*value) : std::nullopt;
        // A missing key already has its reason from Member; testing `value` keeps that reason from
        // being replaced.
        if (value && !count) {
            Problem = fmt::format("\"{}\" is not a whole count of 0 or more", key);
        }
        return count.value_or(0);
    }
    double Seconds(const Common::JsonValue& object, const char* key) {
        const auto* value = Member(object, key);
        // The type is tested first because get<double> needs a number. Infinite, NaN and negative
        // times are refused, as they would carry into the sums.
        if (value && (!value->is_number() || !std::isfinite(value->get<double>()) || value->get<double>() < 0.0)) {
            Problem = fmt::format("\"{}\" is not a number of seconds", key);
            return 0.0;
        }
        return value ? value->get<double>() : 0.0;
    }
    bool Flag(const Common::JsonValue& object, const char* key) {
        const auto* value = Member(object, key);
        if (value && !value->is_boolean()) {
            Problem = fmt::format("\"{}\" is not true or false", key);
            return false;
        }
        return value && value->get<bool>();
    }
    bool IsMap(const Common::JsonValue& value, std::string_view what) {
        if (!value.is_object()) {
            Problem = fmt::format("{} is not a map", what);
        }
        // Answers for the whole reading, not just this value: after an earlier failure even a
        // proper map gives false, which makes Figures and Game return at once and keeps the reason
        // already found.
        return Problem.empty();
    }

    ModeFigures Figures(const Common::JsonValue& saved) {
        ModeFigures figures;
        if (!IsMap(saved, "a mode's figures")) {
            return figures;
        }
        figures.GamesPlayed = Count(saved, "Games");
        figures.SecondsPlayed = Seconds(saved, "Seconds");
        figures.BestScore = Count(saved, "Best");
        figures.HighestPiece = Count(saved, "Highest");
        figures.Merges = Count(saved, "Merges");
        figures.LongestChain = Count(saved, "Chain");
        figures.LongestGameSeconds = Seconds(saved, "Longest");
        const auto* last = Member(saved, "Last");
        // Exactly 30 scores pass and 31 are refused, matching what ModeFigures::Add keeps.
        if (last && (!last->is_array() || last->size() > ModeFigures::KeptScores)) {
            Problem = fmt::format("\"Last\" is not a list of at most {} scores", ModeFigures::KeptScores);
        } else if (last) {
            for (const auto& score : *last) {
                const auto count = Common::ToCount(score);
                if (!count) {
                    Problem = "\"Last\" holds a score that is not a whole count of 0 or more";
                    break;
                }
                figures.LastScores.push_back(*count);
            }
        }
        return figures;
    }

    GameRecord Game(const Common::JsonValue& saved) {
        GameRecord game;
        if (!IsMap(saved, "a game in progress")) {
            return game;
        }
        game.Score = Count(saved, "Score");
        game.Seconds = Seconds(saved, "Seconds");
        game.Merges = Count(saved, "Merges");
        game.LongestChain = Count(saved, "Chain");
        game.HighestPiece = Count(saved, "Highest");
        game.IsRelaxed = Flag(saved, "Relaxed");
        game.IsAssisted = Flag(saved, "Assisted");
        return game;
    }
};

Common::JsonValue Saved(const ModeFigures& figures) {
    auto last = Common::JsonValue::array();
    for (const std::int32_t score : figures.LastScores) {
        last.push_back(score);
    }
    // The keys must match those Reader::Figures reads: each one is required there, so a key
    // renamed or dropped here makes the saved form unreadable.
    return {{"Games", figures.GamesPlayed},          {"Seconds", figures.SecondsPlayed}, {"Best", figures.BestScore},
            {"Highest", figures.HighestPiece},       {"Merges", figures.Merges},         {"Chain", figures.LongestChain},
            {"Longest", figures.LongestGameSeconds}, {"Last", std::move(last)}};
}

Common::JsonValue Saved(const GameRecord& game) {
    return {{"Score", game.Score},          {"Seconds", game.Seconds},   {"Merges", game.Merges},      {"Chain", game.LongestChain},
            {"Highest", game.HighestPiece}, {"Relaxed", game.IsRelaxed}, {"Assisted", game.IsAssisted}};
}

}  // namespace

const ModeFigures& PlayerStatistics::Figures(std::string_view mode, GameKind kind) const {
    // One shared empty record answers for an unknown mode, so the returned reference stays valid
    // and the lookup adds no entry.
    static const ModeFigures none;
    const auto found = _figures.find(mode);
    return found == _figures.end() ? none : found->second[static_cast<std::size_t>(kind)];
}

std::vector<std::string> PlayerStatistics::Modes() const {
    std::vector<std::string> modes;
    for (const auto& [mode, figures] : _figures) {
        modes.push_back(mode);
    }
    return modes;
}

GameRecord* PlayerStatistics::InProgress(std::string_view mode) {
    const auto found = _inProgress.find(mode);
    return found == _inProgress.end() ? nullptr : &found->second;
}

const GameRecord* PlayerStatistics::InProgress(std::string_view mode) const {
    // The cast only shares the lookup, which changes nothing; the result is const again.
    return const_cast<PlayerStatistics*>(this)->InProgress(mode);
}

GameRecord& PlayerStatistics::Play(std::string_view mode, bool isRelaxed) {
    // An open game keeps the pace it began with: `isRelaxed` counts only when a record is created.
    if (GameRecord* game = InProgress(mode)) {
        return *game;
    }
    return _inProgress.emplace(std::string(mode), GameRecord{.IsRelaxed = isRelaxed}).first->second;
}

void PlayerStatistics::Finish(std::string_view mode) {
    const auto found = _inProgress.find(mode);
    if (found == _inProgress.end()) {
        return;
    }
    // Copied because erase destroys the record the iterator points to.
    const GameRecord game = found->second;
    _inProgress.erase(found);
    // An unplayed game leaves the games in progress but joins no figures, so restarting at once
    // does not raise GamesPlayed.
    if (!game.IsPlayed()) {
        return;
    }
    auto figures = _figures.find(mode);
    if (figures == _figures.end()) {
        figures = _figures.emplace(std::string(mode), KindFigures{}).first;
    }
    // Relaxed wins over assisted in Kind: a game with both flags lands in slot 1, not slot 2.
    figures->second[static_cast<std::size_t>(game.Kind())].Add(game);
}

void PlayerStatistics::FillData(Common::JsonValue& data) const {
    auto modes = Common::JsonValue::object();
    for (const auto& [mode, kinds] : _figures) {
        auto saved = Common::JsonValue::object();
        for (const GameKind kind : AllGameKinds) {
            const ModeFigures& figures = kinds[static_cast<std::size_t>(kind)];
            // A kind without games is left out and reads back as zeros.
            if (figures.GamesPlayed > 0) {
                saved[KindName(kind)] = Saved(figures);
            }
        }
        modes[mode] = std::move(saved);
    }
    auto inProgress = Common::JsonValue::object();
    for (const auto& [mode, game] : _inProgress) {
        inProgress[mode] = Saved(game);
    }
    data[StatisticsKey] = {{VersionKey, Version}, {ModesKey, std::move(modes)}, {InProgressKey, std::move(inProgress)}};
}

namespace {

// The figures of a saved form, read whole, or none with the reason.
struct ReadForm {
    std::map<std::string, std::array<ModeFigures, AllGameKinds.size()>, std::less<>> Figures;
    std::map<std::string, GameRecord, std::less<>> InProgress;
    std::int32_t Version = 0;
};

// There are three outcomes: none with `problem` set when something is unreadable, a form with only
// Version filled when the version is another, and the full form otherwise. Callers must compare
// Version before using the maps.
std::optional<ReadForm> Read(const Common::JsonValue& saved, std::string& problem) {
    Reader reader;
    ReadForm form;
    if (!reader.IsMap(saved, fmt::format("\"{}\"", PlayerStatistics::StatisticsKey))) {
        problem = reader.Problem;
        return std::nullopt;
    }
    form.Version = reader.Count(saved, VersionKey);
    if (!reader.Problem.empty() || form.Version != PlayerStatistics::Version) {
        // Not read any further: another version's form is not this one's to judge.
        problem = reader.Problem;
        return reader.Problem.empty() ? std::optional<ReadForm>(std::move(form)) : std::nullopt;
    }
    const auto* modes = reader.Member(saved, ModesKey);
    if (modes && reader.IsMap(*modes, fmt::format("\"{}\"", ModesKey))) {
        for (const auto& [mode, kinds] : modes->items()) {
            if (!reader.IsMap(kinds, fmt::format("the figures of \"{}\"", mode))) {
                break;
            }
            auto& figures = form.Figures[mode];
            for (const auto& [name, kindSaved] : kinds.items()) {
                const auto kind = KindNamed(name);
                if (!kind) {
                    // The break leaves only the inner loop; the outer one stops at its next IsMap,
                    // which sees Problem.
                    reader.Problem = fmt::format("\"{}\" of \"{}\" is no kind of game", name, mode);
                    break;
                }
                figures[static_cast<std::size_t>(*kind)] = reader.Figures(kindSaved);
            }
        }
    }
    // Skipped after a failure, since a missing key here would overwrite the reason already found.
    const auto* inProgress = reader.Problem.empty() ? reader.Member(saved, InProgressKey) : nullptr;
    if (inProgress && reader.IsMap(*inProgress, fmt::format("\"{}\"", InProgressKey))) {
        for (const auto& [mode, game] : inProgress->items()) {
            // After one bad game the later ones come back empty at once; the check below then
            // refuses the whole form.
            form.InProgress[mode] = reader.Game(game);
        }
    }
    if (!reader.Problem.empty()) {
        problem = fmt::format("\"{}\": {}", PlayerStatistics::StatisticsKey, reader.Problem);
        return std::nullopt;
    }
    return form;
}

}  // namespace

void PlayerStatistics::Update(const Common::JsonValue& data) {
    if (!data.is_object()) {
        return;
    }
    const auto found = data.find(StatisticsKey);
    // Data without statistics leaves the present figures standing rather than clearing them.
    if (found == data.end()) {
        return;
    }
    std::string problem;
    auto form = Read(*found, problem);
    if (!form) {
        Engine::Log::Error("Player statistics: " + problem + "; the figures are kept as they are");
        return;
    }
    // Unlike an unreadable form, a readable version number that differs empties the figures.
    if (form->Version != Version) {
        Engine::Log::Error(fmt::format("Player statistics: saved in form {}, which this game cannot read (it reads {}); they start empty",
                                       form->Version, Version));
        _figures.clear();
        _inProgress.clear();
        return;
    }
    _figures = std::move(form->Figures);
    _inProgress = std::move(form->InProgress);
}

bool PlayerStatistics::IsSavedForm(const Common::JsonValue& data, std::string& problem) {
    const auto found = data.find(StatisticsKey);
    // A profile without statistics is accepted. So is one with another version's form, because
    // Read answers it with a form: such a save is not taken for damaged, and Update then starts
    // the figures empty.
    return found == data.end() || Read(*found, problem).has_value();
}

}  // namespace Tessera::Profile
