/*
 * Encode turns a recording into JSON text, and Decode turns such a text back, checking each value
 * before it goes into the recording. Decode tests the tag, the format and the rules version first,
 * so a file of another kind is refused for that reason and not as damaged. The header values
 * follow, then the actions, whose steps can only be checked once the step count is known. The
 * first problem ends the decoding with its reason and no recording. FormatOf reads just the tag
 * and the format. One table of names serves both writing and reading.
 */
#include "game/replay/ActionReplayFile.h"

#include "game/gameplay/GameMode.h"
#include "game/model/IFieldConfig.h"
#include "game/replay/ReplayFile.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

namespace Tessera::Replay {

namespace {

using Common::JsonValue;
using GamePlay::PlayAction;
using Kind = GamePlay::PlayAction::Kind;

constexpr const char* TypeKey = "$type";
// Far beyond any board, so a finger dragged off it still reads as a point.
constexpr float MaxPointCells = 1000.0F;
// Fits a 32-bit int, so the casts to int after a Whole check against it keep the value. It bounds
// gift counts, stock and the score.
constexpr int MaxCount = 1'000'000'000;
// Counted in bytes, as std::string counts them; a uid of exactly 64 bytes still passes.
constexpr std::size_t MaxUidLength = 64;

struct KindName {
    Kind Type;
    const char* Name;
};

// NameOf writes from this table and ReadAction looks names up in it. The names are part of the
// file format: after renaming one, recordings already written with the old name are refused. A new
// kind needs a row here before it can be read back.
constexpr KindName KindNames[] = {
    {Kind::Capture, "Capture"},       {Kind::MoveTo, "MoveTo"},         {Kind::Drop, "Drop"},
    {Kind::CancelDrag, "CancelDrag"}, {Kind::UseBooster, "UseBooster"}, {Kind::ContinueLost, "ContinueLost"},
    {Kind::GiveUp, "GiveUp"},         {Kind::NextLevel, "NextLevel"},   {Kind::AnswerOffer, "AnswerOffer"},
    {Kind::Restart, "Restart"},
};

const char* NameOf(Kind type) {
    for (const auto& entry : KindNames) {
        if (entry.Type == type) {
            return entry.Name;
        }
    }
    // Only for a kind the table lacks. No row bears this name, so ReadAction refuses the action
    // instead of taking it for another kind.
    return "?";
}

// Asked by both ActionValue and ReadAction, so the kinds written with a point are the ones that
// must have it on reading.
bool HasPoint(Kind type) {
    return type == Kind::Capture || type == Kind::MoveTo || type == Kind::Drop;
}

JsonValue Point(Model::Field::BoardPoint point) {
    return JsonValue::array({point.X, point.Y});
}

// Writes only the members the kind makes use of. Whatever else the action held is dropped, and
// reading leaves those fields at their defaults.
JsonValue ActionValue(const RecordedAction& recorded) {
    JsonValue value = JsonValue::object();
    value["Step"] = recorded.Step;
    // A gift has no "Action" member; the presence of "Gift" is what tells ReadAction the two
    // apart.
    if (const auto* gift = std::get_if<RecordedAction::Gift>(&recorded.What)) {
        value["Gift"] = gift->Uid;
        value["Count"] = gift->Count;
        return value;
    }
    const auto& action = std::get<PlayAction>(recorded.What);
    value["Action"] = NameOf(action.Type);
    if (action.Type == Kind::Capture) {
        value["Index"] = action.Index;
        value["DrawnAt"] = Point(action.DrawnAt);
    }
    if (HasPoint(action.Type)) {
        value["Point"] = Point(action.Point);
    }
    if (action.Type == Kind::UseBooster) {
        value["Uid"] = action.Uid;
    }
    if (action.Type == Kind::AnswerOffer) {
        value["IsAccepted"] = action.IsAccepted;
    }
    return value;
}

// A number without a sign, held as text, in the given base. The parse has to use up the whole
// text, so "12a" is refused in base 10 but is 298 in base 16. A sign, a leading space, a "0x"
// prefix or a value beyond 64 bits gives none.
std::optional<std::uint64_t> Digits(const JsonValue& value, int base) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    const std::string& text = value.get_ref<const std::string&>();
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

// Both bounds are included. A number written with a fraction is no whole number here, so 3.0 is
// refused where 3 passes.
std::optional<std::int64_t> Whole(const JsonValue& value, std::int64_t least, std::int64_t most) {
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    const auto number = value.get<std::int64_t>();
    return number >= least && number <= most ? std::optional<std::int64_t>(number) : std::nullopt;
}

std::optional<Model::Field::BoardPoint> ReadPoint(const JsonValue& value) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        return std::nullopt;
    }
    const double x = value[0].get<double>();
    const double y = value[1].get<double>();
    // The finite test is needed beside the limits: NaN compares false with everything, so it would
    // slip past both of them. The limits are checked as double, before the narrowing to float.
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > MaxPointCells || std::abs(y) > MaxPointCells) {
        return std::nullopt;
    }
    return Model::Field::BoardPoint{static_cast<float>(x), static_cast<float>(y)};
}

std::optional<std::string> ReadUid(const JsonValue& value) {
    if (!value.is_string() || value.get_ref<const std::string&>().empty() || value.get_ref<const std::string&>().size() > MaxUidLength) {
        return std::nullopt;
    }
    return value.get<std::string>();
}

// One action, or none with what is wrong in `problem`.
std::optional<RecordedAction> ReadAction(const JsonValue& value, const Model::Field::IFieldConfig& grid, std::string& problem) {
    if (!value.is_object()) {
        problem = "it is no object";
        return std::nullopt;
    }
    RecordedAction recorded;
    // Only the lower end matters here. Decode checks the step against the action before it and
    // against the recording's length, which this function does not know.
    const auto step = value.contains("Step") ? Whole(value["Step"], 0, std::numeric_limits<std::int64_t>::max()) : std::nullopt;
    if (!step) {
        problem = "no \"Step\" (a whole number from 0)";
        return std::nullopt;
    }
    recorded.Step = *step;
    if (value.contains("Gift")) {
        const auto uid = ReadUid(value["Gift"]);
        // The count is looked at only after the uid was accepted, so testing the count alone
        // covers both, and the uid is set wherever the count is.
        const auto count = uid && value.contains("Count") ? Whole(value["Count"], 1, MaxCount) : std::nullopt;
        if (!count) {
            problem = "a gift needs a booster uid and a \"Count\" from 1";
            return std::nullopt;
        }
        recorded.What = RecordedAction::Gift{*uid, static_cast<int>(*count)};
        return recorded;
    }
    // Stays null when the member is missing. A name of another JSON type matches no row either,
    // and both end in the same refusal below.
    const JsonValue* name = value.contains("Action") ? &value["Action"] : nullptr;
    const KindName* kind = nullptr;
    for (const auto& entry : KindNames) {
        if (name && name->is_string() && name->get_ref<const std::string&>() == entry.Name) {
            kind = &entry;
        }
    }
    if (!kind) {
        problem = "no known \"Action\" and no \"Gift\"";
        return std::nullopt;
    }
    PlayAction action;
    action.Type = kind->Type;
    if (action.Type == Kind::Capture) {
        // Cell indices run from 0 to Dimensions() - 1, so with 30 cells index 29 is the last one
        // taken.
        const auto index = value.contains("Index") ? Whole(value["Index"], 0, grid.Dimensions() - 1) : std::nullopt;
        const auto drawnAt = value.contains("DrawnAt") ? ReadPoint(value["DrawnAt"]) : std::nullopt;
        if (!index || !drawnAt) {
            problem = fmt::format("a capture needs an \"Index\" on the grid (0 to {}) and where the block is drawn", grid.Dimensions() - 1);
            return std::nullopt;
        }
        action.Index = static_cast<int>(*index);
        action.DrawnAt = *drawnAt;
    }
    // A capture comes through here as well: it needs its finger point in addition to the index and
    // the drawn position read above.
    if (HasPoint(action.Type)) {
        const auto point = value.contains("Point") ? ReadPoint(value["Point"]) : std::nullopt;
        if (!point) {
            problem = fmt::format("{} needs a \"Point\" [x, y] within {} cells of the board", kind->Name, MaxPointCells);
            return std::nullopt;
        }
        action.Point = *point;
    }
    if (action.Type == Kind::UseBooster) {
        const auto uid = value.contains("Uid") ? ReadUid(value["Uid"]) : std::nullopt;
        if (!uid) {
            problem = "a booster needs its \"Uid\"";
            return std::nullopt;
        }
        action.Uid = *uid;
    }
    if (action.Type == Kind::AnswerOffer) {
        if (!value.contains("IsAccepted") || !value["IsAccepted"].is_boolean()) {
            problem = "an answer needs \"IsAccepted\" (true or false)";
            return std::nullopt;
        }
        action.IsAccepted = value["IsAccepted"].get<bool>();
    }
    // Kinds such as CancelDrag or Restart arrive here with nothing but their type set. Members
    // that a kind does not use are ignored, not refused.
    recorded.What = std::move(action);
    return recorded;
}

ActionReplayFile::Decoded Refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

}  // namespace

// The header is gathered as one object but written member by member, which gives each its own
// line. "Actions" is kept out of that object because it must come last and is laid out
// differently.
std::string ActionReplayFile::Encode(const ActionRecording& recording) {
    JsonValue header = JsonValue::object();
    header[TypeKey] = std::string(ReplayFile::Tag);
    header["Format"] = recording.Format;
    header["RulesVersion"] = recording.RulesVersion;
    header["GameVersion"] = recording.GameVersion;
    // A recording without a mode gets null here, and Decode accepts only a text, so the mode must
    // be set for the file to be read back.
    header["Mode"] = recording.Mode ? JsonValue(recording.Mode->Name()) : JsonValue();
    // Written as text because many JSON readers hold numbers as doubles, which are exact only up
    // to 2^53.
    header["Seed"] = std::to_string(recording.Seed);
    JsonValue stock = JsonValue::object();
    for (const auto& [uid, count] : recording.Stock) {
        stock[uid] = count;
    }
    header["Stock"] = std::move(stock);
    header["Board"] = recording.Board;
    header["StepSeconds"] = recording.StepSeconds;
    header["Steps"] = recording.Steps;
    // Padded to 16 lowercase hex digits without a prefix, the form Digits reads in base 16: 255
    // becomes "00000000000000ff".
    header["BoardHash"] = fmt::format("{:016x}", recording.BoardHash);
    header["Score"] = recording.Score;
    std::string text = "{\n";
    for (const auto& [key, value] : header.items()) {
        // The comma after the last header member is right too, since "Actions" always follows.
        text += Common::Json::Encode(JsonValue(key)) + ":" + Common::Json::Encode(value) + ",\n";
    }
    text += "\"Actions\":[";
    for (std::size_t i = 0; i < recording.Actions.size(); ++i) {
        // The separator goes before each action but the first, so none is left trailing; with no
        // actions the brackets hold just a line break.
        text += (i == 0 ? "\n" : ",\n") + Common::Json::Encode(ActionValue(recording.Actions[i]));
    }
    text += "\n]}\n";
    return text;
}

// Gives the number even for a format that Decode refuses, so a caller can tell which one a file is
// in. The whole text is parsed for it, so a truncated file gives none.
std::optional<int> ActionReplayFile::FormatOf(std::string_view text) {
    const std::optional<JsonValue> file = Common::Json::Decode(text);
    if (!file || !file->is_object() || !file->contains(TypeKey) || (*file)[TypeKey] != ReplayFile::Tag || !file->contains("Format")) {
        return std::nullopt;
    }
    const auto format = Whole((*file)["Format"], std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return format ? std::optional<int>(static_cast<int>(*format)) : std::nullopt;
}

ActionReplayFile::Decoded ActionReplayFile::Decode(std::string_view text, const Model::Field::IFieldConfig& grid) {
    const std::optional<JsonValue> file = Common::Json::Decode(text);
    if (!file) {
        return Refused("it is no complete JSON text (truncated or no replay at all)");
    }
    if (!file->is_object() || !file->contains(TypeKey) || (*file)[TypeKey] != ReplayFile::Tag) {
        return Refused("it is no replay of this game");
    }
    // Null for a missing key. The check has to come first, because operator[] on a const JSON
    // object requires the key to exist.
    const auto member = [&](const char* key) { return file->contains(key) ? &(*file)[key] : nullptr; };
    const JsonValue* format = member("Format");
    if (!format || !Whole(*format, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {
        return Refused("its header is damaged: no \"Format\"");
    }
    if (format->get<std::int64_t>() != ActionRecording::CurrentFormat) {
        return Refused(fmt::format("it is in replay format {}, not the seed-and-actions format {}", format->get<std::int64_t>(),
                                   ActionRecording::CurrentFormat));
    }
    const JsonValue* rules = member("RulesVersion");
    if (!rules || !Whole(*rules, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {
        return Refused("its header is damaged: no \"RulesVersion\"");
    }
    if (rules->get<std::int64_t>() != GamePlay::RulesVersion) {
        return Refused(
            fmt::format("it was recorded under rules version {}, these rules are version {}: its game would not play out the same",
                        rules->get<std::int64_t>(), GamePlay::RulesVersion));
    }
    ActionRecording recording;
    const JsonValue* version = member("GameVersion");
    const JsonValue* mode = member("Mode");
    const JsonValue* seed = member("Seed");
    const JsonValue* stock = member("Stock");
    const JsonValue* board = member("Board");
    const JsonValue* step = member("StepSeconds");
    const JsonValue* steps = member("Steps");
    const JsonValue* hash = member("BoardHash");
    const JsonValue* score = member("Score");
    const JsonValue* actions = member("Actions");
    // After this test the pointers are used without further null checks. Seed, hash, score and
    // step count are only known to be present so far; their values are checked below, with
    // refusals of their own.
    if (!version || !version->is_string() || !mode || !mode->is_string() || !seed || !stock || !stock->is_object() || !board || !step ||
        !step->is_number() || !steps || !hash || !score || !actions || !actions->is_array()) {
        return Refused("its header is damaged: a member is missing or of the wrong kind");
    }
    recording.GameVersion = version->get<std::string>();
    recording.Mode = GamePlay::GameMode::FindByName(mode->get_ref<const std::string&>());
    if (!recording.Mode) {
        return Refused(fmt::format("no game mode \"{}\"", mode->get<std::string>()));
    }
    // The bases must match those Encode writes: the text "10" is ten as a seed but sixteen as a
    // hash.
    const auto seedNumber = Digits(*seed, 10);
    const auto hashNumber = Digits(*hash, 16);
    const auto scoreNumber = Whole(*score, 0, MaxCount);
    if (!seedNumber || !hashNumber || !scoreNumber) {
        return Refused("its header is damaged: the seed, the board hash or the score is no number of its kind");
    }
    recording.Seed = *seedNumber;
    recording.BoardHash = *hashNumber;
    recording.Score = static_cast<int>(*scoreNumber);
    for (const auto& [uid, count] : stock->items()) {
        const auto number = Whole(count, 0, MaxCount);
        if (uid.empty() || uid.size() > MaxUidLength || !number) {
            return Refused(fmt::format("its stock is damaged at \"{}\"", uid));
        }
        recording.Stock[uid] = static_cast<int>(*number);
    }
    // Null stands for a new game. Only the JSON type is checked here, not what the saved board
    // contains.
    if (!board->is_null() && !board->is_object()) {
        return Refused("its header is damaged: the board is no saved board");
    }
    recording.Board = *board;
    recording.StepSeconds = step->get<double>();
    // Must come before the division below, which a step of zero or NaN would spoil.
    if (!std::isfinite(recording.StepSeconds) || recording.StepSeconds < MinStepSeconds || recording.StepSeconds > MaxStepSeconds) {
        return Refused(fmt::format("its step of {} s is not from {} to {} s", recording.StepSeconds, MinStepSeconds, MaxStepSeconds));
    }
    // The longest recording in steps of this file's own length: at a sixtieth of a second, 86,400
    // s make about 5,184,000 steps.
    const auto mostSteps = static_cast<std::int64_t>(MaxSeconds / recording.StepSeconds);
    const auto stepCount = Whole(*steps, 0, mostSteps);
    if (!stepCount) {
        return Refused(fmt::format("it lasts no whole number of steps up to {} ({} s)", mostSteps, MaxSeconds));
    }
    recording.Steps = *stepCount;
    std::int64_t lastStep = 0;
    int inStep = 0;
    for (std::size_t i = 0; i < actions->size(); ++i) {
        std::string problem;
        auto action = ReadAction((*actions)[i], grid, problem);
        if (!action) {
            return Refused(fmt::format("action {} is damaged: {}", i, problem));
        }
        // Several actions may share a step, and one may fall on the very last: with 100 steps, an
        // action at 100 passes and one at 101 does not.
        if (action->Step < lastStep || action->Step > recording.Steps) {
            return Refused(fmt::format("action {} comes at step {}, before the one before it or after the end ({})", i, action->Step,
                                       recording.Steps));
        }
        // Counts the run of actions within one step: steps 0, 0, 3 give 1, 2, 1. Starting both
        // counters at 0 makes a first action at step 0 count as 1. The 17th in one step is
        // refused.
        inStep = action->Step == lastStep ? inStep + 1 : 1;
        if (inStep > MaxActionsPerStep) {
            return Refused(fmt::format("action {} is one of more than {} in step {}", i, MaxActionsPerStep, action->Step));
        }
        lastStep = action->Step;
        recording.Actions.push_back(std::move(*action));
    }
    return {std::move(recording), {}};
}

}  // namespace Tessera::Replay
