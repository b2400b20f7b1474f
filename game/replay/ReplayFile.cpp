/*
 * Turns a Recording into JSON text and back, refusing foreign or damaged files on the way in.
 * Encode writes a header and then one tagged object per record, with RecordValue picking the tag
 * from the record's type. Decode checks the kind of file, the format and the game version first,
 * then passes the records through one Reader, whose Build picks the type from the tag. The Reader
 * leaves its reason in Problem, and Decode puts that into the refusal. One bad record refuses the
 * whole file, so a caller gets a full recording or none.
 */
#include "game/replay/ReplayFile.h"

#include "game/gameplay/GameMode.h"
#include "game/messages/PlayMessages.h"
#include "game/messages/Records.h"
#include "game/model/CellData.h"
#include "game/model/IFieldConfig.h"
#include "game/replay/ActionRecording.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace Tessera::Replay {

namespace {

using Common::JsonValue;
using Model::Field::CellData;
namespace Msg = Messages;

constexpr const char* TypeKey = "$type";
constexpr const char* ValuesKey = "$values";
// These tags are part of the file form: RecordValue writes them and Build compares them whole, so
// changing one makes files already written with it unreadable. A new record type needs a tag here,
// a branch in RecordValue and a branch in Build.
constexpr const char* CaptureTag = "Tessera.Messages.CaptureCellRecord";
constexpr const char* DropTag = "Tessera.Messages.DropCellRecord";
constexpr const char* MoveTag = "Tessera.Messages.MoveCellRecord";
constexpr const char* PlayClickTag = "Tessera.Messages.ButtonPlayClickMessage";
constexpr const char* SpawnTag = "Tessera.Messages.SpawnRecord";
constexpr const char* BoosterTag = "Tessera.Messages.UseBoosterRecord";
constexpr const char* LevelUpTag = "Tessera.Messages.LevelUpRecord";
constexpr const char* ContinueTag = "Tessera.Messages.ContinueGameRecord";
constexpr const char* ProfileTag = "Tessera.Messages.UserProfileRecord";
constexpr const char* ModeTag = "Tessera.GamePlay.GameMode";

// ---- writing ----------------------------------------------------------------

JsonValue Tagged(const char* tag) {
    JsonValue value = JsonValue::object();
    value[TypeKey] = tag;
    return value;
}

JsonValue Point(const Engine::Vector3& point) {
    return JsonValue{{"x", point.X}, {"y", point.Y}, {"z", point.Z}};
}

JsonValue Mode(const GamePlay::IGameMode& mode) {
    JsonValue value = Tagged(ModeTag);
    value["Name"] = mode.Name();
    return value;
}

JsonValue Piece(const CellData& piece) {
    JsonValue links = JsonValue::array();
    // An unlinked side is written as null, because a link's place in the list tells its side;
    // leaving the nulls out would shift the links after them.
    for (const auto& link : piece.Linked()) {
        links.push_back(link ? JsonValue{{"CellIndex", link->CellIndex}} : JsonValue());
    }
    return JsonValue{{"_index", piece.Index()}, {"Value", piece.Value()}, {"_linked", std::move(links)}};
}

JsonValue Lines(const Model::Field::CellLines& lines) {
    JsonValue value = JsonValue::array();
    for (const auto& line : lines) {
        JsonValue pieces = JsonValue::array();
        for (const auto& piece : line) {
            // Empty places are left out: each piece carries its own cell index, and the Reader's
            // Piece refuses a null entry.
            if (piece) {
                pieces.push_back(Piece(*piece));
            }
        }
        value.push_back(std::move(pieces));
    }
    return value;
}

// Tries the record types one after another and answers none for a type that has no tag here, which
// Encode then leaves out. The time stamp is added once at the end, since it comes from the base
// class and Record asks for it whatever the tag.
std::optional<JsonValue> RecordValue(const Msg::BaseRecordMessage& record) {
    JsonValue value;
    if (const auto* capture = dynamic_cast<const Msg::CaptureCellRecord*>(&record)) {
        value = Tagged(CaptureTag);
        value["Index"] = capture->Index();
        value["Position"] = Point(capture->Position());
    } else if (const auto* drop = dynamic_cast<const Msg::DropCellRecord*>(&record)) {
        value = Tagged(DropTag);
        value["Index"] = drop->Index();
    } else if (const auto* move = dynamic_cast<const Msg::MoveCellRecord*>(&record)) {
        value = Tagged(MoveTag);
        value["Index"] = move->Index();
        value["Position"] = Point(move->Position());
        value["Direction"] = JsonValue{{"Item1", move->Direction().X}, {"Item2", move->Direction().Y}};
    } else if (const auto* click = dynamic_cast<const Msg::ButtonPlayClickMessage*>(&record)) {
        value = Tagged(PlayClickTag);
        value["Mode"] = Mode(click->Mode());
        value["ForceStart"] = click->ForceStart();
    } else if (const auto* spawn = dynamic_cast<const Msg::SpawnRecord*>(&record)) {
        value = Tagged(SpawnTag);
        value["Lines"] = Lines(spawn->Lines());
    } else if (const auto* booster = dynamic_cast<const Msg::UseBoosterRecord*>(&record)) {
        value = Tagged(BoosterTag);
        value["Uid"] = booster->Uid();
        value["Count"] = booster->Count();
    } else if (const auto* levelUp = dynamic_cast<const Msg::LevelUpRecord*>(&record)) {
        value = Tagged(LevelUpTag);
        value["CurrentLevel"] = levelUp->CurrentLevel();
        value["Score"] = levelUp->Score();
    } else if (dynamic_cast<const Msg::ContinueGameRecord*>(&record)) {
        value = Tagged(ContinueTag);
    } else if (const auto* profile = dynamic_cast<const Msg::UserProfileRecord*>(&record)) {
        value = Tagged(ProfileTag);
        value["Data"] = profile->Data();
    } else {
        return std::nullopt;
    }
    value["TimeStamp"] = record.TimeStamp();
    return value;
}

// ---- reading ----------------------------------------------------------------

// Each reader answers none and says why in `problem` when a member is missing
// or of the wrong kind.
struct Reader {
    const Model::Field::IFieldConfig& Grid;
    // Holds the reason of the latest failure and is not cleared by a later success, so it means
    // something only right after a reader has answered none.
    std::string Problem;

    // Answers a pointer into the parsed document, good only while that document lives. A value
    // that is not an object counts as lacking the member, so callers can pass on what they found
    // without testing its kind first. A member that is present but null is still found, and the
    // typed readers then refuse it.
    const JsonValue* Member(const JsonValue& object, const char* key) {
        const auto found = object.is_object() ? object.find(key) : object.end();
        if (found == object.end()) {
            Problem = fmt::format("no \"{}\"", key);
            return nullptr;
        }
        return &*found;
    }
    std::optional<int> Int(const JsonValue& object, const char* key) {
        const JsonValue* value = Member(object, key);
        if (!value) {
            return std::nullopt;
        }
        // The limits are tested in 64 bits before narrowing, so 2147483648 is refused instead of
        // turning into a negative int. A number written as 3.0 is no integer here and is refused
        // too.
        if (!value->is_number_integer() || value->get<std::int64_t>() < std::numeric_limits<int>::min() ||
            value->get<std::int64_t>() > std::numeric_limits<int>::max()) {
            Problem = fmt::format("\"{}\" is no 32-bit integer", key);
            return std::nullopt;
        }
        return static_cast<int>(value->get<std::int64_t>());
    }
    // Earlier files hold the seed as a signed 32-bit number, which stood for
    // its unsigned bits; later ones hold it as it is, as a number, or as a
    // text of digits beyond the largest number the reader keeps exact.
    std::optional<std::uint64_t> Seed(const JsonValue& object, const char* key) {
        const JsonValue* value = Member(object, key);
        if (!value) {
            return std::nullopt;
        }
        if (value->is_number_integer() && value->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min()) {
            const std::int64_t number = value->get<std::int64_t>();
            // Going through 32 bits fills the upper half with zeros: -1 becomes 4294967295, where
            // a direct cast to 64 bits would give 18446744073709551615. Numbers from zero up are
            // taken as they stand.
            return number < 0 ? static_cast<std::uint32_t>(static_cast<std::int32_t>(number)) : static_cast<std::uint64_t>(number);
        }
        if (value->is_string()) {
            const std::string& digits = value->get_ref<const std::string&>();
            std::uint64_t number = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
            // The text must be digits to its last character: "12x" stops at the x, "-5" does not
            // start, and "18446744073709551616" is out of range, so all three fall through to the
            // refusal below.
            if (!digits.empty() && error == std::errc{} && end == digits.data() + digits.size()) {
                return number;
            }
        }
        Problem = fmt::format("\"{}\" is no seed (a whole number from {} to {})", key, std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::uint64_t>::max());
        return std::nullopt;
    }
    std::optional<float> Float(const JsonValue& object, const char* key) {
        const JsonValue* value = Member(object, key);
        if (!value) {
            return std::nullopt;
        }
        // A value of another kind becomes NaN, so one check refuses it together with numbers too
        // large for a float, such as 1e39. The limit is tested on the double, because converting
        // an out-of-range double to float is undefined.
        const double number = value->is_number() ? value->get<double>() : std::nan("");
        if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
            Problem = fmt::format("\"{}\" is no finite number", key);
            return std::nullopt;
        }
        return static_cast<float>(number);
    }
    std::optional<std::string> String(const JsonValue& object, const char* key) {
        const JsonValue* value = Member(object, key);
        // For a missing member the reason set by Member is kept; only a value of the wrong kind
        // replaces it.
        if (value && !value->is_string()) {
            Problem = fmt::format("\"{}\" is no string", key);
            return std::nullopt;
        }
        return value ? std::optional<std::string>(value->get<std::string>()) : std::nullopt;
    }
    std::optional<bool> Bool(const JsonValue& object, const char* key) {
        const JsonValue* value = Member(object, key);
        if (value && !value->is_boolean()) {
            Problem = fmt::format("\"{}\" is no boolean", key);
            return std::nullopt;
        }
        return value ? std::optional<bool>(value->get<bool>()) : std::nullopt;
    }
    std::optional<Engine::Vector3> Point(const JsonValue& object, const char* key) {
        const JsonValue* value = Member(object, key);
        if (!value) {
            return std::nullopt;
        }
        // Each coordinate is read only if the one before it succeeded, so Problem still names the
        // first that failed, and z alone tells whether all three are there.
        const auto x = Float(*value, "x");
        const auto y = x ? Float(*value, "y") : std::nullopt;
        const auto z = y ? Float(*value, "z") : std::nullopt;
        return z ? std::optional<Engine::Vector3>(Engine::Vector3{*x, *y, *z}) : std::nullopt;
    }
    const GamePlay::IGameMode* Mode(const JsonValue& object, const char* key) {
        // The null that Encode writes when no game was started is found as a member but has no
        // "Name", so Decode refuses such a file.
        const JsonValue* value = Member(object, key);
        const auto name = value ? String(*value, "Name") : std::nullopt;
        if (!name) {
            return nullptr;
        }
        const GamePlay::IGameMode* mode = GamePlay::GameMode::FindByName(*name);
        if (!mode) {
            Problem = fmt::format("no game mode \"{}\"", *name);
        }
        return mode;
    }
    std::optional<Model::Field::CellLines> Lines(const JsonValue& object) {
        const JsonValue* value = Member(object, "Lines");
        if (!value) {
            return std::nullopt;
        }
        if (!value->is_array()) {
            Problem = "\"Lines\" is no list";
            return std::nullopt;
        }
        // The limits come from the grid passed to Decode: on a grid 8 wide, a line of 9 pieces is
        // refused. Shorter lines and an empty list pass.
        if (value->size() > static_cast<std::size_t>(Grid.CountRows())) {
            Problem = fmt::format("{} lines in one spawn, the grid has {} rows", value->size(), Grid.CountRows());
            return std::nullopt;
        }
        Model::Field::CellLines lines;
        for (const JsonValue& line : *value) {
            if (!line.is_array()) {
                Problem = "a line is no list";
                return std::nullopt;
            }
            if (line.size() > static_cast<std::size_t>(Grid.CountColumns())) {
                Problem = fmt::format("a line of {} pieces, the grid is {} wide", line.size(), Grid.CountColumns());
                return std::nullopt;
            }
            Model::Field::CellList pieces;
            for (const JsonValue& entry : line) {
                auto piece = Piece(entry);
                // One bad piece gives up the whole spawn; Piece has already set the reason.
                if (!piece) {
                    return std::nullopt;
                }
                pieces.push_back(std::move(piece));
            }
            lines.push_back(std::move(pieces));
        }
        return lines;
    }
    std::shared_ptr<CellData> Piece(const JsonValue& entry) {
        const auto index = Int(entry, "_index");
        const auto value = index ? Int(entry, "Value") : std::nullopt;
        const JsonValue* links = value ? Member(entry, "_linked") : nullptr;
        if (!links) {
            return nullptr;
        }
        // The length is settled before the loop below, which indexes the list once for each side.
        if (!links->is_array() || links->size() != CellData::CountLinkedCells) {
            Problem = "\"_linked\" is no list of four links";
            return nullptr;
        }
        if (!Grid.IsValidIndex(*index)) {
            Problem = fmt::format("a piece on cell {}, off the grid of {} cells", *index, Grid.Dimensions());
            return nullptr;
        }
        CellData::LinkIndices linked{};
        for (std::size_t side = 0; side < linked.size(); ++side) {
            const JsonValue& link = (*links)[side];
            // A null keeps its place and leaves that side unlinked: with null, cell 5, null, null,
            // only the second side gets a link.
            if (link.is_null()) {
                continue;
            }
            const auto cell = Int(link, "CellIndex");
            if (!cell) {
                return nullptr;
            }
            if (!Grid.IsValidIndex(*cell)) {
                Problem = fmt::format("a link to cell {}, off the grid of {} cells", *cell, Grid.Dimensions());
                return nullptr;
            }
            linked[side] = Model::Field::CellLinkData{*cell};
        }
        auto piece = std::make_shared<CellData>(*index, *value);
        piece->SetLinked(linked);
        return piece;
    }

    std::shared_ptr<Msg::BaseRecordMessage> Record(const JsonValue& value) {
        const auto tag = String(value, TypeKey);
        if (!tag) {
            return nullptr;
        }
        std::shared_ptr<Msg::BaseRecordMessage> record = Build(*tag, value);
        // Read only once Build has succeeded, so that a reason set by Build is not overwritten by
        // one about the time stamp.
        const auto timeStamp = record ? Float(value, "TimeStamp") : std::nullopt;
        if (!timeStamp) {
            return nullptr;
        }
        // A stamp is the wait since the record before, and the running sum in Decode relies on it
        // to never go down.
        if (*timeStamp < 0.0F) {
            Problem = "a negative \"TimeStamp\"";
            return nullptr;
        }
        record->SetTimeStamp(*timeStamp);
        return record;
    }

    // Makes the record that a tag stands for, or answers null with Problem set. Within a branch
    // the members are read in a chain, so the last one being there proves that those before it are
    // too, and testing it alone is enough before they are dereferenced.
    std::shared_ptr<Msg::BaseRecordMessage> Build(const std::string& tag, const JsonValue& value) {
        if (tag == CaptureTag) {
            const auto index = Int(value, "Index");
            const auto position = index ? Point(value, "Position") : std::nullopt;
            return position ? std::make_shared<Msg::CaptureCellRecord>(*index, *position) : nullptr;
        }
        if (tag == DropTag) {
            const auto index = Int(value, "Index");
            return index ? std::make_shared<Msg::DropCellRecord>(*index) : nullptr;
        }
        if (tag == MoveTag) {
            const auto index = Int(value, "Index");
            const auto position = index ? Point(value, "Position") : std::nullopt;
            const JsonValue* direction = position ? Member(value, "Direction") : nullptr;
            const auto x = direction ? Int(*direction, "Item1") : std::nullopt;
            const auto y = x ? Int(*direction, "Item2") : std::nullopt;
            return y ? std::make_shared<Msg::MoveCellRecord>(*index, *position, Model::Field::CellCoords{*x, *y}) : nullptr;
        }
        if (tag == PlayClickTag) {
            const GamePlay::IGameMode* mode = Mode(value, "Mode");
            const auto forceStart = mode ? Bool(value, "ForceStart") : std::nullopt;
            return forceStart ? std::make_shared<Msg::ButtonPlayClickMessage>(*mode, *forceStart) : nullptr;
        }
        if (tag == SpawnTag) {
            auto lines = Lines(value);
            return lines ? std::make_shared<Msg::SpawnRecord>(std::move(*lines)) : nullptr;
        }
        if (tag == BoosterTag) {
            const auto uid = String(value, "Uid");
            const auto count = uid ? Int(value, "Count") : std::nullopt;
            return count ? std::make_shared<Msg::UseBoosterRecord>(*uid, *count) : nullptr;
        }
        if (tag == LevelUpTag) {
            const auto level = Int(value, "CurrentLevel");
            const auto score = level ? Int(value, "Score") : std::nullopt;
            return score ? std::make_shared<Msg::LevelUpRecord>(*level, *score) : nullptr;
        }
        if (tag == ContinueTag) {
            return std::make_shared<Msg::ContinueGameRecord>();
        }
        if (tag == ProfileTag) {
            const JsonValue* data = Member(value, "Data");
            // Only the outer kind is tested here; the members inside the profile are not looked
            // at.
            if (data && !data->is_object()) {
                Problem = "\"Data\" is no object";
                return nullptr;
            }
            return data ? std::make_shared<Msg::UserProfileRecord>(*data) : nullptr;
        }
        // An unknown record is refused, not skipped: its time stamp is part of the spacing, so
        // leaving it out would move the records after it earlier.
        Problem = fmt::format("an unknown record \"{}\"", tag);
        return nullptr;
    }
};

ReplayFile::Decoded Refused(std::string refusal) {
    return {std::nullopt, std::move(refusal)};
}

}  // namespace

std::string ReplayFile::Encode(const Recording& recording) {
    JsonValue file = Tagged(std::string(Tag).c_str());
    file["Format"] = recording.Format;
    file["GameVersion"] = recording.GameVersion;
    file["Mode"] = recording.Mode ? Mode(*recording.Mode) : JsonValue();
    // A signed 64-bit number holds seeds up to 9223372036854775807; the next one,
    // 9223372036854775808, is written as text. The Reader's Seed turns both forms back into the
    // same value.
    if (recording.Seed <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        file["Seed"] = static_cast<std::int64_t>(recording.Seed);
    } else {
        file["Seed"] = std::to_string(recording.Seed);
    }
    file["Profile"] = recording.Profile;
    file["TailSeconds"] = recording.TailSeconds;
    JsonValue values = JsonValue::array();
    for (const auto& record : recording.Records) {
        if (auto value = record ? RecordValue(*record) : std::nullopt) {
            values.push_back(std::move(*value));
        }
    }
    file[ValuesKey] = std::move(values);
    return Common::Json::Encode(file);
}

ReplayFile::Decoded ReplayFile::Decode(std::string_view text, std::string_view gameVersion, const Model::Field::IFieldConfig& grid) {
    const std::optional<JsonValue> file = Common::Json::Decode(text);
    if (!file) {
        return Refused("it is no complete JSON text (truncated or no replay at all)");
    }
    if (!file->is_object() || !file->contains(TypeKey) || (*file)[TypeKey] != Tag) {
        return Refused("it is no replay of this game");
    }
    Reader reader{grid, {}};
    const auto format = reader.Int(*file, "Format");
    if (!format) {
        return Refused("its header is damaged: " + reader.Problem);
    }
    // Tested ahead of the general format check, so a seed-and-actions recording gets a reason of
    // its own and not just a format number.
    if (*format == ActionRecording::CurrentFormat) {
        return Refused(fmt::format("it is a seed-and-actions recording (format {}), which only --replay FILE --verify plays so far",
                                   ActionRecording::CurrentFormat));
    }
    if (*format != Recording::CurrentFormat) {
        return Refused(fmt::format("it is in replay format {}, this build reads format {}", *format, Recording::CurrentFormat));
    }
    const auto version = reader.String(*file, "GameVersion");
    if (!version) {
        return Refused("its header is damaged: " + reader.Problem);
    }
    // Versions are compared as whole texts, so any difference refuses the file. This comes before
    // the mode, profile and records are read, so a file from another version is reported as that
    // and not as damaged.
    if (*version != gameVersion) {
        return Refused(fmt::format("it was recorded by version {} of the game, this is {}", *version, gameVersion));
    }
    // Format keeps its default, which the check above has shown to equal the file's.
    Recording recording;
    recording.GameVersion = *version;
    recording.Mode = reader.Mode(*file, "Mode");
    // Another chain: values is set only if every read before it succeeded, so the one test below
    // covers them all and allows seed, profile and tail to be dereferenced after it.
    const auto seed = recording.Mode ? reader.Seed(*file, "Seed") : std::nullopt;
    const JsonValue* profile = seed ? reader.Member(*file, "Profile") : nullptr;
    const auto tail = profile ? reader.Float(*file, "TailSeconds") : std::nullopt;
    const JsonValue* values = tail ? reader.Member(*file, ValuesKey) : nullptr;
    if (!values) {
        return Refused("its header is damaged: " + reader.Problem);
    }
    if (!profile->is_object() || !values->is_array() || *tail < 0.0F) {
        return Refused("its header is damaged: a profile, a tail or a record list of the wrong kind");
    }
    recording.Seed = *seed;
    // Copied, because profile points into the parsed file, which is gone when this call returns.
    recording.Profile = *profile;
    recording.TailSeconds = *tail;
    // Seconds since the first record, as playback will wait them.
    double elapsed = 0.0;
    for (std::size_t i = 0; i < values->size(); ++i) {
        auto record = reader.Record((*values)[i]);
        if (!record) {
            return Refused(fmt::format("record {} is damaged: {}", i, reader.Problem));
        }
        // The first record's own stamp is not counted, as time starts with that record: stamps of
        // 5, 2 and 3 put the records at 0, 2 and 5 seconds.
        elapsed += i > 0 ? record->TimeStamp() : 0.0;
        if (elapsed > MaxSeconds) {
            return Refused(fmt::format("record {} comes {:.0f} s in, past the {:.0f} s a recording can last", i, elapsed, MaxSeconds));
        }
        // Weighs all records so far against the frames passed at 60 a second, the starting frame
        // included. At 0.5 s that is 31 frames, so record i passes while i + 1 is at most 31 times
        // MaxRecordsPerFrame. Records with no spacing at the start share one frame's allowance,
        // while a burst after a quiet stretch may use what that stretch left over.
        if (static_cast<double>(i + 1) > MaxRecordsPerFrame * (1.0 + std::floor(elapsed * 60.0))) {
            return Refused(fmt::format("record {} comes {:.3f} s in, more records than frames of play make (at most {} a frame)", i,
                                       elapsed, MaxRecordsPerFrame));
        }
        recording.Records.push_back(std::move(record));
    }
    // The tail counts on top of the last record's time. With no records, elapsed is still 0 and
    // the tail is measured alone.
    if (elapsed + recording.TailSeconds > MaxSeconds) {
        return Refused(
            fmt::format("its tail ends {:.0f} s in, past the {:.0f} s a recording can last", elapsed + recording.TailSeconds, MaxSeconds));
    }
    // Success carries an empty refusal, the reverse of Refused, which fills the reason and leaves
    // the content out.
    return {std::move(recording), {}};
}

}  // namespace Tessera::Replay
